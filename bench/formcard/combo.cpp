// Click on a combo box row until its list shows: the form row's dialog against a Qt Quick
// Controls combo box's popup over the same model. Reports the median time, or, under
// callgrind (--instructions), only instruments the clicks.
#include <valgrind/callgrind.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "benchoptions.h"
#include "popupwait.h"

#include <private/qquickwindow_p.h>

#include <algorithm>
#include <cstdio>

namespace {

// One opening: a click on the control and events until the list is shown and laid out, which
// is what is measured; then the list is closed again (and the row's dialog destroyed).
qint64 openOnce(QQuickWindow &window, QQuickItem *control, bool instrument)
{
    const QPoint centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();
    QElapsedTimer timer;
    if (instrument) {
        CALLGRIND_START_INSTRUMENTATION;
    }
    timer.start();
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
    QObject *popup = waitForShownPopup(window, control);
    const qint64 elapsed = timer.nsecsElapsed();
    if (instrument) {
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    QMetaObject::invokeMethod(popup, "close");
    while (popup->property("visible").toBool()) {
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const BenchOptions options = parseBenchOptions(app, QStringLiteral("ours or plain"), QStringLiteral("Openings"), 30);
    const QString kind = options.subject;
    const int iterations = options.iterations;
    if (kind != QLatin1String("ours") && kind != QLatin1String("plain")) {
        qWarning("Measures \"ours\" or \"plain\".");
        return 2;
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    QQmlComponent component(&engine, QUrl::fromLocalFile(kind == QLatin1String("ours") ? QStringLiteral(BENCH_PAGES_DIR "/ComboOurs.qml")
                                                                                       : QStringLiteral(BENCH_PAGES_DIR "/ComboPlain.qml")));
    if (component.isError()) {
        qWarning().noquote() << component.errorString();
        return 1;
    }
    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    auto *control = qobject_cast<QQuickItem *>(component.create());
    Q_ASSERT(control);
    control->setParentItem(window.contentItem());
    QQuickWindowPrivate::get(&window)->polishItems();

    // Warm-up: types compiled and cached.
    openOnce(window, control, false);

    const bool instrument = options.instructions;
    QList<qint64> times;
    for (int i = 0; i < iterations; ++i) {
        times.append(openOnce(window, control, instrument));
    }
    if (instrument) {
        std::printf("%d openings\n", iterations);
        return 0;
    }
    std::sort(times.begin(), times.end());
    std::printf("%lld\n", static_cast<long long>(times.at(times.size() / 2)));
    return 0;
}

// popup() until the popup shows: 20 actions in the convergent context menu, as a desktop menu
// and as a bottom drawer, against a Qt Quick Controls Menu of 20 items and a Drawer holding a
// 20-row ListView. Reports the median time, or, under callgrind (--instructions), only
// instruments the openings.
#include <valgrind/callgrind.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "benchoptions.h"
#include "popupwait.h"

#include <private/qquickwindow_p.h>

#include <algorithm>
#include <cstdio>

namespace {

struct Subject {
    const char *name;
    const char *document;
    int displayMode; // of the convergent menu; -1 for the plain controls
};

// ConvergentContextMenu.DisplayMode: BottomDrawer 0, ContextMenu 1.
constexpr Subject subjects[] = {
    {"ours-menu", "Ours.qml", 1},
    {"ours-drawer", "Ours.qml", 0},
    {"plain-menu", "PlainMenu.qml", -1},
    {"plain-drawer", "PlainDrawer.qml", -1},
    // The plain popups created on each request, as ours are: where the difference comes from.
    {"plain-menu-fresh", "PlainMenuFresh.qml", -1},
    {"plain-drawer-fresh", "PlainDrawerFresh.qml", -1},
};

// One opening: show() and events until the popup is visible and laid out, which is what is
// measured; then it is closed again (and the convergent menu's presentation destroyed).
qint64 openOnce(QQuickWindow &window, QQuickItem *host, bool instrument)
{
    QElapsedTimer timer;
    if (instrument) {
        CALLGRIND_START_INSTRUMENTATION;
    }
    timer.start();
    QMetaObject::invokeMethod(host, "show");
    QPointer<QObject> popup = waitForShownPopup(window, host);
    const qint64 elapsed = timer.nsecsElapsed();
    if (instrument) {
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    QMetaObject::invokeMethod(host, "hide");
    while (host->property("shown").toBool() || (popup && popup->property("visible").toBool())) {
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

    const BenchOptions options = parseBenchOptions(app, QStringLiteral("ours-menu, ours-drawer, plain-menu, plain-drawer, plain-menu-fresh or plain-drawer-fresh"),
                                                   QStringLiteral("Openings"), 30);
    const auto subject = std::find_if(std::begin(subjects), std::end(subjects), [&](const Subject &s) {
        return options.subject == QLatin1String(s.name);
    });
    if (subject == std::end(subjects)) {
        qWarning("Measures ours-menu, ours-drawer, plain-menu, plain-drawer, plain-menu-fresh or plain-drawer-fresh.");
        return 2;
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(BENCH_PAGES_DIR "/") + QLatin1String(subject->document)));
    if (component.isError()) {
        qWarning().noquote() << component.errorString();
        return 1;
    }
    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    auto *host = qobject_cast<QQuickItem *>(component.create());
    Q_ASSERT(host);
    host->setParentItem(window.contentItem());
    // After creation: the menu's own binding on the form factor would take the place of a
    // value set before.
    if (subject->displayMode >= 0) {
        host->setProperty("displayMode", subject->displayMode);
    }
    QQuickWindowPrivate::get(&window)->polishItems();

    // Warm-up: types compiled and cached.
    openOnce(window, host, false);

    const bool instrument = options.instructions;
    QList<qint64> times;
    for (int i = 0; i < options.iterations; ++i) {
        times.append(openOnce(window, host, instrument));
    }
    if (instrument) {
        std::printf("%d openings\n", options.iterations);
        return 0;
    }
    std::sort(times.begin(), times.end());
    std::printf("%lld\n", static_cast<long long>(times.at(times.size() / 2)));
    return 0;
}

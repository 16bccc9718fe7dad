// Creates a page many times and reports the median creation time, or, under callgrind
// (--instructions), only instruments the creation loop.
#include <valgrind/callgrind.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "benchoptions.h"

#include <private/qquickwindow_p.h>

#include <algorithm>
#include <cstdio>

namespace
{

// One page: created, sized in the window, laid out as for its first frame, destroyed.
void createPage(QQmlComponent &component, QQuickWindow &window)
{
    QObject *object = component.create();
    auto *page = qobject_cast<QQuickItem *>(object);
    Q_ASSERT(page);
    page->setParentItem(window.contentItem());
    page->setSize(window.size());
    // The window's own polish pass of a frame: every layout settles.
    QQuickWindowPrivate::get(&window)->polishItems();
    delete object;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const BenchOptions options =
        parseBenchOptions(app, QStringLiteral("ours, plain, ours-fields, plain-fields, or the path of a QML page to measure instead"),
                          QStringLiteral("Pages"), 50);
    const QString kind = options.subject;
    const int iterations = options.iterations;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    QString file = QFileInfo(kind).absoluteFilePath();
    if (kind == QLatin1String("ours")) {
        file = QStringLiteral(BENCH_PAGES_DIR "/OursPage.qml");
    } else if (kind == QLatin1String("plain")) {
        file = QStringLiteral(BENCH_PAGES_DIR "/PlainPage.qml");
    } else if (kind == QLatin1String("ours-fields")) {
        file = QStringLiteral(BENCH_PAGES_DIR "/OursTextFieldsPage.qml");
    } else if (kind == QLatin1String("plain-fields")) {
        file = QStringLiteral(BENCH_PAGES_DIR "/PlainTextFieldsPage.qml");
    }
    QQmlComponent component(&engine, QUrl::fromLocalFile(file));
    if (component.isError()) {
        qWarning().noquote() << component.errorString();
        return 1;
    }
    QQuickWindow window;
    window.resize(800, 600);

    // Warm-up: types compiled and cached, as for every page after an application's first.
    createPage(component, window);

    if (options.instructions) {
        CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < iterations; ++i) {
            createPage(component, window);
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        std::printf("%d pages\n", iterations);
        return 0;
    }

    QList<qint64> times;
    for (int i = 0; i < iterations; ++i) {
        QElapsedTimer timer;
        timer.start();
        createPage(component, window);
        times.append(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("%lld\n", static_cast<long long>(times.at(times.size() / 2)));
    return 0;
}

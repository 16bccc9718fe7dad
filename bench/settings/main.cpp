// Settings benchmark:
//   --mode search (default) [--modules N]: (a) the longest frame interval of an animating window
//     while the search indexes N pages (200 by default) of 25 rows in the background, against
//     the same window idle for as long right after, and their ratio (the 99th percentiles too),
//     and the frame in which the first page is indexed; (b) the time per keystroke of the
//     search's filter over the prepared index against a plain JavaScript substring filter over
//     the same row texts. With --collections, the collections of the script heap while indexing
//     instead (the engine's statistics, which make each collection slower, are on in that run).
//   --mode load --modules N [--assign]: the time from ConfigurationView.open() with N modules
//     until the settings window has shown its first frame; with --assign, from giving the open
//     window its N modules until its next frame.
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJSValue>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// Frame intervals of window, in milliseconds, while recording.
class FrameRecorder
{
public:
    explicit FrameRecorder(QQuickWindow *window)
    {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                if (!m_recording)
                    return;
                const qint64 now = m_clock.nsecsElapsed();
                if (m_last >= 0) {
                    m_intervals.push_back((now - m_last) / 1e6);
                    m_ends.push_back(now);
                }
                m_last = now;
            },
            Qt::DirectConnection);
        m_clock.start();
    }

    void start()
    {
        m_intervals.clear();
        m_ends.clear();
        m_last = -1;
        m_recording = true;
    }

    void stop()
    {
        m_recording = false;
    }

    qint64 now() const
    {
        return m_clock.nsecsElapsed();
    }
    // The interval between the frames before and after the moment at (in now()'s time), in
    // milliseconds; 0 when no frame followed it.
    double intervalAround(qint64 at) const
    {
        for (std::size_t i = 0; i < m_ends.size(); ++i) {
            if (m_ends[i] >= at)
                return m_intervals[i];
        }
        return 0;
    }
    // Whether the moments at and other fall between the same two frames.
    bool sameInterval(qint64 at, qint64 other) const
    {
        for (std::size_t i = 0; i < m_ends.size(); ++i) {
            if (m_ends[i] >= at || m_ends[i] >= other)
                return m_ends[i] >= at && m_ends[i] >= other && (i == 0 || (m_ends[i - 1] < at && m_ends[i - 1] < other));
        }
        return false;
    }

    double longest() const
    {
        return m_intervals.empty() ? 0 : *std::max_element(m_intervals.begin(), m_intervals.end());
    }
    // The interval that fraction of the intervals do not exceed (nearest rank).
    double percentile(double fraction) const
    {
        if (m_intervals.empty())
            return 0;
        std::vector<double> sorted = m_intervals;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<std::size_t>(std::ceil(fraction * sorted.size()));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }
    std::size_t frames() const
    {
        return m_intervals.size();
    }

private:
    QElapsedTimer m_clock;
    std::vector<double> m_intervals;
    // When each interval ended, in now()'s time.
    std::vector<qint64> m_ends;
    qint64 m_last = -1;
    bool m_recording = false;
};

// When the search first indexed a page, in the recorder's time.
class FirstIndexMarker : public QObject
{
    Q_OBJECT
public:
    explicit FirstIndexMarker(const FrameRecorder &recorder)
        : m_recorder(recorder)
    {
    }

    qint64 at = -1;

public Q_SLOTS:
    void mark()
    {
        if (at < 0)
            at = m_recorder.now();
    }

private:
    const FrameRecorder &m_recorder;
};

// The collections of the script heap, as the engine's statistics category tells them: when each
// began and how long it marked and swept.
struct Collections {
    const FrameRecorder *recorder = nullptr;
    bool counting = false;
    std::vector<qint64> starts;
    std::vector<double> milliseconds;
};
Collections collections;
QtMessageHandler previousHandler = nullptr;

void countCollections(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "qt.qml.gc.allocatorStats") != 0) {
        previousHandler(type, context, message);
        return;
    }
    if (!collections.counting)
        return;
    if (message.contains(QLatin1String("========== GC =========="))) {
        collections.starts.push_back(collections.recorder->now());
        collections.milliseconds.push_back(0);
        return;
    }
    static const QRegularExpression phase(QStringLiteral("^(Marked|Sweeped) object in (\\d+) us"));
    const QRegularExpressionMatch match = phase.match(message);
    if (match.hasMatch() && !collections.milliseconds.empty())
        collections.milliseconds.back() += match.captured(2).toDouble() / 1000;
}

void spin(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The settings window of count modules: the time from open() until it has drawn its first
// frame, or, with assign, from giving the open window its modules until its next frame.
int measureLoad(int count, bool assign)
{
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    engine.load(QUrl::fromLocalFile(QStringLiteral(BENCH_LOAD_SCENE)));
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject *root = engine.rootObjects().constFirst();
    QMetaObject::invokeMethod(root, "prepare", Q_ARG(QVariant, count));
    auto *view = root->property("view").value<QObject *>();
    bool drawn = false;
    const auto waitForFrame = [&drawn](QQuickWindow *window) {
        drawn = false;
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&drawn] {
                drawn = true;
            },
            Qt::DirectConnection);
        while (!drawn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    const auto settingsWindow = [view] {
        return qobject_cast<QQuickWindow *>(view->property("configViewItem").value<QObject *>());
    };

    QElapsedTimer timer;
    if (assign) {
        QMetaObject::invokeMethod(root, "openEmpty");
        if (!settingsWindow()) {
            std::fprintf(stderr, "the settings window was not made\n");
            return 1;
        }
        waitForFrame(settingsWindow());
        QObject::disconnect(settingsWindow(), &QQuickWindow::frameSwapped, nullptr, nullptr);
        timer.start();
        QMetaObject::invokeMethod(root, "assignModules");
        settingsWindow()->update();
        waitForFrame(settingsWindow());
    } else {
        timer.start();
        QMetaObject::invokeMethod(root, "openWithModules");
        if (!settingsWindow()) {
            std::fprintf(stderr, "the settings window was not made\n");
            return 1;
        }
        waitForFrame(settingsWindow());
    }
    std::printf("load (%s): %d modules, %lld ms\n", assign ? "assigned to the open window" : "open() to the first frame", count,
                static_cast<long long>(timer.elapsed()));
    return 0;
}
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption modeOption(QStringLiteral("mode"), QStringLiteral("search or load."), QStringLiteral("mode"),
                                        QStringLiteral("search"));
    const QCommandLineOption modulesOption(QStringLiteral("modules"), QStringLiteral("Modules of the view to load."), QStringLiteral("n"),
                                           QStringLiteral("200"));
    const QCommandLineOption assignOption(QStringLiteral("assign"), QStringLiteral("Give the open window its modules."));
    const QCommandLineOption collectionsOption(QStringLiteral("collections"),
                                               QStringLiteral("Count the collections of the script heap while indexing."));
    parser.addOptions({modeOption, modulesOption, assignOption, collectionsOption});
    parser.process(app);
    const int moduleCount = parser.value(modulesOption).toInt();
    if (parser.value(modeOption) == QLatin1String("load"))
        return measureLoad(moduleCount, parser.isSet(assignOption));
    const bool countingCollections = parser.isSet(collectionsOption);
    if (countingCollections) {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.gc.allocatorStats.debug=true"));
        previousHandler = qInstallMessageHandler(countCollections);
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    engine.setInitialProperties({{QStringLiteral("moduleCount"), moduleCount}});
    engine.load(QUrl::fromLocalFile(QStringLiteral(BENCH_SCENE)));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QObject *search = window->property("search").value<QObject *>();
    FrameRecorder recorder(window);
    FirstIndexMarker firstIndex(recorder);
    QObject::connect(search, SIGNAL(indexedPagesChanged()), &firstIndex, SLOT(mark()));
    collections.recorder = &recorder;
    spin(1000);

    // (a) Indexing every page, then the same window idle for as long: the longest of more
    // frames is longer by chance alone, so both are sampled alike.
    QElapsedTimer indexing;
    recorder.start();
    collections.counting = true;
    indexing.start();
    search->setProperty("filterText", QStringLiteral("option"));
    QMetaObject::invokeMethod(search, "applyFilterText");
    while (search->property("indexing").toBool())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 indexingTime = indexing.elapsed();
    collections.counting = false;
    recorder.stop();
    const double indexingLongest = recorder.longest();
    const double indexingP99 = recorder.percentile(0.99);
    const std::size_t indexingFrames = recorder.frames();
    const double firstIndexFrame = recorder.intervalAround(firstIndex.at);

    if (countingCollections) {
        // The collections, and whether one fell into the frame of the first indexed page.
        bool inFirstFrame = false;
        for (const qint64 start : collections.starts)
            inFirstFrame = inFirstFrame || recorder.sameInterval(start, firstIndex.at);
        const double longestCollection =
            collections.milliseconds.empty() ? 0 : *std::max_element(collections.milliseconds.begin(), collections.milliseconds.end());
        std::printf("collections while indexing %d pages x 25 rows: %zu, the longest marking and sweeping for %.1f ms; "
                    "%s in the frame of the first indexed page (%.1f ms)\n",
                    moduleCount, collections.starts.size(), longestCollection, inFirstFrame ? "one" : "none", firstIndexFrame);
        return 0;
    }

    recorder.start();
    spin(static_cast<int>(indexingTime));
    recorder.stop();
    const double idleLongest = recorder.longest();

    std::printf("idle for as long: longest frame interval %.1f ms, 99th percentile %.1f ms over %zu frames\n", idleLongest,
                recorder.percentile(0.99), recorder.frames());
    std::printf("indexing %d pages x 25 rows: %lld ms, longest frame interval %.1f ms, 99th percentile %.1f ms over %zu frames, "
                "%.2f x idle (goal: <= 1.5 x idle), 99th percentile %.2f x idle\n",
                moduleCount, static_cast<long long>(indexingTime), indexingLongest, indexingP99, indexingFrames,
                idleLongest > 0 ? indexingLongest / idleLongest : 0.0,
                recorder.percentile(0.99) > 0 ? indexingP99 / recorder.percentile(0.99) : 0.0);

    std::printf("frame of the first indexed page: %.1f ms\n", firstIndexFrame);

    // (b) Typing and deleting a search text over the prepared index.
    const QString typed = QStringLiteral("option 12 of page 1");
    QStringList keystrokes;
    for (int i = 1; i <= typed.size(); ++i)
        keystrokes.append(typed.left(i));
    for (int i = typed.size() - 1; i >= 1; --i)
        keystrokes.append(typed.left(i));

    std::vector<double> ours;
    std::vector<double> plain;
    for (int round = 0; round < 5; ++round) {
        for (const QString &text : std::as_const(keystrokes)) {
            QElapsedTimer timer;
            timer.start();
            search->setProperty("searchText", text);
            const int results = search->property("filteredModules").value<QJSValue>().property(QStringLiteral("length")).toInt();
            ours.push_back(timer.nsecsElapsed() / 1e6);

            timer.restart();
            QVariant filtered;
            QMetaObject::invokeMethod(window, "plainFilter", Q_RETURN_ARG(QVariant, filtered), Q_ARG(QVariant, text));
            plain.push_back(timer.nsecsElapsed() / 1e6);
            Q_UNUSED(results)
        }
    }
    const double oursMedian = median(ours);
    const double plainMedian = median(plain);
    std::printf("per keystroke (median of %zu): search %.2f ms, plain JavaScript filter %.2f ms, ratio %.2f (goal: <= 2)\n", ours.size(),
                oursMedian, plainMedian, plainMedian > 0 ? oursMedian / plainMedian : 0.0);
    return 0;
}

#include "main.moc"

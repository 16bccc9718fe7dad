// Times path completion in a folder of 5000 entries (every tenth a folder): typing the first
// letter of a name into the folder until the suggestions show (the folder is listed, filtered
// and shown), then one more letter until the shorter list shows. "ours" is the set's
// FormPathCompletion, "plain" the same pop-up over Qt's FolderListModel with a JavaScript
// prefix filter. Prints the median of each step in nanoseconds, or, under callgrind
// (--instructions), instruments only the chosen step.
#include <valgrind/callgrind.h>

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <private/qquickwindow_p.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace
{
// Every tenth entry (i % 10 == 0) is made a folder, so the folder holds 500 folders and 4500
// files.
constexpr int entries = 5000;

// The first letter cycles with i % 26 and the second with (i / 26) % 26, and i follows as four
// zero-padded digits, so every name is unique; i = 27 gives "bb-0027".
QString entryName(int i)
{
    return QStringLiteral("%1%2-%3").arg(QChar(u'a' + i % 26)).arg(QChar(u'a' + (i / 26) % 26)).arg(i, 4, 10, QLatin1Char('0'));
}

// Returns false at the first entry that cannot be made. Files are made empty, only opened for
// writing.
bool makeFolder(const QString &path)
{
    for (int i = 0; i < entries; ++i) {
        const QString entry = path + u'/' + entryName(i);
        if (i % 10 == 0) {
            if (!QDir().mkdir(entry))
                return false;
        } else {
            QFile file(entry + QStringLiteral(".txt"));
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
    }
    return true;
}

// Counts the names, without their ".txt", that begin with prefix: the exact suggestion count a
// step waits for. For "m" (i % 26 == 12) that is 192 of the 5000, and for "ma" (also (i / 26) % 26
// == 0) it is 8.
int countStartingWith(const QString &prefix)
{
    int count = 0;
    for (int i = 0; i < entries; ++i)
        count += entryName(i).startsWith(prefix);
    return count;
}

// Sorts a copy and takes the element at size / 2, the upper middle of an even count: 30 rounds
// give index 15.
qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The style has to be chosen before the engine below loads any control.
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("kind"), QStringLiteral("ours or plain"));
    const QCommandLineOption iterationsOption(QStringLiteral("iterations"), QStringLiteral("Rounds to measure."), QStringLiteral("n"),
                                              QStringLiteral("30"));
    // Takes a value, "type" or "letter", naming the step to instrument. Unset, or any other value,
    // instruments nothing.
    const QCommandLineOption instructionsOption(QStringLiteral("instructions"),
                                                QStringLiteral("Instrument only the step (run under callgrind)."), QStringLiteral("step"));
    parser.addOptions({iterationsOption, instructionsOption});
    parser.process(app);
    const QString kind = parser.positionalArguments().value(0);
    if (kind != QLatin1String("ours") && kind != QLatin1String("plain"))
        parser.showHelp(1);
    const int iterations = parser.value(iterationsOption).toInt();
    const QString instrumented = parser.value(instructionsOption);

    // Both are removed with their contents when main returns. The empty one lets each round end
    // with no suggestions.
    QTemporaryDir folder;
    QTemporaryDir empty;
    if (!folder.isValid() || !empty.isValid() || !makeFolder(folder.path())) {
        std::fprintf(stderr, "cannot create the folder\n");
        return 1;
    }
    const QString firstPrefix = QStringLiteral("m");
    const QString secondPrefix = QStringLiteral("ma");
    const int firstCount = countStartingWith(firstPrefix);
    const int secondCount = countStartingWith(secondPrefix);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    QQmlComponent component(&engine,
                            QUrl::fromLocalFile(QStringLiteral(BENCH_PAGES_DIR "/")
                                                + (kind == QLatin1String("ours") ? QStringLiteral("OursCompletion.qml")
                                                                                 : QStringLiteral("PlainCompletion.qml"))));
    std::unique_ptr<QObject> object(component.create());
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(600, 600);
    item->setParentItem(window.contentItem());
    // The window is shown, unlike in the other benchmarks, and main gives up with 1 unless it is
    // exposed.
    window.show();
    window.requestActivate();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    item->forceActiveFocus();

    // Wakes the wait below now and then, should a step never finish.
    QTimer wake;
    // Its ticks wake processEvents below, which otherwise blocks until an event arrives, so the
    // 30-second limit is checked even when nothing else happens.
    wake.start(100);
    // Handles events until done holds, then runs the window's polish pass, so each measured step
    // includes laying out the shown rows. After 30 seconds it prints the item's state and ends the
    // process with 1.
    auto waitFor = [&](const std::function<bool()> &done) {
        QElapsedTimer limit;
        limit.start();
        while (!done()) {
            if (limit.elapsed() > 30000) {
                std::fprintf(stderr, "step timed out: shown %d, %d suggestions, text %s, focus %d\n", item->property("shown").toBool(),
                             item->property("hintCount").toInt(), qPrintable(item->property("text").toString()), item->hasActiveFocus());
                std::exit(1);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        // The frame's polish: the list makes its rows.
        QQuickWindowPrivate::get(&window)->polishItems();
    };
    // The text is set first, so the textEdited call finds the new path in place.
    auto type = [&](const QString &text) {
        item->setProperty("text", text);
        QMetaObject::invokeMethod(item, "textEdited");
    };
    // Holds only once the pop-up is shown with exactly count suggestions; an earlier, partial list
    // does not end the wait.
    auto shows = [&](int count) {
        return [item, count] {
            return item->property("shown").toBool() && item->property("hintCount").toInt() == count;
        };
    };

    // One round: type into the folder, one more letter, leave for the empty folder.
    auto round = [&](qint64 *first, qint64 *second) {
        QElapsedTimer timer;
        if (instrumented == QLatin1String("type"))
            CALLGRIND_START_INSTRUMENTATION;
        timer.start();
        // The first step types a path into the filled folder: the folder is listed, filtered and
        // shown.
        type(folder.path() + u'/' + firstPrefix);
        waitFor(shows(firstCount));
        *first = timer.nsecsElapsed();
        if (instrumented == QLatin1String("type"))
            CALLGRIND_STOP_INSTRUMENTATION;

        if (instrumented == QLatin1String("letter"))
            CALLGRIND_START_INSTRUMENTATION;
        timer.start();
        type(folder.path() + u'/' + secondPrefix);
        waitFor(shows(secondCount));
        *second = timer.nsecsElapsed();
        if (instrumented == QLatin1String("letter"))
            CALLGRIND_STOP_INSTRUMENTATION;

        // Unmeasured: the pop-up must close with no suggestions, so the next round's first step
        // starts from nothing listed.
        type(empty.path() + u'/');
        waitFor([item] {
            return !item->property("shown").toBool() && item->property("hintCount").toInt() == 0;
        });
    };

    qint64 first = 0;
    qint64 second = 0;
    // Warm-up: documents compiled, pop-up created.
    round(&first, &second);
    QList<qint64> firsts;
    QList<qint64> seconds;
    for (int i = 0; i < iterations; ++i) {
        round(&first, &second);
        firsts.append(first);
        seconds.append(second);
    }
    // Prints both medians on one line: the first letter's, then the second letter's.
    std::printf("%lld %lld\n", static_cast<long long>(median(firsts)), static_cast<long long>(median(seconds)));
    return 0;
}

// Configuration files of N entries, against QSettings doing the same in the same run:
//   read:    opening the file and reading every entry;
//   write:   opening it, adding N new entries and syncing;
//   save:    the shortcuts of N actions, every one changed, saved by the collection into an
//            empty file, against QSettings writing the same keys and texts;
//   actions: registering N actions declared in a collection as it completes (each insertion
//            reads the collection's shortcuts), as an application's start-up does, with the
//            file holding their shortcuts, against the same with an empty file, each action
//            then given the same shortcuts (QAction::setShortcuts with the lists that
//            QKeySequence::listFromString makes of the texts the file holds).
// Prints the median time in nanoseconds over --iterations, or, under callgrind
// (--instructions), instruments only the measured part of each iteration. With --faults, the
// median page faults and user and system time of the measured part too, and the same figures
// of its first run in the process (the first save of an application, say), which pays for the
// memory and code it is the first to touch.
#include "abstracttesseraapplication.h"
#include "actiondata.h"
#include "tesseraactioncollection.h"

#include <nconfiggroup.h>

#include <QAction>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QSettings>
#include <QStandardPaths>

#include <valgrind/callgrind.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
const QString group = QStringLiteral("Shortcuts");

QString key(int i)
{
    return QStringLiteral("action_%1").arg(i, 6, 10, QLatin1Char('0'));
}

QString shortcut(int i)
{
    return QStringLiteral("Ctrl+Shift+F%1; Alt+%2").arg(i % 12 + 1).arg(QChar(u'A' + i % 26));
}

// A file of N entries in the group as QSettings writes it.
QByteArray fileOf(const QString &path, int count)
{
    QFile::remove(path);
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(group);
        for (int i = 0; i < count; ++i)
            settings.setValue(key(i), shortcut(i));
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
}
}

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("bench-ledger"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("what"), QStringLiteral("read, write, save or actions"));
    parser.addPositionalArgument(QStringLiteral("subject"), QStringLiteral("ours or plain"));
    parser.addPositionalArgument(QStringLiteral("count"), QStringLiteral("N"));
    const QCommandLineOption iterationsOption(QStringLiteral("iterations"), QStringLiteral("Iterations."), QStringLiteral("n"),
                                              QStringLiteral("5"));
    const QCommandLineOption instructionsOption(QStringLiteral("instructions"), QStringLiteral("Instrument only what is measured."));
    const QCommandLineOption faultsOption(QStringLiteral("faults"),
                                          QStringLiteral("Print the median page faults and user and system time of the measured part as "
                                                         "well, and the same of its first run."));
    parser.addOptions({iterationsOption, instructionsOption, faultsOption});
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 3)
        parser.showHelp(2);
    const QString what = args.at(0);
    const bool ours = args.at(1) == QLatin1String("ours");
    const int count = args.at(2).toInt();
    const int iterations = parser.value(iterationsOption).toInt();
    const bool instructions = parser.isSet(instructionsOption);

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(folder);
    // A save writes into an empty file: no file is made beforehand, so that its first run is the
    // first work on configuration files in the process, for the reference as for ours.
    const QString source = folder + QStringLiteral("/source.ini");
    const QByteArray text = what == QLatin1String("save") ? QByteArray() : fileOf(source, count);
    const QString appFile = folder + QStringLiteral("/bench-ledgerrc");

    long long sink = 0;
    QList<qint64> times;
    QList<qint64> faults;
    QList<qint64> userTimes;
    QList<qint64> systemTimes;
    const auto usage = [] {
        rusage result = {};
        getrusage(RUSAGE_SELF, &result);
        return result;
    };
    const auto microseconds = [](const timeval &t) {
        return qint64(t.tv_sec) * 1000000 + t.tv_usec;
    };
    for (int iteration = 0; iteration < iterations; ++iteration) {
        // A new path and a new text each time: QSettings keeps what it read of a path, the
        // stand-in what it read of a text.
        const QString path = folder + QStringLiteral("/file%1.ini").arg(iteration);
        const QByteArray fresh = text + "\n[Iteration]\nnumber=" + QByteArray::number(iteration) + "\n";
        std::unique_ptr<AbstractTesseraApplication> application;
        TesseraActionCollection *collection = nullptr;
        QList<QAction *> declared;
        QStringList shortcuts;
        if (what == QLatin1String("save")) {
            // Every action's shortcuts changed, saved to an empty file.
            writeFile(appFile, QByteArray());
            QFile::remove(path);
            application = std::make_unique<AbstractTesseraApplication>();
            collection = new TesseraActionCollection(application.get());
            for (int i = 0; i < count; ++i) {
                auto *action = new QAction(collection);
                collection->addAction(key(i), action);
                action->setShortcuts(QKeySequence::listFromString(shortcut(i), QKeySequence::PortableText));
            }
        } else if (what == QLatin1String("actions")) {
            writeFile(appFile, ours ? fresh : QByteArray());
            application = std::make_unique<AbstractTesseraApplication>();
            collection = new TesseraActionCollection(application.get());
            collection->setApplication(application.get());
            // Declared as QML declares them, registered when the collection is complete.
            for (int i = 0; i < count; ++i) {
                auto *action = new ActionData;
                action->setName(key(i));
                collection->insertAction(action);
                declared.append(action);
            }
            // Without a file, the texts the file holds are given to them once they are registered.
            if (!ours) {
                for (int i = 0; i < count; ++i)
                    shortcuts.append(shortcut(i));
            }
        } else {
            writeFile(path, fresh);
        }

        const rusage before = usage();
        QElapsedTimer timer;
        timer.start();
        if (instructions)
            CALLGRIND_START_INSTRUMENTATION;
        if (what == QLatin1String("save")) {
            if (ours) {
                collection->writeSettings();
            } else {
                // What QSettings does with the same keys and texts.
                QSettings settings(path, QSettings::IniFormat);
                settings.beginGroup(group);
                for (QAction *action : collection->actions())
                    settings.setValue(action->objectName(), QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText));
                settings.sync();
                sink += settings.status() == QSettings::NoError;
            }
        } else if (what == QLatin1String("actions")) {
            collection->componentComplete();
            for (qsizetype i = 0; i < shortcuts.size(); ++i)
                declared.at(i)->setShortcuts(QKeySequence::listFromString(shortcuts.at(i), QKeySequence::PortableText));
            sink += collection->count() + declared.constLast()->shortcuts().size();
        } else if (what == QLatin1String("read")) {
            if (ours) {
                NConfig config(path);
                const NConfigGroup entries(&config, group);
                for (int i = 0; i < count; ++i)
                    sink += entries.readEntry(key(i), QString()).size();
            } else {
                QSettings settings(path, QSettings::IniFormat);
                settings.beginGroup(group);
                for (int i = 0; i < count; ++i)
                    sink += settings.value(key(i)).toString().size();
            }
        } else {
            if (ours) {
                NConfig config(path);
                NConfigGroup entries(&config, group);
                for (int i = 0; i < count; ++i)
                    entries.writeEntry(key(count + i), shortcut(i));
                sink += config.sync();
            } else {
                QSettings settings(path, QSettings::IniFormat);
                settings.beginGroup(group);
                for (int i = 0; i < count; ++i)
                    settings.setValue(key(count + i), shortcut(i));
                settings.sync();
                sink += settings.status() == QSettings::NoError;
            }
        }
        if (instructions)
            CALLGRIND_STOP_INSTRUMENTATION;
        times.append(timer.nsecsElapsed());
        const rusage after = usage();
        faults.append(after.ru_minflt + after.ru_majflt - before.ru_minflt - before.ru_majflt);
        userTimes.append(microseconds(after.ru_utime) - microseconds(before.ru_utime));
        systemTimes.append(microseconds(after.ru_stime) - microseconds(before.ru_stime));
        application.reset();
        QFile::remove(path);
    }
    const auto median = [](QList<qint64> values) {
        std::sort(values.begin(), values.end());
        return static_cast<long long>(values.at(values.size() / 2));
    };
    if (parser.isSet(faultsOption))
        std::printf("%lld %lld faults %lld us user %lld us system first %lld %lld faults %lld us user %lld us system\n", median(times),
                    median(faults), median(userTimes), median(systemTimes), static_cast<long long>(times.first()),
                    static_cast<long long>(faults.first()), static_cast<long long>(userTimes.first()),
                    static_cast<long long>(systemTimes.first()));
    else
        std::printf("%lld\n", median(times));
    return sink < 0 ? 1 : 0;
}

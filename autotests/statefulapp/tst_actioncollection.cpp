// Action collections: registration, names, shortcut persistence and the module's registration.
#include "abstracttesseraapplication.h"
#include "actiondata.h"
#include "statefulapp_debug.h"
#include "tesseraactioncollection.h"

#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "filecontents.h"
#include "messagelog.h"
#include "multiprocess.h"
#include "readonlyfolder.h"
#include "recordingconfig.h"
#include "stopafterlock.h"
#include "stopbeforerename.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

using VantileTest::lineFrom;
using VantileTest::ReadOnlyFolder;
using VantileTest::RecordingConfig;
using VantileTest::tellParent;
using VantileTest::valueFrom;

namespace
{
const QString shortcutsGroup = QStringLiteral("Shortcuts");

QList<QKeySequence> keys(const QString &portable)
{
    if (portable.isEmpty())
        return {};
    return QKeySequence::listFromString(portable, QKeySequence::PortableText);
}

QString configPath(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name;
}

// The longest single save a child process reports; -1 when it reports none.
int longestSaveOf(QProcess &process)
{
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("longest "))
            return line.mid(8).toInt();
    }
    return -1;
}

// A save holds its caller up for about a second at most, whoever holds the locks it takes: it
// waits half a second at most for other instances' saves.
constexpr int longestSaveAllowedMs = 1500;
constexpr int savePatienceMs = 500;
// How long a live holder keeps a lock in the tests that make sure it is never taken over.
constexpr int heldLiveMs = 5000;
// How long a save that could not be made may take to reach the disk once it can.
constexpr int savedLaterWithinMs = 15000;

// Instances of one application that save their shortcuts at the same time: each owns two of
// the actions, changes them in every round and saves all of its actions.
namespace Concurrent
{
const char argument[] = "--save-shortcuts";
const QString group = QStringLiteral("Concurrent");
constexpr int actionsPerInstance = 2;
constexpr int rounds = 30;
constexpr int mostInstances = 5;

QString actionName(int action)
{
    return QStringLiteral("act_%1").arg(action);
}

// What the owner of an action gives it in a round; round -1 is what the file holds at first.
// Of one length in every round, so that saves leave the file's size as it was.
QString value(int action, int round)
{
    return round < 0 ? QStringLiteral("Ctrl+%1, 9, 9").arg(action)
                     : QStringLiteral("Ctrl+%1, %2, %3").arg(action).arg(round % 100 / 10).arg(round % 10);
}

QString configPath(const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + application + QLatin1String("rc");
}

// One instance, as its own process, of the application named. It saves round after round from
// the barrier on (without a number of rounds until the stop file appears), and then keeps
// running until what it saved last is on disk. A file system with coarse time stamps is played
// by giving the file, after every save, the time stamp it had at first, as saves within one tick
// of such a system do. Tells "saved <round> <written|deferred>" after each save, at the end
// "last <round>", "longest <ms>" and "on disk <ms after its last save>" (or "not on disk").
int saveShortcuts(const QString &application, int instance, int instances, int rounds, bool atBarrier, qint64 coarseStamp,
                  const QString &stopFile)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(application);
    const QString path = configPath(application);
    TesseraActionCollection collection;
    collection.setConfigGroup(group);
    std::vector<std::unique_ptr<QAction>> actions;
    for (int action = 0; action < instances * actionsPerInstance; ++action) {
        actions.push_back(std::make_unique<QAction>());
        collection.addAction(actionName(action), actions.back().get());
        TesseraActionCollection::setDefaultShortcuts(actions.back().get(), keys(QStringLiteral("Ctrl+F%1").arg(action + 1)));
    }
    collection.readSettings();
    const auto owned = [&](const std::function<bool(int action)> &each) {
        for (int action = instance * actionsPerInstance; action < (instance + 1) * actionsPerInstance; ++action) {
            if (!each(action))
                return false;
        }
        return true;
    };

    tellParent("ready");
    if (atBarrier && !VantileTest::waitForGo())
        return 1;
    qint64 longest = 0;
    int round = 0;
    for (; rounds < 0 ? !QFile::exists(stopFile) : round < rounds; ++round) {
        owned([&](int action) {
            actions.at(action)->setShortcuts(keys(value(action, round)));
            return true;
        });
        QElapsedTimer save;
        save.start();
        collection.writeSettings();
        longest = std::max(longest, save.elapsed());
        if (coarseStamp >= 0) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)
                || !file.setFileTime(QDateTime::fromMSecsSinceEpoch(coarseStamp, Qt::UTC), QFileDevice::FileModificationTime))
                return 1;
        }
        NConfig file(path);
        const bool written = owned([&](int action) {
            return NConfigGroup(&file, group).readEntry(actionName(action), QString()) == value(action, round);
        });
        tellParent("saved " + QByteArray::number(round) + (written ? " written" : " deferred"));
    }
    const int last = round - 1;
    QElapsedTimer since;
    since.start();
    const bool onDisk = VantileTest::runUntil(
        [&] {
            NConfig file(path);
            return owned([&](int action) {
                return NConfigGroup(&file, group).readEntry(actionName(action), QString()) == value(action, last);
            });
        },
        30000);
    tellParent("last " + QByteArray::number(last));
    tellParent("longest " + QByteArray::number(longest));
    tellParent(onDisk ? "on disk " + QByteArray::number(since.elapsed()) : QByteArray("not on disk"));
    return 0;
}

// One instance of the application named, alone: it saves its actions once, tells "0 written" or
// "0 deferred", and quits when told to.
int saveThenQuit(QGuiApplication &application, const QString &name)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(name);
    TesseraActionCollection collection;
    collection.setConfigGroup(group);
    QAction first;
    QAction second;
    collection.addAction(actionName(0), &first);
    collection.addAction(actionName(1), &second);
    collection.readSettings();
    first.setShortcuts(keys(value(0, 0)));
    second.setShortcuts(keys(value(1, 0)));
    collection.writeSettings();
    NConfig file(configPath(name));
    const bool written = NConfigGroup(&file, group).readEntry(actionName(0), QString()) == value(0, 0);
    tellParent(written ? "0 written" : "0 deferred");
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly) || input.readLine().trimmed() != "quit")
        return 1;
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}

QProcess *start(const QString &application, int instance, int instances, int rounds, bool atBarrier, qint64 coarseStamp = -1,
                const QString &stopFile = {}, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setProcessEnvironment(environment);
    process->start(QCoreApplication::applicationFilePath(),
                   {QString::fromLatin1(argument), application, QString::number(instance), QString::number(instances),
                    QString::number(rounds), QString::number(int(atBarrier)), QString::number(coarseStamp), stopFile});
    return process;
}

// The file of the application as every instance reads it at first, with no lock left beside it.
void prepare(const QString &application, int instances)
{
    for (const char *lock : {".shortcuts.lock", ".lock"})
        QFile::remove(configPath(application) + QLatin1String(lock));
    NConfig config(configPath(application));
    NConfigGroup entries(&config, group);
    for (int action = 0; action < mostInstances * actionsPerInstance; ++action) {
        if (action < instances * actionsPerInstance)
            entries.writeEntry(actionName(action), value(action, -1));
        else
            entries.deleteEntry(actionName(action));
    }
    QVERIFY(config.sync());
}

// Locks of both saves (the instances' and the file's) left now.
void leaveLocks(const QString &application, const QString &kind)
{
    for (const QString &lock :
         {configPath(application) + QStringLiteral(".shortcuts.lock"), configPath(application) + QStringLiteral(".lock")})
        QVERIFY(VantileTest::writeLeftLock(lock, kind));
}

// Whether the file holds what the instance gave its actions in the round.
bool isOnDisk(const QString &application, int instance, int round)
{
    NConfig file(configPath(application));
    const NConfigGroup entries(&file, group);
    for (int action = instance * actionsPerInstance; action < (instance + 1) * actionsPerInstance; ++action) {
        if (entries.readEntry(actionName(action), QString()) != value(action, round))
            return false;
    }
    return true;
}

// The entries of actions whose file lacks the last value their owner saved.
QStringList lostEntries(const QString &application, int instances, const QList<int> &lastRounds)
{
    NConfig file(configPath(application));
    const NConfigGroup entries(&file, group);
    QStringList lost;
    for (int action = 0; action < instances * actionsPerInstance; ++action) {
        const QString stored = entries.readEntry(actionName(action), QString());
        if (stored != value(action, lastRounds.at(action / actionsPerInstance)))
            lost << actionName(action) + u'=' + stored;
    }
    return lost;
}
}

// An instance of an application with the actions "act_x" (by default Ctrl+1) and "act_y"
// (Ctrl+2) in the group "Shortcuts" of the file given: it reads them, then saves each change
// given as "<action>=<shortcuts>" in turn and tells how long its longest save took.
namespace SingleSaves
{
const char argument[] = "--save";

void addActions(TesseraActionCollection &collection, QAction &x, QAction &y)
{
    collection.addAction(QStringLiteral("act_x"), &x);
    collection.addAction(QStringLiteral("act_y"), &y);
    TesseraActionCollection::setDefaultShortcuts(&x, keys(QStringLiteral("Ctrl+1")));
    TesseraActionCollection::setDefaultShortcuts(&y, keys(QStringLiteral("Ctrl+2")));
}

int save(const QString &path, const QStringList &changes)
{
    NConfig config(path);
    NConfigGroup group(&config, shortcutsGroup);
    TesseraActionCollection collection;
    QAction x;
    QAction y;
    addActions(collection, x, y);
    collection.readSettings(&group);
    qint64 longest = 0;
    for (const QString &change : changes) {
        const QString name = change.section(u'=', 0, 0);
        QAction *action = collection.action(name);
        if (!action)
            return 1;
        action->setShortcuts(keys(change.section(u'=', 1)));
        QElapsedTimer save;
        save.start();
        collection.writeSettings(&group);
        longest = std::max(longest, save.elapsed());
    }
    tellParent("longest " + QByteArray::number(longest));
    return 0;
}
}

// An instance of the application named, with the actions "act_x" (by default Ctrl+1) and
// "act_y" (Ctrl+2) in the group "Shortcuts" of its own file, that follows the commands on its
// input one at a time, telling "done" after each: "set <action> <shortcuts>" changes the action
// and saves, "sync" has the application write an entry of its own into the file and sync it,
// "destroy <action>" deletes the action (its window closed), "quit" quits the application. With
// a handed configuration it reads and saves through a configuration object of its own, which it
// also syncs, rather than through the application's.
namespace Interactive
{
const char argument[] = "--interactive";
const char returnArgument[] = "--save-and-return";

using SingleSaves::addActions;

// The file of the application, gone with all the saves leave beside it; its folder is there.
QString freshFile(const QString &application)
{
    const QString path = Concurrent::configPath(application);
    for (const char *file : {"", ".shortcuts.lock", ".lock", ".shortcuts-chosen", ".shortcuts-waiting"}) {
        if (QFileInfo(path + QLatin1String(file)).isDir())
            QDir(path + QLatin1String(file)).removeRecursively();
        QFile::remove(path + QLatin1String(file));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

int run(QGuiApplication &application, const QString &name, bool handed = false)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(name);
    std::optional<NConfig> handedConfig;
    if (handed)
        handedConfig.emplace(Concurrent::configPath(name));
    const auto group = [&](const QString &name) {
        return handed ? NConfigGroup(&*handedConfig, name) : NConfigGroup(NSharedConfig::openConfig(), name);
    };
    // The application's own group is the collection's when none is handed.
    std::optional<NConfigGroup> shortcuts;
    if (handed)
        shortcuts = group(shortcutsGroup);
    NConfigGroup *handedGroup = shortcuts ? &*shortcuts : nullptr;
    TesseraActionCollection collection;
    // Gone before the collection, as a program's actions are.
    std::map<QString, std::unique_ptr<QAction>> actions;
    actions[QStringLiteral("act_x")] = std::make_unique<QAction>();
    actions[QStringLiteral("act_y")] = std::make_unique<QAction>();
    addActions(collection, *actions.at(QStringLiteral("act_x")), *actions.at(QStringLiteral("act_y")));
    collection.readSettings(handedGroup);

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 1;
    QSocketNotifier notifier(0, QSocketNotifier::Read);
    int synced = 0;
    QObject::connect(&notifier, &QSocketNotifier::activated, &application, [&] {
        const QString line = QString::fromUtf8(input.readLine()).trimmed();
        const QString command = line.section(u' ', 0, 0);
        const QString action = line.section(u' ', 1, 1);
        if (line.isEmpty() || command == QLatin1String("quit")) {
            notifier.setEnabled(false);
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        } else if (command == QLatin1String("set") && actions.count(action)) {
            actions.at(action)->setShortcuts(keys(line.section(u' ', 2)));
            collection.writeSettings(handedGroup);
        } else if (command == QLatin1String("sync")) {
            NConfigGroup general = group(QStringLiteral("General"));
            general.writeEntry(QStringLiteral("synced"), QString::number(++synced));
            general.sync();
        } else if (command == QLatin1String("destroy")) {
            actions.erase(action);
        }
        tellParent("done");
    });
    tellParent("ready");
    return application.exec();
}

// Saves a change of "act_x" to Ctrl+A, tells "saved", and on "go" returns from here without
// having run an event loop: the actions go, then the collection.
int saveAndReturn(const QString &name)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(name);
    TesseraActionCollection collection;
    QAction x;
    QAction y;
    addActions(collection, x, y);
    collection.readSettings();
    x.setShortcuts(keys(QStringLiteral("Ctrl+A")));
    collection.writeSettings();
    tellParent("saved");
    return VantileTest::waitForGo() ? 0 : 1;
}

QProcess *start(const QString &argument, const QString &application, const QProcessEnvironment &environment = {},
                const QStringList &more = {})
{
    auto *process = new QProcess;
    if (!environment.isEmpty())
        process->setProcessEnvironment(environment);
    process->start(QCoreApplication::applicationFilePath(), QStringList{argument, application} + more);
    return process;
}

// Gives the instance a command and waits until it followed it.
bool tell(QProcess &process, const QByteArray &command)
{
    process.write(command + '\n');
    return lineFrom(process) == "done";
}

// The lines of the warnings that name the entries a save could not write when the instance went.
QStringList lostNamed(const QByteArray &errors, const QString &path)
{
    QStringList lines;
    const QString marker = QStringLiteral("Shortcuts not saved in ") + path + QStringLiteral(": act_");
    for (const QByteArray &line : errors.split('\n')) {
        const qsizetype at = QString::fromUtf8(line).indexOf(marker);
        if (at >= 0)
            lines << QString::fromUtf8(line).mid(at + marker.size() - 4);
    }
    return lines;
}
}

// Instances of the application each in a pid namespace of its own, as a sandbox starts them:
// under a shell that stands for the sandbox's first process, the instance has the same process
// id on every start.
namespace Sandbox
{
bool isAvailable()
{
    static const bool available = [] {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty() || !QFile::exists(QStringLiteral("/proc/self/task")))
            return false;
        QProcess probe;
        probe.start(unshare,
                    {QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--"), QStringLiteral("/bin/sh"),
                     QStringLiteral("-c"), QStringLiteral("exit 0")});
        return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }();
    return available;
}

// An instance as Interactive::run() makes it, in a namespace of its own.
QProcess *start(const QString &application, const QProcessEnvironment &environment)
{
    auto *process = new QProcess;
    process->setProcessEnvironment(environment);
    process->start(QStandardPaths::findExecutable(QStringLiteral("unshare")),
                   {QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--"), QStringLiteral("/bin/sh"),
                    QStringLiteral("-c"), QStringLiteral("\"$0\" \"$@\"; exit $?"), QCoreApplication::applicationFilePath(),
                    QString::fromLatin1(Interactive::argument), application});
    return process;
}

// The last of the first children below the process: the instance below its sandbox.
qint64 innermost(qint64 pid)
{
    const qint64 found = VantileTest::innermostProcess(pid);
    return found > 0 ? found : pid;
}

// The process id the process has in its own namespace.
qint64 ownPid(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("NSpid:"))
            return line.mid(6).simplified().split(' ').constLast().toLongLong();
    }
    return 0;
}

// Kills the instance and its sandbox.
void kill(QProcess &sandbox)
{
    const qint64 instance = innermost(sandbox.processId());
    if (instance > 0 && instance != sandbox.processId()) {
        VantileTest::signalProcess(instance, SIGCONT);
        VantileTest::signalProcess(instance, SIGKILL);
    }
    sandbox.kill();
    sandbox.waitForFinished();
}
}

// Whether the main thread of the process sleeps (a save that waits for a lock looks for it every
// couple of milliseconds, and sleeps between).
bool isSleeping(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const long call = file.readAll().split(' ').value(0).trimmed().toLong(&ok);
    return ok && (call == SYS_clock_nanosleep || call == SYS_nanosleep);
}

// Stops the process (SIGSTOP) in a sleep of its main thread; whether it did.
bool stopWhileSleeping(qint64 pid)
{
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (!isSleeping(pid))
            continue;
        if (VantileTest::signalProcess(pid, SIGSTOP) != 0)
            return false;
        while (!VantileTest::isStopped(pid) && !deadline.hasExpired()) {}
        if (isSleeping(pid))
            return true;
        VantileTest::signalProcess(pid, SIGCONT);
    }
    return false;
}

// The entry of act_x in the application's file, as a fresh instance reads it.
QString storedX(const QString &path)
{
    NConfig fresh(path);
    return NConfigGroup(&fresh, shortcutsGroup).readEntry(QStringLiteral("act_x"), QStringLiteral("<missing>"));
}

// A times file of the size given, of well-formed lines.
bool writeLargeTimes(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block = "[Shortcuts]\n";
    for (int line = 0; block.size() < 1024 * 1024; ++line)
        block += "filler_" + QByteArray::number(line) + "=1700000000000\n";
    for (qint64 written = 0; written < size; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
        block.replace("[Shortcuts]", "[Shortcutz]");
    }
    return true;
}

// Quits the instances and gives what each wrote on its error channel.
QList<QByteArray> quitAll(const QList<QProcess *> &instances)
{
    QList<QByteArray> errors;
    for (QProcess *instance : instances) {
        instance->write("quit\n");
        if (!instance->waitForFinished(30000))
            instance->kill();
        errors.append(instance->readAllStandardError());
    }
    return errors;
}

// Instances of an application that save a change of "act_x" while another instance holds the
// lock of the saves, at a moment the name of which it is given: "event loop to come" (the
// application's event loop is yet to run), "application gone" (its application object went
// first), "event loop ended" (a collection made after the event loop ended).
namespace LateSave
{
const char argument[] = "--save-late";

int run(int argc, char **argv, const QString &when, const QString &name)
{
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(name);
    // The application's window, with a collection of its own since it started.
    TesseraActionCollection window;
    if (when == QLatin1String("event loop ended")) {
        QTimer::singleShot(0, application.get(), &QCoreApplication::quit);
        application->exec();
    }
    QAction x;
    QAction y;
    auto collection = std::make_unique<TesseraActionCollection>();
    SingleSaves::addActions(*collection, x, y);
    collection->readSettings();
    x.setShortcuts(keys(QStringLiteral("Ctrl+A")));
    if (when == QLatin1String("application gone"))
        application.reset();
    collection->writeSettings();
    collection.reset();
    return 0;
}
}

// Instances of one application that each choose a shortcut of their own for the same action
// once, at a random moment shortly after they were all told "go", keeping to two processors
// between them. Each tells "chose <when>", the moment its choice was made (as the saves' trace
// gives it, or as near as it can tell), then saves what remains later from its event loop until
// it is told to quit.
namespace OneEntry
{
const char argument[] = "--choose-one-entry";
constexpr int spreadMs = 300;

QString value(int instance)
{
    return QStringLiteral("Ctrl+%1, %2").arg(instance / 10).arg(instance % 10);
}

qint64 &chosenAt()
{
    static qint64 at = 0;
    return at;
}

void catchChoice(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const qsizetype at = message.lastIndexOf(QLatin1String(" at "));
    if (type == QtDebugMsg) {
        if (message.contains(QLatin1String("chose act_x")) && at > 0)
            chosenAt() = message.mid(at + 4).toLongLong();
        return;
    }
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
}

// Runs the event loop, which makes the saves that could not be made at once, until "quit" comes
// on the input.
int runUntilQuit(QGuiApplication &application)
{
    QSocketNotifier notifier(0, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &application, [&] {
        char command[64];
        if (::read(0, command, sizeof command) <= 0 || QByteArray(command, 4) == "quit") {
            notifier.setEnabled(false);
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        }
    });
    return application.exec();
}

int run(QGuiApplication &application, const QString &name, int instance)
{
    VantileTest::keepToCpus(2);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(name);
    QLoggingCategory::setFilterRules(QStringLiteral("org.noven.vantile.statefulapp.debug=true"));
    qInstallMessageHandler(catchChoice);
    TesseraActionCollection collection;
    QAction x;
    QAction y;
    SingleSaves::addActions(collection, x, y);
    collection.readSettings();
    tellParent("ready");
    if (!VantileTest::waitForGo())
        return 1;
    QThread::msleep(QRandomGenerator::global()->bounded(spreadMs));
    x.setShortcuts(keys(value(instance)));
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    collection.writeSettings();
    tellParent("chose " + QByteArray::number(chosenAt() ? chosenAt() : before));
    return runUntilQuit(application);
}
}

// Instances of one application that each choose a shortcut of their own for "act_x" at a moment
// of the wall clock they are given on their input once they told "ready", one of them with an
// entry of the application's own in its configuration that it has not synced yet. Each tells
// "chose <when>" as OneEntry does, then saves what remains later from its event loop until it is
// told to quit.
namespace ChosenAt
{
const char argument[] = "--choose-at";

int run(QGuiApplication &application, const QString &name, const QString &shortcut, bool unsynced)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(name);
    QLoggingCategory::setFilterRules(QStringLiteral("org.noven.vantile.statefulapp.debug=true"));
    qInstallMessageHandler(OneEntry::catchChoice);
    TesseraActionCollection collection;
    QAction x;
    QAction y;
    SingleSaves::addActions(collection, x, y);
    collection.readSettings();
    // Kept open: the last reference to go would write the entry.
    const NSharedConfig::Ptr config = NSharedConfig::openConfig();
    if (unsynced)
        NConfigGroup(config, QStringLiteral("General")).writeEntry(QStringLiteral("own"), QStringLiteral("unsynced"));
    tellParent("ready");
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    const qint64 instant = input.readLine().trimmed().toLongLong();
    if (instant <= 0)
        return 1;
    VantileTest::waitForInstant(instant);
    x.setShortcuts(keys(shortcut));
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    collection.writeSettings();
    tellParent("chose " + QByteArray::number(OneEntry::chosenAt() ? OneEntry::chosenAt() : before));
    return OneEntry::runUntilQuit(application);
}

QProcess *start(const QString &application, const QString &shortcut, bool unsynced)
{
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(),
                   {QString::fromLatin1(argument), application, shortcut, QString::number(int(unsynced))});
    return process;
}
}

// A live record of the collection's change signals, in the order they came.
struct SignalLog : QObject {
    QStringList events;
    explicit SignalLog(TesseraActionCollection *collection)
    {
        connect(collection, &TesseraActionCollection::inserted, this, [this] {
            events << QStringLiteral("inserted");
        });
        connect(collection, &TesseraActionCollection::actionsChanged, this, [this] {
            events << QStringLiteral("actionsChanged");
        });
        connect(collection, &TesseraActionCollection::changed, this, [this] {
            events << QStringLiteral("changed");
        });
    }
};
}

class ActionCollectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("tst_actioncollection"));
    }

    void names()
    {
        TesseraActionCollection collection(nullptr, QStringLiteral("given"));
        QCOMPARE(collection.objectName(), QStringLiteral("given"));
        QCOMPARE(collection.name(), QString());
        collection.setComponentName(QString());
        QCOMPARE(collection.name(), QCoreApplication::applicationName());

        QSignalSpy nameSpy(&collection, &TesseraActionCollection::nameChanged);
        collection.setName(QStringLiteral("editor"));
        collection.setName(QStringLiteral("editor"));
        QCOMPARE(nameSpy.count(), 1);
        QCOMPARE(collection.text(), collection.componentDisplayName());
        collection.setText(QStringLiteral("Editor"));
        QCOMPARE(collection.componentDisplayName(), QStringLiteral("Editor"));
    }

    void registration_data()
    {
        // Each step registers an action (a or b) under a name; the result is the listing.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<QStringList>("expectedActions");
        QTest::addColumn<QStringList>("lastEvents");

        QTest::newRow("same action twice") << QStringList{"a:x", "a:x"} << QStringList{"x"} << QStringList{"a"} << QStringList{};
        QTest::newRow("name clash takes the first out")
            << QStringList{"a:x", "b:x"} << QStringList{"x"} << QStringList{"b"}
            << QStringList{"actionsChanged", "changed", "inserted", "actionsChanged", "changed"};
        QTest::newRow("move to a new name") << QStringList{"a:x", "b:y", "a:z"} << QStringList{"y", "z"} << QStringList{"b", "a"}
                                            << QStringList{"inserted", "actionsChanged", "changed"};
        QTest::newRow("empty name uses the object name")
            << QStringList{"a:"} << QStringList{"a"} << QStringList{"a"} << QStringList{"inserted", "actionsChanged", "changed"};
    }

    void registration()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expectedNames);
        QFETCH(QStringList, expectedActions);
        QFETCH(QStringList, lastEvents);

        TesseraActionCollection collection;
        QAction a;
        a.setObjectName(QStringLiteral("a"));
        QAction b;
        b.setObjectName(QStringLiteral("b"));
        SignalLog log(&collection);
        for (const QString &step : std::as_const(steps)) {
            log.events.clear();
            QAction *action = step.startsWith(u'a') ? &a : &b;
            QCOMPARE(collection.addAction(step.section(u':', 1), action), action);
        }
        QCOMPARE(log.events, lastEvents);

        QStringList names;
        QStringList actions;
        for (QAction *action : collection.actions()) {
            names << action->objectName();
            actions << (action == &a ? QStringLiteral("a") : QStringLiteral("b"));
        }
        QCOMPARE(actions, expectedActions);
        for (int i = 0; i < expectedNames.size(); ++i)
            QCOMPARE(collection.action(expectedNames.at(i)), collection.actions().at(i));
        QCOMPARE(collection.count(), expectedNames.size());
        // A moved action leaves no entry under its former name.
        if (QTest::currentDataTag() == QByteArray("move to a new name"))
            QCOMPARE(collection.action(QStringLiteral("x")), nullptr);
    }

    void nullAndOutOfRange()
    {
        TesseraActionCollection collection;
        QCOMPARE(collection.addAction(QStringLiteral("x"), nullptr), nullptr);
        QCOMPARE(collection.action(QString()), nullptr);
        QCOMPARE(collection.action(0), nullptr);
        QCOMPARE(collection.takeAction(nullptr), nullptr);
    }

    void takeActionAfterRename()
    {
        TesseraActionCollection collection;
        QAction action;
        collection.addAction(QStringLiteral("old"), &action);
        action.setObjectName(QStringLiteral("renamed"));
        QCOMPARE(collection.takeAction(&action), &action);
        QCOMPARE(collection.action(QStringLiteral("old")), nullptr);
        QVERIFY(collection.isEmpty());
    }

    void destroyedActionLeaves()
    {
        TesseraActionCollection collection;
        auto *action = new QAction;
        collection.addAction(QStringLiteral("x"), action);
        QSignalSpy spy(&collection, &TesseraActionCollection::actionsChanged);
        delete action;
        QCOMPARE(spy.count(), 1);
        QCOMPARE(collection.action(QStringLiteral("x")), nullptr);
        QVERIFY(collection.isEmpty());
    }

    void clearDeletesListedActions()
    {
        TesseraActionCollection collection;
        QPointer<QAction> first = new QAction;
        QPointer<QAction> second = new QAction(&collection);
        collection.addAction(QStringLiteral("a"), first);
        collection.addAction(QStringLiteral("b"), second);
        QSignalSpy spy(&collection, &TesseraActionCollection::actionsChanged);
        collection.clear();
        QCOMPARE(spy.count(), 1);
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
        QVERIFY(collection.isEmpty());
    }

    void unnamedActionIsNeverSaved()
    {
        TesseraActionCollection collection;
        QAction action(QStringLiteral("Nameless"));
        collection.addAction(QString(), &action);
        const QString name = QString::asprintf("unnamed-%p", static_cast<void *>(&action));
        QCOMPARE(action.objectName(), name);
        QCOMPARE(collection.action(name), &action);

        action.setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
        RecordingConfig config(configPath(QStringLiteral("unnamedrc")));
        NConfigGroup group(&config, shortcutsGroup);
        QTest::ignoreMessage(QtCriticalMsg, "Skipped saving Shortcut for action without name Nameless!");
        collection.writeSettings(&group, true);
        QVERIFY(config.writes.isEmpty());
    }

    void writeSettings_data()
    {
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("clearCurrent");
        QTest::addColumn<bool>("writeAll");
        QTest::addColumn<QString>("storedBefore");
        QTest::addColumn<QString>("storedAfter");

        const QString missing = QStringLiteral("<missing>");
        QTest::newRow("changed") << "Ctrl+A"
                                 << "Ctrl+B" << false << false << missing << "Ctrl+B";
        QTest::newRow("two shortcuts") << "Ctrl+A"
                                       << "Ctrl+B; Ctrl+C" << false << false << missing << "Ctrl+B; Ctrl+C";
        QTest::newRow("equal to the defaults deleted") << "Ctrl+A"
                                                       << "Ctrl+A" << false << false << "Ctrl+B" << missing;
        QTest::newRow("equal to the defaults, write all") << "Ctrl+A"
                                                          << "Ctrl+A" << false << true << missing << "Ctrl+A";
        QTest::newRow("cleared") << "Ctrl+A"
                                 << "" << true << false << missing << "none";
        QTest::newRow("only empty sequences") << "Ctrl+A"
                                              << "" << false << false << missing << "none";
    }

    void writeSettings()
    {
        QFETCH(QString, defaults);
        QFETCH(QString, current);
        QFETCH(bool, clearCurrent);
        QFETCH(bool, writeAll);
        QFETCH(QString, storedBefore);
        QFETCH(QString, storedAfter);

        const QString path = configPath(QStringLiteral("write-%1rc").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
        QFile::remove(path);
        RecordingConfig config(path);
        NConfigGroup group(&config, shortcutsGroup);
        if (storedBefore != QLatin1String("<missing>"))
            group.writeEntry(QStringLiteral("act"), storedBefore);

        TesseraActionCollection collection;
        QAction action;
        collection.addAction(QStringLiteral("act"), &action);
        TesseraActionCollection::setDefaultShortcuts(&action, keys(defaults));
        if (clearCurrent)
            action.setShortcuts(QList<QKeySequence>{});
        else if (current.isEmpty())
            action.setShortcuts(QList<QKeySequence>{QKeySequence()});
        else
            action.setShortcuts(keys(current));

        collection.writeSettings(&group, writeAll);
        QCOMPARE(group.readEntry(QStringLiteral("act"), QStringLiteral("<missing>")), storedAfter);

        // What is written and synced is on disk for the next run.
        NConfig fresh(path);
        QCOMPARE(NConfigGroup(&fresh, shortcutsGroup).readEntry(QStringLiteral("act"), QStringLiteral("<missing>")), storedAfter);
    }

    void writeFlags_data()
    {
        QTest::addColumn<bool>("global");
        QTest::addColumn<int>("flags");
        QTest::newRow("persistent") << false << int(NConfig::Persistent);
        QTest::newRow("global") << true << int(NConfig::Persistent | NConfig::Global);
    }

    void writeFlags()
    {
        QFETCH(bool, global);
        QFETCH(int, flags);

        RecordingConfig config(configPath(QStringLiteral("flags-%1rc").arg(global)));
        NConfigGroup group(&config, shortcutsGroup);
        TesseraActionCollection collection;
        collection.setConfigGlobal(global);
        QAction action;
        collection.addAction(QStringLiteral("act"), &action);
        action.setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
        collection.writeSettings(&group);
        QCOMPARE(config.writes.size(), 1);
        QCOMPARE(config.writes.first().group, shortcutsGroup);
        QCOMPARE(config.writes.first().key, QStringLiteral("act"));
        QCOMPARE(int(config.writes.first().flags), flags);
    }

    void readSettings_data()
    {
        QTest::addColumn<bool>("groupExists");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");

        const QString missing = QStringLiteral("<missing>");
        QTest::newRow("one shortcut") << true << "Ctrl+B"
                                      << "Ctrl+B";
        QTest::newRow("two shortcuts") << true << "Ctrl+B; Ctrl+C"
                                       << "Ctrl+B; Ctrl+C";
        QTest::newRow("none reads as no shortcut") << true << "none"
                                                   << "";
        QTest::newRow("empty entry restores defaults") << true << ""
                                                       << "Ctrl+A";
        QTest::newRow("missing entry restores defaults") << true << missing << "Ctrl+A";
        QTest::newRow("missing group changes nothing") << false << missing << "Ctrl+Z";
    }

    void readSettings()
    {
        QFETCH(bool, groupExists);
        QFETCH(QString, stored);
        QFETCH(QString, expected);

        NConfig config(configPath(QStringLiteral("read-%1rc").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'))));
        NConfigGroup group(&config, shortcutsGroup);
        if (groupExists)
            group.writeEntry(QStringLiteral("other"), QStringLiteral("Ctrl+O"));
        if (stored != QLatin1String("<missing>"))
            group.writeEntry(QStringLiteral("act"), stored);

        TesseraActionCollection collection;
        QAction action;
        collection.addAction(QStringLiteral("act"), &action);
        TesseraActionCollection::setDefaultShortcuts(&action, keys(QStringLiteral("Ctrl+A")));
        action.setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));

        collection.readSettings(&group);
        QCOMPARE(action.shortcuts(), keys(expected));
    }

    // A stored sequence naming a key unknown here reads as an empty slot, and the entry is
    // stored back in a form that reads the same: never empty ("use the defaults"), never as
    // the known chords of the sequence only.
    void unknownKeysInStoredEntry_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<QKeySequence>>("expected");
        QTest::addColumn<QString>("storedAgain");

        const QKeySequence ctrlB(QStringLiteral("Ctrl+B"));
        QTest::newRow("unknown key") << "Ctrl+Foo" << QList<QKeySequence>{{}} << "none";
        QTest::newRow("modifier without a key") << "Ctrl+" << QList<QKeySequence>{{}} << "none";
        QTest::newRow("unknown second chord") << "Ctrl+A, Foo" << QList<QKeySequence>{{}} << "none";
        QTest::newRow("beside a known one") << "Foo; Ctrl+B" << QList<QKeySequence>{{}, ctrlB} << "; Ctrl+B";
        QTest::newRow("mangled separators") << "trl+;; Ctrl+B; " << QList<QKeySequence>{{}, ctrlB, {}} << "; Ctrl+B; ";
    }

    void unknownKeysInStoredEntry()
    {
        QFETCH(QString, stored);
        QFETCH(QList<QKeySequence>, expected);
        QFETCH(QString, storedAgain);

        const QString path =
            configPath(QStringLiteral("unknown-%1rc").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
        QFile::remove(path);
        for (int run = 0; run < 2; ++run) {
            NConfig config(path);
            NConfigGroup group(&config, shortcutsGroup);
            if (run == 0)
                group.writeEntry(QStringLiteral("act"), stored);
            TesseraActionCollection collection;
            QAction action;
            collection.addAction(QStringLiteral("act"), &action);
            TesseraActionCollection::setDefaultShortcuts(&action, keys(QStringLiteral("Ctrl+A")));
            if (run == 0)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unknown key in the stored shortcuts of act: ")));
            collection.readSettings(&group);
            // Stored back as "none", the entry then reads as no shortcut at all.
            QCOMPARE(action.shortcuts(), run == 1 && storedAgain == QLatin1String("none") ? QList<QKeySequence>() : expected);
            collection.writeSettings(&group);
            QCOMPARE(group.readEntry(QStringLiteral("act"), QString()), storedAgain);
        }
    }

    void notConfigurableIsLeftAlone()
    {
        NConfig config(configPath(QStringLiteral("fixedrc")));
        NConfigGroup group(&config, shortcutsGroup);
        group.writeEntry(QStringLiteral("act"), QStringLiteral("Ctrl+B"));
        TesseraActionCollection collection;
        QAction action;
        collection.addAction(QStringLiteral("act"), &action);
        QVERIFY(TesseraActionCollection::isShortcutsConfigurable(&action));
        TesseraActionCollection::setShortcutsConfigurable(&action, false);
        collection.readSettings(&group);
        QVERIFY(action.shortcuts().isEmpty());
        collection.writeSettings(&group, true);
        QCOMPARE(group.readEntry(QStringLiteral("act"), QString()), QStringLiteral("Ctrl+B"));
    }

    // A cleared ActionData keeps its empty alternate slot: stored as "none", read back
    // without a shortcut, and stored as "none" again rather than falling back to defaults.
    void clearedActionSurvivesRestarts()
    {
        const QString path = configPath(QStringLiteral("clearedrc"));
        QFile::remove(path);
        for (int run = 0; run < 3; ++run) {
            NConfig config(path);
            NConfigGroup group(&config, shortcutsGroup);
            TesseraActionCollection collection;
            ActionData action;
            action.setDefaultShortcut(QStringLiteral("Ctrl+D"));
            collection.addAction(QStringLiteral("act"), &action);
            collection.readSettings(&group);
            if (run == 0) {
                QCOMPARE(action.shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
                QList<QKeySequence> shortcuts = action.shortcuts();
                shortcuts.removeFirst();
                action.setShortcuts(shortcuts);
            } else {
                QVERIFY(action.shortcut().isEmpty());
            }
            collection.writeSettings(&group);
            QCOMPARE(group.readEntry(QStringLiteral("act"), QString()), QStringLiteral("none"));
        }
    }

    // Two instances of one application share its configuration file. A save stores only what
    // changed in the saving instance: what the other one stored for an action this one left
    // alone survives, in either order of saving.
    void twoInstancesKeepEachOthersShortcuts_data()
    {
        QTest::addColumn<QString>("storedBefore");
        QTest::addColumn<QString>("otherSets");
        QTest::addColumn<bool>("thisChanges");
        QTest::addColumn<bool>("otherSavesFirst");

        QTest::newRow("other saves first") << ""
                                           << "Ctrl+Y" << true << true;
        QTest::newRow("this saves first") << ""
                                          << "Ctrl+Y" << true << false;
        QTest::newRow("this saves, nothing changed") << ""
                                                     << "Ctrl+Y" << false << true;
        QTest::newRow("other resets to the default") << "Ctrl+Y"
                                                     << "" << true << true;
        QTest::newRow("other resets, this saves first") << "Ctrl+Y"
                                                        << "" << true << false;
    }

    void twoInstancesKeepEachOthersShortcuts()
    {
        QFETCH(QString, storedBefore);
        QFETCH(QString, otherSets);
        QFETCH(bool, thisChanges);
        QFETCH(bool, otherSavesFirst);

        const QString groupName = QStringLiteral("Two instances %1").arg(QString::fromLatin1(QTest::currentDataTag()));
        const NSharedConfig::Ptr file = NSharedConfig::openConfig();
        NConfigGroup group(file, groupName);
        for (const char *key : {"act_x", "act_y"})
            group.deleteEntry(QString::fromLatin1(key));
        if (!storedBefore.isEmpty())
            group.writeEntry(QStringLiteral("act_x"), storedBefore);
        group.sync();

        // Each instance: x with the default Ctrl+1, y with Ctrl+2, read at start.
        struct Instance {
            TesseraActionCollection collection;
            QAction x;
            QAction y;
        };
        Instance mine;
        Instance other;
        for (Instance *instance : {&mine, &other}) {
            instance->collection.setConfigGroup(groupName);
            instance->collection.addAction(QStringLiteral("act_x"), &instance->x);
            instance->collection.addAction(QStringLiteral("act_y"), &instance->y);
            TesseraActionCollection::setDefaultShortcuts(&instance->x, keys(QStringLiteral("Ctrl+1")));
            TesseraActionCollection::setDefaultShortcuts(&instance->y, keys(QStringLiteral("Ctrl+2")));
            instance->collection.readSettings();
        }
        QCOMPARE(mine.x.shortcuts(), keys(storedBefore.isEmpty() ? QStringLiteral("Ctrl+1") : storedBefore));

        other.x.setShortcuts(keys(otherSets.isEmpty() ? QStringLiteral("Ctrl+1") : otherSets));
        if (thisChanges)
            mine.y.setShortcuts(keys(QStringLiteral("Ctrl+Z")));
        if (otherSavesFirst) {
            other.collection.writeSettings();
            mine.collection.writeSettings();
        } else {
            mine.collection.writeSettings();
            other.collection.writeSettings();
        }

        const QString missing = QStringLiteral("<missing>");
        const QString expectedX = otherSets.isEmpty() ? missing : otherSets;
        const QString expectedY = thisChanges ? QStringLiteral("Ctrl+Z") : missing;
        QCOMPARE(group.readEntry(QStringLiteral("act_x"), missing), expectedX);
        QCOMPARE(group.readEntry(QStringLiteral("act_y"), missing), expectedY);
        NConfig fresh(file->name());
        QCOMPARE(NConfigGroup(&fresh, groupName).readEntry(QStringLiteral("act_x"), missing), expectedX);
        QCOMPARE(NConfigGroup(&fresh, groupName).readEntry(QStringLiteral("act_y"), missing), expectedY);

        // A later change of its own is stored again.
        mine.x.setShortcuts(keys(QStringLiteral("Ctrl+W")));
        mine.collection.writeSettings();
        QCOMPARE(group.readEntry(QStringLiteral("act_x"), missing), QStringLiteral("Ctrl+W"));
    }

    // Instances that start saving together, each changing its own actions in a
    // loop: every entry ends with the last value its owner saved, never with an older one
    // another instance read and wrote back, also where saves leave the file with the size and
    // time stamp it had, and where the locks of the saves were left behind at the start (taken
    // at once: their holder is gone) or held by a live instance (nothing is written without
    // them). No single save waits long for the others.
    void concurrentInstancesKeepTheLatestShortcuts_data()
    {
        QTest::addColumn<int>("instances");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<bool>("coarseStamps");
        QTest::addColumn<QString>("lock");
        QTest::newRow("three instances") << 3 << Concurrent::rounds << false << QString();
        QTest::newRow("five instances") << Concurrent::mostInstances << Concurrent::rounds << false << QString();
        QTest::newRow("five instances, coarse time stamps") << Concurrent::mostInstances << Concurrent::rounds << true << QString();
        QTest::newRow("five instances, locks left empty") << Concurrent::mostInstances << 6 << false << QStringLiteral("empty");
        QTest::newRow("five instances, locks of another machine")
            << Concurrent::mostInstances << 6 << false << QStringLiteral("other-host");
        QTest::newRow("five instances, locks held by a live instance") << Concurrent::mostInstances << 6 << false << QStringLiteral("live");
    }

    void concurrentInstancesKeepTheLatestShortcuts()
    {
        QFETCH(int, instances);
        QFETCH(int, rounds);
        QFETCH(bool, coarseStamps);
        QFETCH(QString, lock);
        const QString application = QStringLiteral("tst_actioncollection_concurrent");
        const QString path = Concurrent::configPath(application);
        Concurrent::prepare(application, instances);
        const qint64 stamp = coarseStamps ? QFileInfo(path).lastModified().toMSecsSinceEpoch() : -1;

        std::optional<VantileTest::LocksInTheWay> locks;
        if (lock == QLatin1String("live")) {
            locks.emplace(QStringList{path + QStringLiteral(".shortcuts.lock"), path + QStringLiteral(".lock")}, lock);
            QVERIFY(locks->isReady());
        }
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int instance = 0; instance < instances; ++instance)
            processes.emplace_back(Concurrent::start(application, instance, instances, rounds, true, stamp));
        const auto stop = qScopeGuard([&] {
            for (const auto &process : processes) {
                process->kill();
                process->waitForFinished();
            }
        });
        for (const auto &process : processes)
            QCOMPARE(lineFrom(*process, 120000), QByteArray("ready"));
        if (lock == QLatin1String("empty") || lock == QLatin1String("other-host"))
            Concurrent::leaveLocks(application, lock);
        VantileTest::go(processes);
        // A live holder keeps its locks as long as it likes: here until every instance made its
        // last save.
        if (locks) {
            for (const auto &process : processes)
                QVERIFY(!valueFrom(*process, "saved", 90000).isEmpty());
            locks->letGo();
        }

        int longest = 0;
        int slowest = 0;
        int notOnDisk = 0;
        QList<int> lastRounds;
        for (const auto &process : processes) {
            lastRounds.append(valueFrom(*process, "last", 90000).toInt());
            longest = std::max(longest, valueFrom(*process, "longest").toInt());
            const QByteArray onDisk = lineFrom(*process);
            if (onDisk.startsWith("on disk "))
                slowest = std::max(slowest, onDisk.mid(8).toInt());
            else
                ++notOnDisk;
            QVERIFY(process->state() == QProcess::NotRunning || process->waitForFinished(30000));
            QCOMPARE(process->exitCode(), 0);
        }
        const QStringList lost = Concurrent::lostEntries(application, instances, lastRounds);
        qInfo("%lld of %d entries lost; longest single save %d ms; the last saves on disk within %d ms", qint64(lost.size()),
              instances * Concurrent::actionsPerInstance, longest, slowest);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
        QCOMPARE(notOnDisk, 0);
        QVERIFY2(longest < longestSaveAllowedMs, qPrintable(QStringLiteral("a save took %1 ms").arg(longest)));
    }

    // Two instances saving together while the locks of the saves were left empty a moment ago
    // (a crash between making a lock and writing it): the locks are taken at once, and both
    // their shortcuts are saved. Rounds on files of their own, side by side.
    void twoInstancesWithAFreshEmptyLock()
    {
        constexpr int rounds = 8;
        std::vector<std::unique_ptr<QProcess>> processes;
        const auto stop = qScopeGuard([&] {
            for (const auto &process : processes) {
                process->kill();
                process->waitForFinished();
            }
        });
        const auto application = [](int round) {
            return QStringLiteral("tst_actioncollection_pair%1").arg(round);
        };
        for (int round = 0; round < rounds; ++round) {
            Concurrent::prepare(application(round), 2);
            for (int instance = 0; instance < 2; ++instance)
                processes.emplace_back(Concurrent::start(application(round), instance, 2, 1, true));
        }
        for (const auto &process : processes)
            QCOMPARE(lineFrom(*process, 120000), QByteArray("ready"));
        for (int round = 0; round < rounds; ++round)
            Concurrent::leaveLocks(application(round), QStringLiteral("empty"));
        VantileTest::go(processes);

        int losing = 0;
        int slowest = 0;
        for (int round = 0; round < rounds; ++round) {
            for (int instance = 0; instance < 2; ++instance) {
                QProcess &process = *processes.at(2 * round + instance);
                QCOMPARE(valueFrom(process, "last"), QByteArray("0"));
                slowest = std::max(slowest, valueFrom(process, "on").mid(5).toInt());
                QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(30000));
            }
            if (!Concurrent::lostEntries(application(round), 2, {0, 0}).isEmpty())
                ++losing;
        }
        qInfo("%d of %d rounds lost an entry; on disk within %d ms of the last save", losing, rounds, slowest);
        QCOMPARE(losing, 0);
    }

    // An instance stopped in the middle of its save (a debugger, a suspended laptop, a process
    // swapped out) keeps its lock however long it is stopped: another instance's save waits for
    // it no longer than a save waits, nothing of it is written while the lock is held, and it is
    // written once the stopped instance resumed, which does not put back what was saved before.
    void stoppedInstanceKeepsOthersShortcuts_data()
    {
        QTest::addColumn<bool>("stoppedLong");
        QTest::newRow("stopped briefly") << false;
        QTest::newRow("stopped for longer than saves wait") << true;
    }

    void stoppedInstanceKeepsOthersShortcuts()
    {
        QFETCH(bool, stoppedLong);
        const QString application = QStringLiteral("tst_actioncollection_stopped");
        const QString path = Concurrent::configPath(application);
        Concurrent::prepare(application, 2);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString stopFile = dir.filePath(QStringLiteral("stop"));
        std::unique_ptr<QProcess> stopped(Concurrent::start(application, 0, 2, -1, false, -1, stopFile));
        QCOMPARE(lineFrom(*stopped), QByteArray("ready"));
        const pid_t pid = pid_t(stopped->processId());
        const auto cleanup = qScopeGuard([&] {
            VantileTest::signalProcess(pid, SIGCONT);
            stopped->kill();
            stopped->waitForFinished();
        });
        QVERIFY(!valueFrom(*stopped, "saved").isEmpty());

        // Stopped in the middle of a save: it holds the lock of the saves, has read the file and
        // compared, and is about to sync (it does not hold the file's lock yet).
        QVERIFY2(VantileTest::stopWhen(pid,
                                       [&] {
                                           return VantileTest::holderOf(path + QStringLiteral(".shortcuts.lock")) == pid
                                               && !QFile::exists(path + QStringLiteral(".lock"));
                                       }),
                 "the instance was never stopped inside its save");

        std::unique_ptr<QProcess> other(Concurrent::start(application, 1, 2, 1, false));
        QCOMPARE(lineFrom(*other), QByteArray("ready"));
        const QByteArray first = valueFrom(*other, "saved");
        qInfo("The other instance's save: %s", first.constData());
        if (stoppedLong) {
            QCOMPARE(first, QByteArray("0 deferred"));
            // Never taken over: the other instance's later attempts write nothing either.
            QVERIFY(VantileTest::holdsFor(4 * savePatienceMs, [&] {
                return !Concurrent::isOnDisk(application, 1, 0) && VantileTest::isStopped(pid);
            }));
        }
        QCOMPARE(VantileTest::signalProcess(pid, SIGCONT), 0);
        QFile(stopFile).open(QIODevice::WriteOnly);
        const int last = valueFrom(*stopped, "last").toInt();
        QCOMPARE(valueFrom(*stopped, "on", 60000).left(4), QByteArray("disk"));
        QCOMPARE(valueFrom(*other, "last"), QByteArray("0"));
        const int longest = valueFrom(*other, "longest").toInt();
        QVERIFY2(longest < longestSaveAllowedMs, qPrintable(QStringLiteral("a save took %1 ms").arg(longest)));
        QCOMPARE(lineFrom(*other, 60000).left(7), QByteArray("on disk"));
        QVERIFY(stopped->state() == QProcess::NotRunning || stopped->waitForFinished(30000));
        QVERIFY(other->state() == QProcess::NotRunning || other->waitForFinished(30000));
        const QStringList lost = Concurrent::lostEntries(application, 2, {last, 0});
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
    }

    // Another instance's save, or a program that replaces the file, can leave it with the size
    // and time stamp this instance saw last: shortcuts of equal length saved in one
    // millisecond, a file system with coarse time stamps, a copy that keeps them (`cp -p`
    // writes in place, `rsync -a` renames a new file over it). Instance A saves x, B saves y,
    // A saves again: the file keeps B's y.
    void saveSeesTheFileBehindUnchangedStamps_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("another instance saves") << QStringLiteral("instance");
        QTest::newRow("a copy written in place") << QStringLiteral("in-place");
        QTest::newRow("a copy renamed over the file") << QStringLiteral("renamed");
    }

    void saveSeesTheFileBehindUnchangedStamps()
    {
        QFETCH(QString, writer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("stampsrc"));

        NConfig config(path);
        NConfigGroup group(&config, shortcutsGroup);
        TesseraActionCollection collection;
        QAction x;
        QAction y;
        SingleSaves::addActions(collection, x, y);
        collection.readSettings(&group);
        x.setShortcuts(keys(QStringLiteral("Ctrl+X")));
        collection.writeSettings(&group);
        const qint64 size = QFileInfo(path).size();
        const QDateTime stamp = QFileInfo(path).lastModified();
        QVERIFY(stamp.isValid());

        if (writer == QLatin1String("instance")) {
            QProcess other;
            other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            other.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(SingleSaves::argument), path, QStringLiteral("act_x=Ctrl+Y")});
            QVERIFY(other.waitForFinished(30000));
            QCOMPARE(other.exitCode(), 0);
        } else {
            QByteArray text = fileContents(path);
            QVERIFY2(text.contains("act_x=Ctrl+X"), text);
            text.replace("act_x=Ctrl+X", "act_x=Ctrl+Y");
            const QString copy = writer == QLatin1String("in-place") ? path : path + QStringLiteral(".copy");
            QFile file(copy);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(text), text.size());
            QVERIFY(file.flush());
            file.close();
            if (copy != path)
                QCOMPARE(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()), 0);
        }
        {
            // The time stamp of A's save, as a coarse file system gives it and a copy keeps it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        QCOMPARE(QFileInfo(path).size(), size);
        QCOMPARE(QFileInfo(path).lastModified(), stamp);
        QVERIFY(fileContents(path).contains("act_x=Ctrl+Y"));

        y.setShortcuts(keys(QStringLiteral("Ctrl+Z")));
        collection.writeSettings(&group);
        QCOMPARE(group.readEntry(QStringLiteral("act_x"), QString()), QStringLiteral("Ctrl+Y"));
        const QByteArray onDisk = fileContents(path);
        QVERIFY2(onDisk.contains("act_x=Ctrl+Y") && onDisk.contains("act_y=Ctrl+Z"), onDisk);
        collection.readSettings(&group);
        QCOMPARE(x.shortcuts(), keys(QStringLiteral("Ctrl+Y")));
    }

    // A lock that cannot be had, in both lock files a save takes (that of the instances' saves
    // and that of the file): no save holds the application up for more than about a second, and
    // none writes without the lock. The saves are made by themselves within seconds of the lock
    // coming free: let go by its holder (a live one is never taken over, however long it holds
    // it). A lock whose holder is gone is taken at once, whatever it names or holds (left empty
    // by a crash, naming another machine, a process that is gone or a live process of another
    // program). A lock a
    // crashed instance left in a folder that turned read-only can be taken over by nobody:
    // nothing is written there, in place neither, until the folder can be written again.
    void saveWithALockThatCannotBeHad_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("left by a crashed instance, folder now read-only") << QStringLiteral("crashed");
        QTest::newRow("empty") << QStringLiteral("empty");
        QTest::newRow("of another machine") << QStringLiteral("other-host");
        QTest::newRow("of a live process of another name") << QStringLiteral("other-process");
        QTest::newRow("held by a live instance that lets go") << QStringLiteral("live");
        QTest::newRow("held by a live instance that hangs, then crashes") << QStringLiteral("hung");
    }

    void saveWithALockThatCannotBeHad()
    {
        QFETCH(QString, lock);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("lockedrc"));
        const QStringList lockFiles{path + QStringLiteral(".shortcuts.lock"), path + QStringLiteral(".lock")};
        {
            NConfig config(path);
            NConfigGroup(&config, shortcutsGroup).writeEntry(QStringLiteral("act_x"), QStringLiteral("Meta+X"));
            QVERIFY(config.sync());
        }
        const QByteArray before = fileContents(path);

        if (lock == QLatin1String("other-process") && QStandardPaths::findExecutable(QStringLiteral("sleep")).isEmpty())
            QSKIP("no program 'sleep' to stand for a process of another name");
        VantileTest::LocksInTheWay locks(lockFiles, lock);
        QVERIFY(locks.isReady());
        const qint64 lockStamp = QFileInfo(lockFiles.first()).lastModified().toMSecsSinceEpoch();
        std::optional<ReadOnlyFolder> readOnlyFolder;
        if (lock == QLatin1String("crashed")) {
            for (const QString &lockFile : lockFiles)
                QVERIFY(QFile::exists(lockFile));
            readOnlyFolder.emplace(dir.path());
            if (!readOnlyFolder->isReadOnly())
                QSKIP("the folder cannot be made read-only here");
        }

        VantileTest::MessageLog log;
        NConfig config(path);
        NConfigGroup group(&config, shortcutsGroup);
        TesseraActionCollection collection;
        QAction x;
        QAction y;
        SingleSaves::addActions(collection, x, y);
        collection.readSettings(&group);
        qint64 longest = 0;
        for (const char *shortcut : {"Ctrl+2", "Ctrl+3", "Ctrl+4"}) {
            x.setShortcuts(keys(QString::fromLatin1(shortcut)));
            QElapsedTimer save;
            save.start();
            collection.writeSettings(&group);
            longest = std::max(longest, save.elapsed());
        }
        qInfo("Longest single save: %lld ms", longest);
        QVERIFY2(longest < longestSaveAllowedMs, qPrintable(QStringLiteral("a save took %1 ms").arg(longest)));
        const auto written = [&path] {
            NConfig fresh(path);
            return NConfigGroup(&fresh, shortcutsGroup).readEntry(QStringLiteral("act_x"), QString()) == QLatin1String("Ctrl+4");
        };
        if (lock == QLatin1String("other-process")) {
            QVERIFY(written());
            return;
        }
        // A lock left behind may count as such already (the saves waited longer than that).
        const bool leftBehind = lock == QLatin1String("empty") || lock == QLatin1String("other-host");
        if (!leftBehind)
            QCOMPARE(fileContents(path), before);
        // A warning says so, once (none when the first save found the lock left behind).
        const qsizetype warnings = log.containing(QStringLiteral("Shortcuts not saved in")).size();
        QVERIFY2(leftBehind ? warnings <= 1 : warnings == 1, qPrintable(QString::number(warnings)));

        // The moment the lock came free, or was left behind.
        qint64 free = lockStamp;
        if (lock == QLatin1String("live")) {
            free = locks.letGo();
        } else if (lock == QLatin1String("hung")) {
            // A live holder keeps its locks however long it takes: nothing is written through them.
            QVERIFY(VantileTest::holdsFor(heldLiveMs, [&] {
                return fileContents(path) == before;
            }));
            locks.crash();
            free = QDateTime::currentMSecsSinceEpoch();
        } else if (lock == QLatin1String("crashed")) {
            readOnlyFolder.reset();
            free = QDateTime::currentMSecsSinceEpoch();
        }
        QTRY_VERIFY_WITH_TIMEOUT(written(), savedLaterWithinMs);
        qInfo("On disk %lld ms after the lock came free", QDateTime::currentMSecsSinceEpoch() - free);
        QVERIFY(fileContents(path).contains("act_x=Ctrl+4"));
    }

    // Saves that could not be made are made when the application quits, at the latest; quitting
    // waits no longer than a save does, and what cannot be saved even then is reported.
    void savesAreMadeWhenTheApplicationQuits_data()
    {
        QTest::addColumn<bool>("lockFreeByThen");
        QTest::newRow("the lock is free by then") << true;
        QTest::newRow("the lock is still held") << false;
    }

    void savesAreMadeWhenTheApplicationQuits()
    {
        QFETCH(bool, lockFreeByThen);
        const QString application = QStringLiteral("tst_actioncollection_quit");
        const QString path = Concurrent::configPath(application);
        Concurrent::prepare(application, 1);
        VantileTest::LocksInTheWay locks({path + QStringLiteral(".shortcuts.lock")}, QStringLiteral("live"));
        QVERIFY(locks.isReady());

        QProcess instance;
        instance.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-then-quit"), application});
        QCOMPARE(lineFrom(instance), QByteArray("0 deferred"));
        if (lockFreeByThen)
            locks.letGo();
        const qint64 quitMs = VantileTest::timeToQuit(instance);
        QVERIFY(quitMs >= 0);
        qInfo("Quitting took %lld ms", quitMs);
        QVERIFY2(quitMs < longestSaveAllowedMs, qPrintable(QStringLiteral("%1 ms").arg(quitMs)));
        QCOMPARE(Concurrent::isOnDisk(application, 0, 0), lockFreeByThen);
        QCOMPARE(instance.readAllStandardError().contains("Shortcuts not saved in"), true);
    }

    // A save whose sync fails (the file cannot be written) is made later: counted as stored only
    // once it is on disk, it is neither taken for another instance's change by the next save nor
    // left waiting for one.
    void failedSaveIsWrittenLater_data()
    {
        QTest::addColumn<bool>("savedAgain");
        QTest::newRow("saved again once the file can be written") << true;
        QTest::newRow("written by itself once the file can be written") << false;
    }

    void failedSaveIsWrittenLater()
    {
        QFETCH(bool, savedAgain);
        const QString groupName = QStringLiteral("Failed save %1").arg(savedAgain);
        const QString path = NSharedConfig::openConfig()->name();
        {
            NConfigGroup group(NSharedConfig::openConfig(), groupName);
            group.writeEntry(QStringLiteral("other"), QStringLiteral("Ctrl+O"));
            QVERIFY(group.sync());
        }
        const QByteArray before = fileContents(path);
        TesseraActionCollection collection;
        collection.setConfigGroup(groupName);
        QAction x;
        QAction y;
        SingleSaves::addActions(collection, x, y);
        collection.readSettings();

        const auto stored = [&](const QString &name) {
            NConfig fresh(path);
            return NConfigGroup(&fresh, groupName).readEntry(name, QStringLiteral("<missing>"));
        };
        VantileTest::MessageLog log;
        {
            VantileTest::ReadOnlyFile readOnly(path);
            if (!readOnly.isReadOnly())
                QSKIP("the file cannot be made read-only here");
            y.setShortcuts(keys(QStringLiteral("Ctrl+Y")));
            collection.writeSettings();
            QCOMPARE(fileContents(path), before);
        }
        if (savedAgain) {
            x.setShortcuts(keys(QStringLiteral("Ctrl+X")));
            collection.writeSettings();
            QCOMPARE(stored(QStringLiteral("act_x")), QStringLiteral("Ctrl+X"));
            QCOMPARE(stored(QStringLiteral("act_y")), QStringLiteral("Ctrl+Y"));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(stored(QStringLiteral("act_y")), QStringLiteral("Ctrl+Y"), savedLaterWithinMs);
            QCOMPARE(stored(QStringLiteral("act_x")), QStringLiteral("<missing>"));
        }
        QCOMPARE(stored(QStringLiteral("other")), QStringLiteral("Ctrl+O"));
        // Read again, the shortcuts stay as saved.
        collection.readSettings();
        QCOMPARE(y.shortcuts(), keys(QStringLiteral("Ctrl+Y")));
        // A warning said the save was not made, once.
        QCOMPARE(log.containing(QStringLiteral("Shortcuts not saved in")).size(), 1);
    }

    // Instances of one application change the same entries in turn while their saves are
    // deferred (another process holds a lock of the saves) or not: each entry ends with the
    // latest choice, whichever instance's write lands last, also where the library or the
    // application syncs the file by itself; a change set back to what the file holds is no
    // change; nothing is reported lost. Checked after all instances quit, as a fresh instance
    // reads the file.
    void latestChoiceWins_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expectedX");
        QTest::addColumn<QString>("expectedY");
        const QString missing = QStringLiteral("<missing>");
        QTest::newRow("a deferred save, then a later one elsewhere")
            << QStringLiteral("file")
            << QStringList{QStringLiteral("A set act_x Ctrl+A"), QStringLiteral("free"), QStringLiteral("B set act_x Ctrl+B")}
            << QStringLiteral("Ctrl+B") << missing;
        QTest::newRow("a deferred save, a later one elsewhere, the application syncs")
            << QStringLiteral("file")
            << QStringList{QStringLiteral("A set act_x Ctrl+A"), QStringLiteral("free"), QStringLiteral("B set act_x Ctrl+B"),
                           QStringLiteral("A sync")}
            << QStringLiteral("Ctrl+B") << missing;
        QTest::newRow("in turn while deferred, the file's lock held")
            << QStringLiteral("file")
            << QStringList{QStringLiteral("A set act_x Ctrl+A"), QStringLiteral("B set act_x Ctrl+B"), QStringLiteral("A set act_x Ctrl+C"),
                           QStringLiteral("B set act_x Ctrl+D"), QStringLiteral("free")}
            << QStringLiteral("Ctrl+D") << missing;
        QTest::newRow("in turn while deferred, both locks held")
            << QStringLiteral("both")
            << QStringList{QStringLiteral("A set act_x Ctrl+A"), QStringLiteral("B set act_x Ctrl+B"), QStringLiteral("A set act_x Ctrl+C"),
                           QStringLiteral("B set act_x Ctrl+D"), QStringLiteral("free")}
            << QStringLiteral("Ctrl+D") << missing;
        QTest::newRow("in turn while deferred, the first has the last word") << QStringLiteral("file")
                                                                             << QStringList{QStringLiteral("B set act_x Ctrl+B"),
                                                                                            QStringLiteral("A set act_x Ctrl+A"),
                                                                                            QStringLiteral("B set act_y Ctrl+Y"),
                                                                                            QStringLiteral("B set act_x Ctrl+E"),
                                                                                            QStringLiteral("free"),
                                                                                            QStringLiteral("A sync")}
                                                                             << QStringLiteral("Ctrl+E") << QStringLiteral("Ctrl+Y");
        QTest::newRow("set and set back while deferred")
            << QStringLiteral("file")
            << QStringList{QStringLiteral("A set act_y Ctrl+Y"), QStringLiteral("A set act_y Ctrl+2"), QStringLiteral("free")} << missing
            << missing;
        QTest::newRow("set and set back while deferred, instances' lock held")
            << QStringLiteral("both")
            << QStringList{QStringLiteral("A set act_y Ctrl+Y"), QStringLiteral("A set act_y Ctrl+2"), QStringLiteral("free")} << missing
            << missing;
    }

    void latestChoiceWins()
    {
        QFETCH(QString, held);
        QFETCH(QStringList, steps);
        QFETCH(QString, expectedX);
        QFETCH(QString, expectedY);
        const QString application = QStringLiteral("tst_actioncollection_latest");
        const QString path = Interactive::freshFile(application);
        QStringList lockFiles{path + QStringLiteral(".lock")};
        if (held == QLatin1String("both"))
            lockFiles << path + QStringLiteral(".shortcuts.lock");
        VantileTest::LocksInTheWay locks(lockFiles, QStringLiteral("live"));
        QVERIFY(locks.isReady());

        std::map<QString, std::unique_ptr<QProcess>> instances;
        const auto stop = qScopeGuard([&] {
            for (const auto &instance : instances) {
                instance.second->kill();
                instance.second->waitForFinished();
            }
        });
        for (const QString name : {QStringLiteral("A"), QStringLiteral("B")}) {
            instances[name].reset(Interactive::start(QString::fromLatin1(Interactive::argument), application));
            QCOMPARE(lineFrom(*instances.at(name)), QByteArray("ready"));
        }
        for (const QString &step : std::as_const(steps)) {
            if (step == QLatin1String("free")) {
                locks.letGo();
                continue;
            }
            QVERIFY2(Interactive::tell(*instances.at(step.section(u' ', 0, 0)), step.section(u' ', 1).toUtf8()), qPrintable(step));
        }
        for (const auto &instance : instances) {
            QVERIFY(Interactive::tell(*instance.second, "quit"));
            QVERIFY(instance.second->waitForFinished(30000));
            QCOMPARE(instance.second->exitCode(), 0);
            const QStringList lost = Interactive::lostNamed(instance.second->readAllStandardError(), path);
            QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
        }
        NConfig fresh(path);
        const NConfigGroup group(&fresh, shortcutsGroup);
        const QString missing = QStringLiteral("<missing>");
        QCOMPARE(group.readEntry(QStringLiteral("act_x"), missing), expectedX);
        QCOMPARE(group.readEntry(QStringLiteral("act_y"), missing), expectedY);
    }

    // A choice made while another instance's save of the same entry is under way (that instance
    // stopped just before it replaces the file, keeping its locks) is the later one: it is written over that save once that save has landed.
    void choiceMadeDuringAnotherSaveWins()
    {
        const QString application = QStringLiteral("tst_actioncollection_inflight");
        const QString path = Interactive::freshFile(application);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VANTILE_SAVE_TIMING"), QStringLiteral("100,400"));
        QProcessEnvironment stopping = environment;
        stopping.insert(QStringLiteral("VANTILE_TEST_STOP_BEFORE_RENAME"), path);

        std::unique_ptr<QProcess> first(Interactive::start(QString::fromLatin1(Interactive::argument), application, stopping));
        std::unique_ptr<QProcess> second(Interactive::start(QString::fromLatin1(Interactive::argument), application, environment));
        const auto stop = qScopeGuard([&] {
            VantileTest::endAll({first.get(), second.get()});
        });
        QCOMPARE(lineFrom(*first), QByteArray("ready"));
        QCOMPARE(lineFrom(*second), QByteArray("ready"));

        first->write("set act_x Ctrl+B\n");
        QTRY_VERIFY_WITH_TIMEOUT(VantileTest::isStopped(first->processId()), 30000);
        QVERIFY(Interactive::tell(*second, "set act_x Ctrl+A"));
        QCOMPARE(VantileTest::signalProcess(first->processId(), SIGCONT), 0);
        QCOMPARE(lineFrom(*first), QByteArray("done"));

        for (QProcess *instance : {first.get(), second.get()}) {
            QVERIFY(Interactive::tell(*instance, "quit"));
            QVERIFY(instance->waitForFinished(30000));
            QCOMPARE(instance->exitCode(), 0);
            const QStringList lost = Interactive::lostNamed(instance->readAllStandardError(), path);
            QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
        }
        NConfig fresh(path);
        QCOMPARE(NConfigGroup(&fresh, shortcutsGroup).readEntry(QStringLiteral("act_x"), QString()), QStringLiteral("Ctrl+A"));
        QVERIFY(!QFile::exists(path + QStringLiteral(".shortcuts-waiting")));
    }

    // A save deferred while another process holds the locks, whose action goes before it is
    // written (its window closed, or a program that returns from main without an event loop):
    // the change is written at the latest when the collection goes, or a warning names it, and
    // only it.
    void pendingSavesOutliveTheirActions_data()
    {
        QTest::addColumn<bool>("returnsFromMain");
        QTest::addColumn<bool>("lockFreeByThen");
        QTest::newRow("window closed, the lock free by then") << false << true;
        QTest::newRow("window closed, the lock still held") << false << false;
        QTest::newRow("main returns, the lock free by then") << true << true;
        QTest::newRow("main returns, the lock still held") << true << false;
    }

    void pendingSavesOutliveTheirActions()
    {
        QFETCH(bool, returnsFromMain);
        QFETCH(bool, lockFreeByThen);
        const QString application = QStringLiteral("tst_actioncollection_outlive");
        const QString path = Interactive::freshFile(application);
        VantileTest::LocksInTheWay locks({path + QStringLiteral(".shortcuts.lock"), path + QStringLiteral(".lock")},
                                         QStringLiteral("live"));
        QVERIFY(locks.isReady());

        std::unique_ptr<QProcess> instance;
        const auto stop = qScopeGuard([&] {
            instance->kill();
            instance->waitForFinished();
        });
        if (returnsFromMain) {
            instance.reset(Interactive::start(QString::fromLatin1(Interactive::returnArgument), application));
            QCOMPARE(lineFrom(*instance), QByteArray("saved"));
            if (lockFreeByThen)
                locks.letGo();
            instance->write("go\n");
        } else {
            instance.reset(Interactive::start(QString::fromLatin1(Interactive::argument), application));
            QCOMPARE(lineFrom(*instance), QByteArray("ready"));
            QVERIFY(Interactive::tell(*instance, "set act_x Ctrl+A"));
            QVERIFY(Interactive::tell(*instance, "destroy act_x"));
            if (lockFreeByThen)
                locks.letGo();
            QVERIFY(Interactive::tell(*instance, "quit"));
        }
        QVERIFY(instance->waitForFinished(30000));
        QCOMPARE(instance->exitCode(), 0);
        const QStringList lost = Interactive::lostNamed(instance->readAllStandardError(), path);
        NConfig fresh(path);
        const QString stored = NConfigGroup(&fresh, shortcutsGroup).readEntry(QStringLiteral("act_x"), QStringLiteral("<missing>"));
        if (lockFreeByThen) {
            QCOMPARE(stored, QStringLiteral("Ctrl+A"));
            QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
        } else {
            QCOMPARE(stored, QStringLiteral("<missing>"));
            QCOMPARE(lost, QStringList{QStringLiteral("act_x")});
        }
    }

    // An instance stopped at its last moment, just before its save replaces the file, keeps its
    // locks however long it is stopped: another instance's save waits no longer than a save
    // waits and writes nothing while they are held. Resumed, the stopped one puts its file in
    // place, and the other one's change is saved after it: nothing is lost.
    void instanceStoppedBeforeItsFileLandsKeepsItsLocks()
    {
        const QString application = QStringLiteral("tst_actioncollection_resumed");
        const QString path = Concurrent::configPath(application);
        Concurrent::prepare(application, 2);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VANTILE_TEST_STOP_BEFORE_RENAME"), path);
        std::unique_ptr<QProcess> stopped(Concurrent::start(application, 0, 2, 1, false, -1, {}, environment));
        const auto cleanup = qScopeGuard([&] {
            VantileTest::endAll({stopped.get()});
        });
        QCOMPARE(lineFrom(*stopped), QByteArray("ready"));
        QTRY_VERIFY(VantileTest::isStopped(stopped->processId()));
        const QByteArray before = fileContents(path);

        std::unique_ptr<QProcess> other(Concurrent::start(application, 1, 2, 1, false));
        QCOMPARE(lineFrom(*other), QByteArray("ready"));
        QCOMPARE(valueFrom(*other, "saved"), QByteArray("0 deferred"));
        QVERIFY(VantileTest::holdsFor(4 * savePatienceMs, [&] {
            return fileContents(path) == before && VantileTest::isStopped(stopped->processId());
        }));

        QCOMPARE(VantileTest::signalProcess(stopped->processId(), SIGCONT), 0);
        QCOMPARE(valueFrom(*stopped, "on", 60000).left(4), QByteArray("disk"));
        QCOMPARE(valueFrom(*other, "last"), QByteArray("0"));
        const int longest = valueFrom(*other, "longest").toInt();
        QVERIFY2(longest < longestSaveAllowedMs, qPrintable(QStringLiteral("a save took %1 ms").arg(longest)));
        QCOMPARE(lineFrom(*other, 60000).left(7), QByteArray("on disk"));
        QVERIFY(stopped->waitForFinished(30000));
        QVERIFY(other->waitForFinished(30000));
        const QStringList lost = Concurrent::lostEntries(application, 2, {0, 0});
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
    }

    // An instance in a sandbox of its own (a pid namespace: the same process id on every start)
    // killed in the middle of a save leaves its locks behind, naming a process id that is its
    // own again on its next start: that start saves its shortcuts at once, whether the instance
    // was killed holding only the lock of the saves or also that of the file, its new file
    // written.
    void sandboxedInstanceKilledInASaveSavesOnItsNextStart_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("killed just after it took the lock of the saves")
            << QStringLiteral("VANTILE_TEST_STOP_AFTER_LOCK") << QStringLiteral(".shortcuts.lock");
        QTest::newRow("killed just before its file lands") << QStringLiteral("VANTILE_TEST_STOP_BEFORE_RENAME") << QString();
    }

    void sandboxedInstanceKilledInASaveSavesOnItsNextStart()
    {
        QFETCH(QString, stop);
        QFETCH(QString, suffix);
        if (!Sandbox::isAvailable())
            QSKIP("no process can be started in a pid namespace of its own here (unshare --pid --fork fails)");
        const QString application = QStringLiteral("tst_actioncollection_sandboxed");
        const QString path = Interactive::freshFile(application);
        QProcessEnvironment stopping = QProcessEnvironment::systemEnvironment();
        stopping.insert(stop, path + suffix);

        constexpr int starts = 3;
        int savedAtOnce = 0;
        QSet<qint64> ownPids;
        for (int start = 0; start < starts; ++start) {
            const QString choice = QStringLiteral("Ctrl+Alt+%1").arg(start);
            {
                std::unique_ptr<QProcess> killed(Sandbox::start(application, stopping));
                const auto cleanup = qScopeGuard([&] {
                    Sandbox::kill(*killed);
                });
                QCOMPARE(lineFrom(*killed), QByteArray("ready"));
                const qint64 pid = Sandbox::innermost(killed->processId());
                ownPids.insert(Sandbox::ownPid(pid));
                killed->write(QStringLiteral("set act_x Ctrl+Shift+%1\n").arg(start).toUtf8());
                // Stopped in its save, unless the locks the instance before it left keep it out.
                const bool inItsSave = VantileTest::runUntil(
                    [&] {
                        return VantileTest::isStopped(pid);
                    },
                    savedLaterWithinMs);
                QVERIFY(inItsSave || start > 0);
                if (inItsSave)
                    QVERIFY(QFile::exists(path + QStringLiteral(".shortcuts.lock")));
                else
                    qInfo("Start %d never reached its save", start);
                QCOMPARE(VantileTest::signalProcess(pid, SIGKILL), 0);
                QVERIFY(killed->waitForFinished(30000));
            }
            std::unique_ptr<QProcess> next(Sandbox::start(application, QProcessEnvironment::systemEnvironment()));
            const auto cleanup = qScopeGuard([&] {
                Sandbox::kill(*next);
            });
            QCOMPARE(lineFrom(*next), QByteArray("ready"));
            ownPids.insert(Sandbox::ownPid(Sandbox::innermost(next->processId())));
            QVERIFY(Interactive::tell(*next, "set act_x " + choice.toUtf8()));
            const bool onDisk = storedX(path) == choice;
            const QByteArray errors = quitAll({next.get()}).constFirst();
            if (onDisk && !errors.contains("Shortcuts not saved"))
                ++savedAtOnce;
            else
                qInfo("Start %d after a kill: act_x=%s; %s", start, qPrintable(storedX(path)), errors.constData());
        }
        QStringList pids;
        for (const qint64 pid : std::as_const(ownPids))
            pids << QString::number(pid);
        qInfo("%d of %d starts after a kill saved at once; process ids in the sandbox: %s", savedAtOnce, starts,
              qPrintable(pids.join(u' ')));
        QCOMPARE(ownPids.size(), 1);
        QCOMPARE(savedAtOnce, starts);
    }

    // An instance stopped the moment it took the lock of the saves, before it read anything, is
    // never taken over, however long it is stopped: another instance's later choice of the same
    // entry waits no longer than a save waits and writes nothing while it is stopped. Once it
    // resumed, its older choice lands, and the later one over it.
    void instanceStoppedHoldingTheLockIsNeverTakenOver()
    {
        const QString application = QStringLiteral("tst_actioncollection_held");
        const QString path = Interactive::freshFile(application);
        QProcessEnvironment stopping = QProcessEnvironment::systemEnvironment();
        stopping.insert(QStringLiteral("VANTILE_TEST_STOP_AFTER_LOCK"), path + QStringLiteral(".shortcuts.lock"));
        std::unique_ptr<QProcess> first(Interactive::start(QString::fromLatin1(Interactive::argument), application, stopping));
        std::unique_ptr<QProcess> second(Interactive::start(QString::fromLatin1(Interactive::argument), application));
        const auto stop = qScopeGuard([&] {
            VantileTest::endAll({first.get(), second.get()});
        });
        QCOMPARE(lineFrom(*first), QByteArray("ready"));
        QCOMPARE(lineFrom(*second), QByteArray("ready"));

        first->write("set act_x Ctrl+A\n");
        QTRY_VERIFY_WITH_TIMEOUT(VantileTest::isStopped(first->processId()), 30000);
        QElapsedTimer save;
        save.start();
        QVERIFY(Interactive::tell(*second, "set act_x Ctrl+B"));
        qInfo("The later choice's save took %lld ms", save.elapsed());
        QVERIFY2(save.elapsed() < longestSaveAllowedMs, qPrintable(QString::number(save.elapsed())));
        QVERIFY(VantileTest::holdsFor(4 * savePatienceMs, [&] {
            return storedX(path) == QLatin1String("<missing>") && VantileTest::isStopped(first->processId());
        }));

        QCOMPARE(VantileTest::signalProcess(first->processId(), SIGCONT), 0);
        QCOMPARE(lineFrom(*first), QByteArray("done"));
        QTRY_COMPARE_WITH_TIMEOUT(storedX(path), QStringLiteral("Ctrl+B"), savedLaterWithinMs);
        for (const QByteArray &errors : quitAll({first.get(), second.get()})) {
            const QStringList lost = Interactive::lostNamed(errors, path);
            QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
        }
        QCOMPARE(storedX(path), QStringLiteral("Ctrl+B"));
    }

    // An instance stopped after its file landed, before it noted when its choice was made for an
    // instance that waits, keeps its lock: a third instance's choice made meanwhile, the latest,
    // is what the entry ends with, without a warning, whichever of the two waiting saves lands
    // first.
    void instanceStoppedBeforeNotingKeepsTheLatestChoice()
    {
        const QString application = QStringLiteral("tst_actioncollection_noting");
        const QString path = Interactive::freshFile(application);
        QProcessEnvironment stopping = QProcessEnvironment::systemEnvironment();
        stopping.insert(QStringLiteral("VANTILE_TEST_STOP_AFTER_LOCK"), path + QStringLiteral(".shortcuts.lock"));
        stopping.insert(QStringLiteral("VANTILE_TEST_STOP_BEFORE_RENAME"), path + QStringLiteral(".shortcuts-chosen"));
        std::unique_ptr<QProcess> first(Interactive::start(QString::fromLatin1(Interactive::argument), application, stopping));
        std::unique_ptr<QProcess> second(Interactive::start(QString::fromLatin1(Interactive::argument), application));
        std::unique_ptr<QProcess> third(Interactive::start(QString::fromLatin1(Interactive::argument), application));
        const auto stop = qScopeGuard([&] {
            VantileTest::endAll({first.get(), second.get(), third.get()});
        });
        for (QProcess *instance : {first.get(), second.get(), third.get()})
            QCOMPARE(lineFrom(*instance), QByteArray("ready"));

        first->write("set act_x Ctrl+A\n");
        QTRY_VERIFY_WITH_TIMEOUT(VantileTest::isStopped(first->processId()), 30000);
        QVERIFY(Interactive::tell(*second, "set act_x Ctrl+B"));
        QCOMPARE(VantileTest::signalProcess(first->processId(), SIGCONT), 0);
        // Landed, and stopped again before the times it notes are in place.
        QTRY_VERIFY_WITH_TIMEOUT(VantileTest::isStopped(first->processId()), 30000);
        QCOMPARE(storedX(path), QStringLiteral("Ctrl+A"));
        QVERIFY(Interactive::tell(*third, "set act_x Ctrl+C"));
        QCOMPARE(VantileTest::signalProcess(first->processId(), SIGCONT), 0);
        QCOMPARE(lineFrom(*first), QByteArray("done"));

        QTRY_COMPARE_WITH_TIMEOUT(storedX(path), QStringLiteral("Ctrl+C"), savedLaterWithinMs);
        const QList<QByteArray> errors = quitAll({first.get(), second.get(), third.get()});
        QCOMPARE(storedX(path), QStringLiteral("Ctrl+C"));
        for (const QByteArray &text : errors) {
            const QStringList lost = Interactive::lostNamed(text, path);
            QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
        }
        QVERIFY2(!errors.at(2).contains("act_x"), errors.at(2).constData());
    }

    // A choice is made against the file as it is when it is made. One whose save waits for
    // another instance's save, and has the lock in its wait only after a later choice of the same
    // entry landed, gives way to that later choice rather than being written over it. So does
    // one whose save holds the lock of the saves and compared the entries, and waits for another
    // program writing the file, when a third party removes its lock file meanwhile: it writes
    // nothing then, and gives way once it saves again.
    void choiceIsMadeAgainstTheFileAsItIsThen_data()
    {
        QTest::addColumn<QString>("waitsFor");
        QTest::addColumn<bool>("lockRemoved");
        QTest::newRow("waiting for the lock of the saves") << QStringLiteral(".shortcuts.lock") << false;
        QTest::newRow("waiting for the file's lock, its own removed") << QStringLiteral(".lock") << true;
    }

    void choiceIsMadeAgainstTheFileAsItIsThen()
    {
        QFETCH(QString, waitsFor);
        QFETCH(bool, lockRemoved);
        constexpr int runs = 4;
        int keptTheLater = 0;
        for (int run = 0; run < runs; ++run) {
            const QString application = QStringLiteral("tst_actioncollection_against");
            const QString path = Interactive::freshFile(application);
            std::optional<VantileTest::LocksInTheWay> locks;
            locks.emplace(QStringList{path + waitsFor}, QStringLiteral("live"));
            QVERIFY(locks->isReady());
            std::unique_ptr<QProcess> first(Interactive::start(QString::fromLatin1(Interactive::argument), application));
            std::unique_ptr<QProcess> second(Interactive::start(QString::fromLatin1(Interactive::argument), application));
            const auto stop = qScopeGuard([&] {
                VantileTest::endAll({first.get(), second.get()});
            });
            QCOMPARE(lineFrom(*first), QByteArray("ready"));
            QCOMPARE(lineFrom(*second), QByteArray("ready"));

            first->write("set act_x Ctrl+A\n");
            QVERIFY(first->waitForBytesWritten());
            // Stopped while it waits for the lock; the holder lets go of it, and a later choice
            // lands.
            QVERIFY2(stopWhileSleeping(first->processId()), "the instance was never stopped in its wait");
            if (lockRemoved)
                QVERIFY(QFile::remove(path + QStringLiteral(".shortcuts.lock")));
            locks->letGo();
            QVERIFY(Interactive::tell(*second, "set act_x Ctrl+B"));
            QCOMPARE(storedX(path), QStringLiteral("Ctrl+B"));
            QCOMPARE(VantileTest::signalProcess(first->processId(), SIGCONT), 0);
            QCOMPARE(lineFrom(*first), QByteArray("done"));
            const QList<QByteArray> errors = quitAll({first.get(), second.get()});
            if (storedX(path) == QLatin1String("Ctrl+B"))
                ++keptTheLater;
            else
                qInfo("Run %d ended with act_x=%s\n%s", run, qPrintable(storedX(path)), errors.join('\n').constData());
        }
        qInfo("%d of %d runs kept the later choice", keptTheLater, runs);
        QCOMPARE(keptTheLater, runs);
    }

    // A choice is judged by what its instance knew when it was made. An instance whose save
    // first syncs an entry of the application's own, while another program writes the file,
    // makes its choice before another instance makes a later one: whatever order their saves
    // land in, the entry ends with the later choice.
    void choiceIsJudgedByWhatItsInstanceKnew()
    {
        constexpr int trials = 10;
        constexpr int apartMs = 50;
        constexpr int writtenForMs = 150;
        int keptTheLater = 0;
        int decided = 0;
        for (int trial = 0; trial < trials; ++trial) {
            const QString application = QStringLiteral("tst_actioncollection_knew");
            const QString path = Interactive::freshFile(application);
            std::unique_ptr<QProcess> first(ChosenAt::start(application, QStringLiteral("Ctrl+A"), true));
            std::unique_ptr<QProcess> second(ChosenAt::start(application, QStringLiteral("Ctrl+B"), false));
            const auto stop = qScopeGuard([&] {
                VantileTest::endAll({first.get(), second.get()});
            });
            QCOMPARE(lineFrom(*first), QByteArray("ready"));
            QCOMPARE(lineFrom(*second), QByteArray("ready"));
            // Another program writing the file, as QSettings does.
            QLockFile writer(path + QStringLiteral(".lock"));
            QVERIFY(writer.tryLock(0));
            const qint64 instant = VantileTest::instantAhead(300);
            first->write(QByteArray::number(instant) + '\n');
            second->write(QByteArray::number(instant + apartMs) + '\n');
            QVERIFY(first->waitForBytesWritten());
            QVERIFY(second->waitForBytesWritten());
            VantileTest::waitForInstant(instant + writtenForMs);
            writer.unlock();
            const qint64 firstChose = valueFrom(*first, "chose").toLongLong();
            const qint64 secondChose = valueFrom(*second, "chose").toLongLong();
            QVERIFY(firstChose > 0 && secondChose > 0);
            if (firstChose == secondChose) {
                qInfo("Trial %d: both chose in one millisecond", trial);
                continue;
            }
            ++decided;
            const QString later = secondChose > firstChose ? QStringLiteral("Ctrl+B") : QStringLiteral("Ctrl+A");
            VantileTest::runUntil(
                [&] {
                    return storedX(path) == later;
                },
                3000);
            const QList<QByteArray> errors = quitAll({first.get(), second.get()});
            if (storedX(path) == later)
                ++keptTheLater;
            else
                qInfo("Trial %d: act_x=%s, the later choice %s (%lld ms apart)\n%s", trial, qPrintable(storedX(path)), qPrintable(later),
                      secondChose - firstChose, errors.join('\n').constData());
        }
        qInfo("%d of %d trials kept the later choice", keptTheLater, decided);
        QVERIFY(decided > 0);
        QCOMPARE(keptTheLater, decided);
    }

    // A configuration handed to writeSettings whose save lands later, from the event loop, reads
    // what the save wrote, and reading the shortcuts from it again keeps them: also when it went
    // before the save landed and another one took its place.
    void handedConfigurationReadsWhatLandedLater_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("kept") << false;
        QTest::newRow("gone, another one handed") << true;
    }

    void handedConfigurationReadsWhatLandedLater()
    {
        QFETCH(bool, replaced);
        const QString path = Interactive::freshFile(QStringLiteral("tst_actioncollection_handedlater"));
        std::optional<VantileTest::LocksInTheWay> underWay;
        underWay.emplace(QStringList{path + QStringLiteral(".shortcuts.lock")}, QStringLiteral("live"));
        QVERIFY(underWay->isReady());
        std::optional<NConfig> handed;
        handed.emplace(path);
        TesseraActionCollection collection;
        QAction x;
        QAction y;
        SingleSaves::addActions(collection, x, y);
        {
            NConfigGroup group(&*handed, shortcutsGroup);
            collection.readSettings(&group);
            x.setShortcuts(keys(QStringLiteral("Ctrl+A")));
            collection.writeSettings(&group);
        }
        QCOMPARE(storedX(path), QStringLiteral("<missing>"));
        if (replaced) {
            handed.reset();
            handed.emplace(path);
        }
        underWay->letGo();
        QTRY_COMPARE_WITH_TIMEOUT(storedX(path), QStringLiteral("Ctrl+A"), savedLaterWithinMs);
        // Kept, it reads the entry as soon as the save landed, before anything is asked of it.
        if (!replaced)
            QCOMPARE(NConfigGroup(&*handed, shortcutsGroup).readEntry(QStringLiteral("act_x"), QStringLiteral("<missing>")),
                     QStringLiteral("Ctrl+A"));

        NConfigGroup group(&*handed, shortcutsGroup);
        collection.readSettings(&group);
        QCOMPARE(x.shortcuts(), keys(QStringLiteral("Ctrl+A")));
        QCOMPARE(group.readEntry(QStringLiteral("act_x"), QStringLiteral("<missing>")), QStringLiteral("Ctrl+A"));
        handed.reset();
    }

    // A writer of the choice times killed while it writes them (holding their lock, or with its
    // new file of them written) leaves nothing behind once the next save landed: neither their
    // lock nor their unfinished new file.
    void killedWriterOfTheTimesLeavesNothing_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("killed holding the lock of the times")
            << QStringLiteral("VANTILE_TEST_STOP_AFTER_LOCK") << QStringLiteral(".shortcuts-chosen.lock");
        QTest::newRow("killed before its times land")
            << QStringLiteral("VANTILE_TEST_STOP_BEFORE_RENAME") << QStringLiteral(".shortcuts-chosen");
    }

    void killedWriterOfTheTimesLeavesNothing()
    {
        QFETCH(QString, stop);
        QFETCH(QString, suffix);
        const QString application = QStringLiteral("tst_actioncollection_killednoting");
        const QString path = Interactive::freshFile(application);
        const QFileInfo file(path);
        const auto beside = [&] {
            return file.dir().entryList({file.fileName() + u'*'},
                                        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        for (const QString &left : beside())
            QFile::remove(file.dir().filePath(left));
        // Another instance waits to save, holding the mark as it does: a save that lands notes
        // when its choices were made.
        const QByteArray mark = QFile::encodeName(path + QStringLiteral(".shortcuts-waiting"));
        int waiting = ::open(mark.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        QVERIFY(waiting >= 0);
        const auto release = qScopeGuard([&] {
            if (waiting >= 0)
                ::close(waiting);
        });
        QCOMPARE(::flock(waiting, LOCK_SH), 0);

        QProcessEnvironment stopping = QProcessEnvironment::systemEnvironment();
        stopping.insert(stop, path + suffix);
        std::unique_ptr<QProcess> killed(Interactive::start(QString::fromLatin1(Interactive::argument), application, stopping));
        std::unique_ptr<QProcess> next;
        const auto end = qScopeGuard([&] {
            VantileTest::endAll({killed.get(), next.get()});
        });
        QCOMPARE(lineFrom(*killed), QByteArray("ready"));
        killed->write("set act_x Ctrl+A\n");
        QTRY_VERIFY_WITH_TIMEOUT(VantileTest::isStopped(killed->processId()), 30000);
        QCOMPARE(storedX(path), QStringLiteral("Ctrl+A"));
        QCOMPARE(VantileTest::signalProcess(killed->processId(), SIGKILL), 0);
        QVERIFY(killed->waitForFinished(30000));
        QVERIFY(QFile::exists(path + QStringLiteral(".shortcuts-chosen.lock")));
        // The waiting instance goes too.
        ::close(waiting);
        waiting = -1;

        next.reset(Interactive::start(QString::fromLatin1(Interactive::argument), application));
        QCOMPARE(lineFrom(*next), QByteArray("ready"));
        QVERIFY(Interactive::tell(*next, "set act_x Ctrl+B"));
        QCOMPARE(storedX(path), QStringLiteral("Ctrl+B"));
        QCOMPARE(beside(), QStringList{file.fileName()});
        quitAll({next.get()});
        QCOMPARE(beside(), QStringList{file.fileName()});
    }

    // When the choices were made cannot be noted beside the file, or read there (something else
    // in the place of the times file, one that cannot be read or written, or one too large to be
    // read in a save's time), the order of the choices of waiting saves cannot be kept: a
    // warning names the shortcuts concerned. The save that lands last has the last word.
    void unusableTimesAreNamed_data()
    {
        QTest::addColumn<QString>("times");
        QTest::newRow("a folder in its place") << QStringLiteral("folder");
        QTest::newRow("read-only") << QStringLiteral("read-only");
        QTest::newRow("unreadable") << QStringLiteral("unreadable");
        QTest::newRow("larger than a save reads") << QStringLiteral("large");
    }

    void unusableTimesAreNamed()
    {
        QFETCH(QString, times);
        const QString application = QStringLiteral("tst_actioncollection_times");
        const QString path = Interactive::freshFile(application);
        const QString timesPath = path + QStringLiteral(".shortcuts-chosen");
        std::optional<VantileTest::ReadOnlyFile> readOnly;
        const auto cleanup = qScopeGuard([&] {
            readOnly.reset();
            QFile::setPermissions(timesPath, QFile::ReadOwner | QFile::WriteOwner);
            Interactive::freshFile(application);
        });
        if (times == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(timesPath));
        } else if (times == QLatin1String("large")) {
            QVERIFY(writeLargeTimes(timesPath, 50 * 1024 * 1024));
        } else {
            QFile file(timesPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Shortcuts]\n");
            file.close();
            if (times == QLatin1String("read-only")) {
                readOnly.emplace(timesPath);
                if (!readOnly->isReadOnly())
                    QSKIP("the file cannot be made read-only here");
            } else {
                if (::geteuid() == 0)
                    QSKIP("the superuser reads every file");
                QVERIFY(QFile::setPermissions(timesPath, {}));
            }
        }

        QProcessEnvironment stopping = QProcessEnvironment::systemEnvironment();
        stopping.insert(QStringLiteral("VANTILE_TEST_STOP_AFTER_LOCK"), path + QStringLiteral(".shortcuts.lock"));
        std::unique_ptr<QProcess> first(Interactive::start(QString::fromLatin1(Interactive::argument), application, stopping));
        std::unique_ptr<QProcess> second(Interactive::start(QString::fromLatin1(Interactive::argument), application));
        const auto stop = qScopeGuard([&] {
            VantileTest::endAll({first.get(), second.get()});
        });
        QCOMPARE(lineFrom(*first), QByteArray("ready"));
        QCOMPARE(lineFrom(*second), QByteArray("ready"));
        first->write("set act_x Ctrl+A\n");
        QTRY_VERIFY_WITH_TIMEOUT(VantileTest::isStopped(first->processId()), 30000);
        QVERIFY(Interactive::tell(*second, "set act_x Ctrl+B"));
        QCOMPARE(VantileTest::signalProcess(first->processId(), SIGCONT), 0);
        QCOMPARE(lineFrom(*first), QByteArray("done"));
        QTRY_COMPARE_WITH_TIMEOUT(storedX(path), QStringLiteral("Ctrl+B"), savedLaterWithinMs);
        const QList<QByteArray> errors = quitAll({first.get(), second.get()});
        QCOMPARE(storedX(path), QStringLiteral("Ctrl+B"));
        QStringList named;
        for (const QByteArray &text : errors) {
            for (const QByteArray &line : text.split('\n')) {
                if (line.contains("cannot be kept") && line.contains("act_x"))
                    named << QString::fromUtf8(line);
            }
        }
        qInfo("%s", qPrintable(named.join(u'\n')));
        QVERIFY2(!named.isEmpty(), errors.join('\n').constData());
    }

    // A times file far larger than the saves ever write holds no save up, nor the application's
    // quitting: it is not read, and it goes once nobody waits.
    void largeTimesFileHoldsNothingUp()
    {
        const QString application = QStringLiteral("tst_actioncollection_largetimes");
        const QString path = Interactive::freshFile(application);
        const QString timesPath = path + QStringLiteral(".shortcuts-chosen");
        QVERIFY(writeLargeTimes(timesPath, 50 * 1024 * 1024));
        std::unique_ptr<QProcess> instance(Interactive::start(QString::fromLatin1(Interactive::argument), application));
        const auto stop = qScopeGuard([&] {
            instance->kill();
            instance->waitForFinished();
            QFile::remove(timesPath);
        });
        QCOMPARE(lineFrom(*instance), QByteArray("ready"));
        qint64 longest = 0;
        for (const char *shortcut : {"Ctrl+A", "Ctrl+B", "Ctrl+C"}) {
            QElapsedTimer save;
            save.start();
            QVERIFY(Interactive::tell(*instance, QByteArray("set act_x ") + shortcut));
            longest = std::max(longest, save.elapsed());
        }
        const qint64 quitMs = VantileTest::timeToQuit(*instance);
        qInfo("Longest save %lld ms, quitting %lld ms", longest, quitMs);
        QVERIFY2(longest < longestSaveAllowedMs, qPrintable(QString::number(longest)));
        QVERIFY(quitMs >= 0);
        QVERIFY2(quitMs < longestSaveAllowedMs, qPrintable(QString::number(quitMs)));
        QCOMPARE(storedX(path), QStringLiteral("Ctrl+C"));
        QVERIFY(!QFile::exists(timesPath));
    }

    // Once every instance quit, nothing of their saves is left beside the configuration file:
    // no mark of a waiting save (also of one that quit or was killed while it waited), no times
    // file, no lock.
    void nothingIsLeftBesideTheFile_data()
    {
        QTest::addColumn<QString>("waiter");
        QTest::newRow("one instance alone") << QString();
        QTest::newRow("a waiter that lands after the save it waited for") << QStringLiteral("lands");
        QTest::newRow("a waiter that quits first") << QStringLiteral("quits");
        QTest::newRow("a waiter that is killed") << QStringLiteral("killed");
    }

    void nothingIsLeftBesideTheFile()
    {
        QFETCH(QString, waiter);
        const QString application = QStringLiteral("tst_actioncollection_beside");
        const QString path = Interactive::freshFile(application);
        QProcessEnvironment stopping = QProcessEnvironment::systemEnvironment();
        if (!waiter.isEmpty())
            stopping.insert(QStringLiteral("VANTILE_TEST_STOP_AFTER_LOCK"), path + QStringLiteral(".shortcuts.lock"));
        std::unique_ptr<QProcess> first(Interactive::start(QString::fromLatin1(Interactive::argument), application, stopping));
        std::unique_ptr<QProcess> second(Interactive::start(QString::fromLatin1(Interactive::argument), application));
        const auto stop = qScopeGuard([&] {
            VantileTest::endAll({first.get(), second.get()});
        });
        QCOMPARE(lineFrom(*first), QByteArray("ready"));
        QCOMPARE(lineFrom(*second), QByteArray("ready"));
        if (waiter.isEmpty()) {
            for (const char *command : {"set act_x Ctrl+A", "set act_y Ctrl+Y", "set act_x Ctrl+1"})
                QVERIFY(Interactive::tell(*first, command));
            QVERIFY(Interactive::tell(*second, "set act_y Ctrl+B"));
        } else {
            first->write("set act_x Ctrl+A\n");
            QTRY_VERIFY_WITH_TIMEOUT(VantileTest::isStopped(first->processId()), 30000);
            QVERIFY(Interactive::tell(*second, "set act_x Ctrl+B"));
            if (waiter == QLatin1String("quits")) {
                quitAll({second.get()});
            } else if (waiter == QLatin1String("killed")) {
                second->kill();
                QVERIFY(second->waitForFinished(30000));
            }
            QCOMPARE(VantileTest::signalProcess(first->processId(), SIGCONT), 0);
            QCOMPARE(lineFrom(*first), QByteArray("done"));
            if (waiter == QLatin1String("lands"))
                QTRY_COMPARE_WITH_TIMEOUT(storedX(path), QStringLiteral("Ctrl+B"), savedLaterWithinMs);
        }
        quitAll({first.get(), second.get()});
        const QFileInfo file(path);
        const QStringList beside =
            file.dir().entryList({file.fileName() + u'*'}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(beside, QStringList{file.fileName()});
    }

    // An entry whose change could not be written (another process held the file's lock) is
    // written by nobody but the save itself: not the library's later attempts, not the
    // application syncing its configuration or quitting, neither as the change nor as the entry
    // was, whatever type QSettings gave it. The save, made again, finds a later choice landed
    // meanwhile and gives way to it. With the application's configuration or a handed one.
    void unwrittenChangesAreWrittenByNobodyElse_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("handed");
        for (const char *stored : {"@ByteArray(Ctrl+Q)", "@Rect(1 2 3 4)", "Ctrl+Q"}) {
            for (const bool handed : {false, true}) {
                QTest::addRow("%s, %s", stored, handed ? "a handed configuration" : "the application's configuration")
                    << QString::fromLatin1(stored) << handed;
            }
        }
    }

    void unwrittenChangesAreWrittenByNobodyElse()
    {
        QFETCH(QString, stored);
        QFETCH(bool, handed);
        const QString application = QStringLiteral("tst_actioncollection_typed");
        const QString path = Interactive::freshFile(application);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Shortcuts]\nact_x=" + stored.toUtf8() + "\n");
        }
        std::optional<VantileTest::LocksInTheWay> locks;
        locks.emplace(QStringList{path + QStringLiteral(".lock")}, QStringLiteral("live"));
        QVERIFY(locks->isReady());
        std::unique_ptr<QProcess> first(Interactive::start(QString::fromLatin1(Interactive::argument), application, {},
                                                           handed ? QStringList{QStringLiteral("handed")} : QStringList()));
        std::unique_ptr<QProcess> second(Interactive::start(QString::fromLatin1(Interactive::argument), application));
        const auto stop = qScopeGuard([&] {
            VantileTest::endAll({first.get(), second.get()});
        });
        QCOMPARE(lineFrom(*first), QByteArray("ready"));
        QCOMPARE(lineFrom(*second), QByteArray("ready"));

        QVERIFY(Interactive::tell(*first, "set act_x Ctrl+A"));
        QCOMPARE(VantileTest::signalProcess(first->processId(), SIGSTOP), 0);
        locks->letGo();
        QVERIFY(Interactive::tell(*second, "set act_x Ctrl+B"));
        QCOMPARE(storedX(path), QStringLiteral("Ctrl+B"));
        QCOMPARE(VantileTest::signalProcess(first->processId(), SIGCONT), 0);
        QVERIFY(Interactive::tell(*first, "sync"));
        for (const QByteArray &errors : quitAll({first.get(), second.get()})) {
            const QStringList lost = Interactive::lostNamed(errors, path);
            QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
            // The configuration library never had anything of the saves to write.
            QVERIFY2(!errors.contains("stay pending") && !errors.contains("are lost"), errors.constData());
        }
        QCOMPARE(storedX(path), QStringLiteral("Ctrl+B"));
    }

    // writeSettings syncs the group: what the application wrote into the configuration and did
    // not sync is on disk once it returns, also when none of the shortcuts needed writing.
    void writeSettingsSyncsTheGroup_data()
    {
        QTest::addColumn<bool>("handed");
        QTest::addColumn<bool>("changed");
        QTest::newRow("the application's configuration, a shortcut changed") << false << true;
        QTest::newRow("the application's configuration, nothing to write") << false << false;
        QTest::newRow("a handed configuration, a shortcut changed") << true << true;
        QTest::newRow("a handed configuration, nothing to write") << true << false;
    }

    void writeSettingsSyncsTheGroup()
    {
        QFETCH(bool, handed);
        QFETCH(bool, changed);
        const QString groupName = QStringLiteral("Synced %1 %2").arg(handed).arg(changed);
        const QString key = QStringLiteral("written %1 %2").arg(handed).arg(changed);
        const NSharedConfig::Ptr shared = NSharedConfig::openConfig();
        std::optional<NConfig> own;
        if (handed)
            own.emplace(configPath(QStringLiteral("synced-handedrc")));
        NConfig *config = handed ? &*own : shared.data();
        NConfigGroup(config, QStringLiteral("General")).writeEntry(key, QStringLiteral("yes"));

        TesseraActionCollection collection;
        collection.setConfigGroup(groupName);
        QAction action;
        collection.addAction(QStringLiteral("act"), &action);
        TesseraActionCollection::setDefaultShortcuts(&action, keys(QStringLiteral("Ctrl+A")));
        NConfigGroup group(config, groupName);
        collection.readSettings(handed ? &group : nullptr);
        if (changed)
            action.setShortcuts(keys(QStringLiteral("Ctrl+S")));
        collection.writeSettings(handed ? &group : nullptr);

        NConfig fresh(config->name());
        QCOMPARE(NConfigGroup(&fresh, QStringLiteral("General")).readEntry(key, QStringLiteral("<missing>")), QStringLiteral("yes"));
        QCOMPARE(NConfigGroup(&fresh, groupName).readEntry(QStringLiteral("act"), QStringLiteral("<missing>")),
                 changed ? QStringLiteral("Ctrl+S") : QStringLiteral("<missing>"));
        QCOMPARE(group.readEntry(QStringLiteral("act"), QStringLiteral("<missing>")),
                 changed ? QStringLiteral("Ctrl+S") : QStringLiteral("<missing>"));
        QVERIFY(!config->isDirty());
    }

    // Another process holding the file's lock is writing the file: a save waits for it and says
    // so, and is made again at the retry interval, without backing off as from a file that
    // cannot be written. It lands within about a retry interval of the lock coming free.
    void saveWaitsForAnotherWriterOfTheFile()
    {
        const QString application = QStringLiteral("tst_actioncollection_writer");
        const QString path = Interactive::freshFile(application);
        VantileTest::LocksInTheWay locks({path + QStringLiteral(".lock")}, QStringLiteral("live"));
        QVERIFY(locks.isReady());
        // The times an application has.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VANTILE_SAVE_TIMING"), QStringLiteral("1000,4000"));
        std::unique_ptr<QProcess> instance(Interactive::start(QString::fromLatin1(Interactive::argument), application, environment));
        const auto stop = qScopeGuard([&] {
            instance->kill();
            instance->waitForFinished();
        });
        QCOMPARE(lineFrom(*instance), QByteArray("ready"));
        QVERIFY(Interactive::tell(*instance, "set act_x Ctrl+A"));
        // Held for as long as several attempts take.
        QVERIFY(VantileTest::holdsFor(3500, [&] {
            return storedX(path) == QLatin1String("<missing>");
        }));
        const qint64 free = locks.letGo();
        QTRY_COMPARE_WITH_TIMEOUT(storedX(path), QStringLiteral("Ctrl+A"), savedLaterWithinMs);
        const qint64 landed = QDateTime::currentMSecsSinceEpoch() - free;
        const QByteArray errors = quitAll({instance.get()}).constFirst();
        qInfo("On disk %lld ms after the lock came free", landed);
        QVERIFY2(errors.contains("Shortcuts not saved in " + QFile::encodeName(path)
                                 + ": another process is writing the configuration file"),
                 errors.constData());
        QVERIFY2(!errors.contains("could not be written") && !errors.contains("cannot be written"), errors.constData());
        QVERIFY2(landed < 2500, qPrintable(QString::number(landed)));
    }

    // What the application quits without saving is named as it quits, and only what the file
    // does not hold as chosen: a change set back to what the file holds loses nothing.
    void quitNamesWhatIsNotSaved_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("one changed, one set back")
            << QStringList{QStringLiteral("act_x Ctrl+A"), QStringLiteral("act_y Ctrl+Y"), QStringLiteral("act_y Ctrl+2")}
            << QStringList{QStringLiteral("act_x")};
        QTest::newRow("every change set back") << QStringList{QStringLiteral("act_x Ctrl+A"), QStringLiteral("act_x Ctrl+1")}
                                               << QStringList{};
        QTest::newRow("both changed") << QStringList{QStringLiteral("act_x Ctrl+A"), QStringLiteral("act_y Ctrl+Y")}
                                      << QStringList{QStringLiteral("act_x, act_y")};
    }

    void quitNamesWhatIsNotSaved()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, named);
        const QString application = QStringLiteral("tst_actioncollection_named");
        const QString path = Interactive::freshFile(application);
        VantileTest::LocksInTheWay locks({path + QStringLiteral(".shortcuts.lock")}, QStringLiteral("live"));
        QVERIFY(locks.isReady());
        std::unique_ptr<QProcess> instance(Interactive::start(QString::fromLatin1(Interactive::argument), application));
        const auto stop = qScopeGuard([&] {
            instance->kill();
            instance->waitForFinished();
        });
        QCOMPARE(lineFrom(*instance), QByteArray("ready"));
        for (const QString &change : std::as_const(changes))
            QVERIFY(Interactive::tell(*instance, "set " + change.toUtf8()));
        QCOMPARE(Interactive::lostNamed(quitAll({instance.get()}).constFirst(), path), named);
    }

    // A save that cannot be made says it is made again shortly only where the event loop will
    // make it: not once the application object went, nor in a collection made after the
    // application's event loop ended. There it is made once more as the collection goes.
    void savedAgainShortlyOnlyWhereItIs_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("shortly");
        QTest::newRow("the event loop yet to run") << QStringLiteral("event loop to come") << true;
        QTest::newRow("the application object gone") << QStringLiteral("application gone") << false;
        QTest::newRow("the event loop ended") << QStringLiteral("event loop ended") << false;
    }

    void savedAgainShortlyOnlyWhereItIs()
    {
        QFETCH(QString, when);
        QFETCH(bool, shortly);
        const QString application = QStringLiteral("tst_actioncollection_late");
        const QString path = Interactive::freshFile(application);
        VantileTest::LocksInTheWay locks({path + QStringLiteral(".shortcuts.lock")}, QStringLiteral("live"));
        QVERIFY(locks.isReady());
        QProcess instance;
        instance.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(LateSave::argument), when, application});
        QVERIFY(instance.waitForFinished(30000));
        QCOMPARE(instance.exitStatus(), QProcess::NormalExit);
        QCOMPARE(instance.exitCode(), 0);
        const QByteArray errors = instance.readAllStandardError();
        QVERIFY2(errors.contains("Shortcuts not saved in " + QFile::encodeName(path) + ": another instance"), errors.constData());
        QVERIFY2(errors.contains("saving them again shortly") == shortly, errors.constData());
        QVERIFY2(!errors.contains("Timers can only be used"), errors.constData());
        QCOMPARE(Interactive::lostNamed(errors, path), QStringList{QStringLiteral("act_x")});
    }

    // Many instances on few processors each choose a shortcut for the same action once, within
    // a moment of each other: the entry ends with the latest of their choices, whatever order
    // their saves land in.
    void manyInstancesKeepTheLatestChoiceOfOneEntry()
    {
        constexpr int instances = 24;
        constexpr int runs = 3;
        int keptTheLatest = 0;
        for (int run = 0; run < runs; ++run) {
            const QString application = QStringLiteral("tst_actioncollection_oneentry");
            const QString path = Interactive::freshFile(application);
            std::vector<std::unique_ptr<QProcess>> processes;
            const auto stop = qScopeGuard([&] {
                for (const auto &process : processes) {
                    process->kill();
                    process->waitForFinished();
                }
            });
            for (int instance = 0; instance < instances; ++instance) {
                processes.emplace_back(new QProcess);
                processes.back()->start(QCoreApplication::applicationFilePath(),
                                        {QString::fromLatin1(OneEntry::argument), application, QString::number(instance)});
            }
            for (const auto &process : processes)
                QCOMPARE(lineFrom(*process, 120000), QByteArray("ready"));
            VantileTest::go(processes);
            QMap<QString, qint64> chosen;
            qint64 latest = 0;
            for (int instance = 0; instance < instances; ++instance) {
                const qint64 at = valueFrom(*processes.at(instance), "chose", 120000).toLongLong();
                QVERIFY(at > 0);
                chosen.insert(OneEntry::value(instance), at);
                latest = std::max(latest, at);
            }
            const auto isLatest = [&](const QString &entry) {
                return chosen.value(entry, -1) == latest;
            };
            // Saves made later land by themselves: the latest choice is in the file at the end.
            VantileTest::runUntil(
                [&] {
                    return isLatest(storedX(path));
                },
                savedLaterWithinMs);
            QList<QProcess *> all;
            for (const auto &process : processes)
                all << process.get();
            quitAll(all);
            const QString final = storedX(path);
            if (isLatest(final))
                ++keptTheLatest;
            else
                qInfo("Run %d ended with a choice made %lld ms before the latest", run, latest - chosen.value(final, 0));
        }
        qInfo("%d of %d runs kept the latest choice", keptTheLatest, runs);
        QCOMPARE(keptTheLatest, runs);
    }

    void debugTracesOffByDefault()
    {
        QCOMPARE(STATEFULAPP().categoryName(), "org.noven.vantile.statefulapp");
        QVERIFY(!STATEFULAPP().isDebugEnabled());
        QVERIFY(STATEFULAPP().isInfoEnabled());
        QVERIFY(STATEFULAPP().isCriticalEnabled());
    }

    void declaredActionsWaitForAnApplication()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(R"(
            import org.noven.vantile.statefulapp
            ActionCollection {
                name: "waiting"
                ActionData { name: "first"; text: "First"; defaultShortcut: "Ctrl+1" }
                ActionData { name: "second"; text: "Second" }
            })",
                          QUrl(QStringLiteral("waiting.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *collection = qobject_cast<TesseraActionCollection *>(object.get());
        QVERIFY(collection);
        QVERIFY(collection->isQmlComplete());
        QVERIFY(collection->isEmpty());

        // The shortcut stored for it applies once it is registered.
        NConfigGroup(NSharedConfig::openConfig(), shortcutsGroup).writeEntry(QStringLiteral("first"), QStringLiteral("Ctrl+F"));
        DeclarativeApplication application;
        QSignalSpy spy(&application, &AbstractTesseraApplication::actionCollectionsChanged);
        collection->setApplication(&application);
        QVERIFY(spy.count() >= 1);
        QCOMPARE(collection->count(), 2);
        QCOMPARE(collection->action(0)->objectName(), QStringLiteral("first"));
        QCOMPARE(collection->action(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        QCOMPARE(collection->action(0)->parent(), collection);
        QCOMPARE(application.actionCollections(), (QList<TesseraActionCollection *>{application.mainCollection(), collection}));
        NConfigGroup(NSharedConfig::openConfig(), shortcutsGroup).deleteEntry(QStringLiteral("first"));
    }

    void applicationCollections()
    {
        // A collection created before the application still comes after the main one.
        TesseraActionCollection early(nullptr, QStringLiteral("early"));
        AbstractTesseraApplication application;
        QCOMPARE(application.mainCollection()->name(), QStringLiteral("main"));
        QCOMPARE(application.mainCollection()->parent(), &application);
        early.setApplication(&application);
        TesseraActionCollection other;
        QCOMPARE(application.actionCollections(), (QList<TesseraActionCollection *>{application.mainCollection(), &early}));

        QAction action;
        early.addAction(QStringLiteral("found"), &action);
        QCOMPARE(application.action(QStringLiteral("found")), &action);
        QTest::ignoreMessage(QtWarningMsg, "Not found action for name \"unknown\"");
        QCOMPARE(application.action(QStringLiteral("unknown")), nullptr);

        QSignalSpy spy(&application, &AbstractTesseraApplication::actionCollectionsChanged);
        early.setApplication(nullptr);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(application.actionCollections().size(), 1);
    }

    void qmlRegistration_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("error");

        QTest::newRow("versioned import") << "import org.noven.vantile.statefulapp 1.0\nApplication {}"
                                          << "";
        QTest::newRow("abstract application") << "import org.noven.vantile.statefulapp\nAbstractTesseraApplication {}"
                                              << "Abstract class, subclass it in C++";
        QTest::newRow("icon group cannot be named") << "import org.noven.vantile.statefulapp\nIconGroup {}"
                                                    << "IconGroup is not a type";
        QTest::newRow("every declarable type") << R"(import QtQml
import org.noven.vantile.statefulapp
QtObject {
    property list<QtObject> all: [
        ActionCollection {}, ActionData {}, StandardActionData { standardAction: StandardActionData.Quit },
        ActionGroup { exclusive: false }, ActionContext {}, ActionMenuData {}, ActionMenu {}
    ]
})"
                                               << "";
    }

    void qmlRegistration()
    {
        QFETCH(QString, document);
        QFETCH(QString, error);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(document.toUtf8(), QUrl(QStringLiteral("registration.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (error.isEmpty()) {
            QVERIFY2(object, qPrintable(component.errorString()));
        } else {
            QVERIFY(!object);
            QVERIFY2(component.errorString().contains(error), qPrintable(component.errorString()));
        }
    }
};

int main(int argc, char **argv)
{
    VantileTest::useShortSaveTimes();
    // Makes its application object itself, and may let it go.
    if (argc == 4 && qstrcmp(argv[1], LateSave::argument) == 0)
        return LateSave::run(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QGuiApplication application(argc, argv);
    if (argc == 9 && qstrcmp(argv[1], Concurrent::argument) == 0) {
        const QStringList arguments = application.arguments();
        return Concurrent::saveShortcuts(arguments.at(2), arguments.at(3).toInt(), arguments.at(4).toInt(), arguments.at(5).toInt(),
                                         arguments.at(6).toInt() != 0, arguments.at(7).toLongLong(), arguments.at(8));
    }
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], Interactive::argument) == 0)
        return Interactive::run(application, application.arguments().at(2), argc == 4 && qstrcmp(argv[3], "handed") == 0);
    if (argc == 3 && qstrcmp(argv[1], Interactive::returnArgument) == 0)
        return Interactive::saveAndReturn(application.arguments().at(2));
    if (argc >= 3 && qstrcmp(argv[1], SingleSaves::argument) == 0)
        return SingleSaves::save(QString::fromLocal8Bit(argv[2]), application.arguments().mid(3));
    if (argc == 5 && qstrcmp(argv[1], ChosenAt::argument) == 0)
        return ChosenAt::run(application, application.arguments().at(2), application.arguments().at(3), qstrcmp(argv[4], "1") == 0);
    if (argc == 4 && qstrcmp(argv[1], OneEntry::argument) == 0)
        return OneEntry::run(application, application.arguments().at(2), application.arguments().at(3).toInt());
    if (argc >= 2 && qstrcmp(argv[1], VantileTest::LockHolder::argument) == 0)
        return VantileTest::LockHolder::hold(application.arguments().mid(2));
    if (argc == 2 && qstrcmp(argv[1], "--exit") == 0)
        return 0;
    if (argc == 3 && qstrcmp(argv[1], "--save-then-quit") == 0)
        return Concurrent::saveThenQuit(application, application.arguments().at(2));
    ActionCollectionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_actioncollection.moc"

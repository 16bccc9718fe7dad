// Action collections: registration, names, shortcut persistence and the module's registration.
#include "abstracttesseraapplication.h"
#include "actiondata.h"
#include "statefulapp_debug.h"
#include "tesseraactioncollection.h"

#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "filecontents.h"
#include "readonlyfolder.h"
#include "recordingconfig.h"

#include <cstdio>
#include <optional>

using VantileTest::ReadOnlyFolder;
using VantileTest::RecordingConfig;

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

// A line this process writes for the test process that started it.
void tellParent(const QByteArray &line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The next line a child process writes, waiting for it up to the time given.
QByteArray lineFrom(QProcess &process, int timeoutMs = 30000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine() && process.waitForReadyRead(int(deadline.remainingTime()))) {}
    return process.readLine().trimmed();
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

// A save holds its caller up for about a second at most, whoever holds the locks it takes.
constexpr int longestSaveAllowedMs = 1500;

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
                     : QStringLiteral("Ctrl+%1, %2, %3").arg(action).arg(round / 10).arg(round % 10);
}

// One instance, as its own process. It starts saving when the test process says so, at once
// with the others. A file system with coarse time stamps is played by giving the file, after
// every save, the time stamp it had at first, as saves within one tick of such a system do.
int saveShortcuts(int instance, int instances, qint64 coarseStamp)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tst_actioncollection"));
    TesseraActionCollection collection;
    collection.setConfigGroup(group);
    std::vector<std::unique_ptr<QAction>> actions;
    for (int action = 0; action < instances * actionsPerInstance; ++action) {
        actions.push_back(std::make_unique<QAction>());
        collection.addAction(actionName(action), actions.back().get());
        TesseraActionCollection::setDefaultShortcuts(actions.back().get(), keys(QStringLiteral("Ctrl+F%1").arg(action + 1)));
    }
    collection.readSettings();

    tellParent("ready");
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly) || input.readLine().trimmed() != "go")
        return 1;

    qint64 longest = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int action = instance * actionsPerInstance; action < (instance + 1) * actionsPerInstance; ++action)
            actions.at(action)->setShortcuts(keys(value(action, round)));
        QElapsedTimer save;
        save.start();
        collection.writeSettings();
        longest = std::max(longest, save.elapsed());
        if (coarseStamp >= 0) {
            QFile file(NSharedConfig::openConfig()->name());
            if (!file.open(QIODevice::ReadOnly)
                || !file.setFileTime(QDateTime::fromMSecsSinceEpoch(coarseStamp, Qt::UTC), QFileDevice::FileModificationTime))
                return 1;
        }
    }
    tellParent("longest " + QByteArray::number(longest));
    return 0;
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

// Takes the lock files given and holds them until its input ends: another instance in the
// middle of a save, or, killed, one that crashed there.
namespace LockHolder
{
const char argument[] = "--hold-locks";

int hold(const QStringList &paths)
{
    std::vector<std::unique_ptr<QLockFile>> locks;
    for (const QString &path : paths) {
        locks.push_back(std::make_unique<QLockFile>(path));
        if (!locks.back()->tryLock(0))
            return 1;
    }
    tellParent("locked");
    QFile input;
    if (input.open(stdin, QIODevice::ReadOnly))
        input.readAll();
    return 0;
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

    // Instances that start saving within one millisecond, each changing its own actions in a
    // loop: every entry ends with the last value its owner saved, never with an older one
    // another instance read and wrote back, also where saves leave the file with the size and
    // time stamp it had. No single save waits long for the others.
    void concurrentInstancesKeepTheLatestShortcuts_data()
    {
        QTest::addColumn<int>("instances");
        QTest::addColumn<bool>("coarseStamps");
        QTest::newRow("three instances") << 3 << false;
        QTest::newRow("five instances") << Concurrent::mostInstances << false;
        QTest::newRow("five instances, coarse time stamps") << Concurrent::mostInstances << true;
    }

    void concurrentInstancesKeepTheLatestShortcuts()
    {
        QFETCH(int, instances);
        QFETCH(bool, coarseStamps);
        const int actions = instances * Concurrent::actionsPerInstance;
        const QString path = NSharedConfig::openConfig()->name();
        {
            NConfigGroup group(NSharedConfig::openConfig(), Concurrent::group);
            // What a row with more instances left.
            for (int action = actions; action < Concurrent::mostInstances * Concurrent::actionsPerInstance; ++action)
                group.deleteEntry(Concurrent::actionName(action));
            for (int action = 0; action < actions; ++action)
                group.writeEntry(Concurrent::actionName(action), Concurrent::value(action, -1));
            QVERIFY(group.sync());
        }
        const qint64 stamp = coarseStamps ? QFileInfo(path).lastModified().toMSecsSinceEpoch() : -1;

        std::vector<std::unique_ptr<QProcess>> processes;
        for (int instance = 0; instance < instances; ++instance) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            processes.back()->start(QCoreApplication::applicationFilePath(),
                                    {QString::fromLatin1(Concurrent::argument), QString::number(instance), QString::number(instances),
                                     QString::number(stamp)});
        }
        const auto stop = qScopeGuard([&] {
            for (const auto &process : processes) {
                process->kill();
                process->waitForFinished();
            }
        });
        for (const auto &process : processes)
            QCOMPARE(lineFrom(*process), QByteArray("ready"));
        // Without an event loop, what is written to a process leaves only while waiting for it.
        for (const auto &process : processes)
            process->write("go\n");
        for (const auto &process : processes)
            QVERIFY(process->waitForBytesWritten());

        int longest = 0;
        for (const auto &process : processes) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
            const int instanceLongest = longestSaveOf(*process);
            QVERIFY(instanceLongest >= 0);
            longest = std::max(longest, instanceLongest);
        }

        NConfig file(path);
        const NConfigGroup group(&file, Concurrent::group);
        QStringList older;
        for (int action = 0; action < actions; ++action) {
            const QString stored = group.readEntry(Concurrent::actionName(action), QString());
            if (stored != Concurrent::value(action, Concurrent::rounds - 1))
                older << Concurrent::actionName(action) + u'=' + stored;
        }
        QVERIFY2(older.isEmpty(), qPrintable(older.join(QStringLiteral(", "))));
        qInfo("Longest single save: %d ms", longest);
        QVERIFY2(longest < longestSaveAllowedMs, qPrintable(QStringLiteral("a save took %1 ms").arg(longest)));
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

    // A lock that cannot be had, in both lock files a save takes (that of the instances'
    // saves and that of the file): no save holds the application up for more than about a
    // second, and each still writes its entry. A lock a crashed instance left is removed,
    // unless the folder turned read-only since (the file in it still writable); a lock naming
    // another machine (a home folder shared between machines), a live instance or no one at
    // all (an empty file) counts as held for half a minute.
    void saveWithALockThatCannotBeHad_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("left by a crashed instance, folder now read-only") << QStringLiteral("crashed");
        QTest::newRow("empty") << QStringLiteral("empty");
        QTest::newRow("of another machine") << QStringLiteral("other-host");
        QTest::newRow("of a live process of another name") << QStringLiteral("other-process");
        QTest::newRow("held by a live instance") << QStringLiteral("live-instance");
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

        // A lock file as this process would write it: process id, application name, host
        // name, and what else QLockFile adds.
        QList<QByteArray> lockLines;
        {
            QLockFile sample(dir.filePath(QStringLiteral("sample.lock")));
            QVERIFY(sample.tryLock(0));
            lockLines = fileContents(dir.filePath(QStringLiteral("sample.lock"))).split('\n');
            QVERIFY(lockLines.size() >= 3);
        }
        const auto writeLocks = [&](const QByteArray &text) {
            for (const QString &lockFile : lockFiles) {
                QFile file(lockFile);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(file.write(text), text.size());
            }
        };

        QProcess holder;
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto stopHolder = qScopeGuard([&] {
            holder.kill();
            holder.waitForFinished();
        });
        std::optional<ReadOnlyFolder> readOnlyFolder;
        if (lock == QLatin1String("crashed") || lock == QLatin1String("live-instance")) {
            QStringList arguments{QString::fromLatin1(LockHolder::argument)};
            holder.start(QCoreApplication::applicationFilePath(), arguments + lockFiles);
            QCOMPARE(lineFrom(holder), QByteArray("locked"));
            if (lock == QLatin1String("crashed")) {
                holder.kill();
                QVERIFY(holder.waitForFinished());
                for (const QString &lockFile : lockFiles)
                    QVERIFY(QFile::exists(lockFile));
                readOnlyFolder.emplace(dir.path());
                if (!readOnlyFolder->isReadOnly())
                    QSKIP("the folder cannot be made read-only here");
            }
        } else if (lock == QLatin1String("other-process")) {
            const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
            if (sleep.isEmpty())
                QSKIP("no program 'sleep' to stand for a process of another name");
            holder.start(sleep, {QStringLiteral("600")});
            QVERIFY(holder.waitForStarted());
            lockLines[0] = QByteArray::number(holder.processId());
            writeLocks(lockLines.join('\n'));
        } else if (lock == QLatin1String("other-host")) {
            lockLines[2] = "elsewhere.invalid";
            writeLocks(lockLines.mid(0, 3).join('\n') + '\n');
        } else {
            writeLocks(QByteArray());
        }

        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(SingleSaves::argument), path, QStringLiteral("act_x=Ctrl+2"), QStringLiteral("act_x=Ctrl+3"),
                     QStringLiteral("act_x=Ctrl+4")});
        const bool finished = saver.waitForFinished(20000);
        if (!finished) {
            saver.kill();
            saver.waitForFinished();
        }
        QVERIFY2(finished, "three saves took more than 20 s");
        QCOMPARE(saver.exitCode(), 0);
        const int longest = longestSaveOf(saver);
        QVERIFY(longest >= 0);
        qInfo("Longest single save: %d ms", longest);
        QVERIFY2(longest < longestSaveAllowedMs, qPrintable(QStringLiteral("a save took %1 ms").arg(longest)));

        NConfig fresh(path);
        QCOMPARE(NConfigGroup(&fresh, shortcutsGroup).readEntry(QStringLiteral("act_x"), QString()), QStringLiteral("Ctrl+4"));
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
    QGuiApplication application(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], Concurrent::argument) == 0)
        return Concurrent::saveShortcuts(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toLongLong());
    if (argc >= 3 && qstrcmp(argv[1], SingleSaves::argument) == 0)
        return SingleSaves::save(QString::fromLocal8Bit(argv[2]), application.arguments().mid(3));
    if (argc >= 2 && qstrcmp(argv[1], LockHolder::argument) == 0)
        return LockHolder::hold(application.arguments().mid(2));
    ActionCollectionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_actioncollection.moc"

// Action collections: registration, names, shortcut persistence and the module's registration.
#include "abstracttesseraapplication.h"
#include "actiondata.h"
#include "statefulapp_debug.h"
#include "tesseraactioncollection.h"

#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "recordingconfig.h"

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

// Instances of one application that save their shortcuts at the same time: each owns two of
// the actions, changes them in every round and saves all of its actions.
namespace Concurrent
{
const char argument[] = "--save-shortcuts";
const QString group = QStringLiteral("Concurrent");
constexpr int instances = 3;
constexpr int actionsPerInstance = 2;
constexpr int rounds = 30;

QString actionName(int action)
{
    return QStringLiteral("act_%1").arg(action);
}

// What the owner of an action gives it in a round; round -1 is what the file holds at first.
QString value(int action, int round)
{
    return round < 0 ? QStringLiteral("Meta+%1").arg(action)
                     : QStringLiteral("Ctrl+%1, %2, %3").arg(action).arg(round / 10).arg(round % 10);
}

// One instance, as its own process.
int saveShortcuts(int instance)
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
    for (int round = 0; round < rounds; ++round) {
        for (int action = instance * actionsPerInstance; action < (instance + 1) * actionsPerInstance; ++action)
            actions.at(action)->setShortcuts(keys(value(action, round)));
        collection.writeSettings();
    }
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

    // Instances that save at the same time, each changing its own actions: every entry ends
    // with the last value its owner saved, never with an older one another instance read and
    // wrote back.
    void concurrentInstancesKeepTheLatestShortcuts()
    {
        {
            NConfigGroup group(NSharedConfig::openConfig(), Concurrent::group);
            for (int action = 0; action < Concurrent::instances * Concurrent::actionsPerInstance; ++action)
                group.writeEntry(Concurrent::actionName(action), Concurrent::value(action, -1));
            QVERIFY(group.sync());
        }

        std::vector<std::unique_ptr<QProcess>> processes;
        for (int instance = 0; instance < Concurrent::instances; ++instance) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->setProcessChannelMode(QProcess::ForwardedChannels);
            processes.back()->start(QCoreApplication::applicationFilePath(),
                                    {QString::fromLatin1(Concurrent::argument), QString::number(instance)});
        }
        for (const auto &process : processes) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }

        NConfig file(NSharedConfig::openConfig()->name());
        const NConfigGroup group(&file, Concurrent::group);
        QStringList older;
        for (int action = 0; action < Concurrent::instances * Concurrent::actionsPerInstance; ++action) {
            const QString stored = group.readEntry(Concurrent::actionName(action), QString());
            if (stored != Concurrent::value(action, Concurrent::rounds - 1))
                older << Concurrent::actionName(action) + u'=' + stored;
        }
        QVERIFY2(older.isEmpty(), qPrintable(older.join(QStringLiteral(", "))));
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
    if (argc == 3 && qstrcmp(argv[1], Concurrent::argument) == 0)
        return Concurrent::saveShortcuts(QByteArray(argv[2]).toInt());
    ActionCollectionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_actioncollection.moc"

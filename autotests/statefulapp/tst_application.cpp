// The application object: standard actions and menus, the configuration view and stored
// shortcuts.
#include "abstracttesseraapplication.h"
#include "actionmenu.h"
#include "ncommandbarmodel.h"
#include "shortcutsmodel.h"
#include "tesseraactioncollection.h"

#include <naboutdata.h>
#include <nconfiggroup.h>
#include <nsharedconfig.h>
#include <nstandardactions.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <array>
#include <vector>

namespace
{
// Returns the "Shortcuts" group of the shared config. init clears keys there, and tests write
// stored shortcuts into it before they build an application.
NConfigGroup shortcutsGroup()
{
    return NConfigGroup(NSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
}

// Finds a registered menu by name with a linear search and returns the first match, or null when
// none matches. Callers dereference the result without checking, so they rely on the named menu
// being registered.
ActionMenu *menu(AbstractTesseraApplication &application, const QString &name)
{
    const auto menus = application.mainCollection()->registeredMenus();
    for (ActionMenu *menu : menus) {
        if (menu->name() == name)
            return menu;
    }
    return nullptr;
}

// NAboutData is handled as a value here: the changed copy only takes effect once it is passed back
// to setApplicationData.
void setDesktopFileName(const QString &name)
{
    NAboutData data = NAboutData::applicationData();
    data.setDesktopFileName(name);
    NAboutData::setApplicationData(data);
}
}

// A configuration view: counts the "open" calls it gets.
class View : public QObject
{
    Q_OBJECT
public:
    // Counts the "open" calls; the configuration-view tests compare it to check which view
    // received a triggered action.
    int opened = 0;
    // Q_INVOKABLE makes this method reachable by name through Qt's meta-object system. The
    // argument is ignored; only the call is counted.
    Q_INVOKABLE void open(const QVariant &)
    {
        ++opened;
    }
};

// Each slot builds its own application, so state carries between tests only through the shared
// config and the about data, which init and initTestCase set.
class ApplicationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so the config writes below stay out
        // of the user's real configuration.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("tst_application"));
        NAboutData data = NAboutData::applicationData();
        // The display name "Tester" is what standardActions expects in "About Tester".
        data.setDisplayName(QStringLiteral("Tester"));
        NAboutData::setApplicationData(data);
    }

    void init()
    {
        // aboutTheMaker changes the desktop file name per row, so it is reset here;
        // "org.noven.tester" is a name that shows the about-Noven action.
        setDesktopFileName(QStringLiteral("org.noven.tester"));
        NConfigGroup group = shortcutsGroup();
        // Stored entries left by earlier tests would override defaults, so each test starts with
        // none of these keys.
        for (const char *key : {"file_quit", "open_ncommand_bar", "options_configure", "custom"})
            group.deleteEntry(QString::fromLatin1(key));
        group.sync();
    }

    void standardActions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("signal");

        // The shortcuts-editor row has empty text, so standardActions skips its text comparison.
        QTest::newRow("command bar") << "open_ncommand_bar"
                                     << "Open Command Bar" << QByteArray(SIGNAL(openNCommandBarAction()));
        QTest::newRow("shortcuts editor") << "options_configure_keybinding"
                                          << "" << QByteArray(SIGNAL(shortcutsEditorAction()));
        QTest::newRow("about") << "open_about_page"
                               << "About Tester" << QByteArray(SIGNAL(openAboutPage()));
        QTest::newRow("about the maker") << "open_about_noven_page"
                                         << "About Noven" << QByteArray(SIGNAL(openAboutNovenPage()));
    }

    void standardActions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QByteArray, signal);

        DeclarativeApplication application;
        QAction *action = application.action(name);
        QVERIFY(action);
        if (!text.isEmpty())
            QCOMPARE(action->text(), text);
        // SIGNAL() yields the signature string in the form QSignalSpy accepts, which lets the
        // signal vary per data row.
        QSignalSpy spy(&application, signal.constData());
        action->trigger();
        // Exactly one emission per trigger: a second connection would show up as a count of 2.
        QCOMPARE(spy.count(), 1);
    }

    void commandBarShortcut()
    {
        DeclarativeApplication application;
        QAction *action = application.action(QStringLiteral("open_ncommand_bar"));
        const QKeySequence expected(Qt::CTRL | Qt::ALT | Qt::Key_I);
        QCOMPARE(action->shortcuts(), QList<QKeySequence>{expected});
        QCOMPARE(TesseraActionCollection::defaultShortcuts(action), QList<QKeySequence>{expected});
        // The command bar action is owned by the main collection, while file_quit is owned by the
        // application itself.
        QCOMPARE(action->parent(), application.mainCollection());
        QCOMPARE(application.action(QStringLiteral("file_quit"))->parent(), &application);
    }

    void quitLeavesTheEventLoop()
    {
        DeclarativeApplication application;
        QEventLoop loop;
        // The quit fires on the first pass of the loop. The 5000 ms timer exits with 1, so a quit
        // that fails to leave the loop fails the comparison instead of hanging.
        QTimer::singleShot(0, application.action(QStringLiteral("file_quit")), &QAction::trigger);
        QTimer::singleShot(5000, &loop, [&loop] {
            loop.exit(1);
        });
        QCOMPARE(loop.exec(), 0);
    }

    void menus()
    {
        DeclarativeApplication application;
        const auto menus = application.mainCollection()->registeredMenus();
        // Three menus in registration order: file, settings, help.
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus.at(0)->name(), QStringLiteral("file"));
        QCOMPARE(menus.at(0)->text(), QStringLiteral("File"));
        QCOMPARE(menus.at(0)->mergedActions(), QStringList{"file_quit"});
        QCOMPARE(menus.at(1)->name(), QStringLiteral("settings"));
        QCOMPARE(menus.at(1)->text(), QStringLiteral("Settings"));
        // options_configure is absent because no configuration view has been set.
        QCOMPARE(menus.at(1)->mergedActions(), (QStringList{"open_ncommand_bar", "options_configure_keybinding"}));
        QCOMPARE(menus.at(2)->name(), QStringLiteral("help"));
        QCOMPARE(menus.at(2)->text(), QStringLiteral("Help"));
        QCOMPARE(menus.at(2)->collection(), application.mainCollection());
    }

    void aboutTheMaker_data()
    {
        QTest::addColumn<QString>("desktopFileName");
        QTest::addColumn<bool>("shown");
        // Only "org.noven.x" shows the action. The other rows drop the dot after "noven", change
        // letter case, or give an empty name.
        QTest::newRow("org.noven.x") << "org.noven.x" << true;
        QTest::newRow("org.novenx") << "org.novenx" << false;
        QTest::newRow("Org.Noven.x") << "Org.Noven.x" << false;
        QTest::newRow("empty") << "" << false;
    }

    void aboutTheMaker()
    {
        QFETCH(QString, desktopFileName);
        QFETCH(bool, shown);

        // Set before the application is built, so the checks see the visibility it starts with.
        setDesktopFileName(desktopFileName);
        DeclarativeApplication application;
        // The action is registered whether shown or not; only its visibility follows the desktop
        // file name.
        QAction *action = application.mainCollection()->action(QStringLiteral("open_about_noven_page"));
        QVERIFY(action);
        QCOMPARE(action->isVisible(), shown);
        const QStringList expected = shown ? QStringList{"open_about_page", "open_about_noven_page"} : QStringList{"open_about_page"};
        QCOMPARE(menu(application, QStringLiteral("help"))->mergedActions(), expected);

        // Shown or hidden, the shortcuts editor lists it; the command bar only while it is shown.
        const QAbstractItemModel *shortcuts = application.shortcutsModel();
        QStringList listed;
        for (int row = 0; row < shortcuts->rowCount(); ++row)
            listed.append(shortcuts->index(row, 0).data(ShortcutsModel::ActionNameRole).toString());
        // On failure the message lists every name found, to show what the editor holds.
        QVERIFY2(listed.contains(action->text()), qPrintable(listed.join(u", ")));
        const QAbstractItemModel *commandBar = application.actionsModel();
        bool inCommandBar = false;
        for (int row = 0; row < commandBar->rowCount(); ++row)
            inCommandBar = inCommandBar || commandBar->index(row, 0).data(NCommandBarModel::QActionRole).value<QAction *>() == action;
        QCOMPARE(inCommandBar, shown);
    }

    void configurationView()
    {
        DeclarativeApplication application;
        // Spies on configurationViewChanged to count emissions across the calls below.
        QSignalSpy spy(&application, &AbstractTesseraApplication::configurationViewChanged);
        ActionMenu *settings = menu(application, QStringLiteral("settings"));
        QVERIFY(!application.mainCollection()->action(QStringLiteral("options_configure")));

        View first;
        application.setConfigurationView(&first);
        // Setting the same view again must not emit, so the count stays 1.
        application.setConfigurationView(&first);
        QCOMPARE(spy.count(), 1);
        QAction *configure = application.mainCollection()->action(QStringLiteral("options_configure"));
        QVERIFY(configure);
        QVERIFY(configure->isVisible());
        // Like file_quit, options_configure is owned by the application rather than the
        // collection.
        QCOMPARE(configure->parent(), &application);
        // Counted, not just contained: the settings menu must list the name exactly once.
        QCOMPARE(settings->actions().count(QStringLiteral("options_configure")), 1);

        // Clearing the view hides the action and drops it from the menu. The action object
        // survives: a later check expects the same pointer back.
        application.setConfigurationView(nullptr);
        QCOMPARE(spy.count(), 2);
        QVERIFY(!configure->isVisible());
        QVERIFY(!settings->actions().contains(QStringLiteral("options_configure")));

        View second;
        application.setConfigurationView(&second);
        QCOMPARE(application.mainCollection()->action(QStringLiteral("options_configure")), configure);
        QVERIFY(configure->isVisible());
        QCOMPARE(settings->actions().count(QStringLiteral("options_configure")), 1);
        // When a view is set again, the action is appended back at the end of the settings menu's
        // merged actions.
        QCOMPARE(settings->mergedActions().last(), QStringLiteral("options_configure"));

        // "open" is queued, on the view that is set when the action fires.
        configure->trigger();
        // Nothing opens synchronously. The view is switched to first before events run, and second
        // still receives the call, so the target is fixed when the action fires.
        QCOMPARE(second.opened, 0);
        application.setConfigurationView(&first);
        // QTRY_COMPARE spins the event loop until the queued call arrives or the timeout ends.
        QTRY_COMPARE(second.opened, 1);
        QCOMPARE(first.opened, 0);
    }

    void destroyedConfigurationView()
    {
        DeclarativeApplication application;
        // Heap-allocated so it can be deleted while set; configurationView must then report null.
        auto *view = new View;
        application.setConfigurationView(view);
        QAction *configure = application.mainCollection()->action(QStringLiteral("options_configure"));
        delete view;
        QCOMPARE(application.configurationView(), nullptr);
        configure->trigger();
        // Flushes any call queued by triggering with no view before a new view is set.
        QCoreApplication::processEvents();
        // A new view works as before.
        View next;
        application.setConfigurationView(&next);
        configure->trigger();
        QTRY_COMPARE(next.opened, 1);
    }

    void storedShortcutsApplied()
    {
        NConfigGroup group = shortcutsGroup();
        // file_quit already exists when the application starts. options_configure only exists
        // after a view is set, when its stored shortcut must still be applied.
        group.writeEntry(QStringLiteral("file_quit"), QStringLiteral("Ctrl+Shift+Q"));
        group.writeEntry(QStringLiteral("options_configure"), QStringLiteral("Ctrl+Shift+P"));
        group.sync();

        DeclarativeApplication application;
        QCOMPARE(application.action(QStringLiteral("file_quit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
        // No entry: the default stays.
        QCOMPARE(application.action(QStringLiteral("open_ncommand_bar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));

        View view;
        application.setConfigurationView(&view);
        QCOMPARE(application.action(QStringLiteral("options_configure"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    }

    // The standard actions' own shortcuts are their defaults: resets bring them back.
    void resetGivesStandardShortcutsBack()
    {
        // Parentless standard actions serve as references for the standard shortcuts; unique_ptr
        // owns them since nothing else does.
        std::unique_ptr<QAction> quit(NStandardActions::create(NStandardActions::Quit, nullptr));
        std::unique_ptr<QAction> keyBindings(NStandardActions::create(NStandardActions::KeyBindings, nullptr));
        // With an empty standard Quit shortcut, the reset checks below would pass trivially.
        QVERIFY(!quit->shortcuts().isEmpty());

        DeclarativeApplication application;
        auto *model = static_cast<ShortcutsModel *>(application.shortcutsModel());
        int quitRow = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            // Rows are matched by display name against the standard action's text.
            if (model->index(row).data(ShortcutsModel::ActionNameRole).toString() == quit->text())
                quitRow = row;
        }
        QVERIFY(quitRow >= 0);
        // Applying the same empty shortcut twice must still leave the action with no shortcut.
        model->updateShortcut(quitRow, 0, QKeySequence());
        model->updateShortcut(quitRow, 0, QKeySequence());
        QVERIFY(application.action(QStringLiteral("file_quit"))->shortcut().isEmpty());
        // A single-row reset restores exactly the standard Quit shortcuts.
        model->reset(quitRow);
        QCOMPARE(application.action(QStringLiteral("file_quit"))->shortcuts(), quit->shortcuts());

        // These are cleared on the actions directly, bypassing the model; resetAll must still
        // restore both.
        application.action(QStringLiteral("options_configure_keybinding"))->setShortcuts(QList<QKeySequence>{});
        application.action(QStringLiteral("file_quit"))->setShortcuts(QList<QKeySequence>{});
        model->resetAll();
        QCOMPARE(application.action(QStringLiteral("file_quit"))->shortcuts(), quit->shortcuts());
        QCOMPARE(application.action(QStringLiteral("options_configure_keybinding"))->shortcuts(), keyBindings->shortcuts());

        // An empty stored entry restores them too.
        shortcutsGroup().writeEntry(QStringLiteral("file_quit"), QString());
        // Re-reads the stored shortcuts on the live application, where the empty file_quit entry
        // gives back the default.
        application.readSettings();
        QCOMPARE(application.action(QStringLiteral("file_quit"))->shortcuts(), quit->shortcuts());
    }

    // Actions the configuration refuses: the application makes none of its own, an action
    // registered under a refused name stays registered but disabled, hidden and silent, and
    // the menus still name both.
    void refusedActions()
    {
        // Writes false for both action keys into "Action Restrictions", or deletes them when
        // refused is false, followed by a sync.
        const auto restrict = [](bool refused) {
            NConfigGroup restrictions(NSharedConfig::openConfig(), QStringLiteral("Action Restrictions"));
            for (const char *key : {"action/file_quit", "action/custom_refused"}) {
                if (refused)
                    restrictions.writeEntry(QString::fromLatin1(key), false);
                else
                    restrictions.deleteEntry(QString::fromLatin1(key));
            }
            restrictions.sync();
        };
        restrict(true);
        // The guard lifts the restrictions on any exit, including an early return from a failed
        // check, so later tests get file_quit again.
        const auto allowAgain = qScopeGuard([&restrict] {
            restrict(false);
        });

        DeclarativeApplication application;
        TesseraActionCollection *collection = application.mainCollection();
        QCOMPARE(collection->action(QStringLiteral("file_quit")), nullptr);
        // Only the listed names are refused; the shortcuts-editor action is still created.
        QVERIFY(collection->action(QStringLiteral("options_configure_keybinding")));
        ActionMenu *file = menu(application, QStringLiteral("file"));
        // The file menu keeps the refused name in its actions but leaves it out of its merged
        // actions.
        QCOMPARE(file->actions(), QStringList{"file_quit"});
        QCOMPARE(file->mergedActions(), QStringList());

        QAction custom(QStringLiteral("Refused"));
        QSignalSpy changed(&custom, &QAction::changed);
        QSignalSpy forwarded(collection, &TesseraActionCollection::actionTriggered);
        // A refused action is still registered and returned as the same pointer, only disabled,
        // hidden and signal-blocked.
        QCOMPARE(collection->addAction(QStringLiteral("custom_refused"), &custom), &custom);
        QCOMPARE(collection->action(QStringLiteral("custom_refused")), &custom);
        QVERIFY(collection->actions().contains(&custom));
        QVERIFY(!custom.isEnabled());
        QVERIFY(!custom.isVisible());
        QVERIFY(custom.signalsBlocked());
        // Baseline taken after registration: with signals blocked, renaming adds no changed
        // emissions.
        const int changesWhileRefused = changed.count();
        custom.setText(QStringLiteral("Renamed"));
        QCOMPARE(changed.count(), changesWhileRefused);
        custom.trigger();
        // The collection forwards no trigger from the refused action.
        QCOMPARE(forwarded.count(), 0);

        // Created without a parent; insertMenu reparents it to the collection, as
        // collectionsChangedByMenus checks.
        auto *tools = new ActionMenu;
        tools->setName(QStringLiteral("tools"));
        tools->setActions({QStringLiteral("custom_refused")});
        collection->insertMenu(tools);
        QCOMPARE(tools->mergedActions(), QStringList{"custom_refused"});
        // Merged items are maps whose "action" entry points at the registered QAction, here the
        // refused one.
        QCOMPARE(tools->mergedItems().first().toMap().value(QStringLiteral("action")).value<QObject *>(), &custom);
    }

    void collectionsChangedByMenus()
    {
        // The plain base application, unlike the other tests.
        AbstractTesseraApplication application;
        QSignalSpy spy(&application, &AbstractTesseraApplication::actionCollectionsChanged);
        auto *extra = new ActionMenu;
        application.mainCollection()->insertMenu(extra);
        QCOMPARE(extra->parent(), application.mainCollection());
        // At least one emission is required; the exact count is left open.
        QVERIFY(spy.count() >= 1);
        spy.clear();
        extra->setName(QStringLiteral("renamed"));
        QVERIFY(spy.count() >= 1);
    }

    // Menus shared by two parents at every level, built from the deepest up: each menu added
    // is checked for holding its new parent, every walk meets each menu once however many
    // paths lead to it (2^40 here), and a change passes each menu once.
    void sharedSubmenusWalkedOnce()
    {
        AbstractTesseraApplication application;
        TesseraActionCollection *collection = application.mainCollection();
        // The menus the application registers itself, used in the expected counts below.
        const qsizetype standardMenus = collection->registeredMenus().size();
        constexpr int depth = 40;
        // Far above what the whole test takes; walking every path passes it within a few levels.
        constexpr qint64 bound = 5000;
        // levels[level] holds that level's two menus, "a" and "b".
        std::vector<std::array<ActionMenu *, 2>> levels(depth);
        QElapsedTimer timer;
        timer.start();
        // Built deepest first, so each menu's submenus already exist when appended.
        for (int level = depth - 1; level >= 0; --level) {
            for (int i = 0; i < 2; ++i) {
                auto *menu = new ActionMenu(&application);
                // Names run "a39"/"b39" down to "a0"/"b0"; the expected warning below uses them.
                menu->setName(QStringLiteral("%1%2").arg(QLatin1Char(i == 0 ? 'a' : 'b')).arg(level));
                // The deepest level gets no submenus.
                if (level + 1 < depth) {
                    QQmlListProperty<ActionMenu> submenus = menu->menus();
                    for (ActionMenu *submenu : levels[level + 1])
                        submenus.append(&submenus, submenu);
                }
                levels[level][i] = menu;
            }
            // Checked per level, so a blowup names the level where it happened.
            QVERIFY2(timer.elapsed() < bound, qPrintable(QStringLiteral("level %1 took too long").arg(level)));
        }
        // Only the two top menus are inserted; every other menu reaches the collection through
        // them.
        for (ActionMenu *top : levels[0])
            collection->insertMenu(top);

        const QList<ActionMenu *> contributing = levels[depth - 1][0]->contributingMenus();
        // a39 sees the standard menus plus all 2 × 40 = 80 created menus, each once: standardMenus
        // + 80 entries.
        QCOMPARE(contributing.size(), standardMenus + 2 * depth);
        // A set of the same size as the list proves no menu appears twice.
        QCOMPARE(QSet<ActionMenu *>(contributing.cbegin(), contributing.cend()).size(), contributing.size());
        QCOMPARE(levels[depth - 1][1]->collection(), collection);

        // The loop check walks the shared menus too.
        QTest::ignoreMessage(QtWarningMsg, "Skipped submenu \"a0\" of \"b39\": it would contain itself");
        QQmlListProperty<ActionMenu> deepest = levels[depth - 1][1]->menus();
        deepest.append(&deepest, levels[0][0]);
        // Adding a0 under b39 would form a cycle, so it is skipped with the warning and b39 keeps
        // no submenus.
        QCOMPARE(deepest.count(&deepest), 0);

        QSignalSpy topMenus(levels[0][1], &ActionMenu::mergedMenusChanged);
        QSignalSpy collectionMenus(collection, &TesseraActionCollection::menusChanged);
        levels[depth - 1][0]->setName(QStringLiteral("renamed"));
        // Once for the name passed up, once announced with every menu.
        QCOMPARE(topMenus.count(), 2);
        // The name passed up by the two top menus, then the three signals each top menu of the
        // collection announces.
        QCOMPARE(collectionMenus.count(), 2 + 3 * (standardMenus + 2));
        QVERIFY2(timer.elapsed() < bound, "renaming took too long");

        // A menu that is gone, or that let its submenus go, hears no more of them than every
        // menu of the collection does.
        delete levels[0][1];
        QQmlListProperty<ActionMenu> topSubmenus = levels[0][0]->menus();
        topSubmenus.clear(&topSubmenus);
        QSignalSpy firstTop(levels[0][0], &ActionMenu::mergedMenusChanged);
        // a1 is now detached from a0, so a0 gets only the single emission that every collection
        // menu gets.
        levels[1][0]->setText(QStringLiteral("Retitled"));
        QCOMPARE(firstTop.count(), 1);
    }
};

// QTEST_MAIN creates the application object and runs each private slot; the moc include is needed
// because Q_OBJECT classes are declared in this .cpp.
QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"

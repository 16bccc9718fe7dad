/*
 * AbstractTesseraApplication owns the main action collection and gathers the other collections
 * tied to it. From these it builds the command bar and shortcut models, and it keeps a configure
 * action bound to a QML configuration view. setupActions creates the standard actions and the
 * File, Settings and Help menus in the main collection, and readSettings then loads stored
 * shortcuts into every collection. The command bar's last-used actions are read from the shared
 * configuration whenever its model is requested, and written back on destruction.
 * DeclarativeApplication runs setupActions and then readSettings when it is built.
 */
#include "abstracttesseraapplication.h"

#include "actionmenu.h"
#include "ncommandbarmodel.h"
#include "shortcutsmodel.h"
#include "tesseraactioncollection.h"

#include <naboutdata.h>
#include <nauthorized.h>
#include <nconfiggroup.h>
#include <nlocalizedstring.h>
#include <nsharedconfig.h>
#include <nstandardactions.h>

#include <QCoreApplication>
#include <QIcon>
#include <QPointer>

namespace
{
const QString historyGroup = QStringLiteral("General");
const QString historyKey = QStringLiteral("CommandBarLastUsedActions");
// The name the settings menu uses for the configure action.
const QString configureActionName = QStringLiteral("options_configure");

bool isNovenApplication()
{
    // The result decides whether "About Noven" is visible and listed in the Help menu.
    return NAboutData::applicationData().desktopFileName().startsWith(QLatin1String("org.noven."));
}

// The standard action's own shortcuts are its defaults: without that, an empty stored entry
// or a reset would take them away.
QAction *createStandardAction(NStandardActions::StandardAction id, QObject *parent)
{
    // create may give null, which every caller checks.
    QAction *action = NStandardActions::create(id, parent);
    if (action)
        TesseraActionCollection::setDefaultShortcuts(action, action->shortcuts());
    return action;
}
}

class AbstractTesseraApplicationPrivate
{
public:
    NCommandBarModel *commandBarModel = nullptr;
    CommandBarFilterModel *commandBarProxy = nullptr;
    TesseraActionCollection *mainCollection = nullptr;
    ShortcutsModel *shortcutsModel = nullptr;
    // Guarded: a view destroyed while set reads as null, and the configure action opens nothing.
    QPointer<QObject> configurationView;
    QAction *configureAction = nullptr;
    QPointer<ActionMenu> settingsMenu;
};

AbstractTesseraApplication::AbstractTesseraApplication(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<AbstractTesseraApplicationPrivate>())
{
    // Created first and named "main"; actionCollections always lists it first.
    d->mainCollection = new TesseraActionCollection(this);
    d->mainCollection->setApplication(this);
    d->mainCollection->setComponentName(QStringLiteral("main"));
}

AbstractTesseraApplication::~AbstractTesseraApplication()
{
    // History is written only when actionsModel has run at least once.
    if (d->commandBarModel) {
        NConfigGroup group(NSharedConfig::openConfig(), historyGroup);
        group.writeEntry(historyKey, d->commandBarModel->lastUsedActions(), NConfig::Persistent);
        // Reaches the file even while another part of the process holds the configuration.
        group.sync();
    }
}

void AbstractTesseraApplication::readSettings()
{
    const auto collections = actionCollections();
    for (TesseraActionCollection *collection : collections)
        collection->readSettings();
}

QSortFilterProxyModel *AbstractTesseraApplication::actionsModel()
{
    // Both models are created once. The proxy sorts by score and filters on display text.
    if (!d->commandBarModel) {
        d->commandBarModel = new NCommandBarModel(this);
        d->commandBarProxy = new CommandBarFilterModel(this);
        d->commandBarProxy->setSortRole(NCommandBarModel::ScoreRole);
        d->commandBarProxy->setFilterRole(Qt::DisplayRole);
        d->commandBarProxy->setSourceModel(d->commandBarModel);
    }

    const NConfigGroup group(NSharedConfig::openConfig(), historyGroup);
    // The history is read again on every call.
    d->commandBarModel->setLastUsedActions(group.readEntry(historyKey, QStringList()));

    QList<NCommandBarModel::ActionGroup> groups;
    const auto collections = actionCollections();
    for (TesseraActionCollection *collection : collections) {
        NCommandBarModel::ActionGroup actionGroup{collection->componentDisplayName(), {}};
        const auto actions = collection->actions();
        // Actions without text are left out, but every collection still gets a group, even an
        // empty one.
        for (QAction *action : actions) {
            if (action && !action->text().isEmpty())
                actionGroup.actions.append(action);
        }
        groups.append(actionGroup);
    }
    d->commandBarModel->refresh(groups);
    return d->commandBarProxy;
}

QAbstractListModel *AbstractTesseraApplication::shortcutsModel()
{
    if (!d->shortcutsModel)
        d->shortcutsModel = new ShortcutsModel(this);
    // Refreshed on every call, so collections created later are included.
    d->shortcutsModel->refresh(actionCollections());
    return d->shortcutsModel;
}

QAction *AbstractTesseraApplication::action(const QString &actionName)
{
    const auto collections = actionCollections();
    for (TesseraActionCollection *collection : collections) {
        // The main collection is searched first, so its action wins when names repeat.
        if (QAction *action = collection->action(actionName))
            return action;
    }
    qWarning() << "Not found action for name" << actionName;
    return nullptr;
}

QList<TesseraActionCollection *> AbstractTesseraApplication::actionCollections() const
{
    // Other collections count only if their application is this object.
    QList<TesseraActionCollection *> result{d->mainCollection};
    for (TesseraActionCollection *collection : TesseraActionCollection::allCollections()) {
        if (collection != d->mainCollection && collection->application() == this)
            result.append(collection);
    }
    return result;
}

TesseraActionCollection *AbstractTesseraApplication::mainCollection() const
{
    return d->mainCollection;
}

QObject *AbstractTesseraApplication::configurationView() const
{
    return d->configurationView;
}

void AbstractTesseraApplication::setConfigurationView(QObject *view)
{
    if (view == d->configurationView)
        return;
    // The old view's action is hidden before the switch.
    if (d->configurationView && d->configureAction)
        d->configureAction->setVisible(false);
    d->configurationView = view;
    Q_EMIT configurationViewChanged();

    // Clearing the view removes the entry from the settings menu and hides the action; the action
    // is kept for a later view.
    if (!view) {
        if (d->settingsMenu) {
            QStringList names = d->settingsMenu->actions();
            names.removeAll(configureActionName);
            d->settingsMenu->setActions(names);
        }
        if (d->configureAction)
            d->configureAction->setVisible(false);
        return;
    }

    // Created once, on the first non-null view.
    if (!d->configureAction) {
        d->configureAction = createStandardAction(NStandardActions::Preferences, this);
        if (d->configureAction) {
            // The view is read at trigger time, so a later view is opened, and a destroyed one
            // opens nothing. open receives an empty QVariant through a queued call.
            connect(d->configureAction, &QAction::triggered, this, [this] {
                if (QObject *current = d->configurationView)
                    QMetaObject::invokeMethod(current, "open", Qt::QueuedConnection, Q_ARG(QVariant, QVariant()));
            });
            d->mainCollection->addAction(d->configureAction->objectName(), d->configureAction);
        }
    }
    if (d->configureAction)
        d->configureAction->setVisible(true);

    // Added to the settings menu only once.
    if (d->settingsMenu && !d->settingsMenu->actions().contains(configureActionName))
        d->settingsMenu->setActions(d->settingsMenu->actions() << configureActionName);
    // Read after the action is added, so its stored shortcut applies.
    d->mainCollection->readSettings();
}

void AbstractTesseraApplication::setupActions()
{
    TesseraActionCollection *collection = d->mainCollection;

    // Each action exists only when authorized.
    if (NAuthorized::authorizeAction(QStringLiteral("open_ncommand_bar"))) {
        auto *action = new QAction(collection);
        collection->addAction(QStringLiteral("open_ncommand_bar"), action);
        action->setText(ni18nd("vantile6", "Open Command Bar").toString());
        action->setIcon(QIcon::fromTheme(QStringLiteral("new-command-alarm")));
        collection->addAction(action->objectName(), action);
        TesseraActionCollection::setDefaultShortcut(action, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
        connect(action, &QAction::triggered, this, &AbstractTesseraApplication::openNCommandBarAction);
    }

    if (NAuthorized::authorizeAction(QStringLiteral("file_quit"))) {
        if (QAction *quit = createStandardAction(NStandardActions::Quit, this)) {
            connect(quit, &QAction::triggered, this, [] {
                QCoreApplication::exit(0);
            });
            collection->addAction(quit->objectName(), quit);
        }
    }

    if (NAuthorized::authorizeAction(QStringLiteral("options_configure_keybinding"))) {
        if (QAction *keyBindings = createStandardAction(NStandardActions::KeyBindings, this)) {
            connect(keyBindings, &QAction::triggered, this, &AbstractTesseraApplication::shortcutsEditorAction);
            collection->addAction(keyBindings->objectName(), keyBindings);
        }
    }

    if (NAuthorized::authorizeAction(QStringLiteral("open_about_page"))) {
        auto *action = new QAction(collection);
        collection->addAction(QStringLiteral("open_about_page"), action);
        action->setText(ni18nd("vantile6", "About %1").subs(NAboutData::applicationData().displayName()).toString());
        action->setIcon(QIcon::fromTheme(QStringLiteral("help-about")));
        connect(action, &QAction::triggered, this, &AbstractTesseraApplication::openAboutPage);
    }

    const bool noven = isNovenApplication();
    if (NAuthorized::authorizeAction(QStringLiteral("open_about_noven_page"))) {
        auto *action = new QAction(collection);
        collection->addAction(QStringLiteral("open_about_noven_page"), action);
        action->setText(ni18nd("vantile6", "About Noven").toString());
        action->setIcon(QIcon::fromTheme(QStringLiteral("noven")));
        // Created for every authorized application but hidden outside Noven ones.
        action->setVisible(noven);
        connect(action, &QAction::triggered, this, &AbstractTesseraApplication::openAboutNovenPage);
    }

    auto *fileMenu = new ActionMenu(collection);
    fileMenu->setName(QStringLiteral("file"));
    fileMenu->setText(ni18ndc("vantile6", "@title:menu", "File").toString());
    fileMenu->setActions({QStringLiteral("file_quit")});
    collection->insertMenu(fileMenu);

    auto *settingsMenu = new ActionMenu(collection);
    settingsMenu->setName(QStringLiteral("settings"));
    settingsMenu->setText(ni18ndc("vantile6", "@title:menu", "Settings").toString());
    QStringList settingsActions;
    // Only actions that were created are listed.
    for (const QString &name : {QStringLiteral("open_ncommand_bar"), QStringLiteral("options_configure_keybinding")}) {
        if (collection->action(name))
            settingsActions.append(name);
    }
    settingsMenu->setActions(settingsActions);
    collection->insertMenu(settingsMenu);
    // Kept so setConfigurationView can change this menu later.
    d->settingsMenu = settingsMenu;

    auto *helpMenu = new ActionMenu(collection);
    helpMenu->setName(QStringLiteral("help"));
    helpMenu->setText(ni18ndc("vantile6", "@title:menu", "Help").toString());
    QStringList helpActions{QStringLiteral("open_about_page")};
    if (noven)
        helpActions.append(QStringLiteral("open_about_noven_page"));
    helpMenu->setActions(helpActions);
    collection->insertMenu(helpMenu);
}

DeclarativeApplication::DeclarativeApplication(QObject *parent)
    : AbstractTesseraApplication(parent)
{
    // The qualified call runs the base setup; readSettings afterwards loads stored shortcuts into
    // the new actions.
    AbstractTesseraApplication::setupActions();
    readSettings();
}

DeclarativeApplication::~DeclarativeApplication() = default;

void DeclarativeApplication::setupActions()
{
    // The same order as the constructor: actions first, then their stored shortcuts.
    AbstractTesseraApplication::setupActions();
    readSettings();
}

#include "tesseraactioncollection.h"

#include "abstracttesseraapplication.h"
#include "actiondata.h"
#include "actionmenu.h"
#include "statefulapp_debug.h"

#include <filelock.h>
#include <nauthorized.h>
#include <nconfiggroup.h>
#include <nsharedconfig.h>
#include <nstandardactions.h>

#include <QActionGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMap>
#include <QMetaMethod>
#include <QQmlProperty>
#include <QSet>
#include <QTimer>

#include <memory>
#include <optional>

namespace
{
// Every live collection and attached binding, in creation order; GUI thread only.
QList<TesseraActionCollection *> &liveCollections()
{
    static QList<TesseraActionCollection *> list;
    return list;
}

QList<ActionCollectionAttached *> &liveAttached()
{
    static QList<ActionCollectionAttached *> list;
    return list;
}

const char defaultShortcutsProperty[] = "defaultShortcuts";
const char configurableProperty[] = "isShortcutConfigurable";

void invokeCollectionsChanged(QObject *application)
{
    if (application)
        QMetaObject::invokeMethod(application, "actionCollectionsChanged", Qt::DirectConnection);
}

// The stored text of a shortcut list: "none" when no entry names a key, as the portable text
// of an empty list reads back as "use the defaults".
QString shortcutsText(const QList<QKeySequence> &shortcuts)
{
    const bool anyKey = std::any_of(shortcuts.cbegin(), shortcuts.cend(), [](const QKeySequence &sequence) {
        return !sequence.isEmpty();
    });
    return anyKey ? QKeySequence::listToString(shortcuts, QKeySequence::PortableText) : QStringLiteral("none");
}

// The shortcut list of a stored entry. A sequence naming a key this system does not know (a
// typing error, a key name of another platform) reads as an empty slot: kept as the unknown
// key it would show as nothing, be stored back as nothing or as its known part only, and an
// entry made only of such sequences would then be stored empty, which reads as "use the
// defaults".
QList<QKeySequence> storedShortcuts(const QString &name, const QString &entry)
{
    QList<QKeySequence> shortcuts = QKeySequence::listFromString(entry, QKeySequence::PortableText);
    for (QKeySequence &sequence : shortcuts) {
        for (int i = 0; i < sequence.count(); ++i) {
            if (sequence[i].key() == Qt::Key_unknown) {
                qCWarning(STATEFULAPP).noquote() << "Unknown key in the stored shortcuts of" << name + u':' << entry;
                sequence = QKeySequence();
                break;
            }
        }
    }
    return shortcuts;
}

// How long a save waits for other instances' saves of the same file (each holds the lock for
// milliseconds), and a later attempt of a save that could not be made, which comes again (every
// second, less often while the file cannot be written) until it is made.
constexpr std::chrono::milliseconds savePatience{500};
constexpr std::chrono::milliseconds retryPatience{100};

// Holds off the shortcut saves of other instances of the application on a configuration file
// while it lives: nothing they save comes between what is read here and what is written.
class SaveLock
{
public:
    // A save made again later makes no folder: one that went meanwhile is not made again.
    SaveLock(const QString &file, QDeadlineTimer deadline, bool makeFolder)
        // Not the lock of the configuration file itself: the sync of the save takes that one.
        : m_lock(file + QLatin1String(".shortcuts.lock"))
    {
        const QString folder = QFileInfo(file).absolutePath();
        const bool ready = makeFolder ? QDir().mkpath(folder) : QFileInfo(folder).isDir();
        m_result = ready ? m_lock.lock(deadline) : Vantile::FileLock::Result::Unavailable;
    }

    Vantile::FileLock::Result result() const
    {
        return m_result;
    }

private:
    Vantile::FileLock m_lock;
    Vantile::FileLock::Result m_result = Vantile::FileLock::Result::Unavailable;
};

// The text a save of the action's shortcuts leaves in its entry; empty for no entry.
QString entryFor(QAction *action, bool writeAll)
{
    const QList<QKeySequence> shortcuts = action->shortcuts();
    if (writeAll || shortcuts != TesseraActionCollection::defaultShortcuts(action))
        return shortcutsText(shortcuts);
    return {};
}
}

// The entry of an action as this instance last read or wrote it, and the action's shortcuts
// then. Another instance of the application may change the entry meanwhile: an action whose
// shortcuts did not change here since must leave that change alone.
struct StoredShortcuts {
    QString where;
    QString entry;
    QList<QKeySequence> shortcuts;
};

class TesseraActionCollectionPrivate
{
public:
    // A save asked for and not yet written: the entry it leaves (empty for none) and the
    // shortcuts it stands for, and the entry the file held when it was asked for (read at the
    // first look at the file after that).
    struct Choice {
        QString entry;
        QList<QKeySequence> shortcuts;
        std::optional<QString> madeAgainst;
        // When the user made it (milliseconds since the epoch); 0 for a save of shortcuts left
        // unchanged here, which gives way to any change made elsewhere.
        qint64 madeAt = 0;
        // Not written when it was made.
        bool deferred = false;
    };
    // By file and group, the choices by action name: they outlive their actions.
    struct PendingSave {
        QString file;
        QString group;
        QMap<QString, Choice> choices;
        // The configuration object the saves write through until they are written: between
        // them it holds nothing unwritten.
        std::shared_ptr<NConfig> config;
    };
    explicit TesseraActionCollectionPrivate(TesseraActionCollection *q)
        : q(q)
    {
    }

    NConfigGroup applicationGroup() const
    {
        return NConfigGroup(NSharedConfig::openConfig(), configGroup);
    }

    void connectForwarding(QAction *action)
    {
        if (forwardTriggered)
            QObject::connect(action, &QAction::triggered, q, &TesseraActionCollection::slotActionTriggered, Qt::UniqueConnection);
        if (forwardHovered)
            QObject::connect(action, &QAction::hovered, q, &TesseraActionCollection::slotActionHovered, Qt::UniqueConnection);
    }

    void removeEntries(QAction *action)
    {
        for (auto it = actionByName.begin(); it != actionByName.end();) {
            if (it.value() == action) {
                stored.remove(it.key());
                it = actionByName.erase(it);
            } else {
                ++it;
            }
        }
        if (listedActions.remove(action))
            actions.removeAll(action);
    }

    // The file and group an entry lives in.
    static QString whereOf(const NConfigGroup &group)
    {
        return group.config() ? group.config()->name() + u'\n' + group.name() : QString();
    }

    // Reads the shortcuts of the action registered under the name from the group (which holds
    // entries or not). Passes over an action read while the declared actions were registered
    // that still has what it read then, from the entry as it is now: reading gives it that.
    void readShortcuts(NConfigGroup &config, const QString &where, bool exists, const QString &name, QAction *action,
                       bool passOverUnchanged = false)
    {
        if (!action || !TesseraActionCollection::isShortcutsConfigurable(action))
            return;
        // Shortcuts whose save is still to be made are the user's latest: the file has older ones.
        if (isPending(where, name))
            return;
        // Without the group the actions keep what they have; only that no entry was there is
        // remembered.
        QString entry;
        if (exists) {
            entry = config.readEntry(name, QString());
            if (passOverUnchanged && readWhileInserting.contains(name)) {
                const auto known = stored.constFind(name);
                if (known != stored.cend() && known->where == where && known->entry == entry && known->shortcuts == action->shortcuts())
                    return;
            }
            applyEntry(action, name, entry);
        }
        stored.insert(name, {where, entry, action->shortcuts()});
    }

    // Registers a declared action once the collection is complete and has its application.
    void registerDeclared(ActionData *data)
    {
        if (!qmlComplete || !application)
            return;
        if (q->action(data->name()) == data)
            return;
        q->addAction(data->name(), data);
        q->setComponentDisplayName(q->text());
        if (insertingDeclared) {
            NConfigGroup config = applicationGroup();
            readShortcuts(config, whereOf(config), config.exists(), data->name(), data);
            readWhileInserting.insert(data->name());
        } else {
            q->readSettings();
        }
    }

    // Registers the declared actions. Each insertion reads the shortcuts of the action it
    // registers, the others' once all are in (what each insertion would read of them again, but
    // once: an application's start-up registers thousands), from one look at the file.
    void insertDeclared()
    {
        const NSharedConfig::Ptr config = NSharedConfig::openConfig();
        const bool outermost = !std::exchange(insertingDeclared, true);
        const auto declared = declaredActions;
        for (const auto &data : declared) {
            if (data)
                registerDeclared(data);
        }
        if (!outermost)
            return;
        insertingDeclared = false;
        if (readWhileInserting.isEmpty())
            return;
        NConfigGroup group = applicationGroup();
        const QString where = whereOf(group);
        const bool exists = group.exists();
        for (auto it = actionByName.cbegin(); it != actionByName.cend(); ++it)
            readShortcuts(group, where, exists, it.key(), it.value(), true);
        readWhileInserting.clear();
    }

    bool isPending(const QString &where, const QString &name) const
    {
        const auto save = pendingSaves.constFind(where);
        return save != pendingSaves.cend() && save->choices.contains(name);
    }

    // Records the shortcuts of the actions named as chosen now, and saves them: in ascending name
    // order, or nothing. A handed configuration gets the entries; without one the step writes
    // through a configuration object of its own.
    void save(NConfigGroup &config, const QStringList &names, bool writeAll, QDeadlineTimer deadline, NConfig *handed)
    {
        if (!config.config() || names.isEmpty())
            return;
        const QString where = whereOf(config);
        PendingSave &save = pendingSaves[where];
        save.file = config.config()->name();
        save.group = config.name();
        const QSet<QString> wanted(names.cbegin(), names.cend());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (auto it = actionByName.cbegin(); it != actionByName.cend(); ++it) {
            QAction *action = it.value();
            const QString &name = it.key();
            if (!action || !wanted.contains(name))
                continue;
            if (name.startsWith(QLatin1String("unnamed-"))) {
                qCCritical(STATEFULAPP).noquote() << "Skipped saving Shortcut for action without name " + action->text() + u'!';
                continue;
            }
            if (!TesseraActionCollection::isShortcutsConfigurable(action))
                continue;
            const QString entry = entryFor(action, writeAll);
            const auto pending = save.choices.constFind(name);
            const auto known = stored.constFind(name);
            if (pending != save.choices.cend()) {
                // Unchanged since its save was asked for: still that choice, of that moment.
                if (pending->shortcuts == action->shortcuts() && pending->entry == entry)
                    continue;
                save.choices.insert(name, {entry, action->shortcuts(), std::nullopt, now});
            } else if (known == stored.cend() || known->where != where || known->shortcuts != action->shortcuts()) {
                // Changed here since last read or written: the user's latest choice.
                save.choices.insert(name, {entry, action->shortcuts(), std::nullopt, now});
            } else if (entry != known->entry) {
                // Unchanged here (written in full now): only where nobody else changed it since.
                save.choices.insert(name, {entry, action->shortcuts(), known->entry, 0});
            }
        }
        if (save.choices.isEmpty()) {
            pendingSaves.remove(where);
            return;
        }
        write(where, deadline, handed, config.config(), false);
    }

    // Writes the choices pending for a file and group, or nothing: without the lock of the
    // instances' saves nothing is read, compared or written, and they are written later. A
    // choice made against an entry that another instance changed since gives way to that later
    // change. An entry counts as stored once it is on disk.
    void write(const QString &where, QDeadlineTimer deadline, NConfig *handed, NConfig *shared, bool later)
    {
        const auto found = pendingSaves.find(where);
        if (found == pendingSaves.end())
            return;
        PendingSave &save = *found;
        const SaveLock lock(save.file, deadline, !later);
        if (lock.result() != Vantile::FileLock::Result::Locked) {
            const bool held = lock.result() == Vantile::FileLock::Result::Held;
            // The save under way may land after the entries are read here, although its choices
            // were made before these: it notes their times if it finds this mark once it landed.
            if (held)
                markWaiting(save);
            // What the file holds now is what the choices made now were made against.
            if (std::any_of(save.choices.cbegin(), save.choices.cend(), [](const Choice &choice) {
                    return !choice.madeAgainst;
                })) {
                NConfig file(save.file, NConfig::SimpleConfig);
                const NConfigGroup group(&file, save.group);
                for (auto it = save.choices.begin(); it != save.choices.end(); ++it) {
                    if (!it->madeAgainst)
                        it->madeAgainst = group.readEntry(it.key(), QString());
                }
            }
            saveLater(save, held,
                      held ? QStringLiteral("another instance of the application is saving its shortcuts")
                           : QStringLiteral("no lock can be made beside the configuration file"));
            return;
        }

        // The entries are in a configuration object only from here to the sync: should the sync
        // fail, they leave it again, so that no later sync of it (the library's own, the
        // application's) writes them outside this step.
        NConfig *target = handed;
        if (!target) {
            if (save.config)
                save.config->reload();
            else
                save.config = std::make_shared<NConfig>(save.file, NConfig::SimpleConfig);
            target = save.config.get();
        } else {
            target->reload();
        }
        NConfigGroup group(target, save.group);
        NConfig::WriteConfigFlags flags = NConfig::Persistent;
        if (configIsGlobal)
            flags |= NConfig::Global;
        struct Undo {
            QString name;
            bool existed;
            QString entry;
        };
        QList<Undo> undo;
        QMap<QString, QString> superseded;
        std::optional<NConfig> times;
        for (auto it = save.choices.begin(); it != save.choices.end(); ++it) {
            const QString &name = it.key();
            Choice &choice = *it;
            const bool existed = group.hasKey(name);
            const QString entry = group.readEntry(name, QString());
            if (!choice.madeAgainst)
                choice.madeAgainst = entry;
            if (entry != *choice.madeAgainst && !isLater(choice, name, save, times)) {
                qCDebug(STATEFULAPP).noquote() << "\tkeeping " + name + " = " + entry + " as stored elsewhere since";
                superseded.insert(name, entry);
                continue;
            }
            if (choice.entry == entry)
                continue;
            if (choice.entry.isEmpty()) {
                qCDebug(STATEFULAPP).noquote() << "\tremoving " + name + " because == default";
                group.deleteEntry(name, flags);
            } else {
                qCDebug(STATEFULAPP).noquote() << "\twriting " + name + " = " + choice.entry;
                group.writeEntry(name, choice.entry, flags);
            }
            undo.append({name, existed, entry});
        }
        const bool written = (undo.isEmpty() && !handed) || group.sync();
        for (auto it = superseded.cbegin(); it != superseded.cend(); ++it)
            giveWay(where, it.key(), it.value());
        for (auto it = superseded.cbegin(); it != superseded.cend(); ++it)
            save.choices.remove(it.key());
        if (!written) {
            for (const Undo &entry : std::as_const(undo)) {
                if (entry.existed)
                    group.writeEntry(entry.name, entry.entry, flags);
                else
                    group.deleteEntry(entry.name, flags);
            }
            saveLater(save, false, QStringLiteral("the configuration file could not be written"));
            return;
        }
        for (auto it = save.choices.cbegin(); it != save.choices.cend(); ++it) {
            if (actionByName.contains(it.key()))
                stored.insert(it.key(), {where, it->entry, it->shortcuts});
        }
        // Another instance waited for this save: its choices may have been read against the
        // file as it was before, and are told from these by their times.
        const QString waiting = waitingFile(save);
        const bool othersWaiting = QFileInfo::exists(waiting);
        if (noteWhenChosen(save, undo, times, othersWaiting) && othersWaiting)
            QFile::remove(waiting);
        pendingSaves.erase(found);
        if (!undo.isEmpty() && !handed && shared)
            shared->reload();
        if (pendingSaves.isEmpty()) {
            lastWarning.clear();
            failures = 0;
        }
    }

    // When the choices now in the file were made, kept beside it by the instances' saves: a
    // choice that could not be written at once is written over another instance's change made
    // before it, and gives way to one made after it.
    static QString timesFile(const PendingSave &save)
    {
        return save.file + QLatin1String(".shortcuts-chosen");
    }

    static QString waitingFile(const PendingSave &save)
    {
        return save.file + QLatin1String(".shortcuts-waiting");
    }

    // An empty file, there while an instance waits for another's save.
    static void markWaiting(const PendingSave &save)
    {
        QFile mark(waitingFile(save));
        if (!mark.open(QIODevice::WriteOnly | QIODevice::Append))
            qCDebug(STATEFULAPP) << "No mark of a save waiting can be made beside" << save.file;
    }

    static NConfig &openTimes(const PendingSave &save, std::optional<NConfig> &times)
    {
        if (!times)
            times.emplace(timesFile(save), NConfig::SimpleConfig);
        return *times;
    }

    // Whether the choice was made after the one the file holds now for that entry; not when that
    // one's time is unknown (written by a program that does not note it).
    static bool isLater(const Choice &choice, const QString &name, const PendingSave &save, std::optional<NConfig> &times)
    {
        if (choice.madeAt <= 0)
            return false;
        bool known = false;
        const qint64 other = NConfigGroup(&openTimes(save, times), save.group).readEntry(name, QString()).toLongLong(&known);
        return known && other < choice.madeAt;
    }

    // Notes when the choices written were made where they were written later, or every one while
    // others wait: a choice written when it was made, with nobody waiting, is later than every
    // other one pending, as an entry without a time is. False when they could not be noted.
    template<typename Written>
    static bool noteWhenChosen(const PendingSave &save, const Written &written, std::optional<NConfig> &times, bool everyChoice)
    {
        if (written.isEmpty())
            return true;
        NConfig &config = openTimes(save, times);
        NConfigGroup group(&config, save.group);
        for (const auto &entry : written) {
            const auto choice = save.choices.constFind(entry.name);
            if (choice == save.choices.cend())
                continue;
            if ((choice->deferred || everyChoice) && choice->madeAt > 0)
                group.writeEntry(entry.name, QString::number(choice->madeAt), NConfig::Persistent);
            else if (group.hasKey(entry.name))
                group.deleteEntry(entry.name, NConfig::Persistent);
        }
        if (config.isDirty() && !config.sync()) {
            qCDebug(STATEFULAPP) << "The times of the shortcuts saved could not be noted beside" << save.file;
            return false;
        }
        return true;
    }

    // Another instance saved the entry after this one's choice: the action takes that on.
    void giveWay(const QString &where, const QString &name, const QString &entry)
    {
        QAction *action = actionByName.value(name);
        if (!action)
            return;
        applyEntry(action, name, entry);
        stored.insert(name, {where, entry, action->shortcuts()});
    }

    static void applyEntry(QAction *action, const QString &name, const QString &entry)
    {
        if (entry == QLatin1String("none")) {
            // Cleared by the user: names no key, and must not read as "use the defaults".
            action->setShortcuts({});
        } else if (!entry.isEmpty()) {
            action->setShortcuts(storedShortcuts(name, entry));
        } else {
            action->setShortcuts(TesseraActionCollection::defaultShortcuts(action));
        }
    }

    void saveLater(PendingSave &save, bool held, const QString &reason)
    {
        for (Choice &choice : save.choices)
            choice.deferred = true;
        if (quitting) {
            // Saved once more when the collection goes.
            savedWhileQuitting = true;
            return;
        }
        // Once for every cause, not for every attempt.
        if (reason != lastWarning) {
            qCWarning(STATEFULAPP).noquote() << "Shortcuts not saved in" << save.file + u':'
                                             << reason + QLatin1String(" - saving them again shortly");
            lastWarning = reason;
        }
        failures = held ? 0 : failures + 1;
        if (!retryTimer) {
            retryTimer = new QTimer(q);
            retryTimer->setSingleShot(true);
            QObject::connect(retryTimer, &QTimer::timeout, q, [this] {
                saveAgain(QDeadlineTimer(retryPatience));
            });
        }
        const int wait = int(Vantile::SaveTiming::current().retryAfter(held, failures).count());
        if (!retryTimer->isActive() || retryTimer->remainingTime() > wait)
            retryTimer->start(wait);
    }

    // Writes the choices that could not be written yet; what still cannot be is written later.
    void saveAgain(QDeadlineTimer deadline)
    {
        const QStringList wheres = pendingSaves.keys();
        for (const QString &where : wheres) {
            const auto save = pendingSaves.constFind(where);
            if (save == pendingSaves.cend())
                continue;
            const NSharedConfig::Ptr shared = NSharedConfig::openConfig(save->file);
            write(where, deadline, nullptr, shared.data(), true);
        }
        if (pendingSaves.isEmpty())
            lastWarning.clear();
    }

    // Writes the choices that could not be written yet, once: when the application quits, and
    // when the collection goes for what was saved since. Names those still not written.
    void finish()
    {
        if (quitting && !savedWhileQuitting)
            return;
        quitting = true;
        savedWhileQuitting = false;
        if (retryTimer)
            retryTimer->stop();
        saveAgain(QDeadlineTimer(savePatience));
        for (const PendingSave &save : std::as_const(pendingSaves)) {
            qCWarning(STATEFULAPP).noquote() << "Shortcuts not saved in" << save.file + u':'
                                             << QStringList(save.choices.keys()).join(QLatin1String(", "));
        }
        savedWhileQuitting = false;
    }

    // The object is no longer a QAction here (not even a cast to one is allowed): its address
    // is only compared.
    void actionDestroyed(QAction *action)
    {
        if (!listedActions.contains(action))
            return;
        removeEntries(action);
        Q_EMIT q->actionsChanged();
        Q_EMIT q->changed();
    }

    static void appendAction(QQmlListProperty<ActionData> *list, ActionData *data)
    {
        static_cast<TesseraActionCollection *>(list->object)->insertAction(data);
    }
    static qsizetype actionCount(QQmlListProperty<ActionData> *list)
    {
        return static_cast<TesseraActionCollection *>(list->object)->d->declaredActions.size();
    }
    static ActionData *actionAt(QQmlListProperty<ActionData> *list, qsizetype index)
    {
        const auto &declared = static_cast<TesseraActionCollection *>(list->object)->d->declaredActions;
        return index >= 0 && index < declared.size() ? declared.at(index).data() : nullptr;
    }

    static void appendMenu(QQmlListProperty<ActionMenu> *list, ActionMenu *menu)
    {
        static_cast<TesseraActionCollection *>(list->object)->insertMenu(menu);
    }
    static qsizetype menuCount(QQmlListProperty<ActionMenu> *list)
    {
        return static_cast<TesseraActionCollection *>(list->object)->d->menus.size();
    }
    static ActionMenu *menuAt(QQmlListProperty<ActionMenu> *list, qsizetype index)
    {
        const auto &menus = static_cast<TesseraActionCollection *>(list->object)->d->menus;
        return index >= 0 && index < menus.size() ? menus.at(index) : nullptr;
    }
    static void clearMenus(QQmlListProperty<ActionMenu> *list)
    {
        auto *collection = static_cast<TesseraActionCollection *>(list->object);
        const auto menus = std::exchange(collection->d->menus, {});
        for (ActionMenu *menu : menus) {
            menu->setCollection(nullptr);
            menu->setParent(nullptr);
        }
        Q_EMIT collection->menusChanged();
    }

    TesseraActionCollection *const q;
    QString componentName;
    QString componentDisplayName;
    QMap<QString, QAction *> actionByName;
    QList<QAction *> actions;
    // The same actions, to tell in constant time whether one is listed.
    QSet<QAction *> listedActions;
    QString configGroup = QStringLiteral("Shortcuts");
    bool configIsGlobal = false;
    bool forwardTriggered = false;
    bool forwardHovered = false;
    QPointer<AbstractTesseraApplication> application;
    QMetaObject::Connection applicationConnection;
    QList<QPointer<ActionData>> declaredActions;
    QList<ActionMenu *> menus;
    QString text;
    bool qmlComplete = false;
    // Declared actions are being registered, and the names of those registered meanwhile.
    bool insertingDeclared = false;
    QSet<QString> readWhileInserting;
    // By registered name: what this instance last read from the file or wrote to it.
    QHash<QString, StoredShortcuts> stored;
    QHash<QString, PendingSave> pendingSaves;
    QTimer *retryTimer = nullptr;
    // Attempts in a row that failed for another reason than a lock held.
    int failures = 0;
    QString lastWarning;
    // The application quits, or the collection goes: what cannot be saved then is not saved.
    bool quitting = false;
    bool savedWhileQuitting = false;
};

TesseraActionCollection::TesseraActionCollection(QObject *parent, const QString &name)
    : QObject(parent)
    , d(std::make_unique<TesseraActionCollectionPrivate>(this))
{
    setObjectName(name);
    connect(this, &TesseraActionCollection::actionsChanged, this, &TesseraActionCollection::menusChanged, Qt::UniqueConnection);
    liveCollections().append(this);
    ActionCollectionAttached::rebindAll();
    // Saves that could not be made are made before the application quits (or the collection
    // goes, whichever comes first), waiting no longer than a save does.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, [this] {
            d->finish();
        });
    }
}

TesseraActionCollection::~TesseraActionCollection()
{
    d->finish();
    liveCollections().removeAll(this);
    invokeCollectionsChanged(d->application);
}

const QList<TesseraActionCollection *> &TesseraActionCollection::allCollections()
{
    return liveCollections();
}

QString TesseraActionCollection::name() const
{
    return d->componentName;
}

void TesseraActionCollection::setName(const QString &name)
{
    if (name == d->componentName)
        return;
    setComponentName(name);
    ActionCollectionAttached::rebindAll();
    Q_EMIT nameChanged();
}

QString TesseraActionCollection::componentName() const
{
    return d->componentName;
}

void TesseraActionCollection::setComponentName(const QString &name)
{
    d->componentName = name.isEmpty() ? QCoreApplication::applicationName() : name;
}

QString TesseraActionCollection::componentDisplayName() const
{
    if (!d->componentDisplayName.isEmpty())
        return d->componentDisplayName;
    if (!QGuiApplication::applicationDisplayName().isEmpty())
        return QGuiApplication::applicationDisplayName();
    return QCoreApplication::applicationName();
}

void TesseraActionCollection::setComponentDisplayName(const QString &displayName)
{
    d->componentDisplayName = displayName;
}

QString TesseraActionCollection::text() const
{
    return d->text.isEmpty() ? componentDisplayName() : d->text;
}

void TesseraActionCollection::setText(const QString &text)
{
    if (text == d->text)
        return;
    d->text = text;
    d->componentDisplayName = text;
    Q_EMIT textChanged();
}

AbstractTesseraApplication *TesseraActionCollection::application() const
{
    return d->application;
}

void TesseraActionCollection::setApplication(AbstractTesseraApplication *application)
{
    if (application == d->application)
        return;
    QObject::disconnect(d->applicationConnection);
    QPointer<AbstractTesseraApplication> previous = d->application;
    d->application = application;
    if (application) {
        d->applicationConnection = connect(this, &TesseraActionCollection::menusChanged, application, [application] {
            invokeCollectionsChanged(application);
        });
    }
    if (d->qmlComplete)
        d->insertDeclared();
    Q_EMIT applicationChanged();
    invokeCollectionsChanged(previous);
    invokeCollectionsChanged(d->application);
}

QAction *TesseraActionCollection::action(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    return d->actionByName.value(name);
}

QAction *TesseraActionCollection::action(int index) const
{
    return index >= 0 && index < d->actions.size() ? d->actions.at(index) : nullptr;
}

QList<QAction *> TesseraActionCollection::actions() const
{
    return d->actions;
}

int TesseraActionCollection::count() const
{
    return d->actions.size();
}

bool TesseraActionCollection::isEmpty() const
{
    return d->actions.isEmpty();
}

QList<QAction *> TesseraActionCollection::actionsWithoutGroup() const
{
    QList<QAction *> result;
    for (QAction *action : std::as_const(d->actions)) {
        if (!action->actionGroup())
            result.append(action);
    }
    return result;
}

QList<QActionGroup *> TesseraActionCollection::actionGroups() const
{
    QList<QActionGroup *> result;
    for (QAction *action : std::as_const(d->actions)) {
        if (QActionGroup *group = action->actionGroup(); group && !result.contains(group))
            result.append(group);
    }
    return result;
}

QAction *TesseraActionCollection::addAction(const QString &name, QAction *action)
{
    if (!action)
        return nullptr;

    QString indexName = name;
    if (!name.isEmpty()) {
        const QString objectName = action->objectName();
        if (!objectName.isEmpty() && objectName != name)
            qCDebug(STATEFULAPP) << "Registering action" << objectName << "under new name" << name;
        action->setObjectName(name);
    } else {
        indexName = action->objectName();
    }
    if (indexName.isEmpty()) {
        indexName = QString::asprintf("unnamed-%p", static_cast<void *>(action));
        action->setObjectName(indexName);
    }

    if (d->actionByName.value(indexName) == action)
        return action;

    if (!NAuthorized::authorizeAction(indexName)) {
        action->setEnabled(false);
        action->setVisible(false);
        action->blockSignals(true);
    }

    if (QAction *previous = d->actionByName.value(indexName))
        takeAction(previous);
    if (d->listedActions.contains(action))
        d->removeEntries(action);

    d->actionByName.insert(indexName, action);
    d->actions.append(action);
    d->listedActions.insert(action);

    connect(action, &QObject::destroyed, this, [this, action] {
        d->actionDestroyed(action);
    });
    d->connectForwarding(action);

    Q_EMIT inserted(action);
    Q_EMIT actionsChanged();
    Q_EMIT changed();
    return action;
}

void TesseraActionCollection::addActions(const QList<QAction *> &actions)
{
    for (QAction *action : actions)
        addAction(action->objectName(), action);
}

QAction *TesseraActionCollection::takeAction(QAction *action)
{
    if (!action || !d->listedActions.contains(action))
        return nullptr;
    // Every entry pointing at the action goes, also one left under a former object name.
    d->removeEntries(action);
    action->disconnect(this);
    Q_EMIT actionsChanged();
    Q_EMIT changed();
    return action;
}

void TesseraActionCollection::removeAction(QAction *action)
{
    delete takeAction(action);
}

void TesseraActionCollection::clear()
{
    const QList<QAction *> listed = std::exchange(d->actions, {});
    d->listedActions.clear();
    d->actionByName.clear();
    d->stored.clear();
    for (QAction *action : listed) {
        action->disconnect(this);
        delete action;
    }
    Q_EMIT actionsChanged();
}

void TesseraActionCollection::insertAction(ActionData *data)
{
    if (!data)
        return;
    if (!d->declaredActions.contains(data)) {
        d->declaredActions.append(data);
        data->setParent(this);
    }
    d->registerDeclared(data);
}

QQmlListProperty<ActionData> TesseraActionCollection::qmlActions()
{
    return QQmlListProperty<ActionData>(this, nullptr, &TesseraActionCollectionPrivate::appendAction,
                                        &TesseraActionCollectionPrivate::actionCount, &TesseraActionCollectionPrivate::actionAt, nullptr);
}

QQmlListProperty<ActionMenu> TesseraActionCollection::menus()
{
    return QQmlListProperty<ActionMenu>(this, nullptr, &TesseraActionCollectionPrivate::appendMenu,
                                        &TesseraActionCollectionPrivate::menuCount, &TesseraActionCollectionPrivate::menuAt,
                                        &TesseraActionCollectionPrivate::clearMenus);
}

void TesseraActionCollection::insertMenu(ActionMenu *menu)
{
    if (!menu || d->menus.contains(menu))
        return;
    d->menus.append(menu);
    menu->setCollection(this);
    menu->setParent(this);
    for (auto signal : {&ActionMenu::mergedActionsChanged, &ActionMenu::mergedItemsChanged, &ActionMenu::mergedMenusChanged,
                        &ActionMenu::nameChanged, &ActionMenu::textChanged, &ActionMenu::iconNameChanged}) {
        connect(menu, signal, this, &TesseraActionCollection::menusChanged, Qt::UniqueConnection);
    }
    // A menu that QML destroys on its own must not stay listed.
    connect(menu, &QObject::destroyed, this, [this, menu] {
        if (d->menus.removeAll(menu))
            Q_EMIT menusChanged();
    });
    Q_EMIT menusChanged();
}

QList<ActionMenu *> TesseraActionCollection::registeredMenus() const
{
    return d->menus;
}

void TesseraActionCollection::componentComplete()
{
    d->qmlComplete = true;
    if (!d->application)
        return;
    d->insertDeclared();
}

bool TesseraActionCollection::isQmlComplete() const
{
    return d->qmlComplete;
}

ActionCollectionAttached *TesseraActionCollection::qmlAttachedProperties(QObject *object)
{
    return new ActionCollectionAttached(object);
}

QKeySequence TesseraActionCollection::defaultShortcut(QAction *action)
{
    const QList<QKeySequence> shortcuts = defaultShortcuts(action);
    return shortcuts.isEmpty() ? QKeySequence() : shortcuts.first();
}

QList<QKeySequence> TesseraActionCollection::defaultShortcuts(QAction *action)
{
    if (!action)
        return {};
    return action->property(defaultShortcutsProperty).value<QList<QKeySequence>>();
}

void TesseraActionCollection::setDefaultShortcut(QAction *action, const QKeySequence &shortcut)
{
    setDefaultShortcuts(action, {shortcut});
}

void TesseraActionCollection::setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
{
    if (!action)
        return;
    action->setShortcuts(shortcuts);
    action->setProperty(defaultShortcutsProperty, QVariant::fromValue(shortcuts));
}

bool TesseraActionCollection::isShortcutsConfigurable(QAction *action)
{
    if (!action)
        return false;
    const QVariant value = action->property(configurableProperty);
    return value.isValid() ? value.toBool() : true;
}

void TesseraActionCollection::setShortcutsConfigurable(QAction *action, bool configurable)
{
    if (action)
        action->setProperty(configurableProperty, configurable);
}

QString TesseraActionCollection::configGroup() const
{
    return d->configGroup;
}

void TesseraActionCollection::setConfigGroup(const QString &group)
{
    d->configGroup = group;
}

bool TesseraActionCollection::configIsGlobal() const
{
    return d->configIsGlobal;
}

void TesseraActionCollection::setConfigGlobal(bool global)
{
    d->configIsGlobal = global;
}

void TesseraActionCollection::readSettings(NConfigGroup *config)
{
    NConfigGroup applicationGroup;
    if (!config) {
        applicationGroup = d->applicationGroup();
        config = &applicationGroup;
    }
    const QString where = TesseraActionCollectionPrivate::whereOf(*config);
    const bool exists = config->exists();
    for (auto it = d->actionByName.cbegin(); it != d->actionByName.cend(); ++it)
        d->readShortcuts(*config, where, exists, it.key(), it.value());
}

void TesseraActionCollection::writeSettings(NConfigGroup *config, bool writeAll, QAction *oneAction) const
{
    NConfigGroup applicationGroup;
    if (!config) {
        applicationGroup = d->applicationGroup();
        config = &applicationGroup;
    }
    QStringList names;
    for (auto it = d->actionByName.cbegin(); it != d->actionByName.cend(); ++it) {
        if (it.value() && (!oneAction || it.value() == oneAction))
            names.append(it.key());
    }
    d->save(*config, names, writeAll, QDeadlineTimer(savePatience), config == &applicationGroup ? nullptr : config->config());
}

void TesseraActionCollection::slotActionTriggered()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        Q_EMIT actionTriggered(action);
}

void TesseraActionCollection::slotActionHovered()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        Q_EMIT actionHovered(action);
}

void TesseraActionCollection::connectNotify(const QMetaMethod &signal)
{
    if (!(d->forwardHovered && d->forwardTriggered)) {
        if (signal == QMetaMethod::fromSignal(&TesseraActionCollection::actionHovered) && !d->forwardHovered) {
            d->forwardHovered = true;
            for (QAction *action : std::as_const(d->actions))
                connect(action, &QAction::hovered, this, &TesseraActionCollection::slotActionHovered, Qt::UniqueConnection);
        } else if (signal == QMetaMethod::fromSignal(&TesseraActionCollection::actionTriggered) && !d->forwardTriggered) {
            d->forwardTriggered = true;
            for (QAction *action : std::as_const(d->actions))
                connect(action, &QAction::triggered, this, &TesseraActionCollection::slotActionTriggered, Qt::UniqueConnection);
        }
    }
    QObject::connectNotify(signal);
}

// ActionCollectionAttached

ActionCollectionAttached::ActionCollectionAttached(QObject *parent)
    : QObject(parent)
{
    liveAttached().append(this);
    rebind();
}

ActionCollectionAttached::~ActionCollectionAttached()
{
    liveAttached().removeAll(this);
    QObject::disconnect(m_insertedConnection);
}

QString ActionCollectionAttached::collection() const
{
    return m_collection;
}

void ActionCollectionAttached::setCollection(const QString &collection)
{
    if (collection == m_collection)
        return;
    m_collection = collection;
    rebind();
    Q_EMIT collectionChanged();
}

QVariant ActionCollectionAttached::action() const
{
    return m_action;
}

void ActionCollectionAttached::setAction(const QVariant &action)
{
    QString name;
    if (action.metaType() == QMetaType::fromType<QString>()) {
        name = action.toString();
    } else if (action.canConvert<int>()) {
        bool ok = false;
        const int id = action.toInt(&ok);
        if (ok)
            name = NStandardActions::name(static_cast<NStandardActions::StandardAction>(id));
    }
    if (name == m_action)
        return;
    m_action = name;
    rebind();
    Q_EMIT actionChanged();
}

void ActionCollectionAttached::rebindAll()
{
    const auto attached = liveAttached();
    for (ActionCollectionAttached *object : attached)
        object->rebind();
}

void ActionCollectionAttached::rebind()
{
    QObject::disconnect(m_insertedConnection);
    QObject *target = parent();

    if (m_boundData) {
        m_boundData->removeTarget(target);
        m_boundData.clear();
    }
    if (m_boundAction) {
        QQmlProperty property(target, QStringLiteral("fromQAction"));
        if (property.isValid() && property.isWritable())
            property.write(QVariant::fromValue<QObject *>(nullptr));
        m_boundAction.clear();
    }
    if (m_collection.isEmpty() || m_action.isEmpty())
        return;

    QAction *plainAction = nullptr;
    for (TesseraActionCollection *collection : TesseraActionCollection::allCollections()) {
        if (collection->name() != m_collection)
            continue;
        QObject::disconnect(m_insertedConnection);
        m_insertedConnection = connect(collection, &TesseraActionCollection::inserted, this, &ActionCollectionAttached::rebind);
        QAction *found = collection->action(m_action);
        if (auto *data = qobject_cast<ActionData *>(found)) {
            m_boundData = data;
            data->addTarget(target);
            return;
        }
        if (found) {
            plainAction = found;
            break;
        }
    }

    if (plainAction) {
        QQmlProperty property(target, QStringLiteral("fromQAction"));
        if (property.isValid() && property.isWritable()) {
            property.write(QVariant::fromValue<QObject *>(plainAction));
            m_boundAction = plainAction;
        }
    }
}

// TesseraActionCollectionQml

TesseraActionCollectionQml::TesseraActionCollectionQml(QObject *parent)
    : TesseraActionCollection(parent)
{
}

void TesseraActionCollectionQml::classBegin()
{
}

void TesseraActionCollectionQml::componentComplete()
{
    TesseraActionCollection::componentComplete();
}

/*
 * Declares the QML action types. An ActionContext nests through parentContext and reports
 * contextActive. An ActionData holds a list of contexts, picks the active one with the highest
 * priority and lets it gate visibility and enabled state. It mirrors its state onto target
 * objects, of which the primary QML action is one, and forwards its triggers to that primary
 * action; IconGroup is its icon property and writes straight to the same primary action.
 * StandardActionData fills an ActionData from the standard actions, and ActionGroup exposes
 * QActionGroup to QML.
 */
#pragma once

#include "statefulapp_export.h"

#include <QAction>
#include <QActionGroup>
#include <QColor>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// IconGroup keeps a pointer back to its owning action, so the type is named before its definition.
class ActionData;

// A named activation scope: actions that list contexts are active while one of them is.
class STATEFULAPP_EXPORT ActionContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool contextActive READ contextActive NOTIFY contextActiveChanged)
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY priorityChanged)
    Q_PROPERTY(ActionContext *parentContext READ parentContext WRITE setParentContext NOTIFY parentContextChanged)

public:
    explicit ActionContext(QObject *parent = nullptr);

    bool active() const;
    void setActive(bool active);
    bool contextActive() const;
    int priority() const;
    void setPriority(int priority);
    ActionContext *parentContext() const;
    void setParentContext(ActionContext *parentContext);

Q_SIGNALS:
    void activeChanged();
    void contextActiveChanged();
    void priorityChanged();
    void parentContextChanged();

private Q_SLOTS:
    void updateContextActive();

private:
    // True by default, so a context with no settings is active.
    bool m_active = true;
    // Cached effective state: m_active combined with the parent's contextActive.
    bool m_contextActive = true;
    // When several of one action's contexts are active, the higher value wins; ties go to the
    // earlier-listed context.
    int m_priority = 0;
    // Guarded, so a destroyed parent reads null, and the next recomputation then depends on
    // m_active alone.
    QPointer<ActionContext> m_parentContext;
    // Kept so that setParentContext can drop the link to the previous parent.
    QMetaObject::Connection m_parentConnection;
};

// The icon of an ActionData: a theme name or a source, with the size and colour that the
// action's primary QML action gets.
class STATEFULAPP_EXPORT IconGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool cache READ cache WRITE setCache NOTIFY cacheChanged)

public:
    // Parented to its owner, and it keeps the owner to reach the primary action.
    explicit IconGroup(ActionData *owner);

    QString name() const;
    void setName(const QString &name);
    QString source() const;
    void setSource(const QString &source);
    double width() const;
    void setWidth(double width);
    double height() const;
    void setHeight(double height);
    QColor color() const;
    void setColor(const QColor &color);
    bool cache() const;
    void setCache(bool cache);

Q_SIGNALS:
    void nameChanged();
    void sourceChanged();
    void widthChanged();
    void heightChanged();
    void colorChanged();
    void cacheChanged();

private:
    // Writes one dotted icon property, such as icon.name, to the owner's primary action.
    void writeToPrimary(const char *property, const QVariant &value) const;

    ActionData *const m_owner;
    QString m_name;
    QString m_source;
    // -1 until set, and written to targets as it is.
    double m_width = -1.0;
    double m_height = -1.0;
    // Transparent until set.
    QColor m_color = Qt::transparent;
    bool m_cache = true;
};

// A QAction declared in QML: a name to register it under, an icon group, default shortcuts,
// activation contexts, a primary QML action triggered with it, and target objects that
// mirror it.
class STATEFULAPP_EXPORT ActionData : public QAction, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(IconGroup *icon READ iconGroup CONSTANT)
    Q_PROPERTY(QActionGroup *actionGroup READ actionGroup WRITE setActionGroup NOTIFY actionGroupChanged)
    Q_PROPERTY(QObject *action READ primaryAction WRITE setPrimaryAction NOTIFY actionChanged)
    Q_PROPERTY(QQmlListProperty<ActionContext> contexts READ contexts)
    Q_PROPERTY(bool contextActive READ contextActive NOTIFY contextActiveChanged)
    Q_PROPERTY(ActionContext *activeContext READ activeContext NOTIFY activeContextChanged)
    Q_PROPERTY(bool contextEnabled READ contextEnabled WRITE setContextEnabled NOTIFY contextEnabledChanged)
    Q_PROPERTY(bool contextVisible READ contextVisible WRITE setContextVisible NOTIFY contextVisibleChanged)
    Q_PROPERTY(QVariant defaultAlternateShortcut READ defaultAlternateShortcut WRITE setDefaultAlternateShortcut NOTIFY
                   defaultAlternateShortcutChanged)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY changed)
    Q_PROPERTY(QVariant defaultShortcut READ defaultShortcut WRITE setDefaultShortcut NOTIFY defaultShortcutChanged)

public:
    explicit ActionData(QObject *parent = nullptr);
    ~ActionData() override;

    QString name() const;
    void setName(const QString &name);
    IconGroup *iconGroup() const;
    QActionGroup *actionGroup() const;
    void setActionGroup(QActionGroup *group);
    QObject *primaryAction() const;
    void setPrimaryAction(QObject *action);
    // The QML list of contexts; it offers append, count, at and clear only.
    QQmlListProperty<ActionContext> contexts();
    bool contextActive() const;
    ActionContext *activeContext() const;
    bool contextEnabled() const;
    void setContextEnabled(bool contextEnabled);
    bool contextVisible() const;
    void setContextVisible(bool contextVisible);
    QVariant defaultShortcut() const;
    void setDefaultShortcut(const QVariant &shortcut);
    QVariant defaultAlternateShortcut() const;
    void setDefaultAlternateShortcut(const QVariant &shortcut);

    // Targets receive the action's state on every change, and a set primary action is always one
    // of them.
    void addTarget(QObject *target);
    void removeTarget(QObject *target);

    // Empty; all the work waits for componentComplete.
    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void nameChanged();
    void defaultShortcutChanged();
    void defaultAlternateShortcutChanged();
    void actionGroupChanged();
    void actionChanged();
    void contextActiveChanged();
    void activeContextChanged();
    void contextEnabledChanged();
    void contextVisibleChanged();

private Q_SLOTS:
    void syncPrimaryAction();
    void forwardTriggered();
    void updateContextState();

private:
    friend class IconGroup;
    void syncTargets();
    void syncTarget(QObject *target);
    void appendContext(ActionContext *context);
    void clearContexts();
    void applyDefaultShortcuts();

    static void appendContext(QQmlListProperty<ActionContext> *list, ActionContext *context);
    static qsizetype contextCount(QQmlListProperty<ActionContext> *list);
    static ActionContext *contextAt(QQmlListProperty<ActionContext> *list, qsizetype index);
    static void clearContexts(QQmlListProperty<ActionContext> *list);

    QString m_name;
    // Created in the constructor as a child and never replaced; it is exposed as the constant icon
    // property.
    IconGroup *m_icon;
    QPointer<QActionGroup> m_actionGroup;
    // Also held in m_targets; guarded, so a destroyed primary action reads null.
    QPointer<QObject> m_primaryAction;
    // Every object that syncTargets mirrors, the primary action included; entries may read null
    // until the destroyed handler removes them.
    QList<QPointer<QObject>> m_targets;
    // appendContext keeps out nulls and duplicates; an entry reads null only between its
    // destruction and removal.
    QList<QPointer<ActionContext>> m_contexts;
    // Three per context, cut together by clearContexts and the destructor.
    QList<QMetaObject::Connection> m_contextConnections;
    // Invalid until first set; after that it always holds a normalized QKeySequence.
    QVariant m_defaultShortcut;
    QVariant m_defaultAlternateShortcut;
    // Enabled and visible as set outside gating, from code, QML or the primary action; the
    // effective values are these after context gating.
    bool m_baseEnabled = true;
    bool m_baseVisible = true;
    // Whether an inactive context disables or hides the action; both are on by default.
    bool m_contextEnabled = true;
    bool m_contextVisible = true;
    // True when there are no contexts or at least one is active.
    bool m_contextActive = true;
    QPointer<ActionContext> m_activeContext;
    // Set only around updateContextState's setVisible and setEnabled, so those changes leave the
    // base values alone.
    bool m_updating = false;
    // Set while a trigger is forwarded to the primary action, so the trigger cannot come back.
    bool m_forwarding = false;
};

// An ActionData filled from one of the standard actions.
class STATEFULAPP_EXPORT StandardActionData : public ActionData
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StandardAction standardAction READ standardAction WRITE setStandardAction NOTIFY standardActionChanged REQUIRED)

public:
    // The identifiers of the standard actions, in their order.
    // clang-format off
    enum StandardAction {
        // Every value must equal NStandardActions::StandardAction's value of the same name; a
        // static_assert in the source checks four of them at compile time.
        ActionNone = 0,
        New, Open, OpenRecent, Save, SaveAs, Revert, Close, Print, PrintPreview, Mail, Quit,
        Undo, Redo, Cut, Copy, Paste, SelectAll, Deselect, Find, FindNext, FindPrev, Replace,
        ActualSize, FitToPage, FitToWidth, FitToHeight, ZoomIn, ZoomOut, Zoom, Redisplay,
        Up, Back, Forward, Home, Prior, Next, Goto, GotoPage, GotoLine, FirstPage, LastPage,
        DocumentBack, DocumentForward, AddBookmark, EditBookmarks, Spelling,
        ShowMenubar, ShowToolbar, ShowStatusbar, KeyBindings, Preferences, ConfigureToolbars,
        HelpContents, WhatsThis, ReportBug, AboutApp, AboutNoven, ConfigureNotifications,
        FullScreen, Clear, SwitchApplicationLanguage, DeleteFile, RenameFile, MoveToTrash,
        Donate, HamburgerMenu,
    };
    // clang-format on
    Q_ENUM(StandardAction)

    explicit StandardActionData(QObject *parent = nullptr);

    StandardAction standardAction() const;
    void setStandardAction(StandardAction standardAction);

Q_SIGNALS:
    void standardActionChanged();

private:
    // ActionNone until QML sets the required property; setStandardAction then fills in the action.
    StandardAction m_standardAction = ActionNone;
};

// An exclusive or non-exclusive group of actions.
class STATEFULAPP_EXPORT ActionGroup : public QActionGroup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool exclusive READ isExclusive WRITE setExclusive)

public:
    explicit ActionGroup(QObject *parent = nullptr);
};

#pragma once

#include "statefulapp_export.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class AbstractTesseraApplication;
class ActionData;
class ActionMenu;
class ActionCollectionAttached;
class NConfigGroup;
class TesseraActionCollectionPrivate;

// A named registry of actions. It keeps each action's default shortcuts and whether they may
// be configured, and reads and writes the actions' shortcuts in one group of the
// application's configuration.
class STATEFULAPP_EXPORT TesseraActionCollection : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("abstracttesseraapplication.h")
    Q_MOC_INCLUDE("actiondata.h")
    Q_MOC_INCLUDE("actionmenu.h")
    Q_CLASSINFO("DefaultProperty", "actions")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(AbstractTesseraApplication *application READ application WRITE setApplication NOTIFY applicationChanged)
    Q_PROPERTY(QQmlListProperty<ActionData> actions READ qmlActions NOTIFY actionsChanged)
    Q_PROPERTY(QQmlListProperty<ActionMenu> menus READ menus NOTIFY menusChanged)
    Q_PROPERTY(QString configGroup READ configGroup WRITE setConfigGroup)
    Q_PROPERTY(bool configIsGlobal READ configIsGlobal WRITE setConfigGlobal)

public:
    explicit TesseraActionCollection(QObject *parent = nullptr, const QString &name = {});
    ~TesseraActionCollection() override;

    static const QList<TesseraActionCollection *> &allCollections();

    QString name() const;
    void setName(const QString &name);
    QString componentName() const;
    void setComponentName(const QString &name);
    QString componentDisplayName() const;
    void setComponentDisplayName(const QString &displayName);
    QString text() const;
    void setText(const QString &text);
    AbstractTesseraApplication *application() const;
    void setApplication(AbstractTesseraApplication *application);

    Q_INVOKABLE QAction *action(const QString &name) const;
    QAction *action(int index) const;
    QList<QAction *> actions() const;
    int count() const;
    bool isEmpty() const;
    QList<QAction *> actionsWithoutGroup() const;
    QList<QActionGroup *> actionGroups() const;

    Q_INVOKABLE QAction *addAction(const QString &name, QAction *action);
    void addActions(const QList<QAction *> &actions);
    QAction *takeAction(QAction *action);
    void removeAction(QAction *action);
    void clear();

    void insertAction(ActionData *data);
    QQmlListProperty<ActionData> qmlActions();
    QQmlListProperty<ActionMenu> menus();
    void insertMenu(ActionMenu *menu);
    QList<ActionMenu *> registeredMenus() const;
    void componentComplete();
    bool isQmlComplete() const;
    static ActionCollectionAttached *qmlAttachedProperties(QObject *object);

    static QKeySequence defaultShortcut(QAction *action);
    static QList<QKeySequence> defaultShortcuts(QAction *action);
    static void setDefaultShortcut(QAction *action, const QKeySequence &shortcut);
    Q_INVOKABLE static void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts);
    static bool isShortcutsConfigurable(QAction *action);
    static void setShortcutsConfigurable(QAction *action, bool configurable);

    QString configGroup() const;
    void setConfigGroup(const QString &group);
    bool configIsGlobal() const;
    void setConfigGlobal(bool global);

    // A null group stands for the collection's group of the application configuration.
    void readSettings(NConfigGroup *config = nullptr);
    // Writes the shortcuts that differ from the defaults (all of them with writeAll) and
    // deletes the stored entries of the others; only oneAction when it is given. A save that
    // cannot be made now (another instance of the application is saving, the file cannot be
    // written) writes nothing and is made again later, from the event loop, and at the latest
    // when the application quits or the collection goes, with the shortcuts chosen now, also
    // for actions gone by then; what cannot be made even then is named in a warning. A save
    // made later gives way to a change another instance saved after it was asked for.
    void writeSettings(NConfigGroup *config = nullptr, bool writeAll = false, QAction *oneAction = nullptr) const;

Q_SIGNALS:
    void inserted(QAction *action);
    void changed();
    void menusChanged();
    void actionHovered(QAction *action);
    void actionTriggered(QAction *action);
    void nameChanged();
    void textChanged();
    void applicationChanged();
    void actionsChanged();

protected Q_SLOTS:
    virtual void slotActionTriggered();

private Q_SLOTS:
    void slotActionHovered();

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    friend class TesseraActionCollectionPrivate;
    std::unique_ptr<TesseraActionCollectionPrivate> d;
};

// Binds the object it is attached to to a named action of a named collection: an ActionData
// gets the object as a target, a plain action goes into the object's "fromQAction".
class STATEFULAPP_EXPORT ActionCollectionAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString collection READ collection WRITE setCollection NOTIFY collectionChanged)
    Q_PROPERTY(QVariant action READ action WRITE setAction NOTIFY actionChanged)

public:
    explicit ActionCollectionAttached(QObject *parent);
    ~ActionCollectionAttached() override;

    QString collection() const;
    void setCollection(const QString &collection);
    QVariant action() const;
    void setAction(const QVariant &action);

    void rebind();
    static void rebindAll();

Q_SIGNALS:
    void collectionChanged();
    void actionChanged();

private:
    QString m_collection;
    QString m_action;
    QPointer<ActionData> m_boundData;
    QPointer<QAction> m_boundAction;
    QMetaObject::Connection m_insertedConnection;
};

// The collection as QML declares it.
class STATEFULAPP_EXPORT TesseraActionCollectionQml : public TesseraActionCollection, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(ActionCollection)
    QML_ATTACHED(ActionCollectionAttached)

public:
    explicit TesseraActionCollectionQml(QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override;
};

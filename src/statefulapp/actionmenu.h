/*
 * Declares ActionMenu, registered for QML as ActionMenuData. Its writable properties describe one
 * menu, and its read-only merged properties give the combined content of every menu that shares
 * its name path.
 */
#pragma once

#include "statefulapp_export.h"

#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class TesseraActionCollection;
class ActionMenuPrivate;

// One menu of named actions and separators, with submenus, inside an action collection. Menus
// of one path (the chain of menu names from the top) merge across every collection of an
// application.
class STATEFULAPP_EXPORT ActionMenu : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_MOC_INCLUDE("tesseraactioncollection.h")
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(ActionMenuData)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString iconName READ iconName WRITE setIconName NOTIFY iconNameChanged)
    Q_PROPERTY(bool menuBarVisible READ menuBarVisible WRITE setMenuBarVisible NOTIFY menuBarVisibleChanged)
    Q_PROPERTY(QStringList actions READ actions WRITE setActions NOTIFY actionsChanged)
    Q_PROPERTY(QQmlListProperty<QObject> items READ items NOTIFY itemsChanged)
    Q_PROPERTY(TesseraActionCollection *collection READ collection NOTIFY collectionChanged)
    Q_PROPERTY(QQmlListProperty<ActionMenu> menus READ menus NOTIFY menusChanged)
    Q_PROPERTY(QStringList mergedActions READ mergedActions NOTIFY mergedActionsChanged)
    Q_PROPERTY(QVariantList mergedItems READ mergedItems NOTIFY mergedItemsChanged)
    Q_PROPERTY(QVariantList mergedMenus READ mergedMenus NOTIFY mergedMenusChanged)

public:
    explicit ActionMenu(QObject *parent = nullptr);
    ~ActionMenu() override;

    QString name() const;
    void setName(const QString &name);
    QString text() const;
    void setText(const QString &text);
    QString iconName() const;
    void setIconName(const QString &iconName);
    bool menuBarVisible() const;
    void setMenuBarVisible(bool visible);
    QStringList actions() const;
    void setActions(const QStringList &actions);
    // List properties backed by the static callbacks below: QML can append, count, index and
    // clear, but not replace entries.
    QQmlListProperty<QObject> items();
    QQmlListProperty<ActionMenu> menus();
    TesseraActionCollection *collection() const;
    // Also sets the collection of each submenu, recursively.
    void setCollection(TesseraActionCollection *collection);
    ActionMenu *parentMenu() const;

    // Looks the name up in this menu's collection; null without one.
    Q_INVOKABLE QObject *resolveAction(const QString &name) const;
    // Computed anew on each read from the contributing menus on this menu's path.
    QStringList mergedActions() const;
    QVariantList mergedItems() const;
    QVariantList mergedMenus() const;
    // Menus registered in the collections of this menu's application, or of its own collection
    // alone, with their submenus, each listed once.
    QList<ActionMenu *> contributingMenus() const;
    // Names from the top menu down to this one.
    QStringList menuPath() const;
    // Makes each contributing menu emit its merged signals, or only this one when there are none.
    void notifyMergedChanges();

    void classBegin() override;
    // Tells the other menus of this path that their merged lists changed.
    void componentComplete() override;

    static void appendItem(QQmlListProperty<QObject> *list, QObject *item);
    static qsizetype itemCount(QQmlListProperty<QObject> *list);
    static QObject *itemAt(QQmlListProperty<QObject> *list, qsizetype index);
    static void clearItems(QQmlListProperty<QObject> *list);
    static void appendMenu(QQmlListProperty<ActionMenu> *list, ActionMenu *menu);
    static qsizetype menuCount(QQmlListProperty<ActionMenu> *list);
    static ActionMenu *menuAt(QQmlListProperty<ActionMenu> *list, qsizetype index);
    static void clearMenus(QQmlListProperty<ActionMenu> *list);

Q_SIGNALS:
    void nameChanged();
    void textChanged();
    void iconNameChanged();
    void menuBarVisibleChanged();
    void actionsChanged();
    void itemsChanged();
    void collectionChanged();
    void menusChanged();
    void mergedItemsChanged();
    void mergedActionsChanged();
    void mergedMenusChanged();

private:
    // Whether other merges with this menu: equal paths and the same application, or the same
    // collection when neither has an application.
    bool countsFor(const ActionMenu *other) const;
    void emitMergedSignals();
    // Every menu of announcing emits its merged signals, as one change.
    static void announceMergedChanges(const QList<ActionMenu *> &announcing);
    // Passes a change of this menu on to the menus that hold it: each emits mergedMenusChanged.
    void passChangeUp();

    // Private state, owned by the menu.
    std::unique_ptr<ActionMenuPrivate> d;
};

#pragma once

#include "statefulapp_export.h"

#include "tesseraactioncollection.h"

#include <QAbstractListModel>
#include <QAction>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

#include <memory>

class AbstractTesseraApplicationPrivate;

// An application's action hub: its main collection ("main"), the standard actions and
// menus, the command bar and shortcuts models, a configuration view, and the requests (open
// the command bar, the shortcuts editor, the about pages) as signals that a window answers.
class STATEFULAPP_EXPORT AbstractTesseraApplication : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract class, subclass it in C++")
    Q_PROPERTY(QSortFilterProxyModel *actionsModel READ actionsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *shortcutsModel READ shortcutsModel CONSTANT)
    Q_PROPERTY(QObject *configurationView READ configurationView WRITE setConfigurationView NOTIFY configurationViewChanged)

public:
    explicit AbstractTesseraApplication(QObject *parent = nullptr);
    ~AbstractTesseraApplication() override;

    // Reads the stored shortcuts of every collection of the application.
    void readSettings();

    QSortFilterProxyModel *actionsModel();
    QAbstractListModel *shortcutsModel();

    Q_INVOKABLE QAction *action(const QString &actionName);
    // The main collection first, then every other collection whose application is this one.
    Q_INVOKABLE virtual QList<TesseraActionCollection *> actionCollections() const;
    TesseraActionCollection *mainCollection() const;

    QObject *configurationView() const;
    void setConfigurationView(QObject *view);

    // Creates the standard actions and menus; subclasses that add actions call it first and
    // readSettings() after.
    virtual void setupActions();

Q_SIGNALS:
    void openAboutPage();
    void openAboutNovenPage();
    void openNCommandBarAction();
    void shortcutsEditorAction();
    void configurationViewChanged();
    void actionCollectionsChanged();

private:
    std::unique_ptr<AbstractTesseraApplicationPrivate> d;
};

// The application object as QML declares it: standard actions and stored shortcuts from the
// start.
class STATEFULAPP_EXPORT DeclarativeApplication : public AbstractTesseraApplication
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Application)

public:
    explicit DeclarativeApplication(QObject *parent = nullptr);
    ~DeclarativeApplication() override;

    void setupActions() override;
};

#pragma once

#include "abstracttesseraapplication.h"

#include <QtQml/qqml.h>

// The base type in this module's type information too (without a name of its own here), so that
// tools reading only this module's types know the default application is an application.
struct AbstractTesseraApplicationBase {
    Q_GADGET
    QML_FOREIGN(AbstractTesseraApplication)
    QML_ANONYMOUS
};

// The application object of windows that bring none of their own: standard actions, menus
// and the user's stored shortcuts. One per QML engine.
class DefaultTesseraApplication : public AbstractTesseraApplication
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DefaultTesseraApplication(QObject *parent = nullptr);

    // Also reloads the stored shortcuts.
    void setupActions() override;
};

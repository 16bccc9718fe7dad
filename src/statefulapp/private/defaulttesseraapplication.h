#pragma once

#include "abstracttesseraapplication.h"

#include <QtQml/qqmlregistration.h>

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

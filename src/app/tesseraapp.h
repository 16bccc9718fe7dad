#pragma once

#include "tesseraapp_export.h"

#include <QAnyStringView>
#include <QObject>

class QQmlApplicationEngine;
class TesseraAppPrivate;

// Starts a Qt Quick application with the set's defaults: constructing it applies
// TesseraAppDefaults to the running application.
class TESSERAAPP_EXPORT TesseraApp : public QObject
{
public:
    TesseraApp();
    ~TesseraApp() override;

    // Installs a localized context as the engine's root context object unless one is
    // there, then loads the main type typeName of module uri (from the application's
    // resources at either resource prefix, or the import path). True when the engine has a
    // root object afterwards.
    bool start(QAnyStringView uri, QAnyStringView typeName, QQmlApplicationEngine *engine);

private:
    TesseraAppPrivate *const d = nullptr;
};

#pragma once

#include "tesseraapp_export.h"

#include <QAnyStringView>

class QGuiApplication;
class QQmlApplicationEngine;

namespace TesseraAppDefaults
{
// Applies the set's process-wide defaults: graphics reset notification, the colour scheme
// manager and the "org.noven.zephyr" controls style. The application is not consulted.
TESSERAAPP_EXPORT void apply(QGuiApplication *app);

// Loads the main type typeName of module uri, which the application's resources may hold at
// either resource prefix ("/" or "/qt/qml"). When that gives no root object, shows a
// window with the warnings the engine reported while loading instead. True when the engine
// has a root object afterwards, the error window included.
TESSERAAPP_EXPORT bool load(QAnyStringView uri, QAnyStringView typeName, QQmlApplicationEngine *engine);
}

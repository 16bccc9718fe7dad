#pragma once

#include "tesseraapp_export.h"

#include <QAnyStringView>

class QObject;
class QQmlApplicationEngine;
class QQmlComponent;
class QQmlEngine;

namespace TesseraAppInternal
{
// Stands in for Qt.createComponent(uri, typeName) and QQmlApplicationEngine::loadFromModule,
// which Qt 6.4 lacks (6.5): a small document that imports the module and declares the type is
// compiled on the caller's engine, so the component's root object is an instance of the type
// and initial properties apply to it. A missing module or type leaves the component in the
// Error status with the engine's error text. Both first let the engine find modules in the
// resources (addResourceImportPaths).
TESSERAAPP_EXPORT QQmlComponent *createComponent(QQmlEngine *engine, QAnyStringView uri, QAnyStringView typeName,
                                                 QObject *parent = nullptr);

// Loads the type as the engine's root object. The engine reports a missing module or type
// through its warnings before this returns.
void loadFromModule(QQmlApplicationEngine *engine, QAnyStringView uri, QAnyStringView typeName);
}

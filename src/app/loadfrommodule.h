#pragma once

#include <QAnyStringView>

class QQmlApplicationEngine;

namespace TesseraAppInternal
{
// Stands in for QQmlApplicationEngine::loadFromModule(uri, typeName), which Qt 6.4 lacks
// (6.5): loads a document that imports the module and instantiates the type. The engine
// reports a missing module or type through its warnings before this returns.
void loadFromModule(QQmlApplicationEngine *engine, QAnyStringView uri, QAnyStringView typeName);
}

#pragma once

#include <QAnyStringView>

class QQmlEngine;

namespace TesseraAppInternal
{
// Qt 6.4 engines look for modules neither in the resource folder "qrc:/qt/qml", which
// qt_add_qml_module fills with RESOURCE_PREFIX /qt/qml and which later Qt versions search by
// themselves, nor at the resource root, where qt_add_qml_module of Qt 6.4 puts a module by
// default. Without these an installed application finds its own module only while a copy of
// its qmldir lies beside the executable, as it does in its build folder.
//
// Adds "qrc:/qt/qml" to the engine's import paths, and "qrc:/" when the module uri keeps its
// qmldir there; a path the engine has already is not added again.
void addResourceImportPaths(QQmlEngine *engine, QAnyStringView uri);
}

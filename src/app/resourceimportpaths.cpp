/*
 * Adds resource-based module import paths to an engine, skipping any path the engine already
 * lists.
 */
#include "resourceimportpaths.h"

#include <QFile>
#include <QQmlEngine>

namespace TesseraAppInternal
{
namespace
{
void addImportPath(QQmlEngine *engine, const QString &path)
{
    if (!engine->importPathList().contains(path)) {
        engine->addImportPath(path);
    }
}
}

void addResourceImportPaths(QQmlEngine *engine, QAnyStringView uri)
{
    addImportPath(engine, QStringLiteral("qrc:/qt/qml"));
    // A uri such as org.noven.tessera maps to :/org/noven/tessera/qmldir. The resource root is
    // added only when that file exists; an empty uri never adds it.
    const QString modulePath = uri.toString().replace(u'.', u'/');
    if (!modulePath.isEmpty() && QFile::exists(QStringLiteral(":/%1/qmldir").arg(modulePath))) {
        addImportPath(engine, QStringLiteral("qrc:/"));
    }
}
}

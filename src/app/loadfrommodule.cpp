#include "loadfrommodule.h"

#include "resourceimportpaths.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QUrl>

namespace TesseraAppInternal
{
namespace
{
struct ModuleTypeDocument {
    QByteArray text;
    QUrl url;
};

// The document's folder is imported implicitly, so it must be one that no module can own: a
// module at "qrc:/<uri path>/" that declares the type itself would resolve the type name to its
// own document there, and find this one instead ("<type> is instantiated recursively"). A
// folder name with a hyphen and a dotted one are no part of any module path.
ModuleTypeDocument moduleTypeDocument(QAnyStringView uri, QAnyStringView typeName)
{
    const QString module = uri.toString();
    const QString type = typeName.toString();
    return {QStringLiteral("import %1\n%2 {}\n").arg(module, type).toUtf8(),
            QUrl(QStringLiteral("qrc:/load-from-module/%1/%2.qml").arg(module, type))};
}
}

QQmlComponent *createComponent(QQmlEngine *engine, QAnyStringView uri, QAnyStringView typeName, QObject *parent)
{
    if (!engine) {
        qWarning("createComponent: no QML engine for %s %s", qPrintable(uri.toString()), qPrintable(typeName.toString()));
        return nullptr;
    }
    addResourceImportPaths(engine, uri);
    const ModuleTypeDocument document = moduleTypeDocument(uri, typeName);
    auto component = new QQmlComponent(engine, parent);
    component->setData(document.text, document.url);
    return component;
}

void loadFromModule(QQmlApplicationEngine *engine, QAnyStringView uri, QAnyStringView typeName)
{
    // The application engine keeps its root objects and reports them itself, so the
    // document is loaded through it rather than through a component of our own.
    addResourceImportPaths(engine, uri);
    const ModuleTypeDocument document = moduleTypeDocument(uri, typeName);
    engine->loadData(document.text, document.url);
}
}

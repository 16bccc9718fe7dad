#include "loadfrommodule.h"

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

ModuleTypeDocument moduleTypeDocument(QAnyStringView uri, QAnyStringView typeName)
{
    const QString module = uri.toString();
    const QString type = typeName.toString();
    return {QStringLiteral("import %1\n%2 {}\n").arg(module, type).toUtf8(),
            QUrl(QStringLiteral("qrc:/%1/%2.qml").arg(QString(module).replace(u'.', u'/'), type))};
}
}

QQmlComponent *createComponent(QQmlEngine *engine, QAnyStringView uri, QAnyStringView typeName, QObject *parent)
{
    if (!engine) {
        qWarning("createComponent: no QML engine for %s %s", qPrintable(uri.toString()), qPrintable(typeName.toString()));
        return nullptr;
    }
    const ModuleTypeDocument document = moduleTypeDocument(uri, typeName);
    auto component = new QQmlComponent(engine, parent);
    component->setData(document.text, document.url);
    return component;
}

void loadFromModule(QQmlApplicationEngine *engine, QAnyStringView uri, QAnyStringView typeName)
{
    // The application engine keeps its root objects and reports them itself, so the
    // document is loaded through it rather than through a component of our own.
    const ModuleTypeDocument document = moduleTypeDocument(uri, typeName);
    engine->loadData(document.text, document.url);
}
}

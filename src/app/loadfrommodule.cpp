#include "loadfrommodule.h"

#include <QQmlApplicationEngine>
#include <QUrl>

namespace TesseraAppInternal
{
void loadFromModule(QQmlApplicationEngine *engine, QAnyStringView uri, QAnyStringView typeName)
{
    const QString module = uri.toString();
    const QString type = typeName.toString();
    const QByteArray document = QStringLiteral("import %1\n%2 {}\n").arg(module, type).toUtf8();
    engine->loadData(document, QUrl(QStringLiteral("qrc:/%1/%2.qml").arg(QString(module).replace(u'.', u'/'), type)));
}
}

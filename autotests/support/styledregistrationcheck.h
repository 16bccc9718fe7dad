// Checks what a style plug-in's registerTypes() picks for each framework style name.
#pragma once

#include <styleselector.h>

#include <QQmlExtensionPlugin>
#include <QTest>

#include <private/qqmlmetatype_p.h>

namespace VantileTest
{

// Columns "style" and "folder": the framework style names to register under and the folder
// each one selects. Only "Material" itself selects the Material documents.
inline void addStyleRows()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("folder");

    const QString material = QStringLiteral("styles/Material/");
    QTest::newRow("Material") << QStringLiteral("Material") << material;
    QTest::newRow("material") << QStringLiteral("material") << QString();
    QTest::newRow("MATERIAL") << QStringLiteral("MATERIAL") << QString();
    QTest::newRow("MaterialX") << QStringLiteral("MaterialX") << QString();
    QTest::newRow("Material ") << QStringLiteral("Material ") << QString();
    QTest::newRow(" Material") << QStringLiteral(" Material") << QString();
    QTest::newRow("Basic") << QStringLiteral("Basic") << QString();
    QTest::newRow("empty") << QString() << QString();
}

struct StyledRegistration {
    QString baseUrl; // the module's resource directory, with a closing "/"
    QList<const char *> types; // in registration order
    QList<const char *> withoutVariant; // types always served from baseUrl
    QList<const char *> notRegistered; // module types the registration must leave alone
};

// Registers into the fresh module uri under style and checks every type: at 1.0, in order,
// from baseUrl + folder (types without a variant from baseUrl).
inline void checkStyledRegistration(QQmlExtensionPlugin *plugin, const QByteArray &uri, const QString &style, const QString &folder,
                                    const StyledRegistration &expected)
{
    QVERIFY(plugin);
    Tessera::Platform::StyleSelector::setStyle(style);
    plugin->registerTypes(uri.constData());

    int previousIndex = -1;
    for (const char *name : expected.types) {
        const QQmlType type = QQmlMetaType::qmlType(QString::fromLatin1(uri + '/' + name), QTypeRevision::fromVersion(1, 0));
        QVERIFY2(type.isValid(), name);
        const QString typeFolder = expected.withoutVariant.contains(name) ? QString() : folder;
        QCOMPARE(type.sourceUrl(), QUrl(expected.baseUrl + typeFolder + QLatin1String(name) + QLatin1String(".qml")));
        QCOMPARE(type.version(), QTypeRevision::fromVersion(1, 0));
        QVERIFY2(type.index() > previousIndex, name);
        previousIndex = type.index();
    }
    for (const char *name : expected.notRegistered) {
        QVERIFY2(!QQmlMetaType::qmlType(QString::fromLatin1(uri + '/' + name), QTypeRevision::fromVersion(1, 0)).isValid(), name);
    }
}

}

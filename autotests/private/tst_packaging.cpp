// How the translation module is packaged: its qmldir in the plug-in's resources, the plug-in
// entry points, the module versions and the compiled-unit lookup.
#include <private/qqmlmetatype_p.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QTest>

#include <memory>

namespace
{
// Used both for the plug-in metadata's uri and in the import line of importVersions.
const char *const moduleUri = "org.noven.vantile.private";
// Resource path of the compiled I18n.qml unit. compiledUnitLookup builds its qrc: and file:
// variants from it.
const QString unitPath = QStringLiteral("/qt/qml/org/noven/vantile/private/I18n.qml");
}

class PackagingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void qmldirInResources();
    void pluginMetaData();
    void pluginInstance();
    void importVersions_data();
    void importVersions();
    void compiledUnitLookup_data();
    void compiledUnitLookup();

private:
    // Loaded once in initTestCase and kept loaded for every later test.
    QPluginLoader m_loader{QStringLiteral(PRIVATE_PLUGIN_PATH)};
};

void PackagingTest::initTestCase()
{
    // The later tests read the qmldir and cached units from the plug-in's resources, which exist
    // only once the library is loaded.
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
}

void PackagingTest::qmldirInResources()
{
    QFile qmldir(QStringLiteral(":/qt/qml/org/noven/vantile/private/qmldir"));
    QVERIFY(qmldir.open(QIODevice::ReadOnly));
    // Compared byte for byte, so line order and the final newline both matter.
    const QByteArray expected = "module org.noven.vantile.private\n"
                                "linktarget private-plugin\n"
                                "optional plugin private-plugin\n"
                                "classname org_noven_vantile_privatePlugin\n"
                                "typeinfo private-plugin.qmltypes\n"
                                "depends org.noven.lingo\n"
                                "prefer :/qt/qml/org/noven/vantile/private/\n"
                                "singleton I18n 254.0 I18n.qml\n"
                                "singleton SafeArea 254.0 SafeArea.qml\n";
    QCOMPARE(qmldir.readAll(), expected);
}

void PackagingTest::pluginMetaData()
{
    const QJsonObject metaData = m_loader.metaData();
    QCOMPARE(metaData.value(QLatin1String("IID")).toString(), QStringLiteral("org.qt-project.Qt.QQmlEngineExtensionInterface"));
    QCOMPARE(metaData.value(QLatin1String("className")).toString(), QStringLiteral("org_noven_vantile_privatePlugin"));
    const QJsonArray uris = metaData.value(QLatin1String("uri")).toArray();
    // Exactly one uri, this module's.
    QCOMPARE(uris, QJsonArray({QString::fromLatin1(moduleUri)}));
}

void PackagingTest::pluginInstance()
{
    // The same file m_loader already loaded, so resolve() finds the exported entry point.
    QLibrary library(QStringLiteral(PRIVATE_PLUGIN_PATH));
    using InstanceFunction = QObject *(*)();
    const auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);

    QObject *first = instance();
    QVERIFY(qobject_cast<QQmlEngineExtensionPlugin *>(first));
    QCOMPARE(first->metaObject()->className(), "org_noven_vantile_privatePlugin");
    // Unparented: the instance is not owned by any object.
    QCOMPARE(first->parent(), nullptr);
    // The entry point, called again or through the loader, returns the same object.
    QCOMPARE(instance(), first);
    QCOMPARE(m_loader.instance(), first);

    // Once destroyed, the next call makes a new one.
    delete first;
    QObject *second = instance();
    QVERIFY(qobject_cast<QQmlEngineExtensionPlugin *>(second));
    QCOMPARE(instance(), second);
}

void PackagingTest::importVersions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("importable");

    // Only major version 254 imports, with any minor from 0 to 254, or no version at all. Majors
    // 255, 253 and 1 are refused.
    QTest::newRow("unversioned") << QString() << true;
    QTest::newRow("254.0") << QStringLiteral("254.0") << true;
    QTest::newRow("254.100") << QStringLiteral("254.100") << true;
    QTest::newRow("254.254") << QStringLiteral("254.254") << true;
    QTest::newRow("255.0") << QStringLiteral("255.0") << false;
    QTest::newRow("253.0") << QStringLiteral("253.0") << false;
    QTest::newRow("1.0") << QStringLiteral("1.0") << false;
}

void PackagingTest::importVersions()
{
    QFETCH(QString, version);
    QFETCH(bool, importable);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    QQmlComponent component(&engine);
    const QString source =
        QStringLiteral("import QtQml\nimport %1 %2\nQtObject { readonly property string domain: I18n.translationDomain }\n")
            .arg(QLatin1String(moduleUri), version);
    component.setData(source.toUtf8(), QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("import.qml"))));

    if (!importable) {
        // The import line itself is refused.
        QVERIFY(component.isError());
        QVERIFY2(component.errorString().contains(QStringLiteral("import.qml:2 ")), qPrintable(component.errorString()));
        return;
    }
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY(object);
    // Proves the singleton actually loaded, through a value it exposes.
    QCOMPARE(object->property("domain").toString(), QStringLiteral("vantile6"));
}

void PackagingTest::compiledUnitLookup_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("found");

    // qrc: URLs that differ only in their spelling must reach the same unit.
    QTest::newRow("resource path") << QUrl(QStringLiteral("qrc:") + unitPath) << true;
    QTest::newRow("extra dot segment") << QUrl(QStringLiteral("qrc:/qt/qml/org/noven/vantile/./private/I18n.qml")) << true;
    QTest::newRow("doubled slash") << QUrl(QStringLiteral("qrc:/qt/qml/org/noven/vantile/private//I18n.qml")) << true;
    QTest::newRow("no leading slash") << QUrl(QStringLiteral("qrc:qt/qml/org/noven/vantile/private/I18n.qml")) << true;
    QTest::newRow("dot-dot segment") << QUrl(QStringLiteral("qrc:/qt/qml/org/noven/vantile/private/../private/I18n.qml")) << true;
    // A file: URL is not looked up, even with the same path.
    QTest::newRow("file scheme") << QUrl(QStringLiteral("file:") + unitPath) << false;
    QTest::newRow("unknown document") << QUrl(QStringLiteral("qrc:/qt/qml/org/noven/vantile/private/Missing.qml")) << false;
    QTest::newRow("empty path") << QUrl(QStringLiteral("qrc:")) << false;
}

void PackagingTest::compiledUnitLookup()
{
    QFETCH(QUrl, url);
    QFETCH(bool, found);

    QQmlMetaType::CachedUnitLookupError status = QQmlMetaType::CachedUnitLookupError::NoError;
    // The canonical unit must exist, or every row's comparison would be meaningless.
    const QQmlPrivate::CachedQmlUnit *canonical = QQmlMetaType::findCachedCompilationUnit(QUrl(QStringLiteral("qrc:") + unitPath), &status);
    QVERIFY(canonical);

    const QQmlPrivate::CachedQmlUnit *unit = QQmlMetaType::findCachedCompilationUnit(url, &status);
    if (found) {
        QCOMPARE(unit, canonical);
        QCOMPARE(status, QQmlMetaType::CachedUnitLookupError::NoError);
    } else {
        QCOMPARE(unit, nullptr);
    }
}

// A core application with no GUI, enough for loading plug-ins and compiling QML objects.
QTEST_GUILESS_MAIN(PackagingTest)
#include "tst_packaging.moc"

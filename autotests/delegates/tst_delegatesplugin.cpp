// DelegatesPlugin as the engine loads it: metadata, and the documents its registration picks
// for each framework style name.
#include <styleselector.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlExtensionPlugin>
#include <QTest>

#include <private/qqmlmetatype_p.h>

class TestDelegatesPlugin : public QObject
{
    Q_OBJECT

private:
    QPluginLoader m_loader{QStringLiteral(VANTILE_QML_DIR "/org/noven/vantile/delegates/libdelegates-plugin.so")};
    int m_registrations = 0;

private Q_SLOTS:
    void metadata()
    {
        const QJsonObject metaData = m_loader.metaData();
        QCOMPARE(metaData.value(QLatin1String("IID")).toString(), QStringLiteral("org.qt-project.Qt.QQmlExtensionInterface"));
        QCOMPARE(metaData.value(QLatin1String("className")).toString(), QStringLiteral("DelegatesPlugin"));
        const QJsonArray uris = metaData.value(QLatin1String("uri")).toArray();
        QCOMPARE(uris, QJsonArray{QStringLiteral("org.noven.vantile.delegates")});
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
        QVERIFY(qobject_cast<QQmlExtensionPlugin *>(m_loader.instance()));
        QCOMPARE(m_loader.instance(), m_loader.instance());
    }

    void registration_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("folder");

        const QString material = QStringLiteral("styles/Material/");
        QTest::newRow("Material") << QStringLiteral("Material") << material;
        QTest::newRow("material") << QStringLiteral("material") << QString();
        QTest::newRow("MATERIAL") << QStringLiteral("MATERIAL") << QString();
        QTest::newRow("MaterialX") << QStringLiteral("MaterialX") << QString();
        QTest::newRow(" Material") << QStringLiteral(" Material") << QString();
        QTest::newRow("Basic") << QStringLiteral("Basic") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void registration()
    {
        QFETCH(QString, style);
        QFETCH(QString, folder);

        auto *plugin = qobject_cast<QQmlExtensionPlugin *>(m_loader.instance());
        QVERIFY(plugin);
        // Each row registers into a module of its own: the choice is made once per registration.
        const QByteArray uri = "vantiletest.delegates" + QByteArray::number(++m_registrations);
        Tessera::Platform::StyleSelector::setStyle(style);
        plugin->registerTypes(uri.constData());

        const QString base = QStringLiteral("qrc:/qt/qml/org/noven/vantile/delegates/");
        int previousIndex = -1;
        for (const char *name : {"RoundedItemDelegate", "CheckDelegate", "RadioDelegate", "IndicatorItemDelegate"}) {
            const QQmlType type = QQmlMetaType::qmlType(QString::fromLatin1(uri + '/' + name), QTypeRevision::fromVersion(1, 0));
            QVERIFY2(type.isValid(), name);
            QCOMPARE(type.sourceUrl(), QUrl(base + folder + QLatin1String(name) + QLatin1String(".qml")));
            // Registered in this order.
            QVERIFY2(type.index() > previousIndex, name);
            previousIndex = type.index();
        }
        // The single-look types come from the qmldir, never from this registration.
        for (const char *name : {"RoundedTreeDelegate", "DefaultContentItem", "SubtitleContentItem"}) {
            QVERIFY(!QQmlMetaType::qmlType(QString::fromLatin1(uri + '/' + name), QTypeRevision::fromVersion(1, 0)).isValid());
        }
    }
};

QTEST_GUILESS_MAIN(TestDelegatesPlugin)
#include "tst_delegatesplugin.moc"

// DelegatesPlugin as the engine loads it: metadata, and the documents its registration picks
// for each framework style name.
#include "styledregistrationcheck.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlExtensionPlugin>
#include <QTest>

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
        VantileTest::addStyleRows();
    }

    void registration()
    {
        QFETCH(QString, style);
        QFETCH(QString, folder);

        // Each row registers into a module of its own: the choice is made once per registration.
        const QByteArray uri = "vantiletest.delegates" + QByteArray::number(++m_registrations);
        VantileTest::checkStyledRegistration(qobject_cast<QQmlExtensionPlugin *>(m_loader.instance()), uri, style, folder,
                                             {QStringLiteral("qrc:/qt/qml/org/noven/vantile/delegates/"),
                                              {"RoundedItemDelegate", "CheckDelegate", "RadioDelegate", "IndicatorItemDelegate"},
                                              {},
                                              // The single-look types come from the qmldir.
                                              {"RoundedTreeDelegate", "DefaultContentItem", "SubtitleContentItem"}});
    }
};

QTEST_GUILESS_MAIN(TestDelegatesPlugin)
#include "tst_delegatesplugin.moc"

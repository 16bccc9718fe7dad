// FormCardPlugin as the engine loads it: the documents its registration picks for each
// framework style name, in its order.
#include <styleselector.h>

#include <QPluginLoader>
#include <QQmlExtensionPlugin>
#include <QTest>

#include <private/qqmlmetatype_p.h>

class TestFormCardPlugin : public QObject
{
    Q_OBJECT

private:
    QPluginLoader m_loader{QStringLiteral(VANTILE_QML_DIR "/org/noven/vantile/formcard/libformcard-plugin.so")};
    int m_registrations = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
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
        QTest::newRow("Material ") << QStringLiteral("Material ") << QString();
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
        const QByteArray uri = "vantiletest.formcard" + QByteArray::number(++m_registrations);
        Tessera::Platform::StyleSelector::setStyle(style);
        plugin->registerTypes(uri.constData());

        const QString base = QStringLiteral("qrc:/qt/qml/org/noven/vantile/formcard/");
        int previousIndex = -1;
        for (const char *name : {"FormCard", "FormCardDialog", "FormCardPage", "FormDelegateBackground", "FormHeader"}) {
            const QQmlType type = QQmlMetaType::qmlType(QString::fromLatin1(uri + '/' + name), QTypeRevision::fromVersion(1, 0));
            QVERIFY2(type.isValid(), name);
            const QString expectedFolder = qstrcmp(name, "FormCardPage") == 0 ? QString() : folder;
            QCOMPARE(type.sourceUrl(), QUrl(base + expectedFolder + QLatin1String(name) + QLatin1String(".qml")));
            QCOMPARE(type.version(), QTypeRevision::fromVersion(1, 0));
            // Registered in this order.
            QVERIFY2(type.index() > previousIndex, name);
            previousIndex = type.index();
        }
        // The other documents come from the qmldir, never from this registration.
        for (const char *name : {"AbstractFormDelegate", "FormTextDelegate", "FormCardUnits", "MaterialCardBackground"}) {
            QVERIFY(!QQmlMetaType::qmlType(QString::fromLatin1(uri + '/' + name), QTypeRevision::fromVersion(1, 0)).isValid());
        }
    }
};

QTEST_GUILESS_MAIN(TestFormCardPlugin)
#include "tst_formcardplugin.moc"

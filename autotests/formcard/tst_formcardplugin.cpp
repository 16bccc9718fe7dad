// FormCardPlugin as the engine loads it: the documents its registration picks for each
// framework style name, in its order.
#include "styledregistrationcheck.h"

#include <QPluginLoader>
#include <QQmlExtensionPlugin>
#include <QTest>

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
        VantileTest::addStyleRows();
    }

    void registration()
    {
        QFETCH(QString, style);
        QFETCH(QString, folder);

        // Each row registers into a module of its own: the choice is made once per registration.
        const QByteArray uri = "vantiletest.formcard" + QByteArray::number(++m_registrations);
        VantileTest::checkStyledRegistration(qobject_cast<QQmlExtensionPlugin *>(m_loader.instance()), uri, style, folder,
                                             {QStringLiteral("qrc:/qt/qml/org/noven/vantile/formcard/"),
                                              {"FormCard", "FormCardDialog", "FormCardPage", "FormDelegateBackground", "FormGridContainer", "FormHeader"},
                                              {"FormCardPage"},
                                              // The other documents come from the qmldir.
                                              {"AbstractFormDelegate", "FormTextDelegate", "FormCardUnits", "MaterialCardBackground"}});
    }
};

QTEST_GUILESS_MAIN(TestFormCardPlugin)
#include "tst_formcardplugin.moc"

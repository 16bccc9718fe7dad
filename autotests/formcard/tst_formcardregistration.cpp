// Which documents serve the style-dependent types, for one framework style per process:
// registration happens once, at the first import of the module.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

// The expected style comes from VANTILE_EXPECTED_LOOK. Each function creates one type and checks
// which of the two documents' own properties it carries.
class TestFormCardRegistration : public QObject
{
    Q_OBJECT

private:
    // Supplies both imports, so body holds only the object. On failure it prints the component's
    // errors and returns null, which the callers' QVERIFY reports.
    std::unique_ptr<QObject> create(const QByteArray &body)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport org.noven.vantile.formcard\n" + body, QUrl(QStringLiteral("qrc:/tst.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qWarning().noquote() << component.errorString();
        }
        return object;
    }

    bool materialExpected() const
    {
        // Only the exact value "Material" expects the Material documents. Any other value, or
        // none, expects the others.
        return qEnvironmentVariable("VANTILE_EXPECTED_LOOK") == QLatin1String("Material");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Registration waits until the first create, since the module is imported only there.
        m_engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    }

    // Loading the module makes the quality enumeration known by name, before any password
    // is rated.
    void qualityMetaType()
    {
        // Importing the module in any document is enough to register the enumeration's name.
        QVERIFY(create("Item {}"));
        const QMetaType type = QMetaType::fromName("PasswordHealth::Quality");
        QVERIFY(type.isValid());
        QVERIFY(type.flags().testFlag(QMetaType::IsEnumeration));
    }

    void delegateBackground()
    {
        const auto background = create("FormDelegateBackground { control: null }");
        QVERIFY(background);
        // Each document has a property the other lacks, so for either style exactly one of the two
        // is valid.
        QCOMPARE(background->property("stateOpacity").isValid(), materialExpected());
        QCOMPARE(background->property("_colorOpacity").isValid(), !materialExpected());
        // No control: square on all corners.
        QCOMPARE(background->property("_topRadius").toReal(), 0.0);
        QCOMPARE(background->property("_bottomRadius").toReal(), 0.0);
    }

    void cardAndHeader()
    {
        const auto card = create("FormCard {}");
        QVERIFY(card);
        QCOMPARE(card->property("_roundedScale").isValid(), materialExpected());
        // A border width of 0 is expected with Material and 1 otherwise.
        QCOMPARE(card->property("_borderWidth").toReal(), materialExpected() ? 0.0 : 1.0);

        const auto header = create("FormHeader {}");
        QVERIFY(header);
        // Only the Material header has a positive horizontal inset.
        QCOMPARE(header->property("_horizontalInset").toReal() > 0, materialExpected());
    }

    void gridContainer()
    {
        const auto container = create("FormGridContainer {}");
        QVERIFY(container);
        QCOMPARE(container->property("_roundedScale").isValid(), materialExpected());
        QCOMPARE(container->property("_borderWidth").toReal(), materialExpected() ? 0.0 : 1.0);
    }

    void dialog()
    {
        const auto dialog = create("FormCardDialog {}");
        QVERIFY(dialog);
        QCOMPARE(dialog->property("_roundedScale").isValid(), materialExpected());
    }

    // Never from the style folder.
    void page()
    {
        const auto page = create("FormCardPage {}");
        QVERIFY(page);
        QVERIFY(page->property("cards").isValid());
    }

private:
    // One engine serves every function, so the module is registered once for the whole process.
    QQmlEngine m_engine;
};

QTEST_MAIN(TestFormCardRegistration)
#include "tst_formcardregistration.moc"

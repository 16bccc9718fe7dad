// Vantile::registerStyledTypes, the registration of the styled modules' hand-written plug-ins,
// through the fixture module vantiletest.styled (documents Styled and Plain, each with a
// Material variant; Plain is registered as a type without one).
#include <styledtyperegistration.h>
#include <styleselector.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using Tessera::Platform::StyleSelector;

// All tests share one engine and the process-wide style, so the order of registration matters:
// vantiletest.styled is fixed in initTestCase, and every later registration uses a fresh URI.
class StyledTypeRegistrationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void pluginRegistersByStyle();
    void styleSelection_data();
    void styleSelection();
    void relativeUrlSkipped_data();
    void relativeUrlSkipped();

private:
    // The look of a new <type> from module uri, or the component's errors.
    QString look(const QByteArray &uri, const QString &type);

    // Shared by every test; look() compiles into it, and it keeps the fixture import path added in
    // initTestCase.
    QQmlEngine m_engine;
    QList<QByteArray> m_uris; // registered URIs stay alive for the process
};

void StyledTypeRegistrationTest::initTestCase()
{
    // Makes the fixture module vantiletest.styled importable from the build's fixture directory.
    m_engine.addImportPath(QStringLiteral(FIXTURE_QML_DIR));
    // The plug-in registers its types when the module is first imported: under "Material".
    StyleSelector::setStyle(QStringLiteral("Material"));
    // This first import loads the plug-in and registers under "Material", so Styled resolves to
    // its Material variant from then on.
    QCOMPARE(look("vantiletest.styled", QStringLiteral("Styled")), QStringLiteral("Styled Material"));
}

void StyledTypeRegistrationTest::init()
{
    // init runs before each test function and each data row; any warning (the pattern matches any
    // character) fails the test unless it was declared with ignoreMessage, as relativeUrlSkipped
    // does.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

QString StyledTypeRegistrationTest::look(const QByteArray &uri, const QString &type)
{
    QQmlComponent component(&m_engine);
    // A one-line document that imports the module at version 1.0 and instantiates the type; it is
    // given a local file URL in the current directory.
    component.setData(QStringLiteral("import %1 1.0\n%2 {}\n").arg(QLatin1String(uri), type).toUtf8(),
                      QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("look.qml"))));
    // On failure the errors are returned in place of the look, so a mismatch prints them, and
    // relativeUrlSkipped can search them for "is not installed".
    if (!component.isReady()) {
        return component.errorString();
    }
    const std::unique_ptr<QObject> object(component.create());
    // The object is deleted when look() returns; only its look property is kept.
    return object ? object->property("look").toString() : component.errorString();
}

void StyledTypeRegistrationTest::pluginRegistersByStyle()
{
    // Switching to "Basic" now must not change vantiletest.styled, since its types were registered
    // under "Material".
    StyleSelector::setStyle(QStringLiteral("Basic"));
    // The choice was made once, at registration.
    QCOMPARE(look("vantiletest.styled", QStringLiteral("Styled")), QStringLiteral("Styled Material"));
    // Plain was registered without a variant, so it keeps its base look under any style.
    QCOMPARE(look("vantiletest.styled", QStringLiteral("Plain")), QStringLiteral("Plain base"));
}

void StyledTypeRegistrationTest::styleSelection_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("styledLook");

    // Only the exact name "Material" selects the variant: other casing, a leading or trailing
    // blank, a longer name, "Basic" and an empty style all give the base look.
    QTest::newRow("Material") << QStringLiteral("Material") << QStringLiteral("Styled Material");
    QTest::newRow("lower case") << QStringLiteral("material") << QStringLiteral("Styled base");
    QTest::newRow("upper case") << QStringLiteral("MATERIAL") << QStringLiteral("Styled base");
    QTest::newRow("trailing blank") << QStringLiteral("Material ") << QStringLiteral("Styled base");
    QTest::newRow("leading blank") << QStringLiteral(" Material") << QStringLiteral("Styled base");
    QTest::newRow("longer name") << QStringLiteral("MaterialX") << QStringLiteral("Styled base");
    QTest::newRow("Basic") << QStringLiteral("Basic") << QStringLiteral("Styled base");
    QTest::newRow("none") << QString() << QStringLiteral("Styled base");
}

void StyledTypeRegistrationTest::styleSelection()
{
    QFETCH(QString, style);
    QFETCH(QString, styledLook);

    // Each row needs a URI of its own because the style choice is made once per registration; the
    // number comes from m_uris, which relativeUrlSkipped shares, so after the eight rows here its
    // first row is "vantiletest.styled.row8" and no name repeats.
    const QByteArray uri = "vantiletest.styled.row" + QByteArray::number(m_uris.size());
    m_uris.append(uri);
    StyleSelector::setStyle(style);
    // Styled takes the default and has a variant; Plain is passed false, so it is registered
    // without one.
    Vantile::registerStyledTypes(uri.constData(), QStringLiteral("qrc:/qt/qml/vantiletest/styled/"), {{"Styled"}, {"Plain", false}});

    QCOMPARE(look(uri, QStringLiteral("Styled")), styledLook);
    QCOMPARE(look(uri, QStringLiteral("Plain")), QStringLiteral("Plain base"));
}

void StyledTypeRegistrationTest::relativeUrlSkipped_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::newRow("empty") << QString();
    QTest::newRow("relative path") << QStringLiteral("vantiletest/styled/");
}

void StyledTypeRegistrationTest::relativeUrlSkipped()
{
    QFETCH(QString, baseUrl);

    const QByteArray uri = "vantiletest.styled.row" + QByteArray::number(m_uris.size());
    m_uris.append(uri);
    StyleSelector::setStyle(QStringLiteral("Material"));
    // One warning per type: the first skipped type does not end the registration.
    QTest::ignoreMessage(QtWarningMsg, "qmlRegisterType requires absolute URLs.");
    QTest::ignoreMessage(QtWarningMsg, "qmlRegisterType requires absolute URLs.");
    Vantile::registerStyledTypes(uri.constData(), baseUrl, {{"Styled"}, {"Plain", false}});

    // With every type skipped, nothing was registered under the URI, so the import itself fails.
    QVERIFY(look(uri, QStringLiteral("Styled")).contains(QStringLiteral("is not installed")));
}

QTEST_GUILESS_MAIN(StyledTypeRegistrationTest)
#include "tst_styledtyperegistration.moc"

/*
 * Tests the basis shim: the fuzzy matcher's match flag and score order, the licence values, and
 * the application data as native code and QML see it. QML cases come from createQml, which wraps a
 * body in a QtObject importing org.noven.basis, and contribute calls a QML function by name. init
 * makes every warning fail the test, so a QML error that only warns still fails. The application
 * data is process-wide and QTest runs the slots in declaration order, so
 * applicationDataFollowsQtUntilSet sees only Qt's values, before qmlView sets data of its own.
 * main sets the name tst_basis, which the tests expect.
 */
#include <naboutdata.h>
#include <nbasis.h>
#include <nfuzzymatcher.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class BasisTest : public QObject
{
    Q_OBJECT

private:
    // Returns null when the body does not compile; the qWarning of the errors also trips the
    // failOnWarning set in init, so the failing test carries the errors in its log.
    std::unique_ptr<QObject> createQml(QQmlEngine &engine, const QByteArray &body)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport org.noven.basis\nQtObject {\n" + body + "\n}", QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    }

    // If the call fails, result stays an invalid QVariant and the string is empty, the same as a
    // QML function that returns an empty URL.
    static QString contribute(QObject *object)
    {
        QVariant result;
        QMetaObject::invokeMethod(object, "contribute", Q_RETURN_ARG(QVariant, result));
        return result.toString();
    }

private Q_SLOTS:
    void init()
    {
        // ".?" matches any message, an empty one too, so each warning of any kind fails the
        // running test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
    }

    void fuzzyMatch_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matched");
        QTest::newRow("empty pattern") << QString() << QStringLiteral("Quit") << true;
        QTest::newRow("empty pattern, empty text") << QString() << QString() << true;
        QTest::newRow("whole text") << QStringLiteral("quit") << QStringLiteral("Quit") << true;
        QTest::newRow("case ignored") << QStringLiteral("QUIT") << QStringLiteral("quit") << true;
        QTest::newRow("subsequence") << QStringLiteral("ocb") << QStringLiteral("Open Command Bar") << true;
        // Needs case folding beyond ASCII: the capital É must match the small é.
        QTest::newRow("non-ASCII case") << QStringLiteral("ÉCO") << QStringLiteral("école") << true;
        QTest::newRow("wrong order") << QStringLiteral("tq") << QStringLiteral("Quit") << false;
        QTest::newRow("longer than text") << QStringLiteral("quitx") << QStringLiteral("Quit") << false;
        QTest::newRow("empty text") << QStringLiteral("a") << QString() << false;
        // Each pattern letter takes a letter of its own in the text, and "Open" has a single o.
        QTest::newRow("repeated letter needs two") << QStringLiteral("oo") << QStringLiteral("Open") << false;
        // The only c is in "Back", and no b follows it, so the subsequence o, c, b cannot be
        // completed.
        QTest::newRow("letter missing") << QStringLiteral("ocb") << QStringLiteral("Bookmarks: Go Back") << false;
    }

    void fuzzyMatch()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, matched);
        const NFuzzyMatcher::Result result = NFuzzyMatcher::match(pattern, text);
        QCOMPARE(result.matched, matched);
        // A matched non-empty pattern's score is left to fuzzyOrder; only a failed match and an
        // empty pattern must score zero.
        if (!matched || pattern.isEmpty())
            QCOMPARE(result.score, 0);
    }

    void fuzzyOrder_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("bestFirst");
        QTest::newRow("shorter whole-word match first") << QStringLiteral("con")
                                                        << QStringList{QStringLiteral("Configure"), QStringLiteral("Configure Shortcuts"),
                                                                       QStringLiteral("Icon"), QStringLiteral("Open Command Bar")};
        QTest::newRow("word starts beat scattered letters")
            << QStringLiteral("ocb") << QStringList{QStringLiteral("Open Command Bar"), QStringLiteral("Show Console Bar")};
        QTest::newRow("adjacent letters beat word starts, which beat the middle")
            << QStringLiteral("sa") << QStringList{QStringLiteral("Save As"), QStringLiteral("Select All"), QStringLiteral("Reset All")};
        QTest::newRow("camel case counts as a word start")
            << QStringLiteral("fn") << QStringList{QStringLiteral("fileNew"), QStringLiteral("fitnew")};
        QTest::newRow("an early start wins") << QStringLiteral(
            "zoom") << QStringList{QStringLiteral("Zoom In"), QStringLiteral("Go Zoom In"), QStringLiteral("View and Zoom In")};
    }

    // The command bar sorts by score: a better match scores strictly higher.
    void fuzzyOrder()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, bestFirst);
        // Starting at the largest int lets the first text pass on any score; each later text must
        // then score strictly lower than the one before, so a tie fails. With "con", Configure
        // must beat Configure Shortcuts, which must beat Icon, which must beat Open Command Bar.
        int previous = std::numeric_limits<int>::max();
        for (const QString &text : bestFirst) {
            const NFuzzyMatcher::Result result = NFuzzyMatcher::match(pattern, text);
            QVERIFY2(result.matched, qPrintable(text));
            QVERIFY2(result.score < previous, qPrintable(QStringLiteral("%1 scores %2").arg(text).arg(result.score)));
            previous = result.score;
        }
    }

    void licenses()
    {
        // A default licence has key 0 with an empty name and text, and an unknown key such as 4711
        // falls back to the same key 0.
        QCOMPARE(NAboutLicense().key(), 0);
        QVERIFY(NAboutLicense().name().isEmpty());
        QVERIFY(NAboutLicense().text().isEmpty());
        // The keys are compared as plain numbers, so renumbering the licence enum breaks these
        // checks.
        QCOMPARE(NAboutLicense(NAboutLicense::LGPL_V3).key(), 6);
        QCOMPARE(NAboutLicense(NAboutLicense::LGPL_V3).name(), QStringLiteral("LGPL v3"));
        QCOMPARE(NAboutLicense(NAboutLicense::LGPL_V2_1).key(), 7);
        QCOMPARE(NAboutLicense(NAboutLicense::LGPL_V2_1).name(), QStringLiteral("LGPL v2.1"));
        QVERIFY(NAboutLicense(NAboutLicense::LGPL_V2_1).text().contains(QStringLiteral("https://")));
        QCOMPARE(NAboutLicense(NAboutLicense::LicenseKey(4711)).key(), 0);
        QVERIFY(!NBasis::versionString().isEmpty());
    }

    void applicationDataFollowsQtUntilSet()
    {
        // Without setApplicationData the data follows the Qt application: the name set in main,
        // the version and display name set here; components and URLs stay empty.
        QCoreApplication::setApplicationVersion(QStringLiteral("0.5"));
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Basis Test"));
        NAboutData data = NAboutData::applicationData();
        QCOMPARE(data.componentName(), QStringLiteral("tst_basis"));
        QCOMPARE(data.productName(), QStringLiteral("tst_basis"));
        QCOMPARE(data.displayName(), QStringLiteral("Basis Test"));
        QCOMPARE(data.version(), QStringLiteral("0.5"));
        QVERIFY(data.components().isEmpty());
        QVERIFY(data.url(NAboutUrlType::Homepage).isEmpty());
    }

    // Native data reaches QML through the AboutData singleton, which follows later changes.
    void qmlView()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        // Authors, licences and releases are read behind a length check, so before any data is set
        // the bindings give empty strings instead of throwing; after it they are evaluated again.
        auto object = createQml(engine, R"(
            property var data: AboutData
            property string name: AboutData.displayName
            property bool urlIsFunction: typeof AboutData.url === "function"
            function contribute() { return AboutData.url(AboutUrlType.Contribute) }
            property var enumValues: [AboutUrlType.Homepage, AboutUrlType.BugReport, AboutUrlType.Donation,
                AboutUrlType.Contribute, AboutUrlType.VCSBrowser, AboutUrlType.XNovenMatrixRoom, AboutUrlType.XNovenMastodon]
            property string firstAuthor: AboutData.authors.length ? AboutData.authors[0].name + "/" + AboutData.authors[0].task : ""
            property string firstLicense: AboutData.licenses.length ? AboutData.licenses[0].name + "/" + AboutData.licenses[0].spdx : ""
            property string firstRelease: AboutData.releases.length
                ? AboutData.releases[0].version + "/" + AboutData.releases[0].date.getFullYear() + "/" + AboutData.releases[0].url : ""
        )");
        QVERIFY(object);
        QVERIFY(object->property("urlIsFunction").toBool());
        // Before any data is set, the contribute URL is empty and there is no author.
        QCOMPARE(contribute(object.get()), QString());
        // Pins the seven AboutUrlType values to 0 through 6 in the order listed.
        QCOMPARE(object->property("enumValues").toList(), (QVariantList{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(object->property("firstAuthor").toString(), QString());

        QObject *view = object->property("data").value<QObject *>();
        QVERIFY(view);
        // The string-based SIGNAL form is used because the singleton is only known here as a
        // QObject.
        QSignalSpy changed(view, SIGNAL(aboutDataChanged()));

        NAboutData data(QStringLiteral("org.example.app"), QStringLiteral("Example"), QStringLiteral("1.2.3"));
        data.setDesktopFileName(QStringLiteral("org.example.app"));
        data.addAuthor({QStringLiteral("Ada"), QStringLiteral("Maintainer"), QStringLiteral("ada@example.org"), {}, {}, {}});
        data.addLicense(NAboutLicense::GPL_V3);
        data.addRelease({QStringLiteral("1.2.3"), QDate(2026, 3, 1), QStringLiteral("<ul><li>Fixes</li></ul>"),
                         QUrl(QStringLiteral("https://example.org/1.2.3"))});
        data.setUrl(NAboutUrlType::Contribute, QStringLiteral("https://example.org/join"));
        data.addComponent(
            NAboutComponent(QStringLiteral("Lib"), QStringLiteral("A library"), QStringLiteral("2.0"), {}, NAboutLicense::MIT));
        // A single setApplicationData emits aboutDataChanged once, and the QML bindings reading
        // AboutData pick up the new values from it.
        NAboutData::setApplicationData(data);

        QCOMPARE(changed.size(), 1);
        QCOMPARE(object->property("name").toString(), QStringLiteral("Example"));
        QCOMPARE(contribute(object.get()), QStringLiteral("https://example.org/join"));
        QCOMPARE(object->property("firstAuthor").toString(), QStringLiteral("Ada/Maintainer"));
        QCOMPARE(object->property("firstLicense").toString(), QStringLiteral("GPL v3/GPL-3.0-only"));
        // The release's date reaches QML as a JavaScript Date, so getFullYear gives the year set
        // in the QDate.
        QCOMPARE(object->property("firstRelease").toString(), QStringLiteral("1.2.3/2026/https://example.org/1.2.3"));

        // Handed on to the Qt application, so that both tell the same version.
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.2.3"));
        // The application name takes the component name passed first to the constructor, the
        // display name the product name.
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("org.example.app"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Example"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.app"));
        QCOMPARE(NAboutData::applicationData().components().size(), 1);
    }

    // QML reads a list of components with their single licence object.
    void componentsInQml()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        // Imports only QtQml: the list arrives from C++ through setProperty, and each component's
        // licenses property is a single licence object, not a list.
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml\nQtObject { property var components\n"
            "property string text: !components ? '' : components.length + ':' + components[1].name + '/' + components[1].version + '/'"
            " + components[1].description + '/' + components[1].webAddress + '/' + components[1].licenses.key"
            " + '/' + components[1].licenses.name + '/' + (components[0].licenses.text === '') }",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        const QList<NAboutComponent> list{NAboutComponent(QStringLiteral("Platform")),
                                          NAboutComponent(QStringLiteral("Qt"), QStringLiteral("Framework"), QStringLiteral("6.4"),
                                                          QStringLiteral("https://qt.io"), NAboutLicense::LGPL_V3)};
        object->setProperty("components", QVariant::fromValue(list));
        // Reads as count, then name, version, description, web address, licence key and licence
        // name of the second component; key 6 is the LGPL_V3 key checked in licenses. The first
        // component, made from a name alone, has a licence with empty text, hence the trailing
        // true.
        QCOMPARE(object->property("text").toString(), QStringLiteral("2:Qt/6.4/Framework/https://qt.io/6/LGPL v3/true"));
    }
};

int main(int argc, char **argv)
{
    // A QGuiApplication rather than a core one, since the display name and desktop file name
    // belong to it.
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tst_basis"));
    BasisTest test;
    // qExec instead of QTEST_MAIN so the application name is set before any test slot runs.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_basis.moc"

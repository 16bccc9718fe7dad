// The page about Noven reads the application's about data, which only native code sets.
#include <naboutdata.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <memory>

class TestAboutNovenPage : public QObject
{
    Q_OBJECT

private:
    QQmlEngine m_engine;

    // Builds the named type from inline QML that imports the formcard module. If creation fails,
    // the component errors are printed as a warning, which init's failOnWarning turns into a
    // failure, and an empty pointer is returned. The caller owns the created object.
    std::unique_ptr<QObject> create(const QByteArray &type)
    {
        QQmlComponent component(&m_engine);
        component.setData("import org.noven.vantile.formcard\n" + type + " { width: 600; height: 800 }\n",
                          QUrl(QStringLiteral("qrc:/tst.qml")));
        std::unique_ptr<QObject> page(component.create());
        if (!page) {
            qWarning().noquote() << component.errorString();
        }
        return page;
    }

    // Finds a descendant by objectName, searching recursively; returns null when none matches.
    static QObject *child(QObject *page, const char *name)
    {
        return page->findChild<QObject *>(QString::fromLatin1(name));
    }

    // Replaces the process-wide about data the page reads; the version is always "2.0", which is
    // why the tracker links contain version=2.0.
    static void setAboutData(const QString &bugAddress, const QString &productName, const QString &componentName)
    {
        NAboutData data(componentName, QStringLiteral("Sample"), QStringLiteral("2.0"));
        data.setBugAddress(bugAddress);
        data.setProductName(productName);
        NAboutData::setApplicationData(data);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Lets the engine resolve the formcard import from the built QML directory.
        m_engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    }

    void init()
    {
        // ".?" matches every message, so any warning not declared beforehand with ignoreMessage
        // fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
    }

    void bugReport_data()
    {
        QTest::addColumn<QString>("bugAddress");
        QTest::addColumn<QString>("productName");
        QTest::addColumn<QString>("link");

        // An empty address hides the bug section, an e-mail address becomes a mailto link, and a
        // web address is used as is. The default submit address instead goes to the tracker form,
        // with productName split at "/" into product and component.
        const QString tracker = QStringLiteral("https://bugs.noven.org/enter_bug.cgi?format=guided&");
        QTest::newRow("empty") << QString() << QStringLiteral("sample") << QString();
        QTest::newRow("e-mail") << QStringLiteral("bugs@example.org") << QStringLiteral("sample")
                                << QStringLiteral("mailto:bugs@example.org");
        QTest::newRow("web form") << QStringLiteral("https://example.org/bugs") << QStringLiteral("sample")
                                  << QStringLiteral("https://example.org/bugs");
        QTest::newRow("default, with component") << QStringLiteral("submit@bugs.noven.org") << QStringLiteral("sample/general")
                                                 << tracker + QStringLiteral("product=sample&version=2.0&component=general");
        QTest::newRow("default, product alone") << QStringLiteral("submit@bugs.noven.org") << QStringLiteral("sample")
                                                << tracker + QStringLiteral("product=sample&version=2.0");
        // Encoded: a value cannot add keys of its own to the query.
        QTest::newRow("default, encoded") << QStringLiteral("submit@bugs.noven.org") << QStringLiteral("a&format=x/b c")
                                          << tracker + QStringLiteral("product=a%26format%3Dx&version=2.0&component=b%20c");
    }

    void bugReport()
    {
        QFETCH(QString, bugAddress);
        QFETCH(QString, productName);
        QFETCH(QString, link);

        setAboutData(bugAddress, productName, QStringLiteral("sample"));
        const auto page = create("AboutNovenPage");
        QVERIFY(page);
        QCOMPARE(page->property("title").toString(), QStringLiteral("About Noven"));
        QCOMPARE(page->property("_bugReportUrl").toString(), link);
        // The header and card are hidden exactly when the link is empty, so the link item is
        // checked only when shown.
        QCOMPARE(child(page.get(), "reportBugsHeader")->property("visible").toBool(), !link.isEmpty());
        QCOMPARE(child(page.get(), "reportBugsCard")->property("visible").toBool(), !link.isEmpty());
        if (!link.isEmpty()) {
            QCOMPARE(child(page.get(), "reportBugLink")->property("url").toString(), link);
        }
    }

    void donation_data()
    {
        QTest::addColumn<QString>("componentName");
        QTest::addColumn<QString>("link");
        // The component name is percent-encoded into the query, so the space becomes %20; with no
        // component the link has no query at all.
        QTest::newRow("component") << QStringLiteral("my app") << QStringLiteral("https://noven.org/donate?app=my%20app");
        QTest::newRow("no component") << QString() << QStringLiteral("https://noven.org/donate");
    }

    void donation()
    {
        QFETCH(QString, componentName);
        QFETCH(QString, link);

        setAboutData(QString(), QString(), componentName);
        const auto page = create("AboutNovenPage");
        QVERIFY(page);
        QCOMPARE(child(page.get(), "donateLink")->property("url").toString(), link);
        QCOMPARE(child(page.get(), "getInvolvedLink")->property("url").toString(),
                 QStringLiteral("https://community.noven.org/Get_Involved"));
        QCOMPARE(child(page.get(), "developerDocumentationLink")->property("url").toString(), QStringLiteral("https://develop.noven.org/"));
    }

    // The former name warns once for each page made, and is the same page.
    void deprecatedName()
    {
        setAboutData(QStringLiteral("bugs@example.org"), QStringLiteral("sample"), QStringLiteral("sample"));
        const QRegularExpression warning(QStringLiteral("AboutNoven is deprecated, use AboutNovenPage instead$"));
        for (int i = 0; i < 2; ++i) {
            // One ignoreMessage covers one warning, so it is set again on each pass. Otherwise the
            // second page's warning would trip failOnWarning, which is how the test shows the
            // warning repeats per page.
            QTest::ignoreMessage(QtWarningMsg, warning);
            const auto page = create("AboutNoven");
            QVERIFY(page);
            QCOMPARE(page->property("_bugReportUrl").toString(), QStringLiteral("mailto:bugs@example.org"));
            // The old name gives the same page: a QQuickItem with the same bug link.
            QVERIFY(page->inherits("QQuickItem"));
        }
    }
};

QTEST_MAIN(TestAboutNovenPage)
#include "tst_aboutnovenpage.moc"

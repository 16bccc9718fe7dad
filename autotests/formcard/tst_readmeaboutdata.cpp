// The README's ways of filling the about data, run as written there: the Qt application's name
// and version alone, the native about data (setAboutData() of the README), and an object of the
// same shape given to a page in QML. Each page shows what it was given, without a warning.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// The README's example, which defines setAboutData().
#include <aboutdata.cpp>

class TestReadmeAboutData : public QObject
{
    Q_OBJECT

private:
    QQmlEngine m_engine;

    std::unique_ptr<QObject> create(const QByteArray &document, const QUrl &url)
    {
        QQmlComponent component(&m_engine);
        component.setData(document, url);
        std::unique_ptr<QObject> page(component.create());
        if (!page) {
            qWarning().noquote() << component.errorString();
        }
        return page;
    }

    std::unique_ptr<QObject> createDefaultPage()
    {
        return create("import org.noven.vantile.formcard\nAboutPage {}\n", QUrl(QStringLiteral("qrc:/tst.qml")));
    }

    // An object of the page by name: a QObject child or an item of its visual tree.
    static QObject *child(QObject *page, const char *name)
    {
        const QString objectName = QString::fromLatin1(name);
        if (QObject *object = page->findChild<QObject *>(objectName))
            return object;
        QList<QQuickItem *> items{qobject_cast<QQuickItem *>(page)};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            if (!item)
                continue;
            if (item->objectName() == objectName)
                return item;
            if (QObject *object = item->findChild<QObject *>(objectName))
                return object;
            items.append(item->childItems());
        }
        return nullptr;
    }

    static QVariant childProperty(QObject *page, const char *name, const char *property)
    {
        QObject *object = child(page, name);
        return object ? object->property(property) : QVariant(QStringLiteral("no object %1").arg(QLatin1String(name)));
    }

    // What both examples give: the same application, licence, links, release and author.
    static void checkFullPage(QObject *page)
    {
        QCOMPARE(page->property("title").toString(), QStringLiteral("About My Application"));
        QCOMPARE(childProperty(page, "copyrightRow", "description").toString(), QStringLiteral("© 2026 The My Application authors"));
        QCOMPARE(childProperty(page, "licensesHeader", "title").toString(), QStringLiteral("License"));
        QCOMPARE(childProperty(page, "homepageLink", "url").toString(), QStringLiteral("https://example.org/myapp"));
        QCOMPARE(childProperty(page, "bugLink", "url").toString(), QStringLiteral("https://example.org/myapp/issues"));
        QCOMPARE(childProperty(page, "releasesHeader", "visible"), QVariant(true));
        QCOMPARE(childProperty(page, "authorsSection", "visible"), QVariant(true));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
    }

    // First: the application data is process-wide, and nothing has set it yet. These are the
    // lines of the README's main.cpp.
    void qtApplicationData()
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("My Application"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

        const auto page = createDefaultPage();
        QVERIFY(page);
        QCOMPARE(page->property("title").toString(), QStringLiteral("About My Application"));
        const QVariant aboutData = page->property("aboutData");
        QCOMPARE(aboutData.value<QObject *>()->property("version").toString(), QStringLiteral("1.0"));
        QCOMPARE(childProperty(page.get(), "copyrightRow", "visible"), QVariant(false));
    }

    void nativeAboutData()
    {
        setAboutData();
        const auto page = createDefaultPage();
        QVERIFY(page);
        checkFullPage(page.get());
    }

    void qmlAboutData()
    {
        QFile file(QStringLiteral(README_ABOUT_PAGE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto page = create(file.readAll(), QUrl::fromLocalFile(file.fileName()));
        QVERIFY(page);
        checkFullPage(page.get());
    }
};

QTEST_MAIN(TestReadmeAboutData)
#include "tst_readmeaboutdata.moc"

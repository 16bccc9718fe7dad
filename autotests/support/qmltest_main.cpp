// Runner for every Qt Quick Test suite of the tree.
#include <QApplication>
#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest/quicktest.h>

// Takes the links of the scheme "test-link" that the code under test opens with
// Qt.openUrlExternally, in place of the desktop; suites read them as openedLinks.urls.
class OpenedLinks : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList urls READ urls NOTIFY urlsChanged)

public:
    QStringList urls() const
    {
        return m_urls;
    }

    Q_INVOKABLE void clear()
    {
        m_urls.clear();
        Q_EMIT urlsChanged();
    }

public Q_SLOTS:
    void open(const QUrl &url)
    {
        m_urls.append(url.toString());
        Q_EMIT urlsChanged();
    }

Q_SIGNALS:
    void urlsChanged();

private:
    QStringList m_urls;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    ~Setup() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("test-link"));
    }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(VANTILE_QML_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("vantileStyle"),
                                                  qEnvironmentVariable("VANTILE_TEST_STYLE", QStringLiteral("default")));
        engine->rootContext()->setContextProperty(QStringLiteral("openedLinks"), &m_openedLinks);
        QDesktopServices::setUrlHandler(QStringLiteral("test-link"), &m_openedLinks, "open");
    }

private:
    OpenedLinks m_openedLinks;
};

int main(int argc, char **argv)
{
    // Configuration written by the code under test goes to a throw-away test location.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("vantile-tests"));
    app.setApplicationName(QStringLiteral("vantile-qmltest"));
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "vantile", nullptr, &setup);
}

#include "qmltest_main.moc"

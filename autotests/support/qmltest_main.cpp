// Runner for every Qt Quick Test suite of the tree.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QtQuickTest/quicktest.h>

#include <cstdio>
#include <cstdlib>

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

// Lets a suite lay out a tree of files to work on, below the process's own home folder.
class TestFiles : public QObject
{
    Q_OBJECT

public:
    // Creates a new folder holding entries (paths relative to it; a path ending in "/" is a
    // folder, any other an empty file) and returns its absolute path; empty on failure.
    Q_INVOKABLE QString createTree(const QStringList &entries)
    {
        const QString root = QDir::homePath() + QStringLiteral("/tree-") + QString::number(++m_trees);
        for (const QString &entry : entries) {
            const QString path = root + QLatin1Char('/') + entry;
            if (entry.endsWith(QLatin1Char('/'))) {
                if (!QDir().mkpath(path))
                    return {};
                continue;
            }
            QFile file(path);
            if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
                return {};
        }
        QDir().mkpath(root);
        return root;
    }

private:
    int m_trees = 0;
};

// Lays out every window of a right-to-left application (Qt's -reverse option) mirrored, as such
// an application lays out its own: Qt Quick mirrors only what LayoutMirroring tells it to, and
// the application's layout direction alone mirrors nothing. Each window is mirrored as soon as it
// gets its first event, before the test's scene is loaded into it.
class RightToLeftWindows : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Q_UNUSED(event)
        if (auto *window = qobject_cast<QQuickWindow *>(watched); window && !m_windows.contains(window)) {
            m_windows.insert(window);
            connect(window, &QObject::destroyed, this, [this, window] {
                m_windows.remove(window);
            });
            mirror(window);
        }
        return false;
    }

private:
    void mirror(QQuickWindow *window)
    {
        auto *view = qobject_cast<QQuickView *>(window);
        QQmlEngine *engine = view ? view->engine() : qmlEngine(window);
        if (!engine) {
            qWarning("A right-to-left run cannot mirror a window without a QML engine");
            return;
        }
        // The attached properties are named in a context that imports Qt Quick.
        QPointer<QObject> &names = m_names[engine];
        if (!names) {
            QQmlComponent component(engine);
            component.setData("import QtQuick\nQtObject {}", QUrl());
            names = component.create();
            if (!names) {
                qWarning() << "A right-to-left run cannot mirror its windows:" << component.errors();
                return;
            }
            names->setParent(engine);
        }
        for (const char *name : {"LayoutMirroring.enabled", "LayoutMirroring.childrenInherit"}) {
            if (!QQmlProperty::write(window->contentItem(), QString::fromLatin1(name), true, qmlContext(names)))
                qWarning("A right-to-left run cannot set %s", name);
        }
    }

    QSet<QQuickWindow *> m_windows;
    QHash<QQmlEngine *, QPointer<QObject>> m_names;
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
        // The set's look ("default" or "Material") and the controls style the suite runs under.
        engine->rootContext()->setContextProperty(QStringLiteral("vantileLook"),
                                                  qEnvironmentVariable("VANTILE_TEST_LOOK", QStringLiteral("default")));
        engine->rootContext()->setContextProperty(QStringLiteral("vantileStyle"),
                                                  qEnvironmentVariable("VANTILE_TEST_STYLE", QQuickStyle::name()));
        engine->rootContext()->setContextProperty(QStringLiteral("openedLinks"), &m_openedLinks);
        engine->rootContext()->setContextProperty(QStringLiteral("vantileTestFiles"), &m_files);
        QDesktopServices::setUrlHandler(QStringLiteral("test-link"), &m_openedLinks, "open");
        QObject::connect(engine, &QQmlEngine::warnings, engine, &Setup::stopOnPolishLoop);
    }

private:
    // Qt reports a layout that asks to be laid out again on every pass, and goes on laying it
    // out: the window never gets to the next event, so the test case could not fail nor time
    // out. The report fails the test case and ends the run at once.
    static void stopOnPolishLoop(const QList<QQmlError> &warnings)
    {
        for (const QQmlError &warning : warnings) {
            if (warning.description().contains(QLatin1String("possible QQuickItem::polish() loop"))) {
                qWarning().noquote() << warning.toString();
                std::fprintf(stderr, "A layout is laid out again and again: the run stops here.\n");
                std::fflush(nullptr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    OpenedLinks m_openedLinks;
    TestFiles m_files;
};

int main(int argc, char **argv)
{
    // Configuration written by the code under test goes to a throw-away test location.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("vantile-tests"));
    app.setApplicationName(QStringLiteral("vantile-qmltest"));
    RightToLeftWindows rightToLeft;
    if (app.layoutDirection() == Qt::RightToLeft)
        app.installEventFilter(&rightToLeft);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "vantile", nullptr, &setup);
}

#include "qmltest_main.moc"

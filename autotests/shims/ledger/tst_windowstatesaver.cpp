/*
 * Drives a QML WindowStateSaver attached to a Window and checks what it writes to, and reads back
 * from, the application's state config. Each test gets a fresh engine and no state file, then
 * builds windows from inline QML that name a config group. A test then either reads the stored
 * entries through its own config object, or writes entries first and checks the size the new
 * window takes. Saves are awaited by polling, or forced by destroying the window.
 */
#include <nconfiggroup.h>

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <memory>

class WindowStateSaverTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;

    // Builds a 300 by 200 Window whose saver uses groupName; on a QML error it returns null, and
    // the warning it prints also fails the test.
    std::unique_ptr<QQuickWindow> createWindow(const QByteArray &groupName)
    {
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport org.noven.ledger\n"
                          "Window { width: 300; height: 200\n"
                          "    WindowStateSaver { objectName: \"saver\"; configGroupName: \""
                              + groupName + "\" } }",
                          QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        if (!window)
            qWarning() << component.errors();
        return window;
    }

    QString stored(const QString &group, const char *key) const
    {
        // Opens its own NConfig on the shared state config's file name and reads the entry as
        // text, or an empty string if the entry is missing.
        NConfig state(NSharedConfig::openStateConfig()->name());
        return NConfigGroup(&state, group).readEntry(key, QString());
    }

private Q_SLOTS:
    void init()
    {
        // Any message at all matches this pattern, so every warning fails the current test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
        // Each test starts with no stored window state.
        QFile::remove(NSharedConfig::openStateConfig()->name());
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral(VANTILE_QML_DIR));
    }

    void cleanup()
    {
        m_engine.reset();
    }

    void savesAndRestores()
    {
        {
            auto window = createWindow("MainWindow");
            QVERIFY(window);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->resize(420, 310);
            window->setPosition(40, 50);
            // Waits on Width first because the saver writes after a delay; Height and Maximized
            // are then expected from that same save.
            QTRY_COMPARE(stored(QStringLiteral("MainWindow"), "Width"), QStringLiteral("420"));
            QCOMPARE(stored(QStringLiteral("MainWindow"), "Height"), QStringLiteral("310"));
            QCOMPARE(stored(QStringLiteral("MainWindow"), "Maximized"), QStringLiteral("false"));
        }
        // The first window is destroyed by now, so this one can only get 420 by 310 at 40,50 from
        // the saved group.
        auto window = createWindow("MainWindow");
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(420, 310));
        QCOMPARE(window->position(), QPoint(40, 50));
    }

    // The last change before the window goes is not lost to the save delay.
    void savesOnDestruction()
    {
        {
            auto window = createWindow("Other");
            QVERIFY(window);
            // The window is never shown and is destroyed at once, so only a save during
            // destruction can store 333 by 222.
            window->resize(333, 222);
        }
        QCOMPARE(stored(QStringLiteral("Other"), "Width"), QStringLiteral("333"));
        QCOMPARE(stored(QStringLiteral("Other"), "Height"), QStringLiteral("222"));
    }

    void groupsAreApart()
    {
        {
            NConfigGroup group(NSharedConfig::openStateConfig(), QStringLiteral("First"));
            group.writeEntry("Width", "500");
            group.writeEntry("Height", "400");
            // Writes the group out before any window is built.
            QVERIFY(group.sync());
        }
        auto first = createWindow("First");
        auto second = createWindow("Second");
        QCOMPARE(first->size(), QSize(500, 400));
        // Second has no entries, so it keeps the QML default of 300 by 200.
        QCOMPARE(second->size(), QSize(300, 200));
    }

    void withoutNameNothingHappens()
    {
        {
            auto window = createWindow("");
            QVERIFY(window);
            window->resize(123, 45);
        }
        // With an empty group name nothing is written, so the file removed in init never appears.
        QVERIFY(!QFile::exists(NSharedConfig::openStateConfig()->name()));
    }

    void badValuesAreIgnored()
    {
        {
            NConfigGroup group(NSharedConfig::openStateConfig(), QStringLiteral("Bad"));
            group.writeEntry("Width", "wide");
            group.writeEntry("Height", "-5");
            group.writeEntry("Maximized", "perhaps");
            QVERIFY(group.sync());
        }
        auto window = createWindow("Bad");
        // A non-numeric width, a negative height and a non-boolean Maximized leave the QML size
        // and no maximized state.
        QCOMPARE(window->size(), QSize(300, 200));
        QVERIFY(!(window->windowStates() & Qt::WindowMaximized));
    }
};

int main(int argc, char **argv)
{
    // Test mode keeps the state config in test locations, apart from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tst_windowstatesaver"));
    app.setOrganizationName(QStringLiteral("vantile-tests"));
    WindowStateSaverTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowstatesaver.moc"

// The default application object and the menu helper of the private stateful module.
#include "defaulttesseraapplication.h"
#include "helper.h"
#include "tesseraactioncollection.h"

#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

namespace
{
NConfigGroup shortcutsGroup()
{
    // Opens the "Shortcuts" group of the shared configuration; storedShortcuts() fills it before
    // building the application and empties it afterwards.
    return NConfigGroup(NSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
}
}

class StatefulAppPrivateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Called before any configuration is opened, so that the test's shortcut entries go to
        // QStandardPaths' test locations and not to the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("tst_statefulappprivate"));
    }

    // The rows cover a null action, an action with no shortcut, one with a single shortcut, and
    // one with three. Only shortcuts after the first count as alternates: "Ctrl+A; Ctrl+B; Ctrl+C"
    // gives "Ctrl+B; Ctrl+C", and a lone "Ctrl+A" gives none.
    void alternateShortcuts_data()
    {
        QTest::addColumn<bool>("hasAction");
        QTest::addColumn<QString>("shortcuts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null") << false << ""
                              << "";
        QTest::newRow("none") << true << ""
                              << "";
        QTest::newRow("one") << true << "Ctrl+A"
                             << "";
        QTest::newRow("three") << true << "Ctrl+A; Ctrl+B; Ctrl+C"
                               << "Ctrl+B; Ctrl+C";
    }

    void alternateShortcuts()
    {
        QFETCH(bool, hasAction);
        QFETCH(QString, shortcuts);
        QFETCH(QString, expected);
        QAction action;
        // Empty text becomes an empty list without calling listFromString, so the empty rows
        // compare two empty lists on both sides.
        const auto keys = [](const QString &text) {
            return text.isEmpty() ? QList<QKeySequence>() : QKeySequence::listFromString(text);
        };
        action.setShortcuts(keys(shortcuts));
        Helper helper;
        // When hasAction is false, the helper gets nullptr and never sees the shortcuts set on the
        // action.
        QCOMPARE(helper.alternateShortcuts(hasAction ? &action : nullptr), keys(expected));
    }

    // This machine has no icon theme: a small one of our own gives theme icons their names.
    void iconName()
    {
        // The temporary folder, and with it the theme, is deleted when the test returns.
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        const QString theme = themes.path() + QStringLiteral("/testtheme");
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/actions")));
        QFile index(theme + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // The index declares a single fixed 16-pixel "actions" folder, so a theme lookup of
        // "document-open" finds the PNG saved below.
        index.write("[Icon Theme]\nName=testtheme\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString file = theme + QStringLiteral("/16x16/actions/document-open.png");
        QVERIFY(image.save(file));

        // The current theme search paths and name are kept here and put back at the end, so later
        // tests see the original theme.
        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString themeName = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("testtheme"));

        Helper helper;
        // Only an icon that came from the theme yields a name; an icon loaded from a file path and
        // a null icon both yield an empty string.
        QCOMPARE(helper.iconName(QIcon::fromTheme(QStringLiteral("document-open"))), QStringLiteral("document-open"));
        QCOMPARE(helper.iconName(QIcon(file)), QString());
        QCOMPARE(helper.iconName(QIcon()), QString());

        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
    }

    // Shortcuts saved before the object's first use are applied by its construction; a
    // later setupActions() through the base class reads them again.
    void storedShortcuts()
    {
        // The entries are written and synced before the application is constructed, because its
        // construction is what reads them.
        NConfigGroup group = shortcutsGroup();
        group.writeEntry(QStringLiteral("file_quit"), QStringLiteral("Ctrl+Shift+Q"));
        group.writeEntry(QStringLiteral("custom"), QStringLiteral("Ctrl+Shift+C"));
        group.sync();

        DefaultTesseraApplication application;
        QCOMPARE(application.parent(), nullptr);
        QCOMPARE(application.action(QStringLiteral("file_quit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
        // An action with no stored entry keeps its default shortcut.
        QCOMPARE(application.action(QStringLiteral("open_ncommand_bar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
        QCOMPARE(application.mainCollection()->registeredMenus().size(), 3);

        // The custom action is added after construction, so it starts without a shortcut;
        // setupActions(), called through the base-class reference, then applies the stored
        // "custom" entry to it and keeps the stored file_quit shortcut.
        TesseraActionCollection collection;
        collection.setApplication(&application);
        auto *custom = new QAction(QStringLiteral("Custom"), &collection);
        collection.addAction(QStringLiteral("custom"), custom);
        QVERIFY(custom->shortcut().isEmpty());
        AbstractTesseraApplication &base = application;
        base.setupActions();
        QCOMPARE(custom->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(application.action(QStringLiteral("file_quit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Q")));

        // The entries are removed again so that other tests start from the default shortcuts.
        group.deleteEntry(QStringLiteral("file_quit"));
        group.deleteEntry(QStringLiteral("custom"));
        group.sync();
    }

    // One object per engine, made by the engine without a parent, through either module.
    void singletonPerEngine()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import org.noven.vantile.statefulapp
            QtObject {
                property QtObject application: DefaultTesseraApplication
                property QtObject helper: Helper
            })",
                          QUrl(QStringLiteral("first.qml")));
        // create() returns null when the component fails to load, and errorString() then says why;
        // the unique_ptr owns the root object that was created.
        std::unique_ptr<QObject> first(component.create());
        QVERIFY2(first, qPrintable(component.errorString()));
        QQmlComponent other(&engine);
        // Importing the private module at version 254.0 must return the same application object as
        // the public module does in this engine.
        other.setData("import QtQml\nimport org.noven.vantile.statefulapp.private 254.0\nQtObject { property QtObject application: "
                      "DefaultTesseraApplication }",
                      QUrl(QStringLiteral("second.qml")));
        std::unique_ptr<QObject> second(other.create());
        QVERIFY2(second, qPrintable(other.errorString()));

        QObject *application = first->property("application").value<QObject *>();
        QVERIFY(application);
        QCOMPARE(second->property("application").value<QObject *>(), application);
        QCOMPARE(application->parent(), nullptr);
        QVERIFY(first->property("helper").value<QObject *>());

        // A second engine must get an application object of its own, different from the first
        // engine's.
        QQmlEngine otherEngine;
        otherEngine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent third(&otherEngine);
        third.setData(
            "import QtQml\nimport org.noven.vantile.statefulapp\nQtObject { property QtObject application: DefaultTesseraApplication }",
            QUrl(QStringLiteral("third.qml")));
        std::unique_ptr<QObject> thirdObject(third.create());
        QVERIFY2(thirdObject, qPrintable(third.errorString()));
        QVERIFY(thirdObject->property("application").value<QObject *>() != application);
    }

    // The private module must import without a version and at both version 254.0 and 254.254.
    void imports_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("unversioned") << "";
        QTest::newRow("254.0") << "254.0";
        QTest::newRow("254.254") << "254.254";
    }

    void imports()
    {
        QFETCH(QString, version);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component
            .setData(QStringLiteral(
                         "import QtQml\nimport org.noven.vantile.statefulapp.private %1\n"
                         "QtObject { property var names: [DefaultTesseraApplication.actionCollections().length, typeof Helper.iconName] }")
                         .arg(version)
                         .toUtf8(),
                     QUrl(QStringLiteral("imports.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Only the second entry is compared: it checks that Helper exposes iconName as a callable
        // function.
        QCOMPARE(object->property("names").toList().at(1).toString(), QStringLiteral("function"));
    }
};

// QTEST_MAIN supplies main(), which creates the application object before the test slots run.
QTEST_MAIN(StatefulAppPrivateTest)
#include "tst_statefulappprivate.moc"

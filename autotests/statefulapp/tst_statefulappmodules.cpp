// The stateful application types under every module name that serves them: each document
// and type loads, the uncreatable and unnameable ones are refused, and the documents that a
// module serves from another module's folder are that module's own bytes.
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "filecontents.h"

#include <memory>

namespace
{
// A declaration of each type that completes without further set-up. Through the qualifier M:
// a type that reaches a document only through a module's "import" line (Application through
// org.noven.vantile.actions) loses to Qt Quick's own type of that name.
const QList<std::pair<QString, QString>> statefulTypes = {
    {QStringLiteral("StatefulWindow"), QStringLiteral("M.StatefulWindow {}")},
    {QStringLiteral("ActionMenu"), QStringLiteral("M.ActionMenu {}")},
    {QStringLiteral("ActionMenuPopup"), QStringLiteral("M.ActionMenuPopup { menu: null }")},
    {QStringLiteral("ActionMenuBar"), QStringLiteral("M.ActionMenuBar {}")},
    {QStringLiteral("Application"), QStringLiteral("M.Application {}")},
    {QStringLiteral("ActionCollection"), QStringLiteral("M.ActionCollection {}")},
    {QStringLiteral("ActionData"), QStringLiteral("M.ActionData {}")},
    {QStringLiteral("StandardActionData"), QStringLiteral("M.StandardActionData { standardAction: M.StandardActionData.Quit }")},
    {QStringLiteral("ActionGroup"), QStringLiteral("M.ActionGroup {}")},
    {QStringLiteral("ActionContext"), QStringLiteral("M.ActionContext {}")},
    {QStringLiteral("ActionMenuData"), QStringLiteral("M.ActionMenuData {}")},
};

// Private types, written without a qualifier and each tried through two imports;
// NQuickCommandBarPage takes DefaultTesseraApplication and the Helper row reads Helper as a value
// in a property rather than declaring it as an object.
const QList<std::pair<QString, QString>> privateTypes = {
    {QStringLiteral("NQuickCommandBarPage"), QStringLiteral("NQuickCommandBarPage { application: DefaultTesseraApplication }")},
    {QStringLiteral("ShortcutsEditor"), QStringLiteral("ShortcutsEditor {}")},
    {QStringLiteral("KeySequenceItem"), QStringLiteral("KeySequenceItem { label: \"\" }")},
    {QStringLiteral("KeySequenceHelper"), QStringLiteral("KeySequenceHelper {}")},
    {QStringLiteral("Helper"), QStringLiteral("QtObject { property var helper: Helper }")},
};

// Both labs modules serve NativeMenuItem and NativeMenuBar at version 254.0, the version their
// qmldir files list in qmldir_data.
const QStringList labsModules = {QStringLiteral("org.noven.vantile.statefulapp.labs"), QStringLiteral("org.noven.vantile.actions.labs")};
}

// Checks the built modules from the outside: documents created in an engine, qmldir files read
// byte for byte, and served documents compared with their sources.
class StatefulAppModulesTest : public QObject
{
    Q_OBJECT

private:
    // Creates the declaration in a fresh engine; returns the errors, empty on success.
    QString create(const QString &imports, const QString &declaration)
    {
        // The engine is local to each call. The object, declared after it, is destroyed before it
        // when the call returns, so each row starts with an engine that holds no imports.
        QQmlEngine engine;
        // VANTILE_QML_DIR is the build folder holding the modules; qmldir and sameBytes read the
        // same folder, so all three checks judge one set of files.
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        // The document always opens with import QtQuick, then the row's imports, then the
        // declaration. For example, "import org.noven.vantile.actions as M" and "M.ActionMenu {}"
        // give three lines. The data is handed over directly, so the URL is only the document's
        // name and base and no such file is read.
        component.setData((QStringLiteral("import QtQuick\n") + imports + QLatin1Char('\n') + declaration).toUtf8(),
                          QUrl(QStringLiteral("file:///declaration.qml")));
        // create returns null on any error. On success the unique_ptr deletes the object here, so
        // only whether it could be made counts.
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            return component.errorString();
        return QString();
    }

private Q_SLOTS:
    // Rows: 2 public URIs × 2 versions × 11 types = 44, then 2 labs URIs × 2 versions × 2 types =
    // 8, then 2 imports × 5 private types = 10, plus one combined row, 63 in all.
    void types_data()
    {
        QTest::addColumn<QString>("imports");
        QTest::addColumn<QString>("declaration");
        for (const QString &uri : {QStringLiteral("org.noven.vantile.statefulapp"), QStringLiteral("org.noven.vantile.actions")}) {
            // The leading space in " 1.0" yields "import <uri> 1.0 as M"; the empty string checks
            // the unversioned import.
            for (const QString &version : {QString(), QStringLiteral(" 1.0")}) {
                for (const auto &[type, declaration] : statefulTypes)
                    QTest::addRow("%s%s %s", qPrintable(uri), qPrintable(version), qPrintable(type))
                        << QStringLiteral("import ") + uri + version + QStringLiteral(" as M") << declaration;
            }
        }
        for (const QString &uri : labsModules) {
            // The labs types are declared without a qualifier, so they must resolve from the labs
            // import rather than from QtQuick.
            for (const QString &version : {QString(), QStringLiteral(" 254.0")}) {
                QTest::addRow("%s%s NativeMenuItem", qPrintable(uri), qPrintable(version))
                    << QStringLiteral("import ") + uri + version << QStringLiteral("NativeMenuItem {}");
                QTest::addRow("%s%s NativeMenuBar", qPrintable(uri), qPrintable(version))
                    << QStringLiteral("import ") + uri + version << QStringLiteral("NativeMenuBar {}");
            }
        }
        // The public statefulapp name must serve the private types as well: its qmldir carries
        // "import org.noven.vantile.statefulapp.private", which qmldir_data pins. section(u' ', 1)
        // keeps only the URI for the row name.
        for (const QString &imports :
             {QStringLiteral("import org.noven.vantile.statefulapp.private"), QStringLiteral("import org.noven.vantile.statefulapp")}) {
            for (const auto &[type, declaration] : privateTypes)
                QTest::addRow("%s %s", qPrintable(imports.section(u' ', 1)), qPrintable(type)) << imports << declaration;
        }
        // Only the second name, the application type among them.
        QTest::newRow("actions only") << QStringLiteral("import org.noven.vantile.actions as Actions")
                                      << QStringLiteral(
                                             "Actions.StatefulWindow { property Actions.AbstractTesseraApplication app: application\n"
                                             "Actions.Application { id: application }\n"
                                             "Actions.ActionMenuBar { application: application } }");
    }

    // Any error text fails the row, and the message shows every error the component reported.
    void types()
    {
        QFETCH(QString, imports);
        QFETCH(QString, declaration);
        const QString errors = create(imports, declaration);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
    }

    // Each public URI gets two rows: the abstract application type, refused with that module's own
    // reason text, and IconGroup, which neither name exposes as a type.
    void refused_data()
    {
        QTest::addColumn<QString>("imports");
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<QString>("error");
        for (const QString &uri : {QStringLiteral("org.noven.vantile.statefulapp"), QStringLiteral("org.noven.vantile.actions")}) {
            // The two reasons differ by module, so a row passes only when the matching
            // registration produced the refusal.
            const QString reason = uri.endsWith(QLatin1String("actions")) ? QStringLiteral("Use Application or a subclass")
                                                                          : QStringLiteral("Abstract class, subclass it in C++");
            QTest::addRow("%s AbstractTesseraApplication", qPrintable(uri))
                << QStringLiteral("import ") + uri << QStringLiteral("AbstractTesseraApplication {}") << reason;
            QTest::addRow("%s IconGroup", qPrintable(uri))
                << QStringLiteral("import ") + uri << QStringLiteral("IconGroup {}") << QStringLiteral("IconGroup is not a type");
        }
    }

    // The check is a substring, so file and line prefixes in the error text don't matter. If
    // creation succeeds, errors is empty and the row fails.
    void refused()
    {
        QFETCH(QString, imports);
        QFETCH(QString, declaration);
        QFETCH(QString, error);
        const QString errors = create(imports, declaration);
        QVERIFY2(errors.contains(error), qPrintable(errors));
    }

    // The whole file is expected, line order included, since qmldir compares bytes. The actions
    // module imports statefulapp and lists the same four documents, each served from its own
    // prefer path.
    void qmldir_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("statefulapp") << QStringLiteral("org/noven/vantile/statefulapp")
                                     << QByteArray("module org.noven.vantile.statefulapp\n"
                                                   "linktarget statefulapp-plugin\n"
                                                   "optional plugin statefulapp-plugin\n"
                                                   "classname org_noven_vantile_statefulappPlugin\n"
                                                   "typeinfo statefulapp-library.qmltypes\n"
                                                   "import org.noven.vantile.statefulapp.private\n"
                                                   "import org.noven.ledger\n"
                                                   "depends org.noven.vantile.private\n"
                                                   "depends org.noven.tessera\n"
                                                   "depends org.noven.vantile.components\n"
                                                   "depends QtQuick\n"
                                                   "prefer :/qt/qml/org/noven/vantile/statefulapp/\n"
                                                   "StatefulWindow 1.0 StatefulWindow.qml\n"
                                                   "ActionMenu 1.0 ActionMenu.qml\n"
                                                   "ActionMenuPopup 1.0 ActionMenuPopup.qml\n"
                                                   "ActionMenuBar 1.0 ActionMenuBar.qml\n");
        QTest::newRow("actions") << QStringLiteral("org/noven/vantile/actions")
                                 << QByteArray("module org.noven.vantile.actions\n"
                                               "linktarget actions-plugin\n"
                                               "optional plugin actions-plugin\n"
                                               "classname org_noven_vantile_actionsPlugin\n"
                                               "typeinfo actions-plugin.qmltypes\n"
                                               "import org.noven.vantile.statefulapp\n"
                                               "depends org.noven.vantile.private\n"
                                               "depends org.noven.tessera\n"
                                               "depends org.noven.vantile.components\n"
                                               "depends QtQuick\n"
                                               "prefer :/qt/qml/org/noven/vantile/actions/\n"
                                               "StatefulWindow 1.0 StatefulWindow.qml\n"
                                               "ActionMenu 1.0 ActionMenu.qml\n"
                                               "ActionMenuPopup 1.0 ActionMenuPopup.qml\n"
                                               "ActionMenuBar 1.0 ActionMenuBar.qml\n");
        // Each labs row is built from the public module's short name and URI. For "statefulapp":
        // module org.noven.vantile.statefulapp.labs, target statefulapp-labs-plugin, classname
        // org_noven_vantile_statefulapp_labsPlugin, folder org/noven/vantile/statefulapp/labs.
        for (const auto &[name, uri] :
             {std::pair{"statefulapp", "org.noven.vantile.statefulapp"}, std::pair{"actions", "org.noven.vantile.actions"}}) {
            const QByteArray module = QByteArray(uri) + ".labs";
            const QByteArray target = QByteArray(name) + "-labs-plugin";
            // Unlike the public files, "depends QtQuick" comes last here, after the type lines,
            // and the expectation keeps that order.
            QTest::newRow(module.constData()) << QString::fromLatin1(module).replace(u'.', u'/')
                                              << QByteArray("module " + module
                                                            + "\n"
                                                              "linktarget "
                                                            + target
                                                            + "\n"
                                                              "optional plugin "
                                                            + target
                                                            + "\n"
                                                              "classname "
                                                            + QByteArray(module).replace('.', '_')
                                                            + "Plugin\n"
                                                              "typeinfo "
                                                            + target
                                                            + ".qmltypes\n"
                                                              "depends "
                                                            + uri
                                                            + "\n"
                                                              "depends org.noven.vantile.statefulapp.private\n"
                                                              "prefer :/qt/qml/"
                                                            + QByteArray(module).replace('.', '/')
                                                            + "/\n"
                                                              "NativeMenuItem 254.0 NativeMenuItem.qml\n"
                                                              "NativeMenuBar 254.0 NativeMenuBar.qml\n"
                                                              "depends QtQuick\n");
        }
    }

    // Only the qmldir file inside the row's folder under VANTILE_QML_DIR is read.
    void qmldir()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        QCOMPARE(fileContents(QStringLiteral(VANTILE_QML_DIR "/") + path + QStringLiteral("/qmldir")), expected);
    }

    // One source for each served document: the build folders and the plug-ins' resources
    // hold its bytes.
    void sameBytes_data()
    {
        // Each row names the source folder, the module's path relative to the build folder and
        // resources, and the document.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("document");
        // The four window and menu documents come from one source folder, and both public modules
        // must serve exactly those bytes: 4 × 2 = 8 rows.
        for (const QString &document : {QStringLiteral("StatefulWindow.qml"), QStringLiteral("ActionMenu.qml"),
                                        QStringLiteral("ActionMenuPopup.qml"), QStringLiteral("ActionMenuBar.qml")}) {
            for (const QString &module : {QStringLiteral("org/noven/vantile/statefulapp"), QStringLiteral("org/noven/vantile/actions")})
                QTest::addRow("%s %s", qPrintable(module), qPrintable(document))
                    << QStringLiteral(SOURCE_DIR "/src/statefulapp/") << module << document;
        }
        // The two native documents come from the labs source folder and are served by both labs
        // modules: 2 × 2 = 4 rows.
        for (const QString &document : {QStringLiteral("NativeMenuItem.qml"), QStringLiteral("NativeMenuBar.qml")}) {
            for (const QString &module :
                 {QStringLiteral("org/noven/vantile/statefulapp/labs"), QStringLiteral("org/noven/vantile/actions/labs")})
                QTest::addRow("%s %s", qPrintable(module), qPrintable(document))
                    << QStringLiteral(SOURCE_DIR "/src/statefulapp/labs/") << module << document;
        }
    }

    // Three copies must agree: the source, the build folder's copy and the plug-in's resource
    // copy.
    void sameBytes()
    {
        QFETCH(QString, source);
        QFETCH(QString, module);
        QFETCH(QString, document);
        const QByteArray original = fileContents(source + document);
        // The source must have bytes, so the comparisons below cannot pass with both sides empty.
        QVERIFY(!original.isEmpty());
        QCOMPARE(fileContents(QStringLiteral(VANTILE_QML_DIR "/") + module + u'/' + document), original);
        // Importing the module loads its plug-in, which registers its resources.
        const QString uri = QString(module).replace(u'/', u'.');
        // The read on the next line relies on the resources staying registered after create's
        // engine is gone.
        QVERIFY(create(QStringLiteral("import ") + uri, QStringLiteral("QtObject {}")).isEmpty());
        // The resource path matches the prefer line each qmldir declares, ":/qt/qml/" followed by
        // the module's folder.
        QCOMPARE(fileContents(QStringLiteral(":/qt/qml/") + module + u'/' + document), original);
    }
};

// Runs each private slot, with its _data slot supplying rows, and moc's output is included below
// for the Q_OBJECT class.
QTEST_MAIN(StatefulAppModulesTest)
#include "tst_statefulappmodules.moc"

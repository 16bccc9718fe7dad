// The document choice of the tree view plug-in, on a module directory in the resources and on
// the same directory in the file system.
#include <treeviewstylelookup.h>

#include <QJsonArray>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QTest>

#include <private/qqmlmetatype_p.h>

using namespace TreeViewStyleLookup;

class TestTreeViewStyleLookup : public QObject
{
    Q_OBJECT

private:
    // Both URLs name the same module directory, once in the resources and once on disk, so every
    // lookup row runs against both URL schemes.
    static QUrl moduleUrl(const QString &where)
    {
        if (where == QLatin1String("qrc")) {
            return QUrl(QStringLiteral("qrc:/fixture/treeview"));
        }
        return QUrl::fromLocalFile(QStringLiteral(FIXTURE_DIR "/treeview"));
    }

private Q_SLOTS:
    void lookup_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("styles");
        QTest::addColumn<QStringList>("fallbackList");
        QTest::addColumn<QString>("document");

        const QString desktop = QStringLiteral("org.noven.desktop");
        const QString base = QStringLiteral("TreeViewDecoration.qml");
        const QString desktopDocument = QStringLiteral("styles/org.noven.desktop/TreeViewDecoration.qml");
        // Each scenario is added twice, with the row tag prefixed by qrc or file to keep row names
        // unique.
        for (const QString where : {QStringLiteral("qrc"), QStringLiteral("file")}) {
            const QByteArray tag = where.toLatin1() + ": ";
            // A style that has a styles/<name> folder is placed ahead of the existing entries. The
            // empty entry stays last and selects the base TreeViewDecoration.qml.
            QTest::newRow(tag + "desktop") << where << QStringList{desktop} << QStringList{desktop, QString()} << desktopDocument;
            // Material has no folder in the fixture, so addStyle leaves the list unchanged.
            QTest::newRow(tag + "no folder") << where << QStringList{QStringLiteral("Material")} << QStringList{QString()} << base;
            // An empty style name adds nothing either.
            QTest::newRow(tag + "no style") << where << QStringList{QString()} << QStringList{QString()} << base;
            // Folder names match case-sensitively, in the resources and on disk alike.
            QTest::newRow(tag + "other case") << where << QStringList{QStringLiteral("ORG.NOVEN.DESKTOP")} << QStringList{QString()}
                                              << base;
            // A folder is listed even when it lacks the document; decorationDocument then passes
            // over it to the next entry.
            QTest::newRow(tag + "folder without document")
                << where << QStringList{QStringLiteral("Empty")} << QStringList{QStringLiteral("Empty"), QString()} << base;
            // Adding the same style twice keeps only one entry.
            QTest::newRow(tag + "twice") << where << QStringList{desktop, desktop} << QStringList{desktop, QString()} << desktopDocument;
            // Later additions go to the front: Empty, added last, comes first, and the lookup
            // falls through it to the desktop document.
            QTest::newRow(tag + "newest first") << where << QStringList{desktop, QStringLiteral("Empty")}
                                                << QStringList{QStringLiteral("Empty"), desktop, QString()} << desktopDocument;
        }
    }

    void lookup()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, styles);
        QFETCH(QStringList, fallbackList);
        QFETCH(QString, document);

        const QUrl module = moduleUrl(where);
        // Starts from the single empty entry, which names the base document.
        QStringList list{QString()};
        for (const QString &style : std::as_const(styles)) {
            addStyle(list, style, module);
        }
        QCOMPARE(list, fallbackList);
        QCOMPARE(decorationDocument(list, module), document);
        const QUrl url = decorationUrl(list, module);
        // The URL is the module URL and the chosen relative document joined by one slash.
        QCOMPARE(url, QUrl(module.toString() + QLatin1Char('/') + document));
        // The result must be absolute, since type registration rejects relative URLs, as
        // pluginWithoutBaseUrl shows.
        QVERIFY(!url.isRelative());
    }

    void trailingSlash()
    {
        // A module URL that ends in a slash must not produce a double slash.
        const QUrl url = decorationUrl({QString()}, QUrl(QStringLiteral("qrc:/fixture/treeview/")));
        QCOMPARE(url, QUrl(QStringLiteral("qrc:/fixture/treeview/TreeViewDecoration.qml")));
    }

    void emptyModuleUrl()
    {
        QStringList list{QString()};
        // With an empty module URL no folder can be found, so nothing is added and the resulting
        // URL stays relative.
        addStyle(list, QStringLiteral("org.noven.desktop"), QUrl());
        QCOMPARE(list, QStringList{QString()});
        QVERIFY(decorationUrl(list, QUrl()).isRelative());
    }

    // Loaded outside an engine the plug-in has no base URL: it warns and registers nothing.
    void pluginWithoutBaseUrl()
    {
        QPluginLoader loader(QStringLiteral(VANTILE_QML_DIR "/org/noven/vantile/treeview/libtreeview-plugin.so"));
        // Checks the plug-in's metadata before instance(), so a wrongly built library fails here.
        QCOMPARE(loader.metaData().value(QLatin1String("IID")).toString(), QStringLiteral("org.qt-project.Qt.QQmlExtensionInterface"));
        QCOMPARE(loader.metaData().value(QLatin1String("className")).toString(), QStringLiteral("TreeViewPlugin"));
        QCOMPARE(loader.metaData().value(QLatin1String("uri")).toArray(), QJsonArray{QStringLiteral("org.noven.vantile.treeview")});
        auto *plugin = qobject_cast<QQmlExtensionPlugin *>(loader.instance());
        QVERIFY2(plugin, qPrintable(loader.errorString()));
        // A second call to instance() returns the same object.
        QCOMPARE(loader.instance(), plugin);
        QQuickStyle::setStyle(QStringLiteral("org.noven.desktop"));
        // The warning comes from registration on a URL without a base. Declaring it expected also
        // makes the test fail if the message never appears.
        QTest::ignoreMessage(QtWarningMsg, "qmlRegisterType requires absolute URLs.");
        plugin->registerTypes("vantiletest.treeview");
    }

    // Imported by an engine, the plug-in registers the desktop variant from the module's
    // resources, where its compiled unit lives, not from the directory holding the qmldir.
    void engineImport()
    {
        QQuickStyle::setStyle(QStringLiteral("org.noven.desktop"));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        // The file URL gives the component an absolute base; the empty QtObject exists only to
        // make the import load.
        component.setData("import QtQml\nimport org.noven.vantile.treeview\nQtObject {}\n",
                          QUrl(QStringLiteral("file:///engineImport.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
        // Reads the registered type back from the meta-type registry to see which source URL the
        // plug-in chose.
        const QQmlType type =
            QQmlMetaType::qmlType(QStringLiteral("org.noven.vantile.treeview/TreeViewDecoration"), QTypeRevision::fromVersion(1, 0));
        QVERIFY(type.isValid());
        QCOMPARE(type.sourceUrl(),
                 QUrl(QStringLiteral("qrc:/qt/qml/org/noven/vantile/treeview/styles/org.noven.desktop/TreeViewDecoration.qml")));
    }
};

QTEST_GUILESS_MAIN(TestTreeViewStyleLookup)
#include "tst_treeviewstylelookup.moc"

// The settings search tests pages and their rows against form card types, whose documents load
// on the first test: the search has them loaded in the background once it is made, before any
// search text, so that the first indexed page does not wait for them.
#include <QtQml/private/qqmlengine_p.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

class SettingsSearchTypesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadedBeforeSearching_data()
    {
        // The documents of the types, in every look (none of them has a Material variant).
        QTest::addColumn<QUrl>("document");
        const QString formCard = QStringLiteral("qrc:/qt/qml/org/noven/vantile/formcard/");
        for (const char *name : {"FormCardPage", "AboutPage", "AboutNovenPage", "FormSectionText", "AbstractFormDelegate",
                                 "FormCheckDelegate", "FormRadioDelegate", "FormSwitchDelegate", "FormRadioSelectorDelegate"}) {
            QTest::addRow("%s", name) << QUrl(formCard + QLatin1String(name) + QLatin1String(".qml"));
        }
        for (const char *name : {"FormCard", "FormHeader"}) {
            QTest::addRow("templates %s", name)
                << QUrl(formCard + QLatin1String("templates/") + QLatin1String(name) + QLatin1String(".qml"));
        }
    }

    void loadedBeforeSearching()
    {
        QFETCH(QUrl, document);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\n"
            "import org.noven.vantile.settings.private\n"
            "Item {\n"
            "    id: root\n"
            "    property var search: null\n"
            "    function makeSearch() {\n"
            "        search = searchComponent.createObject(root, { modules: [], pageCache: Object.create(null), pageParent: root });\n"
            "    }\n"
            "    Component {\n"
            "        id: searchComponent\n"
            "        ConfigurationSearch {}\n"
            "    }\n"
            "}\n",
            QUrl(QStringLiteral("qrc:/searchtypes.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));

        const QQmlTypeLoader &loader = QQmlEnginePrivate::get(&engine)->typeLoader;
        QVERIFY2(!loader.isTypeLoaded(document), "loaded before the search was made");

        QMetaObject::invokeMethod(root.get(), "makeSearch");
        auto *search = root->property("search").value<QObject *>();
        QVERIFY(search);
        QTRY_VERIFY(loader.isTypeLoaded(document));
        QCOMPARE(search->property("searchText").toString(), QString());
        QCOMPARE(search->property("indexing").toBool(), false);
    }
};

QTEST_MAIN(SettingsSearchTypesTest)
#include "tst_settingssearchtypes.moc"

// Loading a type by module name: modules at the resource root and at "/qt/qml", found in the
// resources alone, through every way of the start-up library and ComponentFromModule.
#include <tesseraapp.h>
#include <tesseraappdefaults.h>

#include "startupsupport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include <memory>

using namespace StartupSupport;

// Every test below takes its rows from modules_data, so each check runs once for the module at the
// resource root and once for the module under "/qt/qml".
class LoadFromModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Built once for the whole test case and kept in m_app; only startLoadsModuleType uses it,
        // calling start() on a fresh engine per row.
        m_app = std::make_unique<TesseraApp>();
    }

    // Each row pairs a module URI with the objectName that the root object of that module's Main
    // type must carry, so a check can tell which document was really loaded.
    void modules_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("objectName");
        QTest::newRow("resource root") << QStringLiteral("fixture.rootprefix") << QStringLiteral("rootPrefixMain");
        QTest::newRow("/qt/qml") << QStringLiteral("fixture.qtqmlprefix") << QStringLiteral("qtQmlPrefixMain");
    }

    void loadLoadsModuleType_data()
    {
        modules_data();
    }
    void loadLoadsModuleType()
    {
        QFETCH(QString, uri);
        QFETCH(QString, objectName);
        QQmlApplicationEngine engine;
        prepare(engine);
        QStringList warnings;
        // Collects every engine warning as text, so that a load which succeeds but warns fails the
        // test and prints what the engine said.
        connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors) {
                warnings.append(error.toString());
            }
        });

        // Success is shown four ways: load() returns true, no warning came, there is exactly one
        // root with the expected objectName, and qmlLoadErrors was never set as a context
        // property, which it is only when the error window was shown.
        QVERIFY(TesseraAppDefaults::load(uri, "Main", &engine));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        QCOMPARE(engine.rootObjects().size(), 1);
        QCOMPARE(engine.rootObjects().constFirst()->objectName(), objectName);
        QVERIFY(!engine.rootContext()->contextProperty(QStringLiteral("qmlLoadErrors")).isValid());
    }

    void startLoadsModuleType_data()
    {
        modules_data();
    }
    void startLoadsModuleType()
    {
        QFETCH(QString, uri);
        QFETCH(QString, objectName);
        QQmlApplicationEngine engine;
        prepare(engine);
        // The same module load, made through the application object's start() instead of
        // TesseraAppDefaults::load().
        QVERIFY(m_app->start(uri, "Main", &engine));
        QCOMPARE(engine.rootObjects().size(), 1);
        QCOMPARE(engine.rootObjects().constFirst()->objectName(), objectName);
    }

    void missingTypeShowsErrorWindow_data()
    {
        modules_data();
    }
    void missingTypeShowsErrorWindow()
    {
        QFETCH(QString, uri);
        QQmlApplicationEngine engine;
        prepare(engine);
        // load() still returns true for a type the module lacks, because the error window is then
        // loaded as the single root object.
        QVERIFY(TesseraAppDefaults::load(uri, "Missing", &engine));
        QCOMPARE(engine.rootObjects().size(), 1);
        const QStringList errors = engine.rootContext()->contextProperty(QStringLiteral("qmlLoadErrors")).toStringList();
        QCOMPARE(errors.size(), 1);
        // Exactly one error is expected, and it is the engine's own text naming the missing type.
        QVERIFY2(errors.constFirst().contains(QLatin1String("Missing is not a type")), qPrintable(errors.constFirst()));
        QObject *dialog = findDialog(engine.rootObjects().constFirst());
        QVERIFY(dialog);
        // The dialog's subtitle ends with a blank line followed by that one error, so the engine
        // text reaches the user unchanged.
        QVERIFY(dialog->property("subtitle").toString().endsWith(QLatin1String("\n\n") + errors.constFirst()));
    }

    void componentFromModule_data()
    {
        modules_data();
    }
    void componentFromModule()
    {
        QFETCH(QString, uri);
        QFETCH(QString, objectName);
        // A plain QQmlEngine rather than an application engine, since here the component is
        // created by QML code and not by the start-up library.
        QQmlEngine engine;
        prepare(engine);
        QQmlComponent caller(&engine);
        // The caller document imports the private module and asks ComponentFromModule for the
        // module's Main type, with the URI given as a required property; the qrc URL gives the
        // inline document a base URL.
        caller.setData(QStringLiteral("import QtQml\n"
                                      "import org.noven.vantile.private\n"
                                      "QtObject {\n"
                                      "    required property string uri\n"
                                      "    property Component component: ComponentFromModule.create(uri, \"Main\")\n"
                                      "}\n")
                           .toUtf8(),
                       QUrl(QStringLiteral("qrc:/caller/Caller.qml")));
        // createWithInitialProperties fills the required uri before bindings run, so the component
        // binding sees the row's URI; a null result fails with the caller's errors.
        std::unique_ptr<QObject> root(caller.createWithInitialProperties({{QStringLiteral("uri"), uri}}));
        QVERIFY2(root, qPrintable(caller.errorString()));
        // The component property's value is taken as a QQmlComponent pointer; a null pointer here
        // means create() gave no component.
        auto *component = root->property("component").value<QQmlComponent *>();
        QVERIFY(component);
        QVERIFY2(component->isReady(), qPrintable(component->errorString()));
        // The created object is owned by the test and deleted when the test function returns.
        std::unique_ptr<QObject> created(component->create());
        QVERIFY(created);
        QCOMPARE(created->objectName(), objectName);
    }

private:
    std::unique_ptr<TesseraApp> m_app;
};

QTEST_MAIN(LoadFromModuleTest)
#include "tst_loadfrommodule.moc"

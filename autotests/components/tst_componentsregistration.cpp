// Registration of the components module: style variants, the native singletons.
#include <nameutils.h>

#include <QtQml/private/qqmlmetatype_p.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

class ComponentsRegistrationTest : public QObject
{
    Q_OBJECT

private:
    static QObject *create(QQmlEngine &engine, const QByteArray &body)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport org.noven.vantile.components\n" + body, QUrl(QStringLiteral("qrc:/test.qml")));
        QObject *object = component.create();
        if (!object) {
            qWarning() << component.errorString();
        }
        return object;
    }

    static QObject *singleton(QQmlEngine &engine, const char *name)
    {
        const int id = qmlTypeId("org.noven.vantile.components", 1, 0, name);
        return id < 0 ? nullptr : engine.singletonInstance<QObject *>(id);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        // Importing the module loads the plug-in, which registers the styled types once.
        std::unique_ptr<QObject> object(create(engine, "QtObject {}"));
        QVERIFY(object);
    }

    void styledDocument_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"DoubleFloatingButton", "FloatingButton", "FloatingToolBar", "RadioSelector",
                                 "SegmentedButton", "BottomDrawer", "MessageDialog", "DialogRoundedBackground"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void styledDocument()
    {
        QFETCH(QString, name);
        const bool material = qEnvironmentVariable("VANTILE_EXPECTED_LOOK") == QLatin1String("Material");
        const int id = qmlTypeId("org.noven.vantile.components", 1, 0, name.toUtf8().constData());
        QVERIFY(id >= 0);
        const QString expected = QStringLiteral("qrc:/qt/qml/org/noven/vantile/components/")
            + (material ? QStringLiteral("styles/Material/") : QString()) + name + QStringLiteral(".qml");
        QCOMPARE(QQmlMetaType::qmlTypeById(id).sourceUrl(), QUrl(expected));
    }

    void nameUtilsForwards_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("two words") << QStringLiteral("Jane Doe");
        QTest::newRow("one word") << QStringLiteral("Quinn");
        QTest::newRow("handle") << QStringLiteral("@river.song");
        QTest::newRow("number") << QStringLiteral("12.5");
        QTest::newRow("Han") << QStringLiteral("李小龙");
        QTest::newRow("empty") << QString();
    }

    void nameUtilsForwards()
    {
        QFETCH(QString, name);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        std::unique_ptr<QObject> object(create(engine,
            "QtObject {\n"
            "  property string name\n"
            "  readonly property string initials: NameUtils.initialsFromString(name)\n"
            "  readonly property var color: NameUtils.colorsFromString(name)\n"
            "  readonly property bool unsuitable: NameUtils.isStringUnsuitableForInitials(name)\n"
            "}\n"));
        QVERIFY(object);
        object->setProperty("name", name);
        QCOMPARE(object->property("initials").toString(), NameUtils::initialsFromString(name));
        QCOMPARE(object->property("color").value<QColor>(), NameUtils::colorsFromString(name));
        QCOMPARE(object->property("unsuitable").toBool(), NameUtils::isStringUnsuitableForInitials(name));
    }

    void singletonPerEngine_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("NameUtils") << QByteArray("NameUtils");
        QTest::newRow("MessageDialogHelper") << QByteArray("MessageDialogHelper");
    }

    void singletonPerEngine()
    {
        QFETCH(QByteArray, name);
        QQmlEngine first;
        QQmlEngine second;
        first.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        second.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        std::unique_ptr<QObject> a(create(first, "QtObject { readonly property QtObject instance: " + name + " }"));
        std::unique_ptr<QObject> b(create(second, "QtObject { readonly property QtObject instance: " + name + " }"));
        QVERIFY(a && b);
        QObject *fromFirst = a->property("instance").value<QObject *>();
        QObject *fromSecond = b->property("instance").value<QObject *>();
        QVERIFY(fromFirst);
        QVERIFY(fromSecond);
        QVERIFY(fromFirst != fromSecond);
        QCOMPARE(singleton(first, name.constData()), fromFirst);
        QCOMPARE(singleton(second, name.constData()), fromSecond);
        QCOMPARE(fromFirst->parent(), nullptr);
    }
};

QTEST_MAIN(ComponentsRegistrationTest)
#include "tst_componentsregistration.moc"

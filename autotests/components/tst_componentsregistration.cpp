// Registration of the components module: style variants, the native singletons.
#include <nameutils.h>

#include <QtQml/private/qqmlmetatype_p.h>

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

// Tests of the components module as the plug-in registers it; initTestCase loads the plug-in
// first, and styledDocument and qmldir rely on that registration.
class ComponentsRegistrationTest : public QObject
{
    Q_OBJECT

private:
    // Prepends imports of QtQml and the components module to body and compiles it under a qrc URL;
    // the caller owns the result, and on failure it gets nullptr while the component's errors are
    // logged.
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

    // Looks the name up as a version 1.0 type of the components module; a negative id, meaning not
    // registered, gives nullptr instead of asking the engine.
    static QObject *singleton(QQmlEngine &engine, const char *name)
    {
        const int id = qmlTypeId("org.noven.vantile.components", 1, 0, name);
        return id < 0 ? nullptr : engine.singletonInstance<QObject *>(id);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A short-lived engine is enough: importing the module loads the plug-in, and
        // styledDocument later reads its registrations through qmlTypeId without any engine.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        // Importing the module loads the plug-in, which registers the styled types once.
        std::unique_ptr<QObject> object(create(engine, "QtObject {}"));
        QVERIFY(object);
    }

    // The eight types that have a Material variant, the same set as the styles/Material rows in
    // resourceLayout_data.
    void styledDocument_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"DoubleFloatingButton", "FloatingButton", "FloatingToolBar", "RadioSelector", "SegmentedButton",
                                 "BottomDrawer", "MessageDialog", "DialogRoundedBackground"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void styledDocument()
    {
        QFETCH(QString, name);
        // The expected look comes from the environment; only the exact text "Material" expects the
        // variant.
        const bool material = qEnvironmentVariable("VANTILE_EXPECTED_LOOK") == QLatin1String("Material");
        const int id = qmlTypeId("org.noven.vantile.components", 1, 0, name.toUtf8().constData());
        QVERIFY(id >= 0);
        // For example, FloatingButton with Material expected gives
        // qrc:/qt/qml/org/noven/vantile/components/styles/Material/FloatingButton.qml, and without
        // it the same URL without "styles/Material/".
        const QString expected = QStringLiteral("qrc:/qt/qml/org/noven/vantile/components/")
            + (material ? QStringLiteral("styles/Material/") : QString()) + name + QStringLiteral(".qml");
        // Reads the document URL registered for the type id through Qt's private QQmlMetaType,
        // which is the only place the chosen variant shows.
        QCOMPARE(QQmlMetaType::qmlTypeById(id).sourceUrl(), QUrl(expected));
    }

    // The module description, on the import path and in the plug-in's resources, line by line.
    void qmldir_data()
    {
        QTest::addColumn<QString>("path");
        // The build copy of the module on the import path; the second row is the copy embedded in
        // the plug-in's resources, and both must match the same lines.
        QTest::newRow("import path") << QStringLiteral(VANTILE_QML_DIR "/org/noven/vantile/components/qmldir");
        QTest::newRow("resources") << QStringLiteral(":/qt/qml/org/noven/vantile/components/qmldir");
    }

    void qmldir()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
        // Splitting with SkipEmptyParts ignores blank lines and the final newline, but the order
        // and exact text of every other line count.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Variant documents are not listed, and the three private documents are declared internal.
        const QStringList expected = {
            QStringLiteral("module org.noven.vantile.components"),
            QStringLiteral("linktarget components-plugin"),
            QStringLiteral("plugin components-plugin"),
            QStringLiteral("classname ComponentsPlugin"),
            QStringLiteral("typeinfo components-plugin.qmltypes"),
            QStringLiteral("depends org.noven.vantile.private"),
            QStringLiteral("depends org.noven.tessera"),
            QStringLiteral("depends org.noven.vantile.components.templates"),
            QStringLiteral("depends Qt.labs.qmlmodels"),
            QStringLiteral("prefer :/qt/qml/org/noven/vantile/components/"),
            QStringLiteral("Avatar 1.0 Avatar.qml"),
            QStringLiteral("AvatarButton 1.0 AvatarButton.qml"),
            QStringLiteral("DoubleFloatingButton 1.0 DoubleFloatingButton.qml"),
            QStringLiteral("Banner 1.0 Banner.qml"),
            QStringLiteral("BottomDrawer 1.0 BottomDrawer.qml"),
            QStringLiteral("DialogRoundedBackground 1.0 DialogRoundedBackground.qml"),
            QStringLiteral("FloatingButton 1.0 FloatingButton.qml"),
            QStringLiteral("FloatingToolBar 1.0 FloatingToolBar.qml"),
            QStringLiteral("MessageDialog 1.0 MessageDialog.qml"),
            QStringLiteral("SearchPopupField 1.0 SearchPopupField.qml"),
            QStringLiteral("SegmentedButton 1.0 SegmentedButton.qml"),
            QStringLiteral("RadioSelector 1.0 RadioSelector.qml"),
            QStringLiteral("ConvergentContextMenu 1.0 ConvergentContextMenu.qml"),
            QStringLiteral("internal ContextMenuPage private/ContextMenuPage.qml"),
            QStringLiteral("internal ActionsMenu private/ActionsMenu.qml"),
            QStringLiteral("internal ActionMenuItem private/ActionMenuItem.qml"),
            QStringLiteral("depends QtQuick"),
        };
        QCOMPARE(lines, expected);
    }

    // Rows cover the public documents, the private ones under "private/" and the Material variants
    // under "styles/Material/"; a name such as BottomDrawer appears in two rows with different
    // file paths.
    void resourceLayout_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"Avatar", "AvatarButton", "Banner", "BottomDrawer", "ConvergentContextMenu", "DialogRoundedBackground",
                                 "DoubleFloatingButton", "FloatingButton", "FloatingToolBar", "MessageDialog", "RadioSelector",
                                 "SearchPopupField", "SegmentedButton"}) {
            QTest::newRow(name) << QStringLiteral("%1.qml").arg(QLatin1String(name));
        }
        for (const char *name : {"ActionMenuItem", "ActionsMenu", "ContextMenuPage"}) {
            QTest::newRow(name) << QStringLiteral("private/%1.qml").arg(QLatin1String(name));
        }
        for (const char *name : {"BottomDrawer", "DialogRoundedBackground", "DoubleFloatingButton", "FloatingButton", "FloatingToolBar",
                                 "MessageDialog", "RadioSelector", "SegmentedButton"}) {
            QTest::newRow(name) << QStringLiteral("styles/Material/%1.qml").arg(QLatin1String(name));
        }
    }

    void resourceLayout()
    {
        QFETCH(QString, file);
        // Each file must be present under the module's resource prefix in the running process.
        QVERIFY(QFile::exists(QStringLiteral(":/qt/qml/org/noven/vantile/components/") + file));
    }

    void resourceLayoutHasNoVariantQmldir()
    {
        // The variant folder has no qmldir of its own, so it does not form a module of its own.
        QVERIFY(!QFile::exists(QStringLiteral(":/qt/qml/org/noven/vantile/components/styles/Material/qmldir")));
    }

    void nameUtilsForwards_data()
    {
        QTest::addColumn<QString>("name");
        // Sample names include a handle, a number, Han characters and an empty string, so the
        // forwarding is checked beyond plain two-word names.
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
        // The QML object binds three properties to the NameUtils singleton's functions on name.
        std::unique_ptr<QObject> object(create(engine,
                                               "QtObject {\n"
                                               "  property string name\n"
                                               "  readonly property string initials: NameUtils.initialsFromString(name)\n"
                                               "  readonly property var color: NameUtils.colorsFromString(name)\n"
                                               "  readonly property bool unsuitable: NameUtils.isStringUnsuitableForInitials(name)\n"
                                               "}\n"));
        QVERIFY(object);
        // Setting name after creation makes all three bindings evaluate again for the row's value.
        object->setProperty("name", name);
        // QML and C++ must agree on every result, which shows the singleton only forwards to
        // NameUtils.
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
        // Two separate engines, each with the module on its import path, to see whether they share
        // one instance.
        QQmlEngine first;
        QQmlEngine second;
        first.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        second.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        // The singleton's name is spliced into the body, so one body serves both rows.
        std::unique_ptr<QObject> a(create(first, "QtObject { readonly property QtObject instance: " + name + " }"));
        std::unique_ptr<QObject> b(create(second, "QtObject { readonly property QtObject instance: " + name + " }"));
        QVERIFY(a && b);
        QObject *fromFirst = a->property("instance").value<QObject *>();
        QObject *fromSecond = b->property("instance").value<QObject *>();
        QVERIFY(fromFirst);
        QVERIFY(fromSecond);
        // Different instances show that each engine gets its own, and the next two checks show
        // that the engine's singleton lookup returns that same object.
        QVERIFY(fromFirst != fromSecond);
        QCOMPARE(singleton(first, name.constData()), fromFirst);
        QCOMPARE(singleton(second, name.constData()), fromSecond);
        // The instance has no QObject parent.
        QCOMPARE(fromFirst->parent(), nullptr);
    }
};

QTEST_MAIN(ComponentsRegistrationTest)
#include "tst_componentsregistration.moc"

/*
 * Tests how PlatformPluginFactory::findPlugin finds the test plug-ins below the plug-in root, and
 * how the QML module serves units and a theme from the plug-in that the style names. The lookup is
 * expected to ignore case, to return one factory for every request of a name, and to warn once
 * about a broken plug-in and then fail silently. initTestCase has to add the plug-in root before
 * any lookup. pluginOfTheStyleServesQml changes the process-wide style and puts back the empty
 * style at its end.
 */
#include <platformpluginfactory.h>
#include <platformtheme.h>
#include <styleselector.h>
#include <units.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqml.h>

using namespace Tessera::Platform;

class PlatformPluginFactoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Every lookup below depends on this path, so it must be added before the first test runs.
        QCoreApplication::addLibraryPath(QStringLiteral(TESSERA_TEST_PLUGIN_ROOT));
    }

    void findsPluginByInterface_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("exact") << QStringLiteral("tesseratest");
        // The name differs only in case. The test expects it to resolve to the same factory that
        // "tesseratest" returns.
        QTest::newRow("other case") << QStringLiteral("TesseraTest");
    }

    void findsPluginByInterface()
    {
        QFETCH(QString, name);
        PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin(name);
        QVERIFY(factory);
        QCOMPARE(factory->metaObject()->className(), "TestPlatformFactory");
        // The factory must answer to the interface id itself. BrokenPlatformPlugin declares that
        // id in its metadata but does not implement it.
        QVERIFY(factory->qt_metacast(TesseraPlatformPluginFactory_iid));
        QVERIFY(factory->qt_metacast("TestPlatformFactory"));
        // Loaded once, the same factory on every request.
        QCOMPARE(PlatformPluginFactory::findPlugin(QStringLiteral("tesseratest")), factory);

        QObject owner;
        // The scoped pointer is declared after owner, so it deletes the theme first, and owner
        // never deletes it a second time.
        QScopedPointer<PlatformTheme> theme(factory->createTheme(&owner));
        QVERIFY(theme);
        QCOMPARE(theme->textColor(), QColor(1, 2, 3));
        // Units are left to owner, which deletes them as its child.
        Units *units = factory->createUnits(&owner);
        QVERIFY(units);
        QCOMPARE(units->parent(), &owner);
    }

    void refusesBrokenPlugins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::newRow("not a factory") << QStringLiteral("tesserabroken")
                                       << QStringLiteral("does not implement org\\.noven\\.tessera\\.PlatformPluginFactory");
        QTest::newRow("not a library") << QStringLiteral("tesseragarbage") << QStringLiteral("Not a Tessera platform plug-in");
    }

    void refusesBrokenPlugins()
    {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        // The warning has to appear exactly as matched here: any other warning, or none at all,
        // fails the row.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(PlatformPluginFactory::findPlugin(name), nullptr);
        // Refused once, not tried again.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QCOMPARE(PlatformPluginFactory::findPlugin(name), nullptr);
    }

    void missingPlugin()
    {
        // A name with no plug-in gives nullptr without any warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QCOMPARE(PlatformPluginFactory::findPlugin(QStringLiteral("nosuchstyle")), nullptr);
    }

    // The style names the plug-in; the QML theme and units then come from it.
    void pluginOfTheStyleServesQml()
    {
        // The style is process-wide, so it is reset at the end of this test.
        StyleSelector::setStyle(QStringLiteral("TesseraTest"));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import org.noven.tessera.platform as Platform
            Item {
                property var units: Platform.Units
                property color themed: Platform.Theme.textColor
                property Item fallback: Item {
                    objectName: "noPlatformTheme"
                    property color themed: Platform.Theme.textColor
                }
            }
        )",
                          QUrl());
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));

        auto units = root->property("units").value<Units *>();
        QVERIFY(units);
        QCOMPARE(units->metaObject()->className(), "TestPlatformUnits");
        // The engine owns the units that the plug-in made.
        QCOMPARE(units->parent(), &engine);

        QCOMPARE(root->property("themed").value<QColor>(), QColor(1, 2, 3));
        // Passing false returns only an attached theme that QML already created, never a new one,
        // so the check sees the theme that produced the "themed" value.
        auto theme = qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(root.data(), false));
        QVERIFY(theme);
        QCOMPARE(theme->metaObject()->className(), "TestPlatformTheme");
        // The theme's parent is the item it is attached to.
        QCOMPARE(theme->parent(), root.data());

        // createTheme gave nothing: the framework's own theme.
        auto fallback = root->property("fallback").value<QObject *>();
        // The fallback item's objectName makes TestPlatformFactory::createTheme return nullptr, so
        // the framework falls back to its own theme.
        auto basic = qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(fallback, false));
        QVERIFY(basic);
        QVERIFY(qstrcmp(basic->metaObject()->className(), "TestPlatformTheme") != 0);
        QVERIFY(fallback->property("themed").value<QColor>().isValid());
        // A valid colour that is not (1, 2, 3) shows that the framework theme, not the plug-in's,
        // gave the value.
        QVERIFY(fallback->property("themed").value<QColor>() != QColor(1, 2, 3));
        StyleSelector::setStyle(QString());
    }
};

QTEST_MAIN(PlatformPluginFactoryTest)

#include "tst_platformpluginfactory.moc"

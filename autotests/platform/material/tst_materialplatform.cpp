// The Material platform plug-in as the framework loads it: by the style "Material" from a library
// path, never linked. Its theme definitions come from the fixtures below fixtures/<root>/.
#include "testicontheme.h"

#include <platformpluginfactory.h>
#include <platformtheme.h>
#include <styleselector.h>
#include <units.h>

#include <QImage>
#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqml.h>

using namespace Tessera::Platform;

namespace
{
// Object name the plug-in's definition carries. The tests find it by this name among the engine's
// direct children, and grandchildIgnored plants a decoy under the same name.
const QString definitionName = QStringLiteral("_vantileMaterialThemeDefinition");

// Joins FIXTURES_DIR and a root name. For example, "valid" gives FIXTURES_DIR/valid, which holds
// valid/Material/controls/Theme.qml, the file fixtureColoursDiffer loads directly.
QString fixtureRoot(const QString &name)
{
    return QStringLiteral(FIXTURES_DIR "/") + name;
}

// pluginAndFactory shows that this returns the same instance as the plugin loader until that
// instance is deleted, and a fresh one after.
PlatformPluginFactory *factory()
{
    return PlatformPluginFactory::findPlugin();
}

QObject *definitionOf(QQmlEngine *engine)
{
    // Only direct children are searched. So a same-named object deeper in the tree is not
    // reported, as grandchildIgnored relies on.
    return engine->findChild<QObject *>(definitionName, Qt::FindDirectChildrenOnly);
}

// An item made by the engine, so that the plug-in finds the engine through it.
QQuickItem *createItem(QQmlEngine *engine, const QByteArray &qml = QByteArrayLiteral("import QtQuick\nItem {}\n"))
{
    // Built with an empty URL. The item has no parent, so callers hold it in a QScopedPointer, and
    // the plug-in reaches the engine from it.
    QQmlComponent component(engine);
    component.setData(qml, QUrl());
    auto item = qobject_cast<QQuickItem *>(component.create());
    // On a QML error this returns null and prints the errors. Because init() fails on any warning,
    // the test then fails here instead of at a later null dereference.
    if (!item) {
        qWarning() << component.errors();
    }
    return item;
}

// The property of the definition that a per-set role reads for a colour-set prefix.
QByteArray setRoleProperty(const QByteArray &prefix, const QByteArray &role)
{
    // An empty prefix is the unprefixed set (Window, and any set number without a name). The role
    // name is then used as it is.
    if (prefix.isEmpty()) {
        return role;
    }
    // Capitalises the role after the prefix. For example, "view" + "textColor" gives
    // "viewTextColor", the property definitionChangeUpdatesEveryTheme writes for the View set.
    return prefix + role.left(1).toUpper() + role.mid(1);
}

using ColorGetter = QColor (PlatformTheme::*)() const;

// Pairs a definition property name with the PlatformTheme getter that should return its colour.
struct Role {
    const char *property;
    ColorGetter getter;
};

// The five roles the definition gives per colour set, each read under the set's prefix.
const Role setRoles[] = {
    {"textColor", &PlatformTheme::textColor},
    {"backgroundColor", &PlatformTheme::backgroundColor},
    {"alternateBackgroundColor", &PlatformTheme::alternateBackgroundColor},
    {"hoverColor", &PlatformTheme::hoverColor},
    {"focusColor", &PlatformTheme::focusColor},
};

// The fifteen roles read under the same unprefixed name whatever the colour set.
const Role sharedRoles[] = {
    {"disabledTextColor", &PlatformTheme::disabledTextColor},
    {"highlightColor", &PlatformTheme::highlightColor},
    {"highlightedTextColor", &PlatformTheme::highlightedTextColor},
    {"activeTextColor", &PlatformTheme::activeTextColor},
    {"activeBackgroundColor", &PlatformTheme::activeBackgroundColor},
    {"linkColor", &PlatformTheme::linkColor},
    {"linkBackgroundColor", &PlatformTheme::linkBackgroundColor},
    {"visitedLinkColor", &PlatformTheme::visitedLinkColor},
    {"visitedLinkBackgroundColor", &PlatformTheme::visitedLinkBackgroundColor},
    {"negativeTextColor", &PlatformTheme::negativeTextColor},
    {"negativeBackgroundColor", &PlatformTheme::negativeBackgroundColor},
    {"neutralTextColor", &PlatformTheme::neutralTextColor},
    {"neutralBackgroundColor", &PlatformTheme::neutralBackgroundColor},
    {"positiveTextColor", &PlatformTheme::positiveTextColor},
    {"positiveBackgroundColor", &PlatformTheme::positiveBackgroundColor},
};

// Each of the theme's twenty colours with the definition's colour it comes from, for the
// theme's current colour set.
QList<std::pair<QByteArray, ColorGetter>> colourSources(const QByteArray &prefix)
{
    // Five prefixed entries followed by fifteen shared ones, twenty in all. For prefix "button"
    // the list starts buttonTextColor, buttonBackgroundColor, and so on, then highlightColor and
    // the rest unchanged.
    QList<std::pair<QByteArray, ColorGetter>> sources;
    for (const Role &role : setRoles) {
        sources.append({setRoleProperty(prefix, role.property), role.getter});
    }
    for (const Role &role : sharedRoles) {
        sources.append({role.property, role.getter});
    }
    return sources;
}

QColor definitionColour(QObject *definition, const QByteArray &property)
{
    // Reads the property by name. A property the definition lacks gives an invalid QVariant and so
    // an invalid QColor, which colourSets rejects before comparing.
    return definition->property(property.constData()).value<QColor>();
}

// An engine with one item and the plug-in's theme for that item.
struct ThemedItem {
    // Member order matters: the engine is built first, then the item in it, then the theme from
    // the item. In reverse, the item (and the theme, which colourSets shows is its child) goes
    // before the engine.
    QQmlEngine engine;
    QScopedPointer<QQuickItem> item{createItem(&engine)};
    // Null when the plug-in refuses, so each test checks it before use.
    PlatformTheme *theme = factory()->createTheme(item.data());

    QObject *definition()
    {
        return definitionOf(&engine);
    }
};

// Counts the rejected definitions the fixture makes and destroys.
class DefinitionLog : public QObject
{
    Q_OBJECT

public:
    // Bumped through the context property "definitionLog" that refusedDefinitions sets on the
    // engine's root context.
    int created = 0;
    // Must end equal to created, so that no refused definition outlives its request.
    int destroyedCount = 0;

public Q_SLOTS:
    void definitionCreated()
    {
        ++created;
    }
    void definitionDestroyed()
    {
        ++destroyedCount;
    }
};

// What the definition and the theme report, in order.
class EventLog : public QObject
{
    Q_OBJECT

public:
    // One entry per sync or framework signal, in arrival order. syncOnOwnChange compares the whole
    // list, so order counts.
    QStringList entries;
    // The item last passed to sync. It shows the definition is told which item's theme changed.
    QQuickItem *syncedItem = nullptr;

public Q_SLOTS:
    void sync(QQuickItem *item)
    {
        syncedItem = item;
        entries.append(QStringLiteral("sync"));
    }
    void colorsChanged()
    {
        entries.append(QStringLiteral("colorsChanged"));
    }
    // Records the PlatformTheme signal name, so entries match the frameworkSignal column of
    // syncOnOwnChange_data.
    void fontChanged()
    {
        entries.append(QStringLiteral("defaultFontChanged"));
    }
};
}

// Each test builds its own engine and items. init() points the style lookup at the valid fixture
// and turns any warning into a failure, so tests that expect a warning must ignore it first.
class MaterialPlatformTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_iconTheme;

private Q_SLOTS:
    void initTestCase()
    {
        // The library path is added before the first factory() call, and the style "Material" is
        // what makes the plug-in the one chosen.
        QCoreApplication::addLibraryPath(QStringLiteral(VANTILE_LIB_DIR));
        StyleSelector::setStyle(QStringLiteral("Material"));

        // An icon theme with one mask icon, for the recolouring.
        QVERIFY(m_iconTheme.isValid());
        // A 16×16 all-black mask named x-symbolic. icons() checks its centre pixel after
        // recolouring.
        QImage mask(16, 16, QImage::Format_ARGB32);
        mask.fill(Qt::black);
        QVERIFY(VantileTest::installIconTheme(m_iconTheme.path(), QStringLiteral("materialtest"), {{QStringLiteral("x-symbolic"), mask}}));
    }

    void init()
    {
        // Reset before every test, because refusedDefinitions and noDefinitionSilently point the
        // lookup elsewhere.
        StyleSelector::setLookupRoots({fixtureRoot(QStringLiteral("valid"))});
        // ".?" matches any message, even an empty one, so every warning not announced with
        // QTest::ignoreMessage fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
    }

    void pluginAndFactory()
    {
        PlatformPluginFactory *first = factory();
        QVERIFY(first);
        // Checked both by class name and by casting to the class and to the framework's plug-in
        // interface IID.
        QCOMPARE(first->metaObject()->className(), "TesseraMaterialFactory");
        QVERIFY(first->qt_metacast("TesseraMaterialFactory"));
        QVERIFY(first->qt_metacast(TesseraPlatformPluginFactory_iid));

        // The same plug-in file as loaded through the style. metaData() reads the embedded JSON,
        // whose IID and className must match the factory found above.
        QPluginLoader loader(QStringLiteral(VANTILE_LIB_DIR "/weave6/tessera/platform/libmaterial-platform-plugin.so"));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QLatin1String("IID")).toString(), QStringLiteral("org.noven.tessera.PlatformPluginFactory"));
        QCOMPARE(metaData.value(QLatin1String("className")).toString(), QStringLiteral("TesseraMaterialFactory"));
        QVERIFY(metaData.value(QLatin1String("MetaData")).toObject().isEmpty());

        // The instance function has one factory, and makes a new one once it was destroyed.
        QCOMPARE(loader.instance(), first);
        // After the factory is deleted, factory() and the loader must both hand out one new
        // instance. The QPointer would turn null if that instance were destroyed in turn.
        delete first;
        QPointer<PlatformPluginFactory> second = factory();
        QVERIFY(second);
        QCOMPARE(second->metaObject()->className(), "TesseraMaterialFactory");
        QCOMPARE(factory(), second.data());
        QCOMPARE(loader.instance(), second.data());
    }

    void unitsAreTheFrameworks()
    {
        QObject owner;
        // The units are parented to owner and go away with it at the end of the test.
        Units *units = factory()->createUnits(&owner);
        QVERIFY(units);
        QCOMPARE(units->parent(), &owner);
        QCOMPARE(units->metaObject()->className(), "MaterialUnits");

        // A plain Units supplies the framework's values, which the Material units must match.
        const Units framework;
        const auto compareProperties = [](const QObject *actual, const QObject *expected, const QMetaObject &metaObject) {
            // Starts after QObject's own properties, so objectName is skipped.
            for (int i = QObject::staticMetaObject.propertyCount(); i < metaObject.propertyCount(); ++i) {
                const QMetaProperty property = metaObject.property(i);
                if (property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
                    continue;
                }
                QVERIFY2(property.read(actual) == property.read(expected), property.name());
            }
        };
        compareProperties(units, &framework, Units::staticMetaObject);
        compareProperties(units->iconSizes(), framework.iconSizes(), IconSizes::staticMetaObject);
    }

    void colourSets_data()
    {
        // The set number with the definition prefix it should read. Window uses the unprefixed
        // names, and so do the unnamed numbers 7 and 12.
        QTest::addColumn<int>("colorSet");
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("View") << 0 << QByteArray("view");
        QTest::newRow("Window") << 1 << QByteArray();
        QTest::newRow("Button") << 2 << QByteArray("button");
        QTest::newRow("selection") << 3 << QByteArray("selection");
        QTest::newRow("Tooltip") << 4 << QByteArray("tooltip");
        QTest::newRow("complementary") << 5 << QByteArray("complementary");
        QTest::newRow("header") << 6 << QByteArray("header");
        QTest::newRow("7") << 7 << QByteArray();
        QTest::newRow("12") << 12 << QByteArray();
    }

    void colourSets()
    {
        QFETCH(int, colorSet);
        QFETCH(QByteArray, prefix);
        ThemedItem themed;
        PlatformTheme *theme = themed.theme;
        QVERIFY(theme);
        QCOMPARE(theme->parent(), themed.item.data());
        QCOMPARE(theme->metaObject()->className(), "MaterialTheme");
        QVERIFY(theme->supportsIconColoring());
        // The int is cast straight to ColorSet, so rows 7 and 12 hand the theme values beyond the
        // named sets.
        theme->setColorSet(PlatformTheme::ColorSet(colorSet));

        QObject *definition = themed.definition();
        QVERIFY(definition);
        // Validity is checked first. Otherwise a property missing from the fixture would compare
        // two invalid colours as equal.
        for (const auto &[property, getter] : colourSources(prefix)) {
            const QColor expected = definitionColour(definition, property);
            QVERIFY2(expected.isValid(), property.constData());
            QVERIFY2((theme->*getter)() == expected, property.constData());
        }
        // Besides matching the definition, the fixture's font values are pinned: 13-point "Vantile
        // Test Sans", and a small font of 9 points in italic.
        QCOMPARE(theme->defaultFont(), definition->property("defaultFont").value<QFont>());
        QCOMPARE(theme->defaultFont().family(), QStringLiteral("Vantile Test Sans"));
        QCOMPARE(theme->defaultFont().pointSize(), 13);
        QCOMPARE(theme->smallFont().pointSize(), 9);
        QVERIFY(theme->smallFont().italic());
    }

    // The fixture's colours are all different, or the checks above would prove little.
    void fixtureColoursDiffer()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl::fromLocalFile(fixtureRoot(QStringLiteral("valid/Material/controls/Theme.qml"))));
        QScopedPointer<QObject> definition(component.create());
        QVERIFY2(definition, qPrintable(component.errorString()));
        QSet<QRgb> seen;
        int count = 0;
        // Seven prefixes, the empty one being Window, times five set roles gives 35. The fifteen
        // shared roles bring the count to 50.
        for (const QByteArray prefix : {"", "view", "button", "selection", "tooltip", "complementary", "header"}) {
            for (const Role &role : setRoles) {
                seen.insert(definitionColour(definition.data(), setRoleProperty(prefix, role.property)).rgba());
                ++count;
            }
        }
        for (const Role &role : sharedRoles) {
            seen.insert(definitionColour(definition.data(), role.property).rgba());
            ++count;
        }
        QCOMPARE(count, 50);
        // Fifty distinct RGBA values mean that no getter can pass by reading a wrong property that
        // happens to hold the same colour.
        QCOMPARE(seen.size(), 50);
    }

    void oneDefinitionPerEngine()
    {
        QQmlEngine engine;
        QScopedPointer<QQuickItem> first(createItem(&engine));
        QScopedPointer<QQuickItem> second(createItem(&engine));
        PlatformTheme *firstTheme = factory()->createTheme(first.data());
        PlatformTheme *secondTheme = factory()->createTheme(second.data());
        QVERIFY(firstTheme);
        QVERIFY(secondTheme);

        QObject *definition = definitionOf(&engine);
        QVERIFY(definition);
        QCOMPARE(definition->parent(), &engine);
        // findChildren searches recursively, so exactly one definition exists anywhere under the
        // engine, even with two themes.
        QCOMPARE(engine.findChildren<QObject *>(definitionName).size(), 1);
        QCOMPARE(secondTheme->textColor(), firstTheme->textColor());

        // On the heap, so the engine can be deleted explicitly while the QPointer watches its
        // definition.
        auto otherEngine = new QQmlEngine;
        QScopedPointer<QQuickItem> other(createItem(otherEngine));
        QVERIFY(factory()->createTheme(other.data()));
        QPointer<QObject> otherDefinition = definitionOf(otherEngine);
        QVERIFY(otherDefinition);
        QVERIFY(otherDefinition != definition);

        // The engine owns its definition.
        other.reset();
        QVERIFY(otherDefinition);
        delete otherEngine;
        QVERIFY(!otherDefinition);
    }

    // A definition that is already there is taken as it is: no signals needed, values converted
    // where Qt can, and what is missing or does not convert stays invalid, in every state.
    void existingDefinitionUsedUnchecked()
    {
        QQmlEngine engine;
        auto existing = new QObject(&engine);
        existing->setObjectName(definitionName);
        // Dynamic properties of mixed kinds. A colour string and a QColor convert, a string list
        // and an unknown name do not, and the font comes as its QFont::toString() text.
        existing->setProperty("textColor", QStringLiteral("#102030"));
        existing->setProperty("backgroundColor", QColor(200, 100, 50));
        existing->setProperty("hoverColor", QStringList{QStringLiteral("not a colour")});
        existing->setProperty("highlightColor", QStringLiteral("no such colour"));
        existing->setProperty("defaultFont", QFont(QStringLiteral("Vantile Serif"), 17).toString());

        QScopedPointer<QQuickItem> item(createItem(&engine));
        PlatformTheme *theme = factory()->createTheme(item.data());
        QVERIFY(theme);
        // The plug-in takes this object as the definition and adds none of its own.
        QCOMPARE(definitionOf(&engine), existing);
        QCOMPARE(engine.findChildren<QObject *>(definitionName).size(), 1);

        QCOMPARE(theme->textColor(), QColor(0x10, 0x20, 0x30));
        QCOMPARE(theme->backgroundColor(), QColor(200, 100, 50));
        QVERIFY(!theme->hoverColor().isValid());
        QVERIFY(!theme->highlightColor().isValid());
        QVERIFY(!theme->alternateBackgroundColor().isValid());
        QCOMPARE(theme->defaultFont().family(), QStringLiteral("Vantile Serif"));
        QCOMPARE(theme->defaultFont().pointSize(), 17);
        // With no smallFont property the small font stays a default QFont.
        QCOMPARE(theme->smallFont(), QFont());

        // Disabling tints what is valid, and what is invalid stays invalid.
        item->setEnabled(false);
        QVERIFY(theme->textColor() != QColor(0x10, 0x20, 0x30));
        QVERIFY(!theme->hoverColor().isValid());
        QVERIFY(!theme->alternateBackgroundColor().isValid());
        // With the Inactive group set, re-enabling the item still leaves the colours tinted.
        theme->setColorGroup(PlatformTheme::Inactive);
        item->setEnabled(true);
        QVERIFY(theme->textColor() != QColor(0x10, 0x20, 0x30));
        QVERIFY(!theme->alternateBackgroundColor().isValid());
    }

    void grandchildIgnored()
    {
        QQmlEngine engine;
        auto child = new QObject(&engine);
        auto grandchild = new QObject(child);
        grandchild->setObjectName(definitionName);
        grandchild->setProperty("textColor", QColor(Qt::red));

        // The grandchild is not found, so the plug-in makes its own direct-child definition, and
        // red never reaches the theme.
        QScopedPointer<QQuickItem> item(createItem(&engine));
        PlatformTheme *theme = factory()->createTheme(item.data());
        QVERIFY(theme);
        QObject *definition = definitionOf(&engine);
        QVERIFY(definition);
        QVERIFY(definition != grandchild);
        QCOMPARE(theme->textColor(), definitionColour(definition, "textColor"));
    }

    void refusedDefinitions_data()
    {
        // The lookup root, an anchored pattern for the expected warning, and how many definitions
        // the fixture makes and destroys over the two requests below.
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("created");
        QTest::newRow("without sync") << QStringLiteral(
            "nosync") << QStringLiteral("^Invalid Material theme definition: QUrl\\(\"file://.*/nosync/Material/controls/Theme\\.qml\"\\)$")
                                      << 2;
        QTest::newRow("does not load") << QStringLiteral("broken")
                                       << QStringLiteral("^Could not load the Material theme definition: "
                                                         "QList\\(file://.*/broken/Material/controls/Theme\\.qml:\\d+:\\d+: [\\s\\S]+\\)$")
                                       << 0;
    }

    // Refused on every request, with a warning each time, and nothing is left behind.
    void refusedDefinitions()
    {
        QFETCH(QString, root);
        QFETCH(QString, warning);
        QFETCH(int, created);
        // Overrides init()'s roots for this test only.
        StyleSelector::setLookupRoots({fixtureRoot(root)});
        QQmlEngine engine;
        DefinitionLog log;
        // Set before anything is created, so the fixture's QML can report to the log.
        engine.rootContext()->setContextProperty(QStringLiteral("definitionLog"), &log);
        QScopedPointer<QQuickItem> item(createItem(&engine));
        const QObjectList childrenBefore = engine.children();

        // Two requests show that a refusal is repeated, with its warning each time. The
        // ignoreMessage must come before each call, as any unannounced warning fails.
        for (int i = 0; i < 2; ++i) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
            QCOMPARE(factory()->createTheme(item.data()), nullptr);
        }
        QCOMPARE(log.created, created);
        QCOMPARE(log.destroyedCount, created);
        QCOMPARE(engine.children(), childrenBefore);
        QVERIFY(item->children().isEmpty());
    }

    void noDefinitionSilently()
    {
        // No style file.
        QTemporaryDir emptyRoot;
        // An empty directory holds no style file. A null theme without a warning is expected, and
        // failOnWarning enforces the silence.
        StyleSelector::setLookupRoots({emptyRoot.path()});
        QQmlEngine engine;
        QScopedPointer<QQuickItem> item(createItem(&engine));
        QCOMPARE(factory()->createTheme(item.data()), nullptr);
        QVERIFY(!definitionOf(&engine));

        // No engine.
        StyleSelector::setLookupRoots({fixtureRoot(QStringLiteral("valid"))});
        QObject plain;
        QCOMPARE(factory()->createTheme(&plain), nullptr);
        QCOMPARE(factory()->createTheme(nullptr), nullptr);
        QVERIFY(plain.children().isEmpty());
    }

    void tint_data()
    {
        QTest::addColumn<QString>("state");
        // Value factor 0.8 for the disabled states and 1.0 for Inactive. All four halve the
        // saturation.
        QTest::addColumn<qreal>("valueFactor");
        QTest::newRow("disabled item") << QStringLiteral("disabled item") << 0.8;
        QTest::newRow("disabled parent item") << QStringLiteral("disabled parent") << 0.8;
        QTest::newRow("disabled group") << QStringLiteral("disabled group") << 0.8;
        QTest::newRow("inactive group") << QStringLiteral("inactive group") << 1.0;
    }

    // Toned down: hue and alpha kept, saturation halved, and the value cut to 0.8 when disabled.
    void tint()
    {
        QFETCH(QString, state);
        QFETCH(qreal, valueFactor);
        ThemedItem themed;
        PlatformTheme *theme = themed.theme;
        QVERIFY(theme);
        QQuickItem *item = themed.item.data();
        // A parent from the same engine, so the "disabled parent" row can disable it.
        QScopedPointer<QQuickItem> parent(createItem(&themed.engine));
        item->setParentItem(parent.data());
        QObject *definition = themed.definition();
        // No colour set is chosen, so the unprefixed names are the expected sources.
        const auto sources = colourSources(QByteArray());

        QSignalSpy colorsChanged(theme, &PlatformTheme::colorsChanged);
        // true applies the row's state; false re-enables the item or parent, or returns the group
        // to Active.
        const auto setState = [&](bool on) {
            if (state == QLatin1String("disabled item")) {
                item->setEnabled(!on);
            } else if (state == QLatin1String("disabled parent")) {
                parent->setEnabled(!on);
            } else {
                const auto group = state == QLatin1String("disabled group") ? PlatformTheme::Disabled : PlatformTheme::Inactive;
                theme->setColorGroup(on ? group : PlatformTheme::Active);
            }
        };
        setState(true);
        QVERIFY(colorsChanged.count() > 0);
        for (const auto &[property, getter] : sources) {
            const QColor original = definitionColour(definition, property);
            const QColor tinted = (theme->*getter)();
            const char *name = property.constData();
            // For example, an original HSV of (h, 0.6, 0.5) should become (h, 0.3, 0.4) when
            // disabled and (h, 0.3, 0.5) when inactive, within 0.01 per channel.
            QVERIFY2(tinted != original, name);
            QVERIFY2(qAbs(tinted.hsvHueF() - original.hsvHueF()) < 0.01, name);
            QVERIFY2(qAbs(tinted.hsvSaturationF() - original.hsvSaturationF() * 0.5) < 0.01, name);
            QVERIFY2(qAbs(tinted.valueF() - original.valueF() * valueFactor) < 0.01, name);
            QCOMPARE(tinted.alpha(), original.alpha());
        }

        colorsChanged.clear();
        // Undoing the state must give back exactly the definition's colours.
        setState(false);
        QVERIFY(colorsChanged.count() > 0);
        for (const auto &[property, getter] : sources) {
            QVERIFY2((theme->*getter)() == definitionColour(definition, property), property.constData());
        }
    }

    // changed() makes every theme of the engine read again, each reporting one batch.
    void definitionChangeUpdatesEveryTheme()
    {
        QQmlEngine engine;
        QScopedPointer<QQuickItem> first(createItem(&engine));
        QScopedPointer<QQuickItem> second(createItem(&engine));
        PlatformTheme *firstTheme = factory()->createTheme(first.data());
        PlatformTheme *secondTheme = factory()->createTheme(second.data());
        // The second theme reads the view-prefixed names, while the first keeps the unprefixed
        // ones.
        secondTheme->setColorSet(PlatformTheme::View);
        QObject *definition = definitionOf(&engine);

        QSignalSpy firstColors(firstTheme, &PlatformTheme::colorsChanged);
        QSignalSpy secondColors(secondTheme, &PlatformTheme::colorsChanged);
        QSignalSpy firstFont(firstTheme, &PlatformTheme::defaultFontChanged);
        definition->setProperty("textColor", QColor(1, 2, 3));
        definition->setProperty("viewTextColor", QColor(4, 5, 6));
        definition->setProperty("highlightColor", QColor(7, 8, 9));
        definition->setProperty("defaultFont", QFont(QStringLiteral("Vantile Changed"), 21));
        // Writing properties alone notifies no theme; only changed() does.
        QCOMPARE(firstColors.count(), 0);

        QVERIFY(QMetaObject::invokeMethod(definition, "changed"));
        // One colorsChanged per theme, though three colours changed.
        QCOMPARE(firstColors.count(), 1);
        QCOMPARE(secondColors.count(), 1);
        QCOMPARE(firstFont.count(), 1);
        QCOMPARE(firstTheme->textColor(), QColor(1, 2, 3));
        // textColor follows each theme's set (viewTextColor for View), while highlightColor is
        // shared by both.
        QCOMPARE(secondTheme->textColor(), QColor(4, 5, 6));
        QCOMPARE(firstTheme->highlightColor(), QColor(7, 8, 9));
        QCOMPARE(secondTheme->highlightColor(), QColor(7, 8, 9));
        QCOMPARE(firstTheme->defaultFont().family(), QStringLiteral("Vantile Changed"));
    }

    void syncOnOwnChange_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        // Name of the PlatformTheme signal the write should emit after sync.
        QTest::addColumn<QString>("frameworkSignal");
        QTest::newRow("colour") << QByteArray("textColor") << QVariant(QColor(Qt::red)) << QStringLiteral("colorsChanged");
        QTest::newRow("font") << QByteArray("defaultFont") << QVariant(QFont(QStringLiteral("Vantile Own"), 30))
                              << QStringLiteral("defaultFontChanged");
    }

    // A colour or font written on an item's own theme reaches the definition's sync(item) first.
    void syncOnOwnChange()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, frameworkSignal);
        QQmlEngine engine;
        // Lets the import below resolve, so the attached Theme comes from the framework's QML
        // module.
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QScopedPointer<QQuickItem> item(createItem(&engine,
                                                   QByteArrayLiteral("import QtQuick\n"
                                                                     "import org.noven.tessera.platform as Platform\n"
                                                                     "Item { property color themed: Platform.Theme.textColor }\n")));
        QVERIFY(item);
        // With create set to false this returns the attached object the themed binding already
        // made, or null.
        auto theme = qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(item.data(), false));
        QVERIFY(theme);
        QCOMPARE(theme->metaObject()->className(), "MaterialTheme");
        QObject *definition = definitionOf(&engine);
        QCOMPARE(item->property("themed").value<QColor>(), definitionColour(definition, "textColor"));

        EventLog log;
        // String-based connect, because sync is declared in the definition's QML. QVERIFY fails if
        // no such signal exists.
        QVERIFY(connect(definition, SIGNAL(sync(QQuickItem *)), &log, SLOT(sync(QQuickItem *))));
        connect(theme, &PlatformTheme::colorsChanged, &log, &EventLog::colorsChanged);
        connect(theme, &PlatformTheme::defaultFontChanged, &log, &EventLog::fontChanged);
        QVERIFY(theme->setProperty(property, value));
        // sync must arrive before the framework signal.
        QCOMPARE(log.entries, (QStringList{QStringLiteral("sync"), frameworkSignal}));
        QCOMPARE(log.syncedItem, item.data());

        // Another theme of the same item is not the item's own.
        log.entries.clear();
        // A theme made by the factory outside the attached property gets only the framework
        // signal.
        PlatformTheme *other = factory()->createTheme(item.data());
        QVERIFY(other);
        connect(other, &PlatformTheme::colorsChanged, &log, &EventLog::colorsChanged);
        connect(other, &PlatformTheme::defaultFontChanged, &log, &EventLog::fontChanged);
        QVERIFY(other->setProperty(property, value));
        QCOMPARE(log.entries, QStringList{frameworkSignal});

        // A definition that answers sync() with changed(): one sync, one re-read, and the
        // custom value stays.
        log.entries.clear();
        definition->setProperty("answerSync", true);
        QSignalSpy definitionChanged(definition, SIGNAL(changed()));
        const QVariant second = property == "textColor" ? QVariant(QColor(Qt::blue)) : QVariant(QFont(QStringLiteral("Vantile Again"), 31));
        QVERIFY(theme->setProperty(property, second));
        // Exactly one changed() shows that the sync-answer cycle does not repeat.
        QCOMPARE(definitionChanged.count(), 1);
        QCOMPARE(log.entries.count(QStringLiteral("sync")), 1);
        QCOMPARE(theme->property(property), second);
    }

    void icons_data()
    {
        QTest::addColumn<QColor>("custom");
        // Whether the custom colour itself is expected. The invalid and transparent rows expect
        // the theme's textColor instead.
        QTest::addColumn<bool>("customPaints");
        QTest::newRow("custom colour") << QColor(0, 200, 0) << true;
        QTest::newRow("invalid") << QColor() << false;
        QTest::newRow("transparent") << QColor(Qt::transparent) << false;
    }

    void icons()
    {
        QFETCH(QColor, custom);
        QFETCH(bool, customPaints);
        ThemedItem themed;
        PlatformTheme *theme = themed.theme;
        QVERIFY(theme);
        const QIcon icon = theme->themeIcon(QStringLiteral("x-symbolic"), custom);
        QVERIFY(!icon.isNull());
        // Centre pixel of the black mask after recolouring.
        const QColor painted = icon.pixmap(16, 16).toImage().pixelColor(8, 8);
        const QColor expected = customPaints ? custom : theme->textColor();
        // RGBA is compared, so alpha counts too.
        QCOMPARE(painted.rgba(), expected.rgba());
    }
};

QTEST_MAIN(MaterialPlatformTest)

#include "tst_materialplatform.moc"

/*
 * Tests StyleSelector, whose style is an explicit setStyle value if one is set, else the
 * TESSERA_STYLE environment variable, else the QQuickStyle name. Its componentUrlForModule
 * resolves a style/module/file path under a list of lookup roots. The selector's state is static
 * and carries over between test functions, so each test ends by clearing the environment, the
 * style and the roots.
 */
#include <styleselector.h>

#include <QDir>
#include <QFile>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace Tessera::Platform;

class StyleSelectorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void styleOverrides()
    {
        // Removes any inherited value so that style() first reports the QQuickStyle setting.
        qunsetenv("TESSERA_STYLE");
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        QCOMPARE(StyleSelector::style(), QStringLiteral("Basic"));
        // The environment variable takes precedence over the QQuickStyle name.
        qputenv("TESSERA_STYLE", "Material");
        QCOMPARE(StyleSelector::style(), QStringLiteral("Material"));
        // Compared as given: no case folding, no trimming.
        StyleSelector::setStyle(QStringLiteral("material"));
        QCOMPARE(StyleSelector::style(), QStringLiteral("material"));
        // An empty string drops the explicit choice, so the environment value shows again.
        StyleSelector::setStyle(QString());
        QCOMPARE(StyleSelector::style(), QStringLiteral("Material"));
        qunsetenv("TESSERA_STYLE");
    }

    void componentUrlForModule_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("found");
        QTest::newRow("present") << QStringLiteral("Material") << QStringLiteral("controls") << true;
        // Other exists only under the second root, so the lookup has to search every root, not
        // just the first.
        QTest::newRow("in the second root") << QStringLiteral("Other") << QStringLiteral("controls") << true;
        QTest::newRow("other module") << QStringLiteral("Material") << QStringLiteral("dialogs") << false;
        // Style directory names must match exactly: material does not find Material.
        QTest::newRow("style case differs") << QStringLiteral("material") << QStringLiteral("controls") << false;
        QTest::newRow("no such style") << QStringLiteral("MaterialX") << QStringLiteral("controls") << false;
    }

    void componentUrlForModule()
    {
        QFETCH(QString, style);
        QFETCH(QString, module);
        QFETCH(bool, found);
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(QDir(first.path()).mkpath(QStringLiteral("Material/controls")));
        QVERIFY(QDir(second.path()).mkpath(QStringLiteral("Other/controls")));
        // The files are left empty; only their existence matters to the lookup.
        for (const QString &path :
             {first.filePath(QStringLiteral("Material/controls/Theme.qml")), second.filePath(QStringLiteral("Other/controls/Theme.qml"))}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        StyleSelector::setLookupRoots({first.path(), second.path()});
        StyleSelector::setStyle(style);

        const QUrl url = StyleSelector::componentUrlForModule(module, QStringLiteral("Theme.qml"));
        QCOMPARE(url.isValid(), found);
        if (found) {
            QVERIFY(url.isLocalFile());
            // Only the end of the path is compared, because the temporary root differs on each
            // run.
            QVERIFY(url.toLocalFile().endsWith(style + QStringLiteral("/controls/Theme.qml")));
        }
        // Resets the static state so later rows start with no style and no roots.
        StyleSelector::setStyle(QString());
        StyleSelector::setLookupRoots({});
    }
};

QTEST_MAIN(StyleSelectorTest)

#include "tst_styleselector.moc"

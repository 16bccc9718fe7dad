// Every module of the set that picks documents by style, from the list of styled types its
// declaration generated: the plug-in registers each listed type from the right folder, every
// listed variant has its document and every variant document of a module type is listed.
#include "styledmodules.h"
#include "styledregistrationcheck.h"

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QTest>

namespace
{

struct StyledModule {
    const char *uri;
    const char *pluginFile;
    const char *baseUrl;
    const char *variantFolder;
    QList<Vantile::StyledType> types;
};

QList<StyledModule> styledModules()
{
    QList<StyledModule> modules;
#define VANTILE_STYLED_MODULE(Types, pluginFile)                                                                                           \
    modules.append({Types::uri, pluginFile, Types::baseUrl, Types::variantFolder, Types::types()});
    VANTILE_STYLED_MODULES(VANTILE_STYLED_MODULE)
#undef VANTILE_STYLED_MODULE
    return modules;
}

// The resource directory of a "qrc:" base URL.
QString resourceDir(const char *baseUrl)
{
    return QString::fromLatin1(baseUrl).mid(3);
}

}

class StyledModulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(!styledModules().isEmpty());
    }

    void registration_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("folder");
        const QList<StyledModule> modules = styledModules();
        for (int i = 0; i < modules.size(); ++i) {
            for (const QString &style : {QStringLiteral("Material"), QStringLiteral("Basic")}) {
                const QString folder = style == QLatin1String("Material") ? QString::fromLatin1(modules.at(i).variantFolder) : QString();
                QTest::addRow("%s %s", modules.at(i).uri, qPrintable(style)) << i << style << folder;
            }
        }
    }

    void registration()
    {
        QFETCH(int, module);
        QFETCH(QString, style);
        QFETCH(QString, folder);
        const StyledModule styled = styledModules().at(module);

        QPluginLoader loader(QString::fromLatin1(styled.pluginFile));
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));
        VantileTest::StyledRegistration expected{QString::fromLatin1(styled.baseUrl), {}, {}, {}};
        for (const Vantile::StyledType &type : styled.types) {
            expected.types.append(type.name);
            if (!type.hasVariant) {
                expected.withoutVariant.append(type.name);
            }
        }
        // Each row registers into a module of its own: the choice is made once per registration.
        const QByteArray uri = "vantiletest.styledmodules" + QByteArray::number(++m_registrations);
        VantileTest::checkStyledRegistration(qobject_cast<QQmlExtensionPlugin *>(loader.instance()), uri, style, folder, expected);
    }

    void variantDocuments_data()
    {
        QTest::addColumn<int>("module");
        const QList<StyledModule> modules = styledModules();
        for (int i = 0; i < modules.size(); ++i) {
            QTest::newRow(modules.at(i).uri) << i;
        }
    }

    void variantDocuments()
    {
        QFETCH(int, module);
        const StyledModule styled = styledModules().at(module);
        QPluginLoader loader(QString::fromLatin1(styled.pluginFile));
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));

        const QString dir = resourceDir(styled.baseUrl);
        const QString variantDir = dir + QLatin1String(styled.variantFolder);
        QStringList listedVariants;
        for (const Vantile::StyledType &type : styled.types) {
            const QString document = QLatin1String(type.name) + QLatin1String(".qml");
            QVERIFY2(QFile::exists(dir + document), qPrintable(dir + document));
            if (type.hasVariant) {
                QVERIFY2(QFile::exists(variantDir + document), qPrintable(variantDir + document));
                listedVariants.append(document);
            }
        }
        const QStringList variants = QDir(variantDir).entryList({QStringLiteral("*.qml")}, QDir::Files);
        for (const QString &document : variants) {
            // Documents of the look alone (a background shared by its variants) have no type.
            if (QFile::exists(dir + document)) {
                QVERIFY2(listedVariants.contains(document), qPrintable(variantDir + document + QLatin1String(" is not listed")));
            }
        }
    }

private:
    int m_registrations = 0;
};

QTEST_GUILESS_MAIN(StyledModulesTest)
#include "tst_styledmodules.moc"

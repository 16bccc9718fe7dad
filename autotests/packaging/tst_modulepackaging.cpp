// Every QML module of the set as it lands in the build import directory: its qmldir (lines,
// order, plug-in kind, class name, versions), the same qmldir in the plug-in's resources, the
// plug-in metadata, compiled units for its documents and none for its style variants, and the
// versions it can be imported at.
#include <private/qqmlmetatype_p.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace
{
const QString setPrefix = QStringLiteral("org.noven.vantile.");
// The gallery application's own modules are not part of the set.
const QString galleryPrefix = QStringLiteral("org.noven.vantile.gallery");

// The modules whose plug-in object registers style-dependent types itself.
const QHash<QString, QString> handWrittenPlugins = {
    {QStringLiteral("org.noven.vantile.formcard"), QStringLiteral("FormCardPlugin")},
    {QStringLiteral("org.noven.vantile.components"), QStringLiteral("ComponentsPlugin")},
    {QStringLiteral("org.noven.vantile.delegates"), QStringLiteral("DelegatesPlugin")},
    {QStringLiteral("org.noven.vantile.treeview"), QStringLiteral("TreeViewPlugin")},
};

// Modules held by a shared library of their own, whose plug-in only links it: the type
// description file is named for the library.
const QHash<QString, QString> backingLibraries = {
    {QStringLiteral("org.noven.vantile.statefulapp"), QStringLiteral("statefulapp-library")},
};

// Type versions and the importable versions by module.
struct VersionRule {
    QString typeVersion;
    QStringList importable;
    QStringList refused;
};

VersionRule versionRule(const QString &uri)
{
    static const QStringList privateModules = {
        QStringLiteral("org.noven.vantile.private"),
        QStringLiteral("org.noven.vantile.settings.private"),
        QStringLiteral("org.noven.vantile.statefulapp.private"),
        QStringLiteral("org.noven.vantile.statefulapp.labs"),
        QStringLiteral("org.noven.vantile.actions.labs"),
    };
    if (privateModules.contains(uri)) {
        return {QStringLiteral("254.0"),
                {QStringLiteral("254.0"), QStringLiteral("254.254")},
                {QStringLiteral("255.0"), QStringLiteral("1.0")}};
    }
    if (uri == QLatin1String("org.noven.vantile.sounds")) {
        return {QStringLiteral("0.0"), {QStringLiteral("0.0"), QStringLiteral("0.1")}, {QStringLiteral("1.0")}};
    }
    return {QStringLiteral("1.0"), {QStringLiteral("1.0")}, {QStringLiteral("1.1"), QStringLiteral("2.0"), QStringLiteral("254.0")}};
}

// The rank of a qmldir line in the documented order; type lines rank 8.
int lineRank(const QString &line, bool afterTypes)
{
    static const QHash<QString, int> ranks = {
        {QStringLiteral("module"), 0},   {QStringLiteral("linktarget"), 1}, {QStringLiteral("plugin"), 2},
        {QStringLiteral("optional"), 2}, {QStringLiteral("classname"), 3},  {QStringLiteral("typeinfo"), 4},
        {QStringLiteral("import"), 5},   {QStringLiteral("depends"), 6},    {QStringLiteral("prefer"), 7},
        {QStringLiteral("internal"), 9}, {QStringLiteral("singleton"), 10},
    };
    if (afterTypes && line == QLatin1String("depends QtQuick"))
        return 11;
    return ranks.value(line.section(u' ', 0, 0), 8);
}

QStringList setModules()
{
    QStringList uris;
    QDirIterator it(QStringLiteral(VANTILE_QML_DIR), {QStringLiteral("qmldir")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(QStringLiteral(VANTILE_QML_DIR)).relativeFilePath(QFileInfo(it.next()).path());
        const QString uri = QString(relative).replace(u'/', u'.');
        if (uri.startsWith(setPrefix) && !uri.startsWith(galleryPrefix))
            uris.append(uri);
    }
    uris.sort();
    return uris;
}

// The exported C++ function void qml_register_types_<uri with underscores>(), as the
// Itanium C++ ABI names it.
QByteArray registrationSymbol(const QString &uri)
{
    const QByteArray name = "qml_register_types_" + QString(uri).replace(u'.', u'_').toLatin1();
    return "_Z" + QByteArray::number(name.size()) + name + "v";
}

QString modulePath(const QString &uri)
{
    return QString(uri).replace(u'.', u'/');
}

// Inline components that applications declare (README, gallery): the QML tools of Qt 6.4 know
// them only from the type information of their module.
const QList<std::pair<QString, QString>> declaredInlineComponents = {
    {QStringLiteral("org.noven.vantile.formcard"), QStringLiteral("FormGridContainer.InfoCard")},
    {QStringLiteral("org.noven.vantile.formcard.templates"), QStringLiteral("FormGridContainer.InfoCard")},
    {QStringLiteral("org.noven.vantile.statefulapp"), QStringLiteral("ActionMenu.Action")},
    {QStringLiteral("org.noven.vantile.statefulapp"), QStringLiteral("ActionMenu.Separator")},
};

// The types that each module's type information exports, with their versions: its native types
// and the inline components described beside them. A module not listed exports none.
const QHash<QString, QStringList> typeExports = {
    {QStringLiteral("org.noven.vantile.actions"), {QStringLiteral("AbstractTesseraApplication 1.0")}},
    {QStringLiteral("org.noven.vantile.components"), {QStringLiteral("MessageDialogHelper 1.0"), QStringLiteral("NameUtils 1.0")}},
    {QStringLiteral("org.noven.vantile.dateandtime"),
     {QStringLiteral("AndroidIntegration 1.0"), QStringLiteral("InfiniteCalendarViewModel 1.0"), QStringLiteral("MonthModel 1.0"),
      QStringLiteral("YearModel 1.0")}},
    {QStringLiteral("org.noven.vantile.formcard"),
     {QStringLiteral("AboutComponent 1.0"), QStringLiteral("FileHelper 1.0"), QStringLiteral("FormFieldHelper 1.0"),
      QStringLiteral("FormGridContainer.InfoCard 1.0"), QStringLiteral("PasswordHealth 1.0")}},
    {QStringLiteral("org.noven.vantile.formcard.templates"), {QStringLiteral("FormGridContainer.InfoCard 1.0")}},
    {QStringLiteral("org.noven.vantile.onboarding"), {QStringLiteral("Onboarding 1.0")}},
    // Internal mechanisms of the set's documents, beside the translation context.
    {QStringLiteral("org.noven.vantile.private"), {QStringLiteral("ComboBoxEntries 254.0"), QStringLiteral("ComponentFromModule 254.0")}},
    {QStringLiteral("org.noven.vantile.settings.private"), {QStringLiteral("Helper 254.0")}},
    {QStringLiteral("org.noven.vantile.sounds"), {QStringLiteral("SoundsModel 0.0")}},
    {QStringLiteral("org.noven.vantile.statefulapp"),
     {QStringLiteral("AbstractTesseraApplication 1.0"), QStringLiteral("ActionCollection 1.0"), QStringLiteral("ActionContext 1.0"),
      QStringLiteral("ActionData 1.0"), QStringLiteral("ActionGroup 1.0"), QStringLiteral("ActionMenu.Action 1.0"),
      QStringLiteral("ActionMenu.Separator 1.0"), QStringLiteral("ActionMenuData 1.0"), QStringLiteral("Application 1.0"),
      QStringLiteral("StandardActionData 1.0")}},
    {QStringLiteral("org.noven.vantile.statefulapp.private"),
     {QStringLiteral("DefaultTesseraApplication 254.0"), QStringLiteral("Helper 254.0"), QStringLiteral("KeySequenceHelper 254.0")}},
};

// The file names of the qmldir's "typeinfo" lines.
QStringList typeInfoFiles(const QString &uri)
{
    QFile file(QStringLiteral(VANTILE_QML_DIR "/") + modulePath(uri) + QStringLiteral("/qmldir"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(QLatin1String("typeinfo ")))
            names.append(line.mid(9));
    }
    return names;
}

// The entries of a module's type information that describe inline components of its documents
// (exported as <document type>.<component>), by that name.
QHash<QString, QString> inlineComponentEntries(const QString &uri, const QString &text)
{
    QHash<QString, QString> entries;
    const QRegularExpression exported(QStringLiteral("exports: \\[\"%1/(\\w+\\.\\w+) ").arg(QRegularExpression::escape(uri)));
    for (const QString &entry : text.split(QStringLiteral("Component {")).mid(1)) {
        const QRegularExpressionMatch match = exported.match(entry);
        if (match.hasMatch())
            entries.insert(match.captured(1), entry);
    }
    return entries;
}
}

class ModulePackagingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Every module of the set is checked; the private module is always there.
        QVERIFY(setModules().contains(QStringLiteral("org.noven.vantile.private")));
    }

    void modules_data()
    {
        QTest::addColumn<QString>("uri");
        for (const QString &uri : setModules())
            QTest::newRow(qPrintable(uri)) << uri;
    }

    void modules()
    {
        QFETCH(QString, uri);
        const QString path = modulePath(uri);
        const VersionRule rule = versionRule(uri);

        QFile file(QStringLiteral(VANTILE_QML_DIR "/") + path + QStringLiteral("/qmldir"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.endsWith('\n'));
        const QStringList lines = QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);

        // The fixed head of the file.
        QVERIFY(lines.size() >= 6);
        QCOMPARE(lines.at(0), QStringLiteral("module ") + uri);
        QVERIFY(lines.at(1).startsWith(QStringLiteral("linktarget ")));
        const QString target = lines.at(1).section(u' ', 1);
        const bool handWritten = handWrittenPlugins.contains(uri);
        QCOMPARE(lines.at(2), (handWritten ? QStringLiteral("plugin ") : QStringLiteral("optional plugin ")) + target);
        const QString className = handWritten ? handWrittenPlugins.value(uri) : QString(uri).replace(u'.', u'_') + QStringLiteral("Plugin");
        QCOMPARE(lines.at(3), QStringLiteral("classname ") + className);
        const QString typeInfo = backingLibraries.value(uri, target) + QStringLiteral(".qmltypes");
        QCOMPARE(lines.at(4), QStringLiteral("typeinfo ") + typeInfo);
        // The tools read this one file; nothing else is described beside it.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^typeinfo "))), QStringList{lines.at(4)});
        QVERIFY(QFile::exists(QStringLiteral(VANTILE_QML_DIR "/") + path + u'/' + typeInfo));
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^prefer "))),
                 QStringList{QStringLiteral("prefer :/qt/qml/") + path + u'/'});

        // The rest in the documented order, with the module's type version.
        int rank = 0;
        bool afterTypes = false;
        QStringList documents;
        for (const QString &line : lines) {
            const int lineRankValue = lineRank(line, afterTypes);
            QVERIFY2(lineRankValue >= rank, qPrintable(QStringLiteral("out of order: ") + line));
            rank = lineRankValue;
            if (rank < 8 || rank > 10)
                continue;
            afterTypes = true;
            const QStringList parts = line.split(u' ');
            if (parts.at(0) == QLatin1String("internal")) {
                QCOMPARE(parts.size(), 3);
                documents.append(parts.at(2));
            } else if (parts.at(0) == QLatin1String("singleton")) {
                QCOMPARE(parts.size(), 4);
                QCOMPARE(parts.at(2), rule.typeVersion);
                documents.append(parts.at(3));
            } else {
                QCOMPARE(parts.size(), 3);
                QCOMPARE(parts.at(1), rule.typeVersion);
                documents.append(parts.at(2));
            }
        }

        // The plug-in carries the same qmldir, and announces itself for the module.
        QPluginLoader loader(QStringLiteral(VANTILE_QML_DIR "/") + path + QStringLiteral("/lib") + target + QStringLiteral(".so"));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QLatin1String("IID")).toString(),
                 handWritten ? QStringLiteral("org.qt-project.Qt.QQmlExtensionInterface")
                             : QStringLiteral("org.qt-project.Qt.QQmlEngineExtensionInterface"));
        QCOMPARE(metaData.value(QLatin1String("className")).toString(), className);
        QCOMPARE(metaData.value(QLatin1String("uri")).toArray(), QJsonArray{uri});
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));

        // Its exports (the registration function may lie in a library the plug-in links), and
        // one plug-in object for every request.
        QLibrary library(loader.fileName());
        QVERIFY(library.resolve("qt_plugin_query_metadata_v2"));
        QVERIFY(library.resolve(registrationSymbol(uri).constData()));
        using InstanceFunction = QObject *(*)();
        const auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
        QVERIFY(instance);
        QCOMPARE(instance(), loader.instance());
        QCOMPARE(instance(), instance());
        QCOMPARE(loader.instance()->metaObject()->className(), className);
        QFile resource(QStringLiteral(":/qt/qml/") + path + QStringLiteral("/qmldir"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QCOMPARE(resource.readAll(), text);

        // Listed documents are compiled; style variants are resources only.
        const QString base = QStringLiteral("qrc:/qt/qml/") + path + u'/';
        for (const QString &document : std::as_const(documents)) {
            if (!document.endsWith(QLatin1String(".qml")))
                continue;
            QVERIFY2(QQmlMetaType::findCachedCompilationUnit(QUrl(base + document), nullptr), qPrintable(document));
        }
        QDirIterator variants(QStringLiteral(":/qt/qml/") + path + QStringLiteral("/styles/Material"), QDir::Files,
                              QDirIterator::Subdirectories);
        while (variants.hasNext()) {
            const QString variant = variants.next();
            QVERIFY(QFile::exists(variant));
            QVERIFY2(!QQmlMetaType::findCachedCompilationUnit(QUrl(QStringLiteral("qrc") + variant), nullptr), qPrintable(variant));
        }
    }

    // Inline components of the module's documents described by hand are merged into the
    // module's one type information file: each entry is exported as <document type>.<component>
    // of this module, and has exactly the properties the component declares and its base
    // (QtObject, or another described component). Those that applications declare must be there.
    void describedInlineComponents_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("component");
        QSet<std::pair<QString, QString>> rows;
        for (const QString &uri : setModules()) {
            QFile file(QStringLiteral(VANTILE_QML_DIR "/") + modulePath(uri) + u'/' + typeInfoFiles(uri).value(0));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QString &component : inlineComponentEntries(uri, QString::fromUtf8(file.readAll())).keys())
                rows.insert({uri, component});
        }
        for (const auto &row : declaredInlineComponents)
            rows.insert(row);
        QList<std::pair<QString, QString>> sorted(rows.cbegin(), rows.cend());
        std::sort(sorted.begin(), sorted.end());
        for (const auto &[uri, component] : std::as_const(sorted))
            QTest::addRow("%s %s", qPrintable(uri), qPrintable(component)) << uri << component;
    }

    void describedInlineComponents()
    {
        QFETCH(QString, uri);
        QFETCH(QString, component);
        const QString folder = QStringLiteral(VANTILE_QML_DIR "/") + modulePath(uri) + u'/';
        const QString typeInfo = typeInfoFiles(uri).value(0);
        QFile file(folder + typeInfo);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString entry = inlineComponentEntries(uri, QString::fromUtf8(file.readAll())).value(component);
        QVERIFY2(!entry.isEmpty(), qPrintable(component + QStringLiteral(" is not described in ") + typeInfo));

        const auto value = [&entry](const QString &pattern) {
            return QRegularExpression(pattern).match(entry).captured(1);
        };
        const QString prototype = value(QStringLiteral("prototype: \"([^\"]+)\""));
        const QRegularExpressionMatch exported =
            QRegularExpression(QStringLiteral("exports: \\[\"([^/\"]+)/(\\w+)\\.(\\w+) 1\\.0\"\\]")).match(entry);
        QVERIFY2(exported.hasMatch(), qPrintable(entry));
        QCOMPARE(exported.captured(1), uri);
        QStringList described;
        QRegularExpressionMatchIterator properties = QRegularExpression(QStringLiteral("Property \\{ name: \"(\\w+)\"")).globalMatch(entry);
        while (properties.hasNext())
            described.append(properties.next().captured(1));

        // The component in its document: its base and the properties declared in its body.
        QFile documentFile(folder + exported.captured(2) + QStringLiteral(".qml"));
        QVERIFY2(documentFile.open(QIODevice::ReadOnly), qPrintable(documentFile.fileName()));
        const QString document = QString::fromUtf8(documentFile.readAll());
        const QRegularExpressionMatch declared =
            QRegularExpression(QStringLiteral("\\n\\s*component %1: ([\\w.]+) \\{").arg(exported.captured(3))).match(document);
        QVERIFY2(declared.hasMatch(), qPrintable(exported.captured(2) + u'.' + exported.captured(3)));
        QStringList declaredProperties;
        int depth = 1;
        for (qsizetype i = declared.capturedEnd(); i < document.size() && depth > 0; ++i) {
            if (document.at(i) == u'{') {
                ++depth;
            } else if (document.at(i) == u'}') {
                --depth;
            } else if (depth == 1 && document.at(i) == u'\n') {
                const QRegularExpressionMatch property =
                    QRegularExpression(QStringLiteral("^\\s*(?:(?:default|required|readonly) )*property [\\w.<>]+ (\\w+)"))
                        .match(document.mid(i + 1, document.indexOf(u'\n', i + 1) - i - 1));
                if (property.hasMatch())
                    declaredProperties.append(property.captured(1));
            }
        }
        QCOMPARE(described, declaredProperties);
        const QString base = declared.captured(1);
        if (base == QLatin1String("QtObject")) {
            QCOMPARE(prototype, QStringLiteral("QObject"));
        } else {
            // Another described component: the prototype is its entry, exported under the
            // same document and component name.
            QVERIFY2(base.endsWith(u'.' + exported.captured(2) + u'.' + exported.captured(3)), qPrintable(base));
            QCOMPARE(prototype, exported.captured(2) + u'_' + exported.captured(3));
        }
    }

    // A changed type list is a deliberate change of the table above.
    void exportedTypes_data()
    {
        modules_data();
    }

    void exportedTypes()
    {
        QFETCH(QString, uri);
        QFile file(QStringLiteral(VANTILE_QML_DIR "/") + modulePath(uri) + u'/' + typeInfoFiles(uri).value(0));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QStringList exported;
        const QRegularExpression exports(QStringLiteral("exports: \\[([^\\]]*)\\]"));
        const QRegularExpression entry(QStringLiteral("\"%1/([^\"]+)\"").arg(QRegularExpression::escape(uri)));
        QRegularExpressionMatchIterator lists = exports.globalMatch(QString::fromUtf8(file.readAll()));
        while (lists.hasNext()) {
            QRegularExpressionMatchIterator names = entry.globalMatch(lists.next().captured(1));
            while (names.hasNext())
                exported.append(names.next().captured(1));
        }
        exported.sort();
        exported.removeDuplicates();
        QCOMPARE(exported.join(QStringLiteral(", ")), typeExports.value(uri).join(QStringLiteral(", ")));
    }

    void importVersions_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("importable");
        for (const QString &uri : setModules()) {
            const VersionRule rule = versionRule(uri);
            for (const QString &version : rule.importable)
                QTest::addRow("%s %s", qPrintable(uri), qPrintable(version)) << uri << version << true;
            for (const QString &version : rule.refused)
                QTest::addRow("%s %s", qPrintable(uri), qPrintable(version)) << uri << version << false;
        }
    }

    void importVersions()
    {
        QFETCH(QString, uri);
        QFETCH(QString, version);
        QFETCH(bool, importable);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml\nimport %1 %2\nQtObject {}\n").arg(uri, version).toUtf8(),
                          QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("import.qml"))));
        if (importable) {
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        } else {
            QVERIFY(component.isError());
            QVERIFY2(component.errorString().contains(QStringLiteral("import.qml:2 ")), qPrintable(component.errorString()));
        }
    }
};

QTEST_MAIN(ModulePackagingTest)
#include "tst_modulepackaging.moc"

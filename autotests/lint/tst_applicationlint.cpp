/*
 * Writes one small QML document per data row, runs the qmllint named by VANTILE_QMLLINT on it and
 * checks the JSON report. Each row supplies an import line and a body. The test wraps these in an
 * Item after "import QtQuick" and writes the result as Main.qml into a temporary folder. It then
 * runs qmllint with VANTILE_QML_DIR as the extra import path. From the report it drops info
 * entries, messages tolerated for every document, and import headers with no detail entries after
 * them. Exactly one warning must remain, and it must name wrongName.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Lints a small application document per module, written to a folder outside the build tree,
// with the build's import directory as the only addition to qmllint's own paths. Each document
// uses one type of the module, reads its properties and an enumeration value, and reads one
// property that does not exist: qmllint must report that name and nothing else, apart from the
// warnings of Qt 6.4's own tooling that scripts/lint-tolerated.txt lists for any document ("*").
class ApplicationLintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs the import text for one module, aliased as M, with the body placed inside the
    // root Item.
    void lintsApplicationDocument_data();
    // Runs qmllint on one row's document and checks that exactly the expected warning remains.
    void lintsApplicationDocument();
};

// Every row's body reads a property with this name. Only the final check uses it, so a body that
// reads some other missing name fails that check.
static const char wrongName[] = "noSuchProperty";

// Returns the messages from lines that start with "*: " once trimmed, with the prefix cut off: "*:
// Some text" gives "Some text". Lines meant for one particular document are ignored. If the file
// cannot be opened the list is empty, and every warning then counts. The test later compares whole
// message texts, so an entry must match a warning exactly.
static QStringList toleratedEverywhere()
{
    QStringList messages;
    QFile file(QStringLiteral(VANTILE_LINT_TOLERATED));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return messages;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("*: ")))
            messages << line.mid(3);
    }
    return messages;
}

// In each body, lines are either child objects of the root Item or property declarations on it. A
// probe object with an id supplies the members that are read. An enumeration value is read through
// the type name.
void ApplicationLintTest::lintsApplicationDocument_data()
{
    QTest::addColumn<QString>("imports");
    QTest::addColumn<QString>("body");

    // This module is reached only through its singletons, so no probe object is declared.
    QTest::newRow("private") << "import org.noven.vantile.private as M"
                             << "property string domain: M.I18n.translationDomain\n"
                                "property string text: M.I18n.i18nc(\"@info\", \"Text\")\n"
                                "property real top: M.SafeArea.margins.top\n"
                                "property var wrong: M.I18n.noSuchProperty";
    // The enumeration value is read both in the object's own binding and in a typed property, so
    // both lookups are checked.
    QTest::newRow("formcard") << "import org.noven.vantile.formcard as M"
                              << "M.FormComboBoxDelegate { id: probe; displayMode: M.FormComboBoxDelegate.Dialog }\n"
                                 "property string description: probe.description\n"
                                 "property int quality: M.PasswordHealth.Good\n"
                                 "property var wrong: probe.noSuchProperty";
    QTest::newRow("formcard.templates") << "import org.noven.vantile.formcard.templates as M"
                                        << "M.FormCard { id: probe }\n"
                                           "property real maximumWidth: probe.maximumWidth\n"
                                           "property var wrong: probe.noSuchProperty";
    QTest::newRow("components") << "import org.noven.vantile.components as M"
                                << "M.Avatar { id: probe; imageMode: M.Avatar.ImageMode.AlwaysShowInitials }\n"
                                   "property color color: probe.color\n"
                                   "property var wrong: probe.noSuchProperty";
    QTest::newRow("components.templates") << "import org.noven.vantile.components.templates as M"
                                          << "M.MessageDialog { id: probe; dialogType: M.MessageDialog.Warning }\n"
                                             "property string subtitle: probe.subtitle\n"
                                             "property var wrong: probe.noSuchProperty";
    QTest::newRow("delegates") << "import org.noven.vantile.delegates as M"
                               << "M.RoundedItemDelegate { id: probe; text: \"Item\" }\n"
                                  "property string iconName: probe.icon.name\n"
                                  "property var wrong: probe.noSuchProperty";
    // A property of the type set to null lets qmllint check member names against the type without
    // creating an instance. The same form is used for the other null-typed probes below.
    QTest::newRow("treeview") << "import org.noven.vantile.treeview as M"
                              << "property M.TreeViewDecoration probe: null\n"
                                 "property int level: probe.nDescendantLevel\n"
                                 "property var wrong: probe.noSuchProperty";
    QTest::newRow("dateandtime") << "import org.noven.vantile.dateandtime as M"
                                 << "M.InfiniteCalendarViewModel { id: probe; scale: M.InfiniteCalendarViewModel.MonthScale }\n"
                                    "property int datesToAdd: probe.datesToAdd\n"
                                    "property var wrong: probe.noSuchProperty";
    QTest::newRow("labs.components") << "import org.noven.vantile.labs.components as M"
                                     << "M.AlbumModelItem { id: probe; type: M.AlbumModelItem.Video }\n"
                                        "property string caption: probe.caption\n"
                                        "property var wrong: probe.noSuchProperty";
    // The Item carrying M.Onboarding.texts checks that the attached property and its type are
    // known.
    QTest::newRow("onboarding") << "import org.noven.vantile.onboarding as M"
                                << "M.OnboardToolTip { id: probe; text: \"Tip\" }\n"
                                   "Item { id: target; M.Onboarding.texts: [\"First\"] }\n"
                                   "property string text: probe.text\n"
                                   "property var wrong: probe.noSuchProperty";
    // SoundsModel.SourceUrlRole checks that an enumeration of a model type is visible through the
    // alias.
    QTest::newRow("sounds") << "import org.noven.vantile.sounds as M"
                            << "M.SoundsModel { id: probe; notification: true }\n"
                               "property int role: M.SoundsModel.SourceUrlRole\n"
                               "property string theme: probe.theme\n"
                               "property var wrong: probe.noSuchProperty";
    QTest::newRow("statefulapp") << "import org.noven.vantile.statefulapp as M"
                                 << "M.ActionData { id: probe; name: \"quit\" }\n"
                                    "property string name: probe.name\n"
                                    "property int standard: M.StandardActionData.Quit\n"
                                    "property var wrong: probe.noSuchProperty";
    QTest::newRow("statefulapp.private") << "import org.noven.vantile.statefulapp.private as M"
                                         << "property M.NQuickCommandBarPage probe: null\n"
                                            "property var application: probe.application\n"
                                            "property var wrong: probe.noSuchProperty";
    // The default application object is an application: a property of the base type takes it.
    QTest::newRow("statefulapp default application")
        << "import org.noven.vantile.statefulapp as M\nimport org.noven.vantile.statefulapp.private as P"
        << "property M.AbstractTesseraApplication probe: P.DefaultTesseraApplication\n"
           "property var wrong: probe.noSuchProperty";
    QTest::newRow("settings") << "import org.noven.vantile.settings as M"
                              << "M.ConfigurationView { id: probe; title: \"Preferences\" }\n"
                                 "property string title: probe.title\n"
                                 "property var wrong: probe.noSuchProperty";
    QTest::newRow("settings.private") << "import org.noven.vantile.settings.private as M"
                                      << "property M.ConfigurationSearch probe: null\n"
                                         "property string searchText: probe.searchText\n"
                                         "property string styleName: M.Helper.styleName\n"
                                         "property var wrong: probe.noSuchProperty";
    // Reads the application type through the actions module, so this type must be known under that
    // name as well as under statefulapp.
    QTest::newRow("actions") << "import org.noven.vantile.actions as M"
                             << "property M.AbstractTesseraApplication probe: null\n"
                                "property var configurationView: probe.configurationView\n"
                                "property var wrong: probe.noSuchProperty";
    // The probe is created inline in the property binding, so the object's type and the declared
    // property type must agree.
    QTest::newRow("actions.labs") << "import org.noven.vantile.actions.labs as M"
                                  << "property M.NativeMenuItem probe: M.NativeMenuItem { actionName: \"quit\" }\n"
                                     "property string actionName: probe.actionName\n"
                                     "property var wrong: probe.noSuchProperty";
    QTest::newRow("statefulapp.labs") << "import org.noven.vantile.statefulapp.labs as M"
                                      << "property M.NativeMenuBar probe: M.NativeMenuBar {}\n"
                                         "property var menus: probe.generatedMenus\n"
                                         "property var wrong: probe.noSuchProperty";
    // Inline components of the set's documents that applications declare: known with their
    // properties under either name of the module.
    QTest::newRow("formcard info card") << "import org.noven.vantile.formcard as M"
                                        << "M.FormGridContainer { infoCards: [M.FormGridContainer.InfoCard {\n"
                                           "    id: probe; visible: true; title: \"Version\"; subtitle: \"1.0\"\n"
                                           "    buttonIcon: \"help-about\"; tooltipText: \"Tip\"; subtitleTextFormat: Text.PlainText\n"
                                           "    action: null\n"
                                           "}] }\n"
                                           "property string title: probe.title\n"
                                           "property var wrong: probe.noSuchProperty";
    // Here the inline component is the declared type of a property, not only a list element, so it
    // must be usable as a type name.
    QTest::newRow("formcard.templates info card") << "import org.noven.vantile.formcard.templates as M"
                                                  << "property M.FormGridContainer.InfoCard probe: M.FormGridContainer.InfoCard {\n"
                                                     "    title: \"Version\"\n"
                                                     "}\n"
                                                     "property string subtitle: probe.subtitle\n"
                                                     "property var wrong: probe.noSuchProperty";
    // Adds two rows with the same body, named "statefulapp menu entries" and "actions menu
    // entries". This checks that the nested ActionMenu types resolve under both module names.
    for (const char *module : {"statefulapp", "actions"}) {
        QTest::addRow("%s menu entries", module) << QStringLiteral("import org.noven.vantile.%1 as M").arg(QLatin1String(module))
                                                 << "M.ActionMenu {\n"
                                                    "    name: \"file\"\n"
                                                    "    M.ActionMenu.Separator { id: separator }\n"
                                                    "    M.ActionMenu.Action { id: probe; name: \"file_quit\" }\n"
                                                    "}\n"
                                                    "property bool isSeparator: separator.separator\n"
                                                    "property string actionName: probe.name\n"
                                                    "property var wrong: probe.noSuchProperty";
    }
    // The last row checks the table view module in the same way as the rows above.
    QTest::newRow("tableview") << "import org.noven.vantile.tableview as M"
                               << "M.ListTableView { id: probe }\n"
                                  "property bool alternatingRows: probe.alternatingRows\n"
                                  "property var wrong: probe.noSuchProperty";
}

void ApplicationLintTest::lintsApplicationDocument()
{
    QFETCH(QString, imports);
    QFETCH(QString, body);

    // The folder lies outside the build tree and is deleted with its contents when this object is
    // destroyed at the end of the slot.
    QTemporaryDir application;
    QVERIFY(application.isValid());
    const QString document = application.filePath(QStringLiteral("Main.qml"));
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(QStringLiteral("import QtQuick\n%1\n\nItem {\n%2\n}\n").arg(imports, body).toUtf8());
    file.close();

    QProcess qmllint;
    // qmllint runs from the temporary folder rather than from the test's own working directory.
    qmllint.setWorkingDirectory(application.path());
    // "--json -" writes the report to standard output, which is read below. The exit code is not
    // checked, because only the report's contents decide the result.
    qmllint.start(QStringLiteral(VANTILE_QMLLINT),
                  {QStringLiteral("-I"), QStringLiteral(VANTILE_QML_DIR), QStringLiteral("--json"), QStringLiteral("-"), document});
    // The wait is 120000 ms, that is two minutes, for each row.
    QVERIFY2(qmllint.waitForFinished(120000), "qmllint did not finish");
    const QByteArray output = qmllint.readAllStandardOutput();
    const QJsonDocument report = QJsonDocument::fromJson(output);
    // Output that is not a JSON object fails the test, and the raw output is shown as the failure
    // message.
    QVERIFY2(report.isObject(), output.constData());

    // The tolerated list is read once per row, before the report is walked.
    const QStringList tolerated = toleratedEverywhere();
    QStringList warnings;
    // The report holds a "files" array, and each file entry holds a "warnings" array. Entries from
    // every file are collected together.
    for (const QJsonValue &entry : report.object().value(QLatin1String("files")).toArray()) {
        for (const QJsonValue &warning : entry.toObject().value(QLatin1String("warnings")).toArray()) {
            const QJsonObject w = warning.toObject();
            const QString message = w.value(QLatin1String("message")).toString();
            // Info entries and tolerated messages are skipped. The rest are kept as "line:column:
            // message", so a failure shows where each one came from.
            if (w.value(QLatin1String("type")).toString() == QLatin1String("info") || tolerated.contains(message))
                continue;
            warnings << QStringLiteral("%1:%2: %3")
                            .arg(w.value(QLatin1String("line")).toInt())
                            .arg(w.value(QLatin1String("column")).toInt())
                            .arg(message);
        }
    }
    // An import's warnings come after a line that introduces them; it stays only with them.
    for (int i = warnings.size() - 1; i >= 0; --i) {
        // Walking backwards means that removing entry i leaves the entries still to visit, all
        // below i, at their indexes. A header is dropped when it is the last entry or when the
        // next entry does not start with "0:0:". For example, a header followed by "5:22: Property
        // ..." is removed, leaving only that property warning.
        const bool introducesImportWarnings = warnings.at(i).contains(QLatin1String("Warnings occurred while importing module"));
        if (introducesImportWarnings && (i + 1 == warnings.size() || !warnings.at(i + 1).startsWith(QLatin1String("0:0:"))))
            warnings.removeAt(i);
    }
    // On failure the message lists every remaining warning, one per line.
    QVERIFY2(warnings.size() == 1, qPrintable(warnings.join(QLatin1Char('\n'))));
    // The one remaining warning must be the not-found report for wrongName, not some other single
    // warning.
    QVERIFY2(warnings.first().contains(QStringLiteral("Property \"%1\" not found").arg(QLatin1String(wrongName))),
             qPrintable(warnings.first()));
}

QTEST_GUILESS_MAIN(ApplicationLintTest)
#include "tst_applicationlint.moc"

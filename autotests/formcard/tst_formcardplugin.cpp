// FormCardPlugin as the engine loads it: the documents its registration picks for each
// framework style name, in its order.
#include "styledregistrationcheck.h"

#include <QFile>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTest>

#include <memory>

namespace
{
// Every type of the module, in the qmldir's order.
const QStringList typeLines = {
    QStringLiteral("AboutNoven 1.0 AboutNoven.qml"),
    QStringLiteral("AboutNovenPage 1.0 AboutNovenPage.qml"),
    QStringLiteral("AboutPage 1.0 AboutPage.qml"),
    QStringLiteral("AbstractFormDelegate 1.0 AbstractFormDelegate.qml"),
    QStringLiteral("FormArrow 1.0 FormArrow.qml"),
    QStringLiteral("FormButtonDelegate 1.0 FormButtonDelegate.qml"),
    QStringLiteral("FormCard 1.0 FormCard.qml"),
    QStringLiteral("FormCardDialog 1.0 FormCardDialog.qml"),
    QStringLiteral("FormCardPage 1.0 FormCardPage.qml"),
    QStringLiteral("FormCheckDelegate 1.0 FormCheckDelegate.qml"),
    QStringLiteral("FormComboBoxDelegate 1.0 FormComboBoxDelegate.qml"),
    QStringLiteral("FormDateTimeDelegate 1.0 FormDateTimeDelegate.qml"),
    QStringLiteral("FormDelegateBackground 1.0 FormDelegateBackground.qml"),
    QStringLiteral("FormDelegateSeparator 1.0 FormDelegateSeparator.qml"),
    QStringLiteral("FormFileDelegate 1.0 FormFileDelegate.qml"),
    QStringLiteral("FormFolderDelegate 1.0 FormFolderDelegate.qml"),
    QStringLiteral("FormGridContainer 1.0 FormGridContainer.qml"),
    QStringLiteral("FormHeader 1.0 FormHeader.qml"),
    QStringLiteral("FormLinkDelegate 1.0 FormLinkDelegate.qml"),
    QStringLiteral("FormPasswordFieldDelegate 1.0 FormPasswordFieldDelegate.qml"),
    QStringLiteral("FormPlaceholderMessageDelegate 1.0 FormPlaceholderMessageDelegate.qml"),
    QStringLiteral("FormRadioDelegate 1.0 FormRadioDelegate.qml"),
    QStringLiteral("FormRadioSelectorDelegate 1.0 FormRadioSelectorDelegate.qml"),
    QStringLiteral("FormSectionText 1.0 FormSectionText.qml"),
    QStringLiteral("FormSliderDelegate 1.0 FormSliderDelegate.qml"),
    QStringLiteral("FormSpinBoxDelegate 1.0 FormSpinBoxDelegate.qml"),
    QStringLiteral("FormSwitchDelegate 1.0 FormSwitchDelegate.qml"),
    QStringLiteral("FormTextAreaDelegate 1.0 FormTextAreaDelegate.qml"),
    QStringLiteral("FormTextDelegate 1.0 FormTextDelegate.qml"),
    QStringLiteral("FormTextFieldDelegate 1.0 FormTextFieldDelegate.qml"),
    QStringLiteral("FormDelegateCollapsible 1.0 FormDelegateCollapsible.qml"),
    QStringLiteral("FormColorDelegate 1.0 FormColorDelegate.qml"),
    QStringLiteral("FormIconDelegate 1.0 FormIconDelegate.qml"),
    QStringLiteral("AboutDialog 1.0 private/AboutDialog.qml"),
    QStringLiteral("AboutLicenseDialog 1.0 private/AboutLicenseDialog.qml"),
    QStringLiteral("AboutReleaseDialog 1.0 private/AboutReleaseDialog.qml"),
    QStringLiteral("ContentItemLoader 1.0 private/ContentItemLoader.qml"),
    QStringLiteral("FormCardBackground 1.0 private/FormCardBackground.qml"),
    QStringLiteral("FormChoiceDelegateLayout 1.0 private/FormChoiceDelegateLayout.qml"),
    QStringLiteral("FormDelegateLayout 1.0 private/FormDelegateLayout.qml"),
    QStringLiteral("FormInfoGrid 1.0 private/FormInfoGrid.qml"),
    QStringLiteral("FormInlineMessage 1.0 private/FormInlineMessage.qml"),
    QStringLiteral("FormPathCompletion 1.0 private/FormPathCompletion.qml"),
    QStringLiteral("singleton FormCardUnits 1.0 private/FormCardUnits.qml"),
};
}

// Loads the built plug-in once and reuses its instance for every registration row. Each engine
// below imports the module through VANTILE_QML_DIR.
class TestFormCardPlugin : public QObject
{
    Q_OBJECT

private:
    // VANTILE_QML_DIR is a string-literal macro, joined to the rest of the path at compile time.
    QPluginLoader m_loader{QStringLiteral(VANTILE_QML_DIR "/org/noven/vantile/formcard/libformcard-plugin.so")};
    // Incremented before each registration row, so no two rows register under the same module URI.
    int m_registrations = 0;

    // The module's qmldir, line by line: its head, then one line per document in the module's
    // own order, private documents after the public ones and the singleton last.
    static QStringList expectedQmldir()
    {
        // The head lines are compared one by one in this order, so a reordered "depends" line
        // fails just as a missing one does. "depends QtQuick" closes the file, after every type
        // line.
        return QStringList{
                   QStringLiteral("module org.noven.vantile.formcard"),
                   QStringLiteral("linktarget formcard-plugin"),
                   QStringLiteral("plugin formcard-plugin"),
                   QStringLiteral("classname FormCardPlugin"),
                   QStringLiteral("typeinfo formcard-plugin.qmltypes"),
                   QStringLiteral("depends org.noven.vantile.private"),
                   QStringLiteral("depends org.noven.basis"),
                   QStringLiteral("depends org.noven.tessera"),
                   QStringLiteral("depends org.noven.vantile.components"),
                   QStringLiteral("depends org.noven.vantile.dateandtime"),
                   QStringLiteral("depends org.noven.vantile.delegates"),
                   QStringLiteral("depends org.noven.vantile.formcard.templates"),
                   QStringLiteral("prefer :/qt/qml/org/noven/vantile/formcard/"),
               }
        + typeLines + QStringList{QStringLiteral("depends QtQuick")};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every other function needs the plug-in loaded. The loader's error text becomes the
        // failure message, so a missing or unloadable library is named.
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
    }

    // The native types, under the module's name at 1.0.
    void nativeTypes()
    {
        QQmlEngine engine;
        // The engine finds the module through the import path. The qrc URL given to setData only
        // names the inline document.
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport org.noven.vantile.formcard 1.0\n"
                          "QtObject {\n"
                          "    property var fileHelper: FileHelper\n"
                          "    property var fieldHelper: FormFieldHelper\n"
                          "    property var about: AboutComponent\n"
                          "    property var health: PasswordHealth {}\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/nativetypes.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Each property must hold an object. Three of them reference a type by name, and
        // PasswordHealth is created inline by its braces.
        for (const char *name : {"fileHelper", "fieldHelper", "about", "health"})
            QVERIFY2(object->property(name).value<QObject *>(), name);
        // One singleton per engine.
        QCOMPARE(object->property("fileHelper").value<QObject *>(),
                 engine.singletonInstance<QObject *>(qmlTypeId("org.noven.vantile.formcard", 1, 0, "FileHelper")));
    }

    // The field writer offers its two writes and nothing beside them: no property, signal, enumeration
    // or further method beyond QObject's.
    void fieldHelperMembers()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport org.noven.vantile.formcard 1.0\nQtObject { property var helper: FormFieldHelper }\n",
                          QUrl(QStringLiteral("qrc:/fieldhelper.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        const QObject *helper = object->property("helper").value<QObject *>();
        QVERIFY(helper);

        const QMetaObject *meta = helper->metaObject();
        const QMetaObject &base = QObject::staticMetaObject;
        QStringList members;
        // Starting at the base's count skips QObject's own methods, such as destroyed and
        // deleteLater, so only the members the helper adds are listed.
        for (int i = base.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // Each method becomes its return type and signature, for example "void
            // setText(QObject*,QString)".
            members.append(QString::fromLatin1(method.typeName()) + u' ' + QString::fromLatin1(method.methodSignature()));
        }
        // Properties and enumerations are listed the same way, so any one added would break the
        // comparison below.
        for (int i = base.propertyCount(); i < meta->propertyCount(); ++i) {
            members.append(QStringLiteral("property ") + QString::fromLatin1(meta->property(i).name()));
        }
        for (int i = base.enumeratorCount(); i < meta->enumeratorCount(); ++i) {
            members.append(QStringLiteral("enum ") + QString::fromLatin1(meta->enumerator(i).name()));
        }
        // Joined, so that a failure names every member.
        QCOMPARE(members.join(QStringLiteral("; ")),
                 QStringLiteral("void setText(QObject*,QString); void setPropertyValue(QObject*,QString,QVariant)"));
    }

    // The same text on the import path and in the plug-in's resources.
    void qmldir_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("import path") << QStringLiteral(VANTILE_QML_DIR "/org/noven/vantile/formcard/qmldir");
        QTest::newRow("resources") << QStringLiteral(":/qt/qml/org/noven/vantile/formcard/qmldir");
    }

    void qmldir()
    {
        QFETCH(QString, path);
        QFile file(path);
        // Text mode turns CRLF line ends into LF on reading.
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
        const QString text = QString::fromUtf8(file.readAll());
        // The file must end with one newline. Chopping that character before splitting keeps the
        // last line from adding an empty extra entry.
        QVERIFY(text.endsWith(u'\n'));
        const QStringList lines = text.chopped(1).split(u'\n');
        const QStringList expected = expectedQmldir();
        for (qsizetype i = 0; i < qMin(lines.size(), expected.size()); ++i) {
            QVERIFY2(lines.at(i) == expected.at(i),
                     qPrintable(QStringLiteral("line %1: \"%2\", expected \"%3\"").arg(i + 1).arg(lines.at(i), expected.at(i))));
        }
        QCOMPARE(lines.size(), expected.size());
    }

    void registration_data()
    {
        // Supplies the style and folder columns fetched by registration.
        VantileTest::addStyleRows();
    }

    void registration()
    {
        QFETCH(QString, style);
        QFETCH(QString, folder);

        // Each row registers into a module of its own: the choice is made once per registration.
        const QByteArray uri = "vantiletest.formcard" + QByteArray::number(++m_registrations);
        // qobject_cast yields null if the loaded instance is not a QQmlExtensionPlugin.
        VantileTest::checkStyledRegistration(qobject_cast<QQmlExtensionPlugin *>(m_loader.instance()), uri, style, folder,
                                             {QStringLiteral("qrc:/qt/qml/org/noven/vantile/formcard/"),
                                              {"FormCard", "FormCardDialog", "FormCardPage", "FormDelegateBackground", "FormGridContainer",
                                               "FormHeader"},
                                              {"FormCardPage"},
                                              // The other documents come from the qmldir.
                                              {"AbstractFormDelegate", "FormTextDelegate", "FormCardUnits", "MaterialCardBackground"}});
    }
};

// QTEST_MAIN creates the application object that the QML engines in each function run under.
QTEST_MAIN(TestFormCardPlugin)
#include "tst_formcardplugin.moc"

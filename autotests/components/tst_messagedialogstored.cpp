// What a message dialog does with answers stored as arbitrary text.
#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

// Each data row stores an answer under the key the dialog names in dontShowAgainName, builds a
// window holding the dialog, opens it, and checks whether it stays open or closes itself with the
// matching signal.
class MessageDialogStoredTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode sends QStandardPaths to test-only locations, so the stored answers never land
        // in the user's own configuration.
        QStandardPaths::setTestModeEnabled(true);
        // One configuration file per look: the looks run in parallel.
        QCoreApplication::setApplicationName(QStringLiteral("tst_messagedialogstored-") + qEnvironmentVariable("TESSERA_STYLE"));
    }

    void cleanup()
    {
        // Runs after every row, so the next row starts with no stored answer. The path is built
        // from the application name set in initTestCase, which keeps each look's file apart.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
                      + QCoreApplication::applicationName() + QLatin1String("rc"));
    }

    void openDialog_data()
    {
        // The buttons text is pasted into the QML as is; outcome is one of "open", "accepted" or
        // "rejected".
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("unknown text, two actions")
            << QStringLiteral("maybe") << QStringLiteral("Dialog.Yes | Dialog.No") << QStringLiteral("open");
        QTest::newRow("unknown text, Ok") << QStringLiteral("maybe") << QStringLiteral("Dialog.Ok") << QStringLiteral("open");
        // The rows expect " yes" with a leading blank to leave the dialog open, while "YES" is
        // accepted. Letter case is ignored but the blank is not.
        QTest::newRow("blank before yes") << QStringLiteral(" yes") << QStringLiteral("Dialog.Yes | Dialog.No") << QStringLiteral("open");
        QTest::newRow("Yes in capitals") << QStringLiteral("YES") << QStringLiteral("Dialog.Yes | Dialog.No") << QStringLiteral("accepted");
        QTest::newRow("No") << QStringLiteral("No") << QStringLiteral("Dialog.Yes | Dialog.No") << QStringLiteral("rejected");
        // With only an Ok button, the stored "false" is still expected to accept.
        QTest::newRow("false, Ok") << QStringLiteral("false") << QStringLiteral("Dialog.Ok") << QStringLiteral("accepted");
    }

    void openDialog()
    {
        QFETCH(QString, stored);
        QFETCH(QString, buttons);
        QFETCH(QString, outcome);

        {
            // The block scope ends the group before the dialog is built, and sync() must succeed
            // so the answer has been written when the dialog looks for it.
            NConfigGroup group(NSharedConfig::openConfig(), QStringLiteral("Notification Messages"));
            group.writeEntry(QStringLiteral("storedAnswer"), stored);
            QVERIFY(group.sync());
        }

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        // For example, %1 becomes "Dialog.Yes | Dialog.No", giving standardButtons: Dialog.Yes |
        // Dialog.No.
        component.setData(QStringLiteral(
                              "import QtQuick\n"
                              "import QtQuick.Controls\n"
                              "import org.noven.vantile.components as Components\n"
                              "ApplicationWindow {\n"
                              "    width: 800; height: 600; visible: true\n"
                              "    property alias dialog: dialog\n"
                              "    Components.MessageDialog { id: dialog; dontShowAgainName: \"storedAnswer\"; standardButtons: %1 }\n"
                              "}\n")
                              .arg(buttons)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/stored.qml")));
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        QObject *dialog = window->property("dialog").value<QObject *>();
        QVERIFY(dialog);

        // The spies are attached before openDialog, and the counts are read straight after it
        // without waiting. Any accept or reject must therefore happen during the call itself.
        QSignalSpy accepted(dialog, SIGNAL(accepted()));
        QSignalSpy rejected(dialog, SIGNAL(rejected()));
        QVERIFY(QMetaObject::invokeMethod(dialog, "openDialog"));
        // "open" means visible, not automatically closed and no signal. Any other outcome means
        // hidden, marked automatically closed and exactly one of the two signals.
        QCOMPARE(dialog->property("visible").toBool(), outcome == QLatin1String("open"));
        QCOMPARE(dialog->property("_automaticallyClosed").toBool(), outcome != QLatin1String("open"));
        QCOMPARE(accepted.count(), outcome == QLatin1String("accepted") ? 1 : 0);
        QCOMPARE(rejected.count(), outcome == QLatin1String("rejected") ? 1 : 0);
    }
};

QTEST_MAIN(MessageDialogStoredTest)
#include "tst_messagedialogstored.moc"

// Remembered answers of message dialogs.
#include "messagedialoghelper.h"

#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "filecontents.h"
#include "recordingconfig.h"

namespace
{
// The group all entries are written to, except where a test writes to "Other" or "Other Group" to
// show groups are kept apart.
const QString group = QStringLiteral("Notification Messages");

// The answer for a dialog that has to be shown because nothing is remembered.
const QJsonObject show{{QStringLiteral("show"), true}};
// A remembered positive answer: the dialog is skipped with result true; storedNo is the same with
// result false.
const QJsonObject storedYes{{QStringLiteral("result"), true}, {QStringLiteral("show"), false}};
const QJsonObject storedNo{{QStringLiteral("result"), false}, {QStringLiteral("show"), false}};

using VantileTest::RecordingConfig;

// The file the helper uses when no config is set: generic config location, slash, application
// name, "rc", which after initTestCase is ".../tst_messagedialoghelperrc" in the test location.
QString defaultConfigPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + QCoreApplication::applicationName()
        + QLatin1String("rc");
}

// The entry as it is on disk, read by a configuration object of its own.
QString storedText(const QString &path, const QString &groupName, const QString &key)
{
    // A fresh configuration object reads the file itself, not anything cached in memory;
    // "<missing>" comes back when the entry is absent.
    NConfig fresh(path);
    return NConfigGroup(&fresh, groupName).readEntry(key, QStringLiteral("<missing>"));
}
}

// Tests use the default file for the helper with no config set, and temporary files for explicit
// configs; init deletes the default file so no answer carries over between tests.
class MessageDialogHelperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode moves QStandardPaths' writable locations to test directories, so the default
        // file is not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("tst_messagedialoghelper"));
        // Creates the folder of the default file so that writes to it can succeed.
        QDir().mkpath(QFileInfo(defaultConfigPath()).absolutePath());
    }

    void init()
    {
        // Runs before every test and row, so each starts with nothing remembered in the default
        // file.
        QFile::remove(defaultConfigPath());
    }

    void cleanupTestCase()
    {
        QFile::remove(defaultConfigPath());
    }

    // Rows give the text written for key askAgain (if any), the expected two-action answer and
    // whether the continue dialog is shown.
    void storedAnswers_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonObject>("twoActions");
        QTest::addColumn<bool>("continueShows");

        // Yes and true in any casing remember a positive answer, no and false a negative one; a
        // leading blank, "1", empty or other text count as unanswered; "0" is the one case where
        // the two readings differ: shown for two actions but not shown for continue.
        QTest::newRow("nothing stored") << false << QString() << show << true;
        QTest::newRow("yes") << true << QStringLiteral("yes") << storedYes << true;
        QTest::newRow("Yes") << true << QStringLiteral("Yes") << storedYes << true;
        QTest::newRow("true") << true << QStringLiteral("true") << storedYes << true;
        QTest::newRow("TRUE") << true << QStringLiteral("TRUE") << storedYes << true;
        QTest::newRow("No") << true << QStringLiteral("No") << storedNo << false;
        QTest::newRow("false") << true << QStringLiteral("false") << storedNo << false;
        QTest::newRow("FALSE") << true << QStringLiteral("FALSE") << storedNo << false;
        QTest::newRow("leading blank") << true << QStringLiteral(" yes") << show << true;
        QTest::newRow("1") << true << QStringLiteral("1") << show << true;
        QTest::newRow("0") << true << QStringLiteral("0") << show << false;
        QTest::newRow("empty text") << true << QString() << show << true;
        QTest::newRow("other text") << true << QStringLiteral("maybe") << show << true;
    }

    void storedAnswers()
    {
        QFETCH(bool, stored);
        QFETCH(QString, text);
        QFETCH(QJsonObject, twoActions);
        QFETCH(bool, continueShows);

        if (stored) {
            // Written through the shared default config and synced to disk before the helper reads
            // it.
            NConfigGroup writer(NSharedConfig::openConfig(), group);
            writer.writeEntry(QStringLiteral("askAgain"), text);
            QVERIFY(writer.sync());
        }

        // No config is set, so the helper reads the default file written just above.
        MessageDialogHelper helper;
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("askAgain"), group), twoActions);
        QCOMPARE(helper.shouldBeShownContinue(QStringLiteral("askAgain"), group), continueShows);
        // Another key and another group stay unanswered.
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("askAgainToo"), group), show);
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("askAgain"), QStringLiteral("Other")), show);
    }

    // The last word of kind names the two-action answer; "continue" calls the continue saver
    // instead.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonObject>("twoActions");
        QTest::addColumn<bool>("continueShows");

        // The continue saver stores "false", which the two-action reading then sees as a
        // remembered negative answer.
        QTest::newRow("two actions, positive") << QStringLiteral("two actions, true") << QStringLiteral("true") << storedYes << true;
        QTest::newRow("two actions, negative") << QStringLiteral("two actions, false") << QStringLiteral("false") << storedNo << false;
        QTest::newRow("continue") << QStringLiteral("continue") << QStringLiteral("false") << storedNo << false;
    }

    void roundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QJsonObject, twoActions);
        QFETCH(bool, continueShows);

        const QString name = QStringLiteral("connectionError");
        {
            // Kept in its own scope so the first helper is gone before the entry is read back,
            // ruling out any answer held in its memory.
            MessageDialogHelper helper;
            if (kind == QLatin1String("continue")) {
                helper.saveDontShowAgainContinue(name, group);
            } else {
                // The positive flag is true only when kind ends with "true".
                helper.saveDontShowAgainTwoActions(name, group, kind.endsWith(QLatin1String("true")));
            }
        }
        // Synced at once: a configuration object of its own reads it from the file.
        QCOMPARE(storedText(defaultConfigPath(), group, name), text);

        MessageDialogHelper helper;
        QCOMPARE(helper.shouldBeShownTwoActions(name, group), twoActions);
        QCOMPARE(helper.shouldBeShownContinue(name, group), continueShows);
    }

    void writeFlags_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("global");
        // Only a leading colon makes the write global; a colon inside the key does not.
        QTest::newRow("plain key") << QStringLiteral("globalKey") << false;
        QTest::newRow("colon key") << QStringLiteral(":globalKey") << true;
        QTest::newRow("inner colon") << QStringLiteral("global:Key") << false;
    }

    void writeFlags()
    {
        QFETCH(QString, name);
        QFETCH(bool, global);

        QTemporaryDir dir;
        // RecordingConfig records every write with group, key, value and flags, and still writes
        // to its file.
        RecordingConfig config(dir.filePath(QStringLiteral("recordedrc")));
        MessageDialogHelper helper;
        helper.setConfig(&config);

        // Two saves give exactly two writes: "true" in group, then the continue answer "false" in
        // "Other Group", both with the same flags.
        helper.saveDontShowAgainTwoActions(name, group, true);
        helper.saveDontShowAgainContinue(name, QStringLiteral("Other Group"));

        const NConfig::WriteConfigFlags expected =
            global ? NConfig::WriteConfigFlags(NConfig::Persistent | NConfig::Global) : NConfig::WriteConfigFlags(NConfig::Persistent);
        QCOMPARE(config.writes.size(), 2);
        QCOMPARE(config.writes[0].group, group);
        QCOMPARE(config.writes[0].key, name);
        QCOMPARE(config.writes[0].value.toString(), QStringLiteral("true"));
        QCOMPARE(config.writes[0].flags, expected);
        QCOMPARE(config.writes[1].group, QStringLiteral("Other Group"));
        QCOMPARE(config.writes[1].value.toString(), QStringLiteral("false"));
        QCOMPARE(config.writes[1].flags, expected);
        // Not dirty after saving: each answer was synced at once, which the file read below
        // confirms.
        QVERIFY(!config.isDirty());
        QCOMPARE(storedText(config.name(), group, name), QStringLiteral("true"));
        // The colon belongs to the key: with and without it are two entries.
        const QString other = name.startsWith(u':') ? name.mid(1) : QLatin1Char(':') + name;
        QCOMPARE(helper.shouldBeShownTwoActions(other, group), show);
    }

    void explicitConfig()
    {
        QTemporaryDir dir;
        NConfig config(dir.filePath(QStringLiteral("ownrc")));
        MessageDialogHelper helper;
        // A new helper starts with no explicit config and then uses the default file.
        QCOMPARE(helper.config(), nullptr);
        QSignalSpy changed(&helper, &MessageDialogHelper::configChanged);

        helper.setConfig(&config);
        QCOMPARE(changed.count(), 1);
        // Setting the same config again emits no configChanged.
        helper.setConfig(&config);
        QCOMPARE(changed.count(), 1);

        helper.saveDontShowAgainTwoActions(QStringLiteral("own"), group, false);
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("own"), group), storedNo);
        QCOMPARE(storedText(config.name(), group, QStringLiteral("own")), QStringLiteral("false"));
        // Answers go only to the explicit config; the default file is never created.
        QVERIFY(!QFile::exists(defaultConfigPath()));

        // Back to no config: configChanged fires again, and the answer saved to the explicit file
        // is no longer seen.
        helper.setConfig(nullptr);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("own"), group), show);
    }

    void emptyName()
    {
        QTemporaryDir dir;
        RecordingConfig config(dir.filePath(QStringLiteral("emptyrc")));
        MessageDialogHelper helper;
        helper.setConfig(&config);

        // An empty name reads as unanswered in both forms.
        QCOMPARE(helper.shouldBeShownTwoActions(QString(), group), show);
        QVERIFY(helper.shouldBeShownContinue(QString(), group));

        // Saving under an empty name warns with "needs a name" and writes nothing, so the config
        // stays unchanged and not dirty.
        const QRegularExpression warning(QStringLiteral("needs a name"));
        QTest::ignoreMessage(QtWarningMsg, warning);
        helper.saveDontShowAgainTwoActions(QString(), group, true);
        QTest::ignoreMessage(QtWarningMsg, warning);
        helper.saveDontShowAgainContinue(QString(), group);
        QVERIFY(config.writes.isEmpty());
        QVERIFY(!config.isDirty());
        QVERIFY(helper.shouldBeShownContinue(QString(), group));
    }

    // An answer the configuration cannot write now (another instance writes the file, something
    // stands where the file should be) is neither dropped nor written without care: the dialog
    // stays answered, and the answer reaches the disk by itself once the file can be written.
    void answerThatCannotBeWrittenNowIsKept_data()
    {
        // Rows block the file either with a held lock or with a folder at its path, with or
        // without an answer already stored.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("previous");
        QTest::newRow("another writer, nothing before") << QStringLiteral("lock") << QString();
        QTest::newRow("another writer, an answer before") << QStringLiteral("lock") << QStringLiteral("true");
        QTest::newRow("a folder in the way, nothing before") << QStringLiteral("folder") << QString();
        QTest::newRow("a folder in the way, an answer before") << QStringLiteral("folder") << QStringLiteral("true");
    }

    void answerThatCannotBeWrittenNowIsKept()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, previous);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("blockedrc"));
        // The earlier answer is written and synced before the obstacle is set up.
        if (!previous.isEmpty()) {
            NConfig config(path);
            NConfigGroup(&config, group).writeEntry(QStringLiteral("blocked"), previous);
            QVERIFY(config.sync());
        }
        // The file's contents before the save, compared later to show a locked file was not
        // touched.
        const QByteArray before = fileContents(path);
        // The lock sits next to the file as path plus ".lock"; tryLock(0) must take it at once,
        // standing in for another writer.
        QLockFile lock(path + QStringLiteral(".lock"));
        if (obstacle == QLatin1String("lock")) {
            QVERIFY(lock.tryLock(0));
        } else {
            // The file is removed and a folder made at its path, so it cannot be written as a
            // file.
            QFile::remove(path);
            QVERIFY(QDir().mkpath(path));
        }

        NConfig config(path);
        MessageDialogHelper helper;
        helper.setConfig(&config);
        // The failed write is expected to warn that the configuration file could not be written.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write the configuration file")));
        helper.saveDontShowAgainTwoActions(QStringLiteral("blocked"), group, false);
        // The answer is remembered in memory even though it has not reached the disk.
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("blocked"), group), storedNo);
        helper.saveDontShowAgainContinue(QStringLiteral("other"), group);
        QCOMPARE(helper.shouldBeShownContinue(QStringLiteral("other"), group), false);
        // With the lock held, the file still has exactly its earlier contents.
        if (obstacle == QLatin1String("lock"))
            QCOMPARE(fileContents(path), before);

        // The obstacle is removed without any further call on the helper or the config.
        if (obstacle == QLatin1String("lock"))
            lock.unlock();
        else
            QVERIFY(QDir().rmdir(path));
        // Polls for up to 15 seconds until both kept answers are found in the file, written
        // without being asked again.
        QTRY_COMPARE_WITH_TIMEOUT(storedText(path, group, QStringLiteral("blocked")), QStringLiteral("false"), 15000);
        QCOMPARE(storedText(path, group, QStringLiteral("other")), QStringLiteral("false"));
        // Once written, the config holds no unsaved changes.
        QVERIFY(!config.isDirty());
    }
};

QTEST_GUILESS_MAIN(MessageDialogHelperTest)
#include "tst_messagedialoghelper.moc"

#include <nauthorized.h>
#include <nconfiggroup.h>

#include "filecontents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "readonlyfolder.h"
#include "recordingconfig.h"

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace
{
QStringList s_messages;

void collectMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        s_messages.append(message);
}

QString configPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tst_ledgerrc");
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

using VantileTest::ReadOnlyFolder;
using VantileTest::RecordingConfig;
}

class LedgerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QFile::remove(configPath());
        QFile::remove(NSharedConfig::openStateConfig()->name());
        s_messages.clear();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
    }

    void cleanup()
    {
        qInstallMessageHandler(nullptr);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << QVariant(QStringLiteral("Ctrl+Q; Alt+F4"));
        QTest::newRow("leading and trailing blanks") << QVariant(QStringLiteral(" yes "));
        QTest::newRow("separators") << QVariant(QStringLiteral("a=b, c;d #e [f] \\g \"h\""));
        QTest::newRow("shortcut with a comma") << QVariant(QStringLiteral("Ctrl+Shift+,"));
        QTest::newRow("line breaks") << QVariant(QStringLiteral("one\ntwo\r\n\tthree"));
        QTest::newRow("at sign") << QVariant(QStringLiteral("@Invalid()"));
        QTest::newRow("non-ASCII") << QVariant(QStringLiteral("Grüße — 設定"));
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("empty list") << QVariant(QStringList());
        QTest::newRow("one item") << QVariant(QStringList{QStringLiteral("&Quit")});
        QTest::newRow("items with commas") << QVariant(QStringList{QStringLiteral("a, b"), QStringLiteral("c"), QStringLiteral(" d")});
    }

    // Written and synced, an entry reads back unchanged from a fresh object.
    void roundTrip()
    {
        QFETCH(QVariant, value);
        const bool isList = value.typeId() == QMetaType::QStringList;
        {
            NConfigGroup group(NSharedConfig::openConfig(), QStringLiteral("Some Group"));
            if (isList)
                group.writeEntry("key", value.toStringList(), NConfig::Persistent);
            else
                group.writeEntry("key", value.toString(), NConfig::Persistent);
            QVERIFY(group.sync());
        }
        NConfig fresh;
        const NConfigGroup group(&fresh, QStringLiteral("Some Group"));
        QVERIFY(group.hasKey("key"));
        if (isList)
            QCOMPARE(group.readEntry("key", QStringList{QStringLiteral("default")}), value.toStringList());
        else
            QCOMPARE(group.readEntry("key", "default"), value.toString());
    }

    void booleansAreStoredAsText()
    {
        NConfigGroup group(NSharedConfig::openConfig(), QStringLiteral("Notification Messages"));
        group.writeEntry("yes", true);
        group.writeEntry(":no", false, NConfig::Persistent | NConfig::Global);
        QVERIFY(group.sync());

        const QByteArray file = fileContents(configPath());
        QVERIFY2(file.contains("\nyes=true\n"), file);
        QVERIFY2(QRegularExpression(QStringLiteral("\n%3Ano=false\n")).match(QString::fromUtf8(file)).hasMatch(), file);

        NConfig fresh;
        const NConfigGroup read(&fresh, QStringLiteral("Notification Messages"));
        QCOMPARE(read.readEntry("yes", ""), QStringLiteral("true"));
        QCOMPARE(read.readEntry(":no", QString()), QStringLiteral("false"));
        QCOMPARE(read.readEntry("yes", false), true);
        QCOMPARE(read.readEntry(":no", true), false);
    }

    void booleanReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        for (const char *t : {"true", "TRUE", "yes", "On", "1"})
            QTest::newRow(t) << QString::fromLatin1(t) << false << true;
        for (const char *f : {"false", "No", "off", "0"})
            QTest::newRow(f) << QString::fromLatin1(f) << true << false;
        QTest::newRow("other text keeps the default (true)") << QStringLiteral("maybe") << true << true;
        QTest::newRow("other text keeps the default (false)") << QStringLiteral(" yes") << false << false;
    }

    void booleanReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        NConfig config;
        NConfigGroup group(&config, QStringLiteral("g"));
        group.writeEntry("key", text);
        QCOMPARE(group.readEntry("key", defaultValue), expected);
    }

    void deletedEntryReadsAsMissing()
    {
        {
            NConfigGroup group(NSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
            group.writeEntry("file_quit", "Ctrl+Q");
            group.writeEntry("edit_copy", "none");
            QVERIFY(group.sync());
            group.deleteEntry("file_quit");
            QVERIFY(!group.hasKey("file_quit"));
            QCOMPARE(group.readEntry("file_quit", "default"), QStringLiteral("default"));
            QVERIFY(group.sync());
        }
        NConfig fresh;
        NConfigGroup group(&fresh, QStringLiteral("Shortcuts"));
        QCOMPARE(group.readEntry("file_quit", "default"), QStringLiteral("default"));
        QCOMPARE(group.readEntry("edit_copy", "default"), QStringLiteral("none"));
        QVERIFY(group.exists());

        group.deleteEntry("edit_copy");
        QVERIFY(!group.exists());
        QVERIFY(!fresh.groupList().contains(QStringLiteral("Shortcuts")));
    }

    void groupsAndKeys()
    {
        NConfig config;
        NConfigGroup general(&config, QStringLiteral("General"));
        NConfigGroup restrictions(&config, QStringLiteral("Action Restrictions"));
        QVERIFY(!general.exists());
        general.writeEntry("CommandBarLastUsedActions", QStringList{QStringLiteral("a"), QStringLiteral("b")});
        restrictions.writeEntry("action/file_quit", false);
        QVERIFY(general.exists());
        QVERIFY(config.sync());

        NConfig fresh;
        QCOMPARE(NConfigGroup(&fresh, QStringLiteral("General")).readEntry("CommandBarLastUsedActions", QStringList()),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(NConfigGroup(&fresh, QStringLiteral("Action Restrictions")).readEntry("action/file_quit", true), false);
        QVERIFY(NConfigGroup(&fresh, QStringLiteral("Action Restrictions")).exists());
        QVERIFY(!NConfigGroup(&fresh, QStringLiteral("general")).exists());
        QStringList groups = fresh.groupList();
        groups.sort();
        QCOMPARE(groups, (QStringList{QStringLiteral("Action Restrictions"), QStringLiteral("General")}));
    }

    // One object per file: the command bar history written at shutdown without a sync
    // reaches the disk when the last reference goes.
    void lastReferenceWritesPending()
    {
        NSharedConfig::Ptr first = NSharedConfig::openConfig();
        NSharedConfig::Ptr second = NSharedConfig::openConfig(QString(), NConfig::FullConfig, QStandardPaths::GenericConfigLocation);
        QCOMPARE(first.data(), second.data());
        QCOMPARE(first->name(), configPath());

        NConfigGroup(first, QStringLiteral("General"))
            .writeEntry("CommandBarLastUsedActions", QStringList{QStringLiteral("x")}, NConfig::Persistent);
        QCOMPARE(NConfigGroup(second, QStringLiteral("General")).readEntry("CommandBarLastUsedActions", QStringList()),
                 QStringList{QStringLiteral("x")});
        QVERIFY(second->isDirty());

        first.reset();
        QVERIFY(!QFile::exists(configPath()));
        second.reset();
        QVERIFY(fileContents(configPath()).contains("CommandBarLastUsedActions=x"));

        // A group holding a shared configuration keeps it alive.
        {
            NConfigGroup group(NSharedConfig::openConfig(), QStringLiteral("General"));
            group.writeEntry("other", "y");
        }
        QVERIFY(fileContents(configPath()).contains("other=y"));
    }

    void stateKeptApart()
    {
        const NSharedConfig::Ptr settings = NSharedConfig::openConfig();
        const NSharedConfig::Ptr state = NSharedConfig::openStateConfig();
        QVERIFY(settings.data() != state.data());
        QVERIFY(settings->name() != state->name());
        QVERIFY(state->name().endsWith(QStringLiteral("/tst_ledgerstaterc")));
        QCOMPARE(NSharedConfig::openStateConfig().data(), state.data());

        NConfigGroup whatsNew(state, QStringLiteral("WhatsNew"));
        whatsNew.writeEntry("LastSeenVersion", QStringLiteral("1.2"), NConfig::Normal);
        QVERIFY(whatsNew.sync());
        QVERIFY(fileContents(state->name()).contains("LastSeenVersion=1.2"));
        QVERIFY(!NConfigGroup(settings, QStringLiteral("WhatsNew")).exists());
        QVERIFY(!QFile::exists(settings->name()));
    }

    void writeFlags()
    {
        RecordingConfig config;
        NConfigGroup group(&config, QStringLiteral("Notification Messages"));
        group.writeEntry("plain", true, NConfig::Persistent);
        group.writeEntry(":global", true, NConfig::Persistent | NConfig::Global);
        group.writeEntry("normal", "1.0");
        group.writeEntry("memory", "only", {});
        QCOMPARE(config.writes.size(), 4);
        QCOMPARE(config.writes[0].flags, NConfig::WriteConfigFlags(NConfig::Persistent));
        QCOMPARE(int(config.writes[1].flags), 3);
        QCOMPARE(config.writes[1].group, QStringLiteral("Notification Messages"));
        QCOMPARE(config.writes[1].key, QStringLiteral(":global"));
        QCOMPARE(config.writes[1].value, QVariant(QStringLiteral("true")));
        QCOMPARE(config.writes[2].flags, NConfig::WriteConfigFlags(NConfig::Persistent));

        // Without Persistent an entry lives in memory only.
        QCOMPARE(group.readEntry("memory", ""), QStringLiteral("only"));
        QVERIFY(config.sync());
        const QByteArray file = fileContents(configPath());
        QVERIFY(file.contains("plain=true"));
        QVERIFY(file.contains("%3Aglobal=true"));
        QVERIFY(!file.contains("memory"));
    }

    // An entry written and synced is seen by a later run, and a later run's writes by us.
    void secondProcess()
    {
        {
            NConfigGroup group(NSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
            group.writeEntry("file_quit", "Ctrl+Q; Ctrl+W");
            group.writeEntry("flag", true);
            QVERIFY(group.sync());
        }
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("Ctrl+Q; Ctrl+W|true"));

        NConfig fresh;
        QCOMPARE(NConfigGroup(&fresh, QStringLiteral("Shortcuts")).readEntry("written_by_child", ""), QStringLiteral("done"));
        QCOMPARE(NConfigGroup(&fresh, QStringLiteral("Shortcuts")).readEntry("file_quit", ""), QStringLiteral("Ctrl+Q; Ctrl+W"));
    }

    // What another process wrote after the file was read is seen once the file is read again;
    // a change still pending here keeps its place over it.
    void reloadSeesOtherProcesses()
    {
        QFile::remove(configPath());
        NConfig config;
        NConfigGroup group(&config, QStringLiteral("Shortcuts"));
        QCOMPARE(group.readEntry("written_by_child", "missing"), QStringLiteral("missing"));
        group.writeEntry("file_quit", "Ctrl+Q");

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);

        config.reload();
        QCOMPARE(group.readEntry("written_by_child", "missing"), QStringLiteral("done"));
        QCOMPARE(group.readEntry("file_quit", "missing"), QStringLiteral("Ctrl+Q"));
        QVERIFY(config.sync());
        NConfig fresh;
        QCOMPARE(NConfigGroup(&fresh, QStringLiteral("Shortcuts")).readEntry("written_by_child", "missing"), QStringLiteral("done"));
        QCOMPARE(NConfigGroup(&fresh, QStringLiteral("Shortcuts")).readEntry("file_quit", "missing"), QStringLiteral("Ctrl+Q"));
    }

    // Another writer can leave the file with the size and time stamp it had: a save of equal
    // length in the same millisecond, a file system with coarse time stamps, a copy that keeps
    // them (`cp -p` writes in place, `rsync -a` renames a new file over it). Reading the file
    // again, and a sync, still see what it holds, and a sync writes none of it back.
    void changesKeepingSizeAndTimeAreSeen_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("syncHere");
        QTest::newRow("written in place, read again") << true << false;
        QTest::newRow("written in place, synced with a change") << true << true;
        QTest::newRow("renamed over, read again") << false << false;
        QTest::newRow("renamed over, synced with a change") << false << true;
    }

    void changesKeepingSizeAndTimeAreSeen()
    {
        QFETCH(bool, inPlace);
        QFETCH(bool, syncHere);

        NConfig config;
        NConfigGroup group(&config, QStringLiteral("Shortcuts"));
        group.writeEntry("file_quit", "Ctrl+Q");
        group.writeEntry("edit_copy", "Ctrl+C");
        QVERIFY(config.sync());
        QFile::remove(configPath() + QStringLiteral(".new"));

        const qint64 size = QFileInfo(configPath()).size();
        const QDateTime stamp = QFileInfo(configPath()).lastModified();
        QByteArray replaced = fileContents(configPath());
        QVERIFY(replaced.contains("edit_copy=Ctrl+C"));
        replaced.replace("edit_copy=Ctrl+C", "edit_copy=Ctrl+K");
        {
            QFile file(inPlace ? configPath() : configPath() + QStringLiteral(".new"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(replaced), replaced.size());
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        if (!inPlace)
            QVERIFY(std::rename(QFile::encodeName(configPath() + QStringLiteral(".new")).constData(),
                                QFile::encodeName(configPath()).constData())
                    == 0);
        QCOMPARE(QFileInfo(configPath()).size(), size);
        QCOMPARE(QFileInfo(configPath()).lastModified(), stamp);

        if (syncHere) {
            group.writeEntry("file_quit", "Ctrl+W");
            QVERIFY(config.sync());
        } else {
            config.reload();
        }
        QCOMPARE(group.readEntry("edit_copy", ""), QStringLiteral("Ctrl+K"));
        QCOMPARE(group.readEntry("file_quit", ""), syncHere ? QStringLiteral("Ctrl+W") : QStringLiteral("Ctrl+Q"));
        const QByteArray onDisk = fileContents(configPath());
        QVERIFY2(onDisk.contains("edit_copy=Ctrl+K"), onDisk);
        QVERIFY2(onDisk.contains(syncHere ? "file_quit=Ctrl+W" : "file_quit=Ctrl+Q"), onDisk);
    }

    void authorizeAction()
    {
        QVERIFY(NAuthorized::authorizeAction(QStringLiteral("file_quit")));
        QVERIFY(NAuthorized::authorizeAction(QStringLiteral("open_ncommand_bar")));

        // Restricted through the configuration file, as an administrator would write it.
        writeFile(configPath(), "[Action%20Restrictions]\naction%2Ffile_quit=false\naction%2Fopen_about_page=true\n");
        QVERIFY(!NAuthorized::authorizeAction(QStringLiteral("file_quit")));
        QVERIFY(NAuthorized::authorizeAction(QStringLiteral("open_about_page")));
        QVERIFY(NAuthorized::authorizeAction(QStringLiteral("options_configure")));

        // ... and through the library itself, seen at once by the shared configuration.
        NSharedConfig::Ptr config = NSharedConfig::openConfig();
        NConfigGroup(config, QStringLiteral("Action Restrictions")).writeEntry("action/options_configure", false);
        QVERIFY(!NAuthorized::authorizeAction(QStringLiteral("options_configure")));
        config->sync();
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("writable");
        QTest::newRow("garbage") << QByteArray("this is not\na configuration file ]]]\n[[[\n==\n") << QString() << true;
        QTest::newRow("truncated") << QByteArray("[Group]\nkey=\"unterminated\n[Gro") << QString() << true;
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 7919 + 13) % 256));
        QTest::newRow("binary") << binary << QString() << true;
        QTest::newRow("empty") << QByteArray() << QString() << true;
        QTest::newRow("unreadable (a folder)") << QByteArray() << QStringLiteral("folder") << false;
        QTest::newRow("unreadable (no permission)") << QByteArray("[Group]\nkey=stored\n") << QStringLiteral("chmod") << false;
        QTest::newRow("unwritable folder (below a file)") << QByteArray() << QStringLiteral("below-file") << false;
        QTest::newRow("unwritable folder (no permission)") << QByteArray() << QStringLiteral("readonly-dir") << false;
        // The file itself can be written, though not replaced atomically: it is written in place.
        QTest::newRow("writable file, unwritable folder") << QByteArray("[Group]\nkey=stored\n") << QStringLiteral("readonly-dir") << true;
        QTest::newRow("garbage, unwritable folder")
            << QByteArray("no equals sign\n[unterminated\n") << QStringLiteral("readonly-dir") << true;
    }

    // Bad files never crash: reads give the defaults, and a failed write says so.
    void badFiles()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, kind);
        QFETCH(bool, writable);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path = dir.filePath(QStringLiteral("badrc"));
        std::optional<ReadOnlyFolder> readOnlyFolder;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("below-file")) {
            writeFile(dir.filePath(QStringLiteral("file")), "x");
            path = dir.filePath(QStringLiteral("file/sub/badrc"));
        } else if (kind == QLatin1String("readonly-dir")) {
            if (!data.isEmpty())
                writeFile(path, data);
            readOnlyFolder.emplace(dir.path());
            if (!readOnlyFolder->isReadOnly())
                QSKIP("the folder cannot be made read-only here");
        } else {
            writeFile(path, data);
            if (kind == QLatin1String("chmod")) {
                if (geteuid() == 0)
                    QSKIP("permissions do not bind the superuser");
                QFile::setPermissions(path, {});
            }
        }

        qInstallMessageHandler(collectMessages);
        {
            NConfig config(path);
            NConfigGroup group(&config, QStringLiteral("Group"));
            QCOMPARE(group.readEntry("missing", "default"), QStringLiteral("default"));
            QCOMPARE(group.readEntry("missing", true), true);
            QCOMPARE(group.readEntry("missing", QStringList{QStringLiteral("d")}), QStringList{QStringLiteral("d")});
            (void)group.exists();
            (void)config.groupList();

            group.writeEntry("new", "value");
            s_messages.clear();
            QCOMPARE(config.sync(), writable);
            if (!writable) {
                QVERIFY2(s_messages.filter(QStringLiteral("Could not write")).size() == 1, qPrintable(s_messages.join(u'\n')));
                // Nothing else is lost: the entry stays pending and readable.
                QVERIFY(config.isDirty());
                QCOMPARE(group.readEntry("new", ""), QStringLiteral("value"));
            } else {
                QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join(u'\n')));
                QVERIFY(!config.isDirty());
            }
        }
        // A fresh object sees what is on disk: the entry when it was written, else nothing.
        if (kind != QLatin1String("below-file")) {
            NConfig fresh(path);
            QCOMPARE(NConfigGroup(&fresh, QStringLiteral("Group")).readEntry("new", ""), writable ? QStringLiteral("value") : QString());
        }
        readOnlyFolder.reset();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    // A file that turns unwritable after it was read: the write fails and says so.
    void writeFailsAfterParseError()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("badrc"));
        writeFile(path, "no equals sign here\n[unterminated\n");
        qInstallMessageHandler(collectMessages);
        NConfig config(path);
        QCOMPARE(s_messages.filter(QStringLiteral("Could not read")).size(), 1);
        NConfigGroup group(&config, QStringLiteral("Group"));
        group.writeEntry("key", "value");
        // Replace the file with a folder so that nothing can be written in its place.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        s_messages.clear();
        QVERIFY(!config.sync());
        QCOMPARE(s_messages.filter(QStringLiteral("Could not write")).size(), 1);
        QVERIFY(QDir().rmdir(path));
        QVERIFY(config.sync());
        QCOMPARE(NConfigGroup(&config, QStringLiteral("Group")).readEntry("key", ""), QStringLiteral("value"));
    }
};

static int runChild()
{
    NConfigGroup group(NSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write(group.readEntry("file_quit", "missing").toUtf8() + '|' + group.readEntry("flag", "missing").toUtf8());
    group.writeEntry("written_by_child", "done");
    return group.sync() ? 0 : 1;
}

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tst_ledger"));
    app.setOrganizationName(QStringLiteral("vantile-tests"));
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild();
    LedgerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ledger.moc"

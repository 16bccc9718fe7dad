#include <nauthorized.h>
#include <nconfiggroup.h>

#include "filecontents.h"

#include <filelock.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "messagelog.h"
#include "multiprocess.h"
#include "readonlyfolder.h"
#include "recordingconfig.h"
#include "stopafterlock.h"
#include "stopbeforerename.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <utility>

namespace
{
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

// Turns a lock file left as QLockFile writes it into one left by our lock, naming the same
// process: a lock of ours whose holder is gone.
bool makeOurs(const QString &lockPath)
{
    const QString samplePath = lockPath + QStringLiteral(".ours");
    QByteArray ours;
    {
        Vantile::FileLock sample(samplePath);
        if (sample.lock(QDeadlineTimer(1000)) != Vantile::FileLock::Result::Locked)
            return false;
        ours = fileContents(samplePath);
    }
    QList<QByteArray> lines = ours.split('\n');
    lines[0] = fileContents(lockPath).split('\n').value(0);
    const QByteArray text = lines.join('\n');
    QFile file(lockPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() && file.flush()
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime);
}

using VantileTest::ReadOnlyFolder;
using VantileTest::RecordingConfig;

// A sync holds the application up for about a second at most, whoever holds the lock it takes.
constexpr int longestSyncAllowedMs = 1000;
// How long a live holder keeps a lock in the tests that make sure it is never taken over.
constexpr int heldLiveMs = 5000;
// How long a change that could not be written may take to reach the disk once it can.
constexpr int writtenLaterWithinMs = 15000;

// Writers of one file, each of its own entry, as processes of their own: each writes its entry
// round after round, syncing every time, and then keeps running until nothing is pending.
namespace Writer
{
const char argument[] = "--writer";
const QString group = QStringLiteral("Writers");

QString key(int writer)
{
    return QStringLiteral("w%1").arg(writer, 2, 10, QLatin1Char('0'));
}

// With VANTILE_TEST_NEW_KEYS set, a writer adds an entry of its own in each round instead.
QString key(int writer, int round)
{
    static const bool newKeys = qEnvironmentVariableIsSet("VANTILE_TEST_NEW_KEYS");
    return newKeys ? key(writer) + QStringLiteral("-%1").arg(round) : key(writer);
}

// Of one length in every round: a sync then leaves the file's size as it was.
QString value(int writer, int round)
{
    return QStringLiteral("%1-%2").arg(writer).arg(round, 6, 10, QLatin1Char('0'));
}

// The same rounds written by QSettings, which takes the same lock.
int writeWithSettings(const QString &path, int writer, int first, int rounds, bool atBarrier)
{
    VantileTest::tellParent("ready");
    if (atBarrier && !VantileTest::waitForGo())
        return 1;
    int failed = 0;
    qint64 longest = 0;
    for (int round = first; round < first + rounds; ++round) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(group + u'/' + key(writer, round), value(writer, round));
        QElapsedTimer wait;
        wait.start();
        settings.sync();
        longest = qMax(longest, wait.elapsed());
        const bool written = settings.status() == QSettings::NoError;
        if (!written)
            ++failed;
        VantileTest::tellParent((written ? "written " : "deferred ") + QByteArray::number(round));
    }
    // How long QSettings waits for a lock is its own affair: only ours are timed.
    qInfo("QSettings writer %d waited %lld ms at the most", writer, longest);
    VantileTest::tellParent("failed " + QByteArray::number(failed) + " longest 0");
    return failed ? 2 : 0;
}

// At the barrier when asked to (else at once), with rounds counted from first on; without a number of rounds
// until the stop file appears. Tells "written <round>" or "deferred <round>" for every sync, at
// the end "failed <count> longest <milliseconds>".
int write(const QString &path, int writer, int first, int rounds, bool atBarrier, int cpus, const QString &stopFile)
{
    VantileTest::keepToCpus(cpus);
    if (qEnvironmentVariableIsSet("VANTILE_TEST_WRITE_WITH_QSETTINGS"))
        return writeWithSettings(path, writer, first, rounds, atBarrier);
    NConfig config(path);
    NConfigGroup entries(&config, group);
    VantileTest::tellParent("ready");
    if (atBarrier && !VantileTest::waitForGo())
        return 1;
    int failed = 0;
    qint64 longest = 0;
    for (int round = first; rounds < 0 ? !QFile::exists(stopFile) : round < first + rounds; ++round) {
        entries.writeEntry(key(writer, round), value(writer, round));
        QElapsedTimer wait;
        wait.start();
        const bool written = config.sync();
        longest = qMax(longest, wait.elapsed());
        if (!written)
            ++failed;
        VantileTest::tellParent((written ? "written " : "deferred ") + QByteArray::number(round));
    }
    // What could not be written yet is written while the application runs.
    const bool done = VantileTest::runUntil(
        [&config] {
            return !config.isDirty();
        },
        30000);
    VantileTest::tellParent("failed " + QByteArray::number(failed) + " longest " + QByteArray::number(longest));
    return done ? 0 : 2;
}

QProcess *start(const QString &path, int writer, int rounds, bool atBarrier, int cpus = 0, const QString &stopFile = {}, int first = 0,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setProcessEnvironment(environment);
    process->start(QCoreApplication::applicationFilePath(),
                   {QString::fromLatin1(argument), path, QString::number(writer), QString::number(first), QString::number(rounds),
                    QString::number(int(atBarrier)), QString::number(cpus), stopFile});
    return process;
}

// The round of a writer's value; -1 for none.
int roundOf(const QString &value)
{
    bool ok = false;
    const int round = value.section(u'-', 1).toInt(&ok);
    return ok ? round : -1;
}
}

// How many writers' entries the file lacks: each should hold the writer's last round reported
// written, or a later one.
int lostEntries(const QString &path, const QList<int> &lastRounds)
{
    NConfig file(path);
    const NConfigGroup entries(&file, Writer::group);
    int lost = 0;
    for (int writer = 0; writer < lastRounds.size(); ++writer) {
        if (Writer::roundOf(entries.readEntry(Writer::key(writer), QString())) < lastRounds.at(writer))
            ++lost;
    }
    return lost;
}

// How many of the entries that writers adding one in each round saw written the file lacks.
int lostKeys(const QString &path, int writers, int rounds)
{
    NConfig file(path);
    const NConfigGroup entries(&file, Writer::group);
    int lost = 0;
    for (int writer = 0; writer < writers; ++writer) {
        for (int round = 0; round < rounds; ++round) {
            if (entries.readEntry(Writer::key(writer) + QStringLiteral("-%1").arg(round), QString()) != Writer::value(writer, round))
                ++lost;
        }
    }
    return lost;
}

// Whether the file reads cleanly and holds every writer's entry once.
bool isIntact(const QString &path, int writers)
{
    const QByteArray text = fileContents(path);
    for (int writer = 0; writer < writers; ++writer) {
        if (text.count(Writer::key(writer).toUtf8() + '=') > 1)
            return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// The time stamp of a file, in milliseconds since the epoch.
qint64 stampOf(const QString &path)
{
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

}

class LedgerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QFile::remove(configPath());
        QFile::remove(NSharedConfig::openStateConfig()->name());
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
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
        // The file itself could be written, but not replaced, and a write in place would damage it
        // for anyone reading it meanwhile (or lose it all, cut short by a crash or a full disk).
        QTest::newRow("writable file, unwritable folder") << QByteArray("[Group]\nkey=stored\n") << QStringLiteral("readonly-dir") << false;
        QTest::newRow("garbage, unwritable folder")
            << QByteArray("no equals sign\n[unterminated\n") << QStringLiteral("readonly-dir") << false;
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

        VantileTest::MessageLog log;
        {
            NConfig config(path);
            NConfigGroup group(&config, QStringLiteral("Group"));
            QCOMPARE(group.readEntry("missing", "default"), QStringLiteral("default"));
            QCOMPARE(group.readEntry("missing", true), true);
            QCOMPARE(group.readEntry("missing", QStringList{QStringLiteral("d")}), QStringList{QStringLiteral("d")});
            (void)group.exists();
            (void)config.groupList();

            group.writeEntry("new", "value");
            log.messages.clear();
            QCOMPARE(config.sync(), writable);
            if (!writable) {
                QVERIFY2(log.messages.filter(QStringLiteral("Could not write")).size() == 1, qPrintable(log.messages.join(u'\n')));
                // Nothing else is lost: the entry stays pending and readable.
                QVERIFY(config.isDirty());
                QCOMPARE(group.readEntry("new", ""), QStringLiteral("value"));
            } else {
                QVERIFY2(log.messages.isEmpty(), qPrintable(log.messages.join(u'\n')));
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

    // A lock in the way of a sync. Left behind by a holder that is gone: taken at once when it is
    // ours, whatever it names (a process of this program, as a sandboxed application started again
    // has the number of its crashed run), and any other exactly when QLockFile takes it (empty or
    // of another machine once older than QLockFile's 30 seconds; naming a process that is gone,
    // or a live process of another program). Held by a live holder, however long it takes and
    // whatever the file names (a holder in a pid namespace of its own, one whose program was
    // replaced while it runs), or not ours and not stale to QLockFile (empty or of another machine
    // moments ago, naming a live process of this program): the sync writes nothing, says so, and
    // returns false within a second; the change stays pending and reaches the disk by itself
    // within moments of the lock coming free (let go, left by a crash, or grown stale). A folder
    // that takes no lock file keeps the file as it is until the folder can be written again.
    void lockedFileIsWrittenLater_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("held");
        QTest::newRow("left empty by a crash") << QStringLiteral("empty") << false;
        QTest::newRow("left by a crash, of another machine") << QStringLiteral("other-host") << false;
        QTest::newRow("left by a process that is gone") << QStringLiteral("dead") << false;
        QTest::newRow("left by a holder killed") << QStringLiteral("crashed") << false;
        QTest::newRow("left, naming a live process of another program") << QStringLiteral("other-process") << false;
        QTest::newRow("ours, left naming a live process of this program") << QStringLiteral("ours-this-program") << false;
        QTest::newRow("left empty moments ago") << QStringLiteral("empty-recent") << true;
        QTest::newRow("left moments ago, of another machine") << QStringLiteral("other-host-recent") << true;
        QTest::newRow("QLockFile's, naming a live process of this program") << QStringLiteral("this-program") << true;
        QTest::newRow("held by a live process that lets go") << QStringLiteral("live") << true;
        QTest::newRow("held by a live process that hangs, then crashes") << QStringLiteral("hung") << true;
        QTest::newRow("held by a live process in a pid namespace of its own") << QStringLiteral("live-in-namespace") << true;
        QTest::newRow("held by a live process whose program was replaced") << QStringLiteral("live-replaced") << true;
        QTest::newRow("no lock possible (read-only folder)") << QStringLiteral("read-only") << true;
    }

    void lockedFileIsWrittenLater()
    {
        QFETCH(QString, lock);
        QFETCH(bool, held);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("lockedrc"));
        const QString lockPath = path + QStringLiteral(".lock");
        writeFile(path, "[Shortcuts]\nkeep=Ctrl+K\n");
        const QByteArray before = fileContents(path);

        std::optional<VantileTest::LocksInTheWay> locks;
        std::optional<ReadOnlyFolder> readOnlyFolder;
        if (lock == QLatin1String("read-only")) {
            readOnlyFolder.emplace(dir.path());
            if (!readOnlyFolder->isReadOnly())
                QSKIP("the folder cannot be made read-only here");
        } else {
            if (lock == QLatin1String("live-in-namespace") && !VantileTest::canMakePidNamespaces())
                QSKIP("no pid namespace can be made here");
            const bool ours = lock.startsWith(QLatin1String("ours-"));
            locks.emplace(QStringList{lockPath}, ours ? lock.mid(5) : lock);
            QVERIFY(locks->isReady());
            if (ours)
                QVERIFY(makeOurs(lockPath));
        }

        VantileTest::MessageLog log;
        NConfig config(path);
        NConfigGroup group(&config, QStringLiteral("Shortcuts"));
        group.writeEntry("new", "Ctrl+N");
        QElapsedTimer wait;
        wait.start();
        const bool written = config.sync();
        const qint64 waited = wait.elapsed();
        qInfo("The sync waited %lld ms", waited);
        QVERIFY2(waited < longestSyncAllowedMs, qPrintable(QStringLiteral("%1 ms").arg(waited)));
        if (!held) {
            // Its holder is gone: the lock is taken at once.
            QVERIFY2(written, qPrintable(log.messages.join(u'\n')));
            QVERIFY(fileContents(path).contains("new=Ctrl+N"));
            QVERIFY(fileContents(path).contains("keep=Ctrl+K"));
            QVERIFY(!QFile::exists(lockPath));
            return;
        }
        QVERIFY2(!written, "a sync without the lock reported the change written");
        QCOMPARE(fileContents(path), before);
        QVERIFY(config.isDirty());
        QCOMPARE(group.readEntry("new", ""), QStringLiteral("Ctrl+N"));
        QCOMPARE(log.messages.filter(QStringLiteral("Could not write the configuration file")).size(), 1);

        // Another attempt while the lock cannot be had changes nothing, and says nothing again.
        QVERIFY(!config.sync());
        QCOMPARE(fileContents(path), before);
        QCOMPARE(log.messages.filter(QStringLiteral("Could not write the configuration file")).size(), 1);

        // The moment the lock came free.
        qint64 free = 0;
        if (lock == QLatin1String("live")) {
            free = locks->letGo();
        } else if (lock == QLatin1String("read-only")) {
            // Nothing is written while the folder takes no new file, also not in place.
            QVERIFY(!config.sync());
            QCOMPARE(fileContents(path), before);
            readOnlyFolder.reset();
            free = QDateTime::currentMSecsSinceEpoch();
        } else if (lock.endsWith(QLatin1String("-recent")) || lock == QLatin1String("this-program")) {
            // Not ours, and not stale to QLockFile until it is older than 30 seconds.
            QVERIFY(VantileTest::holdsFor(heldLiveMs / 5, [&] {
                return fileContents(path) == before;
            }));
            QVERIFY(locks->age());
            free = QDateTime::currentMSecsSinceEpoch();
        } else {
            // A live holder keeps its lock however long it takes: nothing is written through it.
            QVERIFY(VantileTest::holdsFor(heldLiveMs, [&] {
                return fileContents(path) == before;
            }));
            QVERIFY(config.isDirty());
            locks->crash();
            free = QDateTime::currentMSecsSinceEpoch();
        }
        QTRY_VERIFY_WITH_TIMEOUT(fileContents(path).contains("new=Ctrl+N"), writtenLaterWithinMs);
        const qint64 latency = QDateTime::currentMSecsSinceEpoch() - free;
        qInfo("On disk %lld ms after the lock came free", latency);
        QVERIFY(!config.isDirty());
        QVERIFY(fileContents(path).contains("keep=Ctrl+K"));
        QVERIFY(!QFile::exists(lockPath));
    }

    // The last reference to a shared configuration goes while its lock cannot be had: the
    // changes are neither written without it nor lost. Whoever opens the file again sees them,
    // and they reach the disk once the lock comes free.
    void lastReferenceKeepsWhatItCannotWrite()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("sharedrc"));
        VantileTest::LocksInTheWay locks({path + QStringLiteral(".lock")}, QStringLiteral("live"));
        QVERIFY(locks.isReady());

        VantileTest::MessageLog log;
        NConfigGroup(NSharedConfig::openConfig(path), QStringLiteral("General"))
            .writeEntry("CommandBarLastUsedActions", QStringList{QStringLiteral("a"), QStringLiteral("b")}, NConfig::Persistent);
        QVERIFY(!QFile::exists(path));
        QVERIFY(log.messages.filter(QStringLiteral("are lost")).isEmpty());
        QCOMPARE(NConfigGroup(NSharedConfig::openConfig(path), QStringLiteral("General"))
                     .readEntry("CommandBarLastUsedActions", QStringList()),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

        locks.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(fileContents(path).contains("CommandBarLastUsedActions=a, b"), writtenLaterWithinMs);
    }

    // Changes that could not be written are written when the application quits, at the latest,
    // also those of a shared configuration whose last reference went; quitting waits no longer
    // than a sync does, and what cannot be written even then is reported lost.
    void pendingChangesAreWrittenAtQuit_data()
    {
        QTest::addColumn<bool>("lockFreeByThen");
        QTest::newRow("the lock is free by then") << true;
        QTest::newRow("the lock is still held") << false;
    }

    void pendingChangesAreWrittenAtQuit()
    {
        QFETCH(bool, lockFreeByThen);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("quitrc"));
        VantileTest::LocksInTheWay locks({path + QStringLiteral(".lock")}, QStringLiteral("live"));
        QVERIFY(locks.isReady());

        QProcess application;
        application.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--quit-after-sync"), path});
        QCOMPARE(VantileTest::lineFrom(application), QByteArray("deferred"));
        if (lockFreeByThen)
            locks.letGo();
        const qint64 quitMs = VantileTest::timeToQuit(application);
        QVERIFY(quitMs >= 0);
        const QByteArray errors = application.readAllStandardError();
        qInfo("Quitting took %lld ms", quitMs);
        QVERIFY2(quitMs < longestSyncAllowedMs, qPrintable(QStringLiteral("%1 ms").arg(quitMs)));
        QCOMPARE(fileContents(path).contains("at=quit"), lockFreeByThen);
        QCOMPARE(errors.contains("are lost"), !lockFreeByThen);
    }

    // Many writers of one file on few CPUs, starting together, each syncing its own
    // entry round after round: every writer's last entry is in the file, whether a sync wrote it
    // at once or later; no sync holds its writer up for long. Also where the file's lock was left
    // behind at the start (all of them wait for it to be taken over), and with coarse time stamps.
    void concurrentWritersKeepEveryEntry_data()
    {
        QTest::addColumn<int>("writers");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QString>("leftLock");
        QTest::addColumn<int>("settingsWriters");
        // QSettings held up in the moments in which QLockFile holds no kernel lock (between making
        // its lock file and locking it, between letting go of it and removing it), its writers
        // and ours each adding an entry of its own in every round, in a file large enough that
        // a sync takes milliseconds.
        QTest::addColumn<QByteArray>("holdUp");
        QTest::newRow("30 writers on 3 CPUs") << 30 << 8 << QString() << 0 << QByteArray();
        QTest::newRow("30 writers on 3 CPUs, a lock left empty") << 30 << 2 << QStringLiteral("empty") << 0 << QByteArray();
        QTest::newRow("10 writers, a lock of another machine") << 10 << 2 << QStringLiteral("other-host") << 0 << QByteArray();
        QTest::newRow("20 writers on 3 CPUs, half of them QSettings") << 20 << 8 << QString() << 10 << QByteArray();
        QTest::newRow("4 writers adding entries, QSettings held up before it locks") << 4 << 60 << QString() << 2 << QByteArray("flock:20");
        QTest::newRow("4 writers adding entries, QSettings held up before it removes its lock")
            << 4 << 60 << QString() << 2 << QByteArray("unlink:20");
    }

    void concurrentWritersKeepEveryEntry()
    {
        QFETCH(int, writers);
        QFETCH(int, rounds);
        QFETCH(QString, leftLock);
        QFETCH(int, settingsWriters);
        QFETCH(QByteArray, holdUp);
        const bool addingEntries = !holdUp.isEmpty();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("writersrc"));
        QProcessEnvironment ours = QProcessEnvironment::systemEnvironment();
        if (addingEntries)
            ours.insert(QStringLiteral("VANTILE_TEST_NEW_KEYS"), QStringLiteral("1"));
        QProcessEnvironment withSettings = ours;
        withSettings.insert(QStringLiteral("VANTILE_TEST_WRITE_WITH_QSETTINGS"), QStringLiteral("1"));
        if (addingEntries)
            withSettings.insert(QStringLiteral("VANTILE_TEST_HOLD_UP"), QString::fromLatin1(holdUp));
        {
            NConfig config(path);
            for (int writer = 0; writer < writers; ++writer)
                NConfigGroup(&config, Writer::group).writeEntry(Writer::key(writer), Writer::value(writer, 999999));
            NConfigGroup(&config, QStringLiteral("Other")).writeEntry("keep", "kept");
            NConfigGroup filler(&config, QStringLiteral("Filler"));
            for (int entry = 0; addingEntries && entry < 2000; ++entry)
                filler.writeEntry(QStringLiteral("entry%1").arg(entry), QStringLiteral("value %1").arg(entry));
            QVERIFY(config.sync());
        }
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int writer = 0; writer < writers; ++writer)
            processes.emplace_back(Writer::start(path, writer, rounds, true, 3, {}, 0, writer < settingsWriters ? withSettings : ours));
        const auto stop = qScopeGuard([&] {
            for (const auto &process : processes) {
                process->kill();
                process->waitForFinished();
            }
        });
        for (const auto &process : processes)
            QCOMPARE(VantileTest::lineFrom(*process, 120000), QByteArray("ready"));
        // Left at the moment they start.
        if (!leftLock.isEmpty())
            QVERIFY(VantileTest::writeLeftLock(path + QStringLiteral(".lock"), leftLock));
        VantileTest::go(processes);
        int failed = 0;
        int longest = 0;
        for (const auto &process : processes) {
            const QList<QByteArray> summary = VantileTest::valueFrom(*process, "failed", 60000).split(' ');
            QCOMPARE(summary.size(), 3);
            failed += summary.at(0).toInt();
            longest = qMax(longest, summary.at(2).toInt());
            QVERIFY(process->state() == QProcess::NotRunning || process->waitForFinished(60000));
            QCOMPARE(process->exitCode(), 0);
        }
        const int lost = addingEntries ? lostKeys(path, writers, rounds) : lostEntries(path, QList<int>(writers, rounds - 1));
        qInfo("%d of %d entries lost, %d of %d syncs reported not written, longest sync %d ms", lost,
              addingEntries ? writers * rounds : writers, failed, writers * rounds, longest);
        QCOMPARE(lost, 0);
        QVERIFY(isIntact(path, writers));
        QVERIFY(fileContents(path).contains("\nkeep=kept\n"));
        QVERIFY2(longest < longestSyncAllowedMs, qPrintable(QStringLiteral("a sync took %1 ms").arg(longest)));
    }

    // A writer stopped (SIGSTOP) in the middle of its sync, while it holds the lock: the other
    // writers wait for it, however long it stays stopped, and write nothing meanwhile (its lock
    // is never taken over, also once it is old). Resumed, it writes its entry, and theirs follow.
    void stoppedWriterKeepsOthersEntries_data()
    {
        QTest::addColumn<bool>("forLong");
        QTest::addColumn<bool>("otherWithSettings");
        QTest::newRow("stopped briefly") << false << false;
        QTest::newRow("stopped for long, its lock old") << true << false;
        QTest::newRow("stopped for long, the other writing with QSettings") << true << true;
    }

    void stoppedWriterKeepsOthersEntries()
    {
        QFETCH(bool, forLong);
        QFETCH(bool, otherWithSettings);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("stoppedrc"));
        const QString lockPath = path + QStringLiteral(".lock");
        const QString stopFile = dir.filePath(QStringLiteral("stop"));
        std::unique_ptr<QProcess> stopped(Writer::start(path, 0, -1, false, 0, stopFile));
        QCOMPARE(VantileTest::lineFrom(*stopped), QByteArray("ready"));
        const auto cleanup = qScopeGuard([&] {
            VantileTest::endAll({stopped.get()});
        });
        QVERIFY(VantileTest::valueFrom(*stopped, "written").size() > 0);

        // Stopped while it holds the lock: in the middle of its sync.
        const pid_t pid = pid_t(stopped->processId());
        QVERIFY2(VantileTest::stopWhen(pid,
                                       [&] {
                                           return VantileTest::holderOf(lockPath) == pid;
                                       }),
                 "the writer was never stopped inside its sync");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (otherWithSettings)
            environment.insert(QStringLiteral("VANTILE_TEST_WRITE_WITH_QSETTINGS"), QStringLiteral("1"));
        std::unique_ptr<QProcess> other(Writer::start(path, 1, 1, false, 0, {}, 0, environment));
        QCOMPARE(VantileTest::lineFrom(*other), QByteArray("ready"));
        // QSettings waits for the lock in its sync.
        if (!otherWithSettings)
            QCOMPARE(VantileTest::lineFrom(*other), QByteArray("deferred 0"));
        if (forLong) {
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
            QVERIFY(VantileTest::holdsFor(2000, [&] {
                return !fileContents(path).contains(Writer::value(1, 0).toUtf8()) && VantileTest::holderOf(lockPath) == pid;
            }));
        }
        QCOMPARE(VantileTest::signalProcess(pid, SIGCONT), 0);
        writeFile(stopFile, "stop");
        QVERIFY(!VantileTest::valueFrom(*stopped, "failed").isEmpty());
        QVERIFY(!VantileTest::valueFrom(*other, "failed").isEmpty());
        QVERIFY(stopped->state() == QProcess::NotRunning || stopped->waitForFinished());
        QVERIFY(other->state() == QProcess::NotRunning || other->waitForFinished());

        NConfig file(path);
        const NConfigGroup entries(&file, Writer::group);
        QCOMPARE(entries.readEntry(Writer::key(1), QString()), Writer::value(1, 0));
        QVERIFY(entries.readEntry(Writer::key(0), QString()).startsWith(QStringLiteral("0-")));
        QVERIFY(isIntact(path, 2));
    }

    // A writer stopped at its last moment, just before it replaces the file, for as long as it
    // may be (its lock a minute old): another writer never takes its lock over, writes nothing
    // and keeps its change pending. Resumed, the stopped writer puts its file in place, and the
    // other's change goes into it.
    void stoppedWriterIsNeverTakenOver_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("a small file") << 0;
        QTest::newRow("5,000 entries") << 5000;
    }

    void stoppedWriterIsNeverTakenOver()
    {
        QFETCH(int, entries);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("resumedrc"));
        {
            NConfig config(path);
            NConfigGroup filler(&config, QStringLiteral("Filler"));
            for (int entry = 0; entry < entries; ++entry)
                filler.writeEntry(QStringLiteral("entry%1").arg(entry), QStringLiteral("value %1").arg(entry));
            NConfigGroup(&config, QStringLiteral("Other")).writeEntry("keep", "kept");
            QVERIFY(config.sync());
        }
        const QByteArray before = fileContents(path);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VANTILE_TEST_STOP_BEFORE_RENAME"), path);
        std::unique_ptr<QProcess> stopped(Writer::start(path, 0, 1, false, 0, {}, 0, environment));
        const auto cleanup = qScopeGuard([&] {
            VantileTest::endAll({stopped.get()});
        });
        QCOMPARE(VantileTest::lineFrom(*stopped), QByteArray("ready"));
        QTRY_VERIFY(VantileTest::isStopped(stopped->processId()));
        {
            QFile lock(path + QStringLiteral(".lock"));
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }

        std::unique_ptr<QProcess> other(Writer::start(path, 1, 1, false));
        QCOMPARE(VantileTest::lineFrom(*other), QByteArray("ready"));
        QCOMPARE(VantileTest::lineFrom(*other), QByteArray("deferred 0"));
        QVERIFY(VantileTest::holdsFor(2000, [&] {
            return fileContents(path) == before && other->state() == QProcess::Running;
        }));

        QCOMPARE(VantileTest::signalProcess(stopped->processId(), SIGCONT), 0);
        QVERIFY(!VantileTest::valueFrom(*stopped, "failed", 60000).isEmpty());
        QVERIFY(stopped->waitForFinished());
        QCOMPARE(stopped->exitCode(), 0);
        QVERIFY(!VantileTest::valueFrom(*other, "failed", 60000).isEmpty());
        QVERIFY(other->waitForFinished());
        QCOMPARE(other->exitCode(), 0);

        NConfig file(path);
        const NConfigGroup writers(&file, Writer::group);
        QCOMPARE(writers.readEntry(Writer::key(0), QString()), Writer::value(0, 0));
        QCOMPARE(writers.readEntry(Writer::key(1), QString()), Writer::value(1, 0));
        QCOMPARE(NConfigGroup(&file, QStringLiteral("Other")).readEntry("keep", QString()), QStringLiteral("kept"));
        QVERIFY(isIntact(path, 2));
        const QStringList left = QDir(dir.path()).entryList({QStringLiteral("resumedrc.*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }

    // Something other than a plain file at the lock's name (a link to another file, to the file
    // itself, to nothing; a folder): nothing is written through it or into it, the sync says so
    // by the lock's name and keeps the change pending as for a file that cannot be written; the
    // change lands once the name is free.
    void lockNameHoldsNoFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("link to another file") << QStringLiteral("other");
        QTest::newRow("link to the configuration itself") << QStringLiteral("itself");
        QTest::newRow("dangling link") << QStringLiteral("nothing");
        QTest::newRow("folder") << QStringLiteral("folder");
    }

    void lockNameHoldsNoFile()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("linkedrc"));
        const QString lockPath = path + QStringLiteral(".lock");
        const QString other = dir.filePath(QStringLiteral("other"));
        writeFile(path, "[Other]\nkeep=kept\n[Shortcuts]\nold=Ctrl+O\n");
        writeFile(other, "another file\n");
        const QByteArray before = fileContents(path);
        if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(lockPath));
        else
            QVERIFY(QFile::link(what == QLatin1String("other")        ? other
                                    : what == QLatin1String("itself") ? path
                                                                      : dir.filePath(QStringLiteral("nothing")),
                                lockPath));

        VantileTest::MessageLog log;
        NConfig config(path);
        NConfigGroup(&config, QStringLiteral("Shortcuts")).writeEntry("new", "Ctrl+N");
        QVERIFY(!config.sync());
        QVERIFY(!config.sync());
        QCOMPARE(fileContents(path), before);
        QCOMPARE(fileContents(other), QByteArray("another file\n"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nothing"))));
        const QStringList warnings = log.messages.filter(QStringLiteral("Could not write the configuration file"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(lockPath + QStringLiteral(" is not a plain file")), qPrintable(warnings.first()));

        if (what == QLatin1String("folder"))
            QVERIFY(QDir().rmdir(lockPath));
        else
            QVERIFY(QFile::remove(lockPath));
        QTRY_VERIFY_WITH_TIMEOUT(fileContents(path).contains("new=Ctrl+N"), writtenLaterWithinMs);
        QVERIFY(fileContents(path).contains("keep=kept"));
        QVERIFY(fileContents(path).contains("old=Ctrl+O"));
        QCOMPARE(fileContents(other), QByteArray("another file\n"));
        QVERIFY(!QFileInfo::exists(lockPath));
    }

    // A writer stopped once it holds the lock, whose lock file is then removed by hand and taken
    // by another writer (QSettings' lock): resumed, it writes nothing while the other holds the
    // lock, says so, and writes its change once the other has let go.
    void lockRemovedFromUnderItsHolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("removedrc"));
        const QString lockPath = path + QStringLiteral(".lock");
        writeFile(path, "[Other]\nkeep=kept\n");
        const QByteArray before = fileContents(path);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VANTILE_TEST_STOP_AFTER_LOCK"), lockPath);
        std::unique_ptr<QProcess> stopped(Writer::start(path, 0, 1, false, 0, {}, 0, environment));
        const auto cleanup = qScopeGuard([&] {
            VantileTest::endAll({stopped.get()});
        });
        QCOMPARE(VantileTest::lineFrom(*stopped), QByteArray("ready"));
        QTRY_VERIFY(VantileTest::isStopped(stopped->processId()));

        QVERIFY(QFile::remove(lockPath));
        VantileTest::LocksInTheWay other({lockPath}, QStringLiteral("live"));
        QVERIFY(other.isReady());
        QCOMPARE(VantileTest::signalProcess(stopped->processId(), SIGCONT), 0);
        QCOMPARE(VantileTest::lineFrom(*stopped), QByteArray("deferred 0"));
        QVERIFY(VantileTest::holdsFor(1000, [&] {
            return fileContents(path) == before;
        }));

        other.letGo();
        QVERIFY(!VantileTest::valueFrom(*stopped, "failed", 60000).isEmpty());
        QVERIFY(stopped->waitForFinished());
        QCOMPARE(stopped->exitCode(), 0);
        NConfig file(path);
        QCOMPARE(NConfigGroup(&file, Writer::group).readEntry(Writer::key(0), QString()), Writer::value(0, 0));
        QCOMPARE(NConfigGroup(&file, QStringLiteral("Other")).readEntry("keep", QString()), QStringLiteral("kept"));
        QVERIFY(!QFile::exists(lockPath));
    }

    // An application in a sandbox (a pid namespace of its own, the same process number on every
    // start) killed in the middle of a sync, while it holds the lock, then started again: the
    // lock it left names a live process of this program, itself, and is taken at once all the
    // same. Its change and the earlier ones are there; nothing is left beside the file.
    void sandboxedWriterKilledInItsSyncWritesAgain()
    {
        if (!VantileTest::canMakePidNamespaces())
            QSKIP("no pid namespace can be made here");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("sandboxedrc"));
        const auto startSandboxed = [&](int round, const QProcessEnvironment &environment) {
            auto *process = new QProcess;
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->setProcessEnvironment(environment);
            process->start(VantileTest::unshareProgram(),
                           VantileTest::inOwnPidNamespace(QCoreApplication::applicationFilePath(),
                                                          {QString::fromLatin1(Writer::argument), path, QStringLiteral("0"),
                                                           QString::number(round), QStringLiteral("1"), QStringLiteral("0"),
                                                           QStringLiteral("0"), QString()}));
            return std::unique_ptr<QProcess>(process);
        };
        constexpr int rounds = 3;
        int writtenAgain = 0;
        for (int round = 1; round <= rounds; ++round) {
            QProcessEnvironment stopping = QProcessEnvironment::systemEnvironment();
            stopping.insert(QStringLiteral("VANTILE_TEST_STOP_BEFORE_RENAME"), path);
            std::unique_ptr<QProcess> killed = startSandboxed(100 + round, stopping);
            QCOMPARE(VantileTest::lineFrom(*killed), QByteArray("ready"));
            qint64 writer = 0;
            QTRY_VERIFY((writer = VantileTest::innermostProcess(killed->processId())) > 0 && VantileTest::isStopped(writer));
            QVERIFY(QFile::exists(path + QStringLiteral(".lock")));
            QCOMPARE(VantileTest::signalProcess(writer, SIGKILL), 0);
            killed->waitForFinished();

            std::unique_ptr<QProcess> again = startSandboxed(round, QProcessEnvironment::systemEnvironment());
            QCOMPARE(VantileTest::lineFrom(*again), QByteArray("ready"));
            const QByteArray first = VantileTest::lineFrom(*again);
            QVERIFY(!VantileTest::valueFrom(*again, "failed").isEmpty());
            QVERIFY(again->waitForFinished());
            if (first == "written " + QByteArray::number(round) && again->exitCode() == 0)
                ++writtenAgain;
            NConfig file(path);
            QCOMPARE(NConfigGroup(&file, Writer::group).readEntry(Writer::key(0), QString()), Writer::value(0, round));
            const QStringList left = QDir(dir.path()).entryList({QStringLiteral("sandboxedrc?*")}, QDir::Files | QDir::Hidden);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        }
        qInfo("Started again, the sandboxed writer wrote at once in %d of %d rounds", writtenAgain, rounds);
        QCOMPARE(writtenAgain, rounds);
    }

    // A write is the latest write, whatever its value: set back to what the file held when it was
    // read, after another process wrote another value meanwhile, it is written and read back.
    void latestWriteWinsWhateverItsValue_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("set back to the value read") << false;
        QTest::newRow("deleted again, as it was") << true;
    }

    void latestWriteWinsWhateverItsValue()
    {
        QFETCH(bool, deleted);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("latestrc"));
        writeFile(path, deleted ? "[G]\nother=1\n" : "[G]\nx=0\n");
        NConfig first(path);
        NConfigGroup mine(&first, QStringLiteral("G"));
        QCOMPARE(mine.readEntry("x", "<missing>"), deleted ? QStringLiteral("<missing>") : QStringLiteral("0"));
        mine.writeEntry("x", "1");
        {
            NConfig second(path);
            NConfigGroup(&second, QStringLiteral("G")).writeEntry("x", "5");
            QVERIFY(second.sync());
        }
        if (deleted)
            mine.deleteEntry("x");
        else
            mine.writeEntry("x", "0");
        QVERIFY(first.sync());
        NConfig fresh(path);
        QCOMPARE(NConfigGroup(&fresh, QStringLiteral("G")).readEntry("x", "<missing>"),
                 deleted ? QStringLiteral("<missing>") : QStringLiteral("0"));
        QCOMPARE(mine.readEntry("x", "<missing>"), deleted ? QStringLiteral("<missing>") : QStringLiteral("0"));
    }

    // Writers killed at random moments (kill -9), also in the middle of a sync: the file is never
    // damaged, every entry a sync reported written is there (or a later one of its writer), and
    // nothing they leave behind piles up: no copies in the temporary folder, no half-written
    // files beside the configuration once they are older than a lock is kept. In a folder that
    // takes no new file, the file stays byte for byte as it was.
    void killedWritersLeaveNothingBehind_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("writable folder") << false;
        QTest::newRow("read-only folder holding the file") << true;
    }

    void killedWritersLeaveNothingBehind()
    {
        QFETCH(bool, readOnlyFolder);
        QTemporaryDir dir;
        QTemporaryDir temporary;
        QVERIFY(dir.isValid() && temporary.isValid());
        const QString path = dir.filePath(QStringLiteral("killedrc"));
        constexpr int writers = 4;
        {
            NConfig config(path);
            for (int writer = 0; writer < writers; ++writer)
                NConfigGroup(&config, Writer::group).writeEntry(Writer::key(writer), Writer::value(writer, 0));
            NConfigGroup(&config, QStringLiteral("Other")).writeEntry("keep", "kept");
            QVERIFY(config.sync());
        }
        const QByteArray before = fileContents(path);
        std::optional<ReadOnlyFolder> readOnly;
        if (readOnlyFolder) {
            readOnly.emplace(dir.path());
            if (!readOnly->isReadOnly())
                QSKIP("the folder cannot be made read-only here");
        }

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        QList<int> reported(writers, 0);
        int kills = 0;
        int damaged = 0;
        const QString stopFile = dir.filePath(QStringLiteral("stop"));
        for (int round = 0; round < 15; ++round) {
            std::vector<std::unique_ptr<QProcess>> processes;
            for (int writer = 0; writer < writers; ++writer)
                processes.emplace_back(Writer::start(path, writer, -1, false, 0, stopFile, 1000 * (round + 1), environment));
            for (int writer = 0; writer < writers; ++writer) {
                QCOMPARE(VantileTest::lineFrom(*processes.at(writer)), QByteArray("ready"));
                QThread::usleep(QRandomGenerator::global()->bounded(30000));
                processes.at(writer)->kill();
                QVERIFY(processes.at(writer)->waitForFinished());
                ++kills;
                for (const QByteArray &line : processes.at(writer)->readAllStandardOutput().split('\n')) {
                    if (line.startsWith("written "))
                        reported[writer] = qMax(reported.at(writer), line.mid(8).toInt());
                }
                if (readOnlyFolder ? fileContents(path) != before : !isIntact(path, writers))
                    ++damaged;
            }
        }
        readOnly.reset();
        if (readOnlyFolder) {
            QCOMPARE(damaged, 0);
        } else {
            const QStringList leftovers = QDir(dir.path()).entryList({QStringLiteral("killedrc?*")}, QDir::Files | QDir::Hidden);
            qInfo("%d writers killed, %d times the file was damaged, %lld files left beside it, %lld in the temporary folder", kills,
                  damaged, qint64(leftovers.size()),
                  qint64(QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size()));
            QCOMPARE(damaged, 0);
            QCOMPARE(lostEntries(path, reported), 0);
            QVERIFY(fileContents(path).contains("\nkeep=kept\n"));
            // What the killed writers left beside the file goes with a later sync, once it is
            // older than a lock is kept; the lock they left is taken over.
            const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
            for (const QString &leftover : leftovers) {
                QFile file(dir.filePath(leftover));
                if (file.open(QIODevice::ReadWrite))
                    file.setFileTime(old, QFileDevice::FileModificationTime);
            }
            NConfig config(path);
            NConfigGroup(&config, QStringLiteral("Other")).writeEntry("after", "kills");
            QVERIFY(config.sync());
            QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("killedrc?*")}, QDir::Files | QDir::Hidden), QStringList());
        }
        QCOMPARE(QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A file system that is full: the sync writes nothing, the file stays byte for byte as it was,
    // a warning says so, and the change is written by itself once there is room again.
    void fullDiskKeepsTheFile_data()
    {
        QTest::addColumn<bool>("noInodes");
        QTest::newRow("no space left") << false;
        QTest::newRow("no space and no inode left") << true;
    }

    void fullDiskKeepsTheFile()
    {
        QFETCH(bool, noInodes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        VantileTest::TmpfsMount fileSystem(dir.path(), "size=64k,nr_inodes=32");
        if (!fileSystem.isMounted())
            QSKIP(qPrintable(
                QStringLiteral("a file system of its own cannot be mounted here (%1)").arg(QString::fromLocal8Bit(strerror(errno)))));
        const QString path = dir.filePath(QStringLiteral("fullrc"));
        QByteArray text = "[Shortcuts]\n";
        for (int i = 0; text.size() < 4000; ++i)
            text += "act_" + QByteArray::number(i) + "=Ctrl+Alt+Shift+" + QByteArray::number(i % 10) + "\n";
        text += "y=Alt+Y\n";
        writeFile(path, text);
        const QByteArray before = fileContents(path);
        QCOMPARE(before, text);

        NConfig config(path);
        NConfigGroup group(&config, QStringLiteral("Shortcuts"));
        group.writeEntry("y", "Alt+Shift+Y");
        // Room for the lock, none for the new text.
        const QString filler = dir.filePath(QStringLiteral("filler"));
        QVERIFY(fileSystem.fill(filler, noInodes));
        {
            QFile file(filler);
            QVERIFY(file.resize(qMax<qint64>(0, file.size() - 4096)));
        }
        if (noInodes)
            QVERIFY(QFile::remove(dir.filePath(QStringLiteral(".inode-0"))));

        VantileTest::MessageLog log;
        const bool written = config.sync();
        qInfo("After the sync the file has %lld bytes (before: %lld)", qint64(fileContents(path).size()), qint64(before.size()));
        QVERIFY(!written);
        QCOMPARE(fileContents(path), before);
        QVERIFY(config.isDirty());
        QCOMPARE(log.messages.filter(QStringLiteral("Could not write the configuration file")).size(), 1);
        qInfo("%s", qPrintable(log.messages.filter(QStringLiteral("Could not write the configuration file")).first()));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("fullrc?*")}, QDir::Files | QDir::Hidden), QStringList());
        NConfig fresh(path);
        QCOMPARE(NConfigGroup(&fresh, QStringLiteral("Shortcuts")).readEntry("y", ""), QStringLiteral("Alt+Y"));

        QVERIFY(QFile::remove(filler));
        for (const QString &inode : QDir(dir.path()).entryList({QStringLiteral(".inode-*")}, QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(inode));
        QTRY_VERIFY_WITH_TIMEOUT(fileContents(path).contains("y=Alt+Shift+Y"), writtenLaterWithinMs);
        QCOMPARE(fileContents(path).size(), before.size() + 6);
    }

    // Reading and writing need no temporary folder: with one that takes no file (read-only,
    // full), an intact file reads as it is and a sync writes it.
    void unusableTemporaryFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only") << QStringLiteral("read-only");
        QTest::newRow("full") << QStringLiteral("full");
    }

    void unusableTemporaryFolder()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QTemporaryDir temporary;
        QVERIFY(dir.isValid() && temporary.isValid());
        const QString path = dir.filePath(QStringLiteral("temprc"));
        writeFile(path, "[Shortcuts]\nfile_quit=Ctrl+Q\n");
        std::optional<ReadOnlyFolder> readOnly;
        std::optional<VantileTest::TmpfsMount> fileSystem;
        if (kind == QLatin1String("read-only")) {
            readOnly.emplace(temporary.path());
            if (!readOnly->isReadOnly())
                QSKIP("the folder cannot be made read-only here");
        } else {
            fileSystem.emplace(temporary.path(), "size=16k,nr_inodes=4");
            if (!fileSystem->isMounted())
                QSKIP("a file system of its own cannot be mounted here");
            QVERIFY(fileSystem->fill(QDir(temporary.path()).filePath(QStringLiteral("filler")), true));
        }

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read-write"), path});
        QVERIFY(child.waitForFinished(30000));
        const QByteArray output = child.readAllStandardOutput().trimmed();
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(!errors.contains("Could not"), errors.constData());
        QCOMPARE(output, QByteArray("Ctrl+Q|written"));
        QVERIFY(fileContents(path).contains("file_quit=Ctrl+W"));
    }

    // A file that turns unwritable after it was read: the write fails and says so.
    void writeFailsAfterParseError()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("badrc"));
        writeFile(path, "no equals sign here\n[unterminated\n");
        VantileTest::MessageLog log;
        NConfig config(path);
        QCOMPARE(log.messages.filter(QStringLiteral("Could not read")).size(), 1);
        NConfigGroup group(&config, QStringLiteral("Group"));
        group.writeEntry("key", "value");
        // Replace the file with a folder so that nothing can be written in its place.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        log.messages.clear();
        QVERIFY(!config.sync());
        QCOMPARE(log.messages.filter(QStringLiteral("Could not write")).size(), 1);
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

// Reads an entry of the file given and writes another: "<entry>|written" or "<entry>|not written".
static int readAndWrite(const QString &path)
{
    NConfig config(path);
    NConfigGroup group(&config, QStringLiteral("Shortcuts"));
    const QString read = group.readEntry("file_quit", "missing");
    group.writeEntry("file_quit", "Ctrl+W");
    VantileTest::tellParent(read.toUtf8() + (config.sync() ? "|written" : "|not written"));
    return 0;
}

// Syncs a change of a shared configuration while another process holds the file's lock, lets go
// of the configuration, and quits when told to.
static int quitAfterSync(QCoreApplication &application, const QString &path)
{
    {
        NConfigGroup group(NSharedConfig::openConfig(path), QStringLiteral("Quit"));
        group.writeEntry("at", "quit");
        VantileTest::tellParent(group.sync() ? "written" : "deferred");
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly) || input.readLine().trimmed() != "quit")
        return 1;
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}

int main(int argc, char **argv)
{
    VantileTest::useShortSaveTimes();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tst_ledger"));
    app.setOrganizationName(QStringLiteral("vantile-tests"));
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild();
    if (argc > 1 && qstrcmp(argv[1], "--exit") == 0)
        return 0;
    if (argc > 1 && qstrcmp(argv[1], VantileTest::LockHolder::argument) == 0)
        return VantileTest::LockHolder::hold(app.arguments().mid(2));
    if (argc == 3 && qstrcmp(argv[1], "--quit-after-sync") == 0)
        return quitAfterSync(app, app.arguments().at(2));
    if (argc == 3 && qstrcmp(argv[1], "--read-write") == 0)
        return readAndWrite(app.arguments().at(2));
    if (argc == 9 && qstrcmp(argv[1], Writer::argument) == 0)
        return Writer::write(app.arguments().at(2), app.arguments().at(3).toInt(), app.arguments().at(4).toInt(),
                             app.arguments().at(5).toInt(), app.arguments().at(6).toInt() != 0, app.arguments().at(7).toInt(),
                             app.arguments().at(8));
    LedgerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ledger.moc"

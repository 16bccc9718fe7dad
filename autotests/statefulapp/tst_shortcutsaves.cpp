// The saves of a collection's shortcuts on their own: saves of several owners in this process
// stand for instances of an application, the test itself for one whose save is under way (it
// holds the lock of the saves, or the file's).
#include "shortcutsaves.h"

#include <filelock.h>
#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "filecontents.h"
#include "messagelog.h"
#include "multiprocess.h"
#include "readonlyfolder.h"
#include "recordingconfig.h"

#include <optional>

using Choice = ShortcutSaves::Choice;

namespace
{
const QString group = QStringLiteral("Shortcuts");

// What the saves told their owner.
struct Told {
    QStringList landed;
    QStringList gaveWay;
};

ShortcutSaves::Listener listenerFor(Told &told)
{
    return {[&told](const QString &, const QString &name, const Choice &choice) {
                told.landed << name + u'=' + choice.entry;
            },
            [&told](const QString &, const QString &name, const QString &entry) {
                told.gaveWay << name + u'=' + entry;
            }};
}

Choice choice(const QString &entry, qint64 madeAt)
{
    return {entry, QKeySequence::listFromString(entry, QKeySequence::PortableText), madeAt, std::nullopt};
}

QString stored(const QString &path, const QString &name)
{
    NConfig fresh(path);
    return NConfigGroup(&fresh, group).readEntry(name, QStringLiteral("<missing>"));
}

// A times file of more than the size the saves read.
bool writeLargeTimes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "[Shortcuts]\n";
    while (text.size() <= ShortcutSaves::largestTimesFile)
        text += "filler_" + QByteArray::number(text.size()) + "=1700000000000\n";
    return file.write(text) == text.size();
}

// Files the saves left beside the configuration file.
QStringList beside(const QString &path)
{
    const QFileInfo file(path);
    QStringList names =
        file.dir().entryList({file.fileName() + u'*'}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(file.fileName());
    return names;
}
}

class ShortcutSavesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    // Two choices of one entry, both made while another save was under way, land in either
    // order: the later one is what the entry ends with, and the earlier one's owner takes it on.
    // Where when they were made cannot be noted or read beside the file, the order cannot be
    // kept: the save that lands last has the last word, and a warning names the entry.
    void laterChoiceWins_data()
    {
        QTest::addColumn<bool>("laterLandsFirst");
        QTest::addColumn<QString>("times");
        for (const bool laterFirst : {false, true}) {
            const char *order = laterFirst ? "the later lands first" : "the earlier lands first";
            QTest::addRow("%s", order) << laterFirst << QString();
            QTest::addRow("%s, a folder in the place of the times", order) << laterFirst << QStringLiteral("folder");
            QTest::addRow("%s, the times read-only", order) << laterFirst << QStringLiteral("read-only");
            QTest::addRow("%s, the times too large", order) << laterFirst << QStringLiteral("large");
        }
    }

    void laterChoiceWins()
    {
        QFETCH(bool, laterLandsFirst);
        QFETCH(QString, times);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("laterrc"));
        const QString timesPath = path + QStringLiteral(".shortcuts-chosen");
        std::optional<VantileTest::ReadOnlyFile> readOnly;
        if (times == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(timesPath));
        } else if (times == QLatin1String("large")) {
            QVERIFY(writeLargeTimes(timesPath));
        } else if (times == QLatin1String("read-only")) {
            QFile file(timesPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Shortcuts]\n");
            file.close();
            readOnly.emplace(timesPath);
            if (!readOnly->isReadOnly())
                QSKIP("the file cannot be made read-only here");
        }

        Told earlierTold;
        Told laterTold;
        ShortcutSaves earlier(listenerFor(earlierTold));
        ShortcutSaves later(listenerFor(laterTold));
        NConfig earlierConfig(path);
        NConfig laterConfig(path);
        VantileTest::MessageLog log;
        {
            Vantile::FileLock underWay(path + QStringLiteral(".shortcuts.lock"));
            QCOMPARE(underWay.lock(QDeadlineTimer(0)), Vantile::FileLock::Result::Locked);
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            earlier.save(&earlierConfig, group, {{QStringLiteral("act"), choice(QStringLiteral("Ctrl+E"), now)}}, NConfig::Persistent);
            later.save(&laterConfig, group, {{QStringLiteral("act"), choice(QStringLiteral("Ctrl+L"), now + 1)}}, NConfig::Persistent);
            QVERIFY(earlier.pending(ShortcutSaves::whereOf(path, group), QStringLiteral("act")));
            QVERIFY(later.pending(ShortcutSaves::whereOf(path, group), QStringLiteral("act")));
            QCOMPARE(stored(path, QStringLiteral("act")), QStringLiteral("<missing>"));
        }
        ShortcutSaves &first = laterLandsFirst ? later : earlier;
        ShortcutSaves &second = laterLandsFirst ? earlier : later;
        first.saveAgain(QDeadlineTimer(ShortcutSaves::savePatience));
        second.saveAgain(QDeadlineTimer(ShortcutSaves::savePatience));
        QVERIFY(!earlier.pending(ShortcutSaves::whereOf(path, group), QStringLiteral("act")));
        QVERIFY(!later.pending(ShortcutSaves::whereOf(path, group), QStringLiteral("act")));

        const QStringList unordered = log.containing(QStringLiteral("cannot be kept"));
        if (times.isEmpty()) {
            QCOMPARE(stored(path, QStringLiteral("act")), QStringLiteral("Ctrl+L"));
            QCOMPARE(laterTold.landed, QStringList{QStringLiteral("act=Ctrl+L")});
            QCOMPARE(earlierTold.gaveWay, laterLandsFirst ? QStringList{QStringLiteral("act=Ctrl+L")} : QStringList());
            QVERIFY2(unordered.isEmpty(), qPrintable(unordered.join(u'\n')));
        } else {
            QCOMPARE(stored(path, QStringLiteral("act")), laterLandsFirst ? QStringLiteral("Ctrl+E") : QStringLiteral("Ctrl+L"));
            QVERIFY2(!unordered.isEmpty() && unordered.constFirst().endsWith(QLatin1String(": act")), qPrintable(log.messages.join(u'\n')));
        }
        // Nobody waits any more: nothing of the saves is left beside the file, but what was
        // there that they cannot remove.
        readOnly.reset();
        QCOMPARE(beside(path),
                 times.isEmpty() || times == QLatin1String("large") ? QStringList() : QStringList{QFileInfo(timesPath).fileName()});
    }

    // The configuration a save is asked for reads the entries from the file once they are in
    // it: it sees the write with its flags, holds nothing of it pending, and what the
    // application wrote into it before is on disk as well.
    void configurationReadsTheLandedEntries_data()
    {
        QTest::addColumn<int>("flags");
        QTest::newRow("persistent") << int(NConfig::Persistent);
        QTest::newRow("global") << int(NConfig::Persistent | NConfig::Global);
    }

    void configurationReadsTheLandedEntries()
    {
        QFETCH(int, flags);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("handedrc"));
        VantileTest::RecordingConfig config(path);
        NConfigGroup(&config, QStringLiteral("General")).writeEntry(QStringLiteral("own"), QStringLiteral("yes"));
        // The application's own change of an entry of the group: the file holds it first.
        NConfigGroup(&config, group).writeEntry(QStringLiteral("gone"), QStringLiteral("Ctrl+G"));
        Told told;
        ShortcutSaves saves(listenerFor(told));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        config.writes.clear();
        saves.save(&config, group,
                   {{QStringLiteral("act"), choice(QStringLiteral("Ctrl+A"), now)}, {QStringLiteral("gone"), choice(QString(), now)}},
                   NConfig::WriteConfigFlags(flags));
        QCOMPARE(told.landed, (QStringList{QStringLiteral("act=Ctrl+A"), QStringLiteral("gone=")}));
        QCOMPARE(config.writes.size(), 1);
        QCOMPARE(config.writes.constFirst().key, QStringLiteral("act"));
        QCOMPARE(int(config.writes.constFirst().flags), flags);
        QVERIFY(!config.isDirty());
        const NConfigGroup entries(&config, group);
        QCOMPARE(entries.readEntry(QStringLiteral("act"), QString()), QStringLiteral("Ctrl+A"));
        QVERIFY(!entries.hasKey(QStringLiteral("gone")));
        QCOMPARE(stored(path, QStringLiteral("act")), QStringLiteral("Ctrl+A"));
        QCOMPARE(stored(path, QStringLiteral("gone")), QStringLiteral("<missing>"));
        NConfig fresh(path);
        QCOMPARE(NConfigGroup(&fresh, QStringLiteral("General")).readEntry(QStringLiteral("own"), QString()), QStringLiteral("yes"));
        QCOMPARE(beside(path), QStringList());
    }

    // A save that cannot be made says why, and leaves nothing of it in any configuration
    // object: the library's later attempts and the objects going write nothing of it. Another
    // process holding the file's lock is writing it, which the save waits for; a file that
    // cannot be written is a failure. Made again once it can be, the save lands.
    void unsavedChoicesArePendingNowhereElse_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the lock of the saves held")
            << QStringLiteral("saves") << QStringLiteral("another instance of the application is saving its shortcuts");
        QTest::newRow("the file's lock held") << QStringLiteral("file")
                                              << QStringLiteral("another process is writing the configuration file");
        QTest::newRow("the file read-only") << QStringLiteral("read-only")
                                            << QStringLiteral("the configuration file cannot be written (it is read-only)");
        QTest::newRow("the disk full") << QStringLiteral("full") << QStringLiteral("no lock can be made beside the configuration file");
    }

    void unsavedChoicesArePendingNowhereElse()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::optional<VantileTest::TmpfsMount> disk;
        if (obstacle == QLatin1String("full")) {
            disk.emplace(dir.path(), "size=256k");
            if (!disk->isMounted())
                QSKIP("no file system can be mounted here");
        }
        const QString path = dir.filePath(QStringLiteral("pendingrc"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Shortcuts]\nact=@ByteArray(Ctrl+Q)\n");
        }
        const QString filler = dir.filePath(QStringLiteral("filler"));
        if (disk)
            QVERIFY(disk->fill(filler, false));
        Told told;
        VantileTest::MessageLog log;
        {
            std::optional<Vantile::FileLock> lock;
            std::optional<VantileTest::ReadOnlyFile> readOnly;
            if (obstacle == QLatin1String("read-only")) {
                readOnly.emplace(path);
                if (!readOnly->isReadOnly())
                    QSKIP("the file cannot be made read-only here");
            } else if (obstacle != QLatin1String("full")) {
                lock.emplace(path + (obstacle == QLatin1String("saves") ? QStringLiteral(".shortcuts.lock") : QStringLiteral(".lock")));
                QCOMPARE(lock->lock(QDeadlineTimer(0)), Vantile::FileLock::Result::Locked);
            }
            // Shared: the later attempts reach it too.
            const NSharedConfig::Ptr shared = NSharedConfig::openConfig(path);
            NConfig &config = *shared;
            ShortcutSaves saves(listenerFor(told));
            saves.save(&config, group, {{QStringLiteral("act"), choice(QStringLiteral("Ctrl+A"), QDateTime::currentMSecsSinceEpoch())}},
                       NConfig::Persistent);
            QVERIFY(!config.isDirty());
            QCOMPARE(NConfigGroup(&config, group).readEntry(QStringLiteral("act"), QString()), QStringLiteral("Ctrl+Q"));
            QVERIFY(saves.pending(ShortcutSaves::whereOf(path, group), QStringLiteral("act")));
            QCOMPARE(log.containing(QStringLiteral("Shortcuts not saved in")),
                     QStringList{QStringLiteral("Shortcuts not saved in %1: %2 - saving them again shortly").arg(path, reason)});
            QVERIFY(told.landed.isEmpty());

            // A later attempt that fails says nothing more.
            saves.saveAgain(QDeadlineTimer(Vantile::SaveTiming::retryPatience));
            QCOMPARE(log.containing(QStringLiteral("Shortcuts not saved in")).size(), 1);
            lock.reset();
            readOnly.reset();
            QFile::remove(filler);
            QCOMPARE(stored(path, QStringLiteral("act")), QStringLiteral("Ctrl+Q"));
            saves.saveAgain(QDeadlineTimer(Vantile::SaveTiming::retryPatience));
            QVERIFY(!saves.pending(ShortcutSaves::whereOf(path, group), QStringLiteral("act")));
            QCOMPARE(told.landed, QStringList{QStringLiteral("act=Ctrl+A")});
            QCOMPARE(NConfigGroup(&config, group).readEntry(QStringLiteral("act"), QString()), QStringLiteral("Ctrl+A"));
        }
        QCOMPARE(stored(path, QStringLiteral("act")), QStringLiteral("Ctrl+A"));
        QCOMPARE(beside(path), QStringList());
        // The configuration library never had anything of it to write.
        QCOMPARE(log.containing(QStringLiteral("Could not write the configuration file")), QStringList());
        QCOMPARE(log.containing(QStringLiteral("are lost")), QStringList());
    }

    // Nothing of the saves is opened through a symbolic link, nor written into a file they did
    // not make: a link at the name of a lock, of the mark of waiting saves or of the times,
    // pointing to another file, to the configuration itself or nowhere, leaves its target as it
    // was and every other entry of the configuration in place. A link at the name of a lock is
    // named in a warning, and the save lands once it is gone.
    void noLinkIsFollowed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        for (const char *name : {".lock", ".shortcuts.lock", ".shortcuts-waiting", ".shortcuts-chosen"}) {
            for (const char *target : {"another file", "the configuration", "nowhere"})
                QTest::addRow("%s to %s", name, target) << QString::fromLatin1(name) << QString::fromLatin1(target);
        }
    }

    void noLinkIsFollowed()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("linkedrc"));
        const QString other = dir.filePath(QStringLiteral("other"));
        const QString nowhere = dir.filePath(QStringLiteral("nowhere"));
        for (const auto &[file, text] :
             {std::pair{path, QByteArray("[Window]\nown=yes\n\n[Shortcuts]\nkept=Ctrl+K\n")}, std::pair{other, QByteArray("precious\n")}}) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
            QCOMPARE(written.write(text), text.size());
        }
        const QByteArray original = fileContents(path);
        const QString link = path + name;
        QVERIFY(QFile::link(target == QLatin1String("another file")            ? other
                                : target == QLatin1String("the configuration") ? path
                                                                               : nowhere,
                            link));
        const bool isLock = name.endsWith(QLatin1String(".lock"));
        const auto othersKept = [&] {
            NConfig fresh(path);
            return NConfigGroup(&fresh, QStringLiteral("Window")).readEntry(QStringLiteral("own"), QString()) == QLatin1String("yes")
                && NConfigGroup(&fresh, group).readEntry(QStringLiteral("kept"), QString()) == QLatin1String("Ctrl+K")
                && fileContents(other) == "precious\n" && !QFileInfo::exists(nowhere);
        };

        VantileTest::MessageLog log;
        Told waiterTold;
        Told told;
        ShortcutSaves waiter(listenerFor(waiterTold));
        ShortcutSaves saves(listenerFor(told));
        NConfig waiterConfig(path);
        NConfig config(path);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (!isLock) {
            // Another instance waits to save another entry: the save that lands notes when its
            // choices were made.
            Vantile::FileLock underWay(path + QStringLiteral(".shortcuts.lock"));
            QCOMPARE(underWay.lock(QDeadlineTimer(0)), Vantile::FileLock::Result::Locked);
            waiter.save(&waiterConfig, group, {{QStringLiteral("other"), choice(QStringLiteral("Ctrl+W"), now)}}, NConfig::Persistent);
        }
        saves.save(&config, group, {{QStringLiteral("act"), choice(QStringLiteral("Ctrl+A"), now + 1)}}, NConfig::Persistent);
        const QString where = ShortcutSaves::whereOf(path, group);
        QVERIFY2(othersKept(), fileContents(path).constData());
        if (isLock) {
            QVERIFY(saves.pending(where, QStringLiteral("act")));
            QCOMPARE(fileContents(path), original);
            const QStringList named = log.containing(QStringLiteral("Shortcuts not saved in"));
            QVERIFY2(named.size() == 1 && named.constFirst().contains(link + QStringLiteral(" is not a plain file")),
                     qPrintable(log.messages.join(u'\n')));
            saves.saveAgain(QDeadlineTimer(Vantile::SaveTiming::retryPatience));
            QCOMPARE(fileContents(path), original);
            QVERIFY(QFile::remove(link));
            saves.saveAgain(QDeadlineTimer(ShortcutSaves::savePatience));
        }
        QVERIFY(!saves.pending(where, QStringLiteral("act")));
        QCOMPARE(told.landed, QStringList{QStringLiteral("act=Ctrl+A")});
        QCOMPARE(stored(path, QStringLiteral("act")), QStringLiteral("Ctrl+A"));
        waiter.saveAgain(QDeadlineTimer(ShortcutSaves::savePatience));
        QVERIFY(!waiter.pending(where, QStringLiteral("other")));
        QCOMPARE(stored(path, QStringLiteral("other")), isLock ? QStringLiteral("<missing>") : QStringLiteral("Ctrl+W"));
        QVERIFY2(othersKept(), fileContents(path).constData());
        QCOMPARE(log.containing(QStringLiteral("another process is writing")), QStringList());

        // What the saves did not make stays, and nothing else of them.
        QStringList left;
        if (!isLock)
            left << QFileInfo(link).fileName();
        // Nobody can be known not to wait while no mark can be held.
        if (name == QLatin1String(".shortcuts-waiting"))
            left << QStringLiteral("linkedrc.shortcuts-chosen");
        left.sort();
        QCOMPARE(beside(path), left);
    }

    // What the saves still could not save when they finish is named, and only the choices the
    // file does not hold: one set back to what the file holds loses nothing. Their mark goes
    // with them.
    void finishNamesWhatIsLost()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("finishrc"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Shortcuts]\nkept=Ctrl+K\n");
        }
        Vantile::FileLock underWay(path + QStringLiteral(".shortcuts.lock"));
        QCOMPARE(underWay.lock(QDeadlineTimer(0)), Vantile::FileLock::Result::Locked);
        VantileTest::MessageLog log;
        NConfig config(path);
        Told told;
        ShortcutSaves saves(listenerFor(told));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        saves.save(&config, group,
                   {{QStringLiteral("kept"), choice(QStringLiteral("Ctrl+K"), now)},
                    {QStringLiteral("lost"), choice(QStringLiteral("Ctrl+L"), now)},
                    {QStringLiteral("unset"), choice(QString(), now)}},
                   NConfig::Persistent);
        QVERIFY(QFile::exists(path + QStringLiteral(".shortcuts-waiting")));
        saves.finish();
        QCOMPARE(log.containing(QStringLiteral("Shortcuts not saved in %1: ").arg(path)).constLast(),
                 QStringLiteral("Shortcuts not saved in %1: lost").arg(path));
        QVERIFY(told.landed.isEmpty());
        underWay.unlock();
        QCOMPARE(beside(path), QStringList());
    }
};

int main(int argc, char **argv)
{
    // Later attempts come from the tests themselves.
    qputenv("VANTILE_SAVE_TIMING", "600000,600000");
    QGuiApplication application(argc, argv);
    ShortcutSavesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shortcutsaves.moc"

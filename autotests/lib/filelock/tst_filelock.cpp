#include <filelock.h>

#include "filecontents.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "multiprocess.h"
#include "stopafterlock.h"

#include <atomic>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using Vantile::FileLock;

namespace
{
// What the processes taking one lock share, in a file each maps: who is inside the step the lock
// keeps, and what was counted.
struct Shared {
    // The process inside; 0 for none.
    std::atomic<qint32> inside;
    // Times a process came inside while another that is alive was.
    std::atomic<qint32> overlaps;
    std::atomic<qint64> acquisitions[3];
    std::atomic<qint32> stop;
};

enum class Kind {
    Ours,
    QLockFile,
    // Takes no lock at all: shows that the count sees holders at once.
    NoLock,
};

const char workerArgument[] = "--worker";

class SharedFile
{
public:
    explicit SharedFile(const QString &path, bool create)
    {
        QFile file(path);
        if (!file.open(create ? QIODevice::ReadWrite | QIODevice::Truncate : QIODevice::ReadWrite))
            return;
        if (create && !file.resize(sizeof(Shared)))
            return;
        void *memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, file.handle(), 0);
        if (memory != MAP_FAILED)
            m_shared = static_cast<Shared *>(memory);
    }

    ~SharedFile()
    {
        if (m_shared)
            ::munmap(m_shared, sizeof(Shared));
    }

    SharedFile(const SharedFile &) = delete;
    SharedFile &operator=(const SharedFile &) = delete;

    Shared *operator->() const
    {
        return m_shared;
    }
    Shared &operator*() const
    {
        return *m_shared;
    }
    bool isValid() const
    {
        return m_shared;
    }

private:
    Shared *m_shared = nullptr;
};

// A process killed inside the step left it: its lock went with it.
bool isGone(qint32 pid)
{
    if (::kill(pid, 0) != 0 && errno == ESRCH)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close < 0 || close + 2 >= text.size() || text.at(close + 2) == 'Z' || text.at(close + 2) == 'X';
}

void enter(Shared &shared)
{
    const qint32 me = qint32(::getpid());
    qint32 inside = 0;
    if (shared.inside.compare_exchange_strong(inside, me))
        return;
    // Another is inside: killed there (its kernel lock goes a moment before it is seen gone), or
    // a holder at the same time as this one, which leaves while this one is inside.
    const qint32 other = inside;
    const QDeadlineTimer patience(1000);
    while (shared.inside.load() == other && !patience.hasExpired()) {
        if (isGone(other)) {
            if (shared.inside.compare_exchange_strong(inside, me))
                return;
            break;
        }
        QThread::usleep(100);
    }
    shared.overlaps.fetch_add(1);
}

void leave(Shared &shared)
{
    qint32 me = qint32(::getpid());
    shared.inside.compare_exchange_strong(me, 0);
}

void holdFor(int microseconds)
{
    if (microseconds > 0)
        QThread::usleep(QRandomGenerator::global()->bounded(microseconds) + 1);
}

// Takes the lock of its kind over and over, each time stepping inside for a moment, until told to
// stop; starts at the barrier.
int work(Kind kind, const QString &lockPath, const QString &sharedPath, int holdUs)
{
    SharedFile shared(sharedPath, false);
    if (!shared.isValid())
        return 2;
    VantileTest::tellParent("ready");
    if (!VantileTest::waitForGo())
        return 3;
    auto &taken = shared->acquisitions[int(kind)];
    while (!shared->stop.load()) {
        switch (kind) {
        case Kind::Ours: {
            FileLock lock(lockPath);
            if (lock.lock(QDeadlineTimer(200)) != FileLock::Result::Locked)
                continue;
            enter(*shared);
            holdFor(holdUs);
            leave(*shared);
            break;
        }
        case Kind::QLockFile: {
            QLockFile lock(lockPath);
            if (!lock.tryLock(0)) {
                QThread::usleep(QRandomGenerator::global()->bounded(2000));
                continue;
            }
            enter(*shared);
            holdFor(holdUs);
            leave(*shared);
            break;
        }
        case Kind::NoLock:
            enter(*shared);
            holdFor(holdUs);
            leave(*shared);
            break;
        }
        taken.fetch_add(1);
    }
    return 0;
}

QByteArray kindName(Kind kind)
{
    switch (kind) {
    case Kind::Ours:
        return "ours";
    case Kind::QLockFile:
        return "qlockfile";
    case Kind::NoLock:
        break;
    }
    return "none";
}

// A lock file as another holder leaves it: QLockFile's, or ours; each names the process given,
// or this one.
QByteArray sampleText(const QString &folder, bool ours)
{
    const QString path = folder + QStringLiteral("/sample.lock");
    QByteArray text;
    if (ours) {
        FileLock sample(path);
        if (sample.lock(QDeadlineTimer(1000)) == FileLock::Result::Locked)
            text = fileContents(path);
    } else {
        QLockFile sample(path);
        if (sample.tryLock(0))
            text = fileContents(path);
    }
    return text;
}

QByteArray withLine(QByteArray text, int index, const QByteArray &line)
{
    QList<QByteArray> lines = text.split('\n');
    if (index < lines.size())
        lines[index] = line;
    return lines.join('\n');
}

bool writeAged(const QString &path, const QByteArray &text, int ageSeconds)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() && file.flush()
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

qint64 goneProcess()
{
    QProcess gone;
    gone.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit")});
    gone.waitForFinished(30000);
    return gone.processId() ? gone.processId() : 999999;
}
}

class FileLockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Our processes and QLockFile's (Qt's own class, as QSettings uses it) take one lock over and
    // over at once: never are two of them inside together, whatever moment of QLockFile's is held
    // up (it makes its file before it locks it, and lets go of the lock before it removes the
    // file), and with holders killed inside. Each process counts what it took; a count of
    // processes taking no lock shows that overlaps are seen, QLockFile alone that they are not
    // made up.
    void excludesQLockFile_data()
    {
        QTest::addColumn<int>("ours");
        QTest::addColumn<int>("theirs");
        QTest::addColumn<QByteArray>("holdUp");
        QTest::addColumn<int>("holdUs");
        QTest::addColumn<bool>("killHolders");
        QTest::addColumn<bool>("noUnnamedFiles");
        QTest::addColumn<bool>("onTmpfs");
        QTest::newRow("no lock at all: overlaps are seen") << 0 << 0 << QByteArray() << 200 << false << false << false;
        QTest::newRow("QLockFile alone, held up before it locks") << 0 << 6 << QByteArray("flock:20") << 200 << false << false << false;
        QTest::newRow("QLockFile alone, held up before it removes") << 0 << 6 << QByteArray("unlink:20") << 200 << false << false << false;
        QTest::newRow("ours alone") << 12 << 0 << QByteArray() << 200 << false << false << false;
        QTest::newRow("ours and QLockFile") << 12 << 4 << QByteArray() << 200 << false << false << false;
        QTest::newRow("ours and QLockFile held up before it locks") << 12 << 4 << QByteArray("flock:20") << 200 << false << false << false;
        QTest::newRow("ours and QLockFile held up before it removes")
            << 12 << 4 << QByteArray("unlink:20") << 200 << false << false << false;
        QTest::newRow("ours and QLockFile, 5 ms inside") << 10 << 10 << QByteArray() << 5000 << false << false << false;
        QTest::newRow("ours and QLockFile, holders killed") << 12 << 4 << QByteArray() << 2000 << true << false << false;
        QTest::newRow("ours and QLockFile held up, holders killed")
            << 12 << 4 << QByteArray("flock:20,unlink:20") << 2000 << true << false << false;
        QTest::newRow("without unnamed files, QLockFile held up before it locks")
            << 12 << 4 << QByteArray("flock:20") << 200 << false << true << false;
        QTest::newRow("without unnamed files, QLockFile held up before it removes")
            << 12 << 4 << QByteArray("unlink:20") << 200 << false << true << false;
        QTest::newRow("on tmpfs, QLockFile held up") << 12 << 4 << QByteArray("flock:20,unlink:20") << 200 << false << false << true;
    }

    void excludesQLockFile()
    {
        QFETCH(int, ours);
        QFETCH(int, theirs);
        QFETCH(QByteArray, holdUp);
        QFETCH(int, holdUs);
        QFETCH(bool, killHolders);
        QFETCH(bool, noUnnamedFiles);
        QFETCH(bool, onTmpfs);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("locks"));
        QVERIFY(QDir().mkpath(folder));
        std::optional<VantileTest::TmpfsMount> tmpfs;
        if (onTmpfs) {
            tmpfs.emplace(folder, "size=1m");
            if (!tmpfs->isMounted())
                QSKIP("no file system can be mounted here");
        }
        const QString lockPath = folder + QStringLiteral("/shared.lock");
        const QString sharedPath = dir.filePath(QStringLiteral("shared"));
        SharedFile shared(sharedPath, true);
        QVERIFY(shared.isValid());

        std::vector<std::pair<Kind, std::unique_ptr<QProcess>>> workers;
        const auto start = [&](Kind kind) {
            auto process = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            if (kind == Kind::QLockFile && !holdUp.isEmpty())
                environment.insert(QStringLiteral("VANTILE_TEST_HOLD_UP"), QString::fromLatin1(holdUp));
            if (kind == Kind::Ours && noUnnamedFiles)
                environment.insert(QStringLiteral("VANTILE_TEST_NO_UNNAMED_FILES"), QStringLiteral("1"));
            process->setProcessEnvironment(environment);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(workerArgument), QString::fromLatin1(kindName(kind)), lockPath, sharedPath,
                            QString::number(holdUs)});
            workers.emplace_back(kind, std::move(process));
            return workers.back().second.get();
        };
        const int unlocked = ours || theirs ? 0 : 4;
        for (int i = 0; i < ours; ++i)
            start(Kind::Ours);
        for (int i = 0; i < theirs; ++i)
            start(Kind::QLockFile);
        for (int i = 0; i < unlocked; ++i)
            start(Kind::NoLock);
        const auto cleanUp = qScopeGuard([&] {
            shared->stop.store(1);
            for (auto &worker : workers) {
                if (!worker.second->waitForFinished(10000))
                    VantileTest::endAll({worker.second.get()});
            }
        });
        for (auto &worker : workers)
            QCOMPARE(VantileTest::lineFrom(*worker.second), QByteArray("ready"));
        std::vector<QProcess *> all;
        for (auto &worker : workers)
            all.push_back(worker.second.get());
        VantileTest::go(all);

        // Each side takes the lock often enough for the moments held up to matter: for three
        // seconds at least, and until each has taken it so often (however slow the machine).
        // Holders are killed inside every 50 ms, and started again.
        constexpr qint64 oursAtLeast = 30;
        constexpr qint64 theirsAtLeast = 20;
        constexpr int killedAtLeast = 3;
        int killed = 0;
        const auto enough = [&] {
            return (!ours || shared->acquisitions[int(Kind::Ours)].load() >= oursAtLeast)
                && (!theirs || shared->acquisitions[int(Kind::QLockFile)].load() >= theirsAtLeast)
                && (!killHolders || killed >= killedAtLeast);
        };
        QElapsedTimer running;
        running.start();
        while (!running.hasExpired(3000) || (!enough() && !running.hasExpired(120000))) {
            QThread::msleep(killHolders ? 50 : 100);
            if (!killHolders)
                continue;
            const qint32 inside = shared->inside.load();
            for (auto &worker : workers) {
                if (inside == 0 || worker.second->processId() != inside)
                    continue;
                worker.second->kill();
                worker.second->waitForFinished();
                ++killed;
                QProcess *again = start(worker.first);
                QCOMPARE(VantileTest::lineFrom(*again), QByteArray("ready"));
                VantileTest::go(std::vector<QProcess *>{again});
                break;
            }
        }
        shared->stop.store(1);
        for (auto &worker : workers) {
            if (worker.second->state() != QProcess::NotRunning)
                QVERIFY(worker.second->waitForFinished(30000));
        }

        const qint64 oursTaken = shared->acquisitions[int(Kind::Ours)].load();
        const qint64 theirsTaken = shared->acquisitions[int(Kind::QLockFile)].load();
        const int overlaps = shared->overlaps.load();
        qInfo("%d overlaps in %lld acquisitions (ours %lld, QLockFile %lld, unlocked %lld), %d holders killed", overlaps,
              oursTaken + theirsTaken + shared->acquisitions[int(Kind::NoLock)].load(), oursTaken, theirsTaken,
              shared->acquisitions[int(Kind::NoLock)].load(), killed);
        if (unlocked) {
            QVERIFY2(overlaps > 0, "the count does not see holders inside together");
            return;
        }
        QCOMPARE(overlaps, 0);
        QVERIFY2(enough(), qPrintable(QStringLiteral("taken %1 and %2 times, %3 killed").arg(oursTaken).arg(theirsTaken).arg(killed)));
    }

    // A lock file in the way, of no live holder's kernel lock: ours is taken at once, any other
    // exactly when QLockFile itself takes it. Taken, it is removed and made anew, never written
    // into: a hard link to it keeps what it held.
    void leftLockJudgedAsQLockFileJudgesIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("takenByQLockFile");
        QTest::addColumn<bool>("takenByUs");
        QTest::newRow("empty, just made") << QStringLiteral("empty") << 5 << false << false;
        QTest::newRow("empty, a minute old") << QStringLiteral("empty") << 60 << true << true;
        QTest::newRow("half written, naming this live process") << QStringLiteral("half") << 5 << true << true;
        QTest::newRow("of another machine, just made") << QStringLiteral("other-host") << 5 << false << false;
        QTest::newRow("of another machine, a minute old") << QStringLiteral("other-host") << 60 << true << true;
        QTest::newRow("of an earlier boot of this machine") << QStringLiteral("other-boot") << 5 << true << true;
        QTest::newRow("naming a process that is gone") << QStringLiteral("gone") << 5 << true << true;
        QTest::newRow("naming a live process of another program") << QStringLiteral("other-program") << 5 << true << true;
        QTest::newRow("QLockFile's, naming this live process") << QStringLiteral("this") << 5 << false << false;
        QTest::newRow("QLockFile's, naming this live process, a minute old") << QStringLiteral("this") << 60 << true << true;
        QTest::newRow("QLockFile's, naming a live process whose program file was replaced")
            << QStringLiteral("replaced") << 5 << false << false;
        QTest::newRow("QLockFile's, naming a live process that cannot be looked at") << QStringLiteral("kernel") << 5 << true << true;
        QTest::newRow("another program's text") << QStringLiteral("text") << 5 << false << false;
        QTest::newRow("ours, naming this live process (a sandbox started again)") << QStringLiteral("ours-this") << 5 << false << true;
        QTest::newRow("ours, naming a process that is gone") << QStringLiteral("ours-gone") << 5 << true << true;
        QTest::newRow("ours, of another machine") << QStringLiteral("ours-other-host") << 5 << false << true;
    }

    void leftLockJudgedAsQLockFileJudgesIt()
    {
        QFETCH(QString, kind);
        QFETCH(int, ageSeconds);
        QFETCH(bool, takenByQLockFile);
        QFETCH(bool, takenByUs);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const bool ours = kind.startsWith(QLatin1String("ours-"));
        const QByteArray sample = sampleText(dir.path(), ours);
        QVERIFY(!sample.isEmpty());
        QByteArray text = sample;
        const QString what = ours ? kind.mid(5) : kind;
        if (what == QLatin1String("empty"))
            text.clear();
        else if (what == QLatin1String("half"))
            text = sample.left(sample.indexOf('\n') + 1);
        else if (what == QLatin1String("other-host"))
            text = withLine(sample, 2, "elsewhere.invalid");
        else if (what == QLatin1String("other-boot"))
            text = withLine(sample, 4, "00000000-0000-0000-0000-000000000000");
        else if (what == QLatin1String("gone"))
            text = withLine(sample, 0, QByteArray::number(goneProcess()));
        else if (what == QLatin1String("text"))
            text = "not a lock file\n";
        std::optional<QProcess> other;
        if (what == QLatin1String("other-program")) {
            const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
            if (sleep.isEmpty())
                QSKIP("no sleep program here");
            other.emplace();
            other->start(sleep, {QStringLiteral("600")});
            QVERIFY(other->waitForStarted());
            text = withLine(sample, 0, QByteArray::number(other->processId()));
        }
        if (what == QLatin1String("replaced")) {
            // A copy of this program, running, whose file is replaced as an update does.
            const QString copy = dir.filePath(QStringLiteral("program"));
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
            other.emplace();
            other->start(copy, {QStringLiteral("--hold"), dir.filePath(QStringLiteral("program.lock"))});
            QCOMPARE(VantileTest::lineFrom(*other), QByteArray("locked"));
            QVERIFY(QFile::remove(copy) && QFile::copy(QCoreApplication::applicationFilePath(), copy));
            text = withLine(withLine(sample, 0, QByteArray::number(other->processId())), 1, "program");
        } else if (what == QLatin1String("kernel")) {
            // The kernel's second thread, whose program nobody can read.
            if (!QFileInfo(QStringLiteral("/proc/2/exe")).symLinkTarget().isEmpty())
                QSKIP("the process numbered 2 here is no kernel thread");
            text = withLine(sample, 0, "2");
        }
        const auto cleanUp = qScopeGuard([&] {
            if (other) {
                other->kill();
                other->waitForFinished();
            }
        });

        const QString path = dir.filePath(QStringLiteral("left.lock"));
        // QLockFile's own judgement of it first, as the measure.
        QVERIFY(writeAged(path, text, ageSeconds));
        {
            QLockFile theirs(path);
            theirs.setStaleLockTime(30000);
            QCOMPARE(theirs.tryLock(0), takenByQLockFile);
        }
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".rmlock"));

        QVERIFY(writeAged(path, text, ageSeconds));
        const QString kept = dir.filePath(QStringLiteral("kept"));
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()), 0);
        FileLock lock(path);
        const FileLock::Result result = lock.lock(QDeadlineTimer(50));
        QCOMPARE(result, takenByUs ? FileLock::Result::Locked : FileLock::Result::Held);
        QCOMPARE(fileContents(kept), text);
        if (takenByUs) {
            // A new file of ours, naming this process.
            QVERIFY(lock.isStillHeld());
            QCOMPARE(fileContents(path).split('\n').value(0), QByteArray::number(QCoreApplication::applicationPid()));
            QVERIFY(fileContents(path).split('\n').size() > 6);
            lock.unlock();
            QVERIFY(!QFile::exists(path));
        } else {
            QCOMPARE(fileContents(path), text);
        }
    }

    // The mark QLockFile's way of removing a lock file leaves where its holder was killed in the
    // middle of a removal goes with the next holder of the lock; one of a live holder stays.
    void leftRemovalMarkGoes_data()
    {
        QTest::addColumn<bool>("holderGone");
        QTest::newRow("holder gone") << true;
        QTest::newRow("holder alive") << false;
    }

    void leftRemovalMarkGoes()
    {
        QFETCH(bool, holderGone);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("marked.lock"));
        const QString mark = path + QStringLiteral(".rmlock");
        const QByteArray sample = sampleText(dir.path(), false);
        QVERIFY(writeAged(mark, holderGone ? withLine(sample, 0, QByteArray::number(goneProcess())) : sample, 5));
        FileLock lock(path);
        QCOMPARE(lock.lock(QDeadlineTimer(100)), FileLock::Result::Locked);
        QCOMPARE(QFile::exists(mark), !holderGone);
    }

    // QLockFile reads our files as its own: it names the holder, and it keeps out of a live one
    // and takes one left by a holder that is gone.
    void qlockFileReadsOurs()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("ours.lock"));
        {
            FileLock lock(path);
            QCOMPARE(lock.lock(QDeadlineTimer(1000)), FileLock::Result::Locked);
            QLockFile theirs(path);
            qint64 pid = 0;
            QString host;
            QString program;
            QVERIFY(theirs.getLockInfo(&pid, &host, &program));
            QCOMPARE(pid, QCoreApplication::applicationPid());
            QCOMPARE(host, QSysInfo::machineHostName());
            QCOMPARE(program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
            QVERIFY(!theirs.tryLock(0));
        }

        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), path});
        QCOMPARE(VantileTest::lineFrom(holder), QByteArray("locked"));
        {
            QLockFile theirs(path);
            QVERIFY(!theirs.tryLock(0));
        }
        holder.kill();
        holder.waitForFinished();
        QLockFile theirs(path);
        QVERIFY(theirs.tryLock(0));
    }

    // Nothing is opened through what stands at the lock's name unless it is a plain file: a link
    // (to another file, to the file the lock keeps, to nothing, to a folder), a folder, a pipe.
    // The lock says so, and whatever the link points to stays as it was.
    void neverThroughALink_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("link to another file") << QStringLiteral("link-file");
        QTest::newRow("link to the file kept") << QStringLiteral("link-kept");
        QTest::newRow("dangling link") << QStringLiteral("link-nothing");
        QTest::newRow("link to a folder") << QStringLiteral("link-folder");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("pipe") << QStringLiteral("pipe");
    }

    void neverThroughALink()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString kept = dir.filePath(QStringLiteral("configrc"));
        const QString other = dir.filePath(QStringLiteral("other"));
        const QString path = kept + QStringLiteral(".lock");
        const QByteArray keptText = "[Group]\nentry=value\n";
        const QByteArray otherText = "something else\n";
        QVERIFY(writeAged(kept, keptText, 60));
        QVERIFY(writeAged(other, otherText, 60));
        if (what == QLatin1String("link-file"))
            QVERIFY(QFile::link(other, path));
        else if (what == QLatin1String("link-kept"))
            QVERIFY(QFile::link(kept, path));
        else if (what == QLatin1String("link-nothing"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nothing")), path));
        else if (what == QLatin1String("link-folder"))
            QVERIFY(QFile::link(dir.path(), path));
        else if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);

        FileLock lock(path);
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(lock.lock(QDeadlineTimer(100)), FileLock::Result::NotAFile);
        QVERIFY(waited.elapsed() < 5000);
        QVERIFY(!lock.isLocked());
        QCOMPARE(fileContents(kept), keptText);
        QCOMPARE(fileContents(other), otherText);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nothing"))));

        // Once it is gone, the lock is made as usual.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QVERIFY(QDir().rmdir(path));
        else
            QVERIFY(QFile::remove(path));
        QCOMPARE(lock.lock(QDeadlineTimer(100)), FileLock::Result::Locked);
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    }

    // A holder tells whether its lock file still stands: removed from under it, or removed and
    // made again by another, it does not.
    void stillHeld_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("left alone") << QString();
        QTest::newRow("removed") << QStringLiteral("removed");
        QTest::newRow("removed and taken by another") << QStringLiteral("taken");
        QTest::newRow("replaced by a link to it") << QStringLiteral("link");
    }

    void stillHeld()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("held.lock"));
        FileLock lock(path);
        QCOMPARE(lock.lock(QDeadlineTimer(100)), FileLock::Result::Locked);
        QVERIFY(lock.isStillHeld());
        std::optional<FileLock> another;
        if (!change.isEmpty()) {
            const QString aside = dir.filePath(QStringLiteral("aside"));
            if (change == QLatin1String("link"))
                QVERIFY(QFile::rename(path, aside) && QFile::link(aside, path));
            else
                QVERIFY(QFile::remove(path));
            if (change == QLatin1String("taken")) {
                another.emplace(path);
                QCOMPARE(another->lock(QDeadlineTimer(100)), FileLock::Result::Locked);
            }
        }
        QCOMPARE(lock.isStillHeld(), change.isEmpty());
        // Letting go removes only its own file.
        lock.unlock();
        QCOMPARE(QFile::exists(path), !change.isEmpty() && change != QLatin1String("removed"));
        if (another)
            QVERIFY(another->isStillHeld());
    }
};

// Holds a lock of ours until killed.
static int hold(const QString &path)
{
    FileLock lock(path);
    if (lock.lock(QDeadlineTimer(5000)) != FileLock::Result::Locked)
        return 1;
    VantileTest::tellParent("locked");
    QFile input;
    if (input.open(stdin, QIODevice::ReadOnly))
        input.readAll();
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--exit") == 0)
        return 0;
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return hold(app.arguments().at(2));
    if (argc == 6 && qstrcmp(argv[1], workerArgument) == 0) {
        const QByteArray kind = argv[2];
        return work(kind == "ours"            ? Kind::Ours
                        : kind == "qlockfile" ? Kind::QLockFile
                                              : Kind::NoLock,
                    app.arguments().at(3), app.arguments().at(4), app.arguments().at(5).toInt());
    }
    FileLockTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filelock.moc"

// Bad configuration files under every native type that reads or writes configuration: none
// crashes, reads give the defaults, and a write keeps every other entry of the file (or, when
// the file cannot be written, leaves it exactly as it was).
#include "aboutcomponent.h"
#include "abstracttesseraapplication.h"
#include "filecontents.h"
#include "messagedialoghelper.h"
#include "ncommandbarmodel.h"
#include "readonlyfolder.h"
#include "tesseraactioncollection.h"

#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>
#include <unistd.h>

namespace
{
// An entry outside every consumer's group; each row with file contents starts with it, so a write
// can be checked for keeping it.
const QString otherGroup = QStringLiteral("Other");
const QString otherKey = QStringLiteral("keep");

// Replaces the whole file at path with data and checks that every byte was written.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// Opens a fresh configuration on path for each call, so it reads what is on disk at that moment;
// "<missing>" stands for an absent key, unreadable file or folder alike.
QString storedEntry(const QString &path, const QString &group, const QString &key)
{
    NConfig config(path);
    return NConfigGroup(&config, group).readEntry(key, QStringLiteral("<missing>"));
}

// One native reader/writer of configuration: where its file lives, the group and key it
// uses, what it reads (true when it read the default) and what it writes (the stored text).
struct Consumer {
    // The group and key replace the GROUP and KEY placeholders of the bad file contents, so the
    // damage lands where the consumer reads.
    QString group;
    QString key;
    // Empty when the test may choose the file; otherwise gives the fixed file of the application's
    // shared or state configuration.
    std::function<QString()> path;
    std::function<bool(const QString &path)> readsDefault;
    std::function<void(const QString &path)> write;
    // The text that storedEntry must return for group and key after write ran on a writable file.
    QString written;
};

// Any name other than the first three gives the AboutComponent consumer, which is how
// "AboutComponent" in consumers reaches it.
Consumer consumer(const QString &name)
{
    if (name == QLatin1String("MessageDialogHelper")) {
        return {QStringLiteral("Notification Messages"),
                QStringLiteral("ask"),
                {},
                [](const QString &path) {
                    NConfig config(path);
                    MessageDialogHelper helper;
                    helper.setConfig(&config);
                    // Reads as the default only when both questions would still be shown; either
                    // one answering otherwise counts as a value read from the file.
                    return helper.shouldBeShownContinue(QStringLiteral("ask"), QStringLiteral("Notification Messages"))
                        && helper.shouldBeShownTwoActions(QStringLiteral("ask"), QStringLiteral("Notification Messages"))
                               .value(QLatin1String("show"))
                               .toBool();
                },
                [](const QString &path) {
                    NConfig config(path);
                    MessageDialogHelper helper;
                    helper.setConfig(&config);
                    helper.saveDontShowAgainContinue(QStringLiteral("ask"), QStringLiteral("Notification Messages"));
                },
                QStringLiteral("false")};
    }
    if (name == QLatin1String("TesseraActionCollection")) {
        // Builds a fresh configuration, collection and action named "act" whose default and
        // current shortcut are both Ctrl+A, runs use on them, then takes the action out of the
        // collection; the action is declared after the collection, so it is destroyed before it.
        const auto withCollection = [](const QString &path,
                                       const std::function<void(TesseraActionCollection &, QAction &, NConfigGroup &)> &use) {
            NConfig config(path);
            NConfigGroup group(&config, QStringLiteral("Shortcuts"));
            TesseraActionCollection collection(nullptr, QStringLiteral("hostile"));
            QAction action;
            collection.addAction(QStringLiteral("act"), &action);
            TesseraActionCollection::setDefaultShortcut(&action, QKeySequence(QStringLiteral("Ctrl+A")));
            action.setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
            use(collection, action, group);
            collection.takeAction(&action);
        };
        return {QStringLiteral("Shortcuts"),
                QStringLiteral("act"),
                {},
                [withCollection](const QString &path) {
                    bool isDefault = false;
                    withCollection(path, [&](TesseraActionCollection &collection, QAction &action, NConfigGroup &group) {
                        collection.readSettings(&group);
                        // Ctrl+A still in place after reading means the bad entry was passed over;
                        // any other list means something was read from the file.
                        isDefault = action.shortcuts() == QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+A"))};
                    });
                    return isDefault;
                },
                [withCollection](const QString &path) {
                    withCollection(path, [](TesseraActionCollection &collection, QAction &action, NConfigGroup &group) {
                        // Ctrl+B differs from the default, so the write has something to store,
                        // and the expected text is "Ctrl+B".
                        action.setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
                        collection.writeSettings(&group);
                    });
                },
                QStringLiteral("Ctrl+B")};
    }
    if (name == QLatin1String("AbstractTesseraApplication")) {
        // The command bar's recently used actions, read with its model, stored when the
        // application object goes.
        const auto history = [](AbstractTesseraApplication &application) {
            // The command bar model sits behind the application's actions proxy model; the cast
            // gives it back.
            return qobject_cast<NCommandBarModel *>(application.actionsModel()->sourceModel());
        };
        return {QStringLiteral("General"),
                QStringLiteral("CommandBarLastUsedActions"),
                [] {
                    return NSharedConfig::openConfig()->name();
                },
                [history](const QString &) {
                    AbstractTesseraApplication application;
                    // The default is no recently used action, so an empty list means nothing was
                    // read.
                    return history(application)->lastUsedActions().isEmpty();
                },
                [history](const QString &) {
                    AbstractTesseraApplication application;
                    history(application)->setLastUsedActions({QStringLiteral("Quit")});
                },
                QStringLiteral("Quit")};
    }
    // AboutComponent keeps the last version seen in the application's state file.
    return {QStringLiteral("WhatsNew"),
            QStringLiteral("LastSeenVersion"),
            [] {
                // Unlike the other consumers, this one keeps its entry in the state file, not the
                // configuration file.
                return NSharedConfig::openStateConfig()->name();
            },
            [](const QString &) {
                AboutComponent about;
                about.setCurrentVersion(QStringLiteral("3.0"));
                about.setReleaseVersions({QStringLiteral("3.0"), QStringLiteral("2.0")});
                // With nothing seen, nothing is new; once 2.0 was seen, 3.0 is.
                return !about.hasNewReleases();
            },
            [](const QString &) {
                AboutComponent about;
                about.setCurrentVersion(QStringLiteral("2.0"));
                about.updateLastSeenVersion();
            },
            QStringLiteral("2.0")};
}

// Every consumer gets every row of badFile_data: four consumers by thirteen rows make 52 cases.
const QStringList consumers = {QStringLiteral("MessageDialogHelper"), QStringLiteral("TesseraActionCollection"),
                               QStringLiteral("AboutComponent"), QStringLiteral("AbstractTesseraApplication")};
}

class BadConfigTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode sends the standard locations, and with them the shared and state configuration
        // files, to test folders instead of the user's own.
        QStandardPaths::setTestModeEnabled(true);
    }

    void badFile_data()
    {
        QTest::addColumn<QString>("consumer");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("writable");

        const QByteArray other = "[Other]\nkeep=kept\n";
        // The "Other" entry followed by 4096 bytes computed by a fixed formula, so every run
        // writes the same binary garbage.
        QByteArray binary = other;
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 7919 + 13) % 256));
        // kind chooses what is put at the file's place instead of the data: "" writes data as a
        // file, "folder" and "below-file" leave no file at all, "read-only" and "read-only-folder"
        // write data and then take write access away.
        const struct {
            const char *name;
            QByteArray data;
            const char *kind;
            bool writable;
        } rows[] = {
            {"garbage", other + "this is not\na configuration file ]]]\n[[[\n==\n", "", true},
            {"truncated in a key", other + "[GROUP]\nKE", "", true},
            {"truncated in a value", other + "[GROUP]\nKEY=\"unterminated", "", true},
            {"truncated in a group name", other + "[GRO", "", true},
            {"binary garbage", binary, "", true},
            {"nul bytes in the entry", other + QByteArrayLiteral("[GROUP]\nKEY=a\0b\n") + QByteArray(16, '\0'), "", true},
            {"wrong type (rectangle)", other + "[GROUP]\nKEY=@Rect(1 2 3 4)\n", "", true},
            {"wrong type (broken variant)", other + "[GROUP]\nKEY=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3\\xff)\n", "", true},
            {"wrong type (invalid)", other + "[GROUP]\nKEY=@Invalid()\n", "", true},
            {"a folder where the file should be", {}, "folder", false},
            {"below a file", {}, "below-file", false},
            {"read-only file", other, "read-only", false},
            // The file itself could be written, but not replaced: it is left as it is.
            {"read-only folder", other, "read-only-folder", false},
        };
        for (const QString &name : consumers) {
            const Consumer c = consumer(name);
            for (const auto &row : rows) {
                QByteArray data = row.data;
                data.replace("GROUP", c.group.toUtf8()).replace("KEY", c.key.toUtf8());
                // The tag reads as consumer, colon, row name; badFile looks for words of the row
                // name in it to tell which rows may leave part of a value.
                QTest::addRow("%s: %s", qPrintable(name), row.name) << name << data << QString::fromLatin1(row.kind) << row.writable;
            }
        }
    }

    void badFile()
    {
        QFETCH(QString, consumer);
        QFETCH(QByteArray, data);
        QFETCH(QString, kind);
        QFETCH(bool, writable);
        // A file of its own for every row, also where the consumer fixes the file's name.
        static int round = 0;
        // The counter lasts over all rows, so the first row runs as tst_badconfig_1, the next as
        // tst_badconfig_2, and so on.
        QCoreApplication::setApplicationName(QStringLiteral("tst_badconfig_%1").arg(++round));
        const Consumer c = ::consumer(consumer);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path = c.path ? c.path() : dir.filePath(QStringLiteral("hostilerc"));
        // The fixed files of the shared and state configuration may live in a folder that does not
        // exist yet.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Clears what a previous run may have left at path before the row puts its own contents
        // there.
        QFile::remove(path);
        if (kind == QLatin1String("read-only") && geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        if (kind == QLatin1String("folder")) {
            // The path itself becomes a folder, so the configuration finds a folder where it
            // expects a file.
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("below-file")) {
            if (c.path)
                QSKIP("the file's place is fixed");
            // A regular file named "file" takes the folder's place, so the configuration file's
            // folder can never be made; this needs a path of the test's choice, hence the skip
            // above.
            writeFile(dir.filePath(QStringLiteral("file")), "x");
            path = dir.filePath(QStringLiteral("file/hostilerc"));
        } else {
            writeFile(path, data);
        }
        // Taken after the below-file case may have moved path under "file".
        const QString folder = QFileInfo(path).path();
        if (kind == QLatin1String("read-only"))
            QFile::setPermissions(path, QFile::ReadOwner);
        std::optional<VantileTest::ReadOnlyFolder> readOnlyFolder;
        if (kind == QLatin1String("read-only-folder")) {
            readOnlyFolder.emplace(folder);
            if (!readOnlyFolder->isReadOnly())
                QSKIP("the folder cannot be made read-only here");
        }
        // Runs on every way out of the row, failed checks and skips included: the read-only folder
        // is reset first, then what the row made at path is removed.
        const auto restore = qScopeGuard([&] {
            readOnlyFolder.reset();
            if (kind == QLatin1String("folder"))
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        });

        // For the folder and below-file kinds there is no readable file, so keptBefore is
        // "<missing>" and before holds no file contents.
        const QString keptBefore = storedEntry(path, otherGroup, otherKey);
        const QByteArray before = fileContents(path);

        // A value cut short reads as what is left of it; anything else reads as the default.
        const bool partialValue =
            QByteArray(QTest::currentDataTag()).contains("value") || QByteArray(QTest::currentDataTag()).contains("nul bytes");
        // Called on every row, the partial ones too, so that reading each bad file is exercised
        // even where its result is not checked.
        const bool readDefault = c.readsDefault(path);
        if (!partialValue)
            QVERIFY(readDefault);
        c.write(path);

        if (writable) {
            QCOMPARE(storedEntry(path, c.group, c.key), c.written);
            // What could be read before is still there.
            QCOMPARE(storedEntry(path, otherGroup, otherKey), keptBefore);
        } else {
            // Nothing may change a file that could not be written, not even in a form that would
            // read the same.
            QCOMPARE(fileContents(path), before);
            QCOMPARE(storedEntry(path, c.group, c.key), QStringLiteral("<missing>"));
        }
        // A second round reads what the first one stored, or the default again; where the
        // consumer keeps the application's shared configuration, what it could not write stays
        // pending there and reads as written.
        if (writable || c.path)
            QVERIFY(!c.readsDefault(path));
        else
            QVERIFY(c.readsDefault(path));
    }
};

int main(int argc, char **argv)
{
    // Set before the application object exists; the name set next is replaced by badFile for every
    // row.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tst_badconfig"));
    BadConfigTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_badconfig.moc"

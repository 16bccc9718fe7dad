// The sound model over sound theme folders made for each case below generic data locations
// of the test's own.
#include "soundspickermodel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class SoundsPickerModelTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dirs;
    // The writable generic data location in test mode; it is not under m_dirs, so cleanup must
    // remove its sounds folder itself.
    QString m_writable;
    // The two temporary folders, first and second, given to the platform as XDG_DATA_DIRS.
    QStringList m_locations;

    // Creates the files (paths relative to a location) and gives their absolute paths.
    QStringList createFiles(const QString &location, const QStringList &files)
    {
        // Each file holds a few bytes that are not audio, so the tests expect listing to go by
        // path, not by content; missing parent folders are created first.
        QStringList paths;
        for (const QString &file : files) {
            const QString path = location + QLatin1Char('/') + file;
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            // A file that cannot be created aborts the whole run through qFatal.
            if (!f.open(QIODevice::WriteOnly))
                qFatal("cannot create %s", qPrintable(path));
            f.write("not a sound");
            paths.append(path);
        }
        return paths;
    }

    static QStringList column(const SoundsPickerModel &model, int role)
    {
        QStringList values;
        // Reads one role for every row, in model order.
        for (int row = 0; row < model.rowCount(); ++row)
            values.append(model.data(model.index(row, 0), role).toString());
        return values;
    }

    static QStringList sorted(QStringList list)
    {
        // Sorting lets a check ignore the order in which the model lists rows.
        list.sort();
        return list;
    }

    static QString url(const QString &path)
    {
        // Gives the full URL text of a local path, in the form the model's URL role has in the
        // cases tested.
        return QUrl::fromLocalFile(path).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode moves the writable location into a test folder; it is switched on before that
        // location is read below.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dirs.isValid());
        m_locations = {m_dirs.filePath(QStringLiteral("first")), m_dirs.filePath(QStringLiteral("second"))};
        // The platform's search folders become exactly the two temporary folders, joined with
        // colons.
        qputenv("XDG_DATA_DIRS", m_locations.join(QLatin1Char(':')).toLocal8Bit());
        m_writable = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        // Every later order check relies on this order: the writable location, then first, then
        // second.
        QCOMPARE(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation), QStringList({m_writable}) + m_locations);
    }

    void cleanup()
    {
        // Removes the sounds folders from all three locations, so each test scans only what it
        // creates.
        for (const QString &location : m_locations + QStringList{m_writable})
            QDir(location + QStringLiteral("/sounds")).removeRecursively();
    }

    void defaults()
    {
        SoundsPickerModel model;
        // A fresh model lists ringtones of its default theme and, in these test locations, finds
        // none.
        QVERIFY(!model.notification());
        QCOMPARE(model.theme(), QStringLiteral("meridian-mobile"));
        QCOMPARE(model.defaultAudio(), QStringList());
        QCOMPARE(model.rowCount(), 0);
        // 256 and 257 are Qt::UserRole and the role after it, which column() reads as the name and
        // the URL.
        const QHash<int, QByteArray> roles = {{256, "ringtoneName"}, {257, "sourceUrl"}};
        QCOMPARE(model.roleNames(), roles);
    }

    // Which files the model lists for the ringtones and for the notification sounds.
    void scan_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("notification");
        QTest::addColumn<QStringList>("listed");

        const QStringList both = {QStringLiteral("ringtone/ring.oga"), QStringLiteral("notification/ping.oga")};
        // With both folders present, only the folder for the chosen kind is listed.
        QTest::newRow("ringtones") << both << false << QStringList{QStringLiteral("ringtone/ring.oga")};
        QTest::newRow("notifications") << both << true << QStringList{QStringLiteral("notification/ping.oga")};
        // Without a ringtone folder, ringtones take every file under stereo, the notification
        // folder included.
        QTest::newRow("no ringtone folder: everything")
            << QStringList{QStringLiteral("notification/ping.oga"), QStringLiteral("loose.ogg")} << false
            << QStringList{QStringLiteral("notification/ping.oga"), QStringLiteral("loose.ogg")};
        // Files in subfolders at any depth are found.
        QTest::newRow("nested folders") << QStringList{QStringLiteral("ringtone/a/b/deep.ogg"), QStringLiteral("ringtone/top.ogg")} << false
                                        << QStringList{QStringLiteral("ringtone/a/b/deep.ogg"), QStringLiteral("ringtone/top.ogg")};
        // Only the lower-case .license suffix is left out; NOTES.LICENSE stays.
        QTest::newRow("licence files") << QStringList{QStringLiteral("ringtone/bell.oga"), QStringLiteral("ringtone/bell.oga.license"),
                                                      QStringLiteral("ringtone/NOTES.LICENSE")}
                                       << false
                                       << QStringList{QStringLiteral("ringtone/bell.oga"), QStringLiteral("ringtone/NOTES.LICENSE")};
        // A file whose name starts with a dot is skipped.
        QTest::newRow("hidden files") << QStringList{QStringLiteral("ringtone/.hidden.ogg"), QStringLiteral("ringtone/shown.ogg")} << false
                                      << QStringList{QStringLiteral("ringtone/shown.ogg")};
    }

    void scan()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, notification);
        QFETCH(QStringList, listed);

        // All files go under sounds/test/stereo in the first location, which is the folder theme
        // test selects.
        const QString stereo = m_locations.at(0) + QStringLiteral("/sounds/test/stereo");
        createFiles(stereo, files);
        SoundsPickerModel model;
        model.setNotification(notification);
        model.setTheme(QStringLiteral("test"));
        QStringList expected;
        for (const QString &file : listed)
            expected.append(url(stereo + QLatin1Char('/') + file));
        // The URL role is compared as a set, with order set aside.
        QCOMPARE(sorted(column(model, 257)), sorted(expected));
    }

    // Locations in the platform's order; a theme without any folder lists nothing.
    void locationsInOrder()
    {
        // Files are created in the reverse of the expected order, so the listing order must come
        // from the locations and not from creation.
        createFiles(m_locations.at(1) + QStringLiteral("/sounds/test/stereo"), {QStringLiteral("ringtone/second.ogg")});
        createFiles(m_writable + QStringLiteral("/sounds/test/stereo"), {QStringLiteral("ringtone/writable.ogg")});
        createFiles(m_locations.at(0) + QStringLiteral("/sounds/test/stereo"), {QStringLiteral("ringtone/first.ogg")});
        SoundsPickerModel model;
        model.setTheme(QStringLiteral("test"));
        // Names are base names, listed as writable, first, second, following standardLocations.
        QCOMPARE(column(model, 256), QStringList({QStringLiteral("writable"), QStringLiteral("first"), QStringLiteral("second")}));
        model.setTheme(QStringLiteral("missing"));
        // A theme with no folder anywhere leaves zero rows.
        QCOMPARE(model.rowCount(), 0);
    }

    // A folder that the data locations name more than once is listed once, in its first place.
    void folderNamedTwice_data()
    {
        QTest::addColumn<QStringList>("dataDirs");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("twice in XDG_DATA_DIRS")
            << QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("first")}
            << QStringList{QStringLiteral("writable"), QStringLiteral("first"), QStringLiteral("second")};
        // The writable location named again in XDG_DATA_DIRS still appears only once, first.
        QTest::newRow("writable location again") << QStringList{QStringLiteral("writable"), QStringLiteral("first")}
                                                 << QStringList{QStringLiteral("writable"), QStringLiteral("first")};
        // second/../first resolves to first, so it counts as the same folder.
        QTest::newRow("same folder by another path") << QStringList{QStringLiteral("first"), QStringLiteral("second/../first")}
                                                     << QStringList{QStringLiteral("writable"), QStringLiteral("first")};
    }

    void folderNamedTwice()
    {
        QFETCH(QStringList, dataDirs);
        QFETCH(QStringList, names);
        createFiles(m_writable + QStringLiteral("/sounds/test/stereo"), {QStringLiteral("ringtone/writable.ogg")});
        createFiles(m_locations.at(0) + QStringLiteral("/sounds/test/stereo"), {QStringLiteral("ringtone/first.ogg")});
        createFiles(m_locations.at(1) + QStringLiteral("/sounds/test/stereo"), {QStringLiteral("ringtone/second.ogg")});
        QStringList paths;
        for (const QString &dir : dataDirs)
            paths.append(dir == QLatin1String("writable") ? m_writable : m_dirs.filePath(dir));
        const QByteArray saved = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", paths.join(QLatin1Char(':')).toLocal8Bit());
        SoundsPickerModel model;
        model.setTheme(QStringLiteral("test"));
        // Restored right after setTheme; the expected names show that the scan ran inside
        // setTheme, while the variable was changed.
        qputenv("XDG_DATA_DIRS", saved);
        QCOMPARE(column(model, 256), names);
    }

    void names_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");

        QTest::newRow("extension") << QStringLiteral("bell.oga") << QStringLiteral("bell");
        // Only the last extension is removed: a.b.ogg gives a.b.
        QTest::newRow("two dots") << QStringLiteral("a.b.ogg") << QStringLiteral("a.b");
        QTest::newRow("no extension") << QStringLiteral("chime") << QStringLiteral("chime");
        // A dot in a folder name is not taken as an extension.
        QTest::newRow("no extension, dotted folder") << QStringLiteral("v1.2/chime") << QStringLiteral("chime");
        // A # or % in the path has to be escaped in the URL to survive the round trip checked
        // below.
        QTest::newRow("hash") << QStringLiteral("#1 tone.ogg") << QStringLiteral("#1 tone");
        QTest::newRow("percent and space") << QStringLiteral("100% sure.ogg") << QStringLiteral("100% sure");
    }

    // Names from the file name; URLs that keep unusual characters.
    void names()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);

        const QString stereo = m_locations.at(0) + QStringLiteral("/sounds/test/stereo");
        const QString path = createFiles(stereo, {QStringLiteral("ringtone/") + file}).constFirst();
        SoundsPickerModel model;
        model.setTheme(QStringLiteral("test"));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 0), 256).toString(), name);
        const QString sourceUrl = model.data(model.index(0, 0), 257).toString();
        QCOMPARE(sourceUrl, url(path));
        // Turning the URL back into a local path must give the file path unchanged.
        QCOMPARE(QUrl(sourceUrl).toLocalFile(), path);
        // Every other role gives the URL too.
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), sourceUrl);
        // initialSourceUrl(row) gives the same URL text.
        QCOMPARE(model.initialSourceUrl(0), sourceUrl);
    }

    void plainPathsUnchanged()
    {
        const QString path =
            createFiles(m_locations.at(0) + QStringLiteral("/sounds/test/stereo"), {QStringLiteral("ringtone/bell.oga")}).constFirst();
        SoundsPickerModel model;
        model.setTheme(QStringLiteral("test"));
        QCOMPARE(model.initialSourceUrl(0), QStringLiteral("file://") + path);
    }

    void outsideRows()
    {
        createFiles(m_locations.at(0) + QStringLiteral("/sounds/test/stereo"), {QStringLiteral("ringtone/bell.oga")});
        SoundsPickerModel model;
        model.setTheme(QStringLiteral("test"));
        // Rows -1 and 1 lie outside the single row and give an empty string.
        QCOMPARE(model.initialSourceUrl(-1), QString());
        QCOMPARE(model.initialSourceUrl(1), QString());
        // An out-of-range or invalid index gives an invalid QVariant.
        QVERIFY(!model.data(model.index(1, 0), 256).isValid());
        QVERIFY(!model.data(QModelIndex(), 256).isValid());
    }

    void defaultsToTop()
    {
        const QString stereo = m_locations.at(0) + QStringLiteral("/sounds/test/stereo");
        createFiles(stereo,
                    {QStringLiteral("ringtone/a.ogg"), QStringLiteral("ringtone/b.ogg"), QStringLiteral("ringtone/c.ogg"),
                     QStringLiteral("ringtone/d.ogg")});
        SoundsPickerModel model;
        model.setTheme(QStringLiteral("test"));
        // The initial order is not fixed, so before records it and the later checks work from it.
        const QStringList before = column(model, 256);
        QCOMPARE(sorted(before), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));

        QSignalSpy changed(&model, &SoundsPickerModel::dataChanged);
        QSignalSpy defaultChanged(&model, &SoundsPickerModel::defaultAudioChanged);
        QSignalSpy reset(&model, &SoundsPickerModel::modelReset);
        model.setDefaultAudio({before.at(2)});
        // Choosing before[2] swaps it with the top row: p0,p1,p2,p3 becomes p2,p1,p0,p3, and rows
        // 1 and 3 keep their places.
        QCOMPARE(column(model, 256), QStringList({before.at(2), before.at(1), before.at(0), before.at(3)}));
        // The swap is announced as two one-row dataChanged signals, row 2 and then row 0, with no
        // reset.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 0);
        QCOMPARE(defaultChanged.count(), 1);
        QCOMPARE(reset.count(), 0);

        // The same list again reorders without a change signal.
        model.setDefaultAudio({before.at(2)});
        QCOMPARE(defaultChanged.count(), 1);
    }

    // A name found several times (in two locations) moves each match up, in order.
    void defaultMatchingSeveralRows()
    {
        for (const QString &location : m_locations)
            createFiles(location + QStringLiteral("/sounds/test/stereo"),
                        {QStringLiteral("ringtone/x.ogg"), QStringLiteral("ringtone/bell.oga")});
        SoundsPickerModel model;
        model.setTheme(QStringLiteral("test"));
        // bell appears once in each location, and both matches go to the top.
        model.setDefaultAudio({QStringLiteral("bell")});
        const QStringList urls = column(model, 257);
        QCOMPARE(column(model, 256).mid(0, 2), QStringList({QStringLiteral("bell"), QStringLiteral("bell")}));
        // The first location's bell comes first, as in the scan order.
        QVERIFY(urls.at(0).startsWith(url(m_locations.at(0))));
        QVERIFY(urls.at(1).startsWith(url(m_locations.at(1))));
    }

    void defaultsKeptAcrossScans()
    {
        createFiles(m_locations.at(0) + QStringLiteral("/sounds/test/stereo"),
                    {QStringLiteral("ringtone/a.ogg"), QStringLiteral("ringtone/b.ogg"), QStringLiteral("ringtone/z.ogg")});
        SoundsPickerModel model;
        // A default set before any scan still applies when setTheme lists the files.
        model.setDefaultAudio({QStringLiteral("z")});
        model.setTheme(QStringLiteral("test"));
        QCOMPARE(column(model, 256).constFirst(), QStringLiteral("z"));
    }

    void themeChange()
    {
        createFiles(m_locations.at(0) + QStringLiteral("/sounds/test/stereo"), {QStringLiteral("ringtone/a.ogg")});
        SoundsPickerModel model;
        QSignalSpy themeChanged(&model, &SoundsPickerModel::themeChanged);
        QSignalSpy reset(&model, &SoundsPickerModel::modelReset);
        model.setTheme(QStringLiteral("test"));
        // The first theme change emits themeChanged once and resets once.
        QCOMPARE(themeChanged.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 1);
        // The same theme again does not scan: a file added since stays unseen.
        createFiles(m_locations.at(0) + QStringLiteral("/sounds/test/stereo"), {QStringLiteral("ringtone/b.ogg")});
        model.setTheme(QStringLiteral("test"));
        QCOMPARE(themeChanged.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 1);
    }

    // Every change of the kind lists again, whatever the writable location holds.
    void notificationChange()
    {
        createFiles(m_locations.at(0) + QStringLiteral("/sounds/test/stereo"),
                    {QStringLiteral("ringtone/ring.oga"), QStringLiteral("notification/ping.oga")});
        SoundsPickerModel model;
        model.setTheme(QStringLiteral("test"));
        // Ringtones are listed by default, so only ring shows.
        QCOMPARE(column(model, 256), QStringList{QStringLiteral("ring")});
        QSignalSpy changed(&model, &SoundsPickerModel::notificationChanged);
        QSignalSpy reset(&model, &SoundsPickerModel::modelReset);
        // Switching to notifications emits notificationChanged and rescans, with one reset.
        model.setNotification(true);
        QCOMPARE(column(model, 256), QStringList{QStringLiteral("ping")});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reset.count(), 1);
        // Setting the same value again emits nothing and does not rescan.
        model.setNotification(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reset.count(), 1);
        model.setNotification(false);
        QCOMPARE(column(model, 256), QStringList{QStringLiteral("ring")});
    }
};

// No GUI application is needed; the model runs under QCoreApplication.
QTEST_GUILESS_MAIN(SoundsPickerModelTest)
#include "tst_soundspickermodel.moc"

/*
 * Checks FileHelper's existence tests, path and URL conversions and folder lookup, and
 * FolderListing's sorted, filtered folder contents. It runs them against a temporary tree built
 * once in initTestCase. That tree holds one folder per awkward name: space, hash, percent,
 * question mark and non-ASCII. Each folder holds a file whose own name carries '#' and '%20', so
 * any step that read a path as URL text would name the wrong place. Data rows write the tree's
 * root as "ROOT", which is swapped for the real path before use. Tests that change the working
 * folder rely on cleanup to restore it after each function.
 */
#include "filehelper.h"
#include "folderlisting.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestFileHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds the shared tree once for all functions. The same six names drive the rows of
    // existence_data and pathConversions_data, and listing_data expects them in its sorted folder
    // list. The working folder is saved last, so cleanup can put it back.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.path();
        for (const QString &folder : {QStringLiteral("plain"), QStringLiteral("with space"), QStringLiteral("hash#tag"),
                                      QStringLiteral("100% sure"), QStringLiteral("what?"), QStringLiteral("Grüße ünïcødé")}) {
            QVERIFY(QDir(m_root).mkpath(folder));
            // Opening for writing creates the empty file. It closes when the QFile leaves scope at
            // the end of each pass.
            QFile file(m_root + QLatin1Char('/') + folder + QStringLiteral("/file #1 %20.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        m_savedCurrent = QDir::currentPath();
    }

    // QtTest calls this after every test function. relativePaths, colonNames and pathConversions
    // all change the working folder, and this keeps that change out of later functions.
    void cleanup()
    {
        QDir::setCurrent(m_savedCurrent);
    }

    void existence_data()
    {
        // Each row gives the expected answers of fileExists, folderExists and
        // parentDirectoryExists for one path.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("parent");

        for (const QString &folder : {QStringLiteral("plain"), QStringLiteral("with space"), QStringLiteral("hash#tag"),
                                      QStringLiteral("100% sure"), QStringLiteral("what?"), QStringLiteral("Grüße ünïcødé")}) {
            const QString dir = QStringLiteral("ROOT/") + folder;
            QTest::addRow("file in %s", qPrintable(folder)) << dir + QStringLiteral("/file #1 %20.txt") << true << false << true;
            QTest::addRow("folder %s", qPrintable(folder)) << dir << false << true << true;
            // A trailing separator still names the folder, not a file inside it.
            QTest::addRow("folder %s with separator", qPrintable(folder)) << dir + QLatin1Char('/') << false << true << true;
            // A missing entry inside an existing folder still has an existing parent.
            QTest::addRow("missing file in %s", qPrintable(folder)) << dir + QStringLiteral("/missing") << false << false << true;
        }
        // Neither the folder nor anything below it exists, so both rows expect false for all three
        // checks.
        QTest::newRow("missing folder") << QStringLiteral("ROOT/nowhere/") << false << false << false;
        QTest::newRow("file in missing folder") << QStringLiteral("ROOT/nowhere/file") << false << false << false;
        // The root counts as a folder and is reported as having an existing parent.
        QTest::newRow("root") << QStringLiteral("/") << false << true << true;
        // An empty path is neither file nor folder, yet parentDirectoryExists reports true for it.
        QTest::newRow("empty") << QString() << false << false << true;
    }

    void existence()
    {
        QFETCH(QString, path);
        QFETCH(bool, file);
        QFETCH(bool, folder);
        QFETCH(bool, parent);
        // Swaps the placeholder for the temporary root, so every row except root and empty checks
        // an absolute path inside the tree.
        path.replace(QStringLiteral("ROOT"), m_root);

        FileHelper helper;
        QCOMPARE(helper.fileExists(path), file);
        QCOMPARE(helper.folderExists(path), folder);
        QCOMPARE(helper.parentDirectoryExists(path), parent);
    }

    void relativePaths()
    {
        // Relative names below resolve against the tree's root. cleanup restores the previous
        // working folder afterwards.
        QVERIFY(QDir::setCurrent(m_root));
        FileHelper helper;
        QVERIFY(helper.fileExists(QStringLiteral("hash#tag/file #1 %20.txt")));
        QVERIFY(helper.folderExists(QStringLiteral("100% sure")));
        QVERIFY(helper.parentDirectoryExists(QStringLiteral("with space/not yet")));
        QVERIFY(!helper.parentDirectoryExists(QStringLiteral("nowhere/not yet")));
        // The parent folder exists even though the file is absent, so the result is the absolute
        // folder "ROOT/with space".
        QCOMPARE(helper.folderForFileName(QStringLiteral("with space/not yet")).toLocalFile(), m_root + QStringLiteral("/with space"));
        // A bare name with no folder part resolves to the working folder itself.
        QCOMPARE(helper.folderForFileName(QStringLiteral("loose")).toLocalFile(), m_root);
    }

    // A typed name starting with ":" is a file of the working folder, never one of the
    // program's embedded resources (Qt's reading of such names).
    void colonNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("parent");
        // parent is the local path folderForFileName must return, and absolute the local path
        // urlForPath must give, both before placeholder substitution.
        QTest::addColumn<QString>("absolute");

        QTest::newRow("file") << ":notes #1.txt" << true << false << "ROOT"
                              << "ROOT/:notes #1.txt";
        QTest::newRow("folder") << ":folder" << false << true << "ROOT"
                                << "ROOT/:folder";
        QTest::newRow("below a folder") << ":folder/new" << false << false << "ROOT/:folder"
                                        << "ROOT/:folder/new";
        // The slash splits this name like any relative path, so its parent is a folder literally
        // named ":" under the working folder. No such folder is created, so it does not exist.
        QTest::newRow("resource-like") << ":/qt-project.org" << false << false << "ROOT/:"
                                       << "ROOT/:/qt-project.org";
        // A name made only of colons is still one plain entry of the working folder.
        QTest::newRow("colons only") << "::" << false << false << "ROOT"
                                     << "ROOT/::";
    }

    void colonNames()
    {
        QFETCH(QString, path);
        QFETCH(bool, file);
        QFETCH(bool, folder);
        QFETCH(QString, parent);
        QFETCH(QString, absolute);
        // A working folder of its own, which the other tests do not list.
        QTemporaryDir working;
        QVERIFY(working.isValid());
        // The placeholders become the fresh folder's path, and that folder then becomes current.
        // Relative names like ":folder" then resolve inside it.
        parent.replace(QStringLiteral("ROOT"), working.path());
        absolute.replace(QStringLiteral("ROOT"), working.path());
        QVERIFY(QDir::setCurrent(working.path()));
        // Both entries are made through absolute paths, which start with "/", so Qt never reads
        // them as resource paths.
        QVERIFY(QDir().mkpath(working.path() + QStringLiteral("/:folder")));
        QFile notes(working.path() + QStringLiteral("/:notes #1.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));

        FileHelper helper;
        QCOMPARE(helper.fileExists(path), file);
        QCOMPARE(helper.folderExists(path), folder);
        // The expected answer comes from the file system rather than the row. For example,
        // "ROOT/:" is false, since no folder ":" is ever made.
        QCOMPARE(helper.parentDirectoryExists(path), QFileInfo(parent).isDir());
        QCOMPARE(helper.folderForFileName(path).toLocalFile(), parent);
        QCOMPARE(helper.urlForPath(path).toLocalFile(), absolute);
    }

    // The URL names the folder itself: no character of the path is read as URL syntax.
    void folderUrls_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        // Each row puts one awkward character in the folder part, followed by a child name, so the
        // expected result is always the folder above the last name.
        QTest::newRow("space") << QStringLiteral("ROOT/with space/file #1 %20.txt") << QStringLiteral("ROOT/with space");
        QTest::newRow("hash") << QStringLiteral("ROOT/hash#tag/x") << QStringLiteral("ROOT/hash#tag");
        QTest::newRow("percent") << QStringLiteral("ROOT/100% sure/x") << QStringLiteral("ROOT/100% sure");
        QTest::newRow("question mark") << QStringLiteral("ROOT/what?/x") << QStringLiteral("ROOT/what?");
        QTest::newRow("non-ASCII") << QStringLiteral("ROOT/Grüße ünïcødé/x") << QStringLiteral("ROOT/Grüße ünïcødé");
        // A trailing separator names the folder itself, and the result drops the slash.
        QTest::newRow("trailing separator") << QStringLiteral("ROOT/hash#tag/") << QStringLiteral("ROOT/hash#tag");
        // A folder that does not exist still gets its URL.
        QTest::newRow("missing folder") << QStringLiteral("ROOT/new #folder/x") << QStringLiteral("ROOT/new #folder");
        // The root has no folder above it and maps to itself.
        QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/");
    }

    void folderUrls()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        path.replace(QStringLiteral("ROOT"), m_root);
        folder.replace(QStringLiteral("ROOT"), m_root);

        const QUrl url = FileHelper().folderForFileName(path);
        QVERIFY(url.isValid());
        QVERIFY(url.isLocalFile());
        // Together these checks show no character was read as URL syntax. A '#' would have started
        // a fragment, a '?' a query, and "%20" would have been decoded.
        QCOMPARE(url.scheme(), QStringLiteral("file"));
        QVERIFY(!url.hasQuery());
        QVERIFY(!url.hasFragment());
        QCOMPARE(url.toLocalFile(), folder);
        // The URL must be identical to the one QUrl::fromLocalFile builds for the same folder, not
        // just convert back to the same path.
        QCOMPARE(url, QUrl::fromLocalFile(folder));
        // Survives a round trip through its text, as QML passes it on.
        QCOMPARE(QUrl(url.toString()).toLocalFile(), folder);
    }

    // Path to URL and back keeps every character of the path, relative ones made absolute.
    void pathConversions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("absolute");
        for (const QString &name : {QStringLiteral("plain"), QStringLiteral("with space"), QStringLiteral("hash#tag"),
                                    QStringLiteral("100% sure"), QStringLiteral("what?"), QStringLiteral("Grüße ünïcødé")}) {
            QTest::addRow("%s", qPrintable(name)) << QStringLiteral("ROOT/") + name + QStringLiteral("/file #1 %20.txt")
                                                  << QStringLiteral("ROOT/") + name + QStringLiteral("/file #1 %20.txt");
        }
        QTest::newRow("missing file") << QStringLiteral("ROOT/new #1?.txt") << QStringLiteral("ROOT/new #1?.txt");
        // Relative paths resolve against the working folder set in pathConversions. "%41" stays as
        // typed rather than being percent-decoded.
        QTest::newRow("relative") << QStringLiteral("hash#tag/x%41") << QStringLiteral("ROOT/hash#tag/x%41");
        // ".." is folded away, so "plain/../what?" becomes the sibling folder "what?" under the
        // root.
        QTest::newRow("relative dots") << QStringLiteral("plain/../what?") << QStringLiteral("ROOT/what?");
        QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/");
        // Made absolute, these read "//", whose URL held no path at all.
        QTest::newRow("root twice") << QStringLiteral("//") << QStringLiteral("/");
        // "UP" is a marker that pathConversions expands into enough "../" steps to climb from the
        // root folder to "/".
        QTest::newRow("up to the root") << QStringLiteral("UP") << QStringLiteral("/");
        // The trailing slash is dropped from the absolute result.
        QTest::newRow("trailing slash") << QStringLiteral("plain/") << QStringLiteral("ROOT/plain");
    }

    void pathConversions()
    {
        QFETCH(QString, path);
        QFETCH(QString, absolute);
        // As many steps up as lead from the working folder to the root, and a slash.
        if (path == QLatin1String("UP"))
            path = QStringLiteral("../").repeated(m_root.count(u'/'));
        path.replace(QStringLiteral("ROOT"), m_root);
        absolute.replace(QStringLiteral("ROOT"), m_root);
        // Set after the placeholder swap, so the relative rows resolve against the tree's root.
        QVERIFY(QDir::setCurrent(m_root));

        FileHelper helper;
        const QUrl url = helper.urlForPath(path);
        QVERIFY(url.isLocalFile());
        QVERIFY(!url.hasQuery());
        QVERIFY(!url.hasFragment());
        QCOMPARE(url.toLocalFile(), absolute);
        // pathForUrl must undo urlForPath exactly, keeping every '#', '?' and '%' of the path.
        QCOMPARE(helper.pathForUrl(url), absolute);
        // As QML hands the URL back: through its text.
        QCOMPARE(helper.pathForUrl(QUrl(url.toString())), absolute);
    }

    void pathConversionEdges()
    {
        FileHelper helper;
        // An empty path gives an empty URL, and an empty URL gives an empty path, rather than
        // anything naming the working folder.
        QVERIFY(helper.urlForPath(QString()).isEmpty());
        QCOMPARE(helper.pathForUrl(QUrl()), QString());
        // The platform pickers' own schemes pass through as text.
        QCOMPARE(helper.pathForUrl(QUrl(QStringLiteral("content://media/1"))), QStringLiteral("content://media/1"));
        // A path given as a URL without scheme stays the path.
        QCOMPARE(helper.pathForUrl(QUrl(QStringLiteral("/tmp/with space"))), QStringLiteral("/tmp/with space"));
    }

    // The listing as the completion reads it: folders only, or everything with folders first,
    // sorted by name (case-sensitive), name filters on files only, nothing hidden.
    void listing_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("showFiles");
        QTest::addColumn<QStringList>("nameFilters");
        QTest::addColumn<QStringList>("entries");

        // The root's folders as the listing must return them. "listing" is among them because the
        // listing function creates it under the root, and case-sensitive order puts digits and
        // capitals before lower case.
        const QStringList folders = {QStringLiteral("100% sure"), QStringLiteral("Grüße ünïcødé"), QStringLiteral("hash#tag"),
                                     QStringLiteral("listing"),   QStringLiteral("plain"),         QStringLiteral("what?"),
                                     QStringLiteral("with space")};
        QTest::newRow("folders") << QString() << false << QStringList{QStringLiteral("*")} << folders;
        // Name filters apply to files only, so a folders-only listing is unchanged by "*.txt".
        QTest::newRow("folders ignore filters") << QString() << false << QStringList{QStringLiteral("*.txt")} << folders;
        // Folders come first ("B dir" before "a dir", capitals first), then files in the same
        // order. The hidden folder and hidden file are left out.
        QTest::newRow("files") << QStringLiteral("listing") << true << QStringList{QStringLiteral("*")}
                               << QStringList{QStringLiteral("B dir"), QStringLiteral("a dir"), QStringLiteral("A.txt"),
                                              QStringLiteral("b.png"), QStringLiteral("c.txt")};
        // The folders stay even though they do not match "*.txt", and only "b.png" is dropped.
        QTest::newRow("filtered files") << QStringLiteral("listing") << true << QStringList{QStringLiteral("*.txt")}
                                        << QStringList{QStringLiteral("B dir"), QStringLiteral("a dir"), QStringLiteral("A.txt"),
                                                       QStringLiteral("c.txt")};
        // The folder is passed as a URL, yet the file inside is listed under its name exactly as
        // stored, '#' and '%20' included.
        QTest::newRow("name with hash") << QStringLiteral("hash#tag") << true << QStringList{QStringLiteral("*")}
                                        << QStringList{QStringLiteral("file #1 %20.txt")};
        QTest::newRow("name with percent") << QStringLiteral("100% sure") << true << QStringList{QStringLiteral("*")}
                                           << QStringList{QStringLiteral("file #1 %20.txt")};
        // A folder that does not exist still reaches Ready, with no entries.
        QTest::newRow("missing folder") << QStringLiteral("nowhere") << true << QStringList{QStringLiteral("*")} << QStringList{};
    }

    void listing()
    {
        QFETCH(QString, folder);
        QFETCH(bool, showFiles);
        QFETCH(QStringList, nameFilters);
        QFETCH(QStringList, entries);

        // The "listing" folder is rebuilt in every row. mkpath succeeds on an existing folder and
        // WriteOnly reopens an existing file, so each row sees the same content.
        QDir listingDir(m_root + QStringLiteral("/listing"));
        for (const QString &sub : {QStringLiteral("a dir"), QStringLiteral("B dir"), QStringLiteral(".hidden dir")})
            QVERIFY(listingDir.mkpath(sub));
        for (const QString &name : {QStringLiteral("c.txt"), QStringLiteral("A.txt"), QStringLiteral("b.png"), QStringLiteral(".hidden")}) {
            QFile file(listingDir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        FileHelper helper;
        QObject owner;
        // createFolderListing hands back a QObject parented to owner, which deletes it when owner
        // leaves scope. The cast checks that its real type is FolderListing.
        auto *listing = qobject_cast<FolderListing *>(helper.createFolderListing(&owner));
        QVERIFY(listing);
        QCOMPARE(listing->parent(), &owner);
        // The spy is attached before the three setters, so every status change they cause is
        // counted.
        QSignalSpy ready(listing, &FolderListing::statusChanged);
        listing->setShowFiles(showFiles);
        listing->setNameFilters(nameFilters);
        listing->setFolder(QUrl::fromLocalFile(folder.isEmpty() ? m_root : m_root + QLatin1Char('/') + folder));
        // Listed in the event loop, once for all three changes.
        QCOMPARE(listing->status(), FolderListing::Loading);
        QTRY_COMPARE(listing->status(), FolderListing::Ready);
        // Exactly two emissions, to Loading and then to Ready. This shows the three setters led to
        // one listing pass, not three.
        QCOMPARE(ready.count(), 2);

        QStringList names;
        for (int i = 0; i < listing->count(); ++i) {
            names.append(listing->fileName(i));
            // Each entry's folder flag must agree with the file system, checked by joining the
            // listed folder's local path and the entry's name.
            QCOMPARE(listing->isFolder(i), QFileInfo(listing->folder().toLocalFile() + u'/' + names.last()).isDir());
            // The model's FileNameRole must give the same text as fileName for the same row.
            QCOMPARE(listing->data(listing->index(i), FolderListing::FileNameRole).toString(), names.last());
        }
        QCOMPARE(names, entries);
        QCOMPARE(listing->rowCount(), entries.size());
    }

    // Reuses the "listing" folder that listing created; QtTest runs functions in declaration
    // order. The entries here are "B dir", "a dir", "A.txt", "b.png" and "c.txt", at indexes 0 to
    // 4.
    void prefixMatching()
    {
        FolderListing listing;
        listing.setShowFiles(true);
        listing.setFolder(QUrl::fromLocalFile(m_root + QStringLiteral("/listing")));
        QTRY_COMPARE(listing.status(), FolderListing::Ready);
        // An empty prefix matches every index.
        QCOMPARE(listing.indexesStartingWith(QString()), (QList<int>{0, 1, 2, 3, 4}));
        // Matching is case-sensitive: "a" finds only "a dir" at 1, and "A" finds only "A.txt" at
        // 2.
        QCOMPARE(listing.indexesStartingWith(QStringLiteral("a")), (QList<int>{1}));
        QCOMPARE(listing.indexesStartingWith(QStringLiteral("A")), (QList<int>{2}));
        QCOMPARE(listing.indexesStartingWith(QStringLiteral("b")), (QList<int>{3}));
        QCOMPARE(listing.indexesStartingWith(QStringLiteral("x")), QList<int>{});
        // Out-of-range indexes on either side give an empty name and no folder flag.
        QCOMPARE(listing.fileName(99), QString());
        QVERIFY(!listing.isFolder(-1));
    }

    // Text no file name can hold gives no folder, rather than one somewhere else.
    void unusablePaths_data()
    {
        QTest::addColumn<QString>("path");
        // QStringLiteral takes its length from the literal's array size, so the embedded NUL stays
        // in the string.
        QTest::newRow("NUL first") << QStringLiteral("\0:folder/file %20.txt");
        QTest::newRow("NUL inside") << QStringLiteral("ROOT/with space/a\0b/x");
        // The names holding NULs are removed by the final "..". A check made only on the
        // normalized path would see nothing wrong.
        QTest::newRow("NUL in a name that \"..\" removes") << QStringLiteral(":.\0\0/..");
        // After ".." is resolved, this reads as the existing "with space" folder, which must still
        // not be reported.
        QTest::newRow("NUL before an existing folder") << QStringLiteral("ROOT/a\0/../with space");
    }

    void unusablePaths()
    {
        QFETCH(QString, path);
        path.replace(QStringLiteral("ROOT"), m_root);
        const FileHelper helper;
        // QtTest fails the function if an ignored message never arrives, so folderForFileName must
        // log this warning.
        QTest::ignoreMessage(QtWarningMsg, "FileHelper: a file name with a NUL character names no folder");
        QCOMPARE(helper.folderForFileName(path), QUrl());
        // None of the existence checks may see past the NUL either.
        QVERIFY(!helper.fileExists(path));
        QVERIFY(!helper.folderExists(path));
        QVERIFY(!helper.parentDirectoryExists(path));
    }

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    // Root of the shared tree, which replaces "ROOT" in the data rows.
    QString m_root;
    // The working folder at start, which cleanup restores after each function.
    QString m_savedCurrent;
};

// A core application is enough here, and QTRY_COMPARE still spins its event loop so the listing
// can finish.
QTEST_GUILESS_MAIN(TestFileHelper)
#include "tst_filehelper.moc"

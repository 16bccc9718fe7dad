// Local paths as a user types them: absolute, relative, with "..", "~", URL-like text, control
// characters and broken surrogates. The folder of a path is a local-file URL that gives the
// same folder back, whatever characters its name holds; a path made a URL gives the same path
// back; the completion's listing of that folder, under any name filters and typed prefix,
// holds exactly the folder's visible entries.
#include "filehelper.h"
#include "folderlisting.h"
#include "fuzztext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{
// The run's own folder: only folders below it are listed, as others change while the run lists them.
QString runFolder;

bool isBelowRunFolder(const QUrl &folderUrl)
{
    const QString path = QDir::cleanPath(folderUrl.toLocalFile());
    return path == runFolder || path.startsWith(runFolder + u'/');
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication<QCoreApplication>(argc, argv);
    // Relative paths resolve below a folder of the run's own, with a file and a folder in it.
    static QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("folder/sub folder#1"));
    QDir(folder.path()).mkpath(QStringLiteral("folder/.hidden folder"));
    for (const char *name : {"folder/file %20.txt", "folder/.hidden", "folder/a?b*[c].txt", "folder/\xc3\x9c #%25"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        file.open(QIODevice::WriteOnly);
    }
    QDir::setCurrent(folder.path());
    runFolder = QDir(folder.path()).canonicalPath();
    return 0;
}

namespace
{
// The folder's entries as the listing must show them, in any order.
QStringList visibleEntries(const QDir &folder, bool files, const QStringList &nameFilters)
{
    QStringList names = folder.entryList(QDir::AllDirs | QDir::NoDotAndDotDot);
    if (files)
        names += folder.entryList(nameFilters, QDir::Files | QDir::CaseSensitive);
    names.sort();
    return names;
}

// Lists the folder of path with the given filters; every entry is one the folder shows, folders
// first when files are listed, and a prefix finds exactly the entries it starts.
void checkListing(const QUrl &folderUrl, const QStringList &fields, bool files)
{
    FolderListing listing;
    listing.setFolder(folderUrl);
    listing.setShowFiles(files);
    const QStringList nameFilters = fields.at(1).isEmpty() ? QStringList{QStringLiteral("*")} : fields.at(1).split(u';');
    listing.setNameFilters(nameFilters);
    FUZZ_CHECK(listing.status() == FolderListing::Loading);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    FUZZ_CHECK(listing.status() == FolderListing::Ready);

    QStringList names;
    bool filesBegun = false;
    for (int i = 0; i < listing.count(); ++i) {
        const QString name = listing.fileName(i);
        FUZZ_CHECK(listing.data(listing.index(i), FolderListing::FileNameRole).toString() == name);
        FUZZ_CHECK(!name.startsWith(u'.'));
        const bool isFolder = listing.isFolder(i);
        FUZZ_CHECK(files || isFolder);
        FUZZ_CHECK(!(filesBegun && isFolder));
        filesBegun = filesBegun || !isFolder;
        names.append(name);
    }
    FUZZ_CHECK(listing.fileName(listing.count()).isEmpty() && !listing.isFolder(-1));
    names.sort();
    FUZZ_CHECK(names == visibleEntries(QDir(folderUrl.toLocalFile()), files, nameFilters));

    const QString &prefix = fields.at(2);
    QList<int> starting;
    for (int i = 0; i < listing.count(); ++i) {
        if (listing.fileName(i).startsWith(prefix))
            starting.append(i);
    }
    FUZZ_CHECK(listing.indexesStartingWith(prefix) == starting);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FileHelper helper;
    for (const QString &path : fuzzTexts(data, size)) {
        const bool file = helper.fileExists(path);
        const bool folder = helper.folderExists(path);
        // Whatever exists has a parent folder that exists.
        if (file || folder)
            FUZZ_CHECK(helper.parentDirectoryExists(path));

        const QUrl url = helper.folderForFileName(path);
        // A name no file can have names nothing.
        if (path.contains(QChar(u'\0'))) {
            FUZZ_CHECK(url.isEmpty() && !file && !folder && !helper.parentDirectoryExists(path));
            continue;
        }
        FUZZ_CHECK(url.isLocalFile());
        // Typed text names the disk: a leading ":" (Qt's resources) is part of a relative name.
        const QFileInfo onDisk(path.startsWith(u':') ? QStringLiteral("./") + path : path);
        FUZZ_CHECK(QDir::isAbsolutePath(url.toLocalFile()) && !url.toLocalFile().startsWith(u':'));
        FUZZ_CHECK(url.toLocalFile() == onDisk.absoluteDir().absolutePath());
        // The URL survives being passed on as text.
        FUZZ_CHECK(QUrl(url.toString()).toLocalFile() == url.toLocalFile());

        // A chosen path goes out as a URL and comes back as the same, absolute path.
        const QUrl pathUrl = helper.urlForPath(path);
        FUZZ_CHECK(pathUrl.isEmpty() == path.isEmpty());
        if (!path.isEmpty()) {
            const QString back = helper.pathForUrl(pathUrl);
            FUZZ_CHECK(QDir::isAbsolutePath(back) && !back.startsWith(u':'));
            FUZZ_CHECK(back == QDir::cleanPath(onDisk.absoluteFilePath()));
            FUZZ_CHECK(helper.pathForUrl(QUrl(pathUrl.toString())) == back);
        }

        // The completion lists the folder the text points into; fields after the path give
        // the name filters (";" between them) and the typed prefix.
        const QStringList fields = fuzzFields(path, 3);
        const QUrl listed = helper.folderForFileName(fields.at(0));
        if (!listed.isEmpty() && isBelowRunFolder(listed))
            checkListing(listed, fields, path.size() % 2);
    }
    return 0;
}

// Local paths as a user types them: absolute, relative, with "..", "~", URL-like text, control
// characters and broken surrogates. The folder of a path is a local-file URL that gives the
// same folder back, whatever characters its name holds.
#include "filehelper.h"
#include "fuzztext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication<QCoreApplication>(argc, argv);
    // Relative paths resolve below a folder of the run's own, with a file and a folder in it.
    static QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("folder/sub folder#1"));
    QFile file(folder.filePath(QStringLiteral("folder/file %20.txt")));
    file.open(QIODevice::WriteOnly);
    QDir::setCurrent(folder.path());
    return 0;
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
        FUZZ_CHECK(url.toLocalFile() == QFileInfo(path).absoluteDir().absolutePath());
        // The URL survives being passed on as text.
        FUZZ_CHECK(QUrl(url.toString()).toLocalFile() == url.toLocalFile());
    }
    return 0;
}

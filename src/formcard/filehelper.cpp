#include "filehelper.h"
#include "folderlisting.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// No file name holds a NUL character. Qt's file functions refuse such a path only in part:
// "a\0b/.." is cleaned to "." first and would read as the working directory, while the
// absolute folder of the same path comes back relative.
bool namesNothing(const QString &fileName)
{
    return fileName.contains(QChar(u'\0'));
}

// What a typed name names on disk. Qt's file functions read a name starting with ":" as one of
// the program's embedded resources; typed by a user it is a name relative to the working
// folder like any other (":notes" is a valid file name).
QFileInfo onDisk(const QString &fileName)
{
    return QFileInfo(fileName.startsWith(u':') ? QStringLiteral("./") + fileName : fileName);
}
}

FileHelper::FileHelper(QObject *parent)
    : QObject(parent)
{
}

bool FileHelper::fileExists(const QString &fileName) const
{
    if (namesNothing(fileName))
        return false;
    const QFileInfo info = onDisk(fileName);
    return info.exists() && !info.isDir();
}

bool FileHelper::folderExists(const QString &fileName) const
{
    return !namesNothing(fileName) && onDisk(fileName).isDir();
}

bool FileHelper::parentDirectoryExists(const QString &fileName) const
{
    return !namesNothing(fileName) && onDisk(fileName).absoluteDir().exists();
}

QUrl FileHelper::folderForFileName(const QString &fileName) const
{
    if (namesNothing(fileName)) {
        qWarning("FileHelper: a file name with a NUL character names no folder");
        return {};
    }
    // Built from the path, never by text: "#", "?", "%" and spaces stay part of the path.
    return QUrl::fromLocalFile(onDisk(fileName).absoluteDir().absolutePath());
}

QUrl FileHelper::urlForPath(const QString &fileName) const
{
    if (fileName.isEmpty())
        return {};
    // Cleaned: the absolute path of "//" or of "../" up to the root is "//", whose URL
    // ("file://") has an empty path and would give no path back.
    return QUrl::fromLocalFile(QDir::cleanPath(onDisk(fileName).absoluteFilePath()));
}

QString FileHelper::pathForUrl(const QUrl &url) const
{
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.toString();
}

QAbstractListModel *FileHelper::createFolderListing(QObject *owner) const
{
    return new FolderListing(owner);
}

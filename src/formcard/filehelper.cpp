#include "filehelper.h"
#include "folderlisting.h"

#include <QDir>
#include <QFileInfo>

FileHelper::FileHelper(QObject *parent)
    : QObject(parent)
{
}

bool FileHelper::fileExists(const QString &fileName) const
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isDir();
}

bool FileHelper::folderExists(const QString &fileName) const
{
    return QFileInfo(fileName).isDir();
}

bool FileHelper::parentDirectoryExists(const QString &fileName) const
{
    return QFileInfo(fileName).absoluteDir().exists();
}

QUrl FileHelper::folderForFileName(const QString &fileName) const
{
    // Built from the path, never by text: "#", "?", "%" and spaces stay part of the path.
    return QUrl::fromLocalFile(QFileInfo(fileName).absoluteDir().absolutePath());
}

QUrl FileHelper::urlForPath(const QString &fileName) const
{
    if (fileName.isEmpty())
        return {};
    return QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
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

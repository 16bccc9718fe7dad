#include "filehelper.h"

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
    // No file name holds a NUL character: Qt's file functions refuse such a path and give back
    // a relative folder, whose URL would name a folder below the root instead.
    if (fileName.contains(QChar(u'\0'))) {
        qWarning("FileHelper: a file name with a NUL character names no folder");
        return {};
    }
    // Built from the path, never by text: "#", "?", "%" and spaces stay part of the path.
    return QUrl::fromLocalFile(QFileInfo(fileName).absoluteDir().absolutePath());
}

#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Answers questions about local paths, absolute or relative to the working directory.
class FileHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FileHelper(QObject *parent = nullptr);

    Q_INVOKABLE bool fileExists(const QString &fileName) const;
    Q_INVOKABLE bool folderExists(const QString &fileName) const;
    Q_INVOKABLE bool parentDirectoryExists(const QString &fileName) const;
    // Local-file URL of the absolute directory part of fileName.
    Q_INVOKABLE QUrl folderForFileName(const QString &fileName) const;

    // The local-file URL of fileName made absolute; empty for an empty name.
    Q_INVOKABLE QUrl urlForPath(const QString &fileName) const;
    // The local path of a local-file URL; any other URL as its text, for the platform pickers
    // that hand out URLs of their own schemes.
    Q_INVOKABLE QString pathForUrl(const QUrl &url) const;

    // A new listing of the entries of one folder, owned by owner.
    Q_INVOKABLE QAbstractListModel *createFolderListing(QObject *owner) const;
};

#pragma once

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
};

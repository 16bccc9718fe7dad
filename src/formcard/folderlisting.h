#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QUrl>

// The entries of one local folder for the path completion: sorted by name, folders first when
// files are listed too, name filters applied to files only, no hidden entries, "." or "..".
// Reads its folder from the file system path, so names with "#" or "%" list like any other.
// The listing is made in the event loop after a change, which status reports as Loading.
class FolderListing : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(bool showFiles READ showFiles WRITE setShowFiles NOTIFY showFilesChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The same values as the folder list model's statuses.
    enum Status { Null, Ready, Loading };
    Q_ENUM(Status)

    enum Roles { FileNameRole = Qt::UserRole + 1, FileIsDirRole };

    explicit FolderListing(QObject *parent = nullptr);

    QUrl folder() const;
    void setFolder(const QUrl &folder);
    bool showFiles() const;
    void setShowFiles(bool showFiles);
    QStringList nameFilters() const;
    void setNameFilters(const QStringList &nameFilters);
    Status status() const;
    int count() const;

    Q_INVOKABLE QString fileName(int index) const;
    Q_INVOKABLE bool isFolder(int index) const;
    // Indexes of the entries whose names start with prefix (case-sensitive), in listing order;
    // every index for an empty prefix.
    Q_INVOKABLE QList<int> indexesStartingWith(const QString &prefix) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void folderChanged();
    void showFilesChanged();
    void nameFiltersChanged();
    void statusChanged();
    void countChanged();

private:
    void scheduleRefresh();
    void refresh();

    struct Entry {
        QString name;
        bool isFolder;
    };

    QUrl m_folder;
    bool m_showFiles = false;
    QStringList m_nameFilters{QStringLiteral("*")};
    Status m_status = Null;
    bool m_refreshPending = false;
    QList<Entry> m_entries;
};

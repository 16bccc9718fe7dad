/*
 * Lists the entries of one folder. Each setter stores its value, emits its own signal and
 * schedules a refresh, which sets status to Loading at once. One queued refresh per event-loop
 * turn rebuilds the entries with a model reset. It then emits countChanged if the size changed,
 * and statusChanged with Ready.
 */
#include "folderlisting.h"

#include <QDir>
#include <QTimer>

FolderListing::FolderListing(QObject *parent)
    : QAbstractListModel(parent)
{
}

QUrl FolderListing::folder() const
{
    return m_folder;
}

void FolderListing::setFolder(const QUrl &folder)
{
    // Setting an equal value emits nothing and lists nothing.
    if (folder == m_folder)
        return;
    m_folder = folder;
    Q_EMIT folderChanged();
    scheduleRefresh();
}

bool FolderListing::showFiles() const
{
    return m_showFiles;
}

void FolderListing::setShowFiles(bool showFiles)
{
    if (showFiles == m_showFiles)
        return;
    m_showFiles = showFiles;
    Q_EMIT showFilesChanged();
    scheduleRefresh();
}

QStringList FolderListing::nameFilters() const
{
    return m_nameFilters;
}

void FolderListing::setNameFilters(const QStringList &nameFilters)
{
    if (nameFilters == m_nameFilters)
        return;
    m_nameFilters = nameFilters;
    Q_EMIT nameFiltersChanged();
    scheduleRefresh();
}

FolderListing::Status FolderListing::status() const
{
    return m_status;
}

int FolderListing::count() const
{
    return int(m_entries.size());
}

QString FolderListing::fileName(int index) const
{
    // Any index from QML is accepted; one out of range gives an empty name, and isFolder gives
    // false.
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).name : QString();
}

bool FolderListing::isFolder(int index) const
{
    return index >= 0 && index < m_entries.size() && m_entries.at(index).isFolder;
}

QList<int> FolderListing::indexesStartingWith(const QString &prefix) const
{
    QList<int> indexes;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name.startsWith(prefix))
            indexes.append(i);
    }
    return indexes;
}

int FolderListing::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant FolderListing::data(const QModelIndex &index, int role) const
{
    // Only validity is checked; the row is then in range of m_entries.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    // The display role and fileName give the same name.
    case Qt::DisplayRole:
    case FileNameRole:
        return entry.name;
    case FileIsDirRole:
        return entry.isFolder;
    default:
        return {};
    }
}

QHash<int, QByteArray> FolderListing::roleNames() const
{
    return {{FileNameRole, "fileName"}, {FileIsDirRole, "fileIsDir"}};
}

void FolderListing::scheduleRefresh()
{
    // statusChanged is emitted only when status moves to Loading, not for every change while
    // loading.
    if (m_status != Loading) {
        m_status = Loading;
        Q_EMIT statusChanged();
    }
    // A refresh already queued will read the new settings, so no second timer is started.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // Several changes in one turn of the event loop list once.
    QTimer::singleShot(0, this, &FolderListing::refresh);
}

void FolderListing::refresh()
{
    // Cleared first, so a change made after this point queues a new listing.
    m_refreshPending = false;
    const int oldCount = count();

    beginResetModel();
    m_entries.clear();
    // A folder URL that is not a local file, the empty URL included, leaves the listing empty, but
    // status still becomes Ready.
    if (m_folder.isLocalFile()) {
        // Folders are never filtered by name, as in the folder list model.
        QDir::Filters filters = QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot | QDir::CaseSensitive;
        QDir::SortFlags sort = QDir::Name;
        // Without files only folders are listed, so DirsFirst is added only when files join them.
        if (m_showFiles) {
            filters |= QDir::Files;
            sort |= QDir::DirsFirst;
        }
        const QDir dir(m_folder.toLocalFile());
        const QFileInfoList infos = dir.entryInfoList(m_nameFilters, filters, sort);
        m_entries.reserve(infos.size());
        for (const QFileInfo &info : infos)
            m_entries.append({info.fileName(), info.isDir()});
    }
    endResetModel();

    if (count() != oldCount)
        Q_EMIT countChanged();
    // Ready is reported even when the listing is empty.
    m_status = Ready;
    Q_EMIT statusChanged();
}

/*
 * A list model of sound file URLs. The private part holds the settings and the URL list. Its scan
 * rebuilds the list from sounds/<theme>/stereo/ under each generic data location, narrowed to the
 * ringtone or notification subfolder when there is one. Theme and notification setters scan again
 * inside a model reset. defaultAudio reorders the rows by swapping matching sounds to the top.
 */
#include "soundspickermodel.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

class SoundsPickerModelPrivate
{
public:
    QStringList defaultAudio;
    QStringList soundUrls;
    bool notification = false;
    QString theme = QStringLiteral("meridian-mobile");

    void scan();
};

namespace
{
// The sound's name: its file name up to the last dot. A name that is only an extension
// (".oga") is kept whole.
QString soundName(const QString &url)
{
    // Example: ".../Bell.oga" gives "Bell" and "a.b.oga" gives "a.b". ".oga" has its dot at 0, so
    // it is kept whole.
    const QString fileName = QUrl(url).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 ? fileName.left(dot) : fileName;
}
}

void SoundsPickerModelPrivate::scan()
{
    // Cleared first, so a theme found nowhere leaves no rows.
    soundUrls.clear();
    const QString suffix = QStringLiteral("/sounds/") + theme + QStringLiteral("/stereo/");
    const QString kind = notification ? QStringLiteral("notification") : QStringLiteral("ringtone");
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // XDG_DATA_DIRS may name a folder twice, or the writable one again: each is listed once.
    QSet<QString> scanned;
    for (const QString &location : locations) {
        QString base = location + suffix;
        const QFileInfo baseInfo(base);
        // The canonical path resolves links, so one folder reached by two paths is scanned once,
        // at the location listed first.
        if (!baseInfo.isDir() || scanned.contains(baseInfo.canonicalFilePath()))
            continue;
        scanned.insert(baseInfo.canonicalFilePath());
        // The theme's subdirectory for the kind, when it has one; else everything it holds.
        if (QFileInfo(base + kind).isDir())
            base += kind;
        // Takes files only, descending into every subfolder.
        QDirIterator it(base, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // License files beside the sounds are not sounds.
            if (path.endsWith(QLatin1String(".license")))
                continue;
            // A proper file URL: "#", "%" and spaces in the path survive.
            soundUrls.append(QUrl::fromLocalFile(path).toString());
        }
    }
}

SoundsPickerModel::SoundsPickerModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<SoundsPickerModelPrivate>())
{
    d->scan();
}

SoundsPickerModel::~SoundsPickerModel() = default;

int SoundsPickerModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return int(d->soundUrls.size());
}

QVariant SoundsPickerModel::data(const QModelIndex &index, int role) const
{
    // Rows outside the list give an empty QVariant.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= d->soundUrls.size())
        return {};
    const QString &url = d->soundUrls.at(index.row());
    if (role == RingtoneNameRole)
        return soundName(url);
    // Every role other than the name role, including DisplayRole and SourceUrlRole, gives the URL.
    return url;
}

QHash<int, QByteArray> SoundsPickerModel::roleNames() const
{
    return {
        {RingtoneNameRole, QByteArrayLiteral("ringtoneName")},
        {SourceUrlRole, QByteArrayLiteral("sourceUrl")},
    };
}

bool SoundsPickerModel::notification() const
{
    return d->notification;
}

void SoundsPickerModel::setNotification(bool notification)
{
    if (d->notification == notification)
        return;
    d->notification = notification;
    // Always listed again, so the list never keeps the other kind of sound.
    rescan();
    Q_EMIT notificationChanged();
}

QStringList SoundsPickerModel::defaultAudio() const
{
    return d->defaultAudio;
}

void SoundsPickerModel::setDefaultAudio(const QStringList &defaultAudio)
{
    // The list is assigned and the rows reordered even when unchanged; only the signal depends on
    // a change.
    const bool changed = d->defaultAudio != defaultAudio;
    d->defaultAudio = defaultAudio;
    moveDefaultSoundsToTop();
    if (changed)
        Q_EMIT defaultAudioChanged();
}

QString SoundsPickerModel::theme() const
{
    return d->theme;
}

void SoundsPickerModel::setTheme(const QString &theme)
{
    if (d->theme == theme)
        return;
    d->theme = theme;
    rescan();
    Q_EMIT themeChanged();
}

QString SoundsPickerModel::initialSourceUrl(int index) const
{
    if (index < 0 || index >= d->soundUrls.size())
        return {};
    return d->soundUrls.at(index);
}

void SoundsPickerModel::rescan()
{
    // The reset makes views drop the old rows. The reorder comes afterwards and reports its swaps
    // as data changes.
    beginResetModel();
    d->scan();
    endResetModel();
    moveDefaultSoundsToTop();
}

void SoundsPickerModel::moveDefaultSoundsToTop()
{
    // Each matching row is swapped into the next top slot. Example: [A, B, C] with C as a default
    // becomes [C, B, A], so the other sounds do not keep their order. When row equals top, the
    // same row is reported twice.
    int top = 0;
    for (int row = 0; row < d->soundUrls.size(); ++row) {
        // Matched by sound name, so defaultAudio holds names and not URLs.
        if (!d->defaultAudio.contains(soundName(d->soundUrls.at(row))))
            continue;
        d->soundUrls.swapItemsAt(row, top);
        Q_EMIT dataChanged(index(row, 0), index(row, 0));
        Q_EMIT dataChanged(index(top, 0), index(top, 0));
        ++top;
    }
}

#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class SoundsPickerModelPrivate;

// The sound files of one sound theme, found below every generic data location: the
// ringtones, or the notification sounds. Sounds named in defaultAudio come first.
class SoundsPickerModel : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SoundsModel)
    Q_PROPERTY(bool notification READ notification WRITE setNotification NOTIFY notificationChanged)
    Q_PROPERTY(QStringList defaultAudio READ defaultAudio WRITE setDefaultAudio NOTIFY defaultAudioChanged)
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged)

public:
    enum Roles {
        RingtoneNameRole = Qt::UserRole,
        SourceUrlRole,
    };
    Q_ENUM(Roles)

    explicit SoundsPickerModel(QObject *parent = nullptr);
    ~SoundsPickerModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool notification() const;
    void setNotification(bool notification);
    QStringList defaultAudio() const;
    void setDefaultAudio(const QStringList &defaultAudio);
    QString theme() const;
    void setTheme(const QString &theme);

    // The URL of the sound at row index; empty outside the rows.
    Q_INVOKABLE QString initialSourceUrl(int index) const;

Q_SIGNALS:
    void notificationChanged();
    void defaultAudioChanged();
    void themeChanged();

private:
    void rescan();
    void moveDefaultSoundsToTop();

    std::unique_ptr<SoundsPickerModelPrivate> d;
};

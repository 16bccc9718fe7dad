#pragma once

#include <naboutdata.h>

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Native side of the about page: the libraries in use, the release notes the user has not
// seen yet, and the system report for the clipboard.
class AboutComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<NAboutComponent> components READ components CONSTANT)
    Q_PROPERTY(QStringList releaseVersions READ releaseVersions WRITE setReleaseVersions NOTIFY releasesChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion WRITE setCurrentVersion NOTIFY releasesChanged)
    Q_PROPERTY(QList<int> newReleaseIndexes READ newReleaseIndexes NOTIFY releasesChanged)
    Q_PROPERTY(bool hasNewReleases READ hasNewReleases NOTIFY hasNewReleasesChanged)

public:
    explicit AboutComponent(QObject *parent = nullptr);

    QList<NAboutComponent> components() const;
    // Name of the platform entry of components() for a Qt platform plug-in name.
    static QString platformName(const QString &platformPluginName);

    QStringList releaseVersions() const;
    void setReleaseVersions(const QStringList &versions);

    QString currentVersion() const;
    void setCurrentVersion(const QString &version);

    QList<int> newReleaseIndexes() const;
    bool hasNewReleases() const;

    Q_INVOKABLE void updateLastSeenVersion();
    Q_INVOKABLE void copyToClipboard();
    Q_INVOKABLE void copyTextToClipboard(const QString &text);

Q_SIGNALS:
    void releasesChanged();
    void hasNewReleasesChanged();

private:
    QString systemReport() const;
    QString baseVersion() const;
    void recomputeNewReleases();

    QString m_currentVersion;
    QString m_lastSeenVersion;
    QStringList m_releaseVersions;
    QList<int> m_newReleaseIndexes;
};

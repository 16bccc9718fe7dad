#pragma once

#include "naboutcomponent.h"
#include "naboutperson.h"
#include "naboutrelease.h"
#include "nabouturltype.h"

#include <QList>
#include <QSharedDataPointer>
#include <QVariant>

class NAboutDataPrivate;

// What an application tells about itself: names, version, people, licences, links,
// releases and the components it is made of.
class BASIS_EXPORT NAboutData
{
public:
    NAboutData();
    NAboutData(const QString &componentName, const QString &displayName, const QString &version);
    NAboutData(const NAboutData &other);
    NAboutData &operator=(const NAboutData &other);
    ~NAboutData();

    // The application's data: what setApplicationData() stored, or else what the Qt
    // application says of itself.
    static NAboutData applicationData();
    // Stores the data process-wide and hands name, version, display name and desktop
    // file name on to the Qt application.
    static void setApplicationData(const NAboutData &aboutData);

    QString componentName() const;
    void setComponentName(const QString &name);
    QString displayName() const;
    void setDisplayName(const QString &name);
    QString version() const;
    void setVersion(const QString &version);
    QString shortDescription() const;
    void setShortDescription(const QString &description);
    QString productName() const;
    void setProductName(const QString &name);
    QString bugAddress() const;
    void setBugAddress(const QString &address);
    QString homepage() const;
    void setHomepage(const QString &address);
    QString desktopFileName() const;
    void setDesktopFileName(const QString &name);
    QString copyrightStatement() const;
    void setCopyrightStatement(const QString &statement);
    QString otherText() const;
    void setOtherText(const QString &text);
    // An icon name or a URL.
    QVariant programLogo() const;
    void setProgramLogo(const QVariant &logo);

    QList<NAboutLicense> licenses() const;
    void addLicense(NAboutLicense::LicenseKey key);
    QList<NAboutPerson> authors() const;
    void addAuthor(const NAboutPerson &person);
    QList<NAboutPerson> credits() const;
    void addCredit(const NAboutPerson &person);
    QList<NAboutPerson> translators() const;
    void addTranslator(const NAboutPerson &person);
    QList<NAboutRelease> releases() const;
    void addRelease(const NAboutRelease &release);

    // Empty when unset.
    QString url(NAboutUrlType::UrlType type) const;
    void setUrl(NAboutUrlType::UrlType type, const QString &url);

    QList<NAboutComponent> components() const;
    void addComponent(const NAboutComponent &component);

private:
    QSharedDataPointer<NAboutDataPrivate> d;
};

// Tells views of the application's data that setApplicationData() changed it.
class BASIS_EXPORT NAboutDataNotifier : public QObject
{
    Q_OBJECT
public:
    static NAboutDataNotifier *instance();

Q_SIGNALS:
    void applicationDataChanged();

private:
    NAboutDataNotifier() = default;
};

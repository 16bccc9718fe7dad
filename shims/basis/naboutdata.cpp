/*
 * Keeps an application's about data behind an implicitly shared private object, so copies are
 * cheap and share storage until one of them is changed through a setter. One optional copy is kept
 * process-wide. setApplicationData() fills it, hands the basic values on to the Qt application and
 * then signals through the NAboutDataNotifier singleton. applicationData() returns the stored
 * copy, or builds a fresh one from the Qt application's own name, display name, version and
 * desktop file name when nothing has been stored yet.
 */
#include "naboutdata.h"

#include <QGuiApplication>
#include <QHash>

#include <optional>

// Holds every field of NAboutData. The add* methods append without checking for duplicates, so
// adding the same person twice lists them twice.
class NAboutDataPrivate : public QSharedData
{
public:
    QString componentName;
    QString displayName;
    QString version;
    QString shortDescription;
    QString productName;
    QString bugAddress;
    QString homepage;
    QString desktopFileName;
    QString copyrightStatement;
    QString otherText;
    QVariant programLogo;
    QList<NAboutLicense> licenses;
    QList<NAboutPerson> authors;
    QList<NAboutPerson> credits;
    QList<NAboutPerson> translators;
    QList<NAboutRelease> releases;
    // Keyed by the int value of an NAboutUrlType. Setting the same type again replaces the earlier
    // link.
    QHash<int, QString> urls;
    QList<NAboutComponent> components;
};

namespace
{
// Empty until setApplicationData() first runs. Q_GLOBAL_STATIC creates the optional on first use.
Q_GLOBAL_STATIC(std::optional<NAboutData>, s_applicationData)
}

NAboutData::NAboutData()
    : d(new NAboutDataPrivate)
{
}

// The product name starts out equal to the component name. The default constructor leaves both
// empty.
NAboutData::NAboutData(const QString &componentName, const QString &displayName, const QString &version)
    : d(new NAboutDataPrivate)
{
    d->componentName = componentName;
    d->productName = componentName;
    d->displayName = displayName;
    d->version = version;
}

// These are defined here, where NAboutDataPrivate is a complete type, because copying and
// destroying the shared pointer needs the full type.
NAboutData::NAboutData(const NAboutData &other) = default;
NAboutData &NAboutData::operator=(const NAboutData &other) = default;
NAboutData::~NAboutData() = default;

NAboutData NAboutData::applicationData()
{
    // Nothing is cached when the copy is unset, so each call reads the Qt application's values as
    // they are at that moment.
    if (s_applicationData->has_value())
        return **s_applicationData;
    NAboutData data(QCoreApplication::applicationName(), QGuiApplication::applicationDisplayName(), QCoreApplication::applicationVersion());
    data.setDesktopFileName(QGuiApplication::desktopFileName());
    return data;
}

// The data is stored before the Qt application is updated and before the signal is emitted, so a
// listener that calls applicationData() in response gets the new copy. An empty component name
// leaves the Qt application name as it is. The version, display name and desktop file name are
// copied even when they are empty, which clears them in the Qt application.
void NAboutData::setApplicationData(const NAboutData &aboutData)
{
    *s_applicationData = aboutData;
    if (!aboutData.componentName().isEmpty())
        QCoreApplication::setApplicationName(aboutData.componentName());
    QCoreApplication::setApplicationVersion(aboutData.version());
    QGuiApplication::setApplicationDisplayName(aboutData.displayName());
    QGuiApplication::setDesktopFileName(aboutData.desktopFileName());
    Q_EMIT NAboutDataNotifier::instance()->applicationDataChanged();
}

// The getter's name doubles as the NAboutDataPrivate field name, so each field listed below must
// share its getter's name. Reading goes through the const pointer and does not detach; writing
// detaches this copy from any others.
#define NABOUTDATA_STRING(getter, setter)                                                                                                  \
    QString NAboutData::getter() const                                                                                                     \
    {                                                                                                                                      \
        return d->getter;                                                                                                                  \
    }                                                                                                                                      \
    void NAboutData::setter(const QString &value)                                                                                          \
    {                                                                                                                                      \
        d->getter = value;                                                                                                                 \
    }

NABOUTDATA_STRING(componentName, setComponentName)
NABOUTDATA_STRING(displayName, setDisplayName)
NABOUTDATA_STRING(version, setVersion)
NABOUTDATA_STRING(shortDescription, setShortDescription)
NABOUTDATA_STRING(productName, setProductName)
NABOUTDATA_STRING(bugAddress, setBugAddress)
NABOUTDATA_STRING(homepage, setHomepage)
NABOUTDATA_STRING(desktopFileName, setDesktopFileName)
NABOUTDATA_STRING(copyrightStatement, setCopyrightStatement)
NABOUTDATA_STRING(otherText, setOtherText)

QVariant NAboutData::programLogo() const
{
    return d->programLogo;
}

void NAboutData::setProgramLogo(const QVariant &logo)
{
    d->programLogo = logo;
}

QList<NAboutLicense> NAboutData::licenses() const
{
    return d->licenses;
}

// A key outside the enum is added as an Unknown licence.
void NAboutData::addLicense(NAboutLicense::LicenseKey key)
{
    d->licenses.append(NAboutLicense(key));
}

QList<NAboutPerson> NAboutData::authors() const
{
    return d->authors;
}

void NAboutData::addAuthor(const NAboutPerson &person)
{
    d->authors.append(person);
}

QList<NAboutPerson> NAboutData::credits() const
{
    return d->credits;
}

void NAboutData::addCredit(const NAboutPerson &person)
{
    d->credits.append(person);
}

QList<NAboutPerson> NAboutData::translators() const
{
    return d->translators;
}

void NAboutData::addTranslator(const NAboutPerson &person)
{
    d->translators.append(person);
}

QList<NAboutRelease> NAboutData::releases() const
{
    return d->releases;
}

void NAboutData::addRelease(const NAboutRelease &release)
{
    d->releases.append(release);
}

// A type that was never set gives a default-constructed, empty QString.
QString NAboutData::url(NAboutUrlType::UrlType type) const
{
    return d->urls.value(type);
}

void NAboutData::setUrl(NAboutUrlType::UrlType type, const QString &url)
{
    d->urls.insert(type, url);
}

QList<NAboutComponent> NAboutData::components() const
{
    return d->components;
}

void NAboutData::addComponent(const NAboutComponent &component)
{
    d->components.append(component);
}

// A function-local static, created on first use and kept until the program exits, so every caller
// connects to the same object.
NAboutDataNotifier *NAboutDataNotifier::instance()
{
    static NAboutDataNotifier notifier;
    return &notifier;
}

/*
 * Backs the about page with three things. It lists the components in use: the platform first, then
 * the application's own, then Noven Frameworks and Qt. It works out which release versions are
 * newer than a base version, and it builds a plain-text system report for the clipboard. The
 * last-seen version is read from the WhatsNew group of the state config at construction and
 * written back by updateLastSeenVersion. Setting releaseVersions or currentVersion recomputes
 * newReleaseIndexes against baseVersion: the last-seen version, or the current one when none is
 * stored.
 */
#include "aboutcomponent.h"

#include <nbasis.h>
#include <nconfiggroup.h>
#include <nlocalizedstring.h>
#include <nsharedconfig.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSysInfo>
#include <QVersionNumber>

namespace
{

constexpr auto stateGroup = "WhatsNew";
constexpr auto lastSeenVersionKey = "LastSeenVersion";
// Translation domain of every translated string in this file.
constexpr auto domain = "vantile6";

// Uppercases only the first code unit and leaves empty text as it is, so "xcb" becomes "Xcb".
QString capitalized(QString text)
{
    if (!text.isEmpty()) {
        text[0] = text.at(0).toUpper();
    }
    return text;
}

}

AboutComponent::AboutComponent(QObject *parent)
    : QObject(parent)
    , m_currentVersion(QCoreApplication::applicationVersion())
{
    const NConfigGroup group(NSharedConfig::openStateConfig(), QString::fromLatin1(stateGroup));
    // An empty string when nothing was stored yet, which makes baseVersion fall back to the
    // current version.
    m_lastSeenVersion = group.readEntry(QString::fromLatin1(lastSeenVersionKey), QString());
}

QString AboutComponent::platformName(const QString &platformPluginName)
{
    const QString platform = capitalized(platformPluginName);
    // Only the "xcb" and "wayland" plug-ins add their name, as in "<product> (Wayland)"; any other
    // plug-in gives the product name alone.
    if (platform == QLatin1String("Xcb") || platform == QLatin1String("Wayland")) {
        return ni18ndc(domain, "@info Platform name", "%1 (%2)").subs(QSysInfo::prettyProductName()).subs(platform).toString();
    }
    return QSysInfo::prettyProductName();
}

QList<NAboutComponent> AboutComponent::components() const
{
    QList<NAboutComponent> result = NAboutData::applicationData().components();

    result.append(
        NAboutComponent(ni18nd(domain, "Noven Frameworks").toString(),
                        ni18ndc(domain, "@info", "Collection of libraries created by the Noven Community to extend Qt.").toString(),
                        NBasis::versionString(), QStringLiteral("https://develop.noven.org/products/frameworks/"),
                        NAboutLicense::LGPL_V2_1));

    result.append(NAboutComponent(ni18nd(domain, "Qt").toString(),
                                  ni18ndc(domain, "@info", "Cross-platform application development framework.").toString(),
                                  ni18nd(domain, "Using %1 and built against %2")
                                      .subs(QString::fromLocal8Bit(qVersion()))
                                      .subs(QStringLiteral(QT_VERSION_STR))
                                      .toString(),
                                  QStringLiteral("https://www.qt.io/"), NAboutLicense::LGPL_V3));

    // Prepended after the other appends so the platform is the first entry.
    result.prepend(NAboutComponent(platformName(QGuiApplication::platformName()),
                                   ni18ndc(domain, "@info", "Underlying platform.").toString(), QString(), QString(),
                                   NAboutLicense::Unknown));
    return result;
}

QStringList AboutComponent::releaseVersions() const
{
    return m_releaseVersions;
}

void AboutComponent::setReleaseVersions(const QStringList &versions)
{
    if (versions == m_releaseVersions) {
        return;
    }
    m_releaseVersions = versions;
    recomputeNewReleases();
}

QString AboutComponent::currentVersion() const
{
    return m_currentVersion;
}

void AboutComponent::setCurrentVersion(const QString &version)
{
    if (version == m_currentVersion) {
        return;
    }
    m_currentVersion = version;
    recomputeNewReleases();
}

QList<int> AboutComponent::newReleaseIndexes() const
{
    return m_newReleaseIndexes;
}

bool AboutComponent::hasNewReleases() const
{
    if (m_newReleaseIndexes.isEmpty()) {
        return false;
    }
    // True only when some release is newer than the base and the base is older than the current
    // version. With last seen 1.2, current 1.4 and releases ["1.4", "1.3", "1.2"], the indexes are
    // [0, 1] and this is true. After updateLastSeenVersion the base is 1.4 and this turns false.
    return QVersionNumber::compare(QVersionNumber::fromString(baseVersion()), QVersionNumber::fromString(m_currentVersion)) < 0;
}

void AboutComponent::updateLastSeenVersion()
{
    m_lastSeenVersion = m_currentVersion;
    NConfigGroup group(NSharedConfig::openStateConfig(), QString::fromLatin1(stateGroup));
    // The write is marked NConfig::Normal, and sync below stores it right away.
    group.writeEntry(QString::fromLatin1(lastSeenVersionKey), m_lastSeenVersion, NConfig::Normal);
    group.sync();
    // Only this signal is emitted; newReleaseIndexes keeps its old value until a setter recomputes
    // it.
    Q_EMIT hasNewReleasesChanged();
}

QString AboutComponent::systemReport() const
{
    const NAboutData about = NAboutData::applicationData();
    QString report = about.displayName() + QLatin1String(": ") + about.version() + QLatin1Char('\n');
    const QList<NAboutComponent> entries = components();
    for (const NAboutComponent &component : entries) {
        report += component.name();
        // Entries without a version, such as the platform, get their name alone.
        if (!component.version().isEmpty()) {
            report += QLatin1String(": ") + component.version();
        }
        report += QLatin1Char('\n');
    }
    report += QLatin1String("Build ABI: ") + QSysInfo::buildAbi() + QLatin1Char('\n');
    report +=
        QLatin1String("Kernel: ") + capitalized(QSysInfo::kernelType()) + QLatin1Char(' ') + QSysInfo::kernelVersion() + QLatin1Char('\n');
    return report;
}

void AboutComponent::copyToClipboard()
{
    // Writes to the main clipboard, not to the selection.
    QGuiApplication::clipboard()->setText(systemReport(), QClipboard::Clipboard);
}

void AboutComponent::copyTextToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString AboutComponent::baseVersion() const
{
    return m_lastSeenVersion.isEmpty() ? m_currentVersion : m_lastSeenVersion;
}

void AboutComponent::recomputeNewReleases()
{
    m_newReleaseIndexes.clear();
    const QVersionNumber base = QVersionNumber::fromString(baseVersion());
    for (int i = 0; i < m_releaseVersions.size(); ++i) {
        // Only versions strictly greater than the base count; a release equal to the last-seen
        // version is not new.
        if (QVersionNumber::compare(QVersionNumber::fromString(m_releaseVersions.at(i)), base) > 0) {
            m_newReleaseIndexes.append(i);
        }
    }
    // Both signals are emitted on every recompute, even when the indexes come out the same.
    Q_EMIT releasesChanged();
    Q_EMIT hasNewReleasesChanged();
}

/*
 * Presents the application's about data to QML. The view holds its own copy of
 * NAboutData::applicationData() and replaces it whenever the notifier reports a change, then emits
 * a single signal for all of its properties. The list getters rebuild QVariantMaps on every read,
 * with keys that match the C++ field names.
 */
#include "aboutdataview.h"

namespace
{
// Keeps the order of the list and converts every field, empty ones included, so each map has all
// six keys.
QVariantList persons(const QList<NAboutPerson> &list)
{
    QVariantList result;
    for (const NAboutPerson &person : list) {
        result.append(QVariantMap{
            {QStringLiteral("name"), person.name},
            {QStringLiteral("task"), person.task},
            {QStringLiteral("emailAddress"), person.emailAddress},
            {QStringLiteral("webAddress"), person.webAddress},
            {QStringLiteral("ocsUsername"), person.ocsUsername},
            {QStringLiteral("avatarUrl"), person.avatarUrl},
        });
    }
    return result;
}
}

AboutDataView::AboutDataView(QObject *parent)
    : QObject(parent)
    , m_data(NAboutData::applicationData())
{
    // Passing this as the context ends the connection when the view is destroyed. The whole copy
    // is read again rather than patched, so any field may have changed.
    connect(NAboutDataNotifier::instance(), &NAboutDataNotifier::applicationDataChanged, this, [this] {
        m_data = NAboutData::applicationData();
        Q_EMIT aboutDataChanged();
    });
}

QVariantList AboutDataView::licenses() const
{
    QVariantList result;
    // Only the derived strings are passed on; the numeric key is left out.
    for (const NAboutLicense &license : m_data.licenses()) {
        result.append(QVariantMap{
            {QStringLiteral("name"), license.name()},
            {QStringLiteral("text"), license.text()},
            {QStringLiteral("spdx"), license.spdx()},
        });
    }
    return result;
}

QVariantList AboutDataView::releases() const
{
    QVariantList result;
    for (const NAboutRelease &release : m_data.releases()) {
        result.append(QVariantMap{
            {QStringLiteral("version"), release.version},
            {QStringLiteral("date"), release.date},
            {QStringLiteral("description"), release.description},
            {QStringLiteral("url"), release.url},
        });
    }
    return result;
}

QVariantList AboutDataView::authors() const
{
    return persons(m_data.authors());
}

QVariantList AboutDataView::credits() const
{
    return persons(m_data.credits());
}

QVariantList AboutDataView::translators() const
{
    return persons(m_data.translators());
}

// An int that names no UrlType finds no entry and gives an empty string.
QString AboutDataView::url(int type) const
{
    return m_data.url(NAboutUrlType::UrlType(type));
}

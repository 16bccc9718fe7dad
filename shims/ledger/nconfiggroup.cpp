/*
 * Lets code read and write one group of an NConfig through its protected storage methods,
 * converting values on the way. Booleans are stored as "true"/"false", lists as QStringList, and
 * an empty list as empty text, so each readEntry overload gets back what the matching writeEntry
 * stored. A group without a configuration (default-constructed, or made from a null pointer) reads
 * every entry as its default and ignores writes, deletes and syncs. The const char * overloads
 * convert the key from UTF-8 and forward to the QString ones.
 */
#include "nconfiggroup.h"

NConfigGroup::NConfigGroup(NConfig *config, const QString &group)
    : m_config(config)
    , m_group(group)
{
}

// m_shared holds a reference, so the shared configuration outlives this group even when the caller
// drops its own pointer; it is declared before m_config and so is set first.
NConfigGroup::NConfigGroup(const NSharedConfig::Ptr &config, const QString &group)
    : m_shared(config)
    , m_config(config.data())
    , m_group(group)
{
}

bool NConfigGroup::isValid() const
{
    return m_config != nullptr;
}

QString NConfigGroup::name() const
{
    return m_group;
}

NConfig *NConfigGroup::config() const
{
    return m_config;
}

bool NConfigGroup::exists() const
{
    // A group without a configuration never exists; otherwise the answer comes from
    // groupHasEntries.
    return m_config && m_config->groupHasEntries(m_group);
}

bool NConfigGroup::hasKey(const QString &key) const
{
    // An entry holding empty text still counts as present: only an invalid QVariant means missing.
    return value(key).isValid();
}

bool NConfigGroup::hasKey(const char *key) const
{
    return hasKey(QString::fromUtf8(key));
}

QVariant NConfigGroup::value(const QString &key) const
{
    return m_config ? m_config->entry(m_group, key) : QVariant();
}

QString NConfigGroup::readEntry(const QString &key, const QString &defaultValue) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return defaultValue;
    // A list written by hand without quotes reaches us split at its commas.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    // A plain value comes back as its text, e.g. "42" stays "42".
    return v.toString();
}

QString NConfigGroup::readEntry(const QString &key, const char *defaultValue) const
{
    return readEntry(key, QString::fromUtf8(defaultValue));
}

QStringList NConfigGroup::readEntry(const QString &key, const QStringList &defaultValue) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return defaultValue;
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList();
    // QSettings reads a one-element list back as plain text, and we write an empty list as "".
    const QString text = v.toString();
    return text.isEmpty() ? QStringList() : QStringList{text};
}

bool NConfigGroup::readEntry(const QString &key, bool defaultValue) const
{
    const QVariant v = value(key);
    // A list, such as an unquoted "true,false" read back split at its comma, is not guessed at and
    // gives the default.
    if (!v.isValid() || v.typeId() == QMetaType::QStringList)
        return defaultValue;
    // Matching ignores case: "YES" gives true; "2" or "maybe" falls through to the default.
    const QString text = v.toString().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("yes") || text == QLatin1String("on") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("no") || text == QLatin1String("off") || text == QLatin1String("0"))
        return false;
    return defaultValue;
}

QString NConfigGroup::readEntry(const char *key, const QString &defaultValue) const
{
    return readEntry(QString::fromUtf8(key), defaultValue);
}

QString NConfigGroup::readEntry(const char *key, const char *defaultValue) const
{
    return readEntry(QString::fromUtf8(key), QString::fromUtf8(defaultValue));
}

QStringList NConfigGroup::readEntry(const char *key, const QStringList &defaultValue) const
{
    return readEntry(QString::fromUtf8(key), defaultValue);
}

bool NConfigGroup::readEntry(const char *key, bool defaultValue) const
{
    return readEntry(QString::fromUtf8(key), defaultValue);
}

void NConfigGroup::writeEntry(const QString &key, const QString &value, NConfig::WriteConfigFlags flags)
{
    // Without Persistent in flags the value stays in memory and is never written by sync().
    if (m_config)
        m_config->putEntry(m_group, key, value, flags);
}

void NConfigGroup::writeEntry(const QString &key, const char *value, NConfig::WriteConfigFlags flags)
{
    writeEntry(key, QString::fromUtf8(value), flags);
}

void NConfigGroup::writeEntry(const QString &key, const QStringList &value, NConfig::WriteConfigFlags flags)
{
    // An empty list is stored as "", which the list overload of readEntry reads back as an empty
    // list, not as missing.
    if (!m_config)
        return;
    // QSettings would store an empty list as "@Invalid()", which reads back as missing.
    m_config->putEntry(m_group, key, value.isEmpty() ? QVariant(QString()) : QVariant(value), flags);
}

void NConfigGroup::writeEntry(const QString &key, bool value, NConfig::WriteConfigFlags flags)
{
    // The text read back by the bool readEntry, which also accepts yes/no, on/off and 1/0.
    writeEntry(key, value ? QStringLiteral("true") : QStringLiteral("false"), flags);
}

void NConfigGroup::writeEntry(const char *key, const QString &value, NConfig::WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), value, flags);
}

void NConfigGroup::writeEntry(const char *key, const char *value, NConfig::WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), QString::fromUtf8(value), flags);
}

void NConfigGroup::writeEntry(const char *key, const QStringList &value, NConfig::WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), value, flags);
}

void NConfigGroup::writeEntry(const char *key, bool value, NConfig::WriteConfigFlags flags)
{
    writeEntry(QString::fromUtf8(key), value, flags);
}

void NConfigGroup::deleteEntry(const QString &key, NConfig::WriteConfigFlags flags)
{
    // Deleting goes through the same flags as writing, so the entry leaves the file only at the
    // next sync.
    if (m_config)
        m_config->removeEntry(m_group, key, flags);
}

void NConfigGroup::deleteEntry(const char *key, NConfig::WriteConfigFlags flags)
{
    deleteEntry(QString::fromUtf8(key), flags);
}

bool NConfigGroup::sync()
{
    // Writes the pending changes of every group of the configuration, not just this one. False for
    // a group without a configuration, or when NConfig::sync() could not write; the changes then
    // stay pending.
    return m_config && m_config->sync();
}

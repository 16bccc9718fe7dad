#pragma once

#include "nsharedconfig.h"

// A group of a configuration, used for one operation. Holding one made from a shared
// configuration keeps that configuration alive.
class LEDGER_EXPORT NConfigGroup
{
public:
    NConfigGroup() = default;
    NConfigGroup(NConfig *config, const QString &group);
    NConfigGroup(const NSharedConfig::Ptr &config, const QString &group);

    bool isValid() const;
    QString name() const;
    NConfig *config() const;

    // Whether the group holds at least one entry.
    bool exists() const;
    bool hasKey(const QString &key) const;
    bool hasKey(const char *key) const;

    // A missing entry gives the default.
    QString readEntry(const QString &key, const QString &defaultValue) const;
    QString readEntry(const QString &key, const char *defaultValue) const;
    QStringList readEntry(const QString &key, const QStringList &defaultValue) const;
    // true/yes/on/1 and false/no/off/0, in any case; other text gives the default.
    bool readEntry(const QString &key, bool defaultValue) const;
    QString readEntry(const char *key, const QString &defaultValue) const;
    QString readEntry(const char *key, const char *defaultValue) const;
    QStringList readEntry(const char *key, const QStringList &defaultValue) const;
    bool readEntry(const char *key, bool defaultValue) const;

    void writeEntry(const QString &key, const QString &value, NConfig::WriteConfigFlags flags = NConfig::Normal);
    void writeEntry(const QString &key, const char *value, NConfig::WriteConfigFlags flags = NConfig::Normal);
    void writeEntry(const QString &key, const QStringList &value, NConfig::WriteConfigFlags flags = NConfig::Normal);
    // Stored as the text "true" or "false".
    void writeEntry(const QString &key, bool value, NConfig::WriteConfigFlags flags = NConfig::Normal);
    void writeEntry(const char *key, const QString &value, NConfig::WriteConfigFlags flags = NConfig::Normal);
    void writeEntry(const char *key, const char *value, NConfig::WriteConfigFlags flags = NConfig::Normal);
    void writeEntry(const char *key, const QStringList &value, NConfig::WriteConfigFlags flags = NConfig::Normal);
    void writeEntry(const char *key, bool value, NConfig::WriteConfigFlags flags = NConfig::Normal);

    void deleteEntry(const QString &key, NConfig::WriteConfigFlags flags = NConfig::Normal);
    void deleteEntry(const char *key, NConfig::WriteConfigFlags flags = NConfig::Normal);

    // Syncs the whole configuration.
    bool sync();

private:
    QVariant value(const QString &key) const;

    NSharedConfig::Ptr m_shared;
    NConfig *m_config = nullptr;
    QString m_group;
};

// A configuration that records every write that reaches its storage, with its flags.
#pragma once

#include <nconfig.h>

#include <QList>
#include <QVariant>

namespace VantileTest
{

class RecordingConfig : public NConfig
{
public:
    using NConfig::NConfig;

    struct Write {
        QString group;
        QString key;
        QVariant value;
        WriteConfigFlags flags;
    };
    QList<Write> writes;

protected:
    void putEntry(const QString &group, const QString &key, const QVariant &value, WriteConfigFlags flags) override
    {
        writes.append({group, key, value, flags});
        NConfig::putEntry(group, key, value, flags);
    }
};

}

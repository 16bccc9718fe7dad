#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <cstring>

// The fuzzer's bytes read two ways: as UTF-8 (what users type) and as raw UTF-16 code units
// (what a QString may hold from anywhere, broken surrogates included).
inline QList<QString> fuzzTexts(const uint8_t *data, size_t size)
{
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, (size / 2) * 2);
    return {QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)), utf16};
}

#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A broken expectation: reported with its place, then the process stops, which the fuzzer
// records as a crash with the input that led there.
#define FUZZ_CHECK(condition)                                                                                                              \
    do {                                                                                                                                   \
        if (!(condition)) {                                                                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                                             \
            std::abort();                                                                                                                  \
        }                                                                                                                                  \
    } while (false)

// The fuzzer's bytes read two ways: as UTF-8 (what users type) and as raw UTF-16 code units
// (what a QString may hold from anywhere, broken surrogates included).
inline QList<QString> fuzzTexts(const uint8_t *data, size_t size)
{
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, (size / 2) * 2);
    return {QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)), utf16};
}

// The fields of a text separated by the unit separator (0x1f), at least count of them: the seed
// files keep one field per separator, so they stay readable.
inline QStringList fuzzFields(const QString &text, qsizetype count)
{
    QStringList fields = text.split(QChar(0x1f));
    while (fields.size() < count)
        fields.append(QString());
    return fields;
}

// Reads operations and their arguments from the fuzzer's bytes; past the end every read gives 0.
class FuzzReader
{
public:
    FuzzReader(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const
    {
        return m_position >= m_size;
    }

    uint8_t byte()
    {
        return atEnd() ? 0 : m_data[m_position++];
    }

    bool boolean()
    {
        return byte() & 1;
    }

    // Any int, extremes included.
    int32_t int32()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | byte();
        return int32_t(value);
    }

    int64_t int64()
    {
        const uint64_t high = uint32_t(int32());
        return int64_t((high << 32) | uint32_t(int32()));
    }

    // A value in [low, high].
    int inRange(int low, int high)
    {
        const uint32_t span = uint32_t(int64_t(high) - low + 1);
        return span == 0 ? int(int32()) : int(int64_t(low) + uint32_t(int32()) % span);
    }

    // UTF-8 text of up to 255 bytes, its length first.
    QString text()
    {
        const size_t length = std::min<size_t>(byte(), m_size - std::min(m_position, m_size));
        const QString result = QString::fromUtf8(reinterpret_cast<const char *>(m_data + m_position), qsizetype(length));
        m_position += length;
        return result;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_position = 0;
};

// The application object of a target, made once before the first input (from
// LLVMFuzzerInitialize), under the offscreen platform. Warnings are expected for most inputs;
// printing them would only slow the run down.
template<typename Application>
void startApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static Application application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

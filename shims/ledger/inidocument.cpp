#include "inidocument.h"

#include <QDataStream>
#include <QIODevice>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QStringDecoder>

#include <algorithm>
#include <numeric>

namespace
{
// Reading: the format as QSettings reads it.

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// The next logical line from pos on, up to size: [start, end), with the place of its first '='
// outside quotes (-1 for none). Blank lines and lines starting with ';' are skipped; a line goes on
// over an escaped line break and over line breaks inside quotes, and ends at an unquoted ';'.
bool readLine(const QByteArray &data, qsizetype size, qsizetype &pos, qsizetype &start, qsizetype &end, qsizetype &equals)
{
    bool inQuotes = false;
    equals = -1;
    start = pos;
    while (start < size && isBlank(data.at(start)))
        ++start;

    qsizetype i = start;
    while (i < size) {
        char ch = data.at(i);
        while (!isSpecial(ch)) {
            if (++i == size)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == start + 1) {
                while (i < size && (ch = data.at(i)) != '\n' && ch != '\r')
                    ++i;
                while (i < size && isBlank(data.at(i)))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        }
    }
done:
    Ledger::lookAt();
    pos = i;
    end = i;
    return end > start;
}

// Appends the name of a key or section as it is written: '\' for '/', %XX and %UXXXX escapes.
void appendUnescapedKey(QByteArrayView key, QString &result)
{
    // Most names are plain ASCII, without escapes.
    if (std::all_of(key.begin(), key.end(), [](char c) {
            return c != '\\' && c != '%' && uchar(c) < 0x80;
        })) {
        result += QLatin1String(key.data(), key.size());
        return;
    }
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    qsizetype i = 0;
    while (i < size) {
        const char16_t ch = decoded.at(i).unicode();
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == size - 1) {
            result += QChar(ch);
            ++i;
            continue;
        }
        int digits = 2;
        qsizetype first = i + 1;
        if (decoded.at(i + 1) == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits > size ? 0 : QStringView(decoded).mid(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
}

void chopTrailingBlanks(QString &text, qsizetype limit)
{
    qsizetype n = text.size() - 1;
    while (n >= limit && (text.at(n) == u' ' || text.at(n) == u'\t'))
        text.truncate(n--);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A value as written after '=': escapes, quotes, and items separated by unquoted commas.
// The text of a value of printable ASCII and blanks without escapes or commas, unquoted or
// quoted as a whole (as most are): nothing for any other.
std::optional<QString> plainValue(const QByteArray &data, qsizetype from, qsizetype to)
{
    const auto isPlain = [](char c) {
        return (c >= 0x20 && c <= 0x7e && c != '\\' && c != '"' && c != ',') || c == '\t';
    };
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t';
    };
    while (from < to && isSpace(data.at(from)))
        ++from;
    qsizetype end = from;
    if (from < to && data.at(from) == '"') {
        // Quoted: a comma is text, blanks after the closing quote are left out.
        ++from;
        end = from;
        while (end < to && (isPlain(data.at(end)) || data.at(end) == ','))
            ++end;
        if (end == to || data.at(end) != '"')
            return std::nullopt;
        for (qsizetype i = end + 1; i < to; ++i) {
            if (!isSpace(data.at(i)))
                return std::nullopt;
        }
    } else {
        while (end < to && isPlain(data.at(end)))
            ++end;
        if (end != to)
            return std::nullopt;
        while (end > from && isSpace(data.at(end - 1)))
            --end;
    }
    return end == from ? QString() : QString::fromLatin1(data.constData() + from, end - from);
}

IniDocument::Value unescapedValue(const QByteArray &data, qsizetype from, qsizetype to)
{
    if (std::optional<QString> text = plainValue(data, from, to))
        return {{std::move(*text)}, false};

    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    IniDocument::Value value;
    QString text;
    // One decoder for the whole value, as QSettings has: a sequence cut by an escape, a quote or
    // a comma goes on after it, and one cut at the end is left out.
    QStringDecoder decoder(QStringDecoder::Utf8);
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = from;
    qsizetype chopLimit = 0;
    bool skipBlanks = true;

    while (true) {
        if (skipBlanks) {
            while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
                ++i;
            skipBlanks = false;
        }
        chopLimit = text.size();
        bool restart = false;
        while (i < to && !restart) {
            const char ch = data.at(i);
            if (ch == '\\') {
                ++i;
                if (i >= to)
                    goto end;
                const char escaped = data.at(i++);
                const auto known = std::find_if(std::begin(escapes), std::end(escapes), [escaped](const char(&pair)[2]) {
                    return pair[0] == escaped;
                });
                if (known != std::end(escapes)) {
                    text += QLatin1Char((*known)[1]);
                    restart = true;
                    continue;
                }
                if (escaped == 'x') {
                    if (i >= to)
                        goto end;
                    if (hexValue(data.at(i)) >= 0) {
                        uint code = 0;
                        while (i < to && hexValue(data.at(i)) >= 0)
                            code = (code << 4) + uint(hexValue(data.at(i++)));
                        text += QChar(char16_t(code & 0xffff));
                        if (i >= to)
                            goto end;
                        restart = true;
                        continue;
                    }
                } else if (escaped >= '0' && escaped <= '7') {
                    uint code = uint(escaped - '0');
                    while (i < to && data.at(i) >= '0' && data.at(i) <= '7')
                        code = (code << 3) + uint(data.at(i++) - '0');
                    text += QChar(char16_t(code & 0xffff));
                    if (i >= to)
                        goto end;
                    restart = true;
                    continue;
                } else if (escaped == '\n' || escaped == '\r') {
                    if (i < to) {
                        const char next = data.at(i);
                        if ((next == '\n' || next == '\r') && next != escaped)
                            ++i;
                    }
                }
                // Any other escaped character is left out.
                chopLimit = text.size();
            } else if (ch == '"') {
                ++i;
                quoted = true;
                inQuotes = !inQuotes;
                if (!inQuotes) {
                    skipBlanks = true;
                    restart = true;
                }
            } else if (ch == ',' && !inQuotes) {
                if (!quoted)
                    chopTrailingBlanks(text, chopLimit);
                value.isList = true;
                value.texts.append(text);
                text.clear();
                quoted = false;
                ++i;
                skipBlanks = true;
                restart = true;
            } else {
                qsizetype j = i + 1;
                while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                    ++j;
                text += decoder(QByteArrayView(data.constData() + i, j - i));
                i = j;
            }
        }
        if (!restart) {
            if (!quoted)
                chopTrailingBlanks(text, chopLimit);
            break;
        }
    }
end:
    value.texts.append(text);
    return value;
}

// The number of arguments QSettings finds in "@Rect(1 2 3 4)" and the like.
QStringList arguments(const QString &text, qsizetype open)
{
    QStringList result;
    QString item;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u')') {
            result.append(item);
        } else if (c == u' ') {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

QVariant textToVariant(const QString &text)
{
    if (text.startsWith(u'@')) {
        if (text.endsWith(u')')) {
            if (text.startsWith(QLatin1String("@ByteArray("))) {
                return QVariant(QStringView(text).mid(11).chopped(1).toLatin1());
            } else if (text.startsWith(QLatin1String("@String("))) {
                return QVariant(QStringView(text).mid(8).chopped(1).toString());
            } else if (text.startsWith(QLatin1String("@Variant(")) || text.startsWith(QLatin1String("@DateTime("))) {
                const bool dateTime = text.at(1) == u'D';
                QByteArray bytes = QStringView(text).mid(dateTime ? 10 : 9).toLatin1();
                QDataStream stream(&bytes, QIODevice::ReadOnly);
                stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
                QVariant result;
                stream >> result;
                return result;
            } else if (text.startsWith(QLatin1String("@Rect("))) {
                const QStringList args = arguments(text, 5);
                if (args.size() == 4)
                    return QVariant(QRect(args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt()));
            } else if (text.startsWith(QLatin1String("@Size("))) {
                const QStringList args = arguments(text, 5);
                if (args.size() == 2)
                    return QVariant(QSize(args[0].toInt(), args[1].toInt()));
            } else if (text.startsWith(QLatin1String("@Point("))) {
                const QStringList args = arguments(text, 6);
                if (args.size() == 2)
                    return QVariant(QPoint(args[0].toInt(), args[1].toInt()));
            } else if (text == QLatin1String("@Invalid()")) {
                return QVariant();
            }
        }
        if (text.startsWith(QLatin1String("@@")))
            return QVariant(text.mid(1));
    }
    return QVariant(text);
}

QVariant listToVariant(const QStringList &texts)
{
    QStringList result = texts;
    for (QString &text : result) {
        if (!text.startsWith(u'@'))
            continue;
        if (text.size() < 2 || text.at(1) != u'@') {
            QVariantList values;
            for (const QString &each : texts)
                values.append(textToVariant(each));
            return values;
        }
        text.remove(0, 1);
    }
    return result;
}

// Writing: the format as QSettings writes it.

char hexDigit(uint value)
{
    return "0123456789ABCDEF"[value & 0xf];
}

// Appends the characters, each below 0x80, as they are.
void appendAscii(QStringView text, QByteArray &result)
{
    const qsizetype at = result.size();
    result.resize(at + text.size());
    char *out = result.data() + at;
    for (const QChar c : text)
        *out++ = char(c.unicode());
}

void appendEscapedKey(QStringView key, QByteArray &result)
{
    // Most keys are written as they are.
    if (std::all_of(key.begin(), key.end(), [](QChar c) {
            const char16_t ch = c.unicode();
            return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-'
                || ch == u'.';
        })) {
        appendAscii(key, result);
        return;
    }
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == u'/') {
            result += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-'
                   || ch == u'.') {
            result += char(ch);
        } else if (ch <= 0xff) {
            result += '%';
            result += hexDigit(ch >> 4);
            result += hexDigit(ch);
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hexDigit(ch >> shift);
        }
    }
}

// A text as QSettings writes it, quoted where its ends are blanks or it holds ',', ';' or '='.
// A lone half of a surrogate pair (not text, but a QString may hold one) is written as an
// escape, where QSettings would write a replacement character: it reads back as it was.
void appendEscapedSpecialText(const QString &text, QByteArray &result)
{
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant("))
                        || text.startsWith(QLatin1String("@DateTime(")));
    const qsizetype start = result.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        if (escapeNextIfDigit && ((ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F'))) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case u'\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case u'\a':
            result += "\\a";
            break;
        case u'\b':
            result += "\\b";
            break;
        case u'\f':
            result += "\\f";
            break;
        case u'\n':
            result += "\\n";
            break;
        case u'\r':
            result += "\\r";
            break;
        case u'\t':
            result += "\\t";
            break;
        case u'\v':
            result += "\\v";
            break;
        case u'"':
        case u'\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1f || (ch >= 0x7f && !utf8)) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (ch < 0x80) {
                result += char(ch);
            } else if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                result += QStringView(text).mid(i, 2).toUtf8();
                ++i;
            } else if (QChar::isSurrogate(ch)) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                result += QString(QChar(ch)).toUtf8();
            }
        }
    }
    if (needsQuotes || (start < result.size() && (result.at(start) == ' ' || result.at(result.size() - 1) == ' '))) {
        result.insert(start, '"');
        result += '"';
    }
}

void appendEscapedText(const QString &text, QByteArray &result)
{
    // Most texts are printable ASCII without quotes or backslashes: written as they are.
    bool plain = true;
    bool needsQuotes = false;
    for (const QChar c : text) {
        const char16_t ch = c.unicode();
        if (ch < 0x20 || ch > 0x7e || ch == u'"' || ch == u'\\') {
            plain = false;
            break;
        }
        needsQuotes = needsQuotes || ch == u';' || ch == u',' || ch == u'=';
    }
    if (plain) {
        needsQuotes = needsQuotes || (!text.isEmpty() && (text.front() == u' ' || text.back() == u' '));
        if (needsQuotes)
            result += '"';
        appendAscii(text, result);
        if (needsQuotes)
            result += '"';
        return;
    }
    appendEscapedSpecialText(text, result);
}

void appendEscapedValue(const IniDocument::Value &value, QByteArray &result)
{
    for (qsizetype i = 0; i < value.texts.size(); ++i) {
        if (i != 0)
            result += ", ";
        appendEscapedText(value.texts.at(i), result);
    }
}

// A text as QSettings stores a string: "@String(...)" when it holds a null character, '@'
// doubled at its start.
QString storedText(const QString &text)
{
    if (text.contains(QChar::Null))
        return QLatin1String("@String(") + text + u')';
    return text.startsWith(u'@') ? u'@' + text : text;
}

// How a new value is spelled: a list of one item reads back as its text, an empty list as
// "@Invalid()" (a missing entry).
IniDocument::Value storedValue(const QVariant &value)
{
    if (value.typeId() != QMetaType::QStringList)
        return {{storedText(value.toString())}, false};
    const QStringList items = value.toStringList();
    if (items.isEmpty())
        return {{QStringLiteral("@Invalid()")}, false};
    IniDocument::Value stored;
    stored.isList = items.size() > 1;
    for (const QString &item : items)
        stored.texts.append(storedText(item));
    return stored;
}

// A new value as storedValue() spells it.
void appendStoredValue(const QVariant &value, QByteArray &result)
{
    if (value.typeId() != QMetaType::QStringList)
        appendEscapedText(storedText(value.toString()), result);
    else
        appendEscapedValue(storedValue(value), result);
}

// Whether a value read is the new value as storedValue() spells it.
bool isStoredAs(const IniDocument::Value &read, const QVariant &value)
{
    if (value.typeId() != QMetaType::QStringList)
        return !read.isList && read.texts.size() == 1 && read.texts.constFirst() == storedText(value.toString());
    return read == storedValue(value);
}

QByteArray sectionHeader(const QString &name)
{
    if (name.isEmpty())
        return QByteArrayLiteral("[General]");
    if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return "[%" + name.toLatin1() + ']';
    QByteArray header = "[";
    appendEscapedKey(name, header);
    return header + ']';
}

QString sectionOf(QStringView key)
{
    const qsizetype slash = key.indexOf(u'/');
    return slash < 0 ? QString() : key.left(slash).toString();
}

QStringView keyInSection(QStringView key)
{
    const qsizetype slash = key.indexOf(u'/');
    return slash < 0 ? key : key.mid(slash + 1);
}

// An entry's line, followed by the line break.
void appendEntryLine(QStringView keyInSection, const IniDocument::Value &value, const QByteArray &eol, QByteArray &result)
{
    appendEscapedKey(keyInSection, result);
    result += '=';
    appendEscapedValue(value, result);
    result += eol;
}

void appendEntryLine(QStringView keyInSection, const QVariant &value, const QByteArray &eol, QByteArray &result)
{
    appendEscapedKey(keyInSection, result);
    result += '=';
    appendStoredValue(value, result);
    result += eol;
}

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// Whether a key read from a file is one a key asked for can name: those hold no leading,
// trailing or doubled '/'.
bool isReachable(QStringView key)
{
    if (key.isEmpty())
        return true;
    if (key.front() == u'/' || key.back() == u'/')
        return false;
    for (qsizetype i = 1; i < key.size(); ++i) {
        if (key[i] == u'/' && key[i - 1] == u'/')
            return false;
    }
    return true;
}

// The number of lines a text has at most, to make room for them at once.
qsizetype linesIn(const QByteArray &text)
{
    const qsizetype lineFeeds = text.count('\n');
    return 1 + (lineFeeds > 0 ? lineFeeds : text.count('\r'));
}
}

namespace Ledger
{
namespace
{
quint64 s_linesLookedAt = 0;
}

quint64 linesLookedAt()
{
    return s_linesLookedAt;
}

void lookAt(qsizetype lines)
{
    s_linesLookedAt += quint64(lines);
}
}

namespace
{
// The large buffers of the documents that went, for the documents to come. Freed, a large block
// goes back to the system, and the next document as large has each page of its own block mapped
// anew on first use: for a file of thousands of entries that takes longer than reading it.
template<typename Buffer>
class SparesOf
{
public:
    // One to hold the size given, as small as can be, else the largest of those not much larger;
    // an empty one when none is kept.
    Buffer take(qsizetype size)
    {
        const QMutexLocker locker(&m_mutex);
        const qsizetype limit = 4 * size + smallest / qsizetype(sizeof(typename Buffer::value_type));
        qsizetype best = -1;
        for (qsizetype i = 0; i < m_buffers.size(); ++i) {
            const qsizetype capacity = m_buffers.at(i).capacity();
            if (capacity > limit)
                continue;
            const qsizetype bestCapacity = best < 0 ? -1 : m_buffers.at(best).capacity();
            if (best < 0
                || (capacity >= size ? bestCapacity < size || capacity < bestCapacity : bestCapacity < size && capacity > bestCapacity))
                best = i;
        }
        return best < 0 ? Buffer() : m_buffers.takeAt(best);
    }

    explicit SparesOf(qsizetype count)
        : m_count(count)
    {
    }

    // Keeps the buffer when it is large and nothing else holds it: the largest few.
    void give(Buffer &buffer)
    {
        const qsizetype bytes = buffer.capacity() * qsizetype(sizeof(typename Buffer::value_type));
        if (bytes < smallest || bytes > largest || !buffer.isDetached())
            return;
        buffer.resize(0);
        const QMutexLocker locker(&m_mutex);
        m_buffers.append(std::move(buffer));
        if (m_buffers.size() > m_count) {
            const auto smaller = std::min_element(m_buffers.cbegin(), m_buffers.cend(), [](const Buffer &a, const Buffer &b) {
                return a.capacity() < b.capacity();
            });
            m_buffers.removeAt(smaller - m_buffers.cbegin());
        }
    }

private:
    // Smaller blocks are taken from and given back to the heap's free lists; the others are
    // kept up to what the heap gives from mapped memory at the most.
    static constexpr qsizetype smallest = 64 * 1024;
    static constexpr qsizetype largest = 32 * 1024 * 1024;
    const qsizetype m_count;
    QMutex m_mutex;
    QList<Buffer> m_buffers;
};

}

struct IniDocument::Spares {
    // Those of a file read and of the text a change made, for the texts of the next change.
    SparesOf<QByteArray> texts{3};
    // Those of a document of a file read and of one a change made.
    SparesOf<QList<Line>> lines{2};
    SparesOf<QList<Entry>> entries{2};
    SparesOf<QList<int>> index{2};
    SparesOf<QString> keys{2};
};

IniDocument::Spares &IniDocument::spares()
{
    // Never destroyed: documents may go as late as the process does.
    static Spares *const spares = new Spares;
    return *spares;
}

IniDocument &IniDocument::operator=(IniDocument other) noexcept
{
    // What this held goes with other, as a document that went.
    swap(other);
    return *this;
}

void IniDocument::swap(IniDocument &other) noexcept
{
    m_text.swap(other.m_text);
    m_lines.swap(other.m_lines);
    m_sections.swap(other.m_sections);
    m_entries.swap(other.m_entries);
    m_keys.swap(other.m_keys);
    m_index.swap(other.m_index);
    m_lastSectionOf.swap(other.m_lastSectionOf);
    std::swap(m_memory, other.m_memory);
    std::swap(m_entriesBeforeSections, other.m_entriesBeforeSections);
    std::swap(m_wellFormed, other.m_wellFormed);
}

IniDocument::~IniDocument()
{
    Spares &kept = spares();
    kept.texts.give(m_text);
    kept.lines.give(m_lines);
    kept.entries.give(m_entries);
    kept.index.give(m_index);
    kept.keys.give(m_keys);
}

IniDocument::IniDocument(const QByteArray &text)
    : m_text(text)
{
    // As QSettings does: the file is read for its section headers first (after a byte order
    // mark), then the part of each section on its own, the first part from the file's very start.
    struct Part {
        qsizetype start;
        qsizetype end;
        int section;
    };
    QList<Part> parts;
    QList<Line> headers;
    qsizetype pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype partStart = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
    // What the keys take at most, to make room for them at once.
    qsizetype keysSize = 0;
    qsizetype prefixSize = 0;
    while (readLine(text, text.size(), pos, start, end, equals)) {
        if (text.at(start) != '[') {
            if (equals >= 0)
                keysSize += prefixSize + equals - start;
            continue;
        }
        parts.append({partStart, start, int(m_sections.size()) - 1});
        const qsizetype close = text.indexOf(']', start);
        QByteArray name;
        if (close == -1 || close >= end) {
            m_wellFormed = false;
            name = text.mid(start + 1, end - start - 1);
        } else {
            name = text.mid(start + 1, close - start - 1);
        }
        name = name.trimmed();
        QString prefix;
        if (name.compare("general", Qt::CaseInsensitive) != 0) {
            if (name.compare("%general", Qt::CaseInsensitive) == 0)
                prefix = QString::fromLatin1(name.mid(1));
            else
                appendUnescapedKey(name, prefix);
            prefix += u'/';
        }
        Line line;
        line.kind = Line::Header;
        line.start = start;
        line.end = end;
        line.section = int(m_sections.size());
        prefixSize = prefix.size();
        m_sections.append({prefix, -1, -1});
        headers.append(line);
        partStart = end;
    }
    parts.append({partStart, text.size(), int(m_sections.size()) - 1});

    // The parts and the headers between them, in the order of the file; first an entry for each
    // entry line.
    const qsizetype lines = linesIn(text);
    Spares &kept = spares();
    m_lines = kept.lines.take(lines);
    m_entries = kept.entries.take(lines);
    m_keys = kept.keys.take(keysSize);
    m_lines.reserve(lines);
    m_entries.reserve(lines);
    m_keys.reserve(keysSize);
    for (qsizetype p = 0; p < parts.size(); ++p) {
        const Part &part = parts.at(p);
        const QString prefix = part.section < 0 ? QString() : m_sections.at(part.section).prefix;
        pos = part.start;
        while (readLine(text, part.end, pos, start, end, equals)) {
            Line line;
            line.start = start;
            line.end = end;
            line.section = part.section;
            if (equals == -1) {
                // A byte order mark alone on its line is none of QSettings' concern, nor ours.
                if (text.at(start) != ';' && !(start == 0 && end == 3 && text.startsWith("\xef\xbb\xbf")))
                    m_wellFormed = false;
            } else {
                qsizetype keyEnd = equals;
                while (keyEnd > start && (text.at(keyEnd - 1) == ' ' || text.at(keyEnd - 1) == '\t'))
                    --keyEnd;
                line.kind = Line::Entry;
                line.equals = equals;
                line.entry = int(m_entries.size());
                Entry entry;
                entry.keyStart = m_keys.size();
                m_keys += prefix;
                appendUnescapedKey(QByteArrayView(text).sliced(start, keyEnd - start), m_keys);
                entry.keySize = m_keys.size() - entry.keyStart;
                entry.line = int(m_lines.size());
                entry.lastLine = entry.line;
                m_entries.append(entry);
                if (line.section == -1)
                    m_entriesBeforeSections = true;
            }
            m_lines.append(line);
        }
        if (p < headers.size()) {
            Section &section = m_sections[headers.at(p).section];
            section.header = int(m_lines.size());
            m_lastSectionOf.insert(section.prefix, headers.at(p).section);
            m_lines.append(headers.at(p));
        }
    }
    for (int s = 0; s < m_sections.size(); ++s)
        m_sections[s].linesEnd = s + 1 < m_sections.size() ? m_sections.at(s + 1).header : int(m_lines.size());

    orderEntries();
    indexEntries();
    m_memory = text.size() + m_lines.capacity() * qsizetype(sizeof(Line)) + m_entries.capacity() * qsizetype(sizeof(Entry))
        + m_keys.capacity() * qsizetype(sizeof(QChar)) + m_index.capacity() * qsizetype(sizeof(int));
}

void IniDocument::orderEntries()
{
    // In the order of their keys: the keys of a file QSettings wrote are in order in each
    // section, each once, so the runs in order are merged, and merged into one only where they
    // are not one already (a stable merge: each key's lines stay in the order of the file).
    const auto byKey = [this](const Entry &a, const Entry &b) {
        return keyOf(a) < keyOf(b);
    };
    QList<qsizetype> runs{0};
    for (qsizetype i = 1; i < m_entries.size(); ++i) {
        if (!byKey(m_entries.at(i - 1), m_entries.at(i)))
            runs.append(i);
    }
    runs.append(m_entries.size());
    // Each key once where they were in order.
    bool once = runs.size() == 2;
    while (runs.size() > 2) {
        QList<qsizetype> merged;
        merged.reserve(runs.size() / 2 + 2);
        for (qsizetype r = 0; r + 1 < runs.size(); r += 2) {
            merged.append(runs.at(r));
            if (r + 2 < runs.size())
                std::inplace_merge(m_entries.begin() + runs.at(r), m_entries.begin() + runs.at(r + 1), m_entries.begin() + runs.at(r + 2),
                                   byKey);
        }
        merged.append(m_entries.size());
        runs = std::move(merged);
    }
    if (!once) {
        once = true;
        for (qsizetype i = 1; once && i < m_entries.size(); ++i)
            once = keyOf(m_entries.at(i - 1)) != keyOf(m_entries.at(i));
    }
    if (once) {
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            m_lines[m_entries.at(i).line].entry = int(i);
        return;
    }

    // QSettings reads the sections in the order of their names (the part before the first one
    // first), the entries of a section in the order of the file; of the same key, the last one
    // read counts.
    QList<int> rank(m_sections.size() + 1);
    {
        QList<int> sections(m_sections.size() + 1);
        std::iota(sections.begin(), sections.end(), -1);
        std::stable_sort(sections.begin(), sections.end(), [this](int a, int b) {
            return (a < 0 ? QString() : m_sections.at(a).prefix) < (b < 0 ? QString() : m_sections.at(b).prefix);
        });
        for (qsizetype i = 0; i < sections.size(); ++i)
            rank[sections.at(i) + 1] = int(i);
    }
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_entries.size(); ++kept) {
        Entry entry = m_entries.at(i);
        Line *winner = &m_lines[entry.line];
        winner->entry = int(kept);
        for (++i; i < m_entries.size() && keyOf(m_entries.at(i)) == keyOf(entry); ++i) {
            const int index = m_entries.at(i).line;
            Line &line = m_lines[index];
            line.entry = int(kept);
            line.previousOfKey = entry.lastLine;
            entry.lastLine = index;
            if (rank.at(line.section + 1) >= rank.at(winner->section + 1)) {
                entry.line = index;
                winner = &line;
            }
        }
        m_entries[kept] = entry;
    }
    m_entries.resize(kept);
}

namespace
{
// The hash of a key, made of its parts: FNV-1a of its UTF-16 code units.
class KeyHash
{
public:
    KeyHash &operator<<(QStringView text)
    {
        for (const QChar c : text)
            *this << c.unicode();
        return *this;
    }
    KeyHash &operator<<(char16_t c)
    {
        m_hash = (m_hash ^ c) * 16777619u;
        return *this;
    }
    quint32 value() const
    {
        return m_hash;
    }

private:
    quint32 m_hash = 2166136261u;
};
}

void IniDocument::indexEntries()
{
    qsizetype size = 8;
    while (size < 2 * m_entries.size())
        size *= 2;
    m_index = spares().index.take(size);
    m_index.fill(-1, size);
    const quint32 mask = quint32(size - 1);
    for (qsizetype e = 0; e < m_entries.size(); ++e) {
        quint32 slot = (KeyHash() << keyOf(m_entries.at(e))).value() & mask;
        while (m_index.at(slot) >= 0)
            slot = (slot + 1) & mask;
        m_index[slot] = int(e);
    }
}

template<typename Matches>
const IniDocument::Entry *IniDocument::lookUp(quint32 hash, Matches matches) const
{
    if (m_index.isEmpty())
        return nullptr;
    const quint32 mask = quint32(m_index.size() - 1);
    for (quint32 slot = hash & mask;; slot = (slot + 1) & mask) {
        const int e = m_index.at(slot);
        if (e < 0)
            return nullptr;
        if (matches(keyOf(m_entries.at(e))))
            return &m_entries.at(e);
    }
}

namespace
{
// The last few documents parsed through IniDocument::parsed() or made by a change, with the memory
// each takes and the file each was read from (empty for a text made by a change until the file
// is read as it): four at most, the last one of each file, and of large ones the last one only.
struct Recent {
    qsizetype memory;
    QString file;
    IniDocument document;
};
QMutex s_recentMutex;
QList<Recent> s_recent;
constexpr qsizetype largeDocument = 256 * 1024;

// Takes the documents remembered down to four, and to the first large one, or to no large one
// where large is false.
void forget(bool large)
{
    QList<Recent> gone;
    const QMutexLocker locker(&s_recentMutex);
    bool largeKept = !large;
    for (qsizetype i = 0; i < s_recent.size();) {
        const bool isLarge = s_recent.at(i).memory > largeDocument;
        if (i == 4 || (isLarge && largeKept)) {
            gone.append(s_recent.takeAt(i));
            continue;
        }
        largeKept = largeKept || isLarge;
        ++i;
    }
    // Freed once the lock is let go.
}

// Takes those of the file away, but the first where it is of the file.
void forgetFile(const QString &file, bool first)
{
    if (file.isEmpty())
        return;
    QList<Recent> gone;
    const QMutexLocker locker(&s_recentMutex);
    for (qsizetype i = first ? 0 : 1; i < s_recent.size();) {
        if (s_recent.at(i).file == file)
            gone.append(s_recent.takeAt(i));
        else
            ++i;
    }
    // Freed once the lock is let go.
}

void remember(const IniDocument &document, qsizetype memory, const QString &file)
{
    {
        const QMutexLocker locker(&s_recentMutex);
        s_recent.prepend({memory, file, document});
    }
    forgetFile(file, false);
    forget(true);
}

// Makes room for a large document about to be made of a text of the size given, before it is
// made: what the large ones it replaces took is then there to be used again.
void makeRoomFor(qsizetype textSize)
{
    // A document takes about four times its text (its lines, its keys and their order).
    if (4 * textSize > largeDocument)
        forget(false);
}
}

IniDocument IniDocument::parsed(const QByteArray &text, const QString &file)
{
    {
        QMutexLocker locker(&s_recentMutex);
        for (qsizetype i = 0; i < s_recent.size(); ++i) {
            if (s_recent.at(i).document.m_text == text) {
                s_recent.move(i, 0);
                if (!file.isEmpty())
                    s_recent.first().file = file;
                const IniDocument document = s_recent.constFirst().document;
                locker.unlock();
                forgetFile(file, false);
                return document;
            }
        }
    }
    // What was read of the file before is of no more use.
    forgetFile(file, true);
    makeRoomFor(text.size());
    const IniDocument document(text);
    remember(document, document.m_memory, file);
    return document;
}

std::pair<int, int> IniDocument::linesOf(int section) const
{
    if (section >= 0)
        return {m_sections.at(section).header + 1, m_sections.at(section).linesEnd};
    return {0, m_sections.isEmpty() ? int(m_lines.size()) : m_sections.first().header};
}

QByteArray IniDocument::lineBreak() const
{
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        if (m_text.at(i) == '\n')
            return QByteArrayLiteral("\n");
        if (m_text.at(i) == '\r')
            return i + 1 < m_text.size() && m_text.at(i + 1) == '\n' ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r");
    }
    return QByteArrayLiteral("\n");
}

bool IniDocument::isWellFormed() const
{
    return m_wellFormed;
}

QStringList IniDocument::keys() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        result.append(keyOf(entry).toString());
    return result;
}

const IniDocument::Entry *IniDocument::find(const QString &key) const
{
    return lookUp((KeyHash() << key).value(), [&key](QStringView entryKey) {
        return entryKey == key;
    });
}

IniDocument::Value IniDocument::valueOf(int line) const
{
    const Line &entry = m_lines.at(line);
    return unescapedValue(m_text, entry.equals + 1, entry.end);
}

QByteArrayView IniDocument::rawValueOf(int line) const
{
    const Line &entry = m_lines.at(line);
    return QByteArrayView(m_text).sliced(entry.equals + 1, entry.end - entry.equals - 1);
}

QVariant IniDocument::value(const QString &key) const
{
    Ledger::lookAt();
    const Entry *found = find(normalizedKey(key));
    if (!found)
        return QVariant();
    const Value value = valueOf(found->line);
    return value.isList ? listToVariant(value.texts) : textToVariant(value.texts.value(0));
}

QVariant IniDocument::value(const QString &group, const QString &key) const
{
    if (group.isEmpty() || key.isEmpty() || !isReachable(group) || !isReachable(key))
        return value(group.isEmpty() ? key : group + u'/' + key);
    // Looked up without making the full key.
    Ledger::lookAt();
    const Entry *found = lookUp((KeyHash() << group << u'/' << key).value(), [&group, &key](QStringView entryKey) {
        return entryKey.size() == group.size() + 1 + key.size() && entryKey.at(group.size()) == u'/' && entryKey.startsWith(group)
            && entryKey.endsWith(key);
    });
    if (!found)
        return QVariant();
    const Value value = valueOf(found->line);
    return value.isList ? listToVariant(value.texts) : textToVariant(value.texts.value(0));
}

bool IniDocument::hasEntriesIn(const QString &group, const std::function<bool(const QString &)> &counts) const
{
    const QString prefix = normalizedKey(group);
    const QString start = prefix.isEmpty() ? QString() : prefix + u'/';
    const Entry *end = m_entries.constData() + m_entries.size();
    const Entry *first = std::lower_bound(m_entries.constData(), end, start, [this](const Entry &entry, const QString &key) {
        return keyOf(entry) < key;
    });
    for (const Entry *it = first; it != end && keyOf(*it).startsWith(start); ++it) {
        Ledger::lookAt();
        if (counts(keyOf(*it).mid(start.size()).toString()))
            return true;
    }
    return false;
}

QString IniDocument::normalizedKey(const QString &key)
{
    if (isReachable(key))
        return key;
    QString result;
    result.reserve(key.size());
    for (const QChar c : key) {
        if (c == u'/' && (result.isEmpty() || result.endsWith(u'/')))
            continue;
        result += c;
    }
    if (result.endsWith(u'/'))
        result.chop(1);
    return result;
}

struct IniDocument::Change {
    // As the document names entries.
    QString key;
    // The new value (in the changes), none for an entry to delete.
    const QVariant *value = nullptr;
};

template<typename Next>
bool IniDocument::holdsChanged(const IniDocument &before, Next next) const
{
    const auto reachableFrom = [](const IniDocument &document, qsizetype i) {
        while (i < document.m_entries.size() && !isReachable(document.keyOf(document.m_entries.at(i))))
            ++i;
        return i;
    };
    qsizetype old = reachableFrom(before, 0);
    qsizetype now = reachableFrom(*this, 0);
    std::optional<Change> coming = next();
    while (true) {
        // The next entry there should be: a change's, or one that was there and stays.
        std::optional<Change> change;
        const Entry *kept = nullptr;
        if (coming && (old == before.m_entries.size() || !(before.keyOf(before.m_entries.at(old)) < coming->key))) {
            change = std::move(coming);
            coming = next();
            if (old < before.m_entries.size() && before.keyOf(before.m_entries.at(old)) == change->key)
                old = reachableFrom(before, old + 1);
            if (!change->value)
                continue;
        } else if (old < before.m_entries.size()) {
            kept = &before.m_entries.at(old);
            old = reachableFrom(before, old + 1);
        } else {
            return now == m_entries.size();
        }
        if (now == m_entries.size())
            return false;
        const Entry &entry = m_entries.at(now);
        if (keyOf(entry) != (change ? QStringView(change->key) : before.keyOf(*kept)))
            return false;
        if (change) {
            if (!isStoredAs(valueOf(entry.line), *change->value))
                return false;
        } else if (rawValueOf(entry.line) != before.rawValueOf(kept->line) && valueOf(entry.line) != before.valueOf(kept->line)) {
            // The same text decodes alike; a text spelled otherwise may still say the same.
            return false;
        }
        now = reachableFrom(*this, now + 1);
    }
}

bool IniDocument::holds(const QMap<QString, Value> &entries) const
{
    auto it = entries.cbegin();
    for (const Entry &entry : m_entries) {
        if (!isReachable(keyOf(entry)))
            continue;
        while (it != entries.cend() && !isReachable(it.key()))
            ++it;
        if (it == entries.cend() || it.key() != keyOf(entry) || *it != valueOf(entry.line))
            return false;
        ++it;
    }
    while (it != entries.cend() && !isReachable(it.key()))
        ++it;
    return it == entries.cend();
}

std::optional<QByteArray> IniDocument::withChanges(const Changes &changes) const
{
    // Each key of the changes names an entry of its own, in their order, as the keys a program
    // gives do. Where one does not ("a//b" names "a/b"), they are taken by the key of the entry
    // each names, in the order these first come; of keys naming the same entry, the last one's
    // value counts.
    const bool renamed = std::any_of(changes.keyBegin(), changes.keyEnd(), [](const QString &key) {
        return !isReachable(key);
    });
    QList<Change> changed;
    QList<const Change *> byKey;
    if (renamed) {
        QHash<QString, qsizetype> named;
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            const QString key = normalizedKey(it.key());
            if (key.isEmpty())
                continue;
            const QVariant *value = it->has_value() ? &**it : nullptr;
            const auto known = named.constFind(key);
            if (known != named.cend()) {
                changed[*known].value = value;
                continue;
            }
            named.insert(key, changed.size());
            changed.append({key, value});
        }
        for (const Change &change : std::as_const(changed))
            byKey.append(&change);
        std::sort(byKey.begin(), byKey.end(), [](const Change *a, const Change *b) {
            return a->key < b->key;
        });
    }
    // Each change, in the order of the first key naming its entry.
    const auto forEachChange = [&](auto &&take) {
        if (renamed) {
            for (const Change &change : std::as_const(changed))
                take(change.key, change.value);
            return;
        }
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            if (!it.key().isEmpty())
                take(it.key(), it->has_value() ? &**it : nullptr);
        }
    };
    // The changes in the order of their keys, one after the other; nothing after the last.
    const auto inKeyOrder = [&] {
        auto it = changes.cbegin();
        qsizetype next = 0;
        return [&, it, next]() mutable -> std::optional<Change> {
            if (renamed)
                return next < byKey.size() ? std::optional<Change>(*byKey.at(next++)) : std::nullopt;
            while (it != changes.cend() && it.key().isEmpty())
                ++it;
            if (it == changes.cend())
                return std::nullopt;
            const Change change{it.key(), it->has_value() ? &**it : nullptr};
            ++it;
            return change;
        };
    };

    const qsizetype bom = m_text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    const QByteArray eol = lineBreak();
    // Where the line of the file holding a position begins, and where a line ends with its line
    // break.
    const auto lineBegin = [&](qsizetype pos) {
        while (pos > bom && !isLineBreak(m_text.at(pos - 1)))
            --pos;
        // A byte order mark stays.
        return qMax(pos, bom);
    };
    const auto withLineBreak = [&](qsizetype pos) {
        if (pos < m_text.size() && isLineBreak(m_text.at(pos))) {
            const char first = m_text.at(pos++);
            if (pos < m_text.size() && isLineBreak(m_text.at(pos)) && m_text.at(pos) != first)
                ++pos;
        }
        return pos;
    };

    // A part of texts.
    struct Part {
        qsizetype start;
        qsizetype size;
    };
    // The texts the edits put in place, one after the other in one buffer.
    struct Edit {
        qsizetype start;
        qsizetype end;
        qsizetype textStart = 0;
        qsizetype textSize = 0;
        // Lines added: a line break first where eolFirst, the last one's left out where
        // eolLast is false.
        const QList<Part> *lines = nullptr;
        bool eolFirst = false;
        bool eolLast = true;
    };
    QByteArray texts = spares().texts.take(64 * changes.size());
    QList<Edit> edits;
    QList<bool> removed(m_lines.size(), false);
    QList<int> removedLines;
    // The lines to add, each with its line break, as the parts of texts holding them: by section
    // (-1: the entries before the first one), and by the name of a section to make.
    using Parts = QList<Part>;
    QMap<int, Parts> added;
    QMap<QString, Parts> newSections;
    const auto appendParts = [&texts](const Parts &parts, QByteArray &result, qsizetype leaveOut = 0) {
        for (qsizetype i = 0; i < parts.size(); ++i)
            result.append(texts.constData() + parts.at(i).start, parts.at(i).size - (i + 1 == parts.size() ? leaveOut : 0));
    };
    // Where the lines of the last section named go.
    Parts *addTo = nullptr;
    QString addToSection;

    forEachChange([&](const QString &key, const QVariant *value) {
        Ledger::lookAt();
        const bool keep = value != nullptr;
        const Entry *entry = find(key);
        // Of several lines of the key, the one the file reads last stays.
        const int last = entry ? entry->lastLine : -1;
        for (int i = last; i >= 0; i = m_lines.at(i).previousOfKey) {
            Ledger::lookAt();
            removed[i] = !keep || i != last;
            if (removed.at(i))
                removedLines.append(i);
        }
        if (!keep)
            return;
        if (last >= 0) {
            // The key as the file spells it stays; the value is written anew.
            const Line &line = m_lines.at(last);
            const qsizetype textStart = texts.size();
            texts.append(m_text.constData() + line.start, line.equals + 1 - line.start);
            appendStoredValue(*value, texts);
            edits.append({line.start, line.end, textStart, texts.size() - textStart});
            return;
        }
        // A new entry goes at the end of the last part of its section, or into a new section.
        const qsizetype slash = key.indexOf(u'/');
        const QStringView section = slash < 0 ? QStringView() : QStringView(key).left(slash);
        if (!addTo || section != addToSection) {
            const QString prefix = slash < 0 ? QString() : section.toString() + u'/';
            int target = m_lastSectionOf.value(prefix, -2);
            if (target == -2 && prefix.isEmpty() && m_entriesBeforeSections)
                target = -1;
            addTo = target == -2 ? &newSections[section.toString()] : &added[target];
            addToSection = section.toString();
        }
        const qsizetype start = texts.size();
        appendEntryLine(keyInSection(key), *value, eol, texts);
        // Lines one after the other in texts make one part.
        if (!addTo->isEmpty() && addTo->constLast().start + addTo->constLast().size == start)
            addTo->last().size += texts.size() - start;
        else
            addTo->append({start, texts.size() - start});
    });

    // A section all of whose entries go, with nothing else in it (a comment, a line of
    // something else), goes as a whole.
    QList<bool> sectionGone(m_sections.size(), false);
    QList<bool> sectionChecked(m_sections.size(), false);
    for (const int removedLine : std::as_const(removedLines)) {
        const int s = m_lines.at(removedLine).section;
        if (s < 0 || sectionChecked.at(s) || added.contains(s))
            continue;
        sectionChecked[s] = true;
        const int header = m_sections.at(s).header;
        const auto [first, linesEnd] = linesOf(s);
        QList<std::pair<qsizetype, qsizetype>> covered{{lineBegin(m_lines.at(header).start), withLineBreak(m_lines.at(header).end)}};
        bool allGone = true;
        for (int i = first; allGone && i < linesEnd; ++i) {
            Ledger::lookAt();
            allGone = m_lines.at(i).kind == Line::Entry && removed.at(i);
            covered.append({lineBegin(m_lines.at(i).start), withLineBreak(m_lines.at(i).end)});
        }
        const qsizetype regionEnd = s + 1 < m_sections.size() ? lineBegin(m_lines.at(m_sections.at(s + 1).header).start) : m_text.size();
        qsizetype pos = covered.first().first;
        for (const auto &range : std::as_const(covered)) {
            for (; allGone && pos < range.first; ++pos)
                allGone = isBlank(m_text.at(pos));
            pos = qMax(pos, range.second);
        }
        for (; allGone && pos < regionEnd; ++pos)
            allGone = isBlank(m_text.at(pos));
        if (!allGone)
            continue;
        sectionGone[s] = true;
        qsizetype start = lineBegin(m_lines.at(header).start);
        qsizetype end = m_text.size();
        if (s + 1 < m_sections.size()) {
            end = regionEnd;
        } else {
            // The last section: the blank lines before it go too, the line break of the line
            // before it stays.
            while (start > bom) {
                qsizetype previous = start - 1;
                if (m_text.at(previous) == '\n' && previous > bom && m_text.at(previous - 1) == '\r')
                    --previous;
                const qsizetype begin = lineBegin(previous);
                bool blank = true;
                for (qsizetype i = begin; blank && i < previous; ++i)
                    blank = m_text.at(i) == ' ' || m_text.at(i) == '\t';
                if (!blank)
                    break;
                start = begin;
            }
        }
        edits.append({start, end});
    }
    for (const int i : std::as_const(removedLines)) {
        const Line &line = m_lines.at(i);
        if (!(line.section >= 0 && sectionGone.at(line.section)))
            edits.append({lineBegin(line.start), withLineBreak(line.end)});
    }
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        // After the last entry that stays, else after the header.
        const auto [first, linesEnd] = linesOf(it.key());
        int anchor = it.key() >= 0 ? m_sections.at(it.key()).header : -1;
        for (int i = linesEnd - 1; i >= first; --i) {
            Ledger::lookAt();
            if (m_lines.at(i).kind == Line::Entry && !removed.at(i)) {
                anchor = i;
                break;
            }
        }
        Edit edit{0, 0};
        edit.lines = &it.value();
        if (anchor < 0) {
            // The entries before the first section all go: the new ones come before the first
            // section (or at the end), where nothing goes.
            const qsizetype at = m_sections.isEmpty() ? m_text.size() : lineBegin(m_lines.at(m_sections.first().header).start);
            edit.start = edit.end = at;
            edit.eolFirst = at > bom && !isLineBreak(m_text.at(at - 1));
            edits.append(edit);
            continue;
        }
        // On lines of their own after the anchor's, which stays as it is (with what follows it
        // on its line, a comment).
        qsizetype at = m_lines.at(anchor).end;
        while (at < m_text.size() && !isLineBreak(m_text.at(at)))
            ++at;
        if (at < m_text.size()) {
            at = withLineBreak(at);
        } else {
            // At the end of a text without a line break after its last line: each line after one.
            edit.eolFirst = true;
            edit.eolLast = false;
        }
        edit.start = edit.end = at;
        edits.append(edit);
    }

    // From the end of the text to its start; what goes as a whole takes what goes within it.
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        return a.start > b.start || (a.start == b.start && a.end > b.end);
    });
    qsizetype limit = m_text.size();
    QList<Edit> made;
    made.reserve(edits.size());
    bool meet = false;
    for (const Edit &edit : std::as_const(edits)) {
        if (edit.end > limit) {
            // Within or across a part that went already: only removals may meet (else the text
            // is written anew, below).
            meet = meet || edit.textSize > 0 || edit.lines;
            if (edit.start < limit)
                made.append({edit.start, limit});
        } else {
            made.append(edit);
        }
        limit = qMin(limit, edit.start);
    }
    const qsizetype resultSize = m_text.size() + texts.size() + 64 * newSections.size() + 2 * eol.size() * (added.size() + 1);
    QByteArray result = spares().texts.take(resultSize);
    result.reserve(resultSize);
    qsizetype done = 0;
    for (auto it = made.crbegin(); it != made.crend(); ++it) {
        result.append(m_text.constData() + done, it->start - done);
        if (it->lines) {
            if (it->eolFirst)
                result += eol;
            appendParts(*it->lines, result, it->eolLast ? 0 : eol.size());
        } else {
            result.append(texts.constData() + it->textStart, it->textSize);
        }
        done = it->end;
    }
    result.append(m_text.constData() + done, m_text.size() - done);
    if (!newSections.isEmpty()) {
        if (result.size() > bom && !isLineBreak(result.back()))
            result += eol;
        bool blankBefore = result.size() <= bom || result.endsWith(eol + eol) || result.endsWith("\n\n") || result.endsWith("\r\n\r\n");
        for (auto it = newSections.cbegin(); it != newSections.cend(); ++it) {
            if (!blankBefore)
                result += eol;
            blankBefore = false;
            result += sectionHeader(it.key());
            result += eol;
            appendParts(it.value(), result);
        }
    }
    spares().texts.give(texts);
    makeRoomFor(meet ? 0 : result.size());
    const IniDocument changedDocument(meet ? QByteArray() : result);
    if (!meet && changedDocument.holdsChanged(*this, inKeyOrder())) {
        // What a sync reads back once it wrote it.
        remember(changedDocument, changedDocument.m_memory, QString());
        return result;
    }

    // The text around the changes reads otherwise once they are made (a quote or an escaped
    // line break left open at its end): written anew, as QSettings would, from what it holds
    // (but for entries no key can name).
    QMap<QString, Value> expected;
    for (const Entry &entry : m_entries) {
        if (isReachable(keyOf(entry)))
            expected.insert(keyOf(entry).toString(), valueOf(entry.line));
    }
    forEachChange([&expected](const QString &key, const QVariant *value) {
        if (value)
            expected.insert(key, storedValue(*value));
        else
            expected.remove(key);
    });
    QStringList order;
    QSet<QString> ordered;
    for (const Line &line : m_lines) {
        if (line.kind == Line::Entry) {
            const QString section = sectionOf(keyOf(m_entries.at(line.entry)));
            if (!ordered.contains(section)) {
                ordered.insert(section);
                order.append(section);
            }
        }
    }
    QMap<QString, QByteArray> sections;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString section = sectionOf(it.key());
        if (!ordered.contains(section)) {
            ordered.insert(section);
            order.append(section);
        }
        appendEntryLine(keyInSection(it.key()), it.value(), eol, sections[section]);
    }
    QByteArray rewritten;
    for (const QString &section : std::as_const(order)) {
        if (!sections.contains(section))
            continue;
        if (!rewritten.isEmpty())
            rewritten += eol;
        rewritten += sectionHeader(section) + eol;
        rewritten += sections.value(section);
    }
    if (IniDocument(rewritten).holds(expected))
        return rewritten;
    return std::nullopt;
}

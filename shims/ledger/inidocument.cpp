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
IniDocument::Value unescapedValue(const QByteArray &data, qsizetype from, qsizetype to)
{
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

void appendEscapedKey(const QString &key, QByteArray &result)
{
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
void appendEscapedText(const QString &text, QByteArray &result)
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

QString sectionOf(const QString &key)
{
    const qsizetype slash = key.indexOf(u'/');
    return slash < 0 ? QString() : key.left(slash);
}

QString keyInSection(const QString &key)
{
    const qsizetype slash = key.indexOf(u'/');
    return slash < 0 ? key : key.mid(slash + 1);
}

QByteArray entryLine(const QString &keyInSection, const IniDocument::Value &value)
{
    QByteArray line;
    appendEscapedKey(keyInSection, line);
    line += '=';
    appendEscapedValue(value, line);
    return line;
}

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// Whether a key read from a file is one a key asked for can name: those hold no leading,
// trailing or doubled '/'.
bool isReachable(const QString &key)
{
    return !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QLatin1String("//"));
}

// Whether both hold the same entries that a key can name.
bool sameReachable(const QMap<QString, IniDocument::Value> &a, const QMap<QString, IniDocument::Value> &b)
{
    auto i = a.cbegin();
    auto j = b.cbegin();
    while (true) {
        while (i != a.cend() && !isReachable(i.key()))
            ++i;
        while (j != b.cend() && !isReachable(j.key()))
            ++j;
        if (i == a.cend() || j == b.cend())
            return i == a.cend() && j == b.cend();
        if (i.key() != j.key() || i.value() != j.value())
            return false;
        ++i;
        ++j;
    }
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

IniDocument::IniDocument(const QByteArray &text)
    : m_text(text)
{
    // As QSettings does: the file is read for its section headers first (after a byte order
    // mark), then the part of each section on its own, the first part from the file's very start.
    struct Part {
        qsizetype start;
        qsizetype end;
        int section;
        // Its entries: [first, end) of those read.
        qsizetype firstRead = 0;
        qsizetype endRead = 0;
    };
    QList<Part> parts;
    QList<Line> headers;
    qsizetype pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype partStart = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
    while (readLine(text, text.size(), pos, start, end, equals)) {
        if (text.at(start) != '[')
            continue;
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
        m_sections.append({prefix, -1, -1});
        headers.append(line);
        partStart = end;
    }
    parts.append({partStart, text.size(), int(m_sections.size()) - 1});

    struct Read {
        QString key;
        Value value;
    };
    QList<Read> read;
    // The parts and the headers between them, in the order of the file.
    for (qsizetype p = 0; p < parts.size(); ++p) {
        Part &part = parts[p];
        const QString prefix = part.section < 0 ? QString() : m_sections.at(part.section).prefix;
        part.firstRead = read.size();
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
                line.key = prefix;
                appendUnescapedKey(QByteArrayView(text).sliced(start, keyEnd - start), line.key);
                const auto last = m_lastLineOfKey.find(line.key);
                line.previousOfKey = last == m_lastLineOfKey.end() ? -1 : *last;
                m_lastLineOfKey.insert(line.key, int(m_lines.size()));
                if (line.section == -1)
                    m_entriesBeforeSections = true;
                read.append({line.key, unescapedValue(text, equals + 1, end)});
            }
            m_lines.append(line);
        }
        part.endRead = read.size();
        if (p < headers.size()) {
            Section &section = m_sections[headers.at(p).section];
            section.header = int(m_lines.size());
            m_lastSectionOf.insert(section.prefix, headers.at(p).section);
            m_lines.append(headers.at(p));
        }
    }
    for (int s = 0; s < m_sections.size(); ++s)
        m_sections[s].linesEnd = s + 1 < m_sections.size() ? m_sections.at(s + 1).header : int(m_lines.size());

    // QSettings reads the sections in the order of their names, and the entries of a section in
    // the order of the file; of the same key, the last one read counts.
    QList<qsizetype> order(parts.size());
    for (qsizetype p = 0; p < parts.size(); ++p)
        order[p] = p;
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int sa = parts.at(a).section;
        const int sb = parts.at(b).section;
        return (sa < 0 ? QString() : m_sections.at(sa).prefix) < (sb < 0 ? QString() : m_sections.at(sb).prefix);
    });
    for (const qsizetype p : std::as_const(order)) {
        for (qsizetype r = parts.at(p).firstRead; r < parts.at(p).endRead; ++r)
            m_entries.insert(read.at(r).key, read.at(r).value);
    }
}

namespace
{
// The last few documents parsed through IniDocument::parsed() or made by a change, with the size
// of their texts: four at most, and of large files the last one only.
QMutex s_recentMutex;
QList<std::pair<qsizetype, IniDocument>> s_recent;
constexpr qsizetype recentTexts = 8 * 1024 * 1024;

void remember(const IniDocument &document, qsizetype size)
{
    const QMutexLocker locker(&s_recentMutex);
    s_recent.prepend({size, document});
    qsizetype total = 0;
    for (qsizetype i = 0; i < s_recent.size(); ++i) {
        total += s_recent.at(i).first;
        if (i == 4 || (i > 0 && total > recentTexts)) {
            s_recent.resize(i);
            break;
        }
    }
}
}

IniDocument IniDocument::parsed(const QByteArray &text)
{
    {
        const QMutexLocker locker(&s_recentMutex);
        for (qsizetype i = 0; i < s_recent.size(); ++i) {
            if (s_recent.at(i).second.m_text == text) {
                s_recent.move(i, 0);
                return s_recent.constFirst().second;
            }
        }
    }
    const IniDocument document(text);
    remember(document, text.size());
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
    return m_entries.keys();
}

QVariant IniDocument::value(const QString &key) const
{
    Ledger::lookAt();
    const auto found = m_entries.constFind(normalizedKey(key));
    if (found == m_entries.cend())
        return QVariant();
    return found->isList ? listToVariant(found->texts) : textToVariant(found->texts.value(0));
}

bool IniDocument::hasEntriesIn(const QString &group, const std::function<bool(const QString &)> &counts) const
{
    const QString prefix = normalizedKey(group);
    const QString start = prefix.isEmpty() ? QString() : prefix + u'/';
    for (auto it = m_entries.lowerBound(start); it != m_entries.cend() && it.key().startsWith(start); ++it) {
        Ledger::lookAt();
        if (counts(it.key().mid(start.size())))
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

std::optional<QByteArray> IniDocument::withChanges(const Changes &changes) const
{
    QMap<QString, Value> expected = m_entries;
    QStringList changed;
    QSet<QString> seen;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const QString key = normalizedKey(it.key());
        if (key.isEmpty())
            continue;
        if (it->has_value())
            expected.insert(key, storedValue(**it));
        else
            expected.remove(key);
        if (!seen.contains(key)) {
            seen.insert(key);
            changed.append(key);
        }
    }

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

    struct Edit {
        qsizetype start;
        qsizetype end;
        QByteArray text;
    };
    QList<Edit> edits;
    QList<bool> removed(m_lines.size(), false);
    QList<int> removedLines;
    QMap<int, QList<QByteArray>> added; // section (-1: the entries before the first one) -> lines
    QMap<QString, QList<QByteArray>> newSections;

    for (const QString &key : std::as_const(changed)) {
        Ledger::lookAt();
        const bool keep = expected.contains(key);
        // Of several lines of the key, the one the file reads last stays.
        const int last = m_lastLineOfKey.value(key, -1);
        for (int i = last; i >= 0; i = m_lines.at(i).previousOfKey) {
            Ledger::lookAt();
            removed[i] = !keep || i != last;
            if (removed.at(i))
                removedLines.append(i);
        }
        if (!keep)
            continue;
        if (last >= 0) {
            // The key as the file spells it stays; the value is written anew.
            const Line &line = m_lines.at(last);
            QByteArray text = m_text.mid(line.start, line.equals + 1 - line.start);
            appendEscapedValue(expected.value(key), text);
            edits.append({line.start, line.end, text});
            continue;
        }
        // A new entry goes at the end of the last part of its section, or into a new section.
        const QString prefix = key.contains(u'/') ? sectionOf(key) + u'/' : QString();
        int target = m_lastSectionOf.value(prefix, -2);
        if (target == -2 && prefix.isEmpty() && m_entriesBeforeSections)
            target = -1;
        const QByteArray line = entryLine(keyInSection(key), expected.value(key));
        if (target == -2)
            newSections[sectionOf(key)].append(line);
        else
            added[target].append(line);
    }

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
        edits.append({start, end, {}});
    }
    for (const int i : std::as_const(removedLines)) {
        const Line &line = m_lines.at(i);
        if (!(line.section >= 0 && sectionGone.at(line.section)))
            edits.append({lineBegin(line.start), withLineBreak(line.end), {}});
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
        QByteArray text;
        if (anchor < 0) {
            // The entries before the first section all go: the new ones come before the first
            // section (or at the end), where nothing goes.
            const qsizetype at = m_sections.isEmpty() ? m_text.size() : lineBegin(m_lines.at(m_sections.first().header).start);
            if (at > bom && !isLineBreak(m_text.at(at - 1)))
                text += eol;
            for (const QByteArray &line : it.value())
                text += line + eol;
            edits.append({at, at, text});
            continue;
        }
        // On lines of their own after the anchor's, which stays as it is (with what follows it
        // on its line, a comment).
        qsizetype at = m_lines.at(anchor).end;
        while (at < m_text.size() && !isLineBreak(m_text.at(at)))
            ++at;
        if (at < m_text.size()) {
            at = withLineBreak(at);
            for (const QByteArray &line : it.value())
                text += line + eol;
        } else {
            for (const QByteArray &line : it.value())
                text += eol + line;
        }
        edits.append({at, at, text});
    }

    // From the end of the text to its start; what goes as a whole takes what goes within it.
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        return a.start > b.start || (a.start == b.start && a.end > b.end);
    });
    qsizetype limit = m_text.size();
    QList<Edit> made;
    bool meet = false;
    for (Edit &edit : edits) {
        if (edit.end > limit) {
            // Within or across a part that went already: only removals may meet (else the text
            // is written anew, below).
            meet = meet || !edit.text.isEmpty();
            if (edit.start < limit)
                made.append({edit.start, limit, {}});
        } else {
            made.append(std::move(edit));
        }
        limit = qMin(limit, edit.start);
    }
    QByteArray result;
    result.reserve(m_text.size() + 64 * qsizetype(changed.size()));
    qsizetype done = 0;
    for (auto it = made.crbegin(); it != made.crend(); ++it) {
        result.append(m_text.constData() + done, it->start - done);
        result += it->text;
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
            result += sectionHeader(it.key()) + eol;
            for (const QByteArray &line : it.value())
                result += line + eol;
        }
    }
    const IniDocument changedDocument(meet ? QByteArray() : result);
    if (!meet && sameReachable(changedDocument.m_entries, expected)) {
        // What a sync reads back once it wrote it.
        remember(changedDocument, result.size());
        return result;
    }

    // The text around the changes reads otherwise once they are made (a quote or an escaped
    // line break left open at its end): written anew, as QSettings would, from what it holds
    // (but for entries no key can name).
    QStringList order;
    QSet<QString> ordered;
    for (const Line &line : m_lines) {
        if (line.kind == Line::Entry) {
            const QString section = sectionOf(line.key);
            if (!ordered.contains(section)) {
                ordered.insert(section);
                order.append(section);
            }
        }
    }
    QMap<QString, QList<QByteArray>> sections;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!isReachable(it.key()))
            continue;
        const QString section = sectionOf(it.key());
        if (!ordered.contains(section)) {
            ordered.insert(section);
            order.append(section);
        }
        sections[section].append(entryLine(keyInSection(it.key()), it.value()));
    }
    QByteArray rewritten;
    for (const QString &section : std::as_const(order)) {
        if (!sections.contains(section))
            continue;
        if (!rewritten.isEmpty())
            rewritten += eol;
        rewritten += sectionHeader(section) + eol;
        for (const QByteArray &line : sections.value(section))
            rewritten += line + eol;
    }
    if (sameReachable(IniDocument(rewritten).m_entries, expected))
        return rewritten;
    return std::nullopt;
}

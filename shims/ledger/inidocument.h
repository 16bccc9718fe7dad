#pragma once

#include "ledger_export.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// The text of a configuration file in the INI format of QSettings (IniFormat), read and changed
// here, in memory: QSettings would parse only a file, and keeps what it read of a path for the
// whole process.
//
// It reads a text as QSettings does, quirks included (a later entry of a key wins, text after an
// unquoted ';' is a comment, "@Invalid()" and "@Rect(...)" are values of other types), so that
// files written by QSettings read back unchanged. A change rewrites only the lines of the
// entries it changes: every other line (other entries, comments, lines it cannot read) stays
// byte for byte where it was.
class IniDocument
{
public:
    // An entry as the file spells it, its escapes undone: one text, or the texts of a list.
    struct Value {
        QStringList texts;
        bool isList = false;

        bool operator==(const Value &other) const
        {
            return isList == other.isList && texts == other.texts;
        }
        bool operator!=(const Value &other) const
        {
            return !(*this == other);
        }
    };

    // Full key ("group/key") -> the new value (a QString or a QStringList), or nothing for an
    // entry to delete.
    using Changes = QMap<QString, std::optional<QVariant>>;

    IniDocument() = default;
    explicit IniDocument(const QByteArray &text);
    IniDocument(const IniDocument &) = default;
    IniDocument(IniDocument &&) = default;
    IniDocument &operator=(IniDocument other) noexcept;
    ~IniDocument();
    void swap(IniDocument &other) noexcept;
    // The same, for a text read or made lately again as it was (a file opened again, the text
    // a change made and that was written) without parsing it again. What was read before of the
    // file named, as another text, is not kept for that any more.
    static IniDocument parsed(const QByteArray &text, const QString &file = QString());

    // False when a line could not be read (a line without '=', a section name without ']'); the
    // entries of the other lines are there all the same.
    bool isWellFormed() const;
    // Every full key, in no particular order.
    QStringList keys() const;
    // The entry as QSettings::value() gives it: a QString or a QStringList, a list of values of
    // other types when an item names one ("@Invalid()"), a value of another type for "@Rect(...)",
    // "@ByteArray(...)", "@Variant(...)" and the like; invalid when missing.
    QVariant value(const QString &key) const;
    // The same as value() of the key in the group ("group/key"; the key alone in the empty group).
    QVariant value(const QString &group, const QString &key) const;

    // Whether the group holds an entry that counts (given the key within the group), of those the
    // text holds: the entries of the empty group are all of them.
    bool hasEntriesIn(const QString &group, const std::function<bool(const QString &)> &counts) const;

    // The text with the changes made, or nothing when they could not be made into text that reads
    // back as it should (never the case for text that QSettings wrote).
    std::optional<QByteArray> withChanges(const Changes &changes) const;

    // As QSettings: no leading, trailing or doubled '/'.
    static QString normalizedKey(const QString &key);

private:
    // Kept small and free of allocations of their own: a document is held for every file open,
    // and a sync parses the text it writes as well. Values are decoded from the text when asked
    // for (QSettings too keeps the raw text of each value until it is read).
    struct Line {
        enum Kind : quint8 { Header, Entry, Other };
        Kind kind = Other;
        // The section (index into m_sections) the line belongs to, -1 before the first one.
        int section = -1;
        // The line of the same key before this one, -1 for none.
        int previousOfKey = -1;
        // An entry's key: index into m_entries.
        int entry = -1;
        // The logical line: from its first character that is no blank to its end (a line may go
        // on over several lines of the file: an escaped line break, a quoted one).
        qsizetype start = 0;
        qsizetype end = 0;
        // An entry's first '=' outside quotes.
        qsizetype equals = -1;
    };
    // One for each full key the text holds.
    struct Entry {
        // Its key: in m_keys.
        qsizetype keyStart = 0;
        qsizetype keySize = 0;
        // The line whose value counts (that QSettings reads last), and the last line of the key
        // in the file.
        int line = -1;
        int lastLine = -1;
    };
    struct Section {
        // What the section puts before the keys of its entries: "" for [General], else its
        // name and '/'.
        QString prefix;
        int header; // index into m_lines
        int linesEnd; // index into m_lines after its last line
    };
    struct Change;
    // The large buffers of documents that went, for those to come.
    struct Spares;
    static Spares &spares();

    // The lines of the section, -1 for those before the first one: [first, end).
    std::pair<int, int> linesOf(int section) const;
    // The line break the file uses: that of its first line.
    QByteArray lineBreak() const;
    QStringView keyOf(const Entry &entry) const
    {
        return QStringView(m_keys).mid(entry.keyStart, entry.keySize);
    }
    // Puts the entries in the order of their keys, each key once.
    void orderEntries();
    // Makes m_index.
    void indexEntries();
    // The entry of the key, or nothing.
    const Entry *find(const QString &key) const;
    // The entry whose key has the hash and matches, or nothing.
    template<typename Matches>
    const Entry *lookUp(quint32 hash, Matches matches) const;
    // The value an entry line holds, and its text as the file spells it.
    Value valueOf(int line) const;
    QByteArrayView rawValueOf(int line) const;
    // Whether the document holds what the other held, with the changes made, of the entries a
    // key can name (next() gives the changes in the order of their keys, nothing after the last).
    template<typename Next>
    bool holdsChanged(const IniDocument &before, Next next) const;
    // Whether the document holds these entries, of those a key can name.
    bool holds(const QMap<QString, Value> &entries) const;

    QByteArray m_text;
    // In the order of the file.
    QList<Line> m_lines;
    QList<Section> m_sections;
    // In the order of their keys.
    QList<Entry> m_entries;
    // The keys of the entries, one after the other.
    QString m_keys;
    // The entries by the hash of their keys (open addressing; -1 for none).
    QList<int> m_index;
    // Section prefix -> its last section.
    QHash<QString, int> m_lastSectionOf;
    // About the memory the document takes.
    qsizetype m_memory = 0;
    bool m_entriesBeforeSections = false;
    bool m_wellFormed = true;
};

namespace Ledger
{
// How many lines of configuration text, and entries of configurations, were looked at in this
// process: the work reading and changing files takes, which tests hold against their sizes.
LEDGER_EXPORT quint64 linesLookedAt();
void lookAt(qsizetype lines = 1);
}

// The configuration files of the stand-in are INI files as QSettings (IniFormat) reads and writes
// them: what QSettings wrote (earlier versions of the stand-in wrote through it) reads back
// unchanged, and what a sync writes reads back in QSettings as it was written. QSettings serves
// here as the reference only.
#include <nconfiggroup.h>

#include "filecontents.h"
#include "inidocument.h"
#include "lineargrowth.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// The temporary directory every test slot writes into; initTestCase creates it and cleanupTestCase
// deletes it, so freshPath and every helper that uses it may only run between those two slots.
QTemporaryDir *s_dir = nullptr;

// Gives file1.ini, file2.ini and so on inside s_dir; the counter only grows, so no two calls in
// one process return the same path.
QString freshPath()
{
    // QSettings keeps what it read of a path for the whole process: a new path every time.
    static int files = 0;
    return s_dir->filePath(QStringLiteral("file%1.ini").arg(++files));
}

// Opens with truncation and checks that every byte was written; a failed check in this void helper
// returns from the helper only, and the caller goes on.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// What QSettings reads from the text: full key -> value.
QMap<QString, QVariant> readByQSettings(const QByteArray &text)
{
    // The text goes to a throwaway file on a path never used before, so nothing QSettings read
    // earlier in the process can take part.
    const QString path = freshPath();
    writeFile(path, text);
    QMap<QString, QVariant> result;
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const QString &key : settings.allKeys()) {
            // An empty key is left out, so the map holds only keys a reader could name.
            if (!key.isEmpty())
                result.insert(key, settings.value(key));
        }
    }
    QFile::remove(path);
    return result;
}

// The entry a configuration gives for a value QSettings read: text and lists of text as they
// are, of anything else the text it has (a missing entry for a value without one).
QVariant asEntry(const QVariant &value)
{
    // A text or a list of texts passes unchanged; any other value becomes its text where QVariant
    // can convert it, so @ByteArray(bytes) gives the text bytes, and a value with no conversion,
    // such as the invalid one from @Invalid(), gives an invalid QVariant, meaning no entry.
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QStringList)
        return value;
    return value.canConvert<QString>() ? QVariant(value.toString()) : QVariant();
}

// Keys a configuration can ask for: QSettings finds none with a leading, trailing or doubled
// '/', whoever asks.
bool isAskable(const QString &key)
{
    // For example "a/b" is askable, while "", "/a", "a/" and "a//b" are not; the comparisons skip
    // such keys on both sides.
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QLatin1String("//"));
}

// Compares what the configuration reads from the file with what QSettings reads from it.
void compareWithQSettings(const QByteArray &text)
{
    // The expected map comes from QSettings reading its own copy; the configuration then reads a
    // second copy of the same text on another fresh path.
    const QMap<QString, QVariant> expected = readByQSettings(text);
    const QString path = freshPath();
    writeFile(path, text);
    NConfig config(path);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!isAskable(it.key()))
            continue;
        // Split at the first slash only: "a/b/c" asks group "a" for key "b/c", and a key without a
        // slash asks the group with an empty name.
        const qsizetype slash = it.key().indexOf(u'/');
        const NConfigGroup group(&config, slash < 0 ? QString() : it.key().left(slash));
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        const QVariant entry = asEntry(it.value());
        // The text goes into the failure message percent-encoded, so control bytes and non-ASCII
        // print readably, while blanks, '=', brackets and line breaks stay as they are.
        const QString where = QStringLiteral("key %1 of %2").arg(it.key(), QString::fromLatin1(text.toPercentEncoding(" =[]\n")));
        // hasKey must agree with asEntry: true exactly when QSettings gave a value with a text
        // form.
        QVERIFY2(group.hasKey(key) == entry.isValid(), qPrintable(where));
        // A default no file could produce: a missing entry must come back as this default,
        // unchanged.
        const QStringList missing{QStringLiteral("<missing>")};
        if (!entry.isValid()) {
            QVERIFY2(group.readEntry(key, missing) == missing, qPrintable(where));
        } else if (entry.typeId() == QMetaType::QStringList) {
            QVERIFY2(group.readEntry(key, missing) == entry.toStringList(), qPrintable(where));
        } else {
            QVERIFY2(group.readEntry(key, QStringLiteral("<missing>")) == entry.toString(), qPrintable(where));
        }
    }
    // Every group QSettings sees that holds an entry, and no other.
    QStringList groups;
    // A group is the part before the first slash of a key whose slash is past index 0; top-level
    // keys and keys with a leading slash add none, and each name is added once.
    for (const QString &key : expected.keys()) {
        if (key.indexOf(u'/') > 0 && !groups.contains(key.section(u'/', 0, 0)))
            groups.append(key.section(u'/', 0, 0));
    }
    QStringList listed = config.groupList();
    // Both sides are sorted, so the order of groupList does not matter, but a name it lists twice
    // does.
    groups.sort();
    listed.sort();
    QCOMPARE(listed, groups);
    QFile::remove(path);
}

// Pieces of INI text, put together at random.
QByteArray randomText(QRandomGenerator &random)
{
    // Each list mixes ordinary names with percent-escaped, backslashed, raw non-ASCII,
    // blank-padded and malformed spellings; "dup" appears twice among the keys, so repeated keys
    // come up more often.
    static const QList<QByteArray> sections =
        {"[General]",  "[%General]",    "[general]", "[Shortcuts]", "[Notification%20Messages]", "[a%2Fb]", "[a]",  "[]",
         "[ spaced ]", "[unterminated", "[%U00E4x]", "[\xc3\xa4]",  "[Action%20Restrictions]",   "[a\\b]",  "[x]y]"};
    static const QList<QByteArray> keys =
        {"key", "act_x", "%3Akey", "action%2Ffile_quit",        "a\\b", " spaced ", "K%U00FCr", "\xc3\xa4", "%ZZ", "%4",
         "%",   "dup",   "dup",    "CommandBarLastUsedActions", "x=y",  "#c",       "k;"};
    static const QList<QByteArray> values = {"Ctrl+Q",
                                             "\"Ctrl+Shift+,\"",
                                             "a, b, c",
                                             "\"a, b\", c",
                                             "@Invalid()",
                                             "a, @Invalid()",
                                             "@@at",
                                             "@Rect(1 2 3 4)",
                                             "@Rect(1 2 3)",
                                             "@Size(1 2)",
                                             "@Point(1 2)",
                                             "@ByteArray(bytes)",
                                             "@String(text)",
                                             "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3\\xff)",
                                             "@Variant(\\0\\0\\0\\n\\0\\0\\0\\0\\b\\0x\\0y)",
                                             "\\x41\\x4g \\101\\8",
                                             "\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\",
                                             "trailing  ",
                                             "\"quoted \"  after ",
                                             "a;comment",
                                             "\"a;b\"",
                                             "one\\\ntwo",
                                             "\"open",
                                             "ends with\\",
                                             "\xc3\xa4\xe8\xa8\xad",
                                             "\xff\xfe",
                                             "",
                                             ",",
                                             " , ",
                                             "x=y",
                                             "\\x20lead",
                                             "tab\t"};
    static const QList<QByteArray> others = {"; a comment", "no equals sign", "   ", "", "# hash", "=novalue", "\t[indented]"};
    // LF appears three times, so it is the most common break; "\n\n" adds blank lines and CR and
    // CRLF cover the other conventions.
    static const QList<QByteArray> lineBreaks = {"\n", "\n", "\n", "\r\n", "\r", "\n\n"};

    QByteArray text;
    // One text in eight starts with a byte order mark.
    if (random.bounded(8) == 0)
        text += "\xef\xbb\xbf";
    // bounded(1, 14) excludes the upper bound, so a text has 1 to 13 lines.
    const int lines = int(random.bounded(1, 14));
    for (int i = 0; i < lines; ++i) {
        // Of the ten kinds, 0 and 1 give a section header (20%), 2 to 8 an entry (70%) and 9
        // another line (10%).
        const int kind = int(random.bounded(10));
        if (kind < 2)
            text += sections.at(random.bounded(sections.size()));
        else if (kind < 9)
            text +=
                keys.at(random.bounded(keys.size())) + (random.bounded(4) == 0 ? " = " : "=") + values.at(random.bounded(values.size()));
        else
            text += others.at(random.bounded(others.size()));
        // Every line but the last gets a break; the last gets one two times in three, so about a
        // third of texts end without a line break.
        if (i + 1 < lines || random.bounded(3) != 0)
            text += lineBreaks.at(random.bounded(lineBreaks.size()));
    }
    // One text in ten gets a NUL byte; bounded(size + 1) lets it land anywhere, the very end
    // included.
    if (random.bounded(10) == 0)
        text.insert(random.bounded(text.size() + 1), '\0');
    return text;
}

QString randomString(QRandomGenerator &random)
{
    // The pieces cover what the format treats specially, such as separators, quotes, backslash,
    // '@' prefixes, control characters, a NUL, percent, slash and '[', plus non-ASCII text
    // including a character outside the Basic Multilingual Plane.
    static const QList<QString> pieces =
        {QStringLiteral("Ctrl+Q"), QStringLiteral(" "),          QStringLiteral(","),           QStringLiteral(";"),
         QStringLiteral("="),      QStringLiteral("\""),         QStringLiteral("\\"),          QStringLiteral("@"),
         QStringLiteral("@@"),     QStringLiteral("@Invalid()"), QStringLiteral("@ByteArray("), QStringLiteral(")"),
         QStringLiteral("\n"),     QStringLiteral("\r"),         QStringLiteral("\t"),          QString(QChar(0)),
         QStringLiteral("1"),      QStringLiteral("f"),          QStringLiteral("%"),           QStringLiteral("/"),
         QStringLiteral("["),      QStringLiteral("ä"),          QStringLiteral("設定"),        QStringLiteral("\U0001F600"),
         QString(QChar(0x7f)),     QString(QChar(0x1f))};
    QString text;
    // Zero to five pieces, so an empty string is among the results.
    const int count = int(random.bounded(6));
    for (int i = 0; i < count; ++i)
        text += pieces.at(random.bounded(pieces.size()));
    return text;
}
}

class LedgerFormatTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        s_dir = new QTemporaryDir;
        QVERIFY(s_dir->isValid());
    }

    void cleanupTestCase()
    {
        delete s_dir;
    }

    // Hand-picked cases come first, then 1000 random texts.
    void readsAsQSettings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("entries before any section") << QByteArray("top=1\n[General]\nmore=2\n[g]\nk=v\n");
        QTest::newRow("General and %General") << QByteArray("[General]\na=1\n[%General]\nb=2\n[general]\nc=3\n[%general]\nd=4\n");
        QTest::newRow("escaped names") << QByteArray("[Notification%20Messages]\n%3Aask=true\nK%U00FCr=1\na\\b=2\n%ZZ=3\n%4=4\n");
        QTest::newRow("raw UTF-8 names") << QByteArray("[\xc3\xa4]\n\xc3\xa4=1\n");
        QTest::newRow("sub-groups") << QByteArray("[Action%20Restrictions]\naction%2Ffile_quit=false\n[a%2Fb]\nc=1\n[a]\nb%2Fc=2\n");
        QTest::newRow("a later key wins") << QByteArray("[g]\nk=1\nk=2\n[h]\nx=1\n[g]\nk=3\n");
        QTest::newRow("sections read in the order of their names") << QByteArray("[a%2Fb]\nc=1\n[a]\nb%2Fc=2\n");
        QTest::newRow("comments") << QByteArray("; a comment\n[g]\nk=a;b\n  ; indented comment\nq=\"a;b\"\n# hash=1\n");
        QTest::newRow("quotes and blanks") << QByteArray("[g]\na=  x  \nb=\"  x  \"\nc=\"x\" y \nd=\"open\ne=1\n");
        QTest::newRow("escapes") << QByteArray(
            "[g]\na=\\x41\\x4g \\101\\8\nb=\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\\nc=\\x20lead\nd=tail\\x20\ne=\\xd83d\\xde00\n");
        QTest::newRow("lists") << QByteArray("[g]\na=a, b, c\nb=\"a, b\", c\nc=,\nd= , \ne=a, @Invalid()\nf=@@a, b\ng=\"x\" , y\n");
        QTest::newRow("typed values") << QByteArray(
            "[g]\na=@Invalid()\nb=@Rect(1 2 3 4)\nc=@Rect(1 2 3)\nd=@Size(1 2)\ne=@Point(1 2)\nf=@ByteArray(bytes)\n"
            "g=@String(text)\nh=@@at\ni=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3\\xff)\nj=@Variant(\\0\\0\\0\\n\\0\\0\\0\\0\\b\\0x\\0y)\n");
        QTest::newRow("line breaks") << QByteArray("[g]\r\na=1\r\nb=one\\\ntwo\rc=3\n\n\nd=\"x\ny\"\n");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[g]\nk=v\n");
        QTest::newRow("byte order mark before entries") << QByteArray("\xef\xbb\xbf  k=1\n j=2\n[g]\n\xef\xbb\xbf x=1\n");
        QTest::newRow("two byte order marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf k=1\n");
        QTest::newRow("percent escapes") << QByteArray("[g]\nk=%U00E4%4%ZZ\n%-1=1\n%+F=2\n% F=3\n%U+0F1=4\n");
        QTest::newRow("garbage") << QByteArray("this is not\na configuration file ]]]\n[[[\n==\n[g]\nk=v\n[unterminated\nx=1\n");
        QTest::newRow("nul bytes") << QByteArrayLiteral("[g]\nk=a\0b\n[general\0x]\ny=1\n");
        QTest::newRow("a section named nothing") << QByteArray("[]\nk=v\n[ spaced ]\nj=w\n");
        QTest::newRow("no line break at the end") << QByteArray("[g]\nk=v");
        // One decoder for a whole value: a sequence cut at the end is left out, one cut by an
        // escape, a quote or a comma goes on after it.
        QTest::newRow("cut UTF-8 sequences") << QByteArray(
            "[g]\nk=ab\xc3\nl=a\xc3, b\nm=\xc3\\x41\nn=\"ab\xc3\"\no=\xc3\"\xa4\"\np=ab\xc3  \nq=\xc3,\xa4\n"
            "r=a,\xef\xbb\xbfx\ns=\xef\xbb\xbfx\nt=\xe8\xa8\nu=\xe8\xa8 \nv=ab\xc3");

        // A fixed seed makes the random rows the same on every run, so a failing "random N" row
        // can be run again on its own.
        QRandomGenerator random(20261216);
        for (int i = 0; i < 1000; ++i)
            QTest::addRow("random %d", i) << randomText(random);
    }

    void readsAsQSettings()
    {
        QFETCH(QByteArray, text);
        // The negative lookahead makes any warning fail the row, except a warning whose message
        // contains one of the three phrases.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!.*(Could not read|QVariant::load|invalid type)).*")));
        compareWithQSettings(text);
    }

    // The case of a value with a cut UTF-8 sequence at its end, on its own.
    void cutSequenceAtTheEnd()
    {
        const QString path = freshPath();
        // The text ends its value with a UTF-8 lead byte that has no continuation byte.
        writeFile(path, "[g]\nk=ab\xc3\n");
        NConfig config(path);
        // Both readers must drop the cut sequence and keep "ab".
        QCOMPARE(NConfigGroup(&config, QStringLiteral("g")).readEntry("k", QString()), QStringLiteral("ab"));
        QCOMPARE(readByQSettings("[g]\nk=ab\xc3\n").value(QStringLiteral("g/k")), QVariant(QStringLiteral("ab")));
    }

    // In a file of CRLF or CR line breaks as in one of LF: what a sync adds takes the file's line
    // break, and every line it does not change stays byte for byte (a comment after an entry, the
    // blanks at a line's end, no line break at the file's end).
    void changesTakeTheFilesLineBreaks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // empty: the entry is deleted
        QTest::addColumn<QByteArray>("expected");

        struct Case {
            const char *name;
            QByteArray text;
            QString group;
            QString key;
            QString value;
            QByteArray expected;
        };
        // Each case is written with LF; the loop below turns it into CRLF and CR copies.
        const QList<Case> cases = {
            {"a key added to a group", "[g]\nk1=first\nk1=second wins\n\n[h]\nx=1\n", "g", "added", "1",
             "[g]\nk1=first\nk1=second wins\nadded=1\n\n[h]\nx=1\n"},
            {"a key added to the last group", "[g]\nk1=first\nk1=second wins\n", "g", "added", "1",
             "[g]\nk1=first\nk1=second wins\nadded=1\n"},
            {"a key added after a comment", "[g]\na=1 ;note\n[h]\nb=2\n", "g", "c", "3", "[g]\na=1 ;note\nc=3\n[h]\nb=2\n"},
            {"a key added where the file has no last line break", "[g]\na=1", "g", "c", "3", "[g]\na=1\nc=3"},
            {"a key added to the entries before the groups", "top=1\n[g]\nk=v\n", QString(), "new", "2", "top=1\nnew=2\n[g]\nk=v\n"},
            {"a new group", "[g]\na=1\n", "h", "b", "2", "[g]\na=1\n\n[h]\nb=2\n"},
            {"a new group after a blank line", "[g]\na=1\n\n", "h", "b", "2", "[g]\na=1\n\n[h]\nb=2\n"},
            {"a value changed", "[g]\na=1  \nb=2\n", "g", "b", "3", "[g]\na=1  \nb=3\n"},
            {"an entry deleted", "[g]\na=1\nb=2\nc=3\n", "g", "b", QString(), "[g]\na=1\nc=3\n"},
            {"the last group's last entry deleted", "[a]\nx=1  \n  \n\n[b]\ny=2\n", "b", "y", QString(), "[a]\nx=1  \n"},
            {"a group's last entry deleted", "[a]\nx=1\n\n[b]\ny=2\n\n[c]\nz=3\n", "b", "y", QString(), "[a]\nx=1\n\n[c]\nz=3\n"},
        };
        for (const Case &each : cases) {
            // Each case yields three rows, one per line break, in both the input and the expected
            // text.
            for (const QByteArray &lineBreak : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
                const QByteArray name = lineBreak == "\n" ? "LF" : lineBreak == "\r" ? "CR" : "CRLF";
                // Copies are needed because QByteArray::replace changes the array it is called on.
                QByteArray text = each.text;
                QByteArray expected = each.expected;
                QTest::addRow("%s, %s", each.name, name.constData())
                    << text.replace("\n", lineBreak) << each.group << each.key << each.value << expected.replace("\n", lineBreak);
            }
        }
    }

    void changesTakeTheFilesLineBreaks()
    {
        // Runs the sync check on this row; it works because both data functions declare the same
        // five columns with the same names and types, and QFETCH reads the current row.
        changesKeepTheRestOfTheText();
        QFETCH(QByteArray, expected);
        // And QSettings reads what it did before, with the change.
        QFETCH(QByteArray, text);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The expectation is QSettings' reading of the original text with the one change applied:
        // removed for an empty value, inserted otherwise.
        QMap<QString, QVariant> entries = readByQSettings(text);
        const QString fullKey = group.isEmpty() ? key : group + u'/' + key;
        if (value.isEmpty())
            entries.remove(fullKey);
        else
            entries.insert(fullKey, value);
        // QSettings must read exactly that map from the text the sync produced.
        QCOMPARE(readByQSettings(expected), entries);
    }

    // A sync rewrites the lines of the entries it changes and nothing else: the spelling of their
    // keys, comments, blank lines and the order of the file stay, a section whose last entry goes
    // goes with it, and a text whose end would swallow what is added is written anew.
    void changesKeepTheRestOfTheText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // empty: the entry is deleted
        QTest::addColumn<QByteArray>("expected");

        // The key is spelled "Key%20One" in the file and asked as "Key One"; the expected line
        // keeps everything up to '=', puts the new value right after it and appends the comment
        // without the blank before it.
        QTest::newRow("a changed value keeps its key's spelling and the comment after it")
            << QByteArray("[g]\n  Key%20One = old ;comment\nnext=1\n") << "g"
            << "Key One"
            << "new" << QByteArray("[g]\n  Key%20One =new;comment\nnext=1\n");
        QTest::newRow("a new entry goes after the last one of its section") << QByteArray("[g]\na=1\n\n[h]\nb=2\n") << "g"
                                                                            << "c"
                                                                            << "3" << QByteArray("[g]\na=1\nc=3\n\n[h]\nb=2\n");
        QTest::newRow("a new section at the end") << QByteArray("[g]\na=1") << "h"
                                                  << "b"
                                                  << "2" << QByteArray("[g]\na=1\n\n[h]\nb=2\n");
        QTest::newRow("a section's last entry goes") << QByteArray("[a]\nx=1\n\n[b]\ny=2\n\n[c]\nz=3\n") << "b"
                                                     << "y"
                                                     << "" << QByteArray("[a]\nx=1\n\n[c]\nz=3\n");
        QTest::newRow("the last section's last entry goes") << QByteArray("[a]\nx=1\n\n[b]\ny=2\n") << "b"
                                                            << "y"
                                                            << "" << QByteArray("[a]\nx=1\n");
        QTest::newRow("a section holding a comment stays") << QByteArray("[a]\n; note\nx=1\n[b]\ny=2\n") << "a"
                                                           << "x"
                                                           << "" << QByteArray("[a]\n; note\n[b]\ny=2\n");
        // Of the two lines for k, the earlier one is removed and the later one takes the new
        // value.
        QTest::newRow("of a key written twice, one line stays") << QByteArray("[g]\nk=1\nother=2\nk=3\n") << "g"
                                                                << "k"
                                                                << "4" << QByteArray("[g]\nother=2\nk=4\n");
        QTest::newRow("the only entry before the sections is replaced") << QByteArray("\xef\xbb\xbfold=1\n[g]\nk=v\n") << QString() << "old"
                                                                        << "" << QByteArray("\xef\xbb\xbf[g]\nk=v\n");
        // The open quote takes in the line break, so the value read is "open" plus a line break,
        // which the rewritten file spells as an escape.
        QTest::newRow("an open quote at the end: written anew") << QByteArray("[g]\na=\"open\n") << "h"
                                                                << "b"
                                                                << "2" << QByteArray("[g]\na=open\\n\n\n[h]\nb=2\n");
    }

    void changesKeepTheRestOfTheText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        const QString path = freshPath();
        writeFile(path, text);
        {
            NConfig config(path);
            NConfigGroup entries(&config, group);
            if (value.isEmpty())
                entries.deleteEntry(key);
            else
                entries.writeEntry(key, value);
            // sync must report success; a false result fails the row before the comparison.
            QVERIFY(config.sync());
        }
        QCOMPARE(fileContents(path), expected);
    }

    // Reading a file and writing changes into it looks at each line a bounded number of times:
    // four times the entries in a file four times as large take about four times the work
    // (sixteen times where each entry read or changed looks at the whole file).
    void workGrowsLinearly_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("reading each entry of a group") << "read";
        QTest::newRow("adding as many entries") << "add";
        QTest::newRow("changing every entry") << "change";
        QTest::newRow("deleting every other entry") << "delete";
        QTest::newRow("adding an entry to each of as many groups") << "groups";
    }

    void workGrowsLinearly()
    {
        QFETCH(QString, what);
        // Builds a file with count entries, performs the chosen work and returns the lines looked
        // at in between; a wrong read or a failed sync returns 0 at once.
        const auto work = [&what](int count) -> quint64 {
            QByteArray text;
            // In "groups" mode each of count groups holds one entry and ends with a blank line;
            // otherwise a single Shortcuts section holds count entries.
            if (what == QLatin1String("groups")) {
                for (int i = 0; i < count; ++i)
                    text += "[group" + QByteArray::number(i) + "]\nold=Ctrl+" + QByteArray::number(i) + "\n\n";
            } else {
                text = "[Shortcuts]\n";
                for (int i = 0; i < count; ++i)
                    text += "action_" + QByteArray::number(i) + "=Ctrl+" + QByteArray::number(i) + "\n";
            }
            const QString path = freshPath();
            writeFile(path, text);
            // The counter only grows across the process, so the work is the difference; it covers
            // construction, every call, sync and destruction of the configuration.
            const quint64 before = Ledger::linesLookedAt();
            {
                NConfig config(path);
                // In "groups" mode the file has no Shortcuts group, and this object is not used.
                NConfigGroup group(&config, QStringLiteral("Shortcuts"));
                for (int i = 0; i < count; ++i) {
                    const QString key = QStringLiteral("action_%1").arg(i);
                    if (what == QLatin1String("read")) {
                        // exists() is called for every entry, so its cost is counted once per
                        // entry as well.
                        if (!group.exists() || group.readEntry(key, QString()) != QStringLiteral("Ctrl+%1").arg(i))
                            return 0;
                    } else if (what == QLatin1String("add")) {
                        group.writeEntry(QStringLiteral("new_%1").arg(i), QStringLiteral("Alt+%1").arg(i));
                    } else if (what == QLatin1String("change")) {
                        group.writeEntry(key, QStringLiteral("Alt+%1").arg(i));
                    } else if (what == QLatin1String("delete")) {
                        // Only even indices are deleted: half of the entries.
                        if (i % 2 == 0)
                            group.deleteEntry(key);
                    } else {
                        NConfigGroup(&config, QStringLiteral("group%1").arg(i))
                            .writeEntry(QStringLiteral("new"), QStringLiteral("Alt+%1").arg(i));
                    }
                }
                // Only the writing modes sync; reading has nothing to write.
                if (what != QLatin1String("read") && !config.sync())
                    return 0;
            }
            const quint64 work = Ledger::linesLookedAt() - before;
            QFile::remove(path);
            return work;
        };
        // The growth check gets the work function, 500 as its count and "entries" as the unit for
        // its messages.
        verifyLinearGrowth(work, 500, QStringLiteral("entries"));
    }

    // The entries before the first section all go while new ones come: they take their place.
    void entriesBeforeTheSectionsReplaced()
    {
        const QString path = freshPath();
        // The file has one entry before any section, behind a byte order mark.
        writeFile(path, "\xef\xbb\xbfold=1\n[g]\nk=v\n");
        {
            NConfig config(path);
            NConfigGroup entries(&config, QString());
            entries.deleteEntry("old");
            entries.writeEntry("new", "2");
            QVERIFY(config.sync());
        }
        // The new entry takes the deleted one's place, right after the mark and before the first
        // section; deleting alone leaves only the mark, as a row in changesKeepTheRestOfTheText
        // shows.
        QCOMPARE(fileContents(path), QByteArray("\xef\xbb\xbfnew=2\n[g]\nk=v\n"));
    }

    // Files QSettings wrote (or someone wrote by hand), changed by a sync: QSettings reads each
    // changed entry as it reads the same value written by itself (the format's own turns
    // included: a list with an item holding a null character reads as a list of values), and
    // every other entry as before; of a file QSettings wrote, the lines of the other entries stay
    // as they were.
    void writesWhatQSettingsReads_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<bool>("handWritten");
        // 150 seeds, each used once with a QSettings-written file and once with a hand-written
        // one: 300 rows.
        for (int seed = 0; seed < 150; ++seed) {
            QTest::addRow("written by QSettings %d", seed) << seed << false;
            QTest::addRow("written by hand %d", seed) << seed << true;
        }
    }

    void writesWhatQSettingsReads()
    {
        QFETCH(int, seed);
        QFETCH(bool, handWritten);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!.*(Could not read|QVariant::load|invalid type)).*")));
        // Each row derives its own seed from its number, so every row draws the same values on
        // every run.
        QRandomGenerator random(quint32(seed) * 7919u + 13u);
        // Not "general": QSettings writes it as "General" (the stand-in keeps it as it is).
        static const QStringList groups = {QString(),
                                           QStringLiteral("General"),
                                           QStringLiteral("Shortcuts"),
                                           QStringLiteral("Notification Messages"),
                                           QStringLiteral("Outer/Inner"),
                                           QStringLiteral("ä設"),
                                           QStringLiteral("%General")};
        // Keys with ':', '/', a blank, non-ASCII, '=', '#' and a backslash make QSettings escape
        // them when it writes.
        static const QStringList keys = {QStringLiteral("key"),  QStringLiteral("act_x"),
                                         QStringLiteral(":key"), QStringLiteral("action/file_quit"),
                                         QStringLiteral("a b"),  QStringLiteral("Kür"),
                                         QStringLiteral("x=y"),  QStringLiteral("#c"),
                                         QStringLiteral("\\")};
        // Two values in three are a single string; the rest are lists of zero to three strings.
        const auto randomValue = [&random]() -> QVariant {
            if (random.bounded(3) != 0)
                return randomString(random);
            QStringList list;
            const int count = int(random.bounded(4));
            for (int i = 0; i < count; ++i)
                list.append(randomString(random));
            return list;
        };

        // A file as QSettings writes it, or as someone may have written it by hand.
        const QString path = freshPath();
        if (handWritten) {
            // randomText draws from the same generator, so after this branch the hand-written and
            // QSettings-written rows of a seed draw different changes.
            writeFile(path, randomText(random));
        } else {
            // The writer's destructor at the end of this branch writes the file before
            // fileContents reads it.
            QSettings writer(path, QSettings::IniFormat);
            const int count = int(random.bounded(12));
            for (int i = 0; i < count; ++i) {
                const QString group = groups.at(random.bounded(groups.size()));
                const QString key = keys.at(random.bounded(keys.size()));
                writer.setValue(group.isEmpty() ? key : group + u'/' + key, randomValue());
            }
        }
        const QByteArray before = fileContents(path);
        // The expectation starts as what QSettings reads from the untouched file, and each change
        // below is applied to it.
        QMap<QString, QVariant> expected = readByQSettings(before);

        QStringList changedKeys;
        {
            NConfig config(path);
            // One to seven changes; the same key can come up more than once, and the later change
            // then overwrites the earlier one in the expectation.
            const int count = int(random.bounded(1, 8));
            for (int i = 0; i < count; ++i) {
                const QString groupName = groups.at(random.bounded(groups.size()));
                const QString key = keys.at(random.bounded(keys.size()));
                const QString fullKey = groupName.isEmpty() ? key : groupName + u'/' + key;
                NConfigGroup group(&config, groupName);
                changedKeys.append(fullKey);
                // One change in four is a deletion.
                if (random.bounded(4) == 0) {
                    group.deleteEntry(key);
                    expected.remove(fullKey);
                    continue;
                }
                QVariant value = randomValue();
                if (value.typeId() == QMetaType::QStringList) {
                    group.writeEntry(key, value.toStringList());
                    // An empty list is stored as an empty text.
                    if (value.toStringList().isEmpty())
                        value = QString();
                } else {
                    group.writeEntry(key, value.toString());
                }
                // What QSettings reads of the value when it writes it itself.
                const QString alone = freshPath();
                // The temporary QSettings is destroyed at the end of this statement, which writes
                // its file before the next line reads it.
                QSettings(alone, QSettings::IniFormat).setValue(QStringLiteral("k"), value);
                expected.insert(fullKey, readByQSettings(fileContents(alone)).value(QStringLiteral("k")));
            }
            QVERIFY(config.sync());
        }
        // QSettings reads the file after the sync; both key sets lose the keys no configuration
        // can ask for before the comparison.
        const QByteArray after = fileContents(path);
        const QMap<QString, QVariant> read = readByQSettings(after);
        const QString texts =
            QStringLiteral("\nbefore:\n%1\nafter:\n%2")
                .arg(QString::fromUtf8(before.toPercentEncoding(" =[]\n\\")), QString::fromUtf8(after.toPercentEncoding(" =[]\n\\")));
        QStringList readKeys = read.keys();
        readKeys.removeIf([](const QString &key) {
            return !isAskable(key);
        });
        QStringList expectedKeys = expected.keys();
        expectedKeys.removeIf([](const QString &key) {
            return !isAskable(key);
        });
        // Keys must match as sorted lists, so an extra or lost entry fails, not only a wrong
        // value.
        QVERIFY2(readKeys == expectedKeys,
                 qPrintable(readKeys.join(u'|') + QStringLiteral(" instead of ") + expectedKeys.join(u'|') + texts));
        for (const QString &key : std::as_const(readKeys))
            QVERIFY2(read.value(key) == expected.value(key), qPrintable(key + texts));
        // The line-for-line check only holds for files QSettings wrote, since a hand-written file
        // may be rewritten as a whole.
        if (handWritten)
            return;

        // What QSettings wrote for the other entries is still there, line by line.
        QString section;
        for (const QByteArray &line : before.split('\n')) {
            // The last section header seen is kept, so each entry line can be read on its own
            // under its section.
            if (line.startsWith('[')) {
                section = QString::fromUtf8(line);
                continue;
            }
            if (line.isEmpty())
                continue;
            // Reading the header and the one line alone tells which key the line holds; lines that
            // give no entry, or give a key that was changed, are skipped.
            const QMap<QString, QVariant> entry = readByQSettings(section.toUtf8() + '\n' + line + '\n');
            if (entry.isEmpty() || changedKeys.contains(entry.firstKey()))
                continue;
            // The line must still appear somewhere in the new text, byte for byte, though not
            // necessarily at the same offset.
            QVERIFY2(after.contains(line), qPrintable(QString::fromUtf8(line) + texts));
        }
    }
};

int main(int argc, char **argv)
{
    // Test mode points QStandardPaths at test locations instead of the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // The application name is set before any test runs.
    app.setApplicationName(QStringLiteral("tst_ledgerformat"));
    LedgerFormatTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ledgerformat.moc"

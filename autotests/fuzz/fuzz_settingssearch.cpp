// The settings search's text test under any pattern and text, broken surrogates included:
// it finds what a case-blind comparison at each place of the text finds, an empty pattern
// matches everything, and a pattern matches itself inside any text that leaves its ends alone.
//
// Qt's case-blind search reads a high surrogate followed by a low one as one character, also
// where the pattern's place begins or ends between the two: such a place compares otherwise
// there than on its own, so it decides nothing.
#include "fuzztext.h"
#include "settingshelper.h"

#include <QCoreApplication>

namespace
{
// Whether the place of length length at index of text begins or ends inside a surrogate pair.
bool cutsPair(QStringView text, qsizetype index, qsizetype length)
{
    const qsizetype end = index + length;
    return (index > 0 && text[index - 1].isHighSurrogate() && text[index].isLowSurrogate())
        || (end < text.size() && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate());
}

// The search must find a pattern that some place of the text holds, and must not find one that
// no place could hold.
void checkSearch(const SettingsHelper &helper, const QString &pattern, const QString &text)
{
    const bool found = helper.matches(pattern, text);
    if (pattern.isEmpty()) {
        FUZZ_CHECK(found);
        return;
    }
    bool holds = false;
    bool undecided = false;
    for (qsizetype i = 0; i + pattern.size() <= text.size(); ++i) {
        if (cutsPair(text, i, pattern.size()))
            undecided = true;
        else if (QStringView(text).mid(i, pattern.size()).compare(pattern, Qt::CaseInsensitive) == 0)
            holds = true;
    }
    if (holds)
        FUZZ_CHECK(found);
    else if (!undecided)
        FUZZ_CHECK(!found);
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SettingsHelper helper;
    for (const QString &text : fuzzTexts(data, size)) {
        // A pattern, a text and what surrounds the pattern when it is put inside a text.
        const QStringList fields = fuzzFields(text, 3);
        const QString &pattern = fields.at(0);
        const QString &searched = fields.at(1);
        checkSearch(helper, pattern, searched);
        FUZZ_CHECK(helper.matches(QString(), searched));
        const QString surrounded = fields.at(2) + pattern + searched;
        checkSearch(helper, pattern, surrounded);
        if (!pattern.isEmpty() && !cutsPair(surrounded, fields.at(2).size(), pattern.size()))
            FUZZ_CHECK(helper.matches(pattern, surrounded));
        checkSearch(helper, pattern, pattern.toUpper());
        FUZZ_CHECK(helper.matches(pattern, QString()) == pattern.isEmpty());
    }
    return 0;
}

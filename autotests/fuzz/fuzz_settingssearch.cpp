// The settings search's text test under any pattern and text, broken surrogates included:
// it finds exactly what a case-blind comparison at each place of the text finds, an empty
// pattern matches everything, and a pattern always matches itself inside any text.
#include "fuzztext.h"
#include "settingshelper.h"

#include <QCoreApplication>

namespace
{
bool holdsAnywhere(const QString &pattern, const QString &text)
{
    for (qsizetype i = 0; i + pattern.size() <= text.size(); ++i) {
        if (QStringView(text).mid(i, pattern.size()).compare(pattern, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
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
        FUZZ_CHECK(helper.matches(pattern, searched) == (pattern.isEmpty() || holdsAnywhere(pattern, searched)));
        FUZZ_CHECK(helper.matches(QString(), searched));
        FUZZ_CHECK(helper.matches(pattern, fields.at(2) + pattern + searched));
        FUZZ_CHECK(helper.matches(pattern, pattern.toUpper()) == holdsAnywhere(pattern, pattern.toUpper()));
        FUZZ_CHECK(helper.matches(pattern, QString()) == pattern.isEmpty());
    }
    return 0;
}

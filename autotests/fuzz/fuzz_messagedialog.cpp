// Remembered answers of message dialogs under arbitrary answer and group names: what is saved
// reads back, from memory and from the file, and the file's other entries stay.
#include "fuzztext.h"
#include "messagedialoghelper.h"

#include <nconfiggroup.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace
{
// A single config path is shared by every input; each text removes the file and rewrites it.
QString configPath;

QJsonObject stored(bool answer)
{
    // This is what a remembered two-action answer must read back as: the saved result, with show
    // set to false.
    return {{QStringLiteral("result"), answer}, {QStringLiteral("show"), false}};
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication<QCoreApplication>(argc, argv);
    static QTemporaryDir folder;
    configPath = folder.filePath(QStringLiteral("answersrc"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : fuzzTexts(data, size)) {
        const QStringList fields = fuzzFields(text, 3);
        const QString &name = fields.at(0);
        const QString &group = fields.at(1);
        // The answer is the parity of the third field's length; "abc" has 3 characters, 3 % 2 is
        // 1, so the answer is true.
        const bool answer = fields.at(2).size() % 2;
        MessageDialogHelper helper;

        // Each text starts with no file, so entries from an earlier text cannot satisfy the
        // checks.
        QFile::remove(configPath);
        {
            // The scope ends config's life before fresh opens the same path, so the later checks
            // read only what reached the file.
            NConfig config(configPath);
            NConfigGroup other(&config, QStringLiteral("Other"));
            other.writeEntry(QStringLiteral("keep"), QStringLiteral("kept"));
            FUZZ_CHECK(config.sync());
            helper.setConfig(&config);
            // For an empty name, both queries must still say the dialog is shown. Nothing is
            // saved, and the reread from the file is skipped.
            if (name.isEmpty()) {
                FUZZ_CHECK(helper.shouldBeShownTwoActions(name, group).value(QStringLiteral("show")).toBool());
                FUZZ_CHECK(helper.shouldBeShownContinue(name, group));
                continue;
            }
            helper.saveDontShowAgainTwoActions(name, group, answer);
            FUZZ_CHECK(helper.shouldBeShownTwoActions(name, group) == stored(answer));
            FUZZ_CHECK(helper.shouldBeShownContinue(name, group) == answer);
        }

        NConfig fresh(configPath);
        // The helper is pointed at the new config before any query, since the previous one has
        // been destroyed.
        helper.setConfig(&fresh);
        FUZZ_CHECK(helper.shouldBeShownTwoActions(name, group) == stored(answer));
        // Skipped only for the one pair, group "Other" with name "keep", whose save can land on
        // that same entry.
        if (group != QLatin1String("Other") || name != QLatin1String("keep"))
            FUZZ_CHECK(NConfigGroup(&fresh, QStringLiteral("Other")).readEntry(QStringLiteral("keep"), QString()) == QLatin1String("kept"));
    }
    return 0;
}

// The about page's release notes under arbitrary version texts: the last seen version read from
// the state file, the current one and the releases. New releases are exactly those above what
// the user saw, and the version stored as seen reads back as it was.
#include "aboutcomponent.h"
#include "fuzztext.h"

#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVersionNumber>

namespace
{
const QString stateGroup = QStringLiteral("WhatsNew");
const QString lastSeenKey = QStringLiteral("LastSeenVersion");

void storeLastSeen(const QString &version)
{
    NConfigGroup group(NSharedConfig::openStateConfig(), stateGroup);
    if (version.isEmpty())
        group.deleteEntry(lastSeenKey);
    else
        group.writeEntry(lastSeenKey, version);
    FUZZ_CHECK(group.sync());
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    startApplication<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fuzz_aboutversions"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : fuzzTexts(data, size)) {
        const QStringList fields = fuzzFields(text, 2);
        const QString &lastSeen = fields.at(0);
        const QString &current = fields.at(1);
        const QStringList releases = fields.mid(2);

        storeLastSeen(lastSeen);
        AboutComponent about;
        about.setCurrentVersion(current);
        about.setReleaseVersions(releases);

        const QVersionNumber base = QVersionNumber::fromString(lastSeen.isEmpty() ? current : lastSeen);
        QList<int> expected;
        for (int i = 0; i < releases.size(); ++i) {
            if (QVersionNumber::fromString(releases.at(i)) > base)
                expected.append(i);
        }
        FUZZ_CHECK(about.newReleaseIndexes() == expected);
        FUZZ_CHECK(about.hasNewReleases() == (!expected.isEmpty() && base < QVersionNumber::fromString(current)));

        // Once seen, nothing is new, now and for the next about page.
        about.updateLastSeenVersion();
        FUZZ_CHECK(!about.hasNewReleases());
        AboutComponent later;
        later.setCurrentVersion(current);
        later.setReleaseVersions(releases);
        FUZZ_CHECK(!later.hasNewReleases());
        if (!current.isEmpty())
            FUZZ_CHECK(NConfigGroup(NSharedConfig::openStateConfig(), stateGroup).readEntry(lastSeenKey, QString()) == current);
    }
    return 0;
}

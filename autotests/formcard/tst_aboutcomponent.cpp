/*
 * Tests how AboutComponent picks new releases, how it marks them seen, and what component list,
 * platform name and clipboard text it builds from the application's about data. The new-release
 * choice rests on the last-seen version kept in the state config, the running version and the
 * listed releases. The anonymous-namespace helpers read and write the "LastSeenVersion" entry of
 * the "WhatsNew" group directly, so tests can set up or check the value AboutComponent reads.
 * initTestCase puts QStandardPaths in test mode, and init clears the stored and application
 * versions before each test so no row leaks into the next.
 */
#include "aboutcomponent.h"

#include <naboutdata.h>
#include <nconfiggroup.h>
#include <nlocalizedstring.h>
#include <nsharedconfig.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>

namespace
{

// A null version deletes the entry rather than writing an empty string, so "nothing seen yet" is a
// missing key. The group is synced at once because tests construct an AboutComponent right after
// calling this.
void storeLastSeenVersion(const QString &version)
{
    NConfigGroup group(NSharedConfig::openStateConfig(), QStringLiteral("WhatsNew"));
    if (version.isNull()) {
        group.deleteEntry(QStringLiteral("LastSeenVersion"));
    } else {
        group.writeEntry(QStringLiteral("LastSeenVersion"), version);
    }
    group.sync();
}

// Returns a null QString when the entry is absent, which is the state init leaves.
QString storedLastSeenVersion()
{
    const NConfigGroup group(NSharedConfig::openStateConfig(), QStringLiteral("WhatsNew"));
    return group.readEntry(QStringLiteral("LastSeenVersion"), QString());
}

}

class TestAboutComponent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode sends QStandardPaths lookups to test locations, so the state config written
        // here is not the user's own.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // Resets both inputs: the null string deletes the stored entry, and the empty application
        // version leaves currentVersion empty unless a test sets one.
        storeLastSeenVersion(QString());
        QCoreApplication::setApplicationVersion(QString());
    }

    // Each row gives a stored version (null means none), a running version, a newest-first release
    // list, and the expected positions in that list and new-release flag. For example, in "update"
    // the stored version is 1.0, so 1.2 and 1.1 (indexes 0 and 1) are newer and hasNew is true.
    void releases_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QStringList>("releases");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<bool>("hasNew");

        const QStringList releases{QStringLiteral("1.2"), QStringLiteral("1.1"), QStringLiteral("1.0"), QStringLiteral("0.9")};
        // With nothing stored and running 1.2, no listed release is newer, so there are no indexes
        // and no flag.
        QTest::newRow("first run") << QString() << QStringLiteral("1.2") << releases << QList<int>{} << false;
        // With nothing stored, releases are compared with the running version: 1.2 is above 1.1,
        // giving index 0, yet hasNew stays false.
        QTest::newRow("first run, newer release listed") << QString() << QStringLiteral("1.1") << releases << QList<int>{0} << false;
        QTest::newRow("update") << QStringLiteral("1.0") << QStringLiteral("1.2") << releases << QList<int>{0, 1} << true;
        // Index 0 (1.2) is above the stored 1.1 and is listed, but hasNew is false because the
        // running 1.0 is below the stored version.
        QTest::newRow("downgrade") << QStringLiteral("1.1") << QStringLiteral("1.0") << releases << QList<int>{0} << false;
        // Segments compare as numbers, so 1.10 is above 1.9, unlike a text comparison.
        QTest::newRow("numeric segments") << QStringLiteral("1.9") << QStringLiteral("1.10")
                                          << QStringList{QStringLiteral("1.10"), QStringLiteral("1.9")} << QList<int>{0} << true;
        // "beta" and the empty entry have no version and are skipped; indexes 0 and 3 show that
        // the positions refer to the original list, not a filtered one.
        QTest::newRow("no versions at all") << QString() << QString()
                                            << QStringList{QStringLiteral("2.0"), QStringLiteral("beta"), QString(), QStringLiteral("0.1")}
                                            << QList<int>{0, 3} << false;
        // The unreadable stored "next" puts no bound on the list, so 1.0 counts as new and hasNew
        // is true; "rc" is skipped.
        QTest::newRow("unparseable stored version") << QStringLiteral("next") << QStringLiteral("1.0")
                                                    << QStringList{QStringLiteral("1.0"), QStringLiteral("rc")} << QList<int>{0} << true;
        // Text after the numeric part is dropped. "1.0-beta" reads as 1.0, "1.0.1-final" as 1.0.1,
        // which is newer, and "1.0rc" as 1.0, which is not.
        QTest::newRow("suffixes ignored") << QStringLiteral("1.0-beta") << QStringLiteral("1.0.1")
                                          << QStringList{QStringLiteral("1.0.1-final"), QStringLiteral("1.0rc")} << QList<int>{0} << true;
    }

    void releases()
    {
        QFETCH(QString, stored);
        QFETCH(QString, running);
        QFETCH(QStringList, releases);
        QFETCH(QList<int>, indexes);
        QFETCH(bool, hasNew);

        // Null rows keep the entry that init deleted, which differs from storing an empty string.
        if (!stored.isNull()) {
            storeLastSeenVersion(stored);
        }
        AboutComponent about;
        // Before a version or list is set, the index list is empty whatever is stored.
        QVERIFY(about.newReleaseIndexes().isEmpty());
        about.setCurrentVersion(running);
        about.setReleaseVersions(releases);
        QCOMPARE(about.newReleaseIndexes(), indexes);
        QCOMPARE(about.hasNewReleases(), hasNew);
    }

    void updateLastSeenVersion()
    {
        storeLastSeenVersion(QStringLiteral("1.0"));
        AboutComponent about;
        about.setCurrentVersion(QStringLiteral("1.2"));
        about.setReleaseVersions({QStringLiteral("1.2"), QStringLiteral("1.1"), QStringLiteral("1.0"), QStringLiteral("0.9")});
        QCOMPARE(about.newReleaseIndexes(), (QList<int>{0, 1}));
        QVERIFY(about.hasNewReleases());

        QSignalSpy releases(&about, &AboutComponent::releasesChanged);
        QSignalSpy hasNew(&about, &AboutComponent::hasNewReleasesChanged);
        // Marking releases seen stores the running version and clears only the flag. The indexes
        // and releasesChanged are left alone, so the listed releases still show as new during this
        // run.
        about.updateLastSeenVersion();
        QCOMPARE(releases.count(), 0);
        QCOMPARE(hasNew.count(), 1);
        QVERIFY(!about.hasNewReleases());
        QCOMPARE(about.newReleaseIndexes(), (QList<int>{0, 1}));
        QCOMPARE(storedLastSeenVersion(), QStringLiteral("1.2"));

        // A later run starts from the stored version.
        AboutComponent next;
        next.setCurrentVersion(QStringLiteral("1.2"));
        next.setReleaseVersions({QStringLiteral("1.2"), QStringLiteral("1.1")});
        // The second component reads 1.2 as the stored version, so neither listed release is
        // newer.
        QVERIFY(next.newReleaseIndexes().isEmpty());
        QVERIFY(!next.hasNewReleases());
    }

    void currentVersionFromApplication()
    {
        // With no setter called, currentVersion falls back to the application version.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.1.4"));
        AboutComponent about;
        QCOMPARE(about.currentVersion(), QStringLiteral("3.1.4"));
    }

    void changeSignals()
    {
        AboutComponent about;
        QSignalSpy releases(&about, &AboutComponent::releasesChanged);
        QSignalSpy hasNew(&about, &AboutComponent::hasNewReleasesChanged);
        QList<int> order;
        connect(&about, &AboutComponent::releasesChanged, this, [&order] {
            order.append(1);
        });
        connect(&about, &AboutComponent::hasNewReleasesChanged, this, [&order] {
            order.append(2);
        });

        // The first list change emits releasesChanged before hasNewReleasesChanged; the lambdas
        // append 1 and 2 to record that order.
        about.setReleaseVersions({QStringLiteral("1.0")});
        QCOMPARE(order, (QList<int>{1, 2}));
        // Setting an equal list or the same current version again emits nothing, so both counts
        // stay at one.
        about.setReleaseVersions({QStringLiteral("1.0")});
        about.setCurrentVersion(about.currentVersion());
        QCOMPARE(releases.count(), 1);
        QCOMPARE(hasNew.count(), 1);

        // A different current version recomputes the result and emits both signals again.
        about.setCurrentVersion(QStringLiteral("0.5"));
        QCOMPARE(releases.count(), 2);
        QCOMPARE(hasNew.count(), 2);
    }

    void componentsWithoutApplicationComponents()
    {
        // The application data has no components of its own, so the list is just the platform
        // entry, the framework entry, and Qt with both its running and built-against versions.
        NAboutData::setApplicationData(NAboutData(QStringLiteral("tst"), QStringLiteral("Test App"), QStringLiteral("2.0")));
        AboutComponent about;
        const QList<NAboutComponent> components = about.components();
        QCOMPARE(components.size(), 3);
        QCOMPARE(components.at(0).name(), QSysInfo::prettyProductName()); // offscreen: no window system in the name
        QCOMPARE(components.at(0).version(), QString());
        QCOMPARE(components.at(0).license().key(), 0);
        QCOMPARE(components.at(1).name(), QStringLiteral("Noven Frameworks"));
        QCOMPARE(components.at(1).license().key(), 7);
        QCOMPARE(components.at(2).name(), QStringLiteral("Qt"));
        QCOMPARE(components.at(2).version(),
                 QStringLiteral("Using %1 and built against %2").arg(QString::fromLocal8Bit(qVersion()), QStringLiteral(QT_VERSION_STR)));
        QCOMPARE(components.at(2).license().key(), 6);
    }

    void componentsKeepApplicationOrder()
    {
        // Application components sit between the platform entry at index 0 and the framework
        // entry, in the order they were added.
        NAboutData data(QStringLiteral("tst"), QStringLiteral("Test App"), QStringLiteral("2.0"));
        data.addComponent(NAboutComponent(QStringLiteral("First"), QString(), QStringLiteral("1")));
        data.addComponent(NAboutComponent(QStringLiteral("Second")));
        NAboutData::setApplicationData(data);
        const QList<NAboutComponent> components = AboutComponent().components();
        QCOMPARE(components.size(), 5);
        QCOMPARE(components.at(1).name(), QStringLiteral("First"));
        QCOMPARE(components.at(2).name(), QStringLiteral("Second"));
        QCOMPARE(components.at(3).name(), QStringLiteral("Noven Frameworks"));
    }

    // Each text is looked up under its own context: a wrong one would stay untranslated.
    void componentTextsTranslated()
    {
        // The locale and catalogues are changed only around the components() call and restored
        // before any QCOMPARE. A failing comparison returns early, so restoring afterwards would
        // leave later tests in German.
        NAboutData::setApplicationData(NAboutData(QStringLiteral("tst"), QStringLiteral("Test App"), QStringLiteral("2.0")));
        NLocalizedString::setCatalogueDirectories({QStringLiteral(CATALOGUE_DIR)});
        const QLocale savedLocale;
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        const QList<NAboutComponent> components = AboutComponent().components();
        QLocale::setDefault(savedLocale);
        NLocalizedString::setCatalogueDirectories({});

        QCOMPARE(components.size(), 3);
        QCOMPARE(components.at(0).description(), QStringLiteral("Darunterliegende Plattform."));
        QCOMPARE(components.at(1).name(), QStringLiteral("Noven-Rahmenwerke"));
        QCOMPARE(components.at(1).description(), QStringLiteral("Bibliotheken der Noven-Gemeinschaft, die Qt erweitern."));
        QCOMPARE(components.at(2).name(), QStringLiteral("Qt (de)"));
        QCOMPARE(components.at(2).description(), QStringLiteral("Plattformübergreifendes Rahmenwerk für Anwendungen."));
        QCOMPARE(components.at(2).version(),
                 QStringLiteral("%1 in Gebrauch, gebaut mit %2").arg(QString::fromLocal8Bit(qVersion()), QStringLiteral(QT_VERSION_STR)));
    }

    // Only the exact lowercase "wayland" and "xcb" add a capitalised suffix. Other casing,
    // variants such as "wayland-egl", other platforms and an empty name all return the bare
    // product name.
    void platformName_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("expected");
        const QString pretty = QSysInfo::prettyProductName();
        QTest::newRow("wayland") << QStringLiteral("wayland") << pretty + QStringLiteral(" (Wayland)");
        QTest::newRow("xcb") << QStringLiteral("xcb") << pretty + QStringLiteral(" (Xcb)");
        QTest::newRow("Wayland") << QStringLiteral("Wayland") << pretty + QStringLiteral(" (Wayland)");
        QTest::newRow("android") << QStringLiteral("android") << pretty;
        QTest::newRow("offscreen") << QStringLiteral("offscreen") << pretty;
        QTest::newRow("WAYLAND") << QStringLiteral("WAYLAND") << pretty;
        QTest::newRow("wayland-egl") << QStringLiteral("wayland-egl") << pretty;
        QTest::newRow("empty") << QString() << pretty;
    }

    void platformName()
    {
        QFETCH(QString, platform);
        QFETCH(QString, expected);
        QCOMPARE(AboutComponent::platformName(platform), expected);
    }

    void platformNameTranslated()
    {
        // The translated form puts the platform before the product name instead of appending it in
        // parentheses; settings are restored before the comparison for the same reason as above.
        NLocalizedString::setCatalogueDirectories({QStringLiteral(CATALOGUE_DIR)});
        const QLocale savedLocale;
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        const QString name = AboutComponent::platformName(QStringLiteral("wayland"));
        QLocale::setDefault(savedLocale);
        NLocalizedString::setCatalogueDirectories({});
        QCOMPARE(name, QStringLiteral("Wayland auf ") + QSysInfo::prettyProductName());
    }

    void clipboardReport()
    {
        // With an empty application version, the first report line ends right after ": ".
        NAboutData data(QStringLiteral("tst"), QStringLiteral("Test App"), QString());
        data.addComponent(NAboutComponent(QStringLiteral("Lib"), QString(), QStringLiteral("4.2")));
        NAboutData::setApplicationData(data);
        AboutComponent about;
        about.copyToClipboard();

        const QList<NAboutComponent> components = about.components();
        // The report has the application line, then the platform name, each application component
        // as "name: version", then the framework and Qt versions. Those versions are taken from
        // components() at indexes 2 and 3, after the platform and Lib entries. Build ABI and
        // kernel follow, and every line, the last included, ends in a newline.
        QStringList expected{QStringLiteral("Test App: ")};
        expected << QSysInfo::prettyProductName() << QStringLiteral("Lib: 4.2");
        expected << QStringLiteral("Noven Frameworks: ") + components.at(2).version();
        expected << QStringLiteral("Qt: ") + components.at(3).version();
        expected << QStringLiteral("Build ABI: ") + QSysInfo::buildAbi();
        QString kernel = QSysInfo::kernelType();
        // The report capitalises the kernel type's first letter, so "linux" becomes "Linux".
        kernel[0] = kernel.at(0).toUpper();
        expected << QStringLiteral("Kernel: ") + kernel + QLatin1Char(' ') + QSysInfo::kernelVersion();
        QCOMPARE(QGuiApplication::clipboard()->text(), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));

        // The given text is copied unchanged, fragment included.
        about.copyTextToClipboard(QStringLiteral("https://example.org/#anchor"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/#anchor"));
    }
};

QTEST_MAIN(TestAboutComponent)
#include "tst_aboutcomponent.moc"

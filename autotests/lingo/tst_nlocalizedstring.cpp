/*
 * Checks NLocalizedString and NLocalizedContext against the test catalogues in CATALOGUE_DIR. It
 * covers placeholder substitution, lookup by domain, context and language, the catalogue search
 * path, and removal of accelerator markers. QTest runs the slots in declaration order within one
 * process. initTestCase sets a search path and a German default locale, and every slot after it
 * relies on them. The slots that change either value end with a state in which the German lookups
 * still succeed.
 */
#include <nlocalizedcontext.h>
#include <nlocalizedstring.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

class NLocalizedStringTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The nonexistent directory comes first, so every lookup also shows that a missing
        // directory is skipped and the search goes on to the next entry.
        NLocalizedString::setCatalogueDirectories({QStringLiteral("/nonexistent"), QStringLiteral(CATALOGUE_DIR)});
        // German is the language of the test catalogue, and the translation rows expect its texts.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    }

    void substitution_data()
    {
        QTest::addColumn<NLocalizedString>("string");
        QTest::addColumn<QString>("expected");

        // Each subs call fills the next placeholder in number order: "%1 of %2" with "three" and
        // then 10 gives "three of 10".
        const NLocalizedString twoValues = ni18nd("vantile6", "%1 of %2");
        QTest::newRow("string and number") << twoValues.subs(QStringLiteral("three")).subs(10) << QStringLiteral("three of 10");
        // A placeholder that gets no value is left as written.
        QTest::newRow("missing value stays") << twoValues.subs(1) << QStringLiteral("1 of %2");
        // Inserted text is not read as a placeholder. The second value goes to the original %2,
        // not to the "%2" that the first value inserted.
        QTest::newRow("value not rescanned") << twoValues.subs(QStringLiteral("%2")).subs(QStringLiteral("x")) << QStringLiteral("%2 of x");
        // For integers the arguments after the value are width, base and fill: 7 at width 3 with
        // fill '0' gives "007". "ab" at width 4 is padded on the left with spaces.
        QTest::newRow("field width and fill") << twoValues.subs(7, 3, 10, QLatin1Char('0')).subs(QStringLiteral("ab"), 4)
                                              << QStringLiteral("007 of   ab");
        // 1 << 40 is 1099511627776, which does not fit in 32 bits, so the long long overload is
        // exercised. 255 in base 16 gives "ff".
        QTest::newRow("long and base") << twoValues.subs(qlonglong(1) << 40).subs(255, 0, 16) << QStringLiteral("1099511627776 of ff");
        // A double with no format prints as "2.5". With format 'f' and precision 2, one third
        // gives "0.33".
        QTest::newRow("double") << twoValues.subs(2.5).subs(1.0 / 3, 0, 'f', 2) << QStringLiteral("2.5 of 0.33");
        // "% " is not a placeholder, so the text is unchanged and the extra value is dropped.
        QTest::newRow("no placeholders") << ni18nd("vantile6", "100% done").subs(1) << QStringLiteral("100% done");
        // A default-constructed string yields a null QString.
        QTest::newRow("default constructed") << NLocalizedString() << QString();
    }

    void substitution()
    {
        QFETCH(NLocalizedString, string);
        QFETCH(QString, expected);
        QCOMPARE(string.toString(), expected);
    }

    void translation_data()
    {
        QTest::addColumn<NLocalizedString>("string");
        QTest::addColumn<QString>("expected");

        // The value is substituted into the translated text, so it lands inside the German
        // wording.
        QTest::newRow("no context") << ni18nd("vantile6", "About %1").subs(QStringLiteral("Gallery")) << QStringLiteral("Über Gallery");
        QTest::newRow("context") << ni18ndc("vantile6", "@title:menu", "File") << QStringLiteral("Datei");
        // A key without a context does not match the catalogue's entry for the same text with a
        // context, so the source text comes back.
        QTest::newRow("context missing") << ni18nd("vantile6", "File") << QStringLiteral("File");
        QTest::newRow("other context") << ni18ndc("vantile6", "@title:menu", "About %1").subs(QStringLiteral("X"))
                                       << QStringLiteral("About X");
        // The translation reverses the order of the placeholders, yet values still go by number:
        // "Linux" fills %1 wherever the translation puts it.
        QTest::newRow("reordered")
            << ni18ndc("vantile6", "@info Platform name", "%1 (%2)").subs(QStringLiteral("Linux")).subs(QStringLiteral("xcb"))
            << QStringLiteral("xcb: Linux");
        // A domain with no catalogue falls back to the source text.
        QTest::newRow("other domain") << ni18ndc("tessera_app6", "@title:menu", "File") << QStringLiteral("File");
        // The catalogue directory is ".../locale": a domain must not reach it as a path.
        QTest::newRow("domain with a path") << ni18ndc("../locale/vantile6", "@title:menu", "File") << QStringLiteral("File");
        // The source key is given as UTF-8 bytes and must match the catalogue key when read as
        // UTF-8.
        QTest::newRow("UTF-8 key") << ni18nd("vantile6",
                                             "Gr\xc3\xbc\xc3\x9f"
                                             "e")
                                   << QStringLiteral("Grüße");
    }

    void translation()
    {
        QFETCH(NLocalizedString, string);
        QFETCH(QString, expected);
        QCOMPARE(string.toString(), expected);
    }

    void languageFollowsDefaultLocale()
    {
        // The same string object gives different text as the default locale changes, so the
        // language is resolved on each toString call.
        const NLocalizedString file = ni18ndc("vantile6", "@title:menu", "File");
        QCOMPARE(file.toString(), QStringLiteral("Datei"));

        // The test catalogues hold no French translation, so the source text is returned.
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        QCOMPARE(file.toString(), QStringLiteral("File"));

        // A regional variant falls back to the language's catalogue.
        QLocale::setDefault(QLocale(QStringLiteral("de_AT")));
        QCOMPARE(file.toString(), QStringLiteral("Datei"));

        // Puts back the locale from initTestCase for the slots that follow.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    }

    void applicationTranslatorIgnored()
    {
        // The application's own catalogue, installed the Qt way, holds the same key.
        QTranslator application;
        QVERIFY(application.load(QStringLiteral(CATALOGUE_DIR "/vantile6_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&application));
        // The installed translator holds the same German entry, yet domain "other" still gives
        // "File". Lookups therefore do not go through the application's translators.
        QCOMPARE(ni18ndc("other", "@title:menu", "File").toString(), QStringLiteral("File"));
        QCoreApplication::removeTranslator(&application);
    }

    void searchPath()
    {
        // Earlier slots found "Datei" for this key. With only a missing directory on the path the
        // key is no longer translated, so changing the path discards catalogues already loaded.
        NLocalizedString::setCatalogueDirectories({QStringLiteral("/nonexistent")});
        QCOMPARE(ni18ndc("vantile6", "@title:menu", "File").toString(), QStringLiteral("File"));
        // An empty list replaces the previous one rather than being ignored.
        NLocalizedString::setCatalogueDirectories({});
        QVERIFY(!NLocalizedString::catalogueDirectories().contains(QStringLiteral("/nonexistent")));
        // Leaves the catalogue directory on the path for the slots that follow.
        NLocalizedString::setCatalogueDirectories({QStringLiteral(CATALOGUE_DIR)});
        QCOMPARE(ni18ndc("vantile6", "@title:menu", "File").toString(), QStringLiteral("Datei"));
    }

    void context()
    {
        NLocalizedContext context;
        context.setTranslationDomain(QStringLiteral("vantile6"));
        QCOMPARE(context.i18nc(QStringLiteral("@title:menu"), QStringLiteral("File")), QStringLiteral("Datei"));
        QCOMPARE(context.i18n(QStringLiteral("About %1"), QStringLiteral("X")), QStringLiteral("Über X"));
        // A null QVariant fills its placeholder with empty text, and the later values keep their
        // positions.
        QCOMPARE(context.i18n(QStringLiteral("%1, %2, %3"), 1, QVariant(), 3), QStringLiteral("1, , 3"));
        // Numbers from QML arrive as doubles; whole ones print without decimals.
        QCOMPARE(context.i18n(QStringLiteral("%1 of %2 MB"), 12.0, 2.5), QStringLiteral("12 of 2.5 MB"));
        // With a count of 1 the singular form is chosen, and the count also fills %1.
        QCOMPARE(context.i18ncp(QStringLiteral("@info"), QStringLiteral("%1 row"), QStringLiteral("%1 rows"), 1), QStringLiteral("1 row"));
        // The new domain applies to the next call on the same context.
        context.setTranslationDomain(QStringLiteral("other"));
        QCOMPARE(context.i18nc(QStringLiteral("@title:menu"), QStringLiteral("File")), QStringLiteral("File"));
    }

    void removeAcceleratorMarker_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        // A single ampersand is removed and a doubled one becomes one.
        QTest::newRow("marker") << QStringLiteral("&File") << QStringLiteral("File");
        QTest::newRow("inside") << QStringLiteral("Save &As…") << QStringLiteral("Save As…");
        QTest::newRow("escaped") << QStringLiteral("Drag && Drop") << QStringLiteral("Drag & Drop");
        // This reads as an escaped "&&" followed by the marker on "Q", which gives "&Q".
        QTest::newRow("escaped then marker") << QStringLiteral("&&&Q") << QStringLiteral("&Q");
        // An ampersand with nothing after it is kept.
        QTest::newRow("trailing") << QStringLiteral("Rock &") << QStringLiteral("Rock &");
        QTest::newRow("none") << QStringLiteral("Quit") << QStringLiteral("Quit");
        QTest::newRow("empty") << QString() << QString();
    }

    void removeAcceleratorMarker()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QCOMPARE(NLocalizedString::removeAcceleratorMarker(label), expected);
    }
};

QTEST_GUILESS_MAIN(NLocalizedStringTest)
#include "tst_nlocalizedstring.moc"

/*
 * Tests NameUtils in three areas: the initials taken from a display name, which strings count as
 * unsuitable for initials, and which palette colour a name gets. The two lists in the anonymous
 * namespace are the palettes expected for the "Material" style and for any other style. Each
 * colour test sets the process-wide QQuickStyle before calling colorsFromString, because the
 * expected palette depends on the current style. Since every such test sets the style itself, the
 * colour tests do not depend on one another's order.
 */
#include <nameutils.h>

#include <QQuickStyle>
#include <QSet>
#include <QTest>

namespace
{
// Twelve colours. Under the index rule used below, only the first eleven can be chosen.
const QList<QColor> defaultPalette = {
    QColor(u"#E93A9A"), QColor(u"#E93D58"), QColor(u"#E9643A"), QColor(u"#EF973C"), QColor(u"#E8CB2D"), QColor(u"#B6E521"),
    QColor(u"#3DD425"), QColor(u"#00D485"), QColor(u"#00D3B8"), QColor(u"#3DAEE9"), QColor(u"#B875DC"), QColor(u"#926EE4"),
};
// Sixteen colours, of which only the first fifteen can be chosen.
const QList<QColor> materialPalette = {
    QColor(u"#F44336"), QColor(u"#E91E63"), QColor(u"#9C27B0"), QColor(u"#673AB7"), QColor(u"#3F51B5"), QColor(u"#2196F3"),
    QColor(u"#03A9F4"), QColor(u"#00BCD4"), QColor(u"#009688"), QColor(u"#4CAF50"), QColor(u"#8BC34A"), QColor(u"#CDDC39"),
    QColor(u"#FFEB3B"), QColor(u"#FFC107"), QColor(u"#FF9800"), QColor(u"#FF5722"),
};
}

class NameUtilsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initials_data();
    void initials();
    void unsuitable_data();
    void unsuitable();
    void colourIndexRule_data();
    void colourIndexRule();
    void colourNeverLastOfPalette_data();
    void colourNeverLastOfPalette();
    void colourSameInEveryRun_data();
    void colourSameInEveryRun();
};

void NameUtilsTest::initials_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initials");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << QStringLiteral("   ") << QString();
    // Only the first and the last word contribute a letter, and that letter is upper-cased.
    QTest::newRow("two words") << QStringLiteral("John Doe") << QStringLiteral("JD");
    QTest::newRow("single lower-case word") << QStringLiteral("john") << QStringLiteral("J");
    QTest::newRow("two spaces between words") << QStringLiteral("John  Doe") << QStringLiteral("JD");
    // The middle word is skipped: "John Ronald Tolkien" gives "JT".
    QTest::newRow("three words") << QStringLiteral("John Ronald Tolkien") << QStringLiteral("JT");
    // Blanks, tabs included, are trimmed at both ends before the words are split.
    QTest::newRow("blanks around") << QStringLiteral("  john doe \t") << QStringLiteral("JD");
    // Only spaces separate words, so an inner tab leaves a single word.
    QTest::newRow("tab is not a word break") << QStringLiteral("John\tDoe") << QStringLiteral("J");
    // A parenthesised last word contributes no letter, even when a middle word comes before it. A
    // remark glued to a word does not form a word of its own. A name that starts with a remark
    // gives no initials.
    QTest::newRow("two words and remark") << QStringLiteral("John Doe (work)") << QStringLiteral("J");
    QTest::newRow("one word and remark") << QStringLiteral("John (work)") << QStringLiteral("J");
    QTest::newRow("remark glued to word") << QStringLiteral("John Doe(work)") << QStringLiteral("JD");
    QTest::newRow("begins with remark") << QStringLiteral("(work) John") << QString();
    // One leading '#' or '@' is dropped, after any leading blanks and before the words are split.
    QTest::newRow("hash") << QStringLiteral("#general") << QStringLiteral("G");
    QTest::newRow("at") << QStringLiteral("@alice") << QStringLiteral("A");
    QTest::newRow("at alone") << QStringLiteral("@") << QString();
    QTest::newRow("blanks before hash") << QStringLiteral("  #general") << QStringLiteral("G");
    // Only one marker is dropped, so a second '#' becomes the initial.
    QTest::newRow("second hash stays") << QStringLiteral("##general") << QStringLiteral("#");
    QTest::newRow("hash then words") << QStringLiteral("#vantile devs") << QStringLiteral("VD");
    QTest::newRow("blank after at") << QStringLiteral("@ alice") << QStringLiteral("A");
    QTest::newRow("hash before Han") << QStringLiteral("#\u674E\u660E") << QStringLiteral("\u674E");
    // Accented letters keep their combining mark, in decomposed form, whichever form came in.
    QTest::newRow("composed accent") << QStringLiteral("\u00C9mile Zola") << QStringLiteral("E\u0301Z");
    QTest::newRow("decomposed accent") << QStringLiteral("e\u0301mile zola") << QStringLiteral("E\u0301Z");
    QTest::newRow("accent on last word") << QStringLiteral("Zo\u00EB \u00E5sa") << QStringLiteral("ZA\u030A");
    // Upper-casing the first letter can yield two characters, and both are kept.
    QTest::newRow("upper-casing grows") << QStringLiteral("\u00DFa") << QStringLiteral("SS");
    QTest::newRow("Han") << QStringLiteral("\u6BDB\u6CFD\u4E1C") << QStringLiteral("\u6BDB");
    // U+AE40 decomposes into the leading consonant U+1100 and two more jamo.
    QTest::newRow("Hangul") << QStringLiteral("\uAE40\uBBFC\uC900") << QStringLiteral("\u1100");
    // One Han character anywhere in the name switches to taking only the first character, without
    // upper-casing it, so "john" gives "j".
    QTest::newRow("one Han character switches the rule") << QStringLiteral("john \u674E") << QStringLiteral("j");
    // Han outside the Basic Multilingual Plane is a surrogate pair, and neither half counts as
    // Han on its own: the name is split into words like a Latin one.
    QTest::newRow("Han outside the BMP") << QString::fromUcs4(U"\U00020BB7 smith") << QString::fromUcs4(U"\U00020BB7S");
    QTest::newRow("Greek") << QStringLiteral("\u03B1\u03BB\u03AD\u03BE\u03B1\u03BD\u03B4\u03C1\u03BF\u03C2 \u03C0\u03B1\u03C0\u03B1\u03C2")
                           << QStringLiteral("\u0391\u03A0");
    QTest::newRow("Cyrillic") << QStringLiteral("\u0438\u0432\u0430\u043D \u043F\u0435\u0442\u0440\u043E\u0432")
                              << QStringLiteral("\u0418\u041F");
    // A digit is taken as it stands.
    QTest::newRow("number") << QStringLiteral("12345") << QStringLiteral("1");
}

void NameUtilsTest::initials()
{
    QFETCH(QString, name);
    QFETCH(QString, initials);
    QCOMPARE(NameUtils::initialsFromString(name), initials);
}

void NameUtilsTest::unsuitable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unsuitable");

    // An empty string is unsuitable, but a blank one is not.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("blank") << QStringLiteral("   ") << false;
    // A string that parses as a number is unsuitable, including blanks around it, a sign, a
    // decimal point or an exponent. Letters mixed with digits are not.
    QTest::newRow("digits") << QStringLiteral("12345") << true;
    QTest::newRow("decimal") << QStringLiteral("3.25") << true;
    QTest::newRow("negative") << QStringLiteral("-7") << true;
    QTest::newRow("number with blanks") << QStringLiteral(" 42 ") << true;
    QTest::newRow("exponent") << QStringLiteral("1e3") << true;
    QTest::newRow("letters and digits") << QStringLiteral("R2D2") << false;
    QTest::newRow("Latin") << QStringLiteral("John Doe") << false;
    QTest::newRow("Cyrillic") << QStringLiteral("\u0418\u0432\u0430\u043D") << false;
    QTest::newRow("Han") << QStringLiteral("\u6BDB\u6CFD\u4E1C") << false;
    QTest::newRow("Hangul") << QStringLiteral("\uAE40\uBBFC\uC900") << false;
    // A single word written only in Greek, Arabic or Devanagari is unsuitable, unlike Latin,
    // Cyrillic, Han or Hangul. A space or a digit among its letters makes it suitable again.
    QTest::newRow("Greek only") << QStringLiteral("\u0391\u03BB\u03AD\u03BE\u03B1\u03BD\u03B4\u03C1\u03BF\u03C2") << true;
    QTest::newRow("Greek, space, Greek") << QStringLiteral("\u0391\u03BB\u03AD\u03BE\u03B1\u03BD\u03B4\u03C1\u03BF\u03C2 \u03A0") << false;
    QTest::newRow("Arabic only") << QStringLiteral("\u0645\u062D\u0645\u062F") << true;
    QTest::newRow("Devanagari only") << QStringLiteral("\u0926\u0947\u0935") << true;
    QTest::newRow("hash alone") << QStringLiteral("#") << false;
    QTest::newRow("Greek and a digit") << QStringLiteral("\u0391\u03BB\u03AD\u03BE2") << false;
    // Surrogates have no script of their own.
    QTest::newRow("Han outside the BMP only") << QString::fromUcs4(U"\U00020BB7") << true;
}

void NameUtilsTest::unsuitable()
{
    QFETCH(QString, name);
    QFETCH(bool, unsuitable);
    QCOMPARE(NameUtils::isStringUnsuitableForInitials(name), unsuitable);
}

void NameUtilsTest::colourIndexRule_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QColor>>("palette");

    // These spellings differ in case, in surrounding blanks or in accent form. Each is hashed
    // separately, so their colours can differ even where their initials agree.
    const QStringList names = {QString(),
                               QStringLiteral("   "),
                               QStringLiteral("Alice"),
                               QStringLiteral("alice"),
                               QStringLiteral(" Alice "),
                               QStringLiteral("\u00C9mile"),
                               QStringLiteral("E\u0301mile"),
                               QStringLiteral("\u6BDB\u6CFD\u4E1C"),
                               QStringLiteral("#general")};
    // Only the exact style name "Material" has its own palette.
    const QList<std::pair<QString, QList<QColor>>> styles = {
        {QStringLiteral("Material"), materialPalette},
        {QStringLiteral("Basic"), defaultPalette},
        {QStringLiteral("material"), defaultPalette},
    };
    // Pairs every style with every name, which gives 3 × 9 = 27 rows.
    for (const auto &[style, palette] : styles) {
        for (const QString &name : names) {
            QTest::addRow("%s: \"%s\"", qPrintable(style), qPrintable(name)) << style << name << palette;
        }
    }
}

void NameUtilsTest::colourIndexRule()
{
    QFETCH(QString, style);
    QFETCH(QString, name);
    QFETCH(QList<QColor>, palette);

    QQuickStyle::setStyle(style);
    // Checking the name after setStyle confirms that the style took effect. A wrong colour then
    // points at NameUtils rather than at the style.
    QCOMPARE(QQuickStyle::name(), style);
    // The name is hashed as given, with seed 0, and the index taken modulo one less than the
    // palette size.
    const QColor expected = palette.at(qHash(name, 0) % (palette.size() - 1));
    // For example, with 12 colours the index is the hash modulo 11, which lies between 0 and 10,
    // so a hash of 23 gives index 1. Passing seed 0 explicitly keeps the hash independent of Qt's
    // per-process seed.
    QCOMPARE(NameUtils::colorsFromString(name), expected);
    // The palette colours are fully opaque.
    QCOMPARE(NameUtils::colorsFromString(name).alpha(), 255);
}

void NameUtilsTest::colourNeverLastOfPalette_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QList<QColor>>("palette");
    QTest::newRow("Material") << QStringLiteral("Material") << materialPalette;
    QTest::newRow("Basic") << QStringLiteral("Basic") << defaultPalette;
}

void NameUtilsTest::colourNeverLastOfPalette()
{
    QFETCH(QString, style);
    QFETCH(QList<QColor>, palette);

    QQuickStyle::setStyle(style);
    QSet<QRgb> seen;
    // The names run from "User 0" to "User 1999". That is enough distinct hashes that every
    // reachable index is expected to appear.
    for (int i = 0; i < 2000; ++i) {
        const QColor colour = NameUtils::colorsFromString(QStringLiteral("User %1").arg(i));
        // Every colour must be one of the palette's entries. Otherwise the failure message shows
        // the colour's name.
        QVERIFY2(palette.contains(colour), qPrintable(colour.name()));
        // rgba includes alpha, so a colour differing only in transparency would count as a
        // separate entry.
        seen.insert(colour.rgba());
    }
    // Every colour but the last one is used.
    QCOMPARE(seen.size(), palette.size() - 1);
    // The last entry is unreachable because the index is taken modulo the palette size minus one.
    QVERIFY(!seen.contains(palette.constLast().rgba()));
}

void NameUtilsTest::colourSameInEveryRun_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");

    // Fixed values: an avatar keeps its colour from one run (and one release) to the next.
    // Spellings that differ only in letter case hash differently.
    QTest::newRow("Material: Alice") << QStringLiteral("Material") << QStringLiteral("Alice") << QColor(u"#4CAF50");
    QTest::newRow("Material: alice") << QStringLiteral("Material") << QStringLiteral("alice") << QColor(u"#00BCD4");
    QTest::newRow("Basic: Alice") << QStringLiteral("Basic") << QStringLiteral("Alice") << QColor(u"#3DAEE9");
    QTest::newRow("Basic: alice") << QStringLiteral("Basic") << QStringLiteral("alice") << QColor(u"#B6E521");
}

void NameUtilsTest::colourSameInEveryRun()
{
    QFETCH(QString, style);
    QFETCH(QString, name);
    QFETCH(QColor, colour);

    // The style is set on each row, because the colour depends on the style that is current when
    // colorsFromString is called.
    QQuickStyle::setStyle(style);
    QCOMPARE(NameUtils::colorsFromString(name), colour);
}

QTEST_GUILESS_MAIN(NameUtilsTest)
#include "tst_nameutils.moc"

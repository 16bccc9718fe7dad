/*
 * Tests Noven::icon with NIconColors against a small icon theme, installed once into a temporary
 * folder by initTestCase. shape draws an 8 by 8 square from 4 to 11 on a transparent 16 by 16
 * image; centre samples inside it at (8, 8) and corner outside it at (1, 1). An icon whose name
 * ends in -symbolic is expected to take the text colour and keep its transparent border; the other
 * keeps the red it was drawn with.
 */
#include "testicontheme.h"

#include <nicon.h>

#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class GlyphTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_themeDir;

    // A shape with a transparent border, so that tinting must keep the alpha.
    static QImage shape(const QColor &color)
    {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 4; y < 12; ++y)
            for (int x = 4; x < 12; ++x)
                image.setPixelColor(x, y, color);
        return image;
    }

    static QColor centre(const QIcon &icon)
    {
        return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
    }

    static QColor corner(const QIcon &icon)
    {
        return icon.pixmap(16, 16).toImage().pixelColor(1, 1);
    }

private Q_SLOTS:
    // A small icon theme with one mask icon and one coloured icon.
    void initTestCase()
    {
        QVERIFY(m_themeDir.isValid());
        QVERIFY(
            VantileTest::installIconTheme(m_themeDir.path(), QStringLiteral("glyphtest"),
                                          {{QStringLiteral("x-symbolic"), shape(Qt::black)}, {QStringLiteral("photo"), shape(Qt::red)}}));
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
    }

    void colorsFromPalette()
    {
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::blue);
        // The text colour starts as the palette's WindowText; setText replaces it.
        NIconColors colors(palette);
        QCOMPARE(colors.text(), QColor(Qt::blue));
        colors.setText(Qt::green);
        QCOMPARE(colors.text(), QColor(Qt::green));
    }

    void symbolicIconTakesTheTextColour()
    {
        NIconColors colors{QPalette()};
        colors.setText(QColor(0, 200, 0));
        const QIcon icon = Noven::icon(QStringLiteral("x-symbolic"), colors);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.name(), QStringLiteral("x-symbolic"));
        QCOMPARE(centre(icon), QColor(0, 200, 0));
        // The corner stays fully transparent, so tinting recolours only the drawn pixels.
        QCOMPARE(corner(icon).alpha(), 0);

        colors.setText(QColor(10, 20, 30));
        // A new colour gives a new tint, so an icon made with an earlier colour is not reused.
        QCOMPARE(centre(Noven::icon(QStringLiteral("x-symbolic"), colors)), QColor(10, 20, 30));
    }

    void otherIconsKeepTheirColours()
    {
        NIconColors colors{QPalette()};
        colors.setText(Qt::green);
        const QIcon icon = Noven::icon(QStringLiteral("photo"), colors);
        QCOMPARE(icon.name(), QStringLiteral("photo"));
        QCOMPARE(centre(icon), QColor(Qt::red));
    }

    void missingIconIsNull()
    {
        // An unknown name gives a null icon, whether or not it ends in -symbolic.
        QVERIFY(Noven::icon(QStringLiteral("nonexistent-symbolic"), NIconColors()).isNull());
        QVERIFY(Noven::icon(QStringLiteral("nonexistent"), NIconColors()).isNull());
    }
};

QTEST_MAIN(GlyphTest)
#include "tst_glyph.moc"

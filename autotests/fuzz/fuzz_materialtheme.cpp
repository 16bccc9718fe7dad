// The Material platform theme fed a theme definition whose properties hold anything: colour
// names and numbers in any notation, numbers, lists, fonts as text, or nothing; under any colour
// set and group, enabled or not. Colours read are either invalid or proper colours.
#include "fuzztext.h"
#include "materialtheme.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>

#include <cmath>

using namespace Tessera::Platform;

namespace
{
// These names are set as dynamic properties on the definition object. The two font names get the
// same arbitrary values as the colours, so fonts also arrive as colours, numbers or lists.
const char *const colourProperties[] = {
    "textColor",
    "backgroundColor",
    "alternateBackgroundColor",
    "hoverColor",
    "focusColor",
    "viewTextColor",
    "viewBackgroundColor",
    "buttonTextColor",
    "buttonBackgroundColor",
    "selectionBackgroundColor",
    "tooltipTextColor",
    "complementaryBackgroundColor",
    "headerTextColor",
    "headerFocusColor",
    "disabledTextColor",
    "highlightColor",
    "highlightedTextColor",
    "activeTextColor",
    "activeBackgroundColor",
    "linkColor",
    "linkBackgroundColor",
    "visitedLinkColor",
    "visitedLinkBackgroundColor",
    "negativeTextColor",
    "negativeBackgroundColor",
    "neutralTextColor",
    "neutralBackgroundColor",
    "positiveTextColor",
    "positiveBackgroundColor",
    "defaultFont",
    "smallFont",
};

// One byte picks among eight kinds of value: null, raw text, text after "#" as in hex colour
// notation, packed RGBA, integer, double, a two-element list and a float colour.
QVariant anyValue(FuzzReader &input)
{
    switch (input.byte() % 8) {
    case 0:
        return QVariant();
    case 1:
        return input.text();
    case 2:
        return QStringLiteral("#") + input.text();
    case 3:
        return QColor::fromRgba(uint32_t(input.int32()));
    case 4:
        return input.int32();
    case 5:
        // Taking the max with 1 keeps the divisor positive, so there is no division by zero,
        // though the quotient can be huge, as with an int64 over 1.
        return double(input.int64()) / double(std::max<int32_t>(1, input.int32()));
    case 6:
        return QVariantList{input.text(), input.int32()};
    default:
        // Each component is an int32 over 1e9, so it spans about -2.147 to 2.147, reaching well
        // outside 0 to 1.
        return QColor::fromRgbF(input.int32() / 1e9f, input.int32() / 1e9f, input.int32() / 1e9f, input.int32() / 1e9f);
    }
}

// Invalid colours are accepted. A valid one must have no NaN component, which is the only property
// checked.
void checkColour(const QColor &colour)
{
    if (!colour.isValid())
        return;
    for (float component : {colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()})
        FUZZ_CHECK(!std::isnan(component));
}

void checkTheme(const PlatformTheme &theme)
{
    // Only these six colours are read after each step, and the font is read just to run its code.
    for (const QColor &colour :
         {theme.textColor(), theme.backgroundColor(), theme.linkColor(), theme.highlightColor(), theme.hoverColor(), theme.focusColor()})
        checkColour(colour);
    (void)theme.defaultFont();
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication<QGuiApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzReader input(data, size);
    // The definition is filled before the theme is built, so the theme meets arbitrary values at
    // construction. The definition and the item are declared before the theme, so they outlive it.
    QObject definition;
    QQuickItem item;
    for (const char *property : colourProperties)
        definition.setProperty(property, anyValue(input));
    item.setEnabled(input.boolean());

    MaterialTheme theme(&item, &definition);
    checkTheme(theme);
    for (int step = 0; step < 16 && !input.atEnd(); ++step) {
        switch (input.byte() % 5) {
        case 0:
            // Half the time any 32-bit value is cast to ColorSet, otherwise a small range that
            // reaches -1, so values the enum may not name are also set.
            theme.setColorSet(PlatformTheme::ColorSet(input.byte() % 2 ? input.int32() : input.inRange(-1, 9)));
            break;
        case 1:
            theme.setColorGroup(PlatformTheme::ColorGroup(input.inRange(0, 3)));
            break;
        case 2:
            item.setEnabled(input.boolean());
            break;
        case 3:
            // std::size keeps the index inside the table, so any listed property, font ones
            // included, can change under the live theme.
            definition.setProperty(colourProperties[input.byte() % std::size(colourProperties)], anyValue(input));
            break;
        default:
            // This is called explicitly, so the theme re-reads the definition at points the input
            // chooses rather than only when it reacts on its own.
            theme.syncColors();
            break;
        }
        checkTheme(theme);
    }
    return 0;
}

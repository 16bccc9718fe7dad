import QtQuick
import QtQuick.Controls.Material

// The Material style's theme definition: the colours and fonts that the framework's Theme
// takes under the Material style, drawn from the Material style's own palette. The Material
// platform plug-in loads it once per engine.
QtObject {
    id: definition

    // Every value below is read again on changed().
    signal changed()
    // An item's own Theme colours or fonts were changed; nothing is kept per item.
    signal sync(Item item)

    readonly property bool dark: Material.theme === Material.Dark

    function translucent(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    // Window, and every set without colours of its own.
    property color textColor: Material.foreground
    property color backgroundColor: Material.backgroundColor
    property color alternateBackgroundColor: dark ? Qt.lighter(Material.backgroundColor, 1.3) : Qt.darker(Material.backgroundColor, 1.04)
    property color hoverColor: translucent(Material.accentColor, 0.5)
    property color focusColor: Material.accentColor

    property color viewTextColor: Material.foreground
    property color viewBackgroundColor: Material.dialogColor
    property color viewAlternateBackgroundColor: alternateBackgroundColor
    property color viewHoverColor: hoverColor
    property color viewFocusColor: focusColor

    property color buttonTextColor: Material.foreground
    property color buttonBackgroundColor: Material.buttonColor
    property color buttonAlternateBackgroundColor: Material.buttonDisabledColor
    property color buttonHoverColor: hoverColor
    property color buttonFocusColor: focusColor

    property color selectionTextColor: Material.primaryHighlightedTextColor
    property color selectionBackgroundColor: Material.accentColor
    property color selectionAlternateBackgroundColor: Qt.darker(Material.accentColor, 1.2)
    property color selectionHoverColor: Qt.lighter(Material.accentColor, 1.2)
    property color selectionFocusColor: Material.primaryHighlightedTextColor

    property color tooltipTextColor: "#ffffff"
    property color tooltipBackgroundColor: Material.tooltipColor
    property color tooltipAlternateBackgroundColor: Qt.lighter(Material.tooltipColor, 1.3)
    property color tooltipHoverColor: hoverColor
    property color tooltipFocusColor: focusColor

    property color complementaryTextColor: "#ffffff"
    property color complementaryBackgroundColor: "#303030"
    property color complementaryAlternateBackgroundColor: "#424242"
    property color complementaryHoverColor: hoverColor
    property color complementaryFocusColor: focusColor

    property color headerTextColor: Material.toolTextColor
    property color headerBackgroundColor: Material.toolBarColor
    property color headerAlternateBackgroundColor: Qt.darker(Material.toolBarColor, 1.1)
    property color headerHoverColor: hoverColor
    property color headerFocusColor: focusColor

    property color disabledTextColor: Material.hintTextColor
    property color highlightColor: Material.accentColor
    property color highlightedTextColor: Material.primaryHighlightedTextColor
    property color activeTextColor: Material.accentColor
    property color activeBackgroundColor: Material.listHighlightColor
    property color linkColor: Material.color(Material.Blue, dark ? Material.Shade300 : Material.Shade700)
    property color linkBackgroundColor: translucent(linkColor, 0.15)
    property color visitedLinkColor: Material.color(Material.Purple, dark ? Material.Shade300 : Material.Shade700)
    property color visitedLinkBackgroundColor: translucent(visitedLinkColor, 0.15)
    property color negativeTextColor: Material.color(Material.Red, dark ? Material.Shade300 : Material.Shade700)
    property color negativeBackgroundColor: translucent(negativeTextColor, 0.15)
    property color neutralTextColor: Material.color(Material.Orange, dark ? Material.Shade300 : Material.Shade800)
    property color neutralBackgroundColor: translucent(neutralTextColor, 0.15)
    property color positiveTextColor: Material.color(Material.Green, dark ? Material.Shade300 : Material.Shade700)
    property color positiveBackgroundColor: translucent(positiveTextColor, 0.15)

    property font defaultFont: Qt.application.font
    property font smallFont: Qt.font({ family: defaultFont.family, pointSize: Math.max(1, Math.round(defaultFont.pointSize * 0.8)) })

    // A change of the Material theme or colours reaches the themes once the bindings above
    // have all followed it.
    property var _look: [Material.theme, Material.primary, Material.accent, Material.foreground, Material.background]
    on_LookChanged: Qt.callLater(definition.changed)
}

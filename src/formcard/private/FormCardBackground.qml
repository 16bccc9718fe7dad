import QtQuick
import org.noven.tessera as Tessera

// Surface of the default cards: a border and a soft shadow that adapt to dark backgrounds.
Tessera.ShadowedRectangle {
    id: root

    property bool rounded: false
    readonly property real borderWidth: 1
    readonly property bool isDarkColor: _backgroundColor.a > 0 && _backgroundDarkness >= 0.4

    readonly property color _backgroundColor: Tessera.Theme.backgroundColor
    readonly property color _textColor: Tessera.Theme.textColor
    readonly property real _backgroundDarkness: 1 - (0.299 * _backgroundColor.r + 0.587 * _backgroundColor.g + 0.114 * _backgroundColor.b)
    readonly property color _borderColor: isDarkColor
        ? Qt.darker(_backgroundColor, 1.2)
        : Tessera.ColorUtils.linearInterpolation(_backgroundColor, _textColor, 0.15)
    readonly property color _shadowColor: Qt.rgba(_textColor.r, _textColor.g, _textColor.b, 0.10)
    readonly property real _shadowSize: isDarkColor ? Tessera.Units.smallSpacing : Tessera.Units.largeSpacing
    readonly property real _radius: rounded ? Tessera.Units.cornerRadius : 0

    Tessera.Theme.colorSet: Tessera.Theme.View
    Tessera.Theme.inherit: false

    radius: _radius
    color: _backgroundColor
    border.color: _borderColor
    border.width: borderWidth
    shadow.size: _shadowSize
    shadow.color: _shadowColor
}

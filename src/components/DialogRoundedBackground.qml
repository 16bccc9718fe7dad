import QtQuick
import org.noven.tessera as Tessera

// The rounded, shadowed background of dialogs and pop-ups. Content rounded with the corner
// radius and inset by the small spacing is concentric with it.
Tessera.ShadowedRectangle {
    Tessera.Theme.colorSet: Tessera.Theme.View
    Tessera.Theme.inherit: false

    radius: Tessera.Units.cornerRadius + Tessera.Units.smallSpacing
    color: Tessera.Theme.backgroundColor

    border.width: 1
    border.color: Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor,
                                                         Tessera.Theme.textColor,
                                                         Tessera.Theme.frameContrast)

    shadow.size: Tessera.Units.gridUnit
    shadow.yOffset: 0
    shadow.color: Qt.rgba(0, 0, 0, 0.2)
}

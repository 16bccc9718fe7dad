import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates

Templates.FloatingToolBar {
    id: control

    Tessera.Theme.colorSet: Tessera.Theme.Window
    Tessera.Theme.inherit: false

    padding: contentItem instanceof Templates.RadioSelector ? Tessera.Units.smallSpacing : 0

    background: Tessera.ShadowedRectangle {
        color: Tessera.Theme.backgroundColor
        radius: Tessera.Units.cornerRadius

        shadow.size: 15
        shadow.yOffset: 3
        shadow.color: Qt.rgba(0, 0, 0, 0.2)

        border.width: 1
        border.color: Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.backgroundColor, Tessera.Theme.textColor,
                                                       Tessera.Theme.frameContrast)
    }
}

import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates

Templates.FloatingButton {
    id: control

    readonly property size __effectiveIconSize: Qt.size(icon.width > 0 ? icon.width : Tessera.Units.iconSizes.medium,
                                                         icon.height > 0 ? icon.height : Tessera.Units.iconSizes.medium)

    // A fully round button pads its icon so that the icon's square fits inside the circle.
    // Its own property, so that paddings and insets do not bind to each other in a loop.
    readonly property real __padding: radius === Infinity
        ? Math.round(Math.max(__effectiveIconSize.width, __effectiveIconSize.height) * (Math.SQRT2 - 1))
        : (Tessera.Settings.hasTransientTouchInput ? Tessera.Units.largeSpacing * 2 : Tessera.Units.largeSpacing)

    padding: __padding
    radius: Tessera.Units.largeSpacing

    Tessera.Theme.colorSet: Tessera.Theme.Button
    Tessera.Theme.inherit: false

    contentItem: Item {
        implicitWidth: control.__effectiveIconSize.width
        implicitHeight: control.__effectiveIconSize.height

        Tessera.Icon {
            anchors.fill: parent
            color: control.icon.color
            source: control.icon.name.length > 0 ? control.icon.name : control.icon.source
        }
    }

    background: Item {
        Tessera.ShadowedRectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            radius: control.radius

            color: control.down || control.visualFocus
                   ? Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.hoverColor, Tessera.Theme.backgroundColor, 0.6)
                   : control.enabled && control.hovered
                     ? Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.hoverColor, Tessera.Theme.backgroundColor, 0.8)
                     : Tessera.Theme.backgroundColor
            border.width: 1
            border.color: control.down || control.visualFocus
                          ? Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.hoverColor, Tessera.Theme.backgroundColor, 0.4)
                          : control.enabled && control.hovered
                            ? Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.hoverColor, Tessera.Theme.backgroundColor, 0.6)
                            : Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor, Tessera.Theme.textColor,
                                                                     Tessera.Theme.frameContrast)

            shadow.size: 10
            shadow.xOffset: 0
            shadow.yOffset: 2
            shadow.color: Qt.rgba(0, 0, 0, 0.2)

            Behavior on color {
                ColorAnimation { duration: Tessera.Units.veryShortDuration }
            }
            Behavior on border.color {
                ColorAnimation { duration: Tessera.Units.veryShortDuration }
            }
        }
    }

    QQC2.ToolTip.text: control.action instanceof Tessera.Action ? (control.action as Tessera.Action).tooltip : ""
    QQC2.ToolTip.visible: control.hovered && QQC2.ToolTip.text.length > 0
    QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
}

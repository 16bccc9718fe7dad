pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates
import "../../templates/private" as TemplatesPrivate

Templates.RadioSelector {
    id: control

    spacing: Tessera.Units.smallSpacing

    _delegate: TemplatesPrivate.RadioSelectorButton {
        id: button

        selector: control

        implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(5 * Tessera.Units.largeSpacing, implicitContentHeight + topPadding + bottomPadding)
        horizontalPadding: 2 * Tessera.Units.largeSpacing
        verticalPadding: Tessera.Units.largeSpacing
        spacing: Tessera.Units.largeSpacing
        icon.width: Tessera.Units.iconSizes.smallMedium
        icon.height: Tessera.Units.iconSizes.smallMedium
        icon.color: enabled ? Material.foreground : Material.hintTextColor

        contentItem: IconLabel {
            icon: button.icon
            text: button.text
            font: button.font
            spacing: button.spacing
            mirrored: button.mirrored
            display: button.display
            color: button.icon.color
        }

        background: Rectangle {
            color: "transparent"
            radius: height / 2

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Qt.alpha(button.Material.foreground,
                                !button.enabled ? 0
                                : button.down || button.visualFocus ? 0.12
                                : button.hovered ? 0.08 : 0)
                border.width: button.visualFocus ? 2 : 0
                border.color: button.Material.accent

                Behavior on color {
                    ColorAnimation { duration: Tessera.Units.shortDuration }
                }
            }
        }
    }

    // The selection marker under the buttons slides and stretches to the checked option.
    Rectangle {
        z: -1
        x: control.leftPadding + (control._checkedButton ? control._checkedButton.x : 0)
        y: control.topPadding + (control._checkedButton ? control._checkedButton.y : 0)
        width: control._checkedButton ? control._checkedButton.width : 0
        height: control._checkedButton ? control._checkedButton.height : 0
        radius: height / 2
        visible: control._checkedButton !== null
        color: Qt.alpha(control.Material.accent, control._checkedButton && control._checkedButton.enabled ? 0.16 : 0.08)

        Behavior on color {
            ColorAnimation { duration: Tessera.Units.shortDuration }
        }
        Behavior on x {
            NumberAnimation {
                duration: Tessera.Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
        Behavior on width {
            NumberAnimation {
                duration: Tessera.Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
    }
}

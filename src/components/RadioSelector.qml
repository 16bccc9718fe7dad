pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera.platform as Platform
import org.noven.tessera.primitives as Primitives
import org.noven.vantile.components.templates as Templates
import "templates/private" as TemplatesPrivate

Templates.RadioSelector {
    id: control

    spacing: Platform.Units.smallSpacing

    _delegate: TemplatesPrivate.RadioSelectorButton {
        id: button

        readonly property bool __hasIcon: icon.name.length > 0 || icon.source.toString().length > 0

        selector: control

        Layout.minimumHeight: 2 * Platform.Units.gridUnit
        icon.width: Platform.Units.iconSizes.sizeForLabels
        icon.height: Platform.Units.iconSizes.sizeForLabels

        background: Rectangle {
            radius: Platform.Units.cornerRadius
            color: Platform.Theme.textColor
            opacity: Platform.Settings.hasTransientTouchInput ? 0 : button.hovered ? 0.1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: Platform.Units.shortDuration
                    easing.type: Easing.InOutCubic
                }
            }
        }

        // The keyboard focus, over the background and the selection marker.
        Rectangle {
            objectName: "focusFrame"
            anchors.fill: parent
            visible: button.visualFocus
            radius: Platform.Units.cornerRadius
            color: "transparent"
            border.width: 2
            border.color: Platform.Theme.focusColor
        }

        // The two filling spacers centre icon and text in the button.
        contentItem: RowLayout {
            spacing: Platform.Units.smallSpacing

            Item {
                Layout.fillWidth: true
                Layout.leftMargin: button.__hasIcon ? Platform.Units.smallSpacing : Platform.Units.largeSpacing
            }

            Primitives.Icon {
                visible: button.__hasIcon
                source: button.icon.name.length > 0 ? button.icon.name : button.icon.source
                implicitWidth: button.icon.width
                implicitHeight: button.icon.height
            }

            QQC2.Label {
                text: button.text
                color: Platform.Theme.textColor
                Layout.alignment: Qt.AlignVCenter
                Accessible.ignored: true
            }

            Item {
                Layout.fillWidth: true
                Layout.rightMargin: button.__hasIcon ? Platform.Units.smallSpacing : Platform.Units.largeSpacing
            }
        }
    }

    // The selection marker under the buttons slides and stretches to the checked option.
    Primitives.ShadowedRectangle {
        z: -1
        x: control.leftPadding + (control._checkedButton ? control._checkedButton.x : 0)
        y: control.topPadding
        width: control._checkedButton ? control._checkedButton.width : 0
        height: control.availableHeight

        radius: Platform.Units.cornerRadius
        color: Qt.alpha(Platform.Theme.highlightColor, 0.2)
        border.width: 1
        border.color: Platform.Theme.highlightColor
        shadow.size: 7
        shadow.yOffset: 3
        shadow.color: Qt.rgba(0, 0, 0, 0.15)

        Behavior on x {
            NumberAnimation {
                duration: Platform.Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
        Behavior on width {
            NumberAnimation {
                duration: Platform.Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
    }
}

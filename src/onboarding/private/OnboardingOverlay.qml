import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.vantile.private
import org.noven.tessera as Tessera
import org.noven.tessera.platform as Platform
import org.noven.vantile.onboarding

// Frames the current step and explains it in a tool tip with Previous, Next and Cancel; takes
// the keyboard while a walkthrough runs.
Item {
    id: overlay

    required property Item sourceItem

    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft

    // Left and Right move where a step exists, Escape ends the walkthrough.
    function handleKey(event) {
        switch (event.key) {
        case Qt.Key_Left:
            if (overlay.Onboarding.hasPreviousItem)
                overlay.Onboarding.previous();
            event.accepted = true;
            break;
        case Qt.Key_Right:
            if (overlay.Onboarding.hasNextItem)
                overlay.Onboarding.next();
            event.accepted = true;
            break;
        case Qt.Key_Escape:
            overlay.Onboarding.stop();
            event.accepted = true;
            break;
        default:
            event.accepted = false;
        }
    }

    objectName: "onboardingOverlay"
    width: sourceItem.width
    height: sourceItem.height
    x: parent === sourceItem ? 0 : sourceItem.x
    y: parent === sourceItem ? 0 : sourceItem.y
    z: parent === sourceItem ? 1 : sourceItem.z + 1
    visible: Onboarding.active
    focus: visible

    onVisibleChanged: {
        if (visible)
            forceActiveFocus();
    }
    Keys.onPressed: event => overlay.handleKey(event)

    Rectangle {
        id: frame

        x: overlay.Onboarding.x
        y: overlay.Onboarding.y
        width: overlay.Onboarding.width
        height: overlay.Onboarding.height
        visible: overlay.Onboarding.currentItem !== null
        color: "transparent"
        border.color: Tessera.Theme.highlightColor
        border.width: 2

        Behavior on x {
            enabled: overlay.Onboarding.active
            NumberAnimation { duration: Tessera.Units.longDuration; easing.type: Easing.InOutQuad }
        }
        Behavior on y {
            enabled: overlay.Onboarding.active
            NumberAnimation { duration: Tessera.Units.longDuration; easing.type: Easing.InOutQuad }
        }
        Behavior on width {
            enabled: overlay.Onboarding.active
            NumberAnimation { duration: Tessera.Units.longDuration; easing.type: Easing.InOutQuad }
        }
        Behavior on height {
            enabled: overlay.Onboarding.active
            NumberAnimation { duration: Tessera.Units.longDuration; easing.type: Easing.InOutQuad }
        }

        OnboardToolTip {
            id: toolTip

            // The room around the frame, in the frame's coordinates.
            readonly property real availableLeft: -frame.x + margins
            readonly property real availableTop: -frame.y + margins
            readonly property real availableRight: overlay.width - frame.x - margins
            readonly property real availableBottom: overlay.height - frame.y - margins
            readonly property real preferredYAbove: -height - Tessera.Units.largeSpacing
            readonly property real preferredYBelow: frame.height + Tessera.Units.largeSpacing

            objectName: "onboardingToolTip"
            dim: false
            modal: true
            visible: frame.visible

            width: Math.min(implicitWidth, overlay.width - 2 * margins)
            x: Math.max(availableLeft, Math.min((frame.width - width) / 2, availableRight - width))
            y: {
                if (preferredYAbove >= availableTop)
                    return preferredYAbove;
                if (preferredYBelow + height <= availableBottom)
                    return preferredYBelow;
                return Math.max(availableTop, Math.min(preferredYAbove, availableBottom - height));
            }

            // Between steps the keys go back to the overlay, so that Escape still ends the walkthrough.
            onClosed: {
                if (overlay.Onboarding.active)
                    overlay.forceActiveFocus();
            }

            // Set through an alias: the content replaces the style's own at once, and its
            // parts can be named.
            property alias __content: toolTip.contentItem
            __content: Item {
                implicitWidth: column.implicitWidth
                implicitHeight: column.implicitHeight
                focus: true

                onVisibleChanged: {
                    if (visible)
                        forceActiveFocus();
                }
                Keys.onPressed: event => overlay.handleKey(event)

                ColumnLayout {
                    id: column

                    readonly property bool showsAdditionalData: additionalData.status === Loader.Ready
                        && additionalData.item !== null && (additionalData.item as Item)?.visible
                    readonly property color separatorColor: Platform.ColorUtils.linearInterpolation(
                        toolTip.Platform.Theme.backgroundColor, toolTip.Platform.Theme.textColor,
                        toolTip.Platform.Theme.frameContrast)

                    anchors.fill: parent
                    spacing: Tessera.Units.smallSpacing

                    Label {
                        objectName: "onboardingToolTipLabel"
                        Layout.fillWidth: true
                        Layout.maximumWidth: Tessera.Units.gridUnit * 14
                        text: overlay.Onboarding.currentText
                        wrapMode: Text.WordWrap
                        color: toolTip.Platform.Theme.textColor
                    }
                    Rectangle {
                        objectName: "onboardingAdditionalDataSeparator"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        Layout.topMargin: -column.spacing / 2
                        Layout.bottomMargin: -column.spacing / 2
                        visible: column.showsAdditionalData
                        color: column.separatorColor
                    }
                    Loader {
                        id: additionalData

                        Layout.fillWidth: true
                        Layout.maximumWidth: Tessera.Units.gridUnit * 14
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredHeight: column.showsAdditionalData && item
                            ? Math.min((item as Item).implicitHeight, Tessera.Units.gridUnit * 10) : 0
                        sourceComponent: overlay.Onboarding.additionalDataComponent
                        active: overlay.Onboarding.additionalDataComponent !== null
                        visible: active
                    }
                    Rectangle {
                        objectName: "onboardingNavigationSeparator"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        Layout.topMargin: -column.spacing / 2
                        Layout.bottomMargin: -column.spacing / 2
                        color: column.separatorColor
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Tessera.Units.smallSpacing

                        ToolButton {
                            objectName: "onboardingPreviousButton"
                            visible: overlay.Onboarding.hasPreviousItem
                            icon.name: overlay.rightToLeft ? "go-next-symbolic" : "go-previous-symbolic"
                            icon.color: toolTip.Platform.Theme.textColor
                            Accessible.name: I18n.i18nc("@action:button", "Previous")
                            ToolTip.text: I18n.i18nc("@info:tooltip", "Previous")
                            ToolTip.visible: hovered
                            ToolTip.delay: Tessera.Units.toolTipDelay
                            onClicked: overlay.Onboarding.previous()
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        ToolButton {
                            objectName: "onboardingNextButton"
                            visible: overlay.Onboarding.hasNextItem
                            icon.name: overlay.rightToLeft ? "go-previous-symbolic" : "go-next-symbolic"
                            icon.color: toolTip.Platform.Theme.textColor
                            Accessible.name: I18n.i18nc("@action:button", "Next")
                            ToolTip.text: I18n.i18nc("@info:tooltip", "Next")
                            ToolTip.visible: hovered
                            ToolTip.delay: Tessera.Units.toolTipDelay
                            onClicked: overlay.Onboarding.next()
                        }
                        ToolButton {
                            objectName: "onboardingCancelButton"
                            icon.name: "dialog-cancel-symbolic"
                            icon.color: toolTip.Platform.Theme.textColor
                            Accessible.name: I18n.i18nc("@action:button", "Cancel")
                            ToolTip.text: I18n.i18nc("@info:tooltip", "Cancel")
                            ToolTip.visible: hovered
                            ToolTip.delay: Tessera.Units.toolTipDelay
                            onClicked: overlay.Onboarding.stop()
                        }
                    }
                }
            }
        }
    }
}

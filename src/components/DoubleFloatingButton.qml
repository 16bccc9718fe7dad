pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates

Templates.DoubleFloatingButton {
    id: root

    readonly property real __padding: {
        if (radius === Infinity) {
            const largest = Math.max(leadingButton.__effectiveIconSize.width, leadingButton.__effectiveIconSize.height,
                                     trailingButton.__effectiveIconSize.width, trailingButton.__effectiveIconSize.height);
            return Math.round(largest * (Math.SQRT2 - 1));
        }
        return Tessera.Settings.hasTransientTouchInput ? Tessera.Units.largeSpacing * 2 : Tessera.Units.largeSpacing;
    }

    // Only the outer corners of the pair are rounded. Functions, not properties, so that the
    // corner radii do not form binding loops.
    function __radiusA(): real {
        return LayoutMirroring.enabled ? 0 : radius;
    }
    function __radiusB(): real {
        return LayoutMirroring.enabled ? radius : 0;
    }

    radius: Tessera.Units.largeSpacing
    color: Tessera.Theme.backgroundColor
    shadow.size: 10
    shadow.xOffset: 0
    shadow.yOffset: 2
    shadow.color: Qt.rgba(0, 0, 0, 0.2)

    implicitHeight: Math.max(leadingButton.implicitBackgroundHeight + leadingButton.topInset + leadingButton.bottomInset,
                             leadingButton.implicitContentHeight + leadingButton.topPadding + leadingButton.bottomPadding)
    implicitWidth: 2 * implicitHeight - 1

    // One half of the pair. The two halves overlap by one pixel at the implicit width, so that
    // their borders coincide.
    component HalfButton: T.RoundButton {
        id: button

        required property Templates.DoubleFloatingButton pair
        required property real leftRadius
        required property real rightRadius

        readonly property size __effectiveIconSize: Qt.size(
            action && action.icon.width > 0 ? action.icon.width : Tessera.Units.iconSizes.medium,
            action && action.icon.height > 0 ? action.icon.height : Tessera.Units.iconSizes.medium)

        width: height
        height: pair.height
        LayoutMirroring.enabled: pair.LayoutMirroring.enabled

        topPadding: padding + pair.topMargin
        leftPadding: padding + pair.leftMargin
        rightPadding: padding + pair.rightMargin
        bottomPadding: padding + pair.bottomMargin
        topInset: pair.topMargin
        leftInset: pair.leftMargin
        rightInset: pair.rightMargin
        bottomInset: pair.bottomMargin

        enabled: action ? action.enabled : false
        display: T.AbstractButton.IconOnly
        hoverEnabled: !Tessera.Settings.hasTransientTouchInput

        // The highlighted border is drawn over the neighbour's shared edge, also while it fades.
        z: down || visualFocus || (enabled && hovered) ? 2 : borderAnimation.running ? 1 : 0

        contentItem: Item {
            implicitWidth: button.__effectiveIconSize.width
            implicitHeight: button.__effectiveIconSize.height

            Tessera.Icon {
                anchors.fill: parent
                visible: button.action !== null
                color: button.action ? button.action.icon.color : "transparent"
                source: !button.action ? "" : button.action.icon.name.length > 0 ? button.action.icon.name
                                                                                   : button.action.icon.source
            }
        }

        // Held by a property of its own, so that the stacking above can name its animation.
        readonly property Tessera.ShadowedRectangle __background: Tessera.ShadowedRectangle {
            Tessera.Theme.colorSet: Tessera.Theme.Button
            Tessera.Theme.inherit: false

            corners.topLeftRadius: button.leftRadius
            corners.bottomLeftRadius: button.leftRadius
            corners.topRightRadius: button.rightRadius
            corners.bottomRightRadius: button.rightRadius

            color: button.down || button.visualFocus
                   ? Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.hoverColor, Tessera.Theme.backgroundColor, 0.6)
                   : button.enabled && button.hovered
                     ? Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.hoverColor, Tessera.Theme.backgroundColor, 0.8)
                     : Tessera.Theme.backgroundColor
            border.width: 1
            border.color: button.down || button.visualFocus
                          ? Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.hoverColor, Tessera.Theme.backgroundColor, 0.4)
                          : button.enabled && button.hovered
                            ? Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.hoverColor, Tessera.Theme.backgroundColor, 0.6)
                            : Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor, Tessera.Theme.textColor,
                                                                     Tessera.Theme.frameContrast)

            Behavior on color {
                ColorAnimation {
                    duration: Tessera.Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
            Behavior on border.color {
                ColorAnimation {
                    id: borderAnimation
                    duration: Tessera.Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
        }

        background: __background

        QQC2.ToolTip.text: (action as Tessera.Action)?.tooltip ?? ""
        QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
        QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
    }

    HalfButton {
        id: leadingButton

        action: root.leadingAction
        leftRadius: root.__radiusA()
        rightRadius: root.__radiusB()

        anchors.left: parent.left
        pair: root
        padding: root.__padding
    }

    HalfButton {
        id: trailingButton

        action: root.trailingAction
        leftRadius: root.__radiusB()
        rightRadius: root.__radiusA()

        anchors.right: parent.right
        pair: root
        padding: root.__padding
    }
}

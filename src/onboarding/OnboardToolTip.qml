import QtQuick
import QtQuick.Controls
import org.noven.tessera as Tessera
import org.noven.tessera.platform as Platform

// A tool tip that stays open until its owner closes it, in the tool-tip colours whatever
// surrounds it.
ToolTip {
    id: toolTip

    Platform.Theme.colorSet: Platform.Theme.Tooltip
    Platform.Theme.inherit: false

    closePolicy: Popup.NoAutoClose
    delay: 0
    timeout: -1

    padding: Tessera.Units.smallSpacing
    horizontalPadding: Tessera.Units.largeSpacing
    verticalPadding: Tessera.Units.smallSpacing
    // Every side follows the paddings above: a style's tool tip may set sides of its own, which
    // would win over them (Universal's top and bottom, say).
    leftPadding: horizontalPadding
    rightPadding: horizontalPadding
    topPadding: verticalPadding
    bottomPadding: verticalPadding
    margins: Tessera.Units.largeSpacing

    contentWidth: contentItem ? contentItem.implicitWidth : 0
    contentHeight: contentItem ? contentItem.implicitHeight : 0
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    x: parent ? (parent.width - width) / 2 : 0
    y: -height - Tessera.Units.largeSpacing

    background: Rectangle {
        objectName: "onboardingToolTipBackground"
        implicitHeight: Tessera.Units.gridUnit * 2
        radius: Tessera.Units.cornerRadius
        color: toolTip.Platform.Theme.backgroundColor
        border.width: 1
        border.color: Platform.ColorUtils.linearInterpolation(toolTip.Platform.Theme.backgroundColor,
                                                              toolTip.Platform.Theme.textColor,
                                                              toolTip.Platform.Theme.frameContrast)
    }
}

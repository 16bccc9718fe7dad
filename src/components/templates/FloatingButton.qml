pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.noven.tessera as Tessera

// A round action button that floats over content. The margins widen the clickable area
// around the drawn background: each side's margin becomes inset and extra padding.
T.RoundButton {
    id: control

    property real margins: 0
    property real topMargin: margins
    property real leftMargin: margins
    property real rightMargin: margins
    property real bottomMargin: margins

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    topPadding: padding + topMargin
    leftPadding: padding + leftMargin
    rightPadding: padding + rightMargin
    bottomPadding: padding + bottomMargin

    topInset: topMargin
    leftInset: leftMargin
    rightInset: rightMargin
    bottomInset: bottomMargin

    display: T.AbstractButton.IconOnly
    spacing: 0

    hoverEnabled: !Tessera.Settings.hasTransientTouchInput
}

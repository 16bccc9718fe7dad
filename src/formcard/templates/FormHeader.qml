pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera

// Title row above a card, aligned with the card's restricted width.
Item {
    id: root

    property alias title: titleLabel.text
    property alias trailing: headerRow.data
    property real maximumWidth: Tessera.Units.gridUnit * 30
    property list<T.Action> actions

    property real topPadding: 0
    property real bottomPadding: 0
    property real leftPadding: 0
    property real rightPadding: 0

    readonly property bool cardWidthRestricted: width > maximumWidth

    property real _horizontalInset: 0

    Tessera.Theme.colorSet: Tessera.Theme.View
    Tessera.Theme.inherit: false
    Layout.fillWidth: true

    // The row keeps the inset from both sides: at this width the title gets its own implicit width.
    implicitWidth: headerRow.implicitWidth + 2 * _horizontalInset
    implicitHeight: headerRow.implicitHeight

    RowLayout {
        id: headerRow

        readonly property real sideMargin: Math.max(root._horizontalInset,
                                                    root.cardWidthRestricted ? Math.round((root.width - root.maximumWidth) / 2) : 0)

        anchors.fill: parent
        anchors.leftMargin: sideMargin
        anchors.rightMargin: sideMargin
        spacing: Tessera.Units.smallSpacing

        QQC2.Label {
            id: titleLabel
            topPadding: root.topPadding
            bottomPadding: root.bottomPadding
            leftPadding: root.leftPadding
            rightPadding: root.rightPadding
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Layout.fillWidth: true
        }

        // Counted rather than listed: a null entry still takes its place, as a hidden button.
        Repeater {
            model: root.actions.length

            QQC2.ToolButton {
                required property int index
                action: root.actions[index] ?? null
                visible: action !== null
            }
        }
    }
}

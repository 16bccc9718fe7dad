import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera

RowLayout {
    id: root

    required property T.ItemDelegate itemDelegate
    required property string subtitle
    property bool bold: false
    // The mark by which the rows recognise this content item.
    readonly property bool __isSubtitleContentItem: true

    readonly property alias labelItem: label
    readonly property alias subtitleItem: subtitleLabel
    readonly property alias iconItem: icon

    // Declared here rather than on the icon and the label: a property of their own would give
    // each of them a metaobject of its own, in every row.
    readonly property bool __iconNamed: itemDelegate.icon.name.length > 0
    // The indicator's room plus the spacing stays at the trailing end in either layout.
    readonly property real __labelTrailingSpace: (itemDelegate.indicator ? itemDelegate.indicator.width : 0) + itemDelegate.spacing

    spacing: itemDelegate.spacing

    Tessera.Icon {
        id: icon

        visible: root.__iconNamed || root.itemDelegate.icon.source.toString().length > 0
        source: root.__iconNamed ? root.itemDelegate.icon.name : root.itemDelegate.icon.source

        Layout.alignment: Qt.AlignVCenter
        Layout.preferredWidth: root.itemDelegate.icon.width
        Layout.preferredHeight: root.itemDelegate.icon.height
        Layout.leftMargin: Tessera.Units.smallSpacing
        Layout.rightMargin: Tessera.Units.smallSpacing
    }

    ColumnLayout {
        spacing: 0

        Layout.fillWidth: true

        QQC2.Label {
            id: label

            visible: text.length > 0
            text: root.itemDelegate.text
            font: root.itemDelegate.font
            color: root.itemDelegate.enabled ? root.itemDelegate.Tessera.Theme.textColor : root.itemDelegate.Tessera.Theme.disabledTextColor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            leftPadding: root.itemDelegate.mirrored ? root.__labelTrailingSpace : 0
            rightPadding: root.itemDelegate.mirrored ? 0 : root.__labelTrailingSpace

            Layout.alignment: Qt.AlignLeft | (subtitleLabel.visible ? Qt.AlignBottom : Qt.AlignVCenter)
            Layout.fillWidth: true
        }

        QQC2.Label {
            id: subtitleLabel

            visible: text.length > 0
            text: root.subtitle
            font: root.itemDelegate.Tessera.Theme.smallFont
            color: label.color
            opacity: root.bold ? 0.9 : 0.7
            elide: Text.ElideRight

            Layout.alignment: Qt.AlignLeft | (visible ? Qt.AlignTop : Qt.AlignVCenter)
            Layout.fillWidth: true
        }
    }
}

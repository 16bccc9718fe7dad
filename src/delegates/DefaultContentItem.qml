import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera

RowLayout {
    id: root

    required property T.AbstractButton itemDelegate

    readonly property alias labelItem: label
    readonly property alias iconItem: icon

    spacing: itemDelegate instanceof T.ItemDelegate ? itemDelegate.spacing : Tessera.Units.mediumSpacing

    Tessera.Icon {
        id: icon

        readonly property bool hasName: root.itemDelegate.icon.name.length > 0

        visible: hasName || root.itemDelegate.icon.source.toString().length > 0
        source: hasName ? root.itemDelegate.icon.name : root.itemDelegate.icon.source

        Layout.alignment: Qt.AlignVCenter
        Layout.preferredWidth: root.itemDelegate.icon.width
        Layout.preferredHeight: root.itemDelegate.icon.height
    }

    QQC2.Label {
        id: label

        // The indicator's room plus the spacing stays at the trailing end in either layout.
        readonly property real trailingSpace: (root.itemDelegate.indicator ? root.itemDelegate.indicator.width : 0) + root.itemDelegate.spacing

        visible: text.length > 0 && root.itemDelegate.display !== T.AbstractButton.IconOnly
        text: root.itemDelegate.text
        font: root.itemDelegate.font
        color: root.itemDelegate.enabled ? root.itemDelegate.Tessera.Theme.textColor : root.itemDelegate.Tessera.Theme.disabledTextColor
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        leftPadding: root.itemDelegate.mirrored ? trailingSpace : 0
        rightPadding: root.itemDelegate.mirrored ? 0 : trailingSpace

        Layout.alignment: Qt.AlignLeft
        Layout.fillWidth: true

        Accessible.ignored: true
    }
}

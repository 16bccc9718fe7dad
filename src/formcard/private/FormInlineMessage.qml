pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// Status box under an entry row's field: a tinted, rounded box with the icon and the wrapped
// text of its message type. Its holder decides when it shows.
//
// Every entry row holds one, and most never show it: the icon, the text and the accessible
// description are made when the box first shows, and kept from then on.
Rectangle {
    id: root

    property string text: ""
    property int type: Tessera.MessageType.Information

    readonly property color accentColor: {
        switch (type) {
        case Tessera.MessageType.Positive:
            return Tessera.Theme.positiveTextColor;
        case Tessera.MessageType.Warning:
            return Tessera.Theme.neutralTextColor;
        case Tessera.MessageType.Error:
            return Tessera.Theme.negativeTextColor;
        default:
            return Tessera.Theme.activeTextColor;
        }
    }

    // The content row, once the box has shown.
    property RowLayout __contentRow: null

    function __showContent(): void {
        if (root.__contentRow || !root.visible) {
            return;
        }
        root.__contentRow = contentComponent.createObject(root);
        // A box that has never shown is no accessible node at all, as an ignored one.
        root.Accessible.role = Accessible.AlertMessage;
        root.Accessible.ignored = Qt.binding(() => !root.visible);
        root.Accessible.name = Qt.binding(() => root.text);
        root.Accessible.description = Qt.binding(() => root.__description());
    }

    function __description(): string {
        switch (root.type) {
        case Tessera.MessageType.Positive:
            return qsTr("Success");
        case Tessera.MessageType.Warning:
            return qsTr("Warning");
        case Tessera.MessageType.Error:
            return qsTr("Error");
        default:
            return qsTr("Note");
        }
    }

    color: Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor, accentColor, 0.2)
    radius: Tessera.Units.cornerRadius

    implicitWidth: (__contentRow ? __contentRow.implicitWidth : 0) + 2 * Tessera.Units.mediumSpacing
    implicitHeight: (__contentRow ? __contentRow.implicitHeight : 0) + 2 * Tessera.Units.mediumSpacing

    Component.onCompleted: __showContent()
    onVisibleChanged: __showContent()

    Component {
        id: contentComponent

        RowLayout {
            anchors.fill: parent
            anchors.margins: Tessera.Units.mediumSpacing
            spacing: Tessera.Units.largeSpacing

            Tessera.Icon {
                source: {
                    switch (root.type) {
                    case Tessera.MessageType.Positive:
                        return "emblem-success";
                    case Tessera.MessageType.Warning:
                        return "emblem-warning";
                    case Tessera.MessageType.Error:
                        return "emblem-error";
                    default:
                        return "emblem-information";
                    }
                }
                color: root.accentColor
                Accessible.ignored: true
                Layout.preferredWidth: Tessera.Units.iconSizes.smallMedium
                Layout.preferredHeight: Tessera.Units.iconSizes.smallMedium
                Layout.alignment: Qt.AlignTop
            }

            QQC2.Label {
                text: root.text
                wrapMode: Text.WordWrap
                Accessible.ignored: true
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }
}

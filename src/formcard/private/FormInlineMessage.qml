import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// Status box under an entry row's field: a tinted, rounded box with the icon and the wrapped
// text of its message type. Its holder decides when it shows.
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

    color: Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor, accentColor, 0.2)
    radius: Tessera.Units.cornerRadius

    implicitWidth: contentRow.implicitWidth + 2 * Tessera.Units.mediumSpacing
    implicitHeight: contentRow.implicitHeight + 2 * Tessera.Units.mediumSpacing

    Accessible.role: Accessible.AlertMessage
    Accessible.ignored: !visible
    Accessible.name: text
    Accessible.description: {
        switch (type) {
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

    RowLayout {
        id: contentRow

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

import QtQuick
import org.noven.tessera
import QtQuick.Controls as QQC2

// A dialog asking the user something; its standard buttons are the Qt Quick Controls ones.
QQC2.Dialog {
    id: root

    property string subtitle

    modal: true
    anchors.centerIn: parent
    z: OverlayZStacking.z

    contentItem: QQC2.Label {
        text: root.subtitle
        wrapMode: Text.WordWrap
    }
}

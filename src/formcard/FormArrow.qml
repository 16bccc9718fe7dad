import QtQuick
import org.noven.tessera as Tessera

// Small direction arrow; left and right swap in right-to-left applications.
Tessera.Icon {
    id: root

    property int direction: Qt.RightArrow

    implicitWidth: 12
    implicitHeight: 12

    source: {
        const rightToLeft = Qt.application.layoutDirection === Qt.RightToLeft;
        switch (direction) {
        case Qt.UpArrow:
            return "arrow-up-symbolic";
        case Qt.DownArrow:
            return "arrow-down-symbolic";
        case Qt.LeftArrow:
            return rightToLeft ? "arrow-right-symbolic" : "arrow-left-symbolic";
        case Qt.RightArrow:
            return rightToLeft ? "arrow-left-symbolic" : "arrow-right-symbolic";
        default:
            return "";
        }
    }
}

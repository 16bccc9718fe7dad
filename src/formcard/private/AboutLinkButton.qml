import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// An icon-only button of the about page with a tool tip; opens its link, when it has one.
QQC2.ToolButton {
    property string toolTipText
    property string link

    display: QQC2.AbstractButton.IconOnly
    QQC2.ToolTip.text: toolTipText
    QQC2.ToolTip.visible: hovered && toolTipText !== ""
    QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
    onClicked: {
        if (link !== "") {
            Qt.openUrlExternally(link);
        }
    }
}

import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// One entry of the desktop menu, showing its action.
QQC2.MenuItem {
    id: root

    visible: !(action instanceof Tessera.Action) || (action as Tessera.Action).visible
    height: visible ? implicitHeight : 0
    autoExclusive: !(action instanceof Tessera.Action) || (action as Tessera.Action).autoExclusive === true

    QQC2.ToolTip.text: action instanceof Tessera.Action ? (action as Tessera.Action).tooltip : ""
    QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
    QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
}

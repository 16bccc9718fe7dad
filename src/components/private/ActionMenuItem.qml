import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// One entry of the desktop menu, showing its action.
QQC2.MenuItem {
    id: root

    // The action when it is the framework's, else null: one type test per entry (each test
    // against the framework's action type resolves that type again).
    readonly property Tessera.Action __frameworkAction: action as Tessera.Action

    visible: !__frameworkAction || __frameworkAction.visible
    height: visible ? implicitHeight : 0
    autoExclusive: !__frameworkAction || __frameworkAction.autoExclusive === true

    QQC2.ToolTip.text: __frameworkAction ? __frameworkAction.tooltip : ""
    QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
    QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
}

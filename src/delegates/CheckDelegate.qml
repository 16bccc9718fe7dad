import QtQuick
import QtQuick.Controls as QQC2
import "private" as Private

Private.ChoiceDelegateBase {
    id: root

    indicator: QQC2.CheckBox {
        x: root._indicatorX
        y: root._indicatorY
        leftPadding: 0
        rightPadding: 0
        activeFocusOnTab: false
        checkable: false
        checked: root.checked
        onClicked: root._clickFromIndicator()

        Accessible.ignored: true
    }
}

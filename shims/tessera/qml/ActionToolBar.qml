import QtQuick
import org.noven.tessera
import QtQuick.Controls as QQC2
import QtQuick.Templates as T

// A row with one tool button per visible action. An action with a display component shows
// that component instead; a separator action shows a line.
Item {
    id: root

    property list<T.Action> actions
    property bool flat: true
    // Horizontal placement of the buttons in the bar.
    property int alignment: Qt.AlignLeft
    // Button display (AbstractButton.display); DisplayHint.IconOnly on an action wins.
    property int display: QQC2.AbstractButton.TextBesideIcon

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: root.alignment & Qt.AlignRight ? root.width - width
         : root.alignment & Qt.AlignHCenter ? (root.width - width) / 2 : 0
        spacing: Units.smallSpacing

        Repeater {
            model: root.actions

            delegate: Loader {
                id: entry

                required property T.Action modelData
                readonly property bool frameworkAction: modelData instanceof Action

                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                visible: !frameworkAction || modelData.visible
                sourceComponent: frameworkAction && modelData.separator ? separatorComponent
                               : frameworkAction && modelData.displayComponent ? modelData.displayComponent
                               : buttonComponent

                Component {
                    id: buttonComponent
                    QQC2.ToolButton {
                        action: entry.modelData
                        flat: root.flat
                        display: entry.frameworkAction && (entry.modelData.displayHint & DisplayHint.IconOnly)
                                 ? QQC2.AbstractButton.IconOnly : root.display
                        QQC2.ToolTip.text: entry.frameworkAction ? entry.modelData.tooltip : ""
                        QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
                    }
                }

                Component {
                    id: separatorComponent
                    Separator {
                        implicitHeight: Units.iconSizes.smallMedium
                    }
                }
            }
        }
    }
}

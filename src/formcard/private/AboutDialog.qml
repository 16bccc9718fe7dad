import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components

// Frame of the about page's dialogs: centred and modal, a title with a close button, and
// never taller than 32 grid units nor wider than 30.
QQC2.Dialog {
    id: root

    parent: QQC2.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    implicitWidth: parent ? Math.min(parent.width - 2 * Tessera.Units.gridUnit, 30 * Tessera.Units.gridUnit)
                          : 30 * Tessera.Units.gridUnit
    implicitHeight: Math.min(parent ? parent.height - 2 * Tessera.Units.gridUnit : 32 * Tessera.Units.gridUnit,
                             32 * Tessera.Units.gridUnit,
                             implicitHeaderHeight + implicitContentHeight)

    modal: true
    focus: true
    padding: 0

    background: Components.DialogRoundedBackground {}
    footer: null

    header: QQC2.Control {
        topPadding: Tessera.Units.largeSpacing
        bottomPadding: Tessera.Units.largeSpacing
        leftPadding: root.leftPadding + Tessera.Units.largeSpacing

        contentItem: RowLayout {
            spacing: Tessera.Units.largeSpacing

            Tessera.Heading {
                text: root.title
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                padding: 0
                leftPadding: Tessera.Units.largeSpacing
                Layout.fillWidth: true
            }

            QQC2.ToolButton {
                objectName: "closeButton"
                text: I18n.i18nc("@action:button", "Close")
                display: QQC2.AbstractButton.IconOnly
                icon.name: hovered ? "window-close" : "window-close-symbolic"
                onClicked: root.close()
            }
        }

        Tessera.Separator {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
}

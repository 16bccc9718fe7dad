pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components
import org.noven.vantile.formcard

// A button row that holds a link: a click opens it, hovering shows it, and a context menu
// opens or copies it. The menu is built only when asked for and released once it closes.
FormButtonDelegate {
    id: root

    property string url: ""

    visible: url !== ""

    Accessible.role: Accessible.Link

    trailingLogo.source: LayoutMirroring.enabled ? "open-link-symbolic-rtl" : "open-link-symbolic"

    QQC2.ToolTip.text: url
    QQC2.ToolTip.visible: hovered
    QQC2.ToolTip.delay: Tessera.Units.toolTipDelay

    // Qt 6.4 reports a secondary-button press on the row's tap handler to the row as well, as
    // a click: such a click must not open the link.
    property bool _secondaryPress: false

    onClicked: {
        if (!_secondaryPress) {
            _openLink();
        }
    }

    onPressAndHold: {
        if (Tessera.Settings.isMobile) {
            _requestMenu().popup();
        }
    }

    function _openLink() {
        Qt.openUrlExternally(url);
    }

    function _copyLink() {
        AboutComponent.copyTextToClipboard(url);
        const window = QQC2.ApplicationWindow.window as Tessera.AbstractApplicationWindow;
        if (window) {
            window.showPassiveNotification(I18n.i18nc("@info:status", "Url copied to clipboard."));
        }
    }

    function _requestMenu() {
        return menuComponent.createObject(root, { parent: QQC2.Overlay.overlay });
    }

    TapHandler {
        id: secondaryTap

        acceptedButtons: Qt.RightButton
        onPressedChanged: {
            if (pressed) {
                root._secondaryPress = true;
            } else {
                // The row handles the release after this handler.
                Qt.callLater(() => root._secondaryPress = false);
            }
        }
        onTapped: root._requestMenu().popup(root.QQC2.Overlay.overlay)
    }

    Component {
        id: menuComponent

        Components.ConvergentContextMenu {
            id: menu

            // A fresh menu per request; once closed it is of no further use.
            onClosed: menu.destroy()

            QQC2.Action {
                text: I18n.i18nc("@action:inmnenu", "Open Link")
                icon.name: "open-link-symbolic"
                onTriggered: root._openLink()
            }

            QQC2.Action {
                text: I18n.i18nc("@action:inmnenu", "Copy Link to Clipboard")
                icon.name: "edit-copy-symbolic"
                onTriggered: root._copyLink()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// The text of one licence. Licence files are hard-wrapped: the lines of a paragraph flow to
// the dialog's width, while blank lines and indented lines keep their own lines.
AboutDialog {
    id: root

    property string text

    // A line break inside a paragraph becomes a space; "\r\n" counts as one break.
    function _joinLines(text) {
        return text.replace(/([^\r\n])\r?\n(?!\s)/g, "$1 ");
    }

    // Set through an alias: assigned at once, so that its parts can be named.
    property alias __content: root.contentItem
    __content: QQC2.ScrollView {
        id: scrollView

        contentWidth: availableWidth
        QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff
        QQC2.ScrollBar.vertical.interactive: Tessera.Settings.style !== "Material"

        Tessera.SelectableLabel {
            objectName: "licenseText"
            width: scrollView.availableWidth
            text: root._joinLines(root.text)
            textMargin: Tessera.Units.gridUnit
            wrapMode: Text.WordWrap
            onLinkActivated: link => Qt.openUrlExternally(link)
        }
    }
}

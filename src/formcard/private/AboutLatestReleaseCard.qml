import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard

// The about page's card of the newest release, with a button for the earlier ones.
FormCard {
    id: card

    // The newest release: an entry of the about data's releases.
    property var release: null

    // The button for the earlier releases was pressed.
    signal previousReleasesRequested()

    autoSeparators: true

    AbstractFormDelegate {
        objectName: "latestRelease"
        background: null

        contentItem: ColumnLayout {
            readonly property var release: card.release
            readonly property string description: release ? release.description ?? "" : ""
            readonly property string url: release && release.url ? String(release.url) : ""

            spacing: Tessera.Units.smallSpacing
            Layout.preferredWidth: Tessera.Units.gridUnit * 30

            QQC2.Label {
                objectName: "releaseVersion"
                text: parent.release ? parent.release.version : ""
                font.bold: true
                Layout.fillWidth: true
            }

            QQC2.Label {
                objectName: "releaseDate"
                text: parent.release && parent.release.date ? parent.release.date.toLocaleDateString(Qt.locale(), Locale.ShortFormat) : ""
                color: Tessera.Theme.disabledTextColor
                wrapMode: Text.WordWrap
                visible: text !== ""
                Layout.fillWidth: true
            }

            QQC2.Label {
                objectName: "releaseDescription"
                text: "<style>ul { margin-left: -30px; }</style>" + parent.description
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                visible: parent.description !== ""
                Layout.fillWidth: true
                onLinkActivated: link => Qt.openUrlExternally(link)
            }

            QQC2.Label {
                objectName: "releaseLink"
                text: "<a href=\"" + parent.url.replace(/&/g, "&amp;").replace(/"/g, "&quot;") + "\">"
                      + I18n.i18n("More information") + "</a>"
                textFormat: Text.RichText
                visible: parent.url !== ""
                Layout.fillWidth: true
                onLinkActivated: link => Qt.openUrlExternally(link)
            }
        }
    }

    FormButtonDelegate {
        objectName: "previousReleasesButton"
        text: I18n.i18nc("@action:button", "Show previous releases")
        onClicked: card.previousReleasesRequested()
    }
}

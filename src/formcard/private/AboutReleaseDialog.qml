import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard

// Every release of the application, newest first as the about data lists them.
AboutDialog {
    id: root

    // The about data's releases, newest first.
    property var releases: []

    title: I18n.i18n("Release history")

    implicitHeight: Math.min(parent ? parent.height - 2 * Tessera.Units.gridUnit : 32 * Tessera.Units.gridUnit,
                             32 * Tessera.Units.gridUnit,
                             implicitHeaderHeight + releaseColumn.implicitHeight + 2 * Tessera.Units.gridUnit)

    // Set through an alias: assigned at once, so that its parts can be named.
    property alias __content: root.contentItem
    __content: QQC2.ScrollView {
        id: scrollView

        contentWidth: availableWidth
        contentHeight: releaseColumn.implicitHeight + 2 * Tessera.Units.gridUnit
        QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff
        QQC2.ScrollBar.vertical.interactive: Tessera.Settings.style !== "Material"

        ColumnLayout {
            id: releaseColumn

            x: Tessera.Units.gridUnit
            y: Tessera.Units.gridUnit
            width: scrollView.availableWidth - 2 * Tessera.Units.gridUnit
            spacing: Tessera.Units.largeSpacing * 2

            Repeater {
                model: root.releases

                ColumnLayout {
                    id: block

                    required property var modelData
                    readonly property string description: modelData.description ?? ""
                    readonly property string url: modelData.url ? String(modelData.url) : ""

                    objectName: "releaseBlock"
                    spacing: Tessera.Units.smallSpacing
                    Layout.fillWidth: true
                    Layout.preferredWidth: 30 * Tessera.Units.gridUnit

                    QQC2.Label {
                        objectName: "releaseVersion"
                        text: block.modelData.version
                        font.bold: true
                        Layout.fillWidth: true
                    }

                    QQC2.Label {
                        objectName: "releaseDate"
                        text: block.modelData.date ? block.modelData.date.toLocaleDateString(Qt.locale(), Locale.ShortFormat) : ""
                        color: Tessera.Theme.disabledTextColor
                        wrapMode: Text.WordWrap
                        visible: text !== ""
                        Layout.fillWidth: true
                    }

                    QQC2.Label {
                        objectName: "releaseDescription"
                        text: "<style>ul { margin-left: -30px; }</style>" + block.description
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        visible: block.description !== ""
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        onLinkActivated: link => Qt.openUrlExternally(link)
                    }

                    FormLinkDelegate {
                        objectName: "releaseLink"
                        text: I18n.i18n("More information")
                        url: block.url
                        visible: block.url !== ""
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Stands in an empty card: a faded icon, a heading and an explanation whose links are reported.
AbstractFormDelegate {
    id: root

    property string explanation: ""
    readonly property alias hoveredLink: explanationLabel.hoveredLink

    signal linkHovered(string link)
    signal linkActivated(string link)

    topPadding: Tessera.Units.gridUnit
    bottomPadding: Tessera.Units.gridUnit

    icon.width: Tessera.Units.iconSizes.medium
    icon.height: Tessera.Units.iconSizes.medium

    background: null

    Accessible.description: explanation

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property ColumnLayout _contentItem: ColumnLayout {
        spacing: Tessera.Units.smallSpacing
        visible: root.visible

        Tessera.Icon {
            // Read once: every read of the delegate's icon copies the whole icon group.
            readonly property string _source: {
                const icon = root.icon;
                const url = icon.source.toString();
                return url !== "" ? url : icon.name;
            }

            source: _source
            visible: _source !== ""
            opacity: 0.5
            color: root.icon.color
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: root.icon.width
            Layout.preferredHeight: root.icon.height
        }

        Tessera.Heading {
            text: root.text
            visible: text !== ""
            level: 3
            type: Tessera.Heading.Type.Primary
            opacity: 0.65
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            Accessible.ignored: true
            Layout.fillWidth: true
        }

        Tessera.SelectableLabel {
            id: explanationLabel

            text: root.explanation
            visible: text !== ""
            opacity: 0.65
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.ignored: true
            Layout.fillWidth: true

            onLinkHovered: link => root.linkHovered(link)
            onLinkActivated: link => root.linkActivated(link)
        }
    }
}

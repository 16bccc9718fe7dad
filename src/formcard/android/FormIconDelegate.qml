import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard

// An icon name's icon next to the label. On Android the row only shows it.
AbstractFormDelegate {
    id: root

    property alias iconName: buttonIcon.source

    text: I18n.i18nc("@action:button", "Icon")
    icon.name: "preferences-desktop-emoticons-symbolic"
    background: null

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property RowLayout _contentItem: RowLayout {
        spacing: 0

        Tessera.Icon {
            source: root.icon.name
            implicitWidth: Tessera.Units.iconSizes.small
            implicitHeight: Tessera.Units.iconSizes.small
            Layout.rightMargin: FormCardUnits.horizontalPadding
        }

        QQC2.Label {
            text: root.text
            elide: Text.ElideRight
            wrapMode: Text.Wrap
            maximumLineCount: 2
            Accessible.ignored: true
            Layout.fillWidth: true
        }

        Tessera.Icon {
            id: buttonIcon

            objectName: "buttonIcon"
            source: "addressbook-details-symbolic"
            Layout.preferredWidth: Tessera.Units.iconSizes.small
            Layout.preferredHeight: Tessera.Units.iconSizes.small
            Layout.rightMargin: FormCardUnits.horizontalPadding
        }
    }
}

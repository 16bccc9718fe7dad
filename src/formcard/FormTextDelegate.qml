import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Read-only row: text, a faint description below it, an optional icon before both.
AbstractFormDelegate {
    id: root

    // The description, the side items and their gaps are kept by the parts that show them:
    // nothing is stored twice or bound per row.
    property alias description: internalDescriptionItem.text
    property alias descriptionItem: internalDescriptionItem
    property alias textItem: internalTextItem

    property alias leading: internalLayout.leading
    property alias leadingPadding: internalLayout.leadingPadding
    property alias trailing: internalLayout.trailing
    property alias trailingPadding: internalLayout.trailingPadding

    signal linkActivated(string link)

    // Every read of the delegate's icon copies the whole icon group: read once here until the
    // icon is named.
    readonly property bool __iconNamed: icon.name !== ""

    on__IconNamedChanged: {
        internalIconItem.source = Qt.binding(() => root.icon.name);
        internalIconItem.color = Qt.binding(() => root.icon.color);
        internalIconItem.visible = Qt.binding(() => root.__iconNamed);
        internalIconItem.implicitWidth = Qt.binding(() => root.__iconNamed ? Tessera.Units.iconSizes.smallMedium : 0);
        internalIconItem.implicitHeight = Qt.binding(() => root.__iconNamed ? Tessera.Units.iconSizes.smallMedium : 0);
        internalIconItem.Layout.rightMargin = Qt.binding(() => root.__iconNamed ? FormCardUnits.horizontalSpacing : 0);
    }

    leadingPadding: Tessera.Units.smallSpacing
    trailingPadding: Tessera.Units.smallSpacing

    focusPolicy: Qt.NoFocus
    background: null

    // Set through an alias: assigned at once, so that its parts can be named.
    property alias __contentItem: root.contentItem
    __contentItem: FormDelegateLayout {
        id: internalLayout

        // Hidden, without room and without source or colour until the row's icon is named;
        // most rows have no icon, and their icon then evaluates no binding.
        Tessera.Icon {
            id: internalIconItem

            visible: false
            implicitWidth: 0
            implicitHeight: 0
        }

        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true

            QQC2.Label {
                id: internalTextItem
                text: root.text
                elide: Text.ElideRight
                visible: text.length > 0
                Accessible.ignored: true
                onLinkActivated: link => root.linkActivated(link)
                Layout.fillWidth: true
            }

            QQC2.Label {
                id: internalDescriptionItem
                color: root.Tessera.Theme.disabledTextColor
                wrapMode: Text.Wrap
                visible: text !== ""
                onLinkActivated: link => root.linkActivated(link)
                Layout.fillWidth: true
            }

            // Keeps the column from being empty. Once both labels hide, Qt 6.4's row around an
            // emptied column keeps the height the column had, and the row with it.
            Item {}
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Read-only row: text, a faint description below it, an optional icon before both.
AbstractFormDelegate {
    id: root

    property string description: ""
    property alias descriptionItem: internalDescriptionItem
    property alias textItem: internalTextItem

    property Item leading: null
    property real leadingPadding: Tessera.Units.smallSpacing
    property Item trailing: null
    property real trailingPadding: Tessera.Units.smallSpacing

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

    focusPolicy: Qt.NoFocus
    background: null

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property FormDelegateLayout _contentItem: FormDelegateLayout {
        leading: root.leading
        leadingPadding: root.leadingPadding
        trailing: root.trailing
        trailingPadding: root.trailingPadding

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
                text: root.description
                color: root.Tessera.Theme.disabledTextColor
                wrapMode: Text.Wrap
                visible: root.description !== ""
                onLinkActivated: link => root.linkActivated(link)
                Layout.fillWidth: true
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Clickable row: optional icon, a main text of at most two lines over an optional
// description, and an arrow at the trailing edge.
AbstractFormDelegate {
    id: root

    property string description: ""
    property alias descriptionItem: internalDescriptionItem

    property Item leading: null
    property real leadingPadding: Tessera.Units.largeSpacing
    property Item trailing: null
    property real trailingPadding: Tessera.Units.largeSpacing

    readonly property alias trailingLogo: formArrow

    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.onPressAction: {
        if (root.action) {
            root.action.trigger();
        } else {
            root.clicked();
        }
    }

    // Set through an alias: assigned at once, so that its parts can be named.
    property alias __content: root.contentItem
    __content: FormDelegateLayout {
        leading: root.leading
        leadingPadding: root.leadingPadding
        trailing: root.trailing
        trailingPadding: root.trailingPadding

        Tessera.Icon {
            // Read once: every read of the delegate's icon copies the whole icon group.
            readonly property bool _named: source !== ""

            source: root.icon.name
            color: root.icon.color
            visible: _named
            implicitWidth: _named ? root.icon.width : 0
            implicitHeight: _named ? root.icon.height : 0
            Layout.rightMargin: _named ? FormCardUnits.horizontalSpacing : 0
        }

        // The labels are the templates' own (the colours they would take from the style are
        // set here anyway) and read the delegate's theme: rows are made by the dozen, each
        // time a menu drawer or dialog opens.
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true

            T.Label {
                text: root.text
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                color: root.enabled ? root.Tessera.Theme.textColor : root.Tessera.Theme.disabledTextColor
                Accessible.ignored: true
                Layout.fillWidth: true
            }

            T.Label {
                id: internalDescriptionItem
                text: root.description
                color: root.Tessera.Theme.disabledTextColor
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                visible: root.description !== ""
                Accessible.ignored: !visible
                Layout.fillWidth: true
            }
        }

        FormArrow {
            id: formArrow

            direction: Qt.RightArrow
            visible: root.background ? root.background.visible : false
            Layout.leftMargin: Tessera.Units.smallSpacing
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }
}

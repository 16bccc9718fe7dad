pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard

// An icon name's icon next to the label; a click opens a chooser of theme icons, and the
// chosen icon's name goes into iconName. Escape or Cancel changes nothing.
AbstractFormDelegate {
    id: root

    property alias iconName: buttonIcon.source

    function _choose(name: string) {
        FormFieldHelper.setPropertyValue(root, "iconName", name);
        chooser.close();
    }

    text: I18n.i18nc("@action:button", "Icon")
    icon.name: "preferences-desktop-emoticons-symbolic"

    onClicked: chooser.open()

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

        FormArrow {
            direction: Qt.RightArrow
            visible: root.background !== null && root.background.visible
            Layout.leftMargin: Tessera.Units.smallSpacing
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }

    QQC2.Dialog {
        id: chooser

        // Common names of the freedesktop and symbolic icon themes.
        readonly property var iconNames: [
            "addressbook-details-symbolic", "application-x-executable", "applications-games-symbolic",
            "applications-graphics-symbolic", "applications-internet-symbolic", "applications-multimedia-symbolic",
            "applications-office-symbolic", "audio-volume-high-symbolic", "bookmark-new-symbolic",
            "camera-photo-symbolic", "clock-symbolic", "computer-symbolic", "dialog-information-symbolic",
            "document-edit-symbolic", "document-open-folder-symbolic", "document-save-symbolic",
            "emblem-favorite-symbolic", "folder-symbolic", "go-home-symbolic", "help-about-symbolic",
            "input-keyboard-symbolic", "mail-message-symbolic", "media-playback-start-symbolic",
            "network-wireless-symbolic", "preferences-desktop-emoticons-symbolic", "preferences-system-symbolic",
            "system-search-symbolic", "user-home-symbolic", "user-identity-symbolic", "view-calendar-symbolic",
            "weather-clear-symbolic", "zoom-in-symbolic"
        ]

        objectName: "iconChooser"
        parent: QQC2.Overlay.overlay
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        width: Math.min(Tessera.Units.gridUnit * 20, parent ? parent.width - 2 * Tessera.Units.gridUnit : 0)
        height: Math.min(Tessera.Units.gridUnit * 20, parent ? parent.height - 2 * Tessera.Units.gridUnit : 0)
        modal: true
        title: I18n.i18nc("@title:dialog", "Choose an Icon")
        standardButtons: QQC2.Dialog.Cancel

        onAboutToShow: {
            searchField.clear();
            searchField.forceActiveFocus();
        }

        // Held by a property: an object with ids inside cannot be a deferred assignment.
        contentItem: _contentItem
        readonly property ColumnLayout _contentItem: ColumnLayout {
            spacing: Tessera.Units.smallSpacing

            QQC2.TextField {
                id: searchField

                objectName: "iconSearchField"
                placeholderText: I18n.i18nc("@info:placeholder", "Search…")
                Layout.fillWidth: true
                // Return takes the only icon left, or the name as typed.
                onAccepted: {
                    if (iconGrid.count === 1)
                        root._choose(chooser.iconNames.filter(name => name.includes(text))[0]);
                    else if (text !== "" && iconGrid.count === 0)
                        root._choose(text);
                }
            }

            GridView {
                id: iconGrid

                objectName: "iconGrid"
                clip: true
                cellWidth: Tessera.Units.iconSizes.medium + 2 * Tessera.Units.largeSpacing
                cellHeight: cellWidth
                model: chooser.iconNames.filter(name => name.includes(searchField.text))
                QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
                Layout.fillWidth: true
                Layout.fillHeight: true

                delegate: QQC2.ToolButton {
                    required property string modelData

                    width: iconGrid.cellWidth
                    height: iconGrid.cellHeight
                    text: modelData
                    display: QQC2.AbstractButton.IconOnly
                    icon.name: modelData
                    icon.width: Tessera.Units.iconSizes.medium
                    icon.height: Tessera.Units.iconSizes.medium
                    QQC2.ToolTip.text: modelData
                    QQC2.ToolTip.visible: hovered
                    QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
                    onClicked: root._choose(modelData)
                }
            }
        }
    }
}

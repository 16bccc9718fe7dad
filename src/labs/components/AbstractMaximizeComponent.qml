import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private as Private

// A modal pop-up over the whole window that shows one item as large as the window allows,
// under a header bar with an optional leading item, the title, the caller's actions and a
// close button, and over an optional footer.
QQC2.Popup {
    id: root

    property alias title: titleLabel.text
    property alias subtitle: subtitleLabel.text
    property alias actions: actionToolBar.actions
    property Item content: null
    property Item leading: null
    property Item footer: null

    // Moves an item into its holder. A null item leaves the holder's last one where it is.
    function __place(item, holder) {
        if (item) {
            item.parent = holder;
            item.anchors.fill = holder;
        }
    }

    onContentChanged: __place(content, contentHolder)
    onLeadingChanged: __place(leading, leadingHolder)
    onFooterChanged: __place(footer, footerHolder)
    Component.onCompleted: {
        __place(content, contentHolder);
        __place(leading, leadingHolder);
        __place(footer, footerHolder);
    }

    parent: QQC2.Overlay.overlay
    closePolicy: QQC2.Popup.CloseOnEscape
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    // Escape reaches the pop-up only while it has the focus.
    focus: true
    padding: 0
    background: Item {}

    Tessera.OverlayZStacking.layer: Tessera.OverlayZStacking.FullScreen
    z: Tessera.OverlayZStacking.z

    QQC2.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    // Held by properties of their own, so that the aliases and holders above can name their parts.
    readonly property ColumnLayout __layout: ColumnLayout {
        spacing: 0

        QQC2.Control {
            id: headerBar

            padding: Tessera.Units.mediumSpacing
            topPadding: padding + Private.SafeArea.margins.top
            leftPadding: padding + Private.SafeArea.margins.left
            rightPadding: padding + Private.SafeArea.margins.right
            bottomPadding: padding
            Layout.fillWidth: true

            background: Rectangle {
                color: Tessera.Theme.alternateBackgroundColor

                Tessera.Separator {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                }
            }

            readonly property RowLayout __bar: RowLayout {
                spacing: Tessera.Units.largeSpacing

                Item {
                    id: leadingHolder

                    visible: root.leading !== null
                    Layout.preferredWidth: root.leading ? root.leading.implicitWidth : 0
                    Layout.preferredHeight: root.leading ? root.leading.implicitHeight : 0
                }

                ColumnLayout {
                    spacing: Tessera.Units.smallSpacing
                    Layout.fillWidth: true

                    QQC2.Label {
                        id: titleLabel

                        font.bold: true
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth + Tessera.Units.largeSpacing
                    }

                    QQC2.Label {
                        id: subtitleLabel

                        visible: text.length > 0
                        color: Tessera.Theme.disabledTextColor
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth + Tessera.Units.largeSpacing
                    }
                }

                Tessera.ActionToolBar {
                    id: actionToolBar

                    alignment: Qt.AlignRight
                    display: QQC2.AbstractButton.IconOnly
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                }

                QQC2.ToolButton {
                    id: closeButton

                    objectName: "closeButton"
                    display: QQC2.AbstractButton.IconOnly
                    Layout.preferredWidth: Tessera.Units.gridUnit * 2
                    Layout.preferredHeight: Tessera.Units.gridUnit * 2

                    action: Tessera.Action {
                        text: Private.I18n.i18n("Close")
                        icon.name: "dialog-close"
                        onTriggered: root.close()
                    }

                    QQC2.ToolTip.text: text
                    QQC2.ToolTip.visible: hovered
                    QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
                }
            }

            contentItem: __bar
        }

        Item {
            id: contentHolder

            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Item {
            id: footerHolder

            // Read by name: a derived type may declare hideCaption, this one does not.
            visible: root.footer !== null && Reflect.get(root, "hideCaption") !== true
            Layout.fillWidth: true
            Layout.preferredHeight: root.footer ? Math.min(root.footer.implicitHeight, Tessera.Units.gridUnit * 12) : 0
        }
    }

    contentItem: __layout
}

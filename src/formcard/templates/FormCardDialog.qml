pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard as Form

// A modal dialog of form delegates: title row with a close button, a scrolling column of
// delegates, the standard buttons below. It centres itself and sizes itself to the window.
QQC2.Dialog {
    id: root

    default property alias content: contentColumn.data

    property bool autoSeparators: false
    readonly property list<Item> _visibleDelegates: Array.from(contentColumn.visibleChildren).filter(item => item.height !== 0)

    property real _horizontalContentPadding: 0
    property real _verticalContentPadding: 0
    property alias _titleFont: heading.font
    // The header's natural width, from which the dialog's own width follows. A style whose
    // header elides its title measures the title instead: an eliding text announces a new
    // implicit width whenever the dialog resizes it.
    property real _headerImplicitWidth: header ? header.implicitWidth : 0

    // Destroyed while open (with its window or page, say), it closes at once, while its parts
    // still stand: Qt closes it only once the window's items are being deleted, and the content
    // laid out again then reads objects that are gone.
    Component.onDestruction: {
        root.exit = null;
        root.close();
    }

    parent: QQC2.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    z: Tessera.OverlayZStacking.z

    modal: true
    focus: true
    padding: 0

    implicitWidth: {
        const available = parent ? parent.width : 0;
        if (available > 576) {
            return Math.min(available - Tessera.Units.gridUnit * 2,
                            Math.max(Tessera.Units.gridUnit * 20, _headerImplicitWidth));
        }
        return available - Tessera.Units.gridUnit * 2;
    }
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    header: RowLayout {
        spacing: Tessera.Units.smallSpacing

        Tessera.Heading {
            id: heading
            text: root.title
            elide: QQC2.Label.ElideRight
            wrapMode: Text.NoWrap
            leftPadding: root._horizontalContentPadding
            rightPadding: root._horizontalContentPadding
            topPadding: root._verticalContentPadding
            bottomPadding: root._verticalContentPadding
            Layout.fillWidth: true
        }

        QQC2.ToolButton {
            objectName: "closeButton"
            text: I18n.i18nc("@action:button close dialog", "Close")
            display: QQC2.AbstractButton.IconOnly
            icon.name: hovered ? "window-close" : "window-close-symbolic"
            visible: (root.standardButtons & QQC2.Dialog.Cancel) !== 0
            enabled: {
                // Re-read when the button box creates or drops its buttons.
                buttonBox.count;
                const cancelButton = root.standardButton(QQC2.Dialog.Cancel);
                return visible && cancelButton !== null && cancelButton.enabled;
            }
            onClicked: root.reject()
            Layout.alignment: Qt.AlignVCenter
            Layout.rightMargin: root._horizontalContentPadding
            Layout.topMargin: root._verticalContentPadding
            Layout.bottomMargin: root._verticalContentPadding
        }
    }

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property Item _contentItem: Item {
        implicitWidth: scrollView.implicitWidth
        implicitHeight: scrollView.implicitHeight

        QQC2.ScrollView {
            id: scrollView

            readonly property bool scrolls: QQC2.ScrollBar.vertical.size < 1

            anchors.fill: parent
            implicitWidth: contentColumn.implicitWidth
            implicitHeight: contentColumn.implicitHeight
            contentWidth: availableWidth
            clip: true
            QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff

            Item {
                implicitWidth: contentColumn.implicitWidth
                implicitHeight: contentColumn.implicitHeight
                width: scrollView.availableWidth
                // The scroll view is gone first while the dialog is destroyed.
                height: Math.max(implicitHeight, scrollView ? scrollView.availableHeight : 0)

                ColumnLayout {
                    id: contentColumn
                    anchors.fill: parent
                    spacing: root.autoSeparators && separatorRepeater.count > 0 && separatorRepeater.itemAt(0)
                        ? separatorRepeater.itemAt(0).implicitHeight : 0
                }

                Repeater {
                    id: separatorRepeater

                    model: root.autoSeparators ? Math.max(0, root._visibleDelegates.length - 1) : 0

                    Form.FormDelegateSeparator {
                        required property int index

                        objectName: "automaticSeparator"
                        above: root._visibleDelegates[index] ?? null
                        below: root._visibleDelegates[index + 1] ?? null
                        hMargins: Tessera.Units.largeSpacing

                        x: contentColumn.x + hMargins
                        width: Math.max(0, contentColumn.width - 2 * hMargins)
                        height: implicitHeight
                        y: above ? contentColumn.y + above.y + above.height + (contentColumn.spacing - height) / 2 : 0
                    }
                }
            }
        }

        Tessera.Separator {
            objectName: "topEdgeSeparator"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            visible: scrollView.scrolls
        }

        Tessera.Separator {
            objectName: "bottomEdgeSeparator"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            visible: scrollView.scrolls
        }
    }

    footer: QQC2.DialogButtonBox {
        id: buttonBox

        leftPadding: root._horizontalContentPadding
        rightPadding: root._horizontalContentPadding
        topPadding: root._verticalContentPadding
        bottomPadding: root._verticalContentPadding
        spacing: Tessera.Units.mediumSpacing
        standardButtons: root.standardButtons
        visible: count > 0
        // The dialog's rounded background shows through: a box of its own covers its corners.
        background: null
    }
}

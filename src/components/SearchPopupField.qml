import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.components

// A search field that, once focused, unfolds into a pop-up holding the application's results.
// The field itself moves into the pop-up while it is open.
QQC2.Control {
    id: root

    default property alias popupContentItem: scrollView.contentItem
    // The search field's text, delaySearch, autoAccept and focus, kept in step with it both
    // ways: the field can be replaced, so these cannot be aliases. The defaults are the field's.
    property string text
    property bool delaySearch: false
    property bool autoAccept: true
    property bool fieldFocus: false
    property bool spaceAvailableLeft: true
    property bool spaceAvailableRight: true
    property alias popup: popup
    property Tessera.SearchField searchField: Tessera.SearchField {}

    signal accepted()

    padding: 0
    topPadding: undefined
    leftPadding: undefined
    rightPadding: undefined
    bottomPadding: undefined
    verticalPadding: undefined
    horizontalPadding: undefined

    focusPolicy: Qt.NoFocus
    activeFocusOnTab: true

    function __handoverChild(child: Item, oldParent: Item, newParent: Item) {
        child.parent = newParent;
    }

    // The field fills the width of whichever item holds it and sits in its vertical centre.
    function __adoptSearchField() {
        const field = searchField;
        if (!field) {
            return;
        }
        if (field.parent !== fieldHome && field.parent !== fieldContainer) {
            __handoverChild(field, field.parent, popup.visible ? fieldContainer : fieldHome);
        }
        field.anchors.left = Qt.binding(() => field.parent ? field.parent.left : undefined);
        field.anchors.right = Qt.binding(() => field.parent ? field.parent.right : undefined);
        field.anchors.verticalCenter = Qt.binding(() => field.parent ? field.parent.verticalCenter : undefined);
        field.KeyNavigation.tab = Qt.binding(() => scrollView.contentItem);
        field.KeyNavigation.down = Qt.binding(() => scrollView.contentItem);
        field.text = text;
        field.delaySearch = delaySearch;
        field.autoAccept = autoAccept;
    }

    function __openPopupIfSearchFieldHasActiveFocus() {
        if (searchField && searchField.activeFocus && !popup.opened) {
            // Deferred: nothing is re-parented inside a focus change.
            Qt.callLater(() => {
                if (!popup.visible) {
                    popup.z = Qt.binding(() => popup.Tessera.OverlayZStacking.z);
                }
                popup.open();
            });
        }
    }

    function __searchFieldWasAccepted() {
        if (autoAccept) {
            if (searchField.text.length > 2) {
                accepted();
            }
        } else if (searchField.text.length === 0) {
            popup.close();
        } else {
            accepted();
        }
    }

    onActiveFocusChanged: {
        if (activeFocus && searchField) {
            searchField.forceActiveFocus();
        }
    }
    onSearchFieldChanged: {
        __adoptSearchField();
        __openPopupIfSearchFieldHasActiveFocus();
    }
    onTextChanged: if (searchField && searchField.text !== text) searchField.text = text
    onDelaySearchChanged: if (searchField) searchField.delaySearch = delaySearch
    onAutoAcceptChanged: if (searchField) searchField.autoAccept = autoAccept
    onFieldFocusChanged: if (searchField) searchField.focus = fieldFocus
    Component.onCompleted: __adoptSearchField()
    onVisibleChanged: {
        if (!visible) {
            popup.close();
        }
    }

    Connections {
        target: root.searchField
        function onActiveFocusChanged() {
            root.__openPopupIfSearchFieldHasActiveFocus();
        }
        function onTextChanged() {
            root.text = root.searchField.text;
        }
        function onFocusChanged() {
            root.fieldFocus = root.searchField.focus;
        }
        function onAccepted() {
            root.__searchFieldWasAccepted();
        }
    }

    // The field's place while the pop-up is closed. The items below are held by properties of
    // their own, so that the field can be handed over between them by name.
    readonly property Item __fieldHome: Item {
        id: fieldHome

        implicitWidth: root.searchField ? root.searchField.implicitWidth : 0
        implicitHeight: root.searchField ? root.searchField.implicitHeight : 0
    }

    contentItem: __fieldHome

    T.Popup {
        id: popup

        readonly property real searchFieldY: root.searchField ? root.height / 2 - root.searchField.height / 2 : 0
        readonly property real collapsedHeight: (root.searchField ? root.searchField.implicitHeight : 0)
                                                + topMargin + bottomMargin + topPadding + bottomPadding
        readonly property Item __overlay: root.QQC2.Overlay.overlay
        readonly property real realisticHeight: __overlay
            ? Math.min((root.searchField ? root.searchField.implicitHeight : 0) + 20 * Tessera.Units.gridUnit,
                       __overlay.height - topMargin - bottomMargin)
            : 0
        readonly property real realisticContentHeight: realisticHeight - topPadding - bottomPadding
        readonly property real yOffset: {
            if (!__overlay) {
                return 0;
            }
            const sceneY = root.Tessera.ScenePosition.y;
            return Math.max(-sceneY, Math.min(0, __overlay.height - sceneY - realisticHeight)) + searchFieldY;
        }

        parent: root
        clip: false
        margins: 0
        leftPadding: dialogRoundedBackground.border.width
        rightPadding: dialogRoundedBackground.border.width
        bottomPadding: dialogRoundedBackground.border.width
        x: -leftPadding
        y: searchFieldY
        height: collapsedHeight
        implicitWidth: root.width + leftPadding + rightPadding

        Tessera.OverlayZStacking.layer: Tessera.OverlayZStacking.Dialog
        z: Tessera.OverlayZStacking.z

        onVisibleChanged: {
            const field = root.searchField;
            if (!field) {
                return;
            }
            field.QQC2.ToolTip.hide();
            if (visible) {
                root.__handoverChild(field, fieldHome, fieldContainer);
                field.forceActiveFocus();
            } else {
                root.__handoverChild(field, fieldContainer, fieldHome);
            }
        }
        onAboutToHide: {
            if (root.searchField) {
                root.searchField.focus = false;
            }
        }
        onOpened: {
            __setFieldBackgroundOpacity(0);
            dialogRoundedBackground.opacity = 1;
            y = Qt.binding(() => yOffset);
            height = Qt.binding(() => realisticHeight);
        }
        onClosed: {
            __setFieldBackgroundOpacity(1);
            dialogRoundedBackground.opacity = 0;
            y = searchFieldY;
            height = Qt.binding(() => collapsedHeight);
        }

        function __setFieldBackgroundOpacity(value: real) {
            if (root.searchField && root.searchField.background) {
                root.searchField.background.opacity = value;
            }
        }

        enter: Transition {
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation {
                        target: root.searchField ? root.searchField.background : null
                        property: "opacity"
                        to: 0
                        duration: Tessera.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: dialogRoundedBackground
                        property: "opacity"
                        to: 1
                        duration: Tessera.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }
                ParallelAnimation {
                    NumberAnimation {
                        property: "y"
                        to: popup.yOffset
                        duration: Tessera.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        property: "height"
                        to: popup.realisticHeight
                        duration: Tessera.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }

        exit: Transition {
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation {
                        property: "y"
                        to: popup.searchFieldY
                        duration: Tessera.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        property: "height"
                        to: popup.collapsedHeight
                        duration: Tessera.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                }
                ParallelAnimation {
                    NumberAnimation {
                        target: root.searchField ? root.searchField.background : null
                        property: "opacity"
                        to: 1
                        duration: Tessera.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: dialogRoundedBackground
                        property: "opacity"
                        to: 0
                        duration: Tessera.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }

        readonly property Item __content: Item {
            clip: true

            ColumnLayout {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: popup.realisticContentHeight
                spacing: 0

                Item {
                    id: fieldContainer

                    implicitWidth: root.searchField ? root.searchField.implicitWidth : 0
                    implicitHeight: root.searchField ? root.searchField.implicitHeight : 0
                    Layout.fillWidth: true
                }

                Tessera.Separator {
                    Layout.fillWidth: true
                }

                QQC2.ScrollView {
                    id: scrollView

                    Tessera.Theme.colorSet: Tessera.Theme.View
                    Tessera.Theme.inherit: false
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }

        readonly property DialogRoundedBackground __background: DialogRoundedBackground {
            id: dialogRoundedBackground
            opacity: 0
        }

        contentItem: __content
        background: __background
    }
}

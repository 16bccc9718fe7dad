pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.formcard
import org.noven.vantile.private as VantilePrivate
import "private" as Private

// One value out of a list: the combo box itself on desktops, on phones a row that opens the
// list in a dialog (or, on request, as a page of the window's page stack).
AbstractFormDelegate {
    id: controlRoot

    enum DisplayMode {
        ComboBox,
        Dialog,
        Page
    }

    signal activated(int index)
    signal accepted()

    property string description: ""
    property var model
    property Item trailing: null
    property int displayMode: Tessera.Settings.isMobile ? FormComboBoxDelegate.Dialog : FormComboBoxDelegate.ComboBox

    property Component comboBoxDelegate: QQC2.MenuItem {
        id: menuEntry

        required property var model
        required property int index
        readonly property var __entry: controlRoot.__entries.entry(menuEntry)

        implicitWidth: ListView.view ? ListView.view.width : Tessera.Units.gridUnit * 16
        text: controlRoot._entryText(model, index, __entry)
        highlighted: controlRoot.highlightedIndex === index
    }

    property Component dialogDelegate: Delegates.RoundedItemDelegate {
        id: listEntry

        required property var model
        required property int index
        readonly property var __entry: controlRoot.__entries.entry(listEntry)

        implicitWidth: ListView.view ? ListView.view.width : Tessera.Units.gridUnit * 16
        text: controlRoot._entryText(model, index, __entry)

        onClicked: {
            FormFieldHelper.setPropertyValue(controlRoot, "currentIndex", index);
            controlRoot.activated(index);
            controlRoot.closeDialog();
        }
    }

    property Component dialog: QQC2.Dialog {
        id: selectionDialog

        parent: controlRoot.QQC2.Overlay.overlay
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        z: Tessera.OverlayZStacking.z

        title: controlRoot.text
        modal: true
        focus: true
        padding: 0
        background: Components.DialogRoundedBackground {}

        implicitWidth: Math.min((parent ? parent.width : 0) - Tessera.Units.gridUnit * 2, Tessera.Units.gridUnit * 22)
        implicitHeight: Math.min(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                          contentHeight + topPadding + bottomPadding
                                          + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                                          + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0)),
                                 (parent ? parent.height : 0) - Tessera.Units.gridUnit * 2)

        Component.onCompleted: {
            if (header) {
                header.leftPadding = Tessera.Units.largeSpacing * 2;
                header.rightPadding = Tessera.Units.largeSpacing * 2;
                // The style's title band is square: the rounded background shows through.
                if (header.background) {
                    header.background.visible = false;
                }
            }
        }
        onClosed: destroy()

        // Held by a property: an object with ids inside cannot be a deferred assignment.
        contentItem: _contentItem
        readonly property ColumnLayout _contentItem: ColumnLayout {
            spacing: 0

            Tessera.Separator {
                visible: !selectionList.atYBeginning
                Layout.fillWidth: true
            }

            QQC2.ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 2

                Component.onCompleted: {
                    if (background) {
                        background.visible = false;
                    }
                }

                ListView {
                    id: selectionList

                    // Set once the model is in: a view given a model resets its current index.
                    property bool _modelSet: false

                    function _setModel() {
                        _modelSet = false;
                        // As the combo box keeps it: converted once per change, not on every opening.
                        controlRoot.__entries.setViewModel(selectionList);
                        currentIndex = Qt.binding(() => controlRoot.currentIndex);
                        _modelSet = true;
                    }

                    objectName: "selectionList"
                    clip: true
                    delegate: controlRoot.dialogDelegate
                    onCurrentIndexChanged: {
                        if (_modelSet && currentIndex !== controlRoot.currentIndex) {
                            FormFieldHelper.setPropertyValue(controlRoot, "currentIndex", currentIndex);
                        }
                    }
                    Component.onCompleted: _setModel()

                    Connections {
                        target: combobox
                        function onModelChanged() {
                            selectionList._setModel();
                        }
                    }
                }
            }

            Tessera.Separator {
                visible: controlRoot.editable
                Layout.fillWidth: true
            }

            QQC2.TextField {
                objectName: "editTextField"
                visible: controlRoot.editable
                text: controlRoot.editText
                Layout.fillWidth: true
                onTextChanged: controlRoot._writeEditText(text)
            }
        }
    }

    // From its own document: a page stack does not make components of a bound document.
    property Component page: _selectionPage
    readonly property Component _selectionPage: Qt.createComponent("private/FormComboBoxSelectionPage.qml")

    property var status: Tessera.MessageType.Information
    property string statusMessage: ""

    // The entries as the lists read them: the model for the dialog's list, and which shown
    // entries a change of the model touches.
    readonly property VantilePrivate.ComboBoxEntries __entries: VantilePrivate.ComboBoxEntries {
        comboBox: combobox
    }

    property Item _selectionPageItem: null
    property var _selectionDialogItem: null
    property real __indicatorMargin: indicator && indicator.visible && indicator.width > 0
                                     ? spacing + indicator.width + spacing : 0

    readonly property alias currentValue: combobox.currentValue
    readonly property alias currentText: combobox.currentText
    readonly property alias count: combobox.count
    property alias textRole: combobox.textRole
    property alias valueRole: combobox.valueRole
    property alias currentIndex: combobox.currentIndex
    readonly property alias highlightedIndex: combobox.highlightedIndex
    property alias displayText: combobox.displayText
    property alias editable: combobox.editable
    property alias editText: combobox.editText

    // Kept in every mode; shown only where the row itself is the button.
    property FormDelegateBackground _rowBackground: FormDelegateBackground {
        control: controlRoot
        visible: controlRoot.displayMode !== FormComboBoxDelegate.ComboBox
    }

    function decrementCurrentIndex() {
        combobox.decrementCurrentIndex();
    }

    function find(text: string, flags: int): int {
        return combobox.find(text, flags);
    }

    function incrementCurrentIndex() {
        combobox.incrementCurrentIndex();
    }

    function indexOfValue(value: var): int {
        return combobox.indexOfValue(value);
    }

    function selectAll() {
        combobox.selectAll();
    }

    function textAt(index: int): string {
        return combobox.textAt(index);
    }

    function valueAt(index: int): var {
        return combobox.valueAt(index);
    }

    // Closes the page or the dialog of the last opening; with nothing open it does nothing.
    function closeDialog() {
        if (_selectionPageItem) {
            _selectionPageItem.Tessera.PageStack.closeDialog();
            _selectionPageItem = null;
        }
        if (_selectionDialogItem) {
            _selectionDialogItem.close();
        }
    }

    // The text of the entry at index, exactly as the combo box gives its current text: without
    // a text role an object reads as the value of its only property (else as nothing), and
    // numbers and dates as Qt writes them. The entry's value is read as well, so that the text
    // follows a change of it; a shown entry also reads again when its revision says that a
    // change of the model touched it.
    function _entryText(model: var, index: int, entry: var): string {
        // An entry that its list is letting go of has no model any more.
        if (!model) {
            return "";
        }
        void (textRole ? model[textRole] : model.modelData);
        if (!entry) {
            return textAt(index);
        }
        void entry.revision;
        return entry.textAt(index);
    }

    function _writeEditText(text: string) {
        if (text !== editText) {
            FormFieldHelper.setPropertyValue(controlRoot, "editText", text);
        }
    }

    function _open() {
        switch (displayMode) {
        case FormComboBoxDelegate.Dialog:
            _selectionDialogItem = dialog.createObject(null);
            _selectionDialogItem.open();
            break;
        case FormComboBoxDelegate.Page: {
            const window = controlRoot.QQC2.ApplicationWindow.window;
            if (!window || !window.pageStack) {
                console.error("FormComboBoxDelegate: showing the list as a page needs an application window with a page stack");
                return;
            }
            // The default page is told which delegate it lists.
            _selectionPageItem = page === _selectionPage
                ? window.pageStack.pushDialogLayer(page, { comboBox: controlRoot })
                : window.pageStack.pushDialogLayer(page);
            break;
        }
        default:
            combobox.popup.open();
            combobox.forceActiveFocus(Qt.PopupFocusReason);
        }
    }

    // The dialog has no object parent: left open, it would stay, empty and modal, once the row
    // is gone. It closes at once, while the row's parts still stand.
    Component.onDestruction: {
        if (_selectionDialogItem) {
            _selectionDialogItem.exit = null;
            _selectionDialogItem.close();
        }
    }

    leftPadding: horizontalPadding + (mirrored ? __indicatorMargin : 0)
    rightPadding: horizontalPadding + (mirrored ? 0 : __indicatorMargin)

    // A control cannot leave the tab chain while it holds the active focus: the row and the combo
    // box keep taking focus until the focus has moved on to the part that takes it in the new mode.
    focusPolicy: displayMode !== FormComboBoxDelegate.ComboBox || activeFocus && !combobox.activeFocus
                 ? Qt.StrongFocus : Qt.NoFocus
    background: displayMode === FormComboBoxDelegate.ComboBox ? null : _rowBackground

    Accessible.description: description

    // Focus on the row stays on it, with the part that takes it in the new mode.
    onDisplayModeChanged: {
        if (displayMode === FormComboBoxDelegate.ComboBox) {
            if (activeFocus && !combobox.activeFocus) {
                combobox.forceActiveFocus(focusReason);
            }
        } else if (combobox.activeFocus) {
            const reason = combobox.focusReason;
            combobox.focus = false;
            controlRoot.forceActiveFocus(reason);
        }
    }

    Connections {
        target: controlRoot
        function onClicked() {
            controlRoot._open();
        }
    }

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property ColumnLayout _contentItem: ColumnLayout {
        spacing: Tessera.Units.smallSpacing

        RowLayout {
            spacing: Tessera.Units.smallSpacing
            Layout.fillWidth: true

            QQC2.Label {
                text: controlRoot.text
                color: controlRoot.enabled ? Tessera.Theme.textColor : Tessera.Theme.disabledTextColor
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                Accessible.ignored: true
                Layout.fillWidth: true
            }

            QQC2.Label {
                objectName: "valueLabel"
                text: controlRoot.displayText
                color: Tessera.Theme.disabledTextColor
                visible: controlRoot.displayMode !== FormComboBoxDelegate.ComboBox
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: Tessera.Units.smallSpacing
            }

            FormArrow {
                direction: Qt.DownArrow
                visible: controlRoot.displayMode !== FormComboBoxDelegate.ComboBox
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            }

            Private.LayoutItemProxy {
                target: Tessera.Settings.isMobile ? controlRoot.trailing : null
                host: controlRoot
            }
        }

        RowLayout {
            spacing: Tessera.Units.smallSpacing
            Layout.fillWidth: true

            QQC2.ComboBox {
                id: combobox

                visible: controlRoot.displayMode === FormComboBoxDelegate.ComboBox
                focusPolicy: controlRoot.displayMode === FormComboBoxDelegate.ComboBox || activeFocus ? Qt.StrongFocus : Qt.NoFocus
                model: controlRoot.model
                delegate: controlRoot.comboBoxDelegate
                // No binding of the index to the delegate's alias of it: bound to itself, the index
                // would count as given and stay at -1 instead of starting at the first entry. An
                // application's binding or value on the alias lands here all the same.
                Layout.fillWidth: true

                Component.onCompleted: popup.contentItem.clip = true
                onActivated: index => controlRoot.activated(index)
                onAccepted: controlRoot.accepted()
            }

            Private.LayoutItemProxy {
                target: Tessera.Settings.isMobile ? null : controlRoot.trailing
                host: controlRoot
            }
        }

        QQC2.Label {
            text: controlRoot.description
            color: Tessera.Theme.disabledTextColor
            wrapMode: Text.WordWrap
            visible: controlRoot.description !== ""
            Accessible.ignored: true
            Layout.fillWidth: true
        }

        FormInlineMessage {
            text: controlRoot.statusMessage
            type: controlRoot.status
            visible: controlRoot.statusMessage.length > 0
            Layout.topMargin: visible ? Tessera.Units.smallSpacing : 0
            Layout.fillWidth: true
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.formcard

// Offers, below a text field, the entries of the folder being typed into whose names start
// with the typed remainder.
Item {
    id: root

    required property QQC2.TextField textField
    property bool includeFiles: false
    property var nameFilters: ["*"]
    property var popup: null
    readonly property bool popupVisible: popup !== null && popup.shown
    readonly property int hintCount: d.hintCount

    signal suggestionClicked(bool isFolder)

    function closePopup() {
        if (popup)
            popup.close();
    }

    function updateSuggestions() {
        // The suggestions index one listing: while another folder is being listed there are none.
        d.hintArray = [];
        d.hintCount = 0;
        if (d.folderModel.status !== d.ready)
            return;

        const text = textField.text;
        const search = text.substring(d.lastSlash);
        // In folder mode a text that names a folder already is complete.
        if (!includeFiles && !text.endsWith(d.separator) && text !== d.separator && FileHelper.folderExists(text)) {
            closePopup();
            return;
        }

        d.hintArray = d.folderModel.indexesStartingWith(search);
        d.hintCount = d.hintArray.length;
        if (d.hintCount > 0 && (textField.activeFocus || (popup !== null && popup.activeFocus))) {
            if (popup === null)
                popup = popupComponent.createObject(textField);
            // The first Down goes to the first suggestion.
            popup.hintListView.currentIndex = -1;
            popup.open();
        } else {
            closePopup();
        }
    }

    function focusNextSuggestion() {
        if (!popupVisible)
            return;
        popup.forceActiveFocus();
        popup.hintListView.incrementCurrentIndex();
        if (popup.hintListView.currentItem)
            popup.hintListView.currentItem.forceActiveFocus();
    }

    function selectFirstSuggestion(updateOnFolder: bool) {
        selectSuggestion(0, updateOnFolder);
    }

    function selectSuggestion(index: int, updateOnFolder: bool) {
        if (index < 0 || index >= d.hintCount)
            return;
        const entry = d.hintArray[index];
        const folderEntry = d.folderModel.isFolder(entry);
        let text = FileHelper.pathForUrl(d.folderModel.folder) + d.separator + d.folderModel.fileName(entry);
        if (includeFiles && folderEntry)
            text += d.separator;
        textField.text = text;

        if (includeFiles && folderEntry) {
            if (updateOnFolder)
                updateSuggestions();
        } else {
            closePopup();
        }
    }

    function _clickSuggestion(index: int) {
        const folderEntry = d.folderModel.isFolder(d.hintArray[index]);
        selectSuggestion(index, false);
        suggestionClicked(folderEntry);
    }

    QtObject {
        id: d

        readonly property string separator: Qt.platform.os === "windows" ? "\\" : "/"
        readonly property int lastSlash: root.textField.text.lastIndexOf(separator) + 1
        // Indexes into the listing of the current suggestions, in listing order.
        property var hintArray: []
        property int hintCount: 0
        // The listing's status values.
        readonly property int ready: 1
        // A native listing: the folder list model cannot open folders named with "#" or "%".
        readonly property var folderModel: FileHelper.createFolderListing(root)
    }

    Binding {
        target: d.folderModel
        property: "folder"
        value: FileHelper.folderForFileName(root.textField.text)
    }
    Binding {
        target: d.folderModel
        property: "showFiles"
        value: root.includeFiles
    }
    Binding {
        target: d.folderModel
        property: "nameFilters"
        value: root.nameFilters
    }

    // The text now points into another folder: follow once that one is listed.
    Connections {
        target: d.folderModel
        function onStatusChanged() {
            if (d.folderModel.status !== d.ready) {
                d.hintArray = [];
                d.hintCount = 0;
            } else if (root.textField.text !== "") {
                root.updateSuggestions();
            }
        }
    }

    Component {
        id: popupComponent

        QQC2.Popup {
            id: popup

            // Open and not closing: Material pop-ups stay visible during their exit transition.
            property bool shown: false
            readonly property alias hintListView: hintListView

            x: 0
            y: parent ? parent.height : 0
            width: parent ? parent.width : 0
            height: Math.min(Tessera.Units.gridUnit * 8 + Tessera.Units.smallSpacing * 7, hintListView.contentHeight)
            padding: 0

            onAboutToShow: shown = true
            onAboutToHide: shown = false

            background: Components.DialogRoundedBackground {}

            // Held by a property: an object with ids inside cannot be a deferred assignment.
            contentItem: _contentItem
            readonly property ListView _contentItem: ListView {
                id: hintListView

                objectName: "hintListView"
                clip: true
                visible: root.hintCount > 0
                model: root.hintCount
                QQC2.ScrollBar.vertical: QQC2.ScrollBar {
                    id: scrollBar
                }

                delegate: Delegates.RoundedItemDelegate {
                    required property int index

                    width: hintListView.width - (scrollBar.visible ? scrollBar.width : 0)
                    text: d.folderModel.fileName(d.hintArray[index] ?? -1)

                    onClicked: root._clickSuggestion(index)
                    Keys.onReturnPressed: root._clickSuggestion(index)
                    Keys.onEnterPressed: root._clickSuggestion(index)
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Qt.labs.folderlistmodel
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.formcard

// The same completion built on Qt's folder list model, its suggestions found by a JavaScript
// prefix filter over the model's file names; the same pop-up shows them.
FocusScope {
    id: root

    property alias text: field.text
    readonly property bool shown: popup.visible
    property int hintCount: 0
    property var hintArray: []

    function textEdited() {
        update();
    }

    function update() {
        if (folderModel.status !== FolderListModel.Ready)
            return;
        const search = field.text.substring(field.text.lastIndexOf("/") + 1);
        const hints = [];
        for (let i = 0; i < folderModel.count; ++i) {
            if (search === "" || folderModel.get(i, "fileName").startsWith(search))
                hints.push(i);
        }
        hintArray = hints;
        hintCount = hints.length;
        if (hintCount > 0 && field.activeFocus)
            popup.open();
        else
            popup.close();
    }

    width: 600
    height: 600

    FolderListModel {
        id: folderModel
        folder: FileHelper.folderForFileName(field.text)
        showFiles: true
        showDirsFirst: true
        onStatusChanged: {
            if (status === FolderListModel.Ready && field.text !== "")
                root.update();
        }
    }

    TextField {
        id: field
        width: 400
        focus: true

        Popup {
            id: popup
            y: field.height
            width: field.width
            height: Math.min(Tessera.Units.gridUnit * 8 + Tessera.Units.smallSpacing * 7, hintListView.contentHeight)
            padding: 0
            background: Components.DialogRoundedBackground {}
            contentItem: ListView {
                id: hintListView
                clip: true
                model: root.hintCount
                ScrollBar.vertical: ScrollBar {}
                delegate: Delegates.RoundedItemDelegate {
                    required property int index
                    width: hintListView.width
                    text: folderModel.get(root.hintArray[index] ?? -1, "fileName") ?? ""
                }
            }
        }
    }
}

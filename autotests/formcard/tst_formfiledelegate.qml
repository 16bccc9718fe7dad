import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// The file and folder rows: the check of a typed or chosen path, its error, and the keys,
// focus and form factor around it.
TestCase {
    id: testCase
    name: "FormFileDelegate"
    width: 600
    height: 600
    visible: true
    when: windowShown

    readonly property string special: "a#b %ü c"
    property string root: ""

    Component {
        id: chainComponent
        ColumnLayout {
            width: 500
            property alias fileRow: fileRow
            property alias folderRow: folderRow
            property alias before: before
            property alias after: after
            Button {
                id: before
                text: "before"
            }
            FormFileDelegate {
                id: fileRow
                label: "File"
            }
            FormFolderDelegate {
                id: folderRow
                label: "Folder"
            }
            Button {
                id: after
                text: "after"
            }
        }
    }

    Component {
        id: fakeDialogComponent
        QtObject {
            property int opened: 0
            function open() {
                ++opened;
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function initTestCase() {
        root = vantileTestFiles.createTree([
            "home/", "home/inner/", "home/notes.txt", "host/", "file.txt", special + "/", special + "/x#1 %41.txt"
        ]);
        verify(root !== "");
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.isMobile = false;
    }

    function make() {
        return createTemporaryObject(chainComponent, testCase);
    }

    function pathField(row) {
        return findChild(row, "pathField");
    }

    function errorText(row) {
        const message = findChild(row, "errorMessage");
        return message.visible ? message.text : "";
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function typeInto(row, text) {
        const field = pathField(row);
        field.forceActiveFocus();
        field.text = text.slice(0, -1);
        field.cursorPosition = field.length;
        keyClick(text.slice(-1));
    }

    function url(path) {
        return String(FileHelper.urlForPath(path));
    }

    function completionOf(row) {
        return findChild(row, "pathCompletion");
    }

    // Escape goes to the pop-up only once it has focus: close it as a click elsewhere would.
    function closeSuggestions(row) {
        completionOf(row).closePopup();
    }

    // Return in the field: one check, one accepted at most.
    function test_fileCheck_data() {
        return [
            { tag: "open existing", mode: FileDialog.OpenFile, path: "/file.txt", error: "" },
            { tag: "open with special characters", mode: FileDialog.OpenFile, path: "/" + special + "/x#1 %41.txt", error: "" },
            { tag: "open folder", mode: FileDialog.OpenFile, path: "/home/inner", error: "The file doesn't exist." },
            { tag: "open missing", mode: FileDialog.OpenFile, path: "/missing.txt", error: "The file doesn't exist." },
            { tag: "save new in existing folder", mode: FileDialog.SaveFile, path: "/" + special + "/new #2.txt", error: "" },
            { tag: "save in missing folder", mode: FileDialog.SaveFile, path: "/nowhere/new.txt", error: "The path doesn't exist." },
        ];
    }

    function test_fileCheck(data) {
        const row = make().fileRow;
        row.fileMode = data.mode;
        const accepted = spy(row, "accepted");
        typeInto(row, root + data.path + "z");
        keyClick(Qt.Key_Backspace);
        if (pathField(row).text !== root + data.path)
            fail("typed " + pathField(row).text);
        // Return also takes the first suggestion while they show: close them first.
        closeSuggestions(row);
        keyClick(Qt.Key_Return);
        compare(errorText(row), data.error);
        if (data.error === "") {
            compare(accepted.count, 1);
            compare(String(row.selectedFile), url(root + data.path));
        } else {
            compare(accepted.count, 0);
            compare(String(row.selectedFile), "");
        }
    }

    function test_folderCheck_data() {
        return [
            { tag: "folder", path: "/home", error: "" },
            { tag: "special folder", path: "/" + special, error: "" },
            { tag: "file", path: "/file.txt", error: "The folder doesn't exist." },
            { tag: "missing", path: "/nowhere", error: "The folder doesn't exist." },
        ];
    }

    function test_folderCheck(data) {
        const row = make().folderRow;
        row.currentFolder = url(root);
        compare(String(row.selectedFolder), url(root));
        const accepted = spy(row, "accepted");
        typeInto(row, root + data.path);
        // Typed text alone never becomes the selection.
        compare(String(row.selectedFolder), url(root));
        closeSuggestions(row);
        keyClick(Qt.Key_Return);
        compare(errorText(row), data.error);
        compare(accepted.count, data.error === "" ? 1 : 0);
        compare(String(row.selectedFolder), data.error === "" ? url(root + data.path) : url(root));
    }

    // The field starts at the current folder and follows it until the user picks.
    function test_currentFolder() {
        const row = make().folderRow;
        row.currentFolder = url(root + "/" + special);
        compare(pathField(row).text, root + "/" + special);
        compare(String(row.selectedFolder), url(root + "/" + special));
        row.currentFolder = url(root + "/home");
        compare(pathField(row).text, root + "/home");
    }

    function test_clearingHidesError() {
        const row = make().fileRow;
        row.selectedFile = url(root + "/file.txt");
        typeInto(row, root + "/missing");
        closeSuggestions(row);
        keyClick(Qt.Key_Return);
        compare(errorText(row), "The file doesn't exist.");
        pathField(row).selectAll();
        keyClick(Qt.Key_Backspace);
        compare(pathField(row).text, "");
        compare(errorText(row), "");
        compare(String(row.selectedFile), url(root + "/file.txt"));
    }

    // While suggestions show, a failing check says nothing; once they close, it does, also
    // while a closing pop-up is still on screen.
    function test_noErrorWhilePopupOpen() {
        const row = make().fileRow;
        const completion = completionOf(row);
        typeInto(row, root + "/ho");
        tryVerify(() => completion.popupVisible);
        keyClick(Qt.Key_Tab);
        // The first suggestion, a folder: its contents are offered at once.
        compare(pathField(row).text, root + "/home/");
        compare(errorText(row), "");
        tryVerify(() => completion.popupVisible && completion.hintCount === 2);
        completion.closePopup();
        keyClick(Qt.Key_Return);
        compare(errorText(row), "The file doesn't exist.");
    }

    function test_returnTakesFirstSuggestion() {
        const row = make().fileRow;
        const completion = completionOf(row);
        const accepted = spy(row, "accepted");
        typeInto(row, root + "/fi");
        tryVerify(() => completion.popupVisible && completion.hintCount === 1);
        keyClick(Qt.Key_Return);
        compare(pathField(row).text, root + "/file.txt");
        compare(accepted.count, 1);
        compare(String(row.selectedFile), url(root + "/file.txt"));
        verify(!completion.popupVisible);
    }

    function test_downFocusesSuggestion() {
        const row = make().folderRow;
        const completion = completionOf(row);
        typeInto(row, root + "/ho");
        tryVerify(() => completion.popupVisible && completion.hintCount === 2);
        keyClick(Qt.Key_Down);
        verify(completion.popup.hintListView.itemAtIndex(0).activeFocus);
        compare(errorText(row), "");
        keyClick(Qt.Key_Return);
        compare(pathField(row).text, root + "/home");
    }

    // Without suggestions Tab moves on, and leaving the field checks it.
    function test_tabAndFocusLoss() {
        const chain = make();
        const row = chain.folderRow;
        const accepted = spy(row, "accepted");
        typeInto(row, root + "/home");
        verify(!completionOf(row).popupVisible);
        keyClick(Qt.Key_Tab);
        verify(!pathField(row).activeFocus);
        compare(accepted.count, 1);
        compare(String(row.selectedFolder), url(root + "/home"));

        typeInto(row, root + "/nowhere");
        closeSuggestions(row);
        chain.before.forceActiveFocus();
        compare(errorText(row), "The folder doesn't exist.");
        compare(accepted.count, 1);
    }

    // The field is no Tab stop of its own: Tab reaches the row, which hands focus on.
    function test_rowPassesFocus() {
        const chain = make();
        chain.before.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        tryVerify(() => pathField(chain.fileRow).activeFocus);
        mouseClick(chain.folderRow, 2, 2);
        tryVerify(() => pathField(chain.folderRow).activeFocus);
    }

    function test_dialogAccepted() {
        const chain = make();
        const fileAccepted = spy(chain.fileRow, "accepted");
        const fileDialog = chain.fileRow._dialog;
        fileDialog.selectedFile = url(root + "/" + special + "/x#1 %41.txt");
        fileDialog.accepted();
        compare(pathField(chain.fileRow).text, root + "/" + special + "/x#1 %41.txt");
        compare(fileAccepted.count, 1);
        compare(String(chain.fileRow.selectedFile), url(root + "/" + special + "/x#1 %41.txt"));

        const folderAccepted = spy(chain.folderRow, "accepted");
        const folderDialog = chain.folderRow._dialog;
        // The folder dialog takes a folder only while open; offscreen it never shows, so
        // its answer is given here.
        folderDialog.open();
        folderDialog.selectedFolder = url(root + "/" + special);
        folderDialog.accepted();
        folderDialog.close();
        compare(pathField(chain.folderRow).text, root + "/" + special);
        compare(folderAccepted.count, 1);
        compare(String(chain.folderRow.selectedFolder), url(root + "/" + special));
    }

    function test_mobile() {
        Tessera.Settings.isMobile = true;
        const chain = make();
        for (const row of [chain.fileRow, chain.folderRow]) {
            verify(!pathField(row).visible);
            verify(!findChild(row, "selectButton").visible);
            verify(row.background.visible);
            compare(findChild(row, "mobilePathLabel").text, row === chain.fileRow ? "No file selected" : "No folder selected");
        }
        chain.folderRow.currentFolder = url(root + "/home");
        compare(findChild(chain.folderRow, "mobilePathLabel").text, root + "/home");
        // Offscreen the platform dialogs never show: a stand-in records the request.
        const dialog = createTemporaryObject(fakeDialogComponent, testCase);
        chain.folderRow._dialog = dialog;
        mouseClick(chain.folderRow);
        compare(dialog.opened, 1);
        verify(!pathField(chain.folderRow).activeFocus);

        Tessera.Settings.isMobile = false;
        verify(pathField(chain.fileRow).visible);
        verify(!chain.fileRow.background.visible);
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.vantile.formcard

// Path completion on a tree of its own: what is offered for a typed path, and taking a
// suggestion by click, key or function.
TestCase {
    id: testCase
    name: "FormPathCompletion"
    width: 500
    height: 500
    visible: true
    when: windowShown

    readonly property string special: "a#b %ü c"
    property string root: ""

    Component {
        id: fieldComponent
        Item {
            property alias field: field
            property alias completion: completion
            property alias other: other
            width: 400
            height: 400
            // Wired as the file and folder rows wire it.
            TextField {
                id: field
                width: 300
                onTextEdited: completion.updateSuggestions()
                Keys.onDownPressed: completion.focusNextSuggestion()
                FormPathCompletion {
                    id: completion
                    textField: field
                }
            }
            Button {
                id: other
                y: 300
                text: "other"
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function initTestCase() {
        root = vantileTestFiles.createTree([
            "home/", "home/inner/", "home/notes.txt", "host/", "Documents/", "documents/", "Docs.txt",
            "file.txt", special + "/", special + "/sub %20/", special + "/x#1.txt", "100%/", "100%/inside/",
            "stale/", "stale/treeA/", "stale/treeA/onlyInA.txt", "stale/treeB/", "stale/treeB/inB.txt"
        ]);
        verify(root !== "");
    }

    function init() {
        failOnWarning(/.?/);
    }

    function make(includeFiles) {
        const item = createTemporaryObject(fieldComponent, testCase);
        item.completion.includeFiles = includeFiles;
        item.field.forceActiveFocus();
        return item;
    }

    // Types text as the user would: all but the last character at once, the last one by key.
    function type(item, text) {
        item.field.text = text.slice(0, -1);
        item.field.cursorPosition = item.field.length;
        keyClick(text.slice(-1));
    }

    function offered(item) {
        const list = item.completion.popup.hintListView;
        const names = [];
        list.forceLayout();
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain);
            const row = list.itemAtIndex(i);
            names.push(row ? row.text : null);
        }
        list.positionViewAtBeginning();
        return names;
    }

    function waitForOffer(item, names) {
        tryVerify(() => item.completion.popupVisible && item.completion.hintCount === names.length
                  && JSON.stringify(offered(item)) === JSON.stringify(names), 5000, "offers " + names);
    }

    function test_offers_data() {
        return [
            { tag: "folders by prefix", files: false, text: "/ho", names: ["home", "host"] },
            { tag: "files by prefix", files: true, text: "/ho", names: ["home", "host"] },
            { tag: "file mode offers a named folder", files: true, text: "/home", names: ["home"] },
            { tag: "separator lists the folder", files: true, text: "/home/", names: ["inner", "notes.txt"] },
            { tag: "folders only", files: false, text: "/home/", names: ["inner"] },
            { tag: "case-sensitive", files: true, text: "/Doc", names: ["Documents", "Docs.txt"] },
            { tag: "case-sensitive lower", files: true, text: "/doc", names: ["documents"] },
            { tag: "folders first", files: true, text: "/", names: ["100%", "Documents", special, "documents", "home", "host", "stale", "Docs.txt", "file.txt"] },
            { tag: "special folder", files: true, text: "/" + special + "/", names: ["sub %20", "x#1.txt"] },
            { tag: "percent folder", files: false, text: "/100%/i", names: ["inside"] },
        ];
    }

    function test_offers(data) {
        const item = make(data.files);
        type(item, root + data.text);
        waitForOffer(item, data.names);
    }

    // A text naming an existing folder is complete in folder mode.
    function test_existingFolderClosesInFolderMode() {
        const item = make(false);
        type(item, root + "/ho");
        waitForOffer(item, ["home", "host"]);
        keyClick(Qt.Key_M);
        keyClick(Qt.Key_E);
        tryVerify(() => !item.completion.popupVisible);
        compare(item.completion.hintCount, 0);
    }

    function test_noMatchCloses() {
        const item = make(true);
        type(item, root + "/ho");
        waitForOffer(item, ["home", "host"]);
        keyClick(Qt.Key_X);
        tryVerify(() => !item.completion.popupVisible);
        compare(item.completion.hintCount, 0);
    }

    function test_noPopupWithoutFocus() {
        const item = make(true);
        item.other.forceActiveFocus();
        item.field.text = root + "/ho";
        tryCompare(item.completion, "hintCount", 2);
        item.completion.updateSuggestions();
        compare(item.completion.hintCount, 2);
        verify(!item.completion.popupVisible);
        verify(item.completion.popup === null);
    }

    function test_selectFolderInFolderMode() {
        const item = make(false);
        type(item, root + "/ho");
        waitForOffer(item, ["home", "host"]);
        item.completion.selectSuggestion(1, true);
        compare(item.field.text, root + "/host");
        tryVerify(() => !item.completion.popupVisible);
    }

    // In file mode a folder gets a separator, and with refresh its contents are offered.
    function test_selectFolderWithRefresh() {
        const item = make(true);
        type(item, root + "/ho");
        waitForOffer(item, ["home", "host"]);
        item.completion.selectFirstSuggestion(true);
        compare(item.field.text, root + "/home/");
        waitForOffer(item, ["inner", "notes.txt"]);
    }

    function test_selectFile() {
        const item = make(true);
        type(item, root + "/" + special + "/x");
        waitForOffer(item, ["x#1.txt"]);
        item.completion.selectFirstSuggestion(true);
        compare(item.field.text, root + "/" + special + "/x#1.txt");
        tryVerify(() => !item.completion.popupVisible);
    }

    // The folder path "/" and the separator.
    function test_rootFolder() {
        const item = make(false);
        item.field.text = "/t";
        item.field.cursorPosition = 2;
        keyClick(Qt.Key_M);
        tryVerify(() => item.completion.popupVisible && offered(item).indexOf("tmp") >= 0, 5000);
        item.completion.selectSuggestion(offered(item).indexOf("tmp"), false);
        compare(item.field.text, "//tmp");
    }

    function test_click() {
        const item = make(true);
        const clicked = createTemporaryObject(spyComponent, testCase, { target: item.completion, signalName: "suggestionClicked" });
        type(item, root + "/D");
        waitForOffer(item, ["Documents", "Docs.txt"]);
        const list = item.completion.popup.hintListView;
        tryVerify(() => item.completion.popup.opened);
        mouseClick(list.itemAtIndex(1));
        compare(item.field.text, root + "/Docs.txt");
        compare(clicked.count, 1);
        compare(clicked.signalArguments[0][0], false);
        tryVerify(() => !item.completion.popupVisible);

        type(item, root + "/D");
        waitForOffer(item, ["Documents", "Docs.txt"]);
        tryVerify(() => item.completion.popup.opened);
        mouseClick(item.completion.popup.hintListView.itemAtIndex(0));
        compare(item.field.text, root + "/Documents/");
        compare(clicked.count, 2);
        compare(clicked.signalArguments[1][0], true);
    }

    // Down goes to the first suggestion, then on; Return takes the focused one.
    function test_downAndReturn() {
        const item = make(false);
        type(item, root + "/ho");
        waitForOffer(item, ["home", "host"]);
        keyClick(Qt.Key_Down);
        const list = item.completion.popup.hintListView;
        compare(list.currentIndex, 0);
        verify(list.itemAtIndex(0).activeFocus);
        keyClick(Qt.Key_Down);
        compare(list.currentIndex, 1);
        tryVerify(() => list.itemAtIndex(1).activeFocus);
        keyClick(Qt.Key_Return);
        compare(item.field.text, root + "/host");
        tryVerify(() => !item.completion.popupVisible);
    }

    function test_closePopup() {
        const item = make(true);
        type(item, root + "/ho");
        waitForOffer(item, ["home", "host"]);
        item.completion.closePopup();
        // Closed at once, even while an exit transition runs.
        verify(!item.completion.popupVisible);
        item.completion.focusNextSuggestion();
        verify(item.field.activeFocus);
    }

    // The text moved into another folder whose listing has not come yet: nothing of the
    // previous folder is taken into it.
    function test_noSuggestionFromPreviousFolder_data() {
        return [
            { tag: "first", take: completion => completion.selectFirstSuggestion(false) },
            { tag: "first, folders opened", take: completion => completion.selectFirstSuggestion(true) },
            { tag: "by index", take: completion => completion.selectSuggestion(0, false) },
        ];
    }

    function test_noSuggestionFromPreviousFolder(data) {
        const item = make(true);
        type(item, root + "/stale/treeA/o");
        waitForOffer(item, ["onlyInA.txt"]);
        // An edit and a take within one turn of the event loop, as fast input delivers them.
        item.field.text = root + "/stale/treeB/";
        item.completion.updateSuggestions();
        data.take(item.completion);
        compare(item.field.text, root + "/stale/treeB/");
        waitForOffer(item, ["inB.txt"]);
        item.completion.selectFirstSuggestion(false);
        compare(item.field.text, root + "/stale/treeB/inB.txt");
    }
}

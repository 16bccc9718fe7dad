import QtQuick
import QtQuick.Controls
import QtMultimedia
import QtTest
import org.noven.tessera as Tessera

// The parts of the gallery's pages that are made only when asked for: each is made, shows and
// goes again without a single warning.
TestCase {
    id: testCase

    name: "GalleryOnDemand"
    // What a case watches go: null again once it is destroyed.
    property QtObject watched: null

    width: 800
    height: 600
    visible: true
    when: windowShown

    // The media system starts here, so that what it says of a machine without sound (no audio
    // server) is said before the cases.
    MediaDevices {
        id: mediaDevices
    }

    function initTestCase() {
        verify(mediaDevices.audioOutputs !== undefined);
    }

    function init() {
        failOnWarning(/.?/);
    }

    function loadPage(name) {
        const component = Qt.createComponent(Qt.resolvedUrl("../../examples/gallery/pages/" + name + ".qml"));
        compare(component.status, Component.Ready, component.errorString());
        const page = createTemporaryObject(component, testCase, { width: testCase.width, height: testCase.height });
        verify(page);
        waitForRendering(page);
        return page;
    }

    function findItem(item, predicate) {
        if (predicate(item)) {
            return item;
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], predicate);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function test_album() {
        const page = loadPage("MediaViewerPage");
        const button = findItem(page, item => item.objectName === "openAlbum");
        verify(button);
        button.clicked();
        verify(page.album);
        tryCompare(page.album, "opened", true);
        // Its requests name the caption of the current picture.
        page.album.saveItem();
        verify(findItem(page, item => item.text === "Save Dusk over the hills, the moon rising in the east. as…"));
        page.album.close();
        tryCompare(page.album, "opened", false);
        // Made once: opened again, it is the same album.
        const album = page.album;
        button.clicked();
        compare(page.album, album);
        tryCompare(album, "opened", true);
        album.close();
        tryCompare(album, "opened", false);
    }

    function test_soundsList() {
        const page = loadPage("SoundsPage");
        const button = findItem(page, item => item.text === "List the sounds");
        verify(button);
        button.clicked();
        const picker = findItem(page, item => item.hasOwnProperty("selectedUrl"));
        verify(picker);
        verify(!button.enabled);
        // It fills the space below the switch, as the page's last row.
        verify(picker.width > 0 && picker.height > 0);
        // The sounds of the theme, or a word that there are none on this machine.
        const empty = findItem(page, item => item.objectName === "noSoundsMessage");
        verify(empty);
        if (picker.count > 0) {
            verify(!empty.visible);
            verify(String(picker.selectedUrl).startsWith("file://"), picker.selectedUrl);
            verify(findItem(page, item => item.text === "Chosen: " + picker.selectedUrl));
        } else {
            verify(empty.visible);
            verify(empty.text.indexOf("sound-theme-freedesktop") >= 0, empty.text);
            verify(findItem(page, item => item.text === "Chosen: nothing"));
        }
    }

    function test_commandBar() {
        const page = loadPage("StatefulAppPage");
        compare(page.commandBar, null);
        // The application's command bar action: Ctrl+Alt+I.
        page.forceActiveFocus();
        keyClick(Qt.Key_I, Qt.ControlModifier | Qt.AltModifier);
        verify(page.commandBar);
        tryCompare(page.commandBar, "opened", true);
        // It lists the page's declared actions.
        verify(page.commandBar.application);
        page.commandBar.close();
        tryCompare(page, "commandBar", null);
    }

    function test_settingsSearch_data() {
        return [
            { tag: "closed on the page the search built", leaveForGeneral: false },
            { tag: "closed on another module", leaveForGeneral: true }
        ];
    }

    // The settings window the page opens: its search builds every module's page in the
    // background, the shortcuts editor among them, and shows the shortcuts page it finds. The
    // window goes with the page, whichever module it shows.
    function test_settingsSearch(data) {
        const page = loadPage("SettingsPage");
        // The page's settings view, among the objects it declares.
        let view = null;
        for (let i = 0; i < page.contentData.length; ++i) {
            if (page.contentData[i].hasOwnProperty("configViewItem")) {
                view = page.contentData[i];
            }
        }
        verify(view);
        const button = findItem(page, item => item instanceof Button && item.text === "Open settings");
        verify(button);
        button.clicked();
        const settingsWindow = view.configViewItem;
        verify(settingsWindow);
        tryCompare(settingsWindow, "visible", true);
        settingsWindow.requestActivate();
        tryCompare(settingsWindow, "active", true);

        const searchField = findItem(settingsWindow.globalDrawer.contentItem, item => item instanceof Tessera.SearchField);
        verify(searchField);
        searchField.forceActiveFocus();
        for (const character of "shortcut") {
            keyClick(character);
        }
        // Opened once every page is indexed.
        keyClick(Qt.Key_Return);
        tryVerify(() => settingsWindow.currentModule && settingsWindow.currentModule.moduleId === "shortcuts");
        const editor = settingsWindow.pageStack.currentItem;
        compare(editor.title, "Shortcuts");
        waitForRendering(editor);

        // It lists the application's actions and filters them.
        const list = editor.flickable;
        verify(list.count > 0);
        const filterField = findItem(editor.header, item => item instanceof Tessera.SearchField);
        verify(filterField);
        filterField.forceActiveFocus();
        for (const character of "about noven") {
            keyClick(character);
        }
        tryCompare(list, "count", 1);
        waitForRendering(editor);

        if (data.leaveForGeneral) {
            // On to another module: the search cleared, its row clicked.
            searchField.text = "";
            const moduleList = findItem(settingsWindow.globalDrawer.contentItem, item => item instanceof ListView);
            tryVerify(() => moduleList.count > 1 && moduleList.itemAtIndex(0) !== null);
            const generalRow = moduleList.itemAtIndex(0);
            compare(generalRow.text, "General");
            generalRow.clicked();
            compare(settingsWindow.currentModule.moduleId, "general");
            waitForRendering(settingsWindow.pageStack.currentItem);
        }

        // Torn down within the case, so that what the teardown prints fails it.
        watched = settingsWindow;
        page.destroy();
        tryCompare(testCase, "watched", null);
    }
}

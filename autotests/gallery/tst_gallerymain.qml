import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.vantile.formcard as FormCard
import vantiletest.models

// The gallery's window: the page list keeps the selected page in view, a page can open a
// page of the window's page stack, and the layout follows the application's direction.
TestCase {
    id: testCase

    name: "GalleryMain"
    width: 200
    height: 200
    visible: true
    when: windowShown

    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
    // Many entries, so that the list scrolls; only the real pages among them are opened.
    readonly property var pages: {
        const names = ["FormCardsPage.qml"];
        for (let i = 0; i < 30; ++i)
            names.push("Filler" + String(i).padStart(2, "0") + "Page.qml");
        names.push("SoundsPage.qml");
        return names;
    }

    function init() {
        failOnWarning(/.?/);
    }

    function findItem(item, predicate) {
        if (predicate(item))
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], predicate);
            if (found)
                return found;
        }
        return null;
    }

    function openGallery(initialPage, height) {
        const component = Qt.createComponent(Qt.resolvedUrl("../../examples/gallery/Main.qml"));
        compare(component.status, Component.Ready, component.errorString());
        const window = createTemporaryObject(component, testCase, {
            galleryPages: pages,
            initialPage: initialPage,
            height: height
        });
        verify(window);
        const pageList = findChild(window.contentItem, "pageList");
        const pageView = findChild(window.contentItem, "pageView");
        verify(pageList);
        verify(pageView);
        tryVerify(() => pageView.currentItem !== null && pageList.height > 0);
        return { window: window, pageList: pageList, pageView: pageView };
    }

    function currentInView(list) {
        const item = list.currentItem;
        return !!item && item.y >= list.contentY - 0.5 && item.y + item.height <= list.contentY + list.height + 0.5;
    }

    function test_selectedPageInView_data() {
        return [
            { tag: "last page at start", initial: "Sounds", index: 31 },
            { tag: "first page at start", initial: "FormCards", index: 0 },
        ];
    }

    function test_selectedPageInView(data) {
        const gallery = openGallery(data.initial, 300);
        compare(gallery.pageList.currentIndex, data.index);
        tryVerify(() => currentInView(gallery.pageList), 5000, "page " + data.index + " in view");

        // Chosen from the program, as the page check does: the list follows.
        const other = data.index === 0 ? "SoundsPage.qml" : "FormCardsPage.qml";
        gallery.window.openPage(other);
        compare(gallery.pageList.currentIndex, pages.indexOf(other));
        tryVerify(() => currentInView(gallery.pageList), 5000, other + " in view");

        // A smaller window keeps it in view too.
        gallery.window.height = 150;
        tryVerify(() => gallery.pageList.height < 200 && currentInView(gallery.pageList), 5000, "in view after resizing");
    }

    // True when the window's keyboard is on item or inside it.
    function hasKeyboard(window, item) {
        for (let focused = window.activeFocusItem; focused; focused = focused.parent) {
            if (focused === item)
                return true;
        }
        return false;
    }

    // The form cards page's combo box row that shows its list as a page of the window. The page
    // takes the keyboard from the clicked row: Space does not open a second page, and the row
    // has the keyboard again once the page closes.
    function test_pageSelector() {
        const gallery = openGallery("FormCards", 600);
        const window = gallery.window;
        window.requestActivate();
        tryVerify(() => window.active && window.contentItem.activeFocus);
        const row = findItem(gallery.pageView.currentItem, item => item instanceof FormCard.FormComboBoxDelegate
                             && item.displayMode === FormCard.FormComboBoxDelegate.Page);
        verify(row);
        const layers = window.pageStack.layers;
        compare(layers.depth, 1);
        const formPage = gallery.pageView.currentItem;
        const inContent = row.mapToItem(formPage.flickable.contentItem, 0, 0);
        formPage.ensureVisible(row, inContent.x - row.x, inContent.y - row.y);
        mouseClick(row);
        compare(layers.depth, 2);
        const page = layers.currentItem;
        verify(hasKeyboard(window, page), "the keyboard is on " + window.activeFocusItem);
        keyClick(Qt.Key_Space);
        compare(layers.depth, 2);
        compare(layers.currentItem, page);
        row.closeDialog();
        compare(layers.depth, 1);
        compare(window.activeFocusItem, row);
    }

    // Laid out right to left with -reverse, left to right without.
    function test_direction() {
        const gallery = openGallery("FormCards", 400);
        const listX = gallery.pageList.mapToItem(gallery.window.contentItem, 0, 0).x;
        const viewX = gallery.pageView.mapToItem(gallery.window.contentItem, 0, 0).x;
        compare(listX > viewX, rightToLeft, "list at " + listX + ", pages at " + viewX);
        compare(gallery.pageView.currentItem.LayoutMirroring.enabled, rightToLeft);
    }

    MirroringProbe {
        id: mirroringProbe
    }

    // The scene is laid out mirrored exactly in a right-to-left run.
    function test_sceneMirrored() {
        waitForItemPolished(mirroringProbe)
        compare(mirroringProbe.laidOutMirrored, Qt.application.layoutDirection === Qt.RightToLeft)
    }
}

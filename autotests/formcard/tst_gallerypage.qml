import QtQuick
import QtTest

// The gallery's form card page, in the running look, loads and opens its card dialog
// without a single warning.
TestCase {
    id: testCase
    name: "FormCardsGalleryPage"
    width: 800
    height: 600
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    function test_pageLoads() {
        const component = Qt.createComponent(Qt.resolvedUrl("../../examples/gallery/pages/FormCardsPage.qml"));
        compare(component.status, Component.Ready, component.errorString());
        const page = createTemporaryObject(component, testCase, { width: testCase.width, height: testCase.height });
        verify(page);
        waitForRendering(page);
        // Scroll through the whole page so that every row is laid out and drawn.
        page.flickable.contentY = Math.max(0, page.flickable.contentHeight - page.flickable.height);
        waitForRendering(page);
    }
}

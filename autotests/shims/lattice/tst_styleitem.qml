import QtQuick
import QtTest
import org.noven.lattice.private

TestCase {
    id: testCase
    name: "StyleItem"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Component {
        id: branch
        StyleItem {
            width: 20
            height: 20
            elementType: "itembranchindicator"
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_metrics() {
        const item = createTemporaryObject(branch, testCase)
        compare(item.pixelMetric("treeviewindentation"), 20)
        compare(item.pixelMetric("unknown"), 0)
        compare(item.implicitWidth, 20)
    }

    // Compared with a corner that nothing is drawn into.
    function isDrawn(image, x, y) {
        return !Qt.colorEqual(image.pixel(x, y), image.pixel(1, 1))
    }

    function test_branches_data() {
        // Points: the column's centre line above and below the middle, and the line to the right.
        return [
            { tag: "column without sibling", properties: { isItem: false, hasSibling: false }, top: false, bottom: false, right: false },
            { tag: "column with sibling", properties: { isItem: false, hasSibling: true }, top: true, bottom: true, right: false },
            { tag: "last item", properties: { isItem: true, hasSibling: false, hasChildren: false }, top: true, bottom: false, right: true },
            { tag: "item with sibling", properties: { isItem: true, hasSibling: true, hasChildren: false }, top: true, bottom: true, right: true },
        ]
    }

    function test_branches(data) {
        const item = createTemporaryObject(branch, testCase, { properties: data.properties })
        waitForRendering(item)
        const image = grabImage(item)
        compare(isDrawn(image, 10, 2), data.top, "upper line")
        compare(isDrawn(image, 10, 18), data.bottom, "lower line")
        compare(isDrawn(image, 18, 10), data.right, "line to the row")
    }

    // The arrow of an expandable row turns when the row is expanded.
    function test_arrow() {
        const item = createTemporaryObject(branch, testCase, { properties: { isItem: true, hasChildren: true } })
        waitForRendering(item)
        const collapsed = grabImage(item)
        item.on = true
        waitForRendering(item)
        const expanded = grabImage(item)
        verify(!collapsed.equals(expanded))
        // Collapsed points to the reading direction: filled at the left of the centre, the
        // tip right of it; expanded is filled across the top of the arrow.
        verify(isDrawn(collapsed, 8, 10))
        verify(isDrawn(expanded, 7, 8) && isDrawn(expanded, 13, 8))
    }

    function test_unknownElementDrawsNothing() {
        const item = createTemporaryObject(branch, testCase, { elementType: "button", properties: { isItem: true, hasSibling: true } })
        waitForRendering(item)
        const image = grabImage(item)
        verify(!isDrawn(image, 10, 2) && !isDrawn(image, 10, 18))
    }
}

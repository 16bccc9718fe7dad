import QtQuick
import QtQuick.Templates as T
import QtTest
import org.noven.vantile.components.templates as Templates

TestCase {
    id: testCase

    name: "FloatingToolBarTemplate"

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: emptyComponent
        Templates.FloatingToolBar {
            contentItem: Item {}
        }
    }

    Component {
        id: toolBarComponent
        Templates.FloatingToolBar {
            contentItem: Item {}
            background: Item {}
        }
    }

    function test_emptyIsPaddingsOnly() {
        const toolBar = createTemporaryObject(emptyComponent, testCase, { topPadding: 1, leftPadding: 2, rightPadding: 3, bottomPadding: 4 });
        verify(toolBar instanceof T.ToolBar);
        compare(toolBar.implicitWidth, 5);
        compare(toolBar.implicitHeight, 5);
        toolBar.leftPadding = 10;
        compare(toolBar.implicitWidth, 13);
    }

    function test_implicitSize_data() {
        return [
            { tag: "background wins", bw: 100, bh: 40, cw: 50, ch: 20, padding: 4, inset: 2, width: 104, height: 44 },
            { tag: "content wins", bw: 10, bh: 10, cw: 50, ch: 20, padding: 4, inset: 2, width: 58, height: 28 },
            { tag: "one axis each", bw: 100, bh: 10, cw: 50, ch: 20, padding: 4, inset: 0, width: 100, height: 28 },
            { tag: "insets tip it", bw: 50, bh: 20, cw: 50, ch: 20, padding: 1, inset: 3, width: 56, height: 26 },
        ];
    }

    function test_implicitSize(data) {
        const toolBar = createTemporaryObject(toolBarComponent, testCase, { padding: data.padding });
        toolBar.topInset = data.inset;
        toolBar.leftInset = data.inset;
        toolBar.rightInset = data.inset;
        toolBar.bottomInset = data.inset;
        toolBar.background.implicitWidth = data.bw;
        toolBar.background.implicitHeight = data.bh;
        toolBar.contentItem.implicitWidth = data.cw;
        toolBar.contentItem.implicitHeight = data.ch;
        compare(toolBar.implicitWidth, data.width);
        compare(toolBar.implicitHeight, data.height);
    }
}

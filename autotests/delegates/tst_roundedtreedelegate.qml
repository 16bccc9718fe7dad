import QtQuick
import QtQuick.Controls.Material as Material
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.rowkit
import org.noven.vantile.delegates
import vantiletest.models

TestCase {
    id: testCase

    name: "RoundedTreeDelegate"
    width: 400
    height: 400
    visible: true
    when: windowShown

    readonly property bool defaultLook: vantileLook === "default"

    NestedListModel {
        id: tree
        rows: [
            { text: "A", children: [
                { text: "A1" },
                { text: "A2", children: [{ text: "A2a" }] },
            ] },
            { text: "B", children: [{ text: "B1" }] },
            { text: "C" },
        ]
    }

    Component {
        id: viewComponent

        ListView {
            width: 300
            height: 400
            model: NDescendantsProxyModel {
                model: tree
            }
            delegate: RoundedTreeDelegate {
                required property var model
                text: model.display
            }
        }
    }

    Component {
        id: plainModelComponent

        ListView {
            width: 300
            height: 200
            model: ListModel {
                ListElement { nDescendantLevel: 1; nDescendantHasSiblings: false; nDescendantExpandable: false; nDescendantExpanded: false }
                ListElement { nDescendantLevel: 1; nDescendantHasSiblings: false; nDescendantExpandable: true; nDescendantExpanded: false }
            }
            delegate: RoundedTreeDelegate {
                text: "Plain"
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function createView() {
        const view = createTemporaryObject(viewComponent, testCase)
        verify(view)
        tryCompare(view, "count", 3)
        tryVerify(() => view.itemAtIndex(2) !== null)
        return view
    }

    function childrenOf(item) {
        const result = []
        for (let i = 0; i < item.children.length; ++i) {
            result.push(item.children[i])
        }
        return result
    }

    function rowNamed(view, text) {
        for (let i = 0; i < view.count; ++i) {
            const row = view.itemAtIndex(i)
            if (row && row.text === text) {
                return row
            }
        }
        return null
    }

    function decorationOf(row) {
        for (const child of childrenOf(row)) {
            if (child.nDescendantLevel !== undefined && child.parentDelegate === row) {
                return child
            }
        }
        return null
    }

    function expanderOf(decoration) {
        for (const child of childrenOf(decoration)) {
            if (child instanceof T.Button) {
                return child
            }
        }
        return null
    }

    function expand(view, text) {
        const row = rowNamed(view, text)
        const count = view.count
        mouseClick(expanderOf(decorationOf(row)))
        tryVerify(() => view.count > count)
        tryVerify(() => view.itemAtIndex(view.count - 1) !== null)
    }

    function test_base() {
        const view = createView()
        const row = view.itemAtIndex(0)
        verify(row instanceof RoundedItemDelegate)
        compare(row instanceof Material.ItemDelegate, !defaultLook)
        const decoration = decorationOf(row)
        verify(decoration)
        compare(decoration.z, 2)
        compare(decoration.model, view.model)
        compare(decoration.index, 0)
        compare(decoration.nDescendantLevel, 1)
        verify(decoration.nDescendantExpandable)
        verify(!decoration.nDescendantExpanded)
        compare(row.width, view.width)
    }

    function test_geometry() {
        const view = createView()
        expand(view, "A")
        expand(view, "A2")
        const top = rowNamed(view, "A")
        const deep = rowNamed(view, "A2a")
        compare(deep.nDescendantLevel, 3)
        const s = Tessera.Units.smallSpacing
        for (const row of [top, deep]) {
            const d = decorationOf(row).width
            const p = row.padding
            compare(decorationOf(row).x, p)
            compare(decorationOf(row).height, row.height)
            compare(row.leftInset, d + 2 * p)
            compare(row.leftPadding, d + 2 * p + s)
            compare(row.rightInset, s)
            compare(row.rightPadding, 2 * s)
            compare(row.background.x, row.leftInset)
            compare(row.contentItem.x, row.leftPadding)
            // The background begins one padding after the decoration's end.
            compare(row.background.x, decorationOf(row).x + d + p)
        }
        // The deeper row differs only by the extra indentation.
        const extra = decorationOf(deep).width - decorationOf(top).width
        verify(extra > 0)
        compare(deep.background.x - top.background.x, extra)
        compare(deep.contentItem.x - top.contentItem.x, extra)
        compare(deep.topPadding, top.topPadding)
        compare(deep.height, top.height)
    }

    function test_firstAndLastRowInsets() {
        if (!defaultLook) {
            skip("the Material look keeps the style's insets above and below")
        }
        const view = createView()
        const s = Tessera.Units.smallSpacing
        compare(view.itemAtIndex(0).topInset, s)
        compare(view.itemAtIndex(1).topInset, Math.round(s / 2))
        compare(view.itemAtIndex(2).bottomInset, s)
        compare(view.itemAtIndex(1).bottomInset, Math.round(s / 2))
    }

    function test_expandAndCollapse() {
        const view = createView()
        expand(view, "B")
        compare(view.count, 4)
        const b = rowNamed(view, "B")
        verify(b.nDescendantExpanded)
        verify(rowNamed(view, "B1"))
        compare(rowNamed(view, "B1").nDescendantLevel, 2)
        mouseClick(expanderOf(decorationOf(b)))
        tryCompare(view, "count", 3)
        verify(!rowNamed(view, "B").nDescendantExpanded)

        // A leaf has nothing to toggle.
        tryVerify(() => rowNamed(view, "C") !== null)
        const c = rowNamed(view, "C")
        verify(!expanderOf(decorationOf(c)).enabled)
        mouseClick(expanderOf(decorationOf(c)))
        compare(view.count, 3)
    }

    // The decoration is drawn above the row's tint and takes clicks on itself.
    function test_decorationAboveBackground() {
        const view = createView()
        const row = view.itemAtIndex(0)
        const decoration = decorationOf(row)
        verify(decoration.z > row.background.z)
        verify(decoration.z > row.contentItem.z)
        row.highlighted = true
        const clicked = []
        row.clicked.connect(() => clicked.push(true))
        mouseClick(expanderOf(decoration))
        tryCompare(view, "count", 5)
        compare(clicked.length, 0)
    }

    function test_otherModel() {
        const view = createTemporaryObject(plainModelComponent, testCase)
        tryVerify(() => view.itemAtIndex(0) !== null)
        const row = view.itemAtIndex(0)
        const decoration = decorationOf(row)
        compare(decoration.model, null)
        compare(decoration.nDescendantLevel, 1)
        verify(row.leftInset > 0)

        // A row that says it has children still cannot expand without a descendants model:
        // its expander does nothing, and reports nothing.
        tryVerify(() => view.itemAtIndex(1) !== null)
        const expandable = view.itemAtIndex(1)
        const expander = expanderOf(decorationOf(expandable))
        verify(expander.enabled)
        const clicked = []
        expandable.clicked.connect(() => clicked.push(true))
        mouseClick(expander)
        compare(view.count, 2)
        compare(clicked.length, 0)
    }
}

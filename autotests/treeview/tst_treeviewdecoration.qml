import QtQuick
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.rowkit
import org.noven.vantile.treeview
import vantiletest.models

TestCase {
    id: testCase

    name: "TreeViewDecoration"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // The desktop style draws the decoration through its style item.
    readonly property bool desktopStyle: vantileStyle === "org.noven.desktop"

    NestedListModel {
        id: tree
        rows: [
            { text: "A", children: [
                { text: "A1" },
                { text: "A2", children: [{ text: "A2a" }, { text: "A2b" }] },
            ] },
            { text: "B", children: [{ text: "B1" }] },
            { text: "C" },
        ]
    }

    Component {
        id: viewComponent

        ListView {
            id: view

            width: 300
            height: 400
            model: NDescendantsProxyModel {
                model: tree
            }
            delegate: T.ItemDelegate {
                id: row

                required property int index
                required property var model
                required property int nDescendantLevel
                required property var nDescendantHasSiblings
                required property bool nDescendantExpandable
                required property bool nDescendantExpanded
                readonly property alias decoration: decoration

                width: view.width
                height: 30
                padding: 4
                text: model.display

                TreeViewDecoration {
                    id: decoration

                    anchors {
                        left: parent.left
                        top: parent.top
                        bottom: parent.bottom
                        topMargin: 0
                        bottomMargin: 0
                    }
                    parentDelegate: row
                    model: view.model
                    index: row.index
                    nDescendantLevel: row.nDescendantLevel
                    nDescendantHasSiblings: row.nDescendantHasSiblings
                    nDescendantExpandable: row.nDescendantExpandable
                    nDescendantExpanded: row.nDescendantExpanded
                }
            }
        }
    }

    NDescendantsProxyModel {
        id: standaloneModel
        model: tree
    }

    // A decoration anchored to the edges of its delegate with its own top and bottom margins.
    Component {
        id: standaloneComponent

        T.ItemDelegate {
            id: standaloneRow

            readonly property alias decoration: standaloneDecoration
            property NDescendantsProxyModel treeModel: standaloneModel
            property bool expandable: false

            width: 200
            height: 40
            topPadding: 6
            bottomPadding: 4

            TreeViewDecoration {
                id: standaloneDecoration

                anchors {
                    left: parent.left
                    top: parent.top
                    bottom: parent.bottom
                }
                parentDelegate: standaloneRow
                model: standaloneRow.treeModel
                index: 0
                nDescendantLevel: 2
                nDescendantHasSiblings: [true, false]
                nDescendantExpandable: standaloneRow.expandable
                nDescendantExpanded: false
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

    function rowNamed(view, text) {
        for (let i = 0; i < view.count; ++i) {
            const row = view.itemAtIndex(i)
            if (row && row.text === text) {
                return row
            }
        }
        return null
    }

    function childrenOf(item) {
        const result = []
        for (let i = 0; i < item.children.length; ++i) {
            result.push(item.children[i])
        }
        return result
    }

    function expanderOf(decoration) {
        return childrenOf(decoration).find(child => child instanceof T.Button)
    }

    function columnsOf(decoration) {
        return childrenOf(decoration).filter(child => !(child instanceof T.Button) && !(child instanceof Repeater))
    }

    // Parts of the base expander's content: upper line, icon, lower line, horizontal line.
    function expanderParts(decoration) {
        const children = childrenOf(expanderOf(decoration).contentItem)
        return { upper: children[0], icon: children[1], lower: children[2], horizontal: children[3] }
    }

    function toggle(view, text, expectedCount) {
        mouseClick(expanderOf(rowNamed(view, text).decoration))
        tryCompare(view, "count", expectedCount)
        tryVerify(() => view.itemAtIndex(expectedCount - 1) !== null)
    }

    function test_registeredDocument() {
        const view = createView()
        const decoration = view.itemAtIndex(0).decoration
        // Only the base document has the hover colour property.
        compare(decoration.decorationHighlightColor === undefined, desktopStyle)
        const expanderContent = expanderOf(decoration).contentItem
        compare(typeof expanderContent.pixelMetric === "function", desktopStyle)
    }

    // The margins above and below reach out over the delegate's top and bottom paddings.
    function test_verticalMargins() {
        const row = createTemporaryObject(standaloneComponent, testCase)
        verify(row)
        const decoration = row.decoration
        compare(decoration.anchors.topMargin, -6)
        compare(decoration.anchors.bottomMargin, -4)
        compare(decoration.y, -6)
        compare(decoration.height, 50)
        row.topPadding = 3
        compare(decoration.anchors.topMargin, -3)
        compare(decoration.height, 47)
    }

    // The expander calls the model with the delegate's row; without a model it does nothing.
    function test_expanderWithoutModel() {
        const withModel = createTemporaryObject(standaloneComponent, testCase, { expandable: true })
        const count = standaloneModel.rowCount()
        mouseClick(expanderOf(withModel.decoration))
        tryVerify(() => standaloneModel.rowCount() > count)
        mouseClick(expanderOf(withModel.decoration))
        tryVerify(() => standaloneModel.rowCount() === count)

        const withoutModel = createTemporaryObject(standaloneComponent, testCase, { expandable: true, treeModel: null, y: 100 })
        compare(withoutModel.decoration.model, null)
        verify(expanderOf(withoutModel.decoration).enabled)
        mouseClick(expanderOf(withoutModel.decoration))
        compare(standaloneModel.rowCount(), count)
    }

    function test_indentation() {
        const view = createView()
        toggle(view, "A", 5)
        toggle(view, "A2", 7)
        const levels = { "A": 1, "A2": 2, "A2a": 3 }
        const widths = {}
        for (const name in levels) {
            const decoration = rowNamed(view, name).decoration
            compare(decoration.nDescendantLevel, levels[name])
            compare(columnsOf(decoration).length, levels[name] - 1)
            for (const column of columnsOf(decoration)) {
                compare(column.width, expanderOf(decoration).width)
                compare(column.height, decoration.height)
            }
            compare(decoration.height, rowNamed(view, name).height)
            widths[name] = decoration.width
        }
        const step = expanderOf(rowNamed(view, "A").decoration).width + rowNamed(view, "A").decoration.spacing
        compare(widths["A2"] - widths["A"], step)
        compare(widths["A2a"] - widths["A"], 2 * step)
        if (!desktopStyle) {
            compare(expanderOf(rowNamed(view, "A").decoration).width, Tessera.Units.gridUnit)
        }
    }

    function test_expander() {
        const view = createView()
        const a = rowNamed(view, "A").decoration
        const c = rowNamed(view, "C").decoration
        verify(expanderOf(a).enabled)
        verify(!expanderOf(c).enabled)
        if (!desktopStyle) {
            verify(expanderParts(a).icon.visible)
            verify(!expanderParts(c).icon.visible)
            compare(expanderParts(a).icon.source, "go-next-symbolic")
            verify(expanderParts(a).icon.isMask)
            compare(expanderParts(a).icon.width, Tessera.Units.iconSizes.small)
        } else {
            compare(expanderOf(a).contentItem.elementType, "itembranchindicator")
            verify(!expanderOf(a).contentItem.on)
            compare(expanderOf(a).contentItem.properties.hasChildren, true)
            compare(expanderOf(c).contentItem.properties.hasChildren, false)
            compare(expanderOf(a).width, expanderOf(a).contentItem.pixelMetric("treeviewindentation"))
            compare(expanderOf(a).contentItem.control, expanderOf(a))
            compare(expanderOf(a).contentItem.hover, expanderOf(a).hovered)
        }

        // Clicking a leaf's expander changes nothing.
        mouseClick(expanderOf(c))
        compare(view.count, 3)

        toggle(view, "A", 5)
        const expanded = rowNamed(view, "A").decoration
        verify(expanded.nDescendantExpanded)
        if (!desktopStyle) {
            compare(expanderParts(expanded).icon.source, "go-down-symbolic")
        } else {
            verify(expanderOf(expanded).contentItem.on)
        }
        toggle(view, "A", 3)
        verify(!rowNamed(view, "A").decoration.nDescendantExpanded)
    }

    // Lines: one per ancestor level with a later sibling, the lower line when the row itself has one.
    function test_lines() {
        const view = createView()
        toggle(view, "A", 5)
        toggle(view, "A2", 7)
        const expected = {
            "A": [true],
            "A1": [true, true],
            "A2": [true, false],
            "A2a": [true, false, true],
            "A2b": [true, false, false],
            "B": [true],
            "C": [false],
        }
        for (const name in expected) {
            const decoration = rowNamed(view, name).decoration
            const flags = expected[name]
            compare(decoration.nDescendantHasSiblings.length, flags.length, name)
            const columns = columnsOf(decoration)
            for (let i = 0; i < columns.length; ++i) {
                if (desktopStyle) {
                    compare(columns[i].elementType, "itembranchindicator")
                    compare(columns[i].properties.isItem, false)
                    compare(columns[i].properties.hasSibling, flags[i], name + " column " + i)
                } else {
                    compare(columns[i].children[0].visible, flags[i], name + " column " + i)
                    compare(columns[i].children[0].width, 1)
                    compare(columns[i].children[0].opacity, 0.5)
                }
            }
            if (desktopStyle) {
                compare(expanderOf(decoration).contentItem.properties.isItem, true)
                compare(expanderOf(decoration).contentItem.properties.hasSibling, flags[flags.length - 1], name)
            } else {
                const parts = expanderParts(decoration)
                verify(parts.upper.visible)
                verify(parts.horizontal.visible)
                compare(parts.lower.visible, flags[flags.length - 1], name + " lower line")
            }
        }
    }

    function test_leafLines() {
        if (desktopStyle) {
            skip("the style item draws the desktop lines")
        }
        const view = createView()
        const content = expanderOf(rowNamed(view, "C").decoration).contentItem
        const parts = expanderParts(rowNamed(view, "C").decoration)
        compare(parts.upper.y, 0)
        compare(parts.upper.height, content.height / 2)
        compare(parts.horizontal.x, content.width / 2)
        compare(parts.horizontal.x + parts.horizontal.width, content.width)
        compare(parts.horizontal.height, 1)

        const branch = expanderParts(rowNamed(view, "A").decoration)
        compare(branch.upper.height, branch.icon.y)
        compare(branch.lower.y, branch.icon.y + branch.icon.height)
        compare(branch.lower.y + branch.lower.height, content.height)
        compare(branch.horizontal.x, branch.icon.x + branch.icon.width)
    }

    function test_hoverColour() {
        if (desktopStyle) {
            skip("the style item draws the desktop hover")
        }
        const view = createView()
        const decoration = rowNamed(view, "A").decoration
        const icon = expanderParts(decoration).icon
        const expander = expanderOf(decoration)
        // The offscreen platform turns hover effects off by default.
        expander.hoverEnabled = true
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryVerify(() => Qt.colorEqual(icon.color, decoration.Tessera.Theme.textColor))
        mouseMove(expander, expander.width / 2, expander.height / 2)
        tryVerify(() => expander.hovered)
        tryVerify(() => Qt.colorEqual(icon.color, decoration.Tessera.Theme.highlightColor))

        decoration.decorationHighlightColor = "#ff00ff"
        tryVerify(() => Qt.colorEqual(icon.color, "#ff00ff"))
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryVerify(() => Qt.colorEqual(icon.color, decoration.Tessera.Theme.textColor))
    }
}

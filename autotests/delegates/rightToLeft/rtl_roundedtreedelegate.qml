import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.rowkit
import org.noven.vantile.delegates
import vantiletest.models

// Run with the application laid out right to left (-reverse).
TestCase {
    id: testCase

    name: "RoundedTreeDelegateRightToLeft"
    width: 400
    height: 400
    visible: true
    when: windowShown

    NestedListModel {
        id: tree
        rows: [
            { text: "A", children: [{ text: "A1", children: [{ text: "A1a" }] }, { text: "A2" }] },
            { text: "B" },
        ]
    }

    Component {
        id: viewComponent

        ListView {
            width: 300
            height: 400
            model: NDescendantsProxyModel {
                id: proxy
                model: tree
            }
            delegate: RoundedTreeDelegate {
                required property var model
                text: model.display
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function decorationOf(row) {
        for (let i = 0; i < row.children.length; ++i) {
            const child = row.children[i]
            if (child.nDescendantLevel !== undefined && child.parentDelegate === row) {
                return child
            }
        }
        return null
    }

    function test_noOverlap() {
        compare(Qt.application.layoutDirection, Qt.RightToLeft)
        const view = createTemporaryObject(viewComponent, testCase)
        tryCompare(view, "count", 2)
        view.model.toggleChildren(0)
        tryCompare(view, "count", 4)
        view.model.toggleChildren(1)
        tryCompare(view, "count", 5)
        tryVerify(() => view.itemAtIndex(4) !== null)
        const s = Tessera.Units.smallSpacing
        for (let i = 0; i < view.count; ++i) {
            const row = view.itemAtIndex(i)
            const decoration = decorationOf(row)
            const d = decoration.width
            const p = row.padding
            compare(row.leftInset, 0)
            compare(row.leftPadding, s)
            compare(row.rightInset, d + 2 * p + s)
            compare(row.rightPadding, d + 2 * p + 2 * s)
            // The decoration sits in the space kept on the right, a padding from the edge.
            compare(decoration.x + d, row.width - p)
            const background = { left: row.background.x, right: row.background.x + row.background.width }
            const content = { left: row.contentItem.x, right: row.contentItem.x + row.contentItem.width }
            verify(background.right <= decoration.x, "background ends before the decoration")
            verify(content.right <= decoration.x, "content ends before the decoration")
            // The reserved side keeps the inherited small spacing as well.
            compare(decoration.x - background.right, p + s)
            // Mirrored: the expander is the leftmost part, the indentation columns lie right of it.
            verify(decoration.LayoutMirroring.enabled)
        }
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

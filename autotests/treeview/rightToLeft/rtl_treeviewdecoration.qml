import QtQuick
import QtQuick.Templates as T
import QtTest
import org.noven.rowkit
import org.noven.vantile.treeview
import vantiletest.models

// Run with the application laid out right to left (-reverse).
TestCase {
    id: testCase

    name: "TreeViewDecorationRightToLeft"
    width: 300
    height: 300
    visible: true
    when: windowShown

    NestedListModel {
        id: tree
        rows: [{ text: "A", children: [{ text: "A1" }] }]
    }

    NDescendantsProxyModel {
        id: proxy
        model: tree
    }

    T.ItemDelegate {
        id: row

        width: 200
        height: 30

        TreeViewDecoration {
            id: decoration

            parentDelegate: row
            model: proxy
            index: 0
            nDescendantLevel: 1
            nDescendantHasSiblings: [false]
            nDescendantExpandable: true
            nDescendantExpanded: false
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_collapsedIcon() {
        compare(Qt.application.layoutDirection, Qt.RightToLeft)
        let expander = null
        for (let i = 0; i < decoration.children.length; ++i) {
            if (decoration.children[i] instanceof T.Button) {
                expander = decoration.children[i]
            }
        }
        compare(expander.contentItem.children[1].source, "go-previous-symbolic")
        decoration.nDescendantExpanded = true
        compare(expander.contentItem.children[1].source, "go-down-symbolic")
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

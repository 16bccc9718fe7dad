import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import vantiletest.models

// Run with -reverse: grid containers fill their rows from the right.
TestCase {
    id: testCase
    name: "FormGridContainerRightToLeft"
    width: 800
    height: 400
    visible: true
    when: windowShown

    // As a right-to-left application lays out its window.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: rowsComponent
        FormGridContainer {
            width: 600
            maximumWidth: 400
            property alias first: first
            property alias second: second
            property alias third: third
            AbstractFormDelegate {
                id: first
                contentItem: Item { implicitHeight: 30 }
            }
            AbstractFormDelegate {
                id: second
                contentItem: Item { implicitHeight: 30 }
            }
            AbstractFormDelegate {
                id: third
                contentItem: Item { implicitHeight: 30 }
            }
        }
    }

    Component {
        id: cardsComponent
        FormGridContainer {
            width: 600
            maximumWidth: 400
            infoCards: [
                FormGridContainer.InfoCard { title: "First"; buttonIcon: "dialog-information" },
                FormGridContainer.InfoCard { title: "Second" }
            ]
        }
    }

    function init() {
        if (Qt.application.layoutDirection !== Qt.RightToLeft) {
            skip("runs in a right-to-left application (-reverse)");
        }
        failOnWarning(/.?/);
    }

    function geometry(item, container) {
        return item.mapToItem(container, 0, 0, item.width, item.height);
    }

    function test_rowsFromTheRight() {
        const container = createTemporaryObject(rowsComponent, testCase);
        waitForRendering(container);
        const first = geometry(container.first, container);
        const second = geometry(container.second, container);
        const third = geometry(container.third, container);
        compare(first.y, second.y);
        verify(first.x > second.x, "the first row on the right");
        verify(third.y > first.y);
        // The grid stays centred: equal room on both sides.
        fuzzyCompare(second.x, container.width - (first.x + first.width), 1);
        fuzzyCompare(third.x, second.x, 1);
        fuzzyCompare(third.width, first.x + first.width - second.x, 1);
    }

    function test_cardsFromTheRight() {
        const container = createTemporaryObject(cardsComponent, testCase);
        waitForRendering(container);
        const grid = container.children[1].children[0];
        const cards = Array.from(grid.children).filter(item => item instanceof QQC2.AbstractButton);
        compare(cards.length, 2);
        verify(cards[0].x > cards[1].x);
        // A card with an icon reads from the leading edge, the right one here.
        const title = cards[0].contentItem.children[1].children[0];
        compare(title.text, "First");
        compare(title.effectiveHorizontalAlignment, Text.AlignRight);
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

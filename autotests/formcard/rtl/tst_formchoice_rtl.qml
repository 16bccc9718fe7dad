import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import vantiletest.models

// Run with -reverse: choice, link and collapsible rows in a right-to-left application.
TestCase {
    id: testCase
    name: "FormChoiceRightToLeft"
    width: 500
    height: 400
    visible: true
    when: windowShown

    // As a right-to-left application lays out its window.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: checkComponent
        FormCheckDelegate {
            width: 400
            text: "Title"
            description: "Below"
            icon.name: "document-open"
        }
    }

    Component {
        id: switchComponent
        FormSwitchDelegate {
            width: 400
            text: "Title"
            description: "Below"
            icon.name: "document-open"
        }
    }

    Component {
        id: radioComponent
        FormRadioDelegate {
            width: 400
            text: "Title"
            description: "Below"
            icon.name: "document-open"
        }
    }

    Component {
        id: linkComponent
        FormLinkDelegate {
            width: 400
            text: "Home page"
            url: "test-link://example.org"
        }
    }

    Component {
        id: collapsibleComponent
        FormDelegateCollapsible {
            width: 400
            text: "More"
            FormTextDelegate {
                text: "Inside"
            }
        }
    }

    function init() {
        if (Qt.application.layoutDirection !== Qt.RightToLeft) {
            skip("runs in a right-to-left application (-reverse)");
        }
        failOnWarning(/.?/);
    }

    function find(item, predicate) {
        if (predicate(item))
            return item;
        for (const child of Array.from(item.children)) {
            const found = find(child, predicate);
            if (found)
                return found;
        }
        return null;
    }

    function leftEdge(row, item) {
        return item.mapToItem(row, 0, 0).x;
    }

    function rightEdge(row, item) {
        return item.mapToItem(row, item.width, 0).x;
    }

    // Reading order runs from the right: the first part stands at the right edge.
    function test_order_data() {
        const large = FormCardUnits.horizontalSpacing;
        return [
            { tag: "check", component: checkComponent, order: ["control", "icon", "title"], gaps: [large, large] },
            { tag: "switch", component: switchComponent, order: ["icon", "title", "control"], gaps: [large, large] },
            { tag: "radio", component: radioComponent, order: ["control", "icon", "title"],
              gaps: [large, Tessera.Units.largeSpacing + Tessera.Units.smallSpacing] },
        ];
    }

    function test_order(data) {
        const row = createTemporaryObject(data.component, testCase);
        waitForItemPolished(row.contentItem);
        const parts = {
            control: find(row.contentItem, item => item.objectName === "checkControl"),
            icon: find(row.contentItem, item => item instanceof Tessera.Icon),
            title: find(row.contentItem, item => item instanceof QQC2.Label && item.text === "Title"),
        };
        const items = data.order.map(name => parts[name]);
        compare(rightEdge(row, items[0]), row.width - row.rightPadding);
        for (let i = 0; i < 2; ++i) {
            compare(leftEdge(row, items[i]) - rightEdge(row, items[i + 1]), data.gaps[i], data.order[i + 1]);
        }
        compare(leftEdge(row, items[2]), row.leftPadding);
        // The description is aligned to the reading start as well.
        const description = find(row.contentItem, item => item instanceof QQC2.Label && item.text === "Below");
        compare(rightEdge(row, description), data.tag === "switch" ? rightEdge(row, parts.title) : row.width - row.rightPadding);
    }

    function test_linkIcon() {
        const row = createTemporaryObject(linkComponent, testCase);
        verify(row.LayoutMirroring.enabled);
        compare(String(row.trailingLogo.source), "open-link-symbolic-rtl");
        waitForItemPolished(row.contentItem);
        verify(rightEdge(row, row.trailingLogo) < row.width / 2, "the icon ends the row: at the left");
    }

    function test_collapsibleArrow() {
        const collapsible = createTemporaryObject(collapsibleComponent, testCase);
        waitForItemPolished(collapsible);
        const arrow = collapsible.button.trailingLogo;
        compare(arrow.direction, Qt.DownArrow);
        verify(rightEdge(collapsible, arrow) < collapsible.width / 2);
        mouseClick(collapsible.button);
        compare(arrow.direction, Qt.UpArrow);
        verify(collapsible.expanded);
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

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

TestCase {
    id: testCase

    name: "FormDelegateCollapsible"
    width: 500
    height: 600
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
    }

    Component {
        id: collapsibleComponent
        FormDelegateCollapsible {
            width: 400
            text: "More"
            description: "Further settings"
            property alias second: second
            FormTextDelegate {
                text: "First"
            }
            FormTextDelegate {
                id: second
                text: "Second"
            }
        }
    }

    Component {
        id: emptyComponent
        FormDelegateCollapsible {
            width: 400
            text: "Nothing inside"
        }
    }

    Component {
        id: boundComponent
        FormDelegateCollapsible {
            property bool applicationValue: false
            width: 400
            text: "Bound"
            expanded: applicationValue
            FormTextDelegate {
                text: "Inside"
            }
        }
    }

    // The card's own separator pattern around the section.
    Component {
        id: cardComponent
        FormCard {
            width: 450
            property alias before: before
            property alias after: after
            property alias section: section
            property alias first: first
            property alias last: last
            FormDelegateCollapsible {
                id: section
                text: "Section"
                FormButtonDelegate {
                    text: "Inside"
                }
            }
            FormDelegateSeparator {
                id: after
                above: section.itemAboveNext
            }
            FormButtonDelegate {
                id: first
                text: "Below the section"
            }
            FormDelegateSeparator {
                id: before
                below: last.itemBelowPrev
            }
            FormDelegateCollapsible {
                id: last
                text: "Last"
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function parts(collapsible) {
        return { button: collapsible.children[0], separator: collapsible.children[1], content: collapsible.children[2] };
    }

    function createCollapsible(component) {
        const collapsible = createTemporaryObject(component || collapsibleComponent, testCase);
        verify(collapsible);
        waitForItemPolished(collapsible);
        return collapsible;
    }

    // Waits for the opening or closing animation to end.
    function settle(collapsible) {
        const content = parts(collapsible).content;
        tryCompare(content, "opacity", collapsible.expanded ? 1 : 0);
        tryCompare(content, "currentHeight", collapsible.expanded ? content.implicitHeight : 0);
        waitForItemPolished(collapsible);
    }

    function test_closedAtStart() {
        const collapsible = createCollapsible();
        const p = parts(collapsible);
        verify(collapsible instanceof ColumnLayout);
        compare(collapsible.spacing, 0);
        verify(collapsible.Layout.fillWidth);
        verify(p.button instanceof FormButtonDelegate);
        compare(collapsible.button, p.button);
        compare(p.button.text, "More");
        compare(p.button.description, "Further settings");
        verify(p.separator instanceof FormDelegateSeparator);
        verify(!collapsible.expanded);
        verify(!p.separator.visible);
        verify(!p.content.visible);
        compare(p.content.opacity, 0);
        compare(collapsible.height, p.button.height);
        compare(collapsible.implicitHeight, p.button.implicitHeight);
        compare(collapsible.button.trailingLogo.direction, Qt.DownArrow);
        // The declared rows went into the content.
        compare(collapsible.second.parent, p.content);
    }

    function test_clickToggles() {
        const collapsible = createCollapsible();
        const button = collapsible.button;
        mouseClick(button);
        verify(collapsible.expanded);
        compare(button.trailingLogo.direction, Qt.UpArrow, "the arrow turns at once");
        settle(collapsible);
        const p = parts(collapsible);
        verify(p.separator.visible);
        verify(p.content.visible);
        compare(collapsible.height, button.height + p.separator.height + p.content.implicitHeight);

        mouseClick(button);
        verify(!collapsible.expanded);
        compare(button.trailingLogo.direction, Qt.DownArrow);
        verify(p.content.visible, "still fading out");
        settle(collapsible);
        verify(!p.content.visible);
        verify(!p.separator.visible);
        compare(collapsible.height, button.height);
    }

    function test_animation() {
        const collapsible = createCollapsible();
        const content = parts(collapsible).content;
        // Opened from outside, the height grows in steps.
        const heightSpy = createTemporaryObject(spyComponent, testCase, { target: content, signalName: "currentHeightChanged" });
        const started = Date.now();
        collapsible.expanded = true;
        verify(content.currentHeight < content.implicitHeight);
        settle(collapsible);
        verify(Date.now() - started >= Tessera.Units.longDuration, "took the long duration");
        verify(heightSpy.count > 2, "grew in steps: " + heightSpy.count);
        compare(content.Layout.preferredHeight, content.currentHeight);

        heightSpy.clear();
        collapsible.expanded = false;
        verify(content.currentHeight > 0);
        settle(collapsible);
        verify(heightSpy.count > 2, "shrank in steps: " + heightSpy.count);
    }

    function test_clickReplacesBinding() {
        const collapsible = createCollapsible(boundComponent);
        collapsible.applicationValue = true;
        verify(collapsible.expanded);
        collapsible.applicationValue = false;
        verify(!collapsible.expanded);
        mouseClick(collapsible.button);
        verify(collapsible.expanded);
        collapsible.applicationValue = true;
        collapsible.applicationValue = false;
        verify(collapsible.expanded, "the click replaced the binding");
    }

    function test_openContentFollowsAtOnce() {
        const collapsible = createCollapsible();
        collapsible.expanded = true;
        settle(collapsible);
        const content = parts(collapsible).content;
        const before = content.implicitHeight;
        collapsible.second.visible = false;
        waitForItemPolished(collapsible);
        verify(content.implicitHeight < before);
        compare(content.currentHeight, content.implicitHeight);
        collapsible.second.visible = true;
        waitForItemPolished(collapsible);
        compare(content.currentHeight, before);
        compare(collapsible.height, collapsible.button.height + parts(collapsible).separator.height + before);
    }

    function test_neighbourItems() {
        const collapsible = createCollapsible();
        compare(collapsible.itemBelowPrev, collapsible.button);
        compare(collapsible.itemAboveNext, collapsible.button);
        collapsible.expanded = true;
        compare(collapsible.itemAboveNext, collapsible.second);
        compare(collapsible.itemBelowPrev, collapsible.button);
        collapsible.expanded = false;
        compare(collapsible.itemAboveNext, collapsible.button);

        const empty = createCollapsible(emptyComponent);
        empty.expanded = true;
        compare(empty.itemAboveNext, null);
        compare(empty.itemBelowPrev, empty.button);
    }

    function test_separatorsFadeOnHover() {
        const card = createTemporaryObject(cardComponent, testCase);
        verify(card);
        waitForItemPolished(card);
        const button = card.section.button;
        mouseMove(button, button.width / 2, button.height / 2);
        tryCompare(card.after, "opacity", 0);
        mouseMove(card.last.button, 10, 10);
        tryCompare(card.before, "opacity", 0);
        tryCompare(card.after, "opacity", 0.5);

        // Open, the separator after the section follows its last row instead.
        card.section.expanded = true;
        settle(card.section);
        mouseMove(button, button.width / 2, button.height / 2);
        tryCompare(card.before, "opacity", 0.5);
        compare(card.after.state, "");
        compare(card.after.above, card.section.itemAboveNext);
    }

    function test_squareCorners() {
        const card = createTemporaryObject(cardComponent, testCase);
        verify(card);
        waitForItemPolished(card);
        const background = card.section.button.background;
        compare(background.corners.topLeftRadius, 0);
        compare(background.corners.topRightRadius, 0);
        compare(background.corners.bottomLeftRadius, 0);
        compare(background.corners.bottomRightRadius, 0);
        card.section.expanded = true;
        settle(card.section);
        const inner = parts(card.section).content.children[0];
        compare(inner.background.corners.topLeftRadius, 0);
        compare(inner.background.corners.bottomLeftRadius, 0);
    }
}

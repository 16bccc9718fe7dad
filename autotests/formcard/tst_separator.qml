import QtQuick
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Separators between delegates: neighbours, fading beside feedback, margins.
TestCase {
    id: testCase
    name: "FormDelegateSeparator"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: columnComponent
        ColumnLayout {
            property alias first: first
            property alias separator: separator
            property alias second: second
            property alias third: third
            property alias lastSeparator: lastSeparator

            width: 300

            AbstractFormDelegate {
                id: first
                contentItem: Item { implicitHeight: 30 }
            }
            FormDelegateSeparator {
                id: separator
            }
            AbstractFormDelegate {
                id: second
                contentItem: Item { implicitHeight: 30 }
            }
            AbstractFormDelegate {
                id: third
                contentItem: Item { implicitHeight: 30 }
            }
            FormDelegateSeparator {
                id: lastSeparator
            }
        }
    }

    // A neighbour that shows whatever state a case needs, without input events.
    Component {
        id: fakeNeighbourComponent
        Item {
            property bool pressed: false
            property bool visualFocus: false
            property bool hovered: false
            property Item background: Item {}
        }
    }

    Component {
        id: loneSeparatorComponent
        FormDelegateSeparator {}
    }

    Component {
        id: marginParentComponent
        ColumnLayout {
            property real _internal_formcard_margins: 7
            property alias separator: separator
            FormDelegateSeparator {
                id: separator
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.tabletMode = false;
    }

    function test_neighbours() {
        const column = createTemporaryObject(columnComponent, testCase);
        compare(column.separator.above, column.first);
        compare(column.separator.below, column.second);
        compare(column.lastSeparator.above, column.third);
        compare(column.lastSeparator.below, null);
        compare(column.separator.hMargins, Tessera.Units.largeSpacing);
        compare(column.separator.Layout.leftMargin, Tessera.Units.largeSpacing);
        compare(column.separator.opacity, 0.5);

        // Hiding a delegate re-targets at once.
        column.second.visible = false;
        compare(column.separator.below, column.third);
        column.second.visible = true;
        compare(column.separator.below, column.second);

        column.separator.visible = false;
        compare(column.separator._index, -1);
        compare(column.separator.above, null);
        compare(column.separator.below, null);
    }

    function test_noParent() {
        const separator = createTemporaryObject(loneSeparatorComponent, null);
        compare(separator._siblings.length, 0);
        compare(separator.above, null);
        compare(separator.below, null);
    }

    function test_parentMargins() {
        const column = createTemporaryObject(marginParentComponent, testCase);
        compare(column.separator.hMargins, 7);
        column._internal_formcard_margins = 0;
        compare(column.separator.hMargins, Tessera.Units.largeSpacing);
    }

    function test_fadesBesideFeedback_data() {
        return [
            { tag: "pressed", state: { pressed: true }, fades: true },
            { tag: "visual focus", state: { visualFocus: true }, fades: true },
            { tag: "hovered", state: { hovered: true }, fades: true },
            { tag: "hovered in tablet mode", state: { hovered: true }, tablet: true, fades: false },
            { tag: "pressed in tablet mode", state: { pressed: true }, tablet: true, fades: true },
            { tag: "disabled and pressed", state: { pressed: true, visualFocus: true, enabled: false }, fades: false },
            { tag: "no background", state: { pressed: true, background: null }, fades: false },
            { tag: "hidden background", state: { pressed: true }, hiddenBackground: true, fades: false },
            { tag: "at rest", state: {}, fades: false },
        ];
    }

    function test_fadesBesideFeedback(data) {
        Tessera.Settings.tabletMode = !!data.tablet;
        for (const side of ["above", "below"]) {
            const separator = createTemporaryObject(loneSeparatorComponent, testCase);
            const neighbour = createTemporaryObject(fakeNeighbourComponent, testCase, data.state);
            if (data.hiddenBackground) {
                neighbour.background.visible = false;
            }
            separator.above = null;
            separator.below = null;
            separator[side] = neighbour;
            if (data.fades) {
                tryCompare(separator, "opacity", 0);
                tryCompare(separator, "hMargins", 0);
                compare(separator.state, "invisible");
                // Back when the neighbour rests again.
                neighbour.pressed = neighbour.visualFocus = neighbour.hovered = false;
                tryCompare(separator, "opacity", 0.5);
                tryCompare(separator, "hMargins", Tessera.Units.largeSpacing);
            } else {
                compare(separator.state, "");
                compare(separator.opacity, 0.5);
            }
        }
    }

    // With real delegates and real input.
    function test_fadesBesideHoveredDelegate() {
        const column = createTemporaryObject(columnComponent, testCase);
        mouseMove(column.second, 20, 10);
        tryVerify(() => column.second.hovered);
        tryCompare(column.separator, "opacity", 0);
        compare(column.lastSeparator.opacity, 0.5);
        mouseMove(column.third, 20, 10);
        tryCompare(column.lastSeparator, "opacity", 0);
        tryCompare(column.separator, "opacity", 0.5);
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        tryCompare(column.lastSeparator, "opacity", 0.5);
    }
}

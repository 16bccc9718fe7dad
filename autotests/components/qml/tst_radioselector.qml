import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.components.templates as Templates

TestCase {
    id: testCase

    name: "RadioSelector"
    width: 1000
    height: 300
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"
    property bool touchInputBefore

    function initTestCase() {
        touchInputBefore = Tessera.Settings.hasTransientTouchInput;
    }

    function init() {
        failOnWarning(/.?/)
    }

    // Colours as 8-bit names: the Material style keeps its colours at that precision.
    function sameColor(a, b) {
        return Qt.color(a).toString() === Qt.color(b).toString();
    }

    function cleanup() {
        Tessera.Settings.hasTransientTouchInput = touchInputBefore;
        list.enabled = true;
        mouseMove(testCase, 1, 1);
    }

    QQC2.Action { id: list; text: "List" }
    QQC2.Action { id: grid; text: "A much longer grid option"; icon.name: "view-grid" }
    QQC2.Action { id: tree; text: "Tree" }

    Component {
        id: selectorComponent
        Components.RadioSelector {
            x: 10
            y: 10
            actions: [list, grid, tree]
        }
    }

    Component {
        id: emptySelectorComponent
        Components.RadioSelector {}
    }

    Component {
        id: layoutComponent
        RowLayout {
            property alias selector: selector
            width: 900
            Components.RadioSelector {
                id: selector
                consistentWidth: true
                actions: [list, grid, tree]
            }
        }
    }

    function createSelector(properties) {
        const selector = createTemporaryObject(selectorComponent, testCase, properties || {});
        verify(selector);
        return selector;
    }

    function options(selector) {
        return Array.prototype.filter.call(selector.contentItem.children, child => child instanceof T.AbstractButton);
    }

    // The marker is the selector's own child under the content.
    function marker(selector) {
        const found = Array.prototype.filter.call(selector.children, child => child.z === -1 && child !== selector.contentItem
                                                                                && child !== selector.background);
        compare(found.length, 1);
        return found[0];
    }

    function test_derivesFromTemplate() {
        const selector = createSelector();
        verify(selector instanceof Templates.RadioSelector);
        compare(selector.spacing, Tessera.Units.smallSpacing);
        compare(options(selector).length, 3);
        compare(selector._checkedButton, options(selector)[0]);
    }

    function test_markerSlides() {
        const selector = createSelector();
        const mark = marker(selector);
        const buttons = options(selector);
        tryCompare(mark, "x", selector.leftPadding + buttons[0].x);
        tryCompare(mark, "width", buttons[0].width);
        compare(mark.y, selector.topPadding + (material ? buttons[0].y : 0));
        if (!material) {
            compare(mark.height, selector.availableHeight);
        }

        const start = mark.x;
        const target = selector.leftPadding + buttons[2].x;
        let between = 0;
        const countBetween = () => { if (mark.x > start && mark.x < target) ++between; };
        mark.xChanged.connect(countBetween);
        selector.selectedIndex = 2;
        compare(selector._checkedButton, buttons[2]);
        // Still on its way: no jump to the new option.
        verify(mark.x < target);
        tryCompare(mark, "x", target);
        tryCompare(mark, "width", buttons[2].width);
        mark.xChanged.disconnect(countBetween);
        // A loaded machine may draw few frames of the slide, but at least one lies between.
        verify(between > 0, "positions passed between the options: " + between);

        // A click selects too.
        mouseClick(buttons[1]);
        compare(selector.selectedIndex, 1);
        tryCompare(mark, "x", selector.leftPadding + buttons[1].x);
    }

    function test_outOfRange_data() {
        return [
            { tag: "beyond the last option", actions: 3, index: 5 },
            { tag: "no actions", actions: 0, index: -1 },
        ];
    }

    function test_outOfRange(data) {
        const selector = createTemporaryObject(data.actions > 0 ? selectorComponent : emptySelectorComponent, testCase);
        if (data.actions > 0) {
            selector.selectedIndex = data.index;
        }
        compare(selector.selectedIndex, data.index);
        compare(selector._checkedButton, null);
        verify(options(selector).every(button => !button.checked));
        const mark = marker(selector);
        if (material) {
            verify(!mark.visible);
        } else {
            tryCompare(mark, "width", 0);
        }
    }

    function test_plainTextMargins_data() {
        return [
            { tag: "without icon", index: 0, margin: Tessera.Units.largeSpacing, icon: false },
            { tag: "with icon", index: 1, margin: Tessera.Units.smallSpacing, icon: true },
        ];
    }

    function test_plainTextMargins(data) {
        if (material) {
            skip("plain look only");
        }
        const selector = createSelector();
        const button = options(selector)[data.index];
        const row = button.contentItem;
        compare(row.children.length, 4);
        compare(row.children[0].Layout.leftMargin, data.margin);
        compare(row.children[3].Layout.rightMargin, data.margin);
        compare(row.children[1].visible, data.icon);
        compare(row.children[2].text, button.text);
        compare(button.Layout.minimumHeight, 2 * Tessera.Units.gridUnit);
        compare(button.icon.width, Tessera.Units.iconSizes.sizeForLabels);
    }

    function test_hover_data() {
        return [
            { tag: "mouse", touch: false },
            { tag: "transient touch", touch: true },
        ];
    }

    function test_hover(data) {
        Tessera.Settings.hasTransientTouchInput = data.touch;
        const selector = createSelector();
        const button = options(selector)[2];
        compare(button.hoverEnabled, !data.touch);
        mouseMove(button, button.width / 2, button.height / 2);
        if (data.touch) {
            wait(0);
            verify(!button.hovered);
        } else {
            tryCompare(button, "hovered", true);
        }
        if (material) {
            const layer = button.background.children[0];
            tryVerify(() => sameColor(layer.color, Qt.alpha(button.Material.foreground, data.touch ? 0 : 0.08)));
        } else {
            tryCompare(button.background, "opacity", data.touch ? 0 : 0.1);
        }
    }

    function test_consistentWidth() {
        const holder = createTemporaryObject(layoutComponent, testCase);
        const selector = holder.selector;
        tryCompare(selector, "width", 900);
        const buttons = options(selector);
        // Equal cells, give or take the rounding of the row's pixels.
        tryVerify(() => Math.abs(buttons[0].width - buttons[1].width) <= 1 && Math.abs(buttons[1].width - buttons[2].width) <= 1);
        verify(buttons[0].width > buttons[0].implicitWidth);
        selector.consistentWidth = false;
        tryVerify(() => buttons[0].width < buttons[1].width);
    }

    function test_materialMarker() {
        if (!material) {
            skip("Material look only");
        }
        const selector = createSelector();
        const mark = marker(selector);
        const buttons = options(selector);
        verify(mark.visible);
        compare(mark.height, buttons[0].height);
        compare(mark.radius, mark.height / 2);
        tryVerify(() => sameColor(mark.color, Qt.alpha(selector.Material.accent, 0.16)));
        list.enabled = false;
        tryVerify(() => sameColor(mark.color, Qt.alpha(selector.Material.accent, 0.08)));
        list.enabled = true;
        compare(buttons[0].implicitHeight, Math.max(5 * Tessera.Units.largeSpacing,
                                                    buttons[0].implicitContentHeight + 2 * Tessera.Units.largeSpacing));
        compare(buttons[0].leftPadding, 2 * Tessera.Units.largeSpacing);
        compare(buttons[0].contentItem.color, buttons[0].Material.foreground);
    }

    // A focused option shows the focus in both looks, checked or not.
    function test_focusVisible_data() {
        return [
            { tag: "checked option", index: 0 },
            { tag: "other option", index: 1 },
        ];
    }

    function test_focusVisible(data) {
        const selector = createSelector();
        const button = options(selector)[data.index];
        button.forceActiveFocus(Qt.TabFocusReason);
        verify(button.visualFocus);
        if (material) {
            const layer = button.background.children[0];
            compare(layer.border.width, 2);
            verify(sameColor(layer.border.color, button.Material.accent));
        } else {
            const frame = Array.prototype.find.call(button.children, child => child.objectName === "focusFrame");
            verify(frame);
            verify(frame.visible);
            compare(frame.border.width, 2);
            verify(sameColor(frame.border.color, Tessera.Theme.focusColor));
            compare(frame.width, button.width);
            button.focus = false;
            verify(!frame.visible);
        }
    }
}

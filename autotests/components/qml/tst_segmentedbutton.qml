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

    name: "SegmentedButton"
    width: 500
    height: 300
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    function init() {
        failOnWarning(/.?/)
    }

    // Colours as 8-bit names: the Material style keeps its colours at that precision.
    function sameColor(a, b) {
        return Qt.color(a).toString() === Qt.color(b).toString();
    }

    function cleanup() {
        mouseMove(testCase, 1, 1);
        month.checked = false;
        month.enabled = true;
    }

    QQC2.Action { id: day; text: "Day"; icon.name: "view-calendar-day" }
    QQC2.Action { id: month; text: "Month"; checkable: true }
    QQC2.Action { id: year; text: "Year" }
    Tessera.Action {
        id: previous
        text: "Previous"
        icon.name: "go-previous"
        displayHint: Tessera.DisplayHint.IconOnly
    }
    Tessera.Action {
        id: labelled
        text: "Today"
        icon.name: "go-jump-today"
    }

    Component {
        id: rowComponent
        Item {
            property alias segments: segments
            property bool mirrored: false
            x: 20
            y: 20
            width: segments.implicitWidth
            height: segments.implicitHeight

            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true

            Components.SegmentedButton {
                id: segments
                anchors.fill: parent
            }
        }
    }

    function createSegments(actions, mirrored) {
        const holder = createTemporaryObject(rowComponent, testCase);
        verify(holder);
        holder.mirrored = mirrored === true;
        holder.segments.actions = actions;
        return holder.segments;
    }

    function buttons(segments) {
        return Array.prototype.filter.call(segments.children, child => child instanceof T.AbstractButton);
    }

    // Radius of the left and of the right corners of a segment.
    function ends(segment) {
        const corners = segment.background.corners;
        compare(corners.topLeftRadius, corners.bottomLeftRadius);
        compare(corners.topRightRadius, corners.bottomRightRadius);
        return { left: corners.topLeftRadius > 0, right: corners.topRightRadius > 0 };
    }

    function test_derivesFromTemplate() {
        const segments = createSegments([day]);
        verify(segments instanceof Templates.SegmentedButton);
        compare(segments._buttonCount, 1);
        compare(buttons(segments)[0].action, day);
    }

    function test_ends_data() {
        return [
            { tag: "one", count: 1, mirrored: false },
            { tag: "one, mirrored", count: 1, mirrored: true },
            { tag: "three", count: 3, mirrored: false },
            { tag: "three, mirrored", count: 3, mirrored: true },
        ];
    }

    function test_ends(data) {
        const segments = createSegments([day, month, year].slice(0, data.count), data.mirrored);
        waitForRendering(segments);
        const list = buttons(segments);
        compare(list.length, data.count);
        // Left to right on screen.
        const onScreen = list.slice().sort((a, b) => a.x - b.x);
        compare(onScreen[0].action, data.mirrored ? list[data.count - 1].action : day);
        for (let i = 0; i < onScreen.length; ++i) {
            const shape = ends(onScreen[i]);
            compare(shape.left, i === 0, "left corners of segment " + i);
            compare(shape.right, i === onScreen.length - 1, "right corners of segment " + i);
            if (material) {
                compare(onScreen[i].leftEnd, i === 0);
                compare(onScreen[i].rightEnd, i === onScreen.length - 1);
            }
        }
        const radius = material ? onScreen[0].height / 2 : Tessera.Units.mediumSpacing;
        compare(onScreen[0].background.corners.topLeftRadius, radius);
        // Neighbours share their border.
        if (data.count > 1) {
            compare(onScreen[1].x, onScreen[0].x + onScreen[0].width - 1);
        }
        compare(list[0].focus, true);
    }

    function test_endsFollowActions() {
        const segments = createSegments([day, month, year]);
        let list = buttons(segments);
        verify(ends(list[2]).right);
        segments.actions = [day, month];
        tryCompare(segments, "_buttonCount", 2);
        list = buttons(segments);
        compare(list.length, 2);
        verify(ends(list[1]).right);
        verify(!ends(list[0]).right);
        segments.actions = [year];
        tryCompare(segments, "_buttonCount", 1);
        const single = ends(buttons(segments)[0]);
        verify(single.left && single.right);
    }

    function test_display_data() {
        return [
            { tag: "icon-only hint", action: previous, display: T.AbstractButton.IconOnly, iconFills: true, label: false },
            { tag: "framework action", action: labelled, display: T.AbstractButton.TextBesideIcon, iconFills: false, label: true },
            { tag: "plain action", action: day, display: T.AbstractButton.TextBesideIcon, iconFills: true, label: true },
        ];
    }

    function test_display(data) {
        const segments = createSegments([data.action]);
        const segment = buttons(segments)[0];
        compare(segment.display, data.display);
        compare(segment.contentItem.iconItem.Layout.fillWidth, data.iconFills);
        compare(segment.contentItem.labelItem.visible, data.label);
        compare(segment.contentItem.labelItem.elide, Text.ElideRight);
        compare(segment.contentItem.labelItem.horizontalAlignment, Text.AlignHCenter);
        verify(segment.Layout.fillHeight);
        compare(segment.Layout.minimumWidth, segment.height);
    }

    function test_plainStackingAndShade() {
        if (material) {
            skip("plain look only");
        }
        const segments = createSegments([day, month, year]);
        const list = buttons(segments);
        const middle = list[1];
        middle.hoverEnabled = true;
        const shade = middle.background.children[middle.background.children.length - 1];
        verify(shade instanceof Tessera.ShadowedRectangle);
        compare(shade.z, -1);
        compare(shade.y, 1);
        compare(shade.height, middle.height);
        verify(shade.visible);
        compare(shade.opacity, 1);
        compare(middle.z, 0);
        compare(middle.padding, Tessera.Units.mediumSpacing);
        compare(middle.icon.width, Tessera.Units.iconSizes.smallMedium);

        mouseMove(middle, middle.width / 2, middle.height / 2);
        tryCompare(middle, "hovered", true);
        compare(middle.z, 1);
        mouseMove(testCase, 1, 1);
        tryCompare(middle, "hovered", false);
        compare(middle.z, 0);

        // Checked: fill and border animate into their highlight, and the segment lies above
        // its neighbours.
        month.checked = true;
        verify(middle.highlightBackground);
        verify(middle.highlightBorder);
        compare(middle.z, 1);
        tryVerify(() => sameColor(middle.background.color, middle.Tessera.Theme.alternateBackgroundColor));
        tryVerify(() => sameColor(middle.background.border.color, middle.Tessera.Theme.focusColor));
        // Leaving the highlight is immediate.
        month.checked = false;
        compare(middle.z, 0);
        verify(sameColor(middle.background.color, middle.Tessera.Theme.backgroundColor));

        // Pressed: the bottom shade disappears.
        mousePress(middle, middle.width / 2, middle.height / 2);
        compare(shade.opacity, 0);
        verify(middle.highlightBackground);
        mouseRelease(middle, middle.width / 2, middle.height / 2);
        compare(shade.opacity, 1);

        month.enabled = false;
        verify(!shade.visible);
        month.enabled = true;
    }

    function test_materialTints_data() {
        return [
            { tag: "resting", checked: false, enabled: true, base: 0, overlay: 0, border: 0.5 },
            { tag: "checked", checked: true, enabled: true, base: 0.16, overlay: 0, border: 0.5 },
            { tag: "checked, disabled", checked: true, enabled: false, base: 0.08, overlay: 0, border: 0.12 },
            { tag: "disabled", checked: false, enabled: false, base: 0, overlay: 0, border: 0.12 },
        ];
    }

    function test_materialTints(data) {
        if (!material) {
            skip("Material look only");
        }
        const segments = createSegments([month]);
        const segment = buttons(segments)[0];
        month.checked = data.checked;
        month.enabled = data.enabled;
        const base = data.checked ? Qt.alpha(segment.Material.accent, data.base) : Qt.color("transparent");
        const expected = Qt.tint(base, Qt.alpha(segment.Material.foreground, data.overlay));
        verify(sameColor(segment.background.color, expected), "fill " + segment.background.color + " vs " + expected);
        verify(sameColor(segment.background.border.color, Qt.alpha(segment.Material.foreground, data.border)));
        compare(segment.background.border.width, 1);
        compare(segment.contentColor, data.enabled ? segment.Material.foreground : segment.Material.hintTextColor);
        compare(segment.contentItem.labelItem.color, segment.contentColor);
        month.checked = false;
        month.enabled = true;
    }

    function test_materialMetrics() {
        if (!material) {
            skip("Material look only");
        }
        const segments = createSegments([day, year]);
        const segment = buttons(segments)[0];
        segment.hoverEnabled = true;
        const large = Tessera.Units.largeSpacing;
        compare(segment.leftPadding, large + Tessera.Units.smallSpacing);
        compare(segment.rightPadding, large + Tessera.Units.smallSpacing);
        compare(segment.topPadding, Tessera.Units.mediumSpacing);
        compare(segment.topInset, 0);
        compare(segment.spacing, large);
        compare(segment.icon.width, Tessera.Units.iconSizes.small);

        mouseMove(segment, segment.width / 2, segment.height / 2);
        tryCompare(segment, "hovered", true);
        verify(sameColor(segment.background.color, Qt.tint("transparent", Qt.alpha(segment.Material.foreground, 0.08))));
        compare(segment.z, 0);
        // The first segment holds the focus already; tab onto the second one.
        const second = buttons(segments)[1];
        second.forceActiveFocus(Qt.TabFocusReason);
        verify(second.visualFocus);
        compare(second.z, 1);
        compare(second.background.border.width, 2);
        compare(second.background.border.color, second.Material.accent);
    }

    // A focused segment shows the focus in both looks, checked or not, and lies above its
    // neighbours: the plain look by the focus colour of its border, which keeps its width;
    // the Material look by a wider border in the accent colour.
    function test_focusVisible_data() {
        return [
            { tag: "unchecked segment", checked: false },
            { tag: "checked segment", checked: true },
        ];
    }

    function test_focusVisible(data) {
        const segments = createSegments([day, month, year]);
        const middle = buttons(segments)[1];
        month.checked = data.checked;
        compare(middle.background.border.width, 1);
        middle.forceActiveFocus(Qt.TabFocusReason);
        verify(middle.visualFocus);
        compare(middle.z, 1);
        if (material) {
            compare(middle.background.border.width, 2);
            compare(middle.background.border.color, middle.Material.accent);
        } else {
            verify(middle.highlightBorder);
            compare(middle.background.border.width, 1);
            tryVerify(() => sameColor(middle.background.border.color, middle.Tessera.Theme.focusColor));
        }
        month.checked = false;
    }
}

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.components.templates as Templates

TestCase {
    id: testCase

    name: "DoubleFloatingButton"
    width: 400
    height: 400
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
        zoomOut.enabled = true;
        zoomIn.enabled = true;
        mouseMove(testCase, 1, 1);
    }

    Tessera.Action {
        id: zoomOut
        icon.name: "zoom-out"
        tooltip: "Zoom out"
    }

    Tessera.Action {
        id: zoomIn
        icon.name: "zoom-in"
        tooltip: "Zoom in"
    }

    Tessera.Action {
        id: wideIcon
        icon.name: "zoom-in"
        icon.width: 32
        icon.height: 16
    }

    Component {
        id: pairComponent
        Item {
            property alias pair: pair
            property bool mirrored: false
            x: 40
            y: 40
            width: pair.width
            height: pair.height

            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true

            Components.DoubleFloatingButton {
                id: pair
                leadingAction: zoomOut
                trailingAction: zoomIn
            }
        }
    }

    function createPair(properties) {
        const holder = createTemporaryObject(pairComponent, testCase);
        verify(holder);
        for (const key in properties || {}) {
            if (key === "mirrored") {
                holder.mirrored = properties[key];
            } else {
                holder.pair[key] = properties[key];
            }
        }
        return holder.pair;
    }

    // The two halves: the plain look places them on the item, the Material look in a row.
    function halves(pair) {
        const parentItem = material ? pair.children[1] : pair;
        const buttons = Array.prototype.filter.call(parentItem.children, child => child instanceof T.AbstractButton);
        compare(buttons.length, 2);
        return { leading: buttons[0], trailing: buttons[1] };
    }

    function test_derivesFromTemplate() {
        const pair = createPair();
        verify(pair instanceof Templates.DoubleFloatingButton);
        verify(pair._background instanceof Tessera.ShadowedRectangle);
    }

    function test_plainSize_data() {
        const medium = Tessera.Units.iconSizes.medium;
        const large = Tessera.Units.largeSpacing;
        return [
            { tag: "mouse", radius: undefined, touch: false, leading: zoomOut, iconHeight: medium, padding: large },
            { tag: "touch", radius: undefined, touch: true, leading: zoomOut, iconHeight: medium, padding: large * 2 },
            { tag: "round", radius: Infinity, touch: false, leading: zoomOut, iconHeight: medium,
              padding: Math.round(medium * (Math.SQRT2 - 1)) },
            { tag: "round, wide trailing icon", radius: Infinity, touch: false, leading: zoomOut, trailing: wideIcon,
              iconHeight: medium, padding: Math.round(medium * (Math.SQRT2 - 1)) },
            { tag: "32x16 icon", radius: undefined, touch: false, leading: wideIcon, iconHeight: 16, padding: large },
        ];
    }

    function test_plainSize(data) {
        if (material) {
            skip("plain look only");
        }
        Tessera.Settings.hasTransientTouchInput = data.touch;
        const properties = { leadingAction: data.leading };
        if (data.radius !== undefined) {
            properties.radius = data.radius;
        }
        if (data.trailing) {
            properties.trailingAction = data.trailing;
        }
        const pair = createPair(properties);
        compare(pair.__padding, data.padding);
        compare(pair.implicitHeight, data.iconHeight + 2 * data.padding);
        compare(pair.implicitWidth, 2 * pair.implicitHeight - 1);
        const { leading, trailing } = halves(pair);
        if (data.leading === wideIcon) {
            compare(leading.contentItem.implicitWidth, 32);
            compare(leading.contentItem.implicitHeight, 16);
        }
        // Square halves that overlap by one pixel.
        compare(leading.width, pair.height);
        compare(trailing.width, pair.height);
        compare(leading.x, 0);
        compare(trailing.x, pair.height - 1);
    }

    function test_plainCorners_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true },
        ];
    }

    function test_plainCorners(data) {
        if (material) {
            skip("plain look only");
        }
        const pair = createPair({ mirrored: data.mirrored });
        const { leading, trailing } = halves(pair);
        const r = pair.radius;
        compare(r, Tessera.Units.largeSpacing);
        const left = data.mirrored ? trailing : leading;
        const right = data.mirrored ? leading : trailing;
        verify(left.x < right.x);
        for (const corner of ["topLeftRadius", "bottomLeftRadius"]) {
            compare(left.background.corners[corner], r);
            compare(right.background.corners[corner], 0);
        }
        for (const corner of ["topRightRadius", "bottomRightRadius"]) {
            compare(left.background.corners[corner], 0);
            compare(right.background.corners[corner], r);
        }
        compare(pair.color, pair.Tessera.Theme.backgroundColor);
        compare(pair.shadow.size, 10);
        compare(pair.shadow.yOffset, 2);
    }

    function test_missingTrailingAction() {
        if (material) {
            skip("plain look only");
        }
        const pair = createPair({ trailingAction: null });
        const { leading, trailing } = halves(pair);
        verify(leading.enabled);
        verify(!trailing.enabled);
        verify(!trailing.contentItem.children[0].visible);
        compare(leading.contentItem.children[0].source, "zoom-out");
        compare(leading.QQC2.ToolTip.text, "Zoom out");
        compare(trailing.QQC2.ToolTip.text, "");
    }

    function test_plainStacking() {
        if (material) {
            skip("plain look only");
        }
        const pair = createPair();
        const { leading, trailing } = halves(pair);
        compare(leading.z, 0);
        compare(trailing.z, 0);
        mouseMove(leading, leading.width / 4, leading.height / 2);
        tryCompare(leading, "hovered", true);
        compare(leading.z, 2);
        // The half left behind stays above its neighbour's resting edge while its border
        // fades back.
        mouseMove(trailing, trailing.width * 3 / 4, trailing.height / 2);
        tryCompare(trailing, "hovered", true);
        compare(trailing.z, 2);
        compare(leading.z, 1);
        tryCompare(leading, "z", 0, Tessera.Units.longDuration * 5);
        compare(trailing.z, 2);
    }

    function test_materialElevation() {
        if (!material) {
            skip("Material look only");
        }
        const pair = createPair();
        const { leading, trailing } = halves(pair);
        compare(pair.Material.elevation, 6);
        compare(pair.shadow.size, 12);
        compare(pair.shadow.yOffset, 3);

        mouseMove(trailing, trailing.width / 2, trailing.height / 2);
        tryCompare(trailing, "hovered", true);
        compare(pair.Material.elevation, 8);
        mousePress(trailing, trailing.width / 2, trailing.height / 2);
        compare(pair.Material.elevation, 6);
        mouseRelease(trailing, trailing.width / 2, trailing.height / 2);

        zoomOut.enabled = false;
        mouseMove(testCase, 1, 1);
        tryCompare(trailing, "hovered", false);
        compare(pair.Material.elevation, 6);
        zoomIn.enabled = false;
        compare(pair.Material.elevation, 0);
        compare(pair.shadow.size, 0);
        verify(!leading.enabled);
        verify(!trailing.enabled);
    }

    function test_materialMargins() {
        if (!material) {
            skip("Material look only");
        }
        const pair = createPair();
        const plainWidth = pair.implicitWidth;
        const plainHeight = pair.implicitHeight;
        pair.margins = 8;
        const { leading, trailing } = halves(pair);
        const separator = pair.children[2];
        verify(separator instanceof Tessera.Separator);

        // The halves keep their full size; the surface and separator shrink.
        tryCompare(pair, "implicitWidth", plainWidth + 16);
        tryCompare(pair, "implicitHeight", plainHeight + 16);
        tryCompare(leading, "width", trailing.width);
        compare(leading.height, pair.height);
        compare(leading.width + trailing.width, pair.width);
        compare(pair._background.x, 8);
        compare(pair._background.y, 8);
        compare(pair._background.width, pair.width - 16);
        compare(pair._background.height, pair.height - 16);
        compare(separator.y, 8 + Tessera.Units.largeSpacing * 2);
        compare(separator.height, pair.height - 16 - Tessera.Units.largeSpacing * 4);
        compare(separator.x, leading.width - separator.width / 2);
        // Inner edges carry no margin.
        compare(leading.leftMargin, 8);
        compare(leading.rightMargin, 0);
        compare(trailing.leftMargin, 0);
        compare(trailing.rightMargin, 8);
    }

    function test_materialHalves_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true },
        ];
    }

    function test_materialHalves(data) {
        if (!material) {
            skip("Material look only");
        }
        const pair = createPair({ mirrored: data.mirrored });
        const { leading, trailing } = halves(pair);
        compare(leading.onLeft, !data.mirrored);
        compare(trailing.onLeft, data.mirrored);
        const left = data.mirrored ? trailing : leading;
        const right = data.mirrored ? leading : trailing;
        tryVerify(() => left.x < right.x);
        const r = Math.min(pair.radius, left.height / 2, left.width);
        compare(left.background.corners.topLeftRadius, r);
        compare(left.background.corners.topRightRadius, 0);
        compare(right.background.corners.bottomRightRadius, r);
        compare(right.background.corners.bottomLeftRadius, 0);
        compare(leading.icon.width, Tessera.Units.iconSizes.smallMedium);
        compare(leading.Material.elevation, 0);
        compare(leading.QQC2.ToolTip.text, "Zoom out");
        verify(sameColor(leading.background.color, "transparent"));
        mouseMove(left, left.width / 2, left.height / 2);
        tryVerify(() => sameColor(left.background.color, Qt.alpha(pair.Material.foreground, 0.08)));
    }
}

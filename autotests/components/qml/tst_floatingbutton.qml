import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.components.templates as Templates

TestCase {
    id: testCase

    name: "FloatingButton"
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
        addAction.enabled = true;
    }

    Tessera.Action {
        id: addAction
        text: "Add"
        icon.name: "list-add"
        tooltip: "Add an entry"
    }

    Component {
        id: buttonComponent
        Components.FloatingButton {}
    }

    function createButton(properties) {
        const button = createTemporaryObject(buttonComponent, testCase, properties || {});
        verify(button);
        return button;
    }

    // The plain look draws its square surface inside the background item.
    function surface(button) {
        return material ? button.background : button.background.children[0];
    }

    function test_derivesFromTemplate() {
        verify(createButton() instanceof Templates.FloatingButton);
    }

    function test_padding_data() {
        const medium = Tessera.Units.iconSizes.medium;
        const large = Tessera.Units.largeSpacing;
        return [
            { tag: "round, medium icon", radius: Infinity, iconWidth: 0, iconHeight: 0, touch: false,
              padding: Math.round(medium * (Math.SQRT2 - 1)) },
            { tag: "round, 40x16 icon", radius: Infinity, iconWidth: 40, iconHeight: 16, touch: true,
              padding: Math.round(40 * (Math.SQRT2 - 1)) },
            { tag: "rounded corners, mouse", radius: 4, iconWidth: 0, iconHeight: 0, touch: false, padding: large },
            { tag: "rounded corners, touch", radius: 4, iconWidth: 0, iconHeight: 0, touch: true, padding: large * 2 },
        ];
    }

    function test_padding(data) {
        if (material) {
            skip("the Material look pads by its own metrics");
        }
        Tessera.Settings.hasTransientTouchInput = data.touch;
        const button = createButton({ radius: data.radius, "icon.width": data.iconWidth, "icon.height": data.iconHeight });
        compare(button.padding, data.padding);
        compare(button.leftPadding, data.padding);
        compare(button.implicitHeight, button.contentItem.implicitHeight + 2 * data.padding);
        if (data.radius === Infinity) {
            // A circle: the corner radius is half the side.
            compare(surface(button).__topLeft, surface(button).width / 2);
        }
    }

    function test_iconArea_data() {
        const medium = Tessera.Units.iconSizes.medium;
        return [
            { tag: "32x16", iconWidth: 32, iconHeight: 16, width: 32, height: 16 },
            { tag: "unset", iconWidth: 0, iconHeight: 0, width: medium, height: medium },
        ];
    }

    function test_iconArea(data) {
        if (material) {
            skip("the Material look shows the controls' icon label");
        }
        const button = createButton({ action: addAction, "icon.width": data.iconWidth, "icon.height": data.iconHeight });
        compare(button.contentItem.implicitWidth, data.width);
        compare(button.contentItem.implicitHeight, data.height);
        const icon = button.contentItem.children[0];
        compare(icon.source, "list-add");
    }

    function test_squareBackground() {
        if (material) {
            skip("the Material background fills the button");
        }
        const button = createButton({ width: 200, height: 60 });
        const square = surface(button);
        compare(square.width, 60);
        compare(square.height, 60);
        compare(square.x, (button.background.width - 60) / 2);
        compare(square.y, 0);
        compare(square.border.width, 1);
        compare(square.shadow.size, 10);
        compare(square.shadow.yOffset, 2);
        compare(square.radius, Tessera.Units.largeSpacing);
    }

    function test_margins() {
        const plain = createButton({ action: addAction });
        const wide = createButton({ action: addAction, margins: 10 });
        compare(wide.implicitWidth, plain.implicitWidth + 20);
        compare(wide.implicitHeight, plain.implicitHeight + 20);
        wide.width = wide.implicitWidth;
        wide.height = wide.implicitHeight;
        plain.width = plain.implicitWidth;
        plain.height = plain.implicitHeight;
        // The drawn background keeps its size; only the clickable area grows.
        compare(wide.background.width, plain.background.width);
        compare(wide.background.height, plain.background.height);
        compare(wide.background.x, 10);
        compare(wide.background.y, 10);
    }

    function test_plainColours() {
        if (material) {
            skip("plain look only");
        }
        const button = createButton({ action: addAction, x: 50, y: 50 });
        const theme = button.Tessera.Theme;
        const square = surface(button);
        compare(theme.colorSet, Tessera.Theme.Button);
        tryVerify(() => sameColor(square.color, theme.backgroundColor));
        verify(sameColor(square.border.color,
                           Tessera.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, theme.frameContrast)));

        mouseMove(button, button.width / 2, button.height / 2);
        tryCompare(button, "hovered", true);
        tryVerify(() => sameColor(square.color, Tessera.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, 0.8)));
        tryVerify(() => sameColor(square.border.color, Tessera.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, 0.6)));

        mousePress(button, button.width / 2, button.height / 2);
        tryVerify(() => sameColor(square.color, Tessera.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, 0.6)));
        tryVerify(() => sameColor(square.border.color, Tessera.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, 0.4)));
        mouseRelease(button, button.width / 2, button.height / 2);

        // Disabled and hovered: the resting colours.
        addAction.enabled = false;
        tryVerify(() => sameColor(square.color, theme.backgroundColor));
        addAction.enabled = true;
        mouseMove(testCase, 1, 1);
    }

    function test_toolTip_data() {
        return [
            { tag: "framework action", action: addAction, text: "Add an entry" },
            { tag: "no action", action: null, text: "" },
        ];
    }

    function test_toolTip(data) {
        if (material) {
            skip("the Material look has no tool tip of its own");
        }
        const button = createButton({ action: data.action });
        compare(button.QQC2.ToolTip.text, data.text);
        compare(button.QQC2.ToolTip.delay, Tessera.Units.toolTipDelay);
    }

    function test_materialMetrics() {
        if (!material) {
            skip("Material look only");
        }
        const large = Tessera.Units.largeSpacing;
        const button = createButton({ action: addAction, margins: 3 });
        compare(button.radius, large * 2);
        compare(button.padding, large * 2);
        compare(button.topPadding, large * 2 + 3);
        compare(button.icon.width, Tessera.Units.iconSizes.smallMedium);
        compare(button.icon.height, Tessera.Units.iconSizes.smallMedium);
        compare(button.background.implicitWidth, large * 7);
        compare(button.background.radius, large * 2);
        compare(button.contentItem.color, button.Material.foreground);
    }

    Component {
        id: themedComponent
        Item {
            property alias button: button
            Material.accent: "#3366cc"
            Components.FloatingButton {
                id: button
                icon.name: "list-add"
            }
        }
    }

    function test_materialTints_data() {
        return [
            { tag: "light", theme: Material.Light },
            { tag: "dark", theme: Material.Dark },
        ];
    }

    function test_materialTints(data) {
        if (!material) {
            skip("Material look only");
        }
        const holder = createTemporaryObject(themedComponent, testCase);
        holder.Material.theme = data.theme;
        const button = holder.button;
        const accent = Qt.color("#3366cc");
        const dark = data.theme === Material.Dark;
        const base = dark ? Material.color(Material.Grey, Material.Shade900) : Qt.color("white");
        verify(sameColor(button.Material.background, Qt.tint(base, Qt.alpha(accent, dark ? 0.4 : 0.2))));
        verify(sameColor(button.Material.foreground, Qt.tint(dark ? "white" : "black", Qt.alpha(accent, 0.2))));
        // An explicit background is the button's colour.
        tryVerify(() => sameColor(button.background.color, button.Material.background));
    }

    function test_materialElevation() {
        if (!material) {
            skip("Material look only");
        }
        const button = createButton({ action: addAction, x: 50, y: 50 });
        const stateLayer = button.background.children[0];
        compare(button.Material.elevation, 6);
        verify(!stateLayer.visible);
        verify(button.background.layer.enabled);

        mouseMove(button, button.width / 2, button.height / 2);
        tryCompare(button, "hovered", true);
        compare(button.Material.elevation, 8);
        verify(stateLayer.visible);
        compare(stateLayer.color, button.Material.rippleColor);

        mousePress(button, button.width / 2, button.height / 2);
        compare(button.Material.elevation, 6);
        verify(stateLayer.visible);
        mouseRelease(button, button.width / 2, button.height / 2);

        // Disabled: flat, without a state layer, and the disabled colour of the 6.5 rule.
        addAction.enabled = false;
        compare(button.Material.elevation, 0);
        verify(!stateLayer.visible);
        verify(!button.background.layer.enabled);
        tryVerify(() => sameColor(button.background.color, button.Material.theme === Material.Dark ? "#1EFFFFFF" : "#1E000000"));
        addAction.enabled = true;
        mouseMove(testCase, 1, 1);
    }
}

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.components.templates as Templates

TestCase {
    id: testCase

    name: "FloatingToolBar"
    width: 400
    height: 400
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

    QQC2.Action { id: first; text: "First" }
    QQC2.Action { id: second; text: "Second" }

    Component {
        id: styledSelectorBar
        Components.FloatingToolBar {
            contentItem: Components.RadioSelector {
                actions: [first, second]
            }
        }
    }

    Component {
        id: templateSelectorBar
        Components.FloatingToolBar {
            contentItem: Templates.RadioSelector {}
        }
    }

    Component {
        id: toolBar
        Components.FloatingToolBar {
            contentItem: Tessera.ActionToolBar {
                actions: [first, second]
            }
        }
    }

    function test_padding_data() {
        return [
            { tag: "styled radio selector", component: styledSelectorBar, selector: true },
            { tag: "template radio selector", component: templateSelectorBar, selector: true },
            { tag: "action tool bar", component: toolBar, selector: false },
        ];
    }

    function test_padding(data) {
        const bar = createTemporaryObject(data.component, testCase);
        verify(bar);
        verify(bar instanceof Templates.FloatingToolBar);
        const small = Tessera.Units.smallSpacing;
        const large = Tessera.Units.largeSpacing;
        if (!material) {
            compare(bar.padding, data.selector ? small : 0);
            compare(bar.leftPadding, bar.padding);
            compare(bar.topPadding, bar.padding);
            return;
        }
        compare(bar.hasRadioSelector, data.selector);
        compare(bar.topPadding, data.selector ? small : large);
        compare(bar.bottomPadding, data.selector ? small : large);
        compare(bar.leftPadding, data.selector ? small : large + small);
        compare(bar.rightPadding, data.selector ? small : large + small);
        compare(bar.spacing, large);
        // With a selector the background sets no minimum height.
        compare(bar.background.implicitHeight, data.selector ? 0 : large * 8);
        compare(bar.background.implicitWidth, large * 8);
        if (data.selector) {
            compare(bar.implicitHeight, bar.contentItem.implicitHeight + 2 * small);
        }
    }

    function test_plainLook() {
        if (material) {
            skip("plain look only");
        }
        const bar = createTemporaryObject(toolBar, testCase);
        const theme = bar.Tessera.Theme;
        compare(theme.colorSet, Tessera.Theme.Window);
        compare(theme.inherit, false);
        const background = bar.background;
        verify(background instanceof Tessera.ShadowedRectangle);
        compare(background.radius, Tessera.Units.cornerRadius);
        compare(background.shadow.size, 15);
        compare(background.shadow.yOffset, 3);
        compare(background.border.width, 1);
        verify(sameColor(background.color, theme.backgroundColor));
        verify(sameColor(background.border.color,
                             Tessera.ColorUtils.tintWithAlpha(theme.backgroundColor, theme.textColor, theme.frameContrast)));
    }

    function test_materialPillAndElevation() {
        if (!material) {
            skip("Material look only");
        }
        const bar = createTemporaryObject(toolBar, testCase, { width: 300, height: 50 });
        compare(bar.background.radius, 25);
        bar.height = 400;
        compare(bar.background.radius, 150);
        compare(bar.Material.elevation, 3);
        verify(bar.background.layer.enabled);
        const base = bar.Material.theme === Material.Dark ? Material.color(Material.Grey, Material.Shade900) : Qt.color("white");
        verify(sameColor(bar.Material.background, Qt.tint(base, Qt.alpha(bar.Material.primary, 0.08))));
        verify(sameColor(bar.background.color, bar.Material.background));
        bar.enabled = false;
        compare(bar.Material.elevation, 0);
        verify(!bar.background.layer.enabled);
    }
}

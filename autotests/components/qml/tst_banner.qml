import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components

TestCase {
    id: testCase

    name: "Banner"
    width: 500
    height: 400
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: bannerComponent
        Components.Banner {
            width: 400
        }
    }

    Tessera.Action {
        id: retry
        text: "Retry"
    }

    function createBanner(properties) {
        const banner = createTemporaryObject(bannerComponent, testCase, properties || {});
        verify(banner);
        return banner;
    }

    // Icon box, heading, label, close button and action row.
    function parts(banner) {
        const c = banner.contentItem.children;
        return { iconBox: c[0], heading: c[1], label: c[2], closeButton: c[3], actions: c[4] };
    }

    function separator(banner) {
        return banner.background.children[1];
    }

    function test_hiddenAtCreation() {
        const banner = createBanner({ text: "Saved" });
        verify(!banner.visible);
        compare(banner.padding, Tessera.Units.smallSpacing);
        banner.visible = true;
        verify(banner.visible);
    }

    function test_type_data() {
        return [
            { tag: "information", type: Tessera.MessageType.Information, icon: "data-information", fill: "activeBackgroundColor", hue: "activeTextColor" },
            { tag: "positive", type: Tessera.MessageType.Positive, icon: "emblem-success", fill: "positiveBackgroundColor", hue: "positiveTextColor" },
            { tag: "warning", type: Tessera.MessageType.Warning, icon: "data-warning", fill: "neutralBackgroundColor", hue: "neutralTextColor" },
            { tag: "error", type: Tessera.MessageType.Error, icon: "data-error", fill: "negativeBackgroundColor", hue: "negativeTextColor" },
            { tag: "unknown", type: 42, icon: "data-information", fill: "activeBackgroundColor", hue: "activeTextColor" },
        ];
    }

    function test_type(data) {
        const banner = createBanner({ type: data.type, text: "Message", visible: true });
        const theme = banner.Tessera.Theme;
        compare(parts(banner).iconBox.children[0].source, data.icon);
        compare(banner.background.children[0].color, theme[data.fill]);
        const neutral = Tessera.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, theme.frameContrast);
        const hueSource = theme[data.hue];
        const line = separator(banner).color;
        compare(line.a, 1);
        fuzzyCompare(line.hslLightness, neutral.hslLightness, 0.01);
        if (hueSource.hslSaturation > 0.05 && line.hslSaturation > 0.05) {
            fuzzyCompare(line.hslHue, hueSource.hslHue, 0.01);
        }
        fuzzyCompare(line.hslSaturation, hueSource.hslSaturation, 0.02);
    }

    function test_separatorSide_data() {
        return [
            { tag: "header", position: T.ToolBar.Header },
            { tag: "footer", position: T.ToolBar.Footer },
        ];
    }

    function test_separatorSide(data) {
        const banner = createBanner({ position: data.position, text: "Message", visible: true });
        const line = separator(banner);
        compare(line.height, 1);
        compare(line.width, banner.background.width);
        compare(line.y, data.position === T.ToolBar.Header ? banner.background.height : -1);
    }

    function test_labelAlignment() {
        const banner = createBanner({ text: "Short", visible: true });
        const p = parts(banner);
        verify(!p.heading.visible);
        compare(p.label.Layout.row, 0);
        compare(p.label.Layout.alignment, Qt.AlignBaseline);
        // Wrapped onto several lines: aligned to the top.
        banner.text = "A much longer message that cannot fit on one line of a banner this narrow, so it wraps onto further lines.";
        tryVerify(() => p.label.lineCount > 1);
        compare(p.label.Layout.alignment, Qt.AlignTop);
        // A title: heading on row 0, text below it, aligned to the top.
        banner.text = "Short";
        tryCompare(p.label, "lineCount", 1);
        compare(p.label.Layout.alignment, Qt.AlignBaseline);
        banner.title = "Title";
        verify(p.heading.visible);
        compare(p.heading.Layout.row, 0);
        compare(p.label.Layout.row, 1);
        compare(p.label.Layout.alignment, Qt.AlignTop);
    }

    function test_closeButton() {
        const banner = createBanner({ text: "Message", visible: true });
        const p = parts(banner);
        verify(!p.closeButton.visible);
        compare(p.iconBox.Layout.preferredWidth, Tessera.Units.iconSizes.medium);
        compare(p.label.Layout.minimumHeight, Tessera.Units.iconSizes.medium);
        banner.showCloseButton = true;
        verify(p.closeButton.visible);
        compare(p.iconBox.Layout.preferredWidth, p.closeButton.implicitWidth);
        compare(p.closeButton.icon.name, "dialog-close");
        compare(p.closeButton.text, "Close");
        const visibleSpy = createTemporaryObject(spyComponent, testCase, { target: banner, signalName: "visibleChanged" });
        waitForRendering(banner);
        mouseClick(p.closeButton);
        verify(!banner.visible);
        compare(visibleSpy.count, 1);
        banner.visible = true;
        verify(banner.visible);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_links() {
        const banner = createBanner({ text: "See <a href=\"https://example.org/help\">help</a>", visible: true });
        const activated = createTemporaryObject(spyComponent, testCase, { target: banner, signalName: "linkActivated" });
        const hovered = createTemporaryObject(spyComponent, testCase, { target: banner, signalName: "linkHovered" });
        const label = parts(banner).label;
        label.linkActivated("https://example.org/help");
        compare(activated.count, 1);
        compare(activated.signalArguments[0][0], "https://example.org/help");
        label.linkHovered("https://example.org/help");
        compare(hovered.count, 1);
        compare(banner.hoveredLink, label.hoveredLink);
    }

    function test_actionRow() {
        const banner = createBanner({ text: "Message", visible: true });
        const row = parts(banner).actions;
        verify(!row.visible);
        banner.actions = [retry];
        verify(row.visible);
        compare(row.actions.length, 1);
        compare(row.actions[0], retry);
        compare(row.alignment, Qt.AlignRight);
        verify(!row.flat);
        compare(row.Layout.row, 2);
        compare(row.Layout.columnSpan, 3);
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.tessera as Tessera
import org.noven.tessera.platform as Platform
import org.noven.vantile.onboarding

TestCase {
    id: testCase

    name: "OnboardToolTip"
    width: 500
    height: 400
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    // An item in the view colours, with room above it.
    Item {
        id: anchor

        x: 100
        y: 200
        width: 80
        height: 40
        Platform.Theme.colorSet: Platform.Theme.View
        Platform.Theme.inherit: false
    }

    Item {
        id: tooltipColors
        Platform.Theme.colorSet: Platform.Theme.Tooltip
        Platform.Theme.inherit: false
    }

    Component {
        id: toolTipComponent
        OnboardToolTip {}
    }

    Component {
        id: sizedContent
        Item {
            implicitWidth: 100
            implicitHeight: 60
        }
    }

    Component {
        id: flatContent
        Item {
            implicitWidth: 30
            implicitHeight: 4
        }
    }

    function openToolTip(properties) {
        const toolTip = createTemporaryObject(toolTipComponent, anchor, properties || {});
        verify(toolTip);
        toolTip.open();
        tryCompare(toolTip, "opened", true);
        return toolTip;
    }

    function test_settings() {
        const toolTip = createTemporaryObject(toolTipComponent, anchor);
        compare(toolTip.closePolicy, Popup.NoAutoClose);
        compare(toolTip.delay, 0);
        compare(toolTip.timeout, -1);
        compare(toolTip.leftPadding, Tessera.Units.largeSpacing);
        compare(toolTip.rightPadding, Tessera.Units.largeSpacing);
        compare(toolTip.topPadding, Tessera.Units.smallSpacing);
        compare(toolTip.bottomPadding, Tessera.Units.smallSpacing);
        compare(toolTip.padding, Tessera.Units.smallSpacing);
        compare(toolTip.margins, Tessera.Units.largeSpacing);
        compare(toolTip.Platform.Theme.colorSet, Platform.Theme.Tooltip);
        compare(toolTip.Platform.Theme.inherit, false);
    }

    // Centred above its parent, and open until its owner closes it.
    function test_staysOpenAboveParent() {
        const toolTip = openToolTip({text: "Persistent"});
        compare(toolTip.x, (anchor.width - toolTip.width) / 2);
        compare(toolTip.y, -toolTip.height - Tessera.Units.largeSpacing);

        keyClick(Qt.Key_Escape);
        mouseClick(testCase, 5, 5);
        mouseClick(testCase, testCase.width - 5, testCase.height - 5);
        verify(toolTip.visible);
        compare(toolTip.opened, true);

        toolTip.close();
        tryCompare(toolTip, "visible", false);
    }

    function test_size_data() {
        return [
            {tag: "content larger than the background", content: sizedContent,
             width: 100 + 2 * Tessera.Units.largeSpacing,
             height: Math.max(Tessera.Units.gridUnit * 2, 60 + 2 * Tessera.Units.smallSpacing)},
            {tag: "flat content", content: flatContent,
             width: 30 + 2 * Tessera.Units.largeSpacing, height: Tessera.Units.gridUnit * 2},
        ];
    }

    function test_size(data) {
        const toolTip = createTemporaryObject(toolTipComponent, anchor);
        toolTip.contentItem = createTemporaryObject(data.content, testCase);
        compare(toolTip.implicitWidth, data.width);
        compare(toolTip.implicitHeight, data.height);
        toolTip.open();
        tryCompare(toolTip, "opened", true);
        compare(toolTip.height, data.height);
        verify(toolTip.height >= Tessera.Units.gridUnit * 2);
    }

    // The background takes the tool-tip colours even inside a view-coloured item.
    function test_background() {
        const toolTip = openToolTip({text: "Colours"});
        const background = toolTip.background;
        compare(background.objectName, "onboardingToolTipBackground");
        compare(background.radius, Tessera.Units.cornerRadius);
        compare(background.border.width, 1);
        compare(background.implicitHeight, Tessera.Units.gridUnit * 2);

        const theme = tooltipColors.Platform.Theme;
        compare(background.color, theme.backgroundColor);
        verify(Qt.colorEqual(background.color, toolTip.Platform.Theme.backgroundColor));
        verify(!Qt.colorEqual(background.color, anchor.Platform.Theme.backgroundColor));
        verify(Qt.colorEqual(background.border.color,
                             Platform.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor,
                                                                     theme.frameContrast)));
    }

    function test_positionOverridden() {
        const toolTip = openToolTip({text: "Placed", x: 7, y: 9});
        compare(toolTip.x, 7);
        compare(toolTip.y, 9);
    }
}

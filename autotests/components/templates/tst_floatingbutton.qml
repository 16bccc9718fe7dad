import QtQuick
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates

TestCase {
    id: testCase

    name: "FloatingButtonTemplate"
    width: 300
    height: 300
    visible: true
    when: windowShown

    property bool touchInputBefore

    function initTestCase() {
        touchInputBefore = Tessera.Settings.hasTransientTouchInput;
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Tessera.Settings.hasTransientTouchInput = touchInputBefore;
    }

    Component {
        id: buttonComponent

        Templates.FloatingButton {
            padding: 3
            contentItem: Item {
                implicitWidth: 20
                implicitHeight: 10
            }
            background: Item {
                implicitWidth: 40
                implicitHeight: 40
            }
        }
    }

    function createButton(properties) {
        const button = createTemporaryObject(buttonComponent, testCase, properties || {});
        verify(button);
        return button;
    }

    function test_defaults() {
        const button = createButton();
        verify(button instanceof T.RoundButton);
        compare(button.margins, 0);
        compare(button.display, T.AbstractButton.IconOnly);
        compare(button.spacing, 0);
        compare(button.topInset, 0);
        compare(button.leftPadding, 3);
    }

    function test_marginsIntoPaddingsAndInsets_data() {
        return [
            { tag: "no margins", margins: 0, sides: {}, expected: { top: 0, left: 0, right: 0, bottom: 0 } },
            { tag: "margins 8", margins: 8, sides: {}, expected: { top: 8, left: 8, right: 8, bottom: 8 } },
            { tag: "margins 8, top 2", margins: 8, sides: { topMargin: 2 }, expected: { top: 2, left: 8, right: 8, bottom: 8 } },
            { tag: "every side its own", margins: 8, sides: { topMargin: 1, leftMargin: 2, rightMargin: 3, bottomMargin: 4 },
              expected: { top: 1, left: 2, right: 3, bottom: 4 } },
        ];
    }

    function test_marginsIntoPaddingsAndInsets(data) {
        const button = createButton();
        button.margins = data.margins;
        for (const side in data.sides) {
            button[side] = data.sides[side];
        }
        const e = data.expected;
        compare(button.topMargin, e.top);
        compare(button.leftMargin, e.left);
        compare(button.rightMargin, e.right);
        compare(button.bottomMargin, e.bottom);
        compare(button.topInset, e.top);
        compare(button.leftInset, e.left);
        compare(button.rightInset, e.right);
        compare(button.bottomInset, e.bottom);
        compare(button.topPadding, 3 + e.top);
        compare(button.leftPadding, 3 + e.left);
        compare(button.rightPadding, 3 + e.right);
        compare(button.bottomPadding, 3 + e.bottom);
        // The background (40 x 40) is larger than the content plus paddings (26 x 16) here.
        compare(button.implicitWidth, 40 + e.left + e.right);
        compare(button.implicitHeight, 40 + e.top + e.bottom);
    }

    function test_assignedSideStopsFollowingMargins() {
        const button = createButton({ margins: 4 });
        button.leftMargin = 1;
        button.margins = 10;
        compare(button.leftMargin, 1);
        compare(button.topMargin, 10);
        compare(button.rightMargin, 10);
        compare(button.bottomMargin, 10);
    }

    function test_implicitSize_data() {
        // The larger of background plus insets and content plus paddings, per axis.
        return [
            { tag: "background wins", bw: 40, bh: 40, cw: 20, ch: 10, padding: 3, margins: 0, width: 40, height: 40 },
            { tag: "content wins", bw: 10, bh: 10, cw: 30, ch: 20, padding: 3, margins: 0, width: 36, height: 26 },
            { tag: "one axis each", bw: 50, bh: 5, cw: 30, ch: 20, padding: 2, margins: 0, width: 50, height: 24 },
            { tag: "margins on both", bw: 40, bh: 40, cw: 30, ch: 10, padding: 6, margins: 8, width: 58, height: 56 },
        ];
    }

    function test_implicitSize(data) {
        const button = createButton({ padding: data.padding, margins: data.margins });
        button.background.implicitWidth = data.bw;
        button.background.implicitHeight = data.bh;
        button.contentItem.implicitWidth = data.cw;
        button.contentItem.implicitHeight = data.ch;
        compare(button.implicitWidth, data.width);
        compare(button.implicitHeight, data.height);
    }

    function test_marginsAreClickable() {
        const button = createButton({ margins: 8 });
        button.width = button.implicitWidth;
        button.height = button.implicitHeight;
        // The background stays inside the margins...
        compare(button.background.x, 8);
        compare(button.background.y, 8);
        compare(button.background.width, 40);
        // ...while a press on the margin, outside the background, clicks the button.
        const spy = createTemporaryObject(spyComponent, testCase, { target: button, signalName: "clicked" });
        mouseClick(button, 2, 2);
        compare(spy.count, 1);
        mouseClick(button, button.width - 2, button.height - 2);
        compare(spy.count, 2);
    }

    function test_noHoverUnderTouchInput() {
        const button = createButton();
        Tessera.Settings.hasTransientTouchInput = true;
        compare(button.hoverEnabled, false);
        Tessera.Settings.hasTransientTouchInput = false;
        compare(button.hoverEnabled, true);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}

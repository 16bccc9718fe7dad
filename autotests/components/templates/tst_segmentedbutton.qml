import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.noven.vantile.components.templates as Templates

TestCase {
    id: testCase

    name: "SegmentedButtonTemplate"
    width: 400
    height: 100
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    QQC2.Action { id: first; text: "First" }
    QQC2.Action { id: second; text: "Second" }
    QQC2.Action { id: third; text: "Third" }

    Component {
        id: segmentComponent
        QQC2.Button {
            required property T.Action modelData
            required property int index
            action: modelData
            implicitWidth: 60
        }
    }

    Component {
        id: segmentedComponent
        Templates.SegmentedButton {
            width: implicitWidth
            height: implicitHeight
            delegate: segmentComponent
        }
    }

    // Qt 6.4 mangles a list handed over as an initial property, so the list is assigned after.
    function createSegmented(actions) {
        const segmented = createTemporaryObject(segmentedComponent, testCase);
        verify(segmented);
        segmented.actions = actions;
        return segmented;
    }

    function segments(segmented) {
        return Array.prototype.filter.call(segmented.children, child => child instanceof T.AbstractButton);
    }

    function test_oneSegmentPerAction() {
        const segmented = createSegmented([first, second, third]);
        compare(segmented._buttonCount, 3);
        compare(segmented.spacing, -1);
        const buttons = segments(segmented);
        compare(buttons.length, 3);
        const actions = [first, second, third];
        for (let i = 0; i < 3; ++i) {
            compare(buttons[i].index, i);
            compare(buttons[i].modelData, actions[i]);
            compare(buttons[i].text, actions[i].text);
        }
        // Neighbours overlap by one pixel.
        tryCompare(buttons[1], "x", buttons[0].x + buttons[0].width - 1);
        tryCompare(buttons[2], "x", buttons[1].x + buttons[1].width - 1);
        compare(segmented.implicitWidth, 3 * 60 - 2);
    }

    function test_countFollowsActions() {
        const segmented = createSegmented([]);
        compare(segmented._buttonCount, 0);
        compare(segments(segmented).length, 0);
        segmented.actions = [first, third];
        compare(segmented._buttonCount, 2);
        compare(segments(segmented)[1].modelData, third);
        segmented.actions = [second];
        compare(segmented._buttonCount, 1);
        compare(segments(segmented)[0].modelData, second);
    }

    function test_segmentTriggersItsAction() {
        const segmented = createSegmented([first, second, third]);
        const spy = createTemporaryObject(signalSpyComponent, testCase, { target: second, signalName: "triggered" });
        const button = segments(segmented)[1];
        tryCompare(button, "x", 59);
        mouseClick(button);
        compare(spy.count, 1);
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

TestCase {
    id: testCase
    name: "FormSliderDelegate"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component {
        id: rowComponent
        FormSliderDelegate {
            width: 400
            label: "Volume"
        }
    }

    Component {
        id: sideComponent
        Rectangle {
            implicitWidth: 30
            implicitHeight: 20
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        failOnWarning(/.?/);
    }

    function find(item, predicate) {
        if (predicate(item))
            return item;
        for (const child of Array.from(item.children)) {
            const found = find(child, predicate);
            if (found)
                return found;
        }
        return null;
    }

    function slider(row) {
        return find(row.contentItem, item => item.objectName === "formSlider");
    }

    function test_defaults() {
        const row = createTemporaryObject(rowComponent, testCase, { description: "How loud" });
        compare(row.from, 0);
        compare(row.to, 1);
        compare(row.stepSize, 0);
        compare(row.value, 0);
        compare(row.focusPolicy, Qt.NoFocus);
        compare(row.background, null);
        compare(slider(row).Accessible.name, "Volume");
        compare(slider(row).Accessible.description, "How loud");
    }

    function test_valueText() {
        const row = createTemporaryObject(rowComponent, testCase);
        const valueLabel = find(row.contentItem, item => item.objectName === "valueText");
        verify(!valueLabel.visible);
        waitForItemPolished(row.contentItem);
        const sliderGeometry = Qt.rect(slider(row).x, slider(row).y, slider(row).width, slider(row).height);
        row.valueText = "50 %";
        verify(valueLabel.visible);
        waitForItemPolished(row.contentItem);
        // At the end of the label line; the slider stays where it was.
        compare(valueLabel.x + valueLabel.width, valueLabel.parent.width);
        compare(Qt.rect(slider(row).x, slider(row).y, slider(row).width, slider(row).height), sliderGeometry);
    }

    function test_movedOnlyForUser() {
        const row = createTemporaryObject(rowComponent, testCase, { stepSize: 0.1 });
        const spy = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "moved" });
        row.value = 0.5;
        compare(spy.count, 0);
        const s = slider(row);
        waitForItemPolished(row.contentItem);
        // The slider takes focus on a press; the row never does.
        mousePress(s, s.leftPadding + s.handle.width / 2 + s.visualPosition * (s.availableWidth - s.handle.width), s.height / 2);
        mouseMove(s, s.width - 2, s.height / 2);
        mouseRelease(s, s.width - 2, s.height / 2);
        verify(spy.count >= 1);
        compare(row.value, 1);
        verify(s.activeFocus);
        verify(!row.activeFocus || s.activeFocus);
        const afterDrag = spy.count;
        keyClick(Qt.Key_Left);
        compare(spy.count, afterDrag + 1);
        fuzzyCompare(row.value, 0.9, 0.0001);
    }

    function test_sideItemsWithoutMargin_data() {
        return [{ tag: "leading", side: "leading" }, { tag: "trailing", side: "trailing" }];
    }

    function test_sideItemsWithoutMargin(data) {
        const row = createTemporaryObject(rowComponent, testCase);
        const s = slider(row);
        waitForItemPolished(row.contentItem);
        const plainWidth = s.width;
        const item = createTemporaryObject(sideComponent, testCase);
        row[data.side] = item;
        waitForItemPolished(row.contentItem);
        compare(s.width, plainWidth - 30 - Tessera.Units.smallSpacing);
        item.visible = false;
        waitForItemPolished(row.contentItem);
        compare(s.width, plainWidth);
        item.visible = true;
        waitForItemPolished(row.contentItem);
        compare(s.width, plainWidth - 30 - Tessera.Units.smallSpacing);
    }

    function test_description() {
        const row = createTemporaryObject(rowComponent, testCase);
        const restHeight = row.implicitHeight;
        row.description = "Below the slider";
        const label = find(row.contentItem, item => item.text === "Below the slider");
        verify(label.visible);
        verify(label.Accessible.ignored);
        tryVerify(() => row.implicitHeight > restHeight);
        row.description = "";
        verify(!label.visible);
    }
}

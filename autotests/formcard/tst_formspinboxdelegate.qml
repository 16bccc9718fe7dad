import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

TestCase {
    id: testCase
    name: "FormSpinBoxDelegate"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component {
        id: rowComponent
        FormSpinBoxDelegate {
            width: 400
            label: "Count"
        }
    }

    Component {
        id: chainComponent
        ColumnLayout {
            width: 400
            property alias before: before
            property alias row: row
            Button {
                id: before
                text: "before"
            }
            FormSpinBoxDelegate {
                id: row
                label: "Count"
            }
            Button {
                text: "after"
            }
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

    function cleanup() {
        Tessera.Settings.isMobile = false;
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

    function spinBox(row) {
        return find(row.contentItem, item => item instanceof SpinBox);
    }

    function test_defaults() {
        const row = createTemporaryObject(rowComponent, testCase);
        compare(row.from, 0);
        compare(row.to, 99);
        compare(row.stepSize, 1);
        compare(row.value, 0);
        verify(!row.wrap);
        compare(row.background, null);
        verify(!spinBox(row).editable);
        row.value = 99;
        row.increase();
        compare(row.value, 99);
        row.wrap = true;
        row.increase();
        compare(row.value, 0);
        row.decrease();
        compare(row.value, 99);
    }

    function test_valueModifiedOnlyForUserSteps() {
        const row = createTemporaryObject(rowComponent, testCase);
        const spy = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "valueModified" });
        row.value = 5;
        compare(spy.count, 0);
        const box = spinBox(row);
        waitForItemPolished(row.contentItem);
        const up = box.up.indicator;
        mouseClick(up, up.width / 2, up.height / 2);
        compare(row.value, 6);
        compare(spy.count, 1);
        mouseClick(up, up.width / 2, up.height / 2);
        compare(spy.count, 2);
        box.forceActiveFocus();
        keyClick(Qt.Key_Down);
        compare(row.value, 6);
        compare(spy.count, 3);
    }

    Component {
        id: germanComponent
        FormSpinBoxDelegate {
            width: 400
            label: "Amount"
            locale: Qt.locale("de_DE")
            to: 100000
            value: 12345
        }
    }

    Component {
        id: formattedComponent
        FormSpinBoxDelegate {
            width: 400
            label: "Amount"
            value: 7
            textFromValue: (value, locale) => "#" + value
            valueFromText: (text, locale) => Number(text.replace("#", ""))
        }
    }

    function test_locale() {
        const row = createTemporaryObject(germanComponent, testCase);
        compare(row.displayText, "12.345");
        compare(spinBox(row).locale.name, "de_DE");
        const formatted = createTemporaryObject(formattedComponent, testCase);
        compare(formatted.displayText, "#7");
        compare(formatted.valueFromText("#12", formatted.locale), 12);
    }

    function test_focus_data() {
        return [{ tag: "desktop", mobile: false }, { tag: "phone", mobile: true }];
    }

    function test_focus(data) {
        Tessera.Settings.isMobile = data.mobile;
        const chain = createTemporaryObject(chainComponent, testCase);
        compare(chain.row.focusPolicy, data.mobile ? Qt.StrongFocus : Qt.NoFocus);
        chain.before.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        // Either the row passes focus on or the spin box takes it itself.
        tryVerify(() => chain.row.fieldActiveFocus);

        chain.before.forceActiveFocus();
        mouseClick(chain.row, chain.row.width / 2, chain.row.topPadding + 2);
        tryVerify(() => chain.row.fieldActiveFocus);
    }

    function test_sideItems_data() {
        return [{ tag: "leading", side: "leading" }, { tag: "trailing", side: "trailing" }];
    }

    // A side item sits beside the spin box with a small gap; hidden it takes no room, shown again
    // it comes back.
    function test_sideItems(data) {
        const row = createTemporaryObject(rowComponent, testCase);
        const box = spinBox(row);
        waitForItemPolished(row.contentItem);
        const plainWidth = box.width;
        const plainX = box.x;
        const item = createTemporaryObject(sideComponent, testCase);
        row[data.side] = item;
        waitForItemPolished(row.contentItem);
        const room = 30 + Tessera.Units.smallSpacing + Tessera.Units.smallSpacing;
        compare(box.width, plainWidth - room);
        compare(box.x, data.side === "leading" ? plainX + room : plainX);
        compare(item.width, 30);
        const boxInRow = box.mapToItem(row, 0, 0);
        const itemInRow = item.mapToItem(row, 0, 0);
        if (data.side === "leading") {
            compare(itemInRow.x + 30 + room - 30, boxInRow.x);
        } else {
            compare(itemInRow.x, boxInRow.x + box.width + room - 30);
        }
        compare(itemInRow.y + item.height / 2, boxInRow.y + box.height / 2);

        item.visible = false;
        waitForItemPolished(row.contentItem);
        compare(box.width, plainWidth);
        compare(box.x, plainX);

        item.visible = true;
        waitForItemPolished(row.contentItem);
        verify(item.visible);
        compare(box.width, plainWidth - room);
    }

    function test_statusAndDescription() {
        const row = createTemporaryObject(rowComponent, testCase);
        const line = find(row.contentItem, item => item instanceof FormInlineMessage);
        verify(!line.visible);
        compare(row.Accessible.description, "");
        row.statusMessage = "Too many";
        row.status = Tessera.MessageType.Warning;
        verify(line.visible);
        compare(line.type, Tessera.MessageType.Warning);
        compare(line.Layout.topMargin, Tessera.Units.smallSpacing);
        row.description = "Between 0 and 99";
        compare(row.Accessible.description, "Between 0 and 99");
        const description = find(row.contentItem, item => item.text === "Between 0 and 99");
        verify(description.visible);
        waitForItemPolished(row.contentItem);
        compare(description.color, Tessera.Theme.disabledTextColor);
        verify(description.y > line.y);
    }
}

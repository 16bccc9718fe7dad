import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import vantiletest.models

// Run with -reverse: entry rows in a right-to-left application.
TestCase {
    id: testCase
    name: "FormEntryRightToLeft"
    width: 500
    height: 400
    visible: true
    when: windowShown

    // As a right-to-left application lays out its window.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: textFieldComponent
        FormTextFieldDelegate {
            width: 400
            label: "Name"
            maximumLength: 10
            statusMessage: "Required"
            property alias button: button
            trailing: Button {
                id: button
                text: "Pick"
            }
        }
    }

    Component {
        id: passwordComponent
        FormPasswordFieldDelegate {
            width: 400
            label: "Password"
            showPasswordQuality: true
            text: "kq7"
        }
    }

    // Nothing beyond the field until the parts are asked for.
    Component {
        id: plainTextFieldComponent
        FormTextFieldDelegate {
            width: 400
            label: "Name"
            text: "abc"
            property alias button: button
            trailing: Button {
                id: button
                text: "Pick"
            }
        }
    }

    Component {
        id: plainPasswordComponent
        FormPasswordFieldDelegate {
            width: 400
            label: "Password"
            text: "abc"
        }
    }

    Component {
        id: spinBoxComponent
        FormSpinBoxDelegate {
            width: 400
            label: "Count"
            property alias side: side
            leading: Rectangle {
                id: side
                implicitWidth: 30
                implicitHeight: 20
            }
        }
    }

    function init() {
        if (Qt.application.layoutDirection !== Qt.RightToLeft) {
            skip("runs in a right-to-left application (-reverse)");
        }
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

    function test_textFieldMirrored() {
        const row = createTemporaryObject(textFieldComponent, testCase);
        waitForItemPolished(row.contentItem);
        const field = find(row.contentItem, item => item instanceof TextField);
        // The trailing item follows the field in reading order: to its left.
        const fieldStart = field.mapToItem(row, 0, 0).x;
        const buttonEnd = row.button.mapToItem(row, row.button.width, 0).x;
        compare(fieldStart - buttonEnd, Tessera.Units.smallSpacing);
        // The counter ends the label line: at its left.
        const counter = find(row.contentItem, item => item.text === "0/10");
        const label = find(row.contentItem, item => item.text === "Name" && item.visible);
        verify(counter.mapToItem(row, 0, 0).x < label.mapToItem(row, 0, 0).x);
        // The status icon stands first: at the right.
        const message = find(row.contentItem, item => item instanceof FormInlineMessage);
        const icon = message.children[0].children[0];
        const text = message.children[0].children[1];
        verify(icon.mapToItem(message, 0, 0).x > text.mapToItem(message, 0, 0).x);
    }

    function test_barsFillFromTheRight() {
        const row = createTemporaryObject(passwordComponent, testCase);
        const loader = find(row.contentItem, item => item.objectName === "passwordQuality");
        tryVerify(() => loader.item !== null);
        waitForItemPolished(loader.item);
        const bars = Array.from(loader.item.children).filter(item => item instanceof Rectangle);
        // The first quarter stands at the right and fills from its right edge.
        verify(bars[0].x > bars[3].x);
        const fill = bars[0].children[0];
        verify(fill.width > 0 && fill.width < bars[0].width);
        compare(fill.x, bars[0].width - fill.width);
    }

    // The leading item comes first in reading order: at the right of the spin box.
    function test_spinBoxLeadingOnTheRight() {
        const row = createTemporaryObject(spinBoxComponent, testCase);
        waitForItemPolished(row.contentItem);
        const box = find(row.contentItem, item => item instanceof SpinBox);
        const boxEnd = box.mapToItem(row, box.width, 0).x;
        const sideStart = row.side.mapToItem(row, 0, 0).x;
        compare(sideStart - boxEnd, 2 * Tessera.Units.smallSpacing);
        compare(row.side.mapToItem(row, row.side.width, 0).x, row.width - row.rightPadding);
    }

    function leftEdge(item) {
        return item.mapToItem(testCase, 0, 0).x;
    }

    function rightEdge(item) {
        return item.mapToItem(testCase, item.width, 0).x;
    }

    function test_partsMadeLaterMirrored_data() {
        return [
            { tag: "text field", component: plainTextFieldComponent, password: false },
            { tag: "password", component: plainPasswordComponent, password: true },
        ];
    }

    // Parts made after the row: the counter, the status line and the phone parts stand where
    // they would have stood from the start, mirrored.
    function test_partsMadeLaterMirrored(data) {
        const row = createTemporaryObject(data.component, testCase);
        waitForItemPolished(row.contentItem);
        const field = find(row.contentItem, item => item instanceof TextField);
        const label = find(row.contentItem, item => item.text === row.label && item.visible);

        row.maximumLength = 10;
        const counter = find(row.contentItem, item => item.text === "3/10");
        verify(counter.visible);
        waitForItemPolished(row.contentItem);
        verify(rightEdge(counter) <= leftEdge(label), "the counter at the left of the label");

        row.statusMessage = "Required";
        const message = find(row.contentItem, item => item instanceof FormInlineMessage);
        verify(message.visible);
        waitForItemPolished(row.contentItem);
        verify(message.mapToItem(row, 0, 0).y >= field.mapToItem(row, 0, field.height).y, "under the field");
        const icon = message.children[0].children[0];
        const text = message.children[0].children[1];
        verify(leftEdge(icon) > leftEdge(text), "the status icon at the right");

        Tessera.Settings.isMobile = true;
        const summary = find(row.contentItem, item => item.objectName === "summaryValue").parent;
        const editIcon = find(row.contentItem, item => item.source === "edit-symbolic");
        verify(summary.visible);
        verify(editIcon.visible);
        waitForItemPolished(row.contentItem);
        compare(rightEdge(summary), row.width - row.rightPadding);
        verify(rightEdge(editIcon) <= leftEdge(summary), "the edit icon at the left of the summary");
        if (!data.password) {
            verify(rightEdge(row.button) <= leftEdge(summary), "the side item at the left of the summary");
            verify(rightEdge(editIcon) <= leftEdge(row.button), "the edit icon at the left of the side item");
        }

        mouseClick(row);
        tryVerify(() => row.fieldActiveFocus);
        const done = find(row.contentItem, item => item.objectName === "_mobileDoneButton");
        verify(done.visible);
        waitForItemPolished(row.contentItem);
        compare(rightEdge(field), row.width - row.rightPadding);
        compare(leftEdge(done), row.leftPadding);
        verify(rightEdge(done) <= leftEdge(data.password ? field : row.button), "the Done button at the far left");
    }

    MirroringProbe {
        id: mirroringProbe
    }

    // The scene is laid out mirrored exactly in a right-to-left run.
    function test_sceneMirrored() {
        waitForItemPolished(mirroringProbe)
        compare(mirroringProbe.laidOutMirrored, Qt.application.layoutDirection === Qt.RightToLeft)
    }
}

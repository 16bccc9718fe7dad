import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.vantile.formcard

// The module's dialogs on the rounded dialog background show its rounding at all four corners:
// nothing of a title band or button box covers them.
TestCase {
    id: testCase
    name: "DialogCorners"
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: darkWindowComponent
        ApplicationWindow {
            width: 700
            height: 600
            visible: true
            // Black under every style: Imagine's window draws an image of its own over the colour.
            background: Rectangle {
                color: "black"
            }
        }
    }

    Component {
        id: comboBoxComponent
        FormComboBoxDelegate {
            width: 400
            text: "Fruit"
            displayMode: FormComboBoxDelegate.Dialog
            model: ["Apple", "Banana", "Cherry"]
        }
    }

    Component {
        id: cardDialogComponent
        FormCardDialog {
            title: "Dialog"
            standardButtons: Dialog.Ok | Dialog.Cancel
            dim: false

            AbstractFormDelegate {
                contentItem: Item { implicitHeight: 60 }
            }
        }
    }

    function openComboBoxDialog(window) {
        const row = createTemporaryObject(comboBoxComponent, window.contentItem);
        mouseClick(row);
        const dialog = row._selectionDialogItem;
        verify(dialog);
        dialog.dim = false;
        return dialog;
    }

    function openCardDialog(window) {
        const dialog = createTemporaryObject(cardDialogComponent, window.contentItem);
        dialog.open();
        return dialog;
    }

    // Waits until nothing in item's tree is still to be laid out: a grab then shows every part
    // in its place.
    function waitForLaidOut(item) {
        const pending = target => isPolishScheduled(target) || Array.prototype.some.call(target.children, pending);
        tryVerify(() => !pending(item), 5000, "laid out");
    }

    function test_roundedCorners_data() {
        return [
            { tag: "combo box dialog", open: openComboBoxDialog },
            { tag: "card dialog with buttons", open: openCardDialog },
        ];
    }

    function test_roundedCorners(data) {
        const window = createTemporaryObject(darkWindowComponent, testCase);
        tryCompare(window, "active", true);
        const dialog = data.open(window);
        tryCompare(dialog, "opened", true);
        verify(dialog.background.radius > 4);
        verify(dialog.header && dialog.header.visible);
        waitForLaidOut(window.contentItem);
        const image = grabImage(window.contentItem);
        const left = dialog.x + 1;
        const right = dialog.x + dialog.width - 2;
        const top = dialog.y + 1;
        const bottom = dialog.y + dialog.height - 2;
        // Inside the dialog's rectangle, outside its rounding: the window shows through.
        for (const [x, y] of [[left, top], [right, top], [left, bottom], [right, bottom]]) {
            const pixel = image.pixel(x, y);
            verify(pixel.r < 0.3 && pixel.g < 0.3 && pixel.b < 0.3, "corner " + x + "," + y + ": " + pixel);
        }
        // And the dialog itself is drawn, along its top and bottom edges.
        for (const y of [dialog.y + 3, dialog.y + dialog.height - 4]) {
            const middle = image.pixel(dialog.x + dialog.width / 2, y);
            verify(middle.r > 0.5, "edge at " + y + ": " + middle);
        }
        // The combo box's dialog destroys itself once closed.
        closedSpy.clear();
        closedSpy.target = dialog;
        dialog.close();
        closedSpy.wait();
    }

    SignalSpy {
        id: closedSpy
        signalName: "closed"
    }
}

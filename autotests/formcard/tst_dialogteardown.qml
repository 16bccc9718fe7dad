import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.vantile.formcard

// The module's dialogs, still open when what holds them goes (their window, the page they are
// declared in, the combo box row that opened them), close and go with it without a word.
TestCase {
    id: testCase
    name: "DialogTeardown"
    when: windowShown

    // Becomes null once the object it holds is destroyed.
    property QtObject watched: null
    // The window of the case, which cleanup() takes away when the case stopped early.
    property QtObject caseWindow: null

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        if (caseWindow)
            caseWindow.destroy();
    }

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 700
            height: 600
            visible: true
        }
    }

    // What an application's page holds: the row or the dialog it declares.
    Component {
        id: pageComponent
        Item {
            anchors.fill: parent
        }
    }

    Component {
        id: cardDialogComponent
        FormCardDialog {
            title: "Dialog"
            standardButtons: Dialog.Ok | Dialog.Cancel

            AbstractFormDelegate {
                contentItem: Item { implicitHeight: 60 }
            }
        }
    }

    Component {
        id: scrollingCardDialogComponent
        FormCardDialog {
            title: "Scrolling"
            standardButtons: Dialog.Ok

            Repeater {
                model: 40
                AbstractFormDelegate {
                    contentItem: Item { implicitHeight: 30 }
                }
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
        id: spyComponent
        SignalSpy {}
    }

    function openCardDialog(component, page) {
        const dialog = component.createObject(page);
        dialog.open();
        return dialog;
    }

    function openComboBoxDialog(page) {
        const row = comboBoxComponent.createObject(page) as FormComboBoxDelegate;
        mouseClick(row);
        return row._selectionDialogItem;
    }

    function test_openWhenHolderGoes_data() {
        const rows = [];
        for (const holder of ["window", "page"]) {
            rows.push({ tag: "card dialog, " + holder + " goes", holder: holder,
                        open: page => openCardDialog(cardDialogComponent, page) });
            rows.push({ tag: "scrolling card dialog, " + holder + " goes", holder: holder,
                        open: page => openCardDialog(scrollingCardDialogComponent, page) });
            rows.push({ tag: "combo box dialog, " + holder + " goes", holder: holder, open: openComboBoxDialog });
        }
        return rows;
    }

    function test_openWhenHolderGoes(data) {
        const window = windowComponent.createObject(null);
        caseWindow = window;
        tryCompare(window, "active", true);
        const page = pageComponent.createObject(window.contentItem);
        const dialog = data.open(page);
        verify(dialog);
        const closed = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "closed" });
        tryCompare(dialog, "opened", true);

        watched = data.holder === "window" ? window : page;
        watched.destroy();
        tryCompare(testCase, "watched", null);
        compare(closed.count, 1);
        if (data.holder === "page") {
            // Gone with it, its modal overlay too: nothing is left to take the window's input.
            tryVerify(() => window.Overlay.overlay.children.length === 0);
            watched = window;
            window.destroy();
            tryCompare(testCase, "watched", null);
        }
    }
}

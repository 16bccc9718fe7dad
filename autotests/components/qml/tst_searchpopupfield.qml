import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components

TestCase {
    id: testCase

    name: "SearchPopupField"
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: windowComponent

        QQC2.ApplicationWindow {
            property alias field: field
            property alias before: before

            width: 400
            height: 800
            visible: true

            QQC2.Button {
                id: before
                text: "Before"
            }

            Components.SearchPopupField {
                id: field
                x: 20
                y: 100
                width: 300

                ListView {
                    model: 30
                    delegate: QQC2.ItemDelegate {
                        required property int index
                        text: "Result " + index
                    }
                }
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function createWindow() {
        const window = createTemporaryObject(windowComponent, testCase);
        verify(window);
        tryCompare(window, "active", true);
        return window;
    }

    function openPopup(field) {
        field.searchField.forceActiveFocus();
        tryCompare(field.popup, "opened", true);
    }

    function test_autoAccept() {
        const window = createWindow();
        const field = window.field;
        verify(field.autoAccept);
        const accepted = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "accepted" });
        openPopup(field);
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        compare(field.text, "ab");
        compare(accepted.count, 0);
        keyClick(Qt.Key_C);
        compare(field.text, "abc");
        compare(accepted.count, 1);
    }

    function test_returnWithoutAutoAccept() {
        const window = createWindow();
        const field = window.field;
        field.autoAccept = false;
        compare(field.searchField.autoAccept, false);
        const accepted = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "accepted" });
        openPopup(field);
        keyClick(Qt.Key_X);
        compare(accepted.count, 0);
        keyClick(Qt.Key_Return);
        compare(accepted.count, 1);
        verify(field.popup.opened);
        keyClick(Qt.Key_Backspace);
        compare(field.text, "");
        keyClick(Qt.Key_Return);
        compare(accepted.count, 1);
        tryCompare(field.popup, "visible", false);
    }

    function test_tabOpens() {
        const window = createWindow();
        const field = window.field;
        window.before.forceActiveFocus();
        verify(!field.popup.visible);
        keyClick(Qt.Key_Tab);
        tryCompare(field.searchField, "activeFocus", true);
        tryCompare(field.popup, "opened", true);
        // The field sits in the pop-up's top row now.
        verify(field.searchField.parent !== field.contentItem);
        tryCompare(field.popup, "y", field.popup.yOffset);
        tryCompare(field.popup, "height", field.popup.realisticHeight);
        compare(field.popup.background.opacity, 1);
    }

    function test_yOffset_data() {
        return [
            { tag: "room below", fieldY: 100, windowHeight: 800 },
            { tag: "near the bottom", fieldY: 700, windowHeight: 800 },
            { tag: "at the top", fieldY: 0, windowHeight: 800 },
            { tag: "short window", fieldY: 50, windowHeight: 200 },
        ];
    }

    function test_yOffset(data) {
        const window = createWindow();
        window.height = data.windowHeight;
        const field = window.field;
        field.y = data.fieldY;
        tryCompare(window, "height", data.windowHeight);
        const popup = field.popup;
        const overlay = window.QQC2.Overlay.overlay;
        tryCompare(overlay, "height", data.windowHeight);
        const fieldHeight = field.searchField.implicitHeight;
        const realistic = Math.min(fieldHeight + 20 * Tessera.Units.gridUnit, overlay.height - popup.topMargin - popup.bottomMargin);
        compare(popup.realisticHeight, realistic);
        const sceneY = field.mapToItem(null, 0, 0).y;
        const expected = Math.max(-sceneY, Math.min(0, overlay.height - sceneY - realistic)) + popup.searchFieldY;
        tryCompare(popup, "yOffset", expected);
        openPopup(field);
        tryCompare(popup, "y", expected);
        // It fits the window and never leaves it at the top.
        const top = sceneY + popup.y;
        verify(top >= -0.5, "top " + top);
        verify(top + popup.height <= overlay.height + 0.5, "bottom " + (top + popup.height));
    }

    function test_closing_data() {
        return [
            { tag: "escape" },
            { tag: "hiding the control" },
        ];
    }

    function test_closing(data) {
        const window = createWindow();
        const field = window.field;
        openPopup(field);
        if (data.tag === "escape") {
            keyClick(Qt.Key_Escape);
        } else {
            field.visible = false;
        }
        tryCompare(field.popup, "visible", false);
        compare(field.searchField.parent, field.contentItem);
        compare(field.popup.height, field.popup.collapsedHeight);
        compare(field.popup.background.opacity, 0);
        compare(field.searchField.background.opacity, 1);
    }
}

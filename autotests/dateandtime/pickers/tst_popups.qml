import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.vantile.dateandtime

TestCase {
    id: testCase

    name: "Popups"
    width: 600
    height: 700
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: datePopupComponent
        DatePopup {}
    }

    Component {
        id: timePopupComponent
        TimePopup {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function findChild(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findChild(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    // The signals of a popup in the order they come, with value as each one finds it.
    function record(popup, names) {
        const events = [];
        for (const name of names)
            popup[name].connect(() => events.push(name + (isNaN(popup.value.getTime()) ? " invalid" : " " + popup.value.getTime())));
        return events;
    }

    function openPopup(component, properties) {
        const popup = createTemporaryObject(component, testCase, properties);
        popup.open();
        tryCompare(popup, "opened", true);
        // The button box places its buttons when it is polished.
        if (popup.footer)
            waitForItemPolished(popup.footer.contentItem);
        return popup;
    }

    // The dimming rectangle of the window's overlay, when there is one.
    function dimmer() {
        const overlay = testCase.Overlay.overlay;
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i];
            if (child.color !== undefined && Qt.colorEqual(child.color, Qt.rgba(0, 0, 0, 0.3)))
                return child;
        }
        return null;
    }

    // A modal popup dims the window, fading in and out.
    function test_modalOverlay_data() {
        return [
            {tag: "date", component: datePopupComponent},
            {tag: "time", component: timePopupComponent},
        ];
    }

    function test_modalOverlay(data) {
        const popup = createTemporaryObject(data.component, testCase, {modal: true});
        popup.open();
        const dim = dimmer();
        verify(dim);
        // Still fading in when open() returns.
        verify(dim.opacity < 1, dim.opacity);
        tryCompare(dim, "opacity", 1);
        verify(dim.visible);
        popup.close();
        verify(dim.opacity > 0, dim.opacity);
        tryVerify(() => !dimmer() || dimmer().opacity === 0 || !dimmer().visible);
        tryCompare(popup, "visible", false);
    }

    function test_dateSelect() {
        const popup = openPopup(datePopupComponent, {value: new Date(2026, 2, 15)});
        const events = record(popup, ["accepted", "rejected", "cancelled", "reset"]);
        popup.contentItem.selectedDate = new Date(2026, 3, 2);
        mouseClick(findChild(popup.footer, "selectButton"));
        compare(events, ["accepted " + new Date(2026, 3, 2).getTime()]);
        tryCompare(popup, "visible", false);
    }

    function test_dateCancel() {
        const popup = openPopup(datePopupComponent, {value: new Date(NaN)});
        const today = new Date();
        compare(popup.contentItem.selectedDate.getDate(), today.getDate());
        const events = record(popup, ["accepted", "rejected", "cancelled", "reset"]);
        mouseClick(findChild(popup.footer, "cancelButton"));
        compare(events, ["cancelled invalid", "rejected invalid"]);
        tryCompare(popup, "visible", false);
    }

    function test_dateReset() {
        const popup = openPopup(datePopupComponent, {value: new Date(2026, 2, 15), resettable: true});
        const events = record(popup, ["accepted", "rejected", "cancelled", "reset"]);
        const reset = popup.footer.standardButton(DialogButtonBox.Reset);
        verify(reset);
        mouseClick(reset);
        compare(events, ["reset invalid"]);
        verify(isNaN(popup.value.getTime()));
        tryCompare(popup, "visible", false);
    }

    function test_dateAutoAccept() {
        const popup = openPopup(datePopupComponent, {value: new Date(2026, 2, 15), autoAccept: true});
        verify(!popup.footer.visible);
        compare(popup.leftPadding, 0);
        compare(popup.topPadding, 0);
        const events = record(popup, ["accepted"]);
        popup.contentItem.datePicked(new Date(2026, 2, 20));
        compare(events, ["accepted " + new Date(2026, 2, 20).getTime()]);
        verify(popup.visible);
    }

    function test_timeSelect_data() {
        return [
            {tag: "08:30", value: new Date(2026, 2, 15, 8, 30), hours: 8, minutes: 30},
            {tag: "00:00", value: new Date(2026, 2, 15, 0, 0), hours: 0, minutes: 0},
        ];
    }

    function test_timeSelect(data) {
        const popup = openPopup(timePopupComponent, {value: data.value});
        const events = record(popup, ["accepted", "rejected", "cancelled", "reset"]);
        const select = popup.standardButton(Dialog.Apply);
        compare(select.text, "Select");
        mouseClick(select);
        compare(events, ["accepted " + data.value.getTime()]);
        compare(popup.value.getHours(), data.hours);
        compare(popup.value.getMinutes(), data.minutes);
        tryCompare(popup, "visible", false);
    }

    // Select keeps the caller's date, also one set after creation.
    function test_timeKeepsDate() {
        const popup = createTemporaryObject(timePopupComponent, testCase);
        popup.value = new Date(2030, 5, 7, 14, 45);
        popup.open();
        tryCompare(popup, "opened", true);
        popup.contentItem.hours = 9;
        mouseClick(popup.standardButton(Dialog.Apply));
        compare(popup.value.getTime(), new Date(2030, 5, 7, 9, 45).getTime());
    }

    function test_timeCancelAndReset() {
        const value = new Date(2026, 2, 15, 8, 30);
        let popup = openPopup(timePopupComponent, {value: value});
        let events = record(popup, ["accepted", "rejected", "cancelled", "reset"]);
        mouseClick(popup.standardButton(Dialog.Cancel));
        compare(events, ["cancelled " + value.getTime(), "rejected " + value.getTime()]);
        tryCompare(popup, "visible", false);

        popup = openPopup(timePopupComponent, {value: value, resettable: true});
        events = record(popup, ["accepted", "rejected", "cancelled", "reset"]);
        mouseClick(popup.standardButton(Dialog.Reset));
        compare(events, ["reset invalid"]);
        tryCompare(popup, "visible", false);
    }

    Component {
        id: darkWindowComponent
        ApplicationWindow {
            width: 700
            height: 700
            visible: true
            // Under every style: Imagine's window draws an image of its own over the colour.
            background: Rectangle {
                color: "black"
            }
        }
    }

    // The popup shows the rounding of its background at all four corners: nothing of its
    // header or footer covers them.
    function test_roundedCorners_data() {
        return [
            { tag: "date popup", component: datePopupComponent },
            { tag: "time popup", component: timePopupComponent },
        ];
    }

    function test_roundedCorners(data) {
        const window = createTemporaryObject(darkWindowComponent, testCase);
        tryCompare(window, "active", true);
        const popup = createTemporaryObject(data.component, window.Overlay.overlay,
                                            { x: 40, y: 40, modal: false, dim: false });
        popup.open();
        tryCompare(popup, "opened", true);
        verify(popup.background.radius > 4);
        waitForRendering(window.contentItem);
        const image = grabImage(window.contentItem);
        const left = popup.x + 1;
        const right = popup.x + popup.width - 2;
        const top = popup.y + 1;
        const bottom = popup.y + popup.height - 2;
        // Inside the popup's rectangle, outside its rounding: the window shows through.
        for (const [x, y] of [[left, top], [right, top], [left, bottom], [right, bottom]]) {
            const pixel = image.pixel(x, y);
            verify(pixel.r < 0.3 && pixel.g < 0.3 && pixel.b < 0.3, "corner " + x + "," + y + ": " + pixel);
        }
        // And the popup itself is drawn.
        const middle = image.pixel(popup.x + popup.width / 2, popup.y + 3);
        verify(middle.r > 0.5, "top edge " + middle);
        // Gone before its window.
        popup.close();
        tryCompare(popup, "visible", false);
        popup.destroy();
        tryVerify(() => window.Overlay.overlay.children.length === 0);
    }

    Component {
        id: greenWindowComponent
        ApplicationWindow {
            width: 700
            height: 700
            visible: true
            // Under every style: Imagine's window draws an image of its own over the colour.
            background: Rectangle {
                color: "#00ff00"
            }
        }
    }

    // Nothing of the date popup draws outside it, on any page of its picker: the strips' pages
    // above, below and beside the one shown stay hidden.
    function test_nothingOutside_data() {
        return [
            { tag: "days", page: 0 },
            { tag: "months", page: 1 },
            { tag: "years", page: 2 },
        ];
    }

    function test_nothingOutside(data) {
        const window = createTemporaryObject(greenWindowComponent, testCase);
        tryCompare(window, "active", true);
        const popup = createTemporaryObject(datePopupComponent, window.Overlay.overlay,
                                            { x: 40, y: 40, modal: false, dim: false });
        popup.open();
        tryCompare(popup, "opened", true);
        const pickerView = findChild(popup.contentItem, "pickerView");
        pickerView.currentIndex = data.page;
        const list = pickerView.contentItem;
        tryVerify(() => Math.abs(list.contentX - list.originX - data.page * pickerView.width) < 0.5);
        waitForRendering(window.contentItem);
        const image = grabImage(window.contentItem);
        // Beyond the popup and its shadow the window shows, green, everywhere.
        const margin = 40;
        const drawn = [];
        for (let y = 0; y < window.contentItem.height; y += 3) {
            for (let x = 0; x < window.contentItem.width; x += 3) {
                if (x > popup.x - margin && x < popup.x + popup.width + margin
                        && y > popup.y - margin && y < popup.y + popup.height + margin)
                    continue;
                const pixel = image.pixel(x, y);
                if (pixel.r > 0.1 || pixel.g < 0.9 || pixel.b > 0.1)
                    drawn.push(x + "," + y);
            }
        }
        compare(drawn.slice(0, 5), []);
        popup.close();
        tryCompare(popup, "visible", false);
        popup.destroy();
        tryVerify(() => window.Overlay.overlay.children.length === 0);
    }

    // Becomes null once the object it holds is destroyed.
    property QtObject watched: null

    // A popup still open when its window goes, as the date row makes them (the window is
    // their object parent), goes with it without a word, closing on the way.
    function test_openWhenWindowGoes_data() {
        const rows = [];
        for (const kind of ["date", "time"]) {
            for (const modal of [false, true])
                rows.push({ tag: kind + (modal ? ", modal" : ""), component: kind === "date" ? datePopupComponent : timePopupComponent, modal: modal });
        }
        return rows;
    }

    function test_openWhenWindowGoes(data) {
        const window = greenWindowComponent.createObject(null);
        const popup = data.component.createObject(window, { modal: data.modal });
        const closed = createTemporaryObject(spyComponent, testCase, { target: popup, signalName: "closed" });
        popup.open();
        tryCompare(popup, "opened", true);
        waitForRendering(window.contentItem);
        watched = window;
        window.destroy();
        tryCompare(testCase, "watched", null);
        compare(closed.count, 1);
    }
}

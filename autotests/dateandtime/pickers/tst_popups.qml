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

    // What went with the window: every item of its popup at the time, which must all go.
    property var windowParts: []

    // Every item below item, as it stands now.
    function descendants(item) {
        const all = [];
        const walk = parent => {
            for (let i = 0; i < parent.children.length; ++i) {
                all.push(parent.children[i]);
                walk(parent.children[i]);
            }
        };
        walk(item);
        return all;
    }

    function destroyWindow(window, popup) {
        windowParts = descendants(popup.contentItem.parent);
        watched = window;
        window.destroy();
    }

    // Tells when the window of a popup is to go once the popup has opened: at once, or after
    // the given number of milliseconds, while the popup's parts may still be coming.
    Component {
        id: windowRemoverComponent

        Connections {
            id: remover

            property int delay: -1

            signal due()

            function onOpened() {
                if (remover.delay < 0)
                    remover.due();
                else
                    remover.timer.start();
            }

            property Timer timer: Timer {
                interval: Math.max(0, remover.delay)
                onTriggered: remover.due()
            }
        }
    }

    // A popup still open when its window goes, as the date row makes them (the window is
    // their object parent), goes with it without a word, closing on the way: whether the
    // window goes while the popup opens, as soon as it has opened, a moment later or once it
    // is drawn. Its parts are gone before the test ends, so that what they do on the way is
    // seen.
    function test_openWhenWindowGoes_data() {
        const rows = [];
        const whens = [
            { name: "while it opens", opening: true },
            { name: "as it opens", delay: -1 },
            { name: "right after it opens", delay: 0 },
            { name: "10 ms after it opens", delay: 10 },
            { name: "50 ms after it opens", delay: 50 },
            { name: "once drawn", drawn: true },
        ];
        for (const kind of ["date", "time"]) {
            for (const modal of [false, true]) {
                for (const when of whens) {
                    rows.push({ tag: kind + (modal ? ", modal, " : ", ") + when.name,
                                component: kind === "date" ? datePopupComponent : timePopupComponent,
                                modal: modal, delay: when.delay, opening: !!when.opening, drawn: !!when.drawn });
                }
            }
        }
        return rows;
    }

    function test_openWhenWindowGoes(data) {
        const window = greenWindowComponent.createObject(null);
        const popup = data.component.createObject(window, { modal: data.modal });
        const closed = createTemporaryObject(spyComponent, testCase, { target: popup, signalName: "closed" });
        watched = window;
        if (data.delay !== undefined) {
            const remover = createTemporaryObject(windowRemoverComponent, testCase, { target: popup, delay: data.delay });
            remover.due.connect(() => destroyWindow(window, popup));
        }
        popup.open();
        if (data.opening) {
            verify(popup.visible);
            destroyWindow(window, popup);
        } else if (data.drawn) {
            tryCompare(popup, "opened", true);
            const swapped = createTemporaryObject(spyComponent, testCase, { target: window, signalName: "frameSwapped" });
            window.contentItem.update();
            swapped.wait();
            swapped.target = null;
            destroyWindow(window, popup);
        }
        tryCompare(testCase, "watched", null);
        compare(closed.count, 1);
        // A destroyed object no longer answers: its properties read as undefined.
        tryVerify(() => windowParts.every(item => item.objectName === undefined), 5000,
                  "some of the popup's " + windowParts.length + " items are still there");
        verify(windowParts.length > 0);
    }

    // The month models of a picker's pages still being made (in the background) now.
    function pendingMonthModels(picker) {
        const pending = [];
        const walk = item => {
            for (let i = 0; i < item.resources.length; ++i) {
                const resource = item.resources[i];
                if (resource.objectName === "monthModelLoader" && resource.object === null)
                    pending.push(resource);
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i]);
        };
        walk(picker);
        return pending;
    }

    // Runs action as it goes: destroyed right before the object whose going a test watches,
    // it runs in the same pass of deferred deletions, with no timer or frame in between.
    Component {
        id: lastWordsComponent
        QtObject {
            property var action
            Component.onDestruction: action()
        }
    }

    // Marks, as it goes with its parent, that the parent has begun to go.
    Component {
        id: goingMarkerComponent
        QtObject {
            property var went
            Component.onDestruction: went()
        }
    }

    Component {
        id: windowPickerComponent
        DatePicker {
            width: 400
            height: 500
        }
    }

    // How many month models were made once their page had begun to go.
    property int madeAfterGoing: 0

    // Nothing of a month page is made once the page, its picker, its popup or its window has
    // begun to go, also when the page's month model was still being made then: it would be
    // made with a picker that is gone and make its day cells there.
    function test_noMonthModelAfterGoing_data() {
        return [
            { tag: "window goes", goes: "window", modal: false },
            { tag: "window goes, modal", goes: "window", modal: true },
            { tag: "popup goes", goes: "popup", modal: true },
            { tag: "picker goes", goes: "picker" },
            { tag: "pages let go", goes: "pages" },
        ];
    }

    function test_noMonthModelAfterGoing(data) {
        const window = createTemporaryObject(greenWindowComponent, testCase);
        let popup = null;
        let picker = null;
        if (data.goes === "picker") {
            picker = windowPickerComponent.createObject(window.contentItem);
        } else {
            popup = datePopupComponent.createObject(window, { modal: !!data.modal, value: new Date(2026, 2, 15) });
            popup.open();
            tryCompare(popup, "opened", true);
            picker = popup.contentItem;
        }
        tryVerify(() => findChild(picker, "monthPathView").count > 0 && pendingMonthModels(picker).length === 0);

        madeAfterGoing = 0;
        let going = false;
        let pending = [];
        // Moves the picker years away, so that its new month pages make their models, then
        // watches those models.
        const startMonthPages = () => {
            picker.selectedDate = new Date(picker.selectedDate.getFullYear() + 5, 6, 15);
            pending = pendingMonthModels(picker);
            for (const loader of pending) {
                loader.objectChanged.connect(() => {
                    if (going && loader.object)
                        ++testCase.madeAfterGoing;
                });
            }
        };
        const markGoing = () => going = true;

        if (data.goes === "pages") {
            startMonthPages();
            // Years away again: the pages just made are let go while their models are made.
            picker.selectedDate = new Date(picker.selectedDate.getFullYear() + 5, 6, 15);
            going = true;
        } else {
            const goer = { window: window, popup: popup, picker: picker }[data.goes];
            // Begun to go: the window as its items go, before its popup does.
            goingMarkerComponent.createObject(data.goes === "window" ? window.contentItem : goer, { went: markGoing });
            const lastWords = lastWordsComponent.createObject(null, { action: startMonthPages });
            watched = goer;
            lastWords.destroy();
            goer.destroy();
            tryCompare(testCase, "watched", null);
            verify(going);
        }
        verify(pending.length > 0, "no month model was being made");
        // Every page let go is gone, with whatever it was still making.
        tryVerify(() => pending.every(loader => loader.objectName === undefined), 5000,
                  "some of the " + pending.length + " pages let go are still there");
        compare(madeAfterGoing, 0);
    }
}

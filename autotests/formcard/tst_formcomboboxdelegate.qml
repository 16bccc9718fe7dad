import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import vantiletest.models

TestCase {
    id: testCase
    name: "FormComboBoxDelegate"
    width: 600
    height: 500
    visible: true
    when: windowShown

    readonly property var fruits: ["Apple", "Banana", "Cherry", "Date", "Elderberry"]

    Component {
        id: rowComponent
        FormComboBoxDelegate {
            width: 400
            text: "Fruit"
            model: testCase.fruits
        }
    }

    Component {
        id: rolesComponent
        FormComboBoxDelegate {
            width: 400
            text: "Fruit"
            textRole: "name"
            valueRole: "code"
            model: [{ name: "Apple", code: "a" }, { name: "Banana", code: "b" }, { name: "Cherry", code: "c" }]
        }
    }

    // The application keeps the choice in a value of its own.
    Component {
        id: boundComponent
        Item {
            property int choice: 2
            property alias row: row
            FormComboBoxDelegate {
                id: row
                width: 400
                text: "Fruit"
                model: testCase.fruits
                currentIndex: parent.choice
            }
        }
    }

    Component {
        id: windowComponent
        Tessera.ApplicationWindow {
            width: 500
            height: 500
            visible: true
            property alias row: row
            pageStack.initialPage: Tessera.ScrollablePage {
                FormComboBoxDelegate {
                    id: row
                    text: "Fruit"
                    model: testCase.fruits
                    displayMode: FormComboBoxDelegate.Page
                }
            }
        }
    }

    ListModel {
        id: fruitListModel
        ListElement { name: "Apple" }
        ListElement { name: "Banana" }
    }

    ListModel {
        id: fruitPriceModel
        ListElement { name: "Apple"; price: 2 }
        ListElement { name: "Banana"; price: 3 }
    }

    Component {
        id: listModelComponent
        ListModel {
            ListElement { name: "Apple" }
            ListElement { name: "Banana" }
        }
    }

    Component {
        id: itemModelComponent
        NestedListModel {}
    }

    NestedListModel {
        id: fruitItemModel
        rows: [{ text: "Apple" }, { text: "Banana" }]
    }

    Component {
        id: countingModelComponent
        CountingListModel {
            rowCount: 300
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
        id: indicatorComponent
        Rectangle {
            implicitWidth: 20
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
        if (shownEntries)
            shownEntries.close();
        Tessera.Settings.isMobile = false;
        testCase.Window.window.width = 600;
        testCase.Window.window.height = 500;
    }

    function find(item, predicate) {
        if (!item)
            return null;
        if (predicate(item))
            return item;
        for (const child of Array.from(item.children)) {
            const found = find(child, predicate);
            if (found)
                return found;
        }
        return null;
    }

    function comboBox(row) {
        return find(row.contentItem, item => item instanceof ComboBox);
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    // Closed and gone, so that its modal overlay takes no further clicks.
    function closeAndWait(dialog) {
        let gone = false;
        dialog.Component.destruction.connect(() => gone = true);
        dialog.close();
        tryVerify(() => gone);
    }

    function openDialog(row) {
        mouseClick(row);
        const dialog = row._selectionDialogItem;
        verify(dialog);
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function test_defaultModeByFormFactor_data() {
        return [{ tag: "desktop", mobile: false, mode: FormComboBoxDelegate.ComboBox },
                { tag: "phone", mobile: true, mode: FormComboBoxDelegate.Dialog }];
    }

    function test_defaultModeByFormFactor(data) {
        Tessera.Settings.isMobile = data.mobile;
        const row = createTemporaryObject(rowComponent, testCase);
        compare(row.displayMode, data.mode);
        compare(FormComboBoxDelegate.ComboBox, 0);
        compare(FormComboBoxDelegate.Dialog, 1);
        compare(FormComboBoxDelegate.Page, 2);
    }

    function test_modes() {
        const row = createTemporaryObject(rowComponent, testCase, { displayMode: FormComboBoxDelegate.Dialog, currentIndex: 1 });
        const kept = row.background;
        verify(kept instanceof FormDelegateBackground);
        const value = find(row.contentItem, item => item.objectName === "valueLabel");
        const arrow = find(row.contentItem, item => item instanceof FormArrow);
        for (const mode of [FormComboBoxDelegate.ComboBox, FormComboBoxDelegate.Page, FormComboBoxDelegate.Dialog, FormComboBoxDelegate.ComboBox]) {
            row.displayMode = mode;
            const list = mode !== FormComboBoxDelegate.ComboBox;
            compare(row.focusPolicy, list ? Qt.StrongFocus : Qt.NoFocus);
            compare(comboBox(row).focusPolicy, list ? Qt.NoFocus : Qt.StrongFocus);
            compare(comboBox(row).visible, !list);
            compare(value.visible, list);
            compare(arrow.visible, list);
            compare(arrow.direction, Qt.DownArrow);
            compare(row.background, list ? kept : null);
            if (list) {
                verify(row.background.visible);
                compare(value.text, "Banana");
                compare(value.color, Tessera.Theme.disabledTextColor);
            }
        }
    }

    function test_comboBoxMode() {
        const row = createTemporaryObject(rowComponent, testCase);
        const activatedSpy = spy(row, "activated");
        const box = comboBox(row);
        waitForItemPolished(row.contentItem);
        // A press on the title line opens the popup and focuses the combo box.
        mouseClick(row, 20, row.topPadding + 2);
        tryCompare(box.popup, "opened", true);
        verify(box.activeFocus);
        verify(box.popup.contentItem.clip);
        const list = box.popup.contentItem;
        const entry = list.itemAtIndex(3);
        verify(entry);
        compare(entry.text, "Date");
        mouseClick(entry);
        tryCompare(box.popup, "visible", false);
        compare(row.currentIndex, 3);
        compare(row.currentText, "Date");
        compare(activatedSpy.count, 1);
        compare(activatedSpy.signalArguments[0][0], 3);
    }

    function test_dialog() {
        const row = createTemporaryObject(rowComponent, testCase, { displayMode: FormComboBoxDelegate.Dialog, currentIndex: 2 });
        const activatedSpy = spy(row, "activated");
        const dialog = openDialog(row);
        compare(dialog.parent, Overlay.overlay);
        verify(dialog.modal);
        compare(dialog.title, "Fruit");
        const list = find(dialog.contentItem, item => item.objectName === "selectionList");
        compare(list.currentIndex, 2);
        tryVerify(() => list.itemAtIndex(1) !== null);
        compare(list.count, 5);

        // Moving the list writes the index, without activated.
        list.currentIndex = 4;
        compare(row.currentIndex, 4);
        compare(activatedSpy.count, 0);

        let gone = false;
        dialog.Component.destruction.connect(() => gone = true);
        const entry = list.itemAtIndex(1);
        mouseClick(entry);
        compare(row.currentIndex, 1);
        compare(activatedSpy.count, 1);
        compare(activatedSpy.signalArguments[0][0], 1);
        tryVerify(() => gone);
        // Nothing open any more: closing again does nothing, silently.
        row.closeDialog();
        row.closeDialog();
    }

    // Each opening lists the row's model as it is then, also after it changed; an open
    // dialog follows a change, keeping the row's choice.
    function test_dialogFollowsModel() {
        const row = createTemporaryObject(rowComponent, testCase, { displayMode: FormComboBoxDelegate.Dialog, currentIndex: 1 });
        let dialog = openDialog(row);
        let list = find(dialog.contentItem, item => item.objectName === "selectionList");
        compare(list.count, 5);
        row.closeDialog();
        tryVerify(() => !dialog.visible);

        row.model = ["Fig", "Grape", "Kiwi"];
        dialog = openDialog(row);
        list = find(dialog.contentItem, item => item.objectName === "selectionList");
        compare(list.count, 3);
        tryVerify(() => list.itemAtIndex(2) !== null);
        compare(list.itemAtIndex(2).text, "Kiwi");

        row.currentIndex = 2;
        compare(list.currentIndex, 2);
        row.model = ["Lemon", "Mango", "Nectarine", "Orange"];
        compare(list.count, 4);
        compare(list.currentIndex, row.currentIndex);
        tryVerify(() => list.itemAtIndex(3) !== null);
        compare(list.itemAtIndex(3).text, "Orange");
        row.closeDialog();
        tryVerify(() => !dialog.visible);
    }

    function test_dialogGeometry_data() {
        return [
            { tag: "wide window", width: 900, height: 700 },
            { tag: "narrow window", width: 301, height: 201 },
        ];
    }

    function test_dialogGeometry(data) {
        testCase.Window.window.width = data.width;
        testCase.Window.window.height = data.height;
        tryCompare(Overlay.overlay, "width", data.width);
        const many = [];
        for (let i = 0; i < 200; ++i)
            many.push("Entry " + i);
        const row = createTemporaryObject(rowComponent, testCase, { displayMode: FormComboBoxDelegate.Dialog, model: many });
        const dialog = openDialog(row);
        const grid = Tessera.Units.gridUnit;
        compare(dialog.width, Math.min(data.width - 2 * grid, 22 * grid));
        verify(dialog.height <= data.height - 2 * grid);
        compare(dialog.x, Math.round((data.width - dialog.width) / 2));
        compare(dialog.y, Math.round((data.height - dialog.height) / 2));
        compare(dialog.header.leftPadding, 2 * Tessera.Units.largeSpacing);
        closeAndWait(dialog);
    }

    function test_editable_data() {
        return [{ tag: "dialog", mode: FormComboBoxDelegate.Dialog }, { tag: "combo box", mode: FormComboBoxDelegate.ComboBox }];
    }

    function test_editable(data) {
        const row = createTemporaryObject(rowComponent, testCase, { displayMode: data.mode, editable: true });
        const acceptedSpy = spy(row, "accepted");
        const editSpy = spy(row, "editTextChanged");
        if (data.mode === FormComboBoxDelegate.ComboBox) {
            const box = comboBox(row);
            box.contentItem.forceActiveFocus();
            box.editText = "";
            keyClick("k");
            compare(row.editText, "k");
            keyClick(Qt.Key_Return);
            compare(acceptedSpy.count, 1);
            return;
        }
        const dialog = openDialog(row);
        const separators = Array.from(dialog.contentItem.children).filter(item => item instanceof Tessera.Separator);
        verify(separators[separators.length - 1].visible);
        const field = find(dialog.contentItem, item => item.objectName === "editTextField");
        verify(field.visible);
        compare(field.text, row.editText);
        field.forceActiveFocus();
        field.selectAll();
        keyClick("K");
        compare(row.editText, "K");
        keyClick("i");
        compare(row.editText, "Ki");
        const changes = editSpy.count;
        verify(changes >= 2);
        keyClick(Qt.Key_Return);
        compare(acceptedSpy.count, 0);
        closeAndWait(dialog);
    }

    function test_notEditableHidesEditField() {
        const row = createTemporaryObject(rowComponent, testCase, { displayMode: FormComboBoxDelegate.Dialog });
        const dialog = openDialog(row);
        const field = find(dialog.contentItem, item => item.objectName === "editTextField");
        verify(!field.visible);
        closeAndWait(dialog);
    }

    function test_pageMode() {
        const window = createTemporaryObject(windowComponent, testCase);
        waitForRendering(window.contentItem);
        const row = window.row;
        const activatedSpy = spy(row, "activated");
        mouseClick(row);
        const page = row._selectionPageItem;
        verify(page);
        compare(window.pageStack.layers.depth, 2);
        compare(page.title, "Fruit");
        const list = find(page, item => item instanceof ListView && item.count === 5);
        verify(list);
        tryVerify(() => list.itemAtIndex(3) !== null);
        mouseClick(list.itemAtIndex(3));
        compare(row.currentIndex, 3);
        compare(activatedSpy.count, 1);
        compare(row._selectionPageItem, null);
        tryCompare(window.pageStack.layers, "depth", 1);
        row.closeDialog();

        // Editable: the edit field is the list's footer.
        row.editable = true;
        mouseClick(row);
        const editable = row._selectionPageItem;
        const footerList = find(editable, item => item instanceof ListView && item.count === 5);
        verify(footerList.footerItem.visible);
        compare(footerList.footerItem.objectName, "editTextField");
        footerList.footerItem.text = "Fig";
        compare(row.editText, "Fig");
        row.closeDialog();
        tryCompare(window.pageStack.layers, "depth", 1);
    }

    function test_pageModeWithoutFrameworkWindow() {
        const row = createTemporaryObject(rowComponent, testCase, { displayMode: FormComboBoxDelegate.Page });
        // An error on the console, and nothing opens.
        mouseClick(row);
        compare(row._selectionPageItem, null);
        row.closeDialog();
    }

    function test_indicatorRoom() {
        const row = createTemporaryObject(rowComponent, testCase, { displayMode: FormComboBoxDelegate.Dialog });
        compare(row.__indicatorMargin, 0);
        compare(row.rightPadding, row.horizontalPadding);
        row.indicator = createTemporaryObject(indicatorComponent, row);
        tryCompare(row, "__indicatorMargin", 2 * row.spacing + 20);
        compare(row.rightPadding, row.horizontalPadding + 2 * row.spacing + 20);
        compare(row.leftPadding, row.horizontalPadding);
        row.LayoutMirroring.enabled = true;
        compare(row.leftPadding, row.horizontalPadding + 2 * row.spacing + 20);
        compare(row.rightPadding, row.horizontalPadding);
        row.indicator.visible = false;
        compare(row.leftPadding, row.horizontalPadding);
    }

    function test_trailing_data() {
        return [{ tag: "desktop", mobile: false }, { tag: "phone", mobile: true }];
    }

    function test_trailing(data) {
        Tessera.Settings.isMobile = data.mobile;
        const row = createTemporaryObject(rowComponent, testCase);
        const item = createTemporaryObject(sideComponent, testCase);
        row.trailing = item;
        waitForItemPolished(row.contentItem);
        const rows = Array.from(row.contentItem.children).filter(child => child instanceof RowLayout);
        const itemY = item.mapToItem(row.contentItem, 0, item.height / 2).y;
        const line = data.mobile ? rows[0] : rows[1];
        compare(Math.round(itemY), Math.round(line.y + line.height / 2));
        // At the end of its line.
        compare(item.mapToItem(row.contentItem, item.width, 0).x, row.contentItem.width);
        if (!data.mobile) {
            const box = comboBox(row);
            compare(item.mapToItem(row.contentItem, 0, 0).x, box.x + box.width + Tessera.Units.smallSpacing);
        }
        Tessera.Settings.isMobile = !data.mobile;
        waitForItemPolished(row.contentItem);
        const otherLine = data.mobile ? rows[1] : rows[0];
        compare(Math.round(item.mapToItem(row.contentItem, 0, item.height / 2).y), Math.round(otherLine.y + otherLine.height / 2));
    }

    function test_statusLine() {
        const row = createTemporaryObject(rowComponent, testCase, { description: "Pick one" });
        const line = find(row.contentItem, item => item instanceof FormInlineMessage);
        verify(!line.visible);
        compare(line.Layout.topMargin, 0);
        row.statusMessage = "Out of season";
        verify(line.visible);
        compare(line.type, Tessera.MessageType.Information);
        compare(line.Layout.topMargin, Tessera.Units.smallSpacing);
        const description = find(row.contentItem, item => item.text === "Pick one");
        waitForItemPolished(row.contentItem);
        verify(line.y > description.y);
        compare(row.Accessible.description, "Pick one");
    }

    function test_forwardedFunctions() {
        const row = createTemporaryObject(rolesComponent, testCase);
        compare(row.count, 3);
        compare(row.currentIndex, 0);
        row.incrementCurrentIndex();
        compare(row.currentIndex, 1);
        compare(row.find("Banana"), 1);
        compare(row.textAt(2), "Cherry");
        compare(row.valueAt(2), "c");
        compare(row.indexOfValue("b"), 1);
        compare(row.currentValue, "b");
        row.incrementCurrentIndex();
        compare(row.currentIndex, 2);
        row.decrementCurrentIndex();
        row.decrementCurrentIndex();
        compare(row.currentIndex, 0);
        compare(row.displayText, "Apple");
        compare(row.currentText, "Apple");
    }

    // Without an index from the application the row starts at the first entry, as a plain
    // combo box does; one the application gives, bound or set, takes its place.
    function test_startingIndex_data() {
        return [
            { tag: "combo box", component: rowComponent, properties: {}, index: 0, text: "Apple" },
            { tag: "dialog", component: rowComponent, properties: { displayMode: FormComboBoxDelegate.Dialog }, index: 0, text: "Apple" },
            { tag: "roles", component: rolesComponent, properties: {}, index: 0, text: "Apple", value: "a" },
            { tag: "set by the application", component: rowComponent, properties: { currentIndex: 3 }, index: 3, text: "Date" },
            { tag: "nothing by the application", component: rowComponent, properties: { currentIndex: -1 }, index: -1, text: "" },
            { tag: "empty model", component: rowComponent, properties: { model: [] }, index: -1, text: "" },
            { tag: "bound by the application", component: boundComponent, properties: {}, index: 2, text: "Cherry" },
        ];
    }

    function test_startingIndex(data) {
        const created = createTemporaryObject(data.component, testCase, data.properties);
        const row = created.row ?? created;
        compare(row.currentIndex, data.index);
        compare(row.currentText, data.text);
        compare(row.displayText, data.text);
        if (data.value !== undefined)
            compare(row.currentValue, data.value);
    }

    // A model that arrives after the row was made also starts at its first entry.
    function test_lateModelStartsAtFirstEntry() {
        const row = createTemporaryObject(rowComponent, testCase, { model: [] });
        compare(row.currentIndex, -1);
        row.model = ["Plum", "Quince"];
        compare(row.currentIndex, 0);
        compare(row.currentText, "Plum");
    }

    // An application's binding on the index takes the place of the delegate's own one.
    function test_boundIndex() {
        const holder = createTemporaryObject(boundComponent, testCase);
        const row = holder.row;
        compare(row.currentIndex, 2);
        holder.choice = 4;
        compare(row.currentIndex, 4);
        compare(comboBox(row).currentText, "Elderberry");
    }

    function entryTexts(list, count) {
        const texts = [];
        for (let i = 0; i < count; ++i) {
            tryVerify(() => list.itemAtIndex(i) !== null);
            texts.push(list.itemAtIndex(i).text);
        }
        return texts;
    }

    // The list that openEntries() showed, until closed; a case that fails leaves none open.
    property var shownEntries: null

    // Opens the row's list in its display mode: the list shown and a function that closes it.
    function openEntries(row, window, count) {
        const shown = showEntries(row, window, count);
        const close = shown.close;
        shown.close = () => {
            shownEntries = null;
            close();
        };
        shownEntries = shown;
        return shown;
    }

    function showEntries(row, window, count) {
        if (row.displayMode === FormComboBoxDelegate.ComboBox) {
            const box = comboBox(row);
            box.popup.open();
            tryCompare(box.popup, "opened", true);
            return {
                list: box.popup.contentItem,
                close: () => {
                    box.popup.close();
                    tryCompare(box.popup, "visible", false);
                }
            };
        }
        if (row.displayMode === FormComboBoxDelegate.Dialog) {
            const dialog = openDialog(row);
            return {
                list: find(dialog.contentItem, item => item.objectName === "selectionList"),
                close: () => closeAndWait(dialog)
            };
        }
        waitForRendering(window.contentItem);
        mouseClick(row);
        const page = row._selectionPageItem;
        verify(page);
        const list = find(page, item => item instanceof ListView && item.count === count);
        verify(list);
        return {
            list: list,
            close: () => {
                row.closeDialog();
                tryCompare(window.pageStack.layers, "depth", 1);
            }
        };
    }

    function rowInMode(mode) {
        const window = mode === FormComboBoxDelegate.Page ? createTemporaryObject(windowComponent, testCase) : null;
        const row = window ? window.row : createTemporaryObject(rowComponent, testCase, { displayMode: mode });
        return { row: row, window: window };
    }

    readonly property var displayModes: [
        { tag: "combo box", mode: FormComboBoxDelegate.ComboBox },
        { tag: "dialog", mode: FormComboBoxDelegate.Dialog },
        { tag: "page", mode: FormComboBoxDelegate.Page },
    ]

    // Every list of the row shows each entry as the combo box names it, whatever the kind of
    // model. Without a text role Qt's combo box names an object by the value of its only
    // property, and an object of none or several properties by nothing; numbers and dates as
    // Qt writes them.
    function test_entryTexts_data() {
        const models = [
            { tag: "objects", textRole: "name", model: [{ name: "Apple" }, { name: "Banana" }], texts: ["Apple", "Banana"] },
            { tag: "objects without text role", textRole: "", model: [{ name: "Apple" }, { name: "Banana" }], texts: ["Apple", "Banana"] },
            { tag: "objects of several properties without text role", textRole: "",
              model: [{ name: "Apple", price: 2 }, { price: 0.0000001 }, {}], texts: ["", "1e-07", ""] },
            { tag: "objects of numbers", textRole: "price", model: [{ price: 0.0000001 }, { price: 2.5 }], texts: ["1e-07", "2.5"] },
            { tag: "list model", textRole: "name", model: fruitListModel, texts: ["Apple", "Banana"] },
            { tag: "list model of one role without text role", textRole: "", model: fruitListModel, texts: ["Apple", "Banana"] },
            { tag: "list model of two roles without text role", textRole: "", model: fruitPriceModel, texts: ["", ""] },
            { tag: "strings", textRole: "", model: ["Apple", "Banana"], texts: ["Apple", "Banana"] },
            { tag: "numbers", textRole: "", model: [0.0000001, 2.5, Infinity], texts: ["1e-07", "2.5", "inf"] },
            { tag: "number", textRole: "", model: 2, texts: ["0", "1"] },
            { tag: "item model", textRole: "display", model: fruitItemModel, texts: ["Apple", "Banana"] },
        ];
        const rows = [];
        for (const model of models) {
            for (const mode of displayModes)
                rows.push(Object.assign({}, model, { tag: model.tag + ", " + mode.tag, mode: mode.mode }));
        }
        return rows;
    }

    function test_entryTexts(data) {
        const made = rowInMode(data.mode);
        const row = made.row;
        row.textRole = data.textRole;
        row.model = data.model;
        compare(row.count, data.texts.length);
        for (let i = 0; i < data.texts.length; ++i)
            compare(row.textAt(i), data.texts[i]);
        compare(row.currentText, data.texts[0]);

        // Read while shown, compared once closed again.
        const shown = openEntries(row, made.window, data.texts.length);
        const texts = entryTexts(shown.list, data.texts.length);
        shown.close();
        compare(texts, data.texts);
    }

    // The entries follow a change of the model's data while they are shown, also without a text
    // role (Qt 6.4 tells a delegate of no change of the value of a model's only role), and a
    // model given in its place.
    function test_entryTextsFollowTheModel_data() {
        const rows = [];
        for (const textRole of ["name", ""]) {
            for (const mode of displayModes)
                rows.push({ tag: (textRole ? "text role, " : "no text role, ") + mode.tag, textRole: textRole, mode: mode.mode });
        }
        return rows;
    }

    function test_entryTextsFollowTheModel(data) {
        const model = createTemporaryObject(listModelComponent, testCase);
        const made = rowInMode(data.mode);
        const row = made.row;
        row.textRole = data.textRole;
        row.model = model;
        const shown = openEntries(row, made.window, 2);
        compare(entryTexts(shown.list, 2), ["Apple", "Banana"]);

        model.setProperty(1, "name", "Blueberry");
        compare(row.textAt(1), "Blueberry");
        tryVerify(() => shown.list.itemAtIndex(1) && shown.list.itemAtIndex(1).text === "Blueberry");

        row.model = [{ name: "Fig" }, { name: "Grape" }];
        tryVerify(() => shown.list.itemAtIndex(0) && shown.list.itemAtIndex(0).text === "Fig");
        compare(entryTexts(shown.list, 2), ["Fig", "Grape"]);
        shown.close();
    }

    // The texts of the shown entries once the list has taken in the last change.
    function shownTexts(list, count) {
        list.forceLayout();
        tryCompare(list, "count", count);
        return entryTexts(list, count);
    }

    // The shown entries read as the combo box names them, and as expected.
    function compareShownEntries(row, list, expected, what) {
        const texts = shownTexts(list, expected.length);
        const named = [];
        for (let i = 0; i < expected.length; ++i)
            named.push(row.textAt(i));
        compare(texts, named, (what ? what + ": " : "") + "shown entries against textAt()");
        compare(named, expected, (what ? what + ": " : "") + "textAt()");
    }

    // Changes of a model while its entries are shown. A list model is changed in place; an array
    // cannot tell of a change, so the row is given the changed array instead.
    readonly property var modelChanges: [
        { tag: "append", list: m => m.append({ name: "Fig" }), array: a => a.concat(["Fig"]),
          texts: ["Apple", "Banana", "Cherry", "Fig"] },
        { tag: "insert at 0", list: m => m.insert(0, { name: "Fig" }), array: a => ["Fig"].concat(a),
          texts: ["Fig", "Apple", "Banana", "Cherry"] },
        { tag: "insert at 1", list: m => m.insert(1, { name: "Fig" }), array: a => [a[0], "Fig", a[1], a[2]],
          texts: ["Apple", "Fig", "Banana", "Cherry"] },
        { tag: "insert at the end", list: m => m.insert(3, { name: "Fig" }), array: a => a.concat(["Fig"]),
          texts: ["Apple", "Banana", "Cherry", "Fig"] },
        { tag: "insert two at 0", list: m => m.insert(0, [{ name: "Fig" }, { name: "Grape" }]), array: a => ["Fig", "Grape"].concat(a),
          texts: ["Fig", "Grape", "Apple", "Banana", "Cherry"] },
        { tag: "remove first", list: m => m.remove(0), array: a => a.slice(1),
          texts: ["Banana", "Cherry"] },
        { tag: "remove middle", list: m => m.remove(1), array: a => [a[0], a[2]],
          texts: ["Apple", "Cherry"] },
        { tag: "remove last", list: m => m.remove(2), array: a => a.slice(0, 2),
          texts: ["Apple", "Banana"] },
        { tag: "remove all", list: m => m.clear(), array: a => [],
          texts: [] },
        { tag: "move first to last", list: m => m.move(0, 2, 1), array: a => [a[1], a[2], a[0]],
          texts: ["Banana", "Cherry", "Apple"] },
        { tag: "move last to first", list: m => m.move(2, 0, 1), array: a => [a[2], a[0], a[1]],
          texts: ["Cherry", "Apple", "Banana"] },
        { tag: "move two down", list: m => m.move(0, 1, 2), array: a => [a[2], a[0], a[1]],
          texts: ["Cherry", "Apple", "Banana"] },
        { tag: "set", list: m => m.set(1, { name: "Fig" }), array: a => [a[0], "Fig", a[2]],
          texts: ["Apple", "Fig", "Cherry"] },
        { tag: "setProperty", list: m => m.setProperty(1, "name", "Fig"),
          texts: ["Apple", "Fig", "Cherry"] },
    ]

    readonly property var changedModels: [
        { tag: "list model by text role", kind: "list", textRole: "name" },
        { tag: "list model of one role", kind: "list", textRole: "" },
        { tag: "array of objects by text role", kind: "array", textRole: "name", entry: name => ({ name: name, price: 1 }) },
        { tag: "array of objects of one property", kind: "array", textRole: "", entry: name => ({ name: name }) },
        { tag: "array of strings", kind: "array", textRole: "", entry: name => name },
    ]

    // Every shown entry reads as textAt() gives it after every change of the model, in every
    // presentation of the list; Qt 6.4 hands a shown entry its new index before the combo box
    // has taken in the change. The list stays shown: before each change the model is given its
    // first entries again.
    function test_entryTextsFollowChanges_data() {
        const rows = [];
        for (const model of changedModels) {
            for (const mode of displayModes)
                rows.push({ tag: model.tag + ", " + mode.tag, model: model, mode: mode.mode });
        }
        return rows;
    }

    function test_entryTextsFollowChanges(data) {
        const initial = ["Apple", "Banana", "Cherry"];
        const made = rowInMode(data.mode);
        const row = made.row;
        row.textRole = data.model.textRole;
        const model = data.model.kind === "list" ? createTemporaryObject(listModelComponent, testCase) : null;
        const restore = () => {
            if (model) {
                model.clear();
                model.append(initial.map(name => ({ name: name })));
            } else {
                row.model = initial.map(data.model.entry);
            }
        };
        restore();
        if (model)
            row.model = model;
        const shown = openEntries(row, made.window, initial.length);

        for (const change of modelChanges) {
            if (!model && !change.array)
                continue;
            restore();
            compareShownEntries(row, shown.list, initial, "before " + change.tag);
            if (model)
                change.list(model);
            else
                row.model = change.array(initial).map(data.model.entry);
            compareShownEntries(row, shown.list, change.texts, change.tag);
        }
        shown.close();
    }

    // A model given while the list is shown is followed as well, whichever list took it first.
    function test_entryTextsFollowChangesOfAModelGivenWhileShown_data() {
        const rows = [];
        for (const textRole of ["name", ""]) {
            for (const mode of displayModes)
                rows.push({ tag: (textRole ? "text role, " : "no text role, ") + mode.tag, textRole: textRole, mode: mode.mode });
        }
        return rows;
    }

    function test_entryTextsFollowChangesOfAModelGivenWhileShown(data) {
        const made = rowInMode(data.mode);
        const row = made.row;
        row.textRole = data.textRole;
        row.model = createTemporaryObject(listModelComponent, testCase);
        const shown = openEntries(row, made.window, 2);

        const model = createTemporaryObject(listModelComponent, testCase);
        model.setProperty(0, "name", "Fig");
        row.model = model;
        compareShownEntries(row, shown.list, ["Fig", "Banana"], "given");
        model.insert(0, { name: "Grape" });
        compareShownEntries(row, shown.list, ["Grape", "Fig", "Banana"], "insert at 0");
        model.move(0, 2, 1);
        compareShownEntries(row, shown.list, ["Fig", "Banana", "Grape"], "move");
        model.remove(0);
        compareShownEntries(row, shown.list, ["Banana", "Grape"], "remove");
        model.setProperty(1, "name", "Kiwi");
        compareShownEntries(row, shown.list, ["Banana", "Kiwi"], "setProperty");
        shown.close();
    }

    // An item model of the application's own: rows put in, taken out, edited and sorted.
    readonly property var itemModelChanges: [
        { tag: "insert at 0", apply: m => { m.insertRows(0, 1); m.setData(m.index(0, 0), "Fig"); },
          texts: ["Fig", "Cherry", "Apple", "Banana"] },
        { tag: "remove first", apply: m => m.removeRows(0, 1), texts: ["Apple", "Banana"] },
        { tag: "edit", apply: m => m.setData(m.index(1, 0), "Fig"), texts: ["Cherry", "Fig", "Banana"] },
        { tag: "sort", apply: m => m.sort(0), texts: ["Apple", "Banana", "Cherry"] },
        { tag: "sort descending", apply: m => m.sort(0, Qt.DescendingOrder), texts: ["Cherry", "Banana", "Apple"] },
    ]

    function test_entryTextsFollowItemModelChanges_data() {
        return displayModes;
    }

    function test_entryTextsFollowItemModelChanges(data) {
        const rows = [{ text: "Cherry" }, { text: "Apple" }, { text: "Banana" }];
        const model = createTemporaryObject(itemModelComponent, testCase, { rows: rows });
        const made = rowInMode(data.mode);
        const row = made.row;
        row.textRole = "display";
        row.model = model;
        const shown = openEntries(row, made.window, rows.length);

        for (const change of itemModelChanges) {
            model.rows = rows;
            compareShownEntries(row, shown.list, ["Cherry", "Apple", "Banana"], "before " + change.tag);
            change.apply(model);
            compareShownEntries(row, shown.list, change.texts, change.tag);
        }
        shown.close();
    }

    // A change reads again only the shown entries whose text it touches: changes of a role no
    // entry shows, or of rows no entry shows, read no shown entry, and a change of one shown
    // entry's text reads that entry alone.
    function test_shownEntriesReadOnlyWhatAChangeTouches_data() {
        const models = [
            { tag: "text role", textRole: "name", priced: true },
            { tag: "one role without text role", textRole: "", priced: false },
        ];
        const rows = [];
        for (const model of models) {
            for (const mode of displayModes)
                rows.push(Object.assign({}, model, { tag: model.tag + ", " + mode.tag, mode: mode.mode }));
        }
        return rows;
    }

    function test_shownEntriesReadOnlyWhatAChangeTouches(data) {
        const model = createTemporaryObject(countingModelComponent, testCase, { priced: data.priced });
        const made = rowInMode(data.mode);
        const row = made.row;
        row.textRole = data.textRole;
        row.model = model;
        // The row's own current text is not an entry.
        row.currentIndex = -1;
        const shown = openEntries(row, made.window, model.rowCount);
        tryCompare(shown.list, "count", model.rowCount);
        const expected = [];
        for (let i = 0; i < 3; ++i)
            expected.push(row.textAt(i));
        compare(entryTexts(shown.list, expected.length), expected);
        shown.list.forceLayout();
        const unshown = 200;
        compare(shown.list.itemAtIndex(unshown), null);
        // The entries shown before the changes; an entry that the list makes later reads its text
        // for the first time.
        const entryRows = [];
        for (let i = 0; i < unshown; ++i) {
            if (shown.list.itemAtIndex(i))
                entryRows.push(i);
        }
        verify(entryRows.length >= expected.length);
        const entryReads = except => entryRows.filter(i => i !== except)
            .reduce((reads, i) => reads + model.reads("name", i, i), 0);

        model.clearReads();
        for (let i = 0; i < 100; ++i) {
            model.setValue(unshown + i, "name", "Changed " + i);
            if (data.priced)
                model.setValue(i % expected.length, "price", -i);
        }
        compare(entryReads(), 0, "reads of shown entries after changes that touch none");

        model.setValue(1, "name", "Fig");
        tryVerify(() => shown.list.itemAtIndex(1).text === "Fig");
        compare(entryReads(1), 0, "reads of the other shown entries");
        compare(row.textAt(1), "Fig");
        shown.close();
    }

    // The focus moves with the part that takes it in the new mode, without a warning from the
    // part that gives it up.
    function test_displayModeSwitchKeepsFocus_data() {
        return [
            { tag: "combo box to dialog", from: FormComboBoxDelegate.ComboBox, to: FormComboBoxDelegate.Dialog },
            { tag: "combo box to page", from: FormComboBoxDelegate.ComboBox, to: FormComboBoxDelegate.Page },
            { tag: "editable combo box to dialog", from: FormComboBoxDelegate.ComboBox, to: FormComboBoxDelegate.Dialog, editable: true },
            { tag: "dialog to combo box", from: FormComboBoxDelegate.Dialog, to: FormComboBoxDelegate.ComboBox },
            { tag: "page to combo box", from: FormComboBoxDelegate.Page, to: FormComboBoxDelegate.ComboBox },
        ];
    }

    function test_displayModeSwitchKeepsFocus(data) {
        const row = createTemporaryObject(rowComponent, testCase, { displayMode: data.from, editable: data.editable ?? false });
        const box = comboBox(row);
        const inBox = data.from === FormComboBoxDelegate.ComboBox;
        (inBox ? box : row).forceActiveFocus(Qt.TabFocusReason);
        verify((inBox ? box : row).activeFocus);

        row.displayMode = data.to;
        const toBox = data.to === FormComboBoxDelegate.ComboBox;
        verify(toBox ? box.activeFocus : row.activeFocus);
        if (!toBox)
            verify(!box.activeFocus);
        // Still shown as keyboard focus.
        if (!data.editable)
            compare((toBox ? box : row).focusReason, Qt.TabFocusReason);
        compare(row.focusPolicy, toBox ? Qt.NoFocus : Qt.StrongFocus);
        compare(box.focusPolicy, toBox ? Qt.StrongFocus : Qt.NoFocus);

        // And back.
        row.displayMode = data.from;
        verify(inBox ? box.activeFocus : row.activeFocus);
        compare(row.focusPolicy, inBox ? Qt.NoFocus : Qt.StrongFocus);
        compare(box.focusPolicy, inBox ? Qt.StrongFocus : Qt.NoFocus);
    }
}

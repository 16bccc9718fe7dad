import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Single-line entry rows: the text field and the password field delegates share this table.
TestCase {
    id: testCase
    name: "FormTextFieldDelegate"
    width: 500
    height: 500
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    Component {
        id: textFieldComponent
        FormTextFieldDelegate {
            width: 400
            label: "Name"
        }
    }

    Component {
        id: passwordComponent
        FormPasswordFieldDelegate {
            width: 400
            label: "Password"
        }
    }

    // The row between two buttons, to tab onto it.
    Component {
        id: chainComponent
        ColumnLayout {
            width: 400
            property alias before: before
            property alias textRow: textRow
            property alias passwordRow: passwordRow
            Button {
                id: before
                text: "before"
            }
            FormTextFieldDelegate {
                id: textRow
                label: "Name"
            }
            FormPasswordFieldDelegate {
                id: passwordRow
                label: "Password"
            }
        }
    }

    // The application binds the row's text to its own value.
    Component {
        id: boundComponent
        Item {
            property string source: "bound"
            property alias textRow: textRow
            property alias passwordRow: passwordRow
            FormTextFieldDelegate {
                id: textRow
                width: 400
                label: "Name"
                text: parent.source
            }
            FormPasswordFieldDelegate {
                id: passwordRow
                y: 150
                width: 400
                label: "Password"
                text: parent.source
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function rows_data() {
        return [
            { tag: "text field", component: textFieldComponent, password: false },
            { tag: "password", component: passwordComponent, password: true },
        ];
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.isMobile = false;
        Tessera.Settings.style = undefined;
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

    function field(row) {
        return find(row.contentItem, item => item instanceof TextField);
    }

    function counter(row) {
        return find(row.contentItem, item => item.font !== undefined && /^\d+\/\d+$/.test(item.text));
    }

    function statusLine(row) {
        return find(row.contentItem, item => item instanceof FormInlineMessage);
    }

    function summaryValue(row) {
        return find(row.contentItem, item => item.objectName === "summaryValue");
    }

    function editIcon(row) {
        return find(row.contentItem, item => item.source === "edit-symbolic");
    }

    function doneButton(row) {
        return find(row.contentItem, item => item.objectName === "_mobileDoneButton");
    }

    // A part that is made only once it applies is either not there yet or hidden.
    function hidden(part) {
        return !part || !part.visible;
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function createRow(data, properties) {
        const row = createTemporaryObject(data.component, testCase, properties || {});
        waitForItemPolished(row.contentItem);
        return row;
    }

    function typeText(text) {
        for (const c of text) {
            keyClick(c);
        }
    }

    function test_settings_data() {
        return rows_data();
    }

    function test_settings(data) {
        const row = createRow(data);
        compare(row.background, null);
        compare(row.focusPolicy, Qt.StrongFocus);
        compare(row.Accessible.role, Accessible.EditableText);
        compare(field(row).activeFocusOnTab, false);
        if (data.password) {
            verify(field(row) instanceof Tessera.PasswordField);
            compare(field(row).Accessible.description, "Password");
        } else {
            compare(field(row).Accessible.name, "Name");
        }
        verify(hidden(statusLine(row)));
        verify(hidden(editIcon(row)));
        verify(hidden(doneButton(row)));
    }

    function test_counter_data() {
        return rows_data();
    }

    function test_counter(data) {
        const row = createRow(data);
        compare(row.maximumLength, 32767);
        verify(hidden(counter(row)));

        row.maximumLength = 10;
        const count = counter(row);
        verify(count.visible);
        compare(count.text, "0/10");
        compare(count.color, Tessera.Theme.textColor);
        waitForItemPolished(row.contentItem);
        const widest = count.width;
        const metrics = createTemporaryQmlObject("import QtQuick\nTextMetrics { text: \"10/10\" }", testCase);
        metrics.font = count.font;
        compare(widest, metrics.advanceWidth);

        row.forceActiveFocus();
        tryVerify(() => row.fieldActiveFocus);
        typeText("abcdefghi");
        compare(count.text, "9/10");
        compare(count.color, Tessera.Theme.textColor);
        compare(count.width, widest);
        keyClick("j");
        compare(count.text, "10/10");
        compare(count.color, Tessera.Theme.neutralTextColor);
        // The eleventh character is refused.
        keyClick("k");
        compare(row.text, "abcdefghij");
        compare(count.text, "10/10");
        compare(count.color, Tessera.Theme.neutralTextColor);
    }

    function test_writeBack_data() {
        return [
            { tag: "text field", password: false },
            { tag: "password", password: true },
        ];
    }

    // Edits go through the field helper: the application's binding on the row's text survives.
    function test_writeBack(data) {
        const holder = createTemporaryObject(boundComponent, testCase);
        const row = data.password ? holder.passwordRow : holder.textRow;
        waitForItemPolished(row.contentItem);
        const textSpy = spy(row, "textChanged");
        const editedSpy = spy(row, "textEdited");
        compare(field(row).text, "bound");

        row.forceActiveFocus();
        tryVerify(() => row.fieldActiveFocus);
        field(row).cursorPosition = 5;
        keyClick("s");
        compare(row.text, "bounds");
        compare(textSpy.count, 1);
        compare(editedSpy.count, 1);

        // Changes the application makes are no user edits and write nothing back.
        holder.source = "from the application";
        compare(row.text, "from the application");
        compare(field(row).text, "from the application");
        compare(textSpy.count, 2);
        compare(editedSpy.count, 1);

        row.clear();
        compare(row.text, "");
        row.insert(0, "abc");
        compare(row.text, "abc");
        compare(editedSpy.count, 1);

        // The binding is still in place.
        holder.source = "again";
        compare(row.text, "again");

        row.selectAll();
        compare(row.selectedText, "again");
        row.select(1, 3);
        compare(row.selectionStart, 1);
        compare(row.selectionEnd, 3);
    }

    function test_returnKeepsFocus_data() {
        return rows_data();
    }

    function test_returnKeepsFocus(data) {
        const row = createRow(data);
        const acceptedSpy = spy(row, "accepted");
        const finishedSpy = spy(row, "editingFinished");
        row.forceActiveFocus();
        tryVerify(() => row.fieldActiveFocus);
        typeText("abc");
        keyClick(Qt.Key_Return);
        compare(acceptedSpy.count, 1);
        compare(finishedSpy.count, 1);
        verify(row.fieldActiveFocus);
        keyClick(Qt.Key_Return);
        compare(acceptedSpy.count, 2);
        compare(finishedSpy.count, 2);
        // Losing focus finishes again.
        testCase.forceActiveFocus();
        verify(!row.fieldActiveFocus);
        compare(finishedSpy.count, 3);
    }

    function test_tabIntoField() {
        const chain = createTemporaryObject(chainComponent, testCase);
        chain.before.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        tryVerify(() => chain.textRow.fieldActiveFocus);
        keyClick("x");
        compare(chain.textRow.text, "x");
        keyClick(Qt.Key_Tab);
        tryVerify(() => chain.passwordRow.fieldActiveFocus);
        keyClick("y");
        compare(chain.passwordRow.text, "y");
        compare(chain.textRow.text, "x");
    }

    function test_clickIntoField_data() {
        return rows_data();
    }

    // A press on the row, beside the field, puts the cursor into it without finishing an edit.
    function test_clickIntoField(data) {
        const row = createRow(data);
        const finishedSpy = spy(row, "editingFinished");
        mouseClick(row, row.width - 2, 2);
        tryVerify(() => row.fieldActiveFocus);
        compare(finishedSpy.count, 0);
    }

    function test_statusLine_data() {
        return rows_data();
    }

    function test_statusLine(data) {
        const row = createRow(data, { status: Tessera.MessageType.Error });
        verify(hidden(statusLine(row)));
        const restHeight = row.implicitHeight;

        row.statusMessage = "Required";
        const line = statusLine(row);
        verify(line.visible);
        compare(line.text, "Required");
        compare(line.type, Tessera.MessageType.Error);
        const slot = place(line);
        compare(slot.Layout.topMargin, Tessera.Units.smallSpacing);
        waitForItemPolished(row.contentItem);
        compare(line.width, row.availableWidth);
        const siblings = Array.from(slot.parent.children);
        const above = siblings.slice(0, siblings.indexOf(slot)).filter(item => item.visible).pop();
        const gap = slot.y - (above.y + above.height);
        compare(gap, slot.parent.spacing + Tessera.Units.smallSpacing);
        tryCompare(row, "implicitHeight", restHeight + line.height + slot.parent.spacing + Tessera.Units.smallSpacing);

        row.statusMessage = "";
        verify(!line.visible);
        compare(slot.Layout.topMargin, 0);
        tryCompare(row, "implicitHeight", restHeight);
    }

    // Text field only: the description line and the trailing items.

    Component {
        id: trailingComponent
        FormTextFieldDelegate {
            width: 400
            label: "With a button"
            property alias button: button
            trailing: Button {
                id: button
                text: "Pick"
            }
        }
    }

    function test_description() {
        const row = createRow(rows_data()[0]);
        const description = find(row.contentItem, item => item.text === "Informative");
        verify(!description);
        const restHeight = row.implicitHeight;
        row.description = "Informative";
        const label = find(row.contentItem, item => item.text === "Informative");
        verify(label.visible);
        compare(label.color, Tessera.Theme.disabledTextColor);
        compare(label.wrapMode, Text.Wrap);
        tryVerify(() => row.implicitHeight > restHeight);
    }

    function descriptionRows_data() {
        return [
            { tag: "given at creation", initial: { statusMessage: "Required", description: "Informative" } },
            { tag: "given later", initial: { statusMessage: "Required" }, later: "Informative" },
            { tag: "given before the status", initial: { description: "Informative" }, laterStatus: "Required" },
        ];
    }

    function test_descriptionUnderStatusLine_data() {
        return descriptionRows_data();
    }

    // The description is the last line of the row, under the status line, however late either
    // arrives; an emptied description hides its line again.
    function test_descriptionUnderStatusLine(data) {
        const row = createRow(rows_data()[0], data.initial);
        if (data.later !== undefined) {
            row.description = data.later;
        }
        if (data.laterStatus !== undefined) {
            row.statusMessage = data.laterStatus;
        }
        const label = find(row.contentItem, item => item.text === "Informative");
        const line = statusLine(row);
        verify(label && label.visible);
        verify(line.visible);
        waitForItemPolished(row.contentItem);
        compare(label.y, place(line).y + line.height + row.contentItem.spacing);
        compare(label.width, row.availableWidth);
        const shownHeight = row.implicitHeight;

        row.description = "";
        verify(!label.visible);
        tryVerify(() => row.implicitHeight < shownHeight);
        row.description = "Informative";
        verify(label.visible);
        compare(find(row.contentItem, item => item.text === "Informative"), label);
        tryCompare(row, "implicitHeight", shownHeight);
    }

    function test_trailingAfterField() {
        const row = createTemporaryObject(trailingComponent, testCase);
        waitForItemPolished(row.contentItem);
        const f = field(row);
        const fieldEnd = f.mapToItem(row, f.width, 0).x;
        const buttonStart = row.button.mapToItem(row, 0, 0).x;
        verify(buttonStart >= fieldEnd, "the button follows the field");
        compare(buttonStart - fieldEnd, Tessera.Units.smallSpacing);
    }

    // Tap-to-edit on phones.

    function mobileRows_data() {
        return rows_data();
    }

    function makeMobile() {
        if (material) {
            skip("no tap-to-edit under the Material style");
        }
        Tessera.Settings.isMobile = true;
    }

    function test_restingSummary_data() {
        return rows_data();
    }

    function test_restingSummary(data) {
        makeMobile();
        const row = createRow(data, { text: "secret" });
        verify(row._mobileEditingEnabled);
        verify(!field(row).visible);
        verify(editIcon(row).visible);
        verify(hidden(doneButton(row)));
        verify(hidden(counter(row)));
        const value = summaryValue(row);
        verify(value.visible);
        compare(value.text, data.password ? field(row).passwordCharacter.repeat(6) : "secret");
        // The value line goes with an empty value; the label stays alone.
        row.text = "";
        verify(!value.visible);
        verify(find(row.contentItem, item => item.text === row.label && item.visible));
    }

    function test_tapToEdit_data() {
        const rows = [];
        for (const late of [false, true]) {
            for (const kind of [{ name: "text field", component: textFieldComponent },
                                { name: "password", component: passwordComponent }]) {
                for (const finish of [{ name: "Done", key: "done" }, { name: "Return", key: "return" },
                                      { name: "focus loss", key: "focus" }]) {
                    rows.push({
                        tag: kind.name + ", " + finish.name + (late ? ", phone layout turned on later" : ""),
                        component: kind.component,
                        finish: finish.key,
                        late: late,
                    });
                }
            }
        }
        return rows;
    }

    function test_tapToEdit(data) {
        if (material) {
            skip("no tap-to-edit under the Material style");
        }
        if (!data.late) {
            Tessera.Settings.isMobile = true;
        }
        const row = createRow(data);
        if (data.late) {
            Tessera.Settings.isMobile = true;
            verify(editIcon(row).visible);
        }
        const finishedSpy = spy(row, "editingFinished");
        const acceptedSpy = spy(row, "accepted");
        mouseClick(row);
        tryVerify(() => row.fieldActiveFocus);
        verify(row._mobileEditing);
        verify(field(row).visible);
        verify(doneButton(row).visible);
        verify(!editIcon(row).visible);
        compare(finishedSpy.count, 0);
        typeText("ab");

        if (data.finish === "done") {
            mouseClick(doneButton(row));
        } else if (data.finish === "return") {
            keyClick(Qt.Key_Return);
            compare(acceptedSpy.count, 1);
        } else {
            testCase.forceActiveFocus();
        }
        tryVerify(() => !row._mobileEditing);
        compare(finishedSpy.count, 1);
        verify(!row.fieldActiveFocus);
        verify(!field(row).visible);
        verify(editIcon(row).visible);
        compare(row.text, "ab");
        // Nothing further arrives once the row has settled.
        wait(0);
        compare(finishedSpy.count, 1);
    }

    function test_tabToEdit() {
        makeMobile();
        const chain = createTemporaryObject(chainComponent, testCase);
        chain.before.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        tryVerify(() => chain.textRow.fieldActiveFocus);
        verify(chain.textRow._mobileEditing);
        verify(doneButton(chain.textRow).visible);
    }

    function test_noEditIcon_data() {
        return [
            { tag: "text field, read-only", component: textFieldComponent, property: "readOnly", value: true },
            { tag: "text field, disabled", component: textFieldComponent, property: "enabled", value: false },
            { tag: "password, read-only", component: passwordComponent, property: "readOnly", value: true },
            { tag: "password, disabled", component: passwordComponent, property: "enabled", value: false },
        ];
    }

    function test_noEditIcon(data) {
        makeMobile();
        const row = createRow(data);
        verify(editIcon(row).visible);
        row[data.property] = data.value;
        verify(!editIcon(row).visible);
    }

    function test_neverUnderMaterial_data() {
        return rows_data();
    }

    function test_neverUnderMaterial(data) {
        Tessera.Settings.isMobile = true;
        Tessera.Settings.style = "Material";
        const row = createRow(data, { text: "value" });
        verify(!row._mobileEditingEnabled);
        verify(field(row).visible);
        verify(!summaryValue(row) || !summaryValue(row).parent.visible);
        verify(hidden(editIcon(row)));
        mouseClick(row, row.width - 2, 2);
        tryVerify(() => row.fieldActiveFocus);
        verify(hidden(doneButton(row)));
    }

    // The summary never shows a hidden text in the clear.
    function test_hiddenSummary_data() {
        return [
            { tag: "text field, normal", component: textFieldComponent, echoMode: TextInput.Normal, shown: "abcde" },
            { tag: "text field, password", component: textFieldComponent, echoMode: TextInput.Password, shown: "mask" },
            { tag: "text field, password on edit", component: textFieldComponent, echoMode: TextInput.PasswordEchoOnEdit, shown: "mask" },
            { tag: "text field, no echo", component: textFieldComponent, echoMode: TextInput.NoEcho, shown: null },
            { tag: "password, normal", component: passwordComponent, echoMode: TextInput.Normal, shown: "mask" },
            { tag: "password, no echo", component: passwordComponent, echoMode: TextInput.NoEcho, shown: "mask" },
        ];
    }

    function test_hiddenSummary(data) {
        makeMobile();
        const row = createRow(data, { text: "abcde", echoMode: data.echoMode });
        const value = summaryValue(row);
        if (data.shown === null) {
            verify(!value.visible);
        } else {
            verify(value.visible);
            compare(value.text, data.shown === "mask" ? field(row).passwordCharacter.repeat(5) : data.shown);
        }
    }

    // Parts made when they first apply: each takes its place among the parts already there.

    Component {
        id: passwordBarsComponent
        FormPasswordFieldDelegate {
            width: 400
            label: "Password"
            showPasswordQuality: true
            text: "kq7"
        }
    }

    // The item that stands for part in its layout: the part itself, or the slot that it fills.
    function place(part) {
        return part.parent instanceof RowLayout || part.parent instanceof ColumnLayout ? part : part.parent;
    }

    // The child of layout that holds item.
    function childOf(layout, item) {
        while (item && item.parent !== layout) {
            item = item.parent;
        }
        return item;
    }

    // The position of item among its parent's children, the order its layout follows.
    function childIndex(item) {
        return Array.from(item.parent.children).indexOf(item);
    }

    // part of row stands right after previous (and right before next, or last) among the shown
    // parts of its layout, and is laid out there along axis ("x" or "y"); a part in a slot fills
    // it.
    function checkPlace(row, part, previous, next, axis) {
        const item = place(part);
        previous = place(previous);
        next = next ? place(next) : null;
        const layout = item.parent;
        const shown = Array.from(layout.children).filter(child => child.visible);
        const index = shown.indexOf(item);
        verify(index > 0, "shown in its layout after another part");
        verify(shown[index - 1] === previous, "right after the part before it");
        if (next) {
            verify(shown[index + 1] === next, "right before the part after it");
        } else {
            compare(index, shown.length - 1, "last");
        }
        // The row's outermost layout lays out the ones inside it.
        waitForItemPolished(row.contentItem);
        const size = axis === "x" ? "width" : "height";
        verify(item[axis] >= previous[axis] + previous[size], "laid out after the part before it");
        if (next) {
            verify(next[axis] >= item[axis] + item[size], "laid out before the part after it");
        }
        if (item !== part) {
            compare(Qt.rect(part.x, part.y, part.width, part.height), Qt.rect(0, 0, item.width, item.height));
        }
    }

    function test_restingRowHasNoHiddenParts_data() {
        return [
            { tag: "text field", component: textFieldComponent },
            { tag: "text field with a side item", component: trailingComponent },
            { tag: "text field, phone under Material", component: textFieldComponent, phoneMaterial: true },
            { tag: "password", component: passwordComponent },
            { tag: "password with bars", component: passwordBarsComponent },
            { tag: "password, phone under Material", component: passwordComponent, phoneMaterial: true },
        ];
    }

    // A row that shows no counter, status line or phone parts does not build them.
    function test_restingRowHasNoHiddenParts(data) {
        if (data.phoneMaterial) {
            Tessera.Settings.isMobile = true;
            Tessera.Settings.style = "Material";
        }
        const row = createRow(data);
        compare(counter(row), null);
        compare(statusLine(row), null);
        compare(summaryValue(row), null);
        compare(editIcon(row), null);
        compare(doneButton(row), null);
        // Clicking into the field makes none of them either.
        mouseClick(row, row.width - 2, 2);
        tryVerify(() => row.fieldActiveFocus);
        compare(doneButton(row), null);
        compare(editIcon(row), null);
    }

    function test_statusLineMadeLater_data() {
        return [
            { tag: "text field, under the field", component: textFieldComponent, previous: "field" },
            { tag: "text field, above the description", component: textFieldComponent,
              properties: { description: "Informative" }, previous: "field", next: "description" },
            { tag: "password, under the field", component: passwordComponent, previous: "field" },
            { tag: "password, under the bars", component: passwordBarsComponent, previous: "bars" },
        ];
    }

    function partOf(row, name) {
        switch (name) {
        case "field":
            return childOf(row.contentItem, field(row));
        case "description":
            return find(row.contentItem, item => item.text === "Informative");
        case "bars":
            return find(row.contentItem, item => item.objectName === "passwordQuality");
        }
        return null;
    }

    // A status set after the row is made shows under the field, above the description, and is
    // the same line each time a message returns.
    function test_statusLineMadeLater(data) {
        const properties = Object.assign({ status: Tessera.MessageType.Warning }, data.properties || {});
        const row = createRow(data, properties);
        compare(statusLine(row), null);
        const previous = partOf(row, data.previous);
        const next = data.next ? partOf(row, data.next) : null;
        const restHeight = row.implicitHeight;

        row.statusMessage = "Check this";
        const line = statusLine(row);
        verify(line.visible);
        compare(line.text, "Check this");
        compare(line.type, Tessera.MessageType.Warning);
        compare(place(line).Layout.topMargin, Tessera.Units.smallSpacing);
        checkPlace(row, line, previous, next, "y");
        compare(place(line).y - (previous.y + previous.height), row.contentItem.spacing + Tessera.Units.smallSpacing);
        compare(line.width, row.availableWidth);
        verify(!line.Accessible.ignored);

        row.statusMessage = "";
        verify(!line.visible);
        compare(place(line).Layout.topMargin, 0);
        tryCompare(row, "implicitHeight", restHeight);

        row.status = Tessera.MessageType.Error;
        row.statusMessage = "Again";
        verify(statusLine(row) === line);
        verify(line.visible);
        compare(line.text, "Again");
        compare(line.type, Tessera.MessageType.Error);
        checkPlace(row, line, previous, next, "y");
    }

    // A limit set after the row is made shows the counter at the end of the label's line.
    function test_counterMadeLater_data() {
        return rows_data();
    }

    function test_counterMadeLater(data) {
        const row = createRow(data);
        compare(counter(row), null);
        const label = find(row.contentItem, item => item.text === row.label && item.visible);

        row.maximumLength = 10;
        const count = counter(row);
        verify(count.visible);
        compare(count.text, "0/10");
        verify(!count.Accessible.ignored);
        checkPlace(row, count, label, null, "x");

        row.maximumLength = 32767;
        verify(!count.visible);
        // The text field's counter leaves the accessibility tree while hidden.
        compare(count.Accessible.ignored, !data.password);

        row.maximumLength = 5;
        verify(counter(row) === count);
        verify(count.visible);
        compare(count.text, "0/5");
        verify(!count.Accessible.ignored);
        checkPlace(row, count, label, null, "x");
        row.forceActiveFocus();
        tryVerify(() => row.fieldActiveFocus);
        typeText("abcdef");
        compare(row.text, "abcde");
        compare(count.text, "5/5");
        compare(count.color, Tessera.Theme.neutralTextColor);
    }

    function test_tapToEditTurnedOnLater_data() {
        return [
            { tag: "text field", component: trailingComponent, password: false },
            { tag: "password", component: passwordComponent, password: true },
        ];
    }

    // The phone layout turned on after the row is made: the summary stands first, before the
    // field and the side items; the edit icon and then the Done button follow the field. Turned
    // off and on again, the same parts come back.
    function test_tapToEditTurnedOnLater(data) {
        if (material) {
            skip("no tap-to-edit under the Material style");
        }
        const row = createRow(data, { text: "abc" });
        const f = field(row);
        compare(summaryValue(row), null);
        compare(editIcon(row), null);

        for (const round of ["first", "again"]) {
            Tessera.Settings.isMobile = true;
            const value = summaryValue(row);
            verify(value.visible, round);
            compare(value.text, data.password ? f.passwordCharacter.repeat(row.text.length) : row.text);
            const summary = value.parent;
            verify(summary.visible);
            verify(!f.visible);
            const icon = editIcon(row);
            verify(icon.visible);
            // Reading order: summary, field, side items; then the edit icon beside them.
            compare(childIndex(place(summary)), 0);
            verify(place(summary).parent === f.parent);
            compare(childIndex(f), 1);
            if (data.password) {
                checkPlace(row, icon, summary, null, "x");
            } else {
                compare(childIndex(row.button), 2);
                checkPlace(row, row.button, summary, null, "x");
                checkPlace(row, icon, f.parent, null, "x");
            }

            mouseClick(row);
            tryVerify(() => row.fieldActiveFocus);
            verify(row._mobileEditing);
            const done = doneButton(row);
            verify(done.visible);
            verify(!icon.visible);
            verify(!summary.visible);
            verify(place(done).parent === place(icon).parent);
            compare(childIndex(place(done)), childIndex(place(icon)) + 1);
            checkPlace(row, done, data.password ? f : f.parent, null, "x");
            keyClick("d");
            mouseClick(done);
            tryVerify(() => !row._mobileEditing);
            verify(!done.visible);
            verify(icon.visible);
            verify(summary.visible);

            Tessera.Settings.isMobile = false;
            verify(!summary.visible);
            verify(!icon.visible);
            verify(!done.visible);
            verify(f.visible);
            if (round === "again") {
                verify(editIcon(row) === icon);
                verify(doneButton(row) === done);
            }
        }
        compare(row.text, "abcdd");
    }

    function test_editIconMadeAfterDoneButton_data() {
        return rows_data();
    }

    // A read-only row on a phone has no edit icon; once it may be edited, its icon comes before
    // the Done button the row made earlier.
    function test_editIconMadeAfterDoneButton(data) {
        makeMobile();
        const row = createRow(data, { readOnly: true });
        compare(editIcon(row), null);
        mouseClick(row);
        tryVerify(() => row.fieldActiveFocus);
        const done = doneButton(row);
        verify(done.visible);
        mouseClick(done);
        tryVerify(() => !row._mobileEditing);

        row.readOnly = false;
        const icon = editIcon(row);
        verify(icon.visible);
        verify(place(icon).parent === place(done).parent);
        compare(childIndex(place(done)), childIndex(place(icon)) + 1);
        compare(childIndex(place(done)), place(icon).parent.children.length - 1);

        mouseClick(row);
        tryVerify(() => row.fieldActiveFocus);
        verify(done.visible);
        verify(!icon.visible);
        keyClick("z");
        compare(row.text, "z");
    }

    // Parts made late move nothing: whatever is already in the row, the application's trailing
    // items among them, keeps its parent, its state and its focus.

    // Beside the field: a button that a repeater makes, and a field of the application's own.
    Component {
        id: sideItemsComponent
        FormTextFieldDelegate {
            width: 400
            label: "Name"
            text: "abc"
            property alias repeater: repeater
            property alias sideField: sideField
            trailing: [
                Repeater {
                    id: repeater
                    model: 1
                    Button {
                        checkable: true
                        text: "Pick"
                    }
                },
                TextField {
                    id: sideField
                    text: "side"
                }
            ]
        }
    }

    // What brings each late part.
    function lateTriggers() {
        return [
            { name: "phone layout", trigger: "phone", phone: true },
            { name: "Done button", trigger: "done", phone: true },
            { name: "edit icon after the Done button", trigger: "editIcon", phone: true },
            { name: "counter", trigger: "counter" },
            { name: "status line", trigger: "status" },
            { name: "status line above a description", trigger: "status", textOnly: true,
              initial: { description: "Informative" } },
            { name: "description", trigger: "description", textOnly: true },
        ];
    }

    // The Material style has no tap-to-edit mode of its own: the framework's style is set to
    // another to bring the phone parts under the Material controls as well.
    function allowPhoneParts() {
        if (material) {
            Tessera.Settings.style = "Basic";
        }
    }

    // Makes the late part of trigger, and checks that it is there and shown.
    function makeLatePart(row, trigger) {
        switch (trigger) {
        case "phone":
            Tessera.Settings.isMobile = true;
            verify(summaryValue(row).parent.visible);
            verify(editIcon(row).visible);
            break;
        case "done":
            tapRow(row);
            tryVerify(() => row.fieldActiveFocus);
            verify(doneButton(row).visible);
            break;
        case "editIcon":
            row.readOnly = false;
            verify(editIcon(row).visible);
            break;
        case "counter":
            row.maximumLength = 10;
            verify(counter(row).visible);
            break;
        case "status":
            row.statusMessage = "Check this";
            verify(statusLine(row).visible);
            break;
        case "description":
            row.description = "Informative";
            verify(find(row.contentItem, item => item.text === "Informative").visible);
            break;
        }
    }

    // A tap on the row at its leading edge, away from the application's items.
    function tapRow(row) {
        mouseClick(row, row.leftPadding + 2, row.height / 2);
    }

    // Every item of the row's content.
    function itemsOf(row) {
        const items = [];
        const walk = item => {
            items.push(item);
            for (const child of Array.from(item.children)) {
                walk(child);
            }
        };
        walk(row.contentItem);
        return items;
    }

    function test_latePartsMoveNothing_data() {
        const rows = [];
        for (const kind of [{ name: "text field", component: sideItemsComponent, password: false },
                            { name: "password", component: passwordComponent, password: true }]) {
            for (const late of lateTriggers()) {
                if (!(late.textOnly && kind.password)) {
                    rows.push(Object.assign({ tag: kind.name + ", " + late.name, component: kind.component,
                                              password: kind.password }, late));
                }
            }
        }
        return rows;
    }

    function test_latePartsMoveNothing(data) {
        if (data.phone) {
            allowPhoneParts();
        }
        // A read-only row has no edit icon, but makes its Done button on a tap.
        const row = createRow(data, Object.assign(data.trigger === "editIcon" ? { readOnly: true } : {}, data.initial));
        if (data.trigger === "done" || data.trigger === "editIcon") {
            Tessera.Settings.isMobile = true;
        }
        if (data.trigger === "editIcon") {
            waitForItemPolished(row.contentItem);
            tapRow(row);
            tryVerify(() => row.fieldActiveFocus);
            mouseClick(doneButton(row));
            tryVerify(() => !row._mobileEditing);
        }
        const button = data.password ? null : row.repeater.itemAt(0);
        const sideField = data.password ? null : row.sideField;
        if (button) {
            button.checked = true;
        }
        // The tap that makes the Done button takes the focus into the row's own field.
        const editing = sideField && data.trigger !== "done";
        if (editing) {
            sideField.forceActiveFocus();
            sideField.cursorPosition = 4;
            keyClick("s");
            compare(sideField.text, "sides");
        }
        waitForItemPolished(row.contentItem);
        const items = itemsOf(row);
        const parents = items.map(item => item.parent);
        const moved = [];
        for (const item of items) {
            const name = String(item);
            item.parentChanged.connect(() => moved.push(name));
        }
        const focusSpy = editing ? spy(sideField, "activeFocusChanged") : null;
        const finishedSpy = editing ? spy(sideField, "editingFinished") : null;

        makeLatePart(row, data.trigger);
        waitForItemPolished(row.contentItem);

        // Short: Qt Test 6.4 overruns its buffer on a long message.
        compare(moved.length, 0, "moved: " + Array.from(new Set(moved)).join(", ").slice(0, 200));
        const now = itemsOf(row);
        for (let i = 0; i < items.length; ++i) {
            verify(now.indexOf(items[i]) >= 0, "still in the row: " + items[i]);
            verify(items[i].parent === parents[i], "same parent: " + items[i]);
        }
        if (button) {
            verify(row.repeater.itemAt(0) === button, "the same button");
            verify(button.checked);
            // The trailing items follow the field, or the summary that stands in its place.
            const before = field(row).visible ? field(row) : place(summaryValue(row).parent);
            verify(button.mapToItem(row, 0, 0).x >= before.mapToItem(row, before.width, 0).x);
        }
        if (editing) {
            verify(sideField.activeFocus);
            compare(focusSpy.count, 0);
            compare(finishedSpy.count, 0);
            keyClick("t");
            compare(sideField.text, "sidest");
        }
    }

    // Rows of a list that reuses its delegates: the rows in view and the ones resting in the pool
    // keep their trailing items when their late parts come.
    Component {
        id: listComponent
        ListView {
            width: 400
            height: 400
            cacheBuffer: 0
            reuseItems: true
            model: 40
            delegate: FormTextFieldDelegate {
                required property int index
                width: ListView.view.width
                label: "Row " + index
                property alias repeater: repeater
                property bool pooled: false
                ListView.onPooled: pooled = true
                ListView.onReused: pooled = false
                trailing: Repeater {
                    id: repeater
                    model: 1
                    Button {
                        checkable: true
                        text: "Pick"
                    }
                }
            }
        }
    }

    function test_reusedRowsKeepTrailingItems_data() {
        return lateTriggers().filter(late => !late.textOnly && late.trigger !== "done" && late.trigger !== "editIcon")
            .map(late => Object.assign({ tag: late.name }, late));
    }

    function test_reusedRowsKeepTrailingItems(data) {
        if (data.phone) {
            allowPhoneParts();
        }
        const list = createTemporaryObject(listComponent, testCase);
        waitForItemPolished(list);
        const rowsOf = () => Array.from(list.contentItem.children).filter(item => item instanceof FormTextFieldDelegate);
        // Every row the list has made, with the button of its repeater and the parent changes
        // of that button.
        const seen = [];
        const record = () => {
            for (const row of rowsOf()) {
                if (!seen.some(entry => entry.row === row)) {
                    const entry = { row: row, button: row.repeater.itemAt(0), moves: 0 };
                    entry.button.checked = true;
                    entry.button.parentChanged.connect(() => ++entry.moves);
                    seen.push(entry);
                }
            }
        };
        record();
        // Scrolled to the end, the list reuses its rows for other entries.
        list.positionViewAtEnd();
        waitForItemPolished(list);
        record();
        // Shorter and back at the start, the list needs fewer rows: the others rest in its pool.
        list.height = 100;
        list.positionViewAtBeginning();
        waitForItemPolished(list);
        const pooled = rowsOf().filter(row => row.pooled);
        verify(pooled.length > 0, "rows rest in the pool");

        for (const row of rowsOf()) {
            if (data.trigger === "counter") {
                row.maximumLength = 10;
            } else if (data.trigger === "status") {
                row.statusMessage = "Check this";
            }
        }
        if (data.trigger === "phone") {
            Tessera.Settings.isMobile = true;
        }

        // The pooled rows come back into view.
        list.height = 400;
        list.positionViewAtEnd();
        waitForItemPolished(list);
        verify(pooled.some(row => !row.pooled), "rows back from the pool");
        // Rows that rested in the pool too long are gone; every other row keeps its button.
        const rows = rowsOf();
        for (const entry of seen.filter(entry => rows.indexOf(entry.row) >= 0)) {
            verify(entry.row.repeater.itemAt(0) === entry.button, "the same button in " + entry.row.label);
            verify(entry.button.checked);
            compare(entry.moves, 0);
        }
    }
}

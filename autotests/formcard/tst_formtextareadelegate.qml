import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

TestCase {
    id: testCase
    name: "FormTextAreaDelegate"
    width: 500
    height: 500
    visible: true
    when: windowShown

    Component {
        id: rowComponent
        FormTextAreaDelegate {
            width: 400
            label: "Notes"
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
            FormTextAreaDelegate {
                id: row
                label: "Notes"
            }
        }
    }

    Component {
        id: boundComponent
        Item {
            property string source: "bound"
            property alias row: row
            FormTextAreaDelegate {
                id: row
                width: 400
                label: "Notes"
                text: parent.source
            }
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

    function area(row) {
        return find(row.contentItem, item => item instanceof TextArea);
    }

    function counter(row) {
        return find(row.contentItem, item => item.font !== undefined && /^\d+\/-?\d+$/.test(item.text));
    }

    function test_settings() {
        const row = createTemporaryObject(rowComponent, testCase);
        compare(row.background, null);
        compare(row.Accessible.role, Accessible.EditableText);
        compare(area(row).wrapMode, TextEdit.Wrap);
        compare(area(row).activeFocusOnTab, false);
        compare(area(row).Accessible.name, "Notes");
        compare(row.maximumLength, -1);
    }

    function test_counter_data() {
        return [
            { tag: "no counter", maximum: -1, text: "abc", shown: false },
            { tag: "zero, empty", maximum: 0, text: "", shown: true, label: "0/0", neutral: true },
            { tag: "zero, past it", maximum: 0, text: "ab", shown: true, label: "2/0", neutral: true },
            { tag: "below", maximum: 5, text: "abcd", shown: true, label: "4/5", neutral: false },
            { tag: "at the maximum", maximum: 5, text: "abcde", shown: true, label: "5/5", neutral: true },
            { tag: "past the maximum", maximum: 5, text: "abcdefg", shown: true, label: "7/5", neutral: true },
        ];
    }

    function test_counter(data) {
        const row = createTemporaryObject(rowComponent, testCase, { maximumLength: data.maximum, text: data.text });
        // No limit: the text stays whole whatever the maximum.
        compare(row.text, data.text);
        const count = counter(row);
        if (!data.shown) {
            verify(!count || !count.visible);
            return;
        }
        verify(count.visible);
        compare(count.text, data.label);
        compare(count.color, data.neutral ? Tessera.Theme.neutralTextColor : Tessera.Theme.textColor);
        compare(count.Layout.margins, Tessera.Units.smallSpacing);
        verify(!count.Accessible.ignored);
    }

    function test_typingPastTheMaximum() {
        const row = createTemporaryObject(rowComponent, testCase, { maximumLength: 3 });
        const count = counter(row);
        row.forceActiveFocus();
        tryVerify(() => row.fieldActiveFocus);
        for (const c of "abcd")
            keyClick(c);
        compare(row.text, "abcd");
        compare(count.text, "4/3");
        compare(count.color, Tessera.Theme.neutralTextColor);
    }

    function test_lineBreaksAndWriteBack() {
        const holder = createTemporaryObject(boundComponent, testCase);
        const row = holder.row;
        const textSpy = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "textChanged" });
        row.forceActiveFocus();
        tryVerify(() => row.fieldActiveFocus);
        area(row).cursorPosition = 5;
        keyClick(Qt.Key_Return);
        keyClick("x");
        compare(row.text, "bound\nx");
        compare(textSpy.count, 2);
        holder.source = "from the application";
        compare(area(row).text, "from the application");
        compare(textSpy.count, 3);
        row.clear();
        compare(row.text, "");
        row.insert(0, "one\ntwo");
        compare(row.text, "one\ntwo");
        holder.source = "again";
        compare(row.text, "again");
    }

    function test_editingFinishedEachTime() {
        const row = createTemporaryObject(rowComponent, testCase);
        const finishedSpy = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "editingFinished" });
        for (let i = 1; i <= 2; ++i) {
            row.forceActiveFocus();
            tryVerify(() => row.fieldActiveFocus);
            keyClick("a");
            testCase.forceActiveFocus();
            compare(finishedSpy.count, i);
        }
    }

    function test_tabAndClickFocusTheArea() {
        const chain = createTemporaryObject(chainComponent, testCase);
        chain.before.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        tryVerify(() => chain.row.fieldActiveFocus);
        keyClick("t");
        compare(chain.row.text, "t");

        chain.before.forceActiveFocus();
        verify(!chain.row.fieldActiveFocus);
        // Beside the area, on the label line.
        mouseClick(chain.row, chain.row.width / 2, chain.row.topPadding + 2);
        tryVerify(() => chain.row.fieldActiveFocus);
    }

    function test_descriptionUnderStatusLine_data() {
        return [
            { tag: "given at creation", initial: { statusMessage: "Too long", description: "Shown below" } },
            { tag: "given later", initial: { statusMessage: "Too long" }, later: "Shown below" },
            { tag: "given before the status", initial: { description: "Shown below" }, laterStatus: "Too long" },
        ];
    }

    // The description is the last line of the row, under the status line, however late either
    // arrives.
    function test_descriptionUnderStatusLine(data) {
        const row = createTemporaryObject(rowComponent, testCase, data.initial);
        if (data.later !== undefined) {
            row.description = data.later;
        }
        if (data.laterStatus !== undefined) {
            row.statusMessage = data.laterStatus;
        }
        const description = find(row.contentItem, item => item.text === "Shown below");
        const line = find(row.contentItem, item => item instanceof FormInlineMessage);
        verify(description && description.visible);
        verify(line.visible);
        waitForItemPolished(row.contentItem);
        compare(description.y, line.y + line.height + row.contentItem.spacing);
        compare(description.width, row.availableWidth);
    }

    function test_statusAndDescription() {
        const row = createTemporaryObject(rowComponent, testCase, { status: Tessera.MessageType.Warning });
        const line = find(row.contentItem, item => item instanceof FormInlineMessage);
        verify(!line.visible);
        row.statusMessage = "Too long";
        verify(line.visible);
        compare(line.type, Tessera.MessageType.Warning);
        compare(line.Layout.topMargin, Tessera.Units.smallSpacing);
        row.statusMessage = "";
        verify(!line.visible);
        compare(line.Layout.topMargin, 0);
        row.description = "Shown below";
        const description = find(row.contentItem, item => item.text === "Shown below");
        verify(description.visible);
        compare(description.color, Tessera.Theme.disabledTextColor);
    }
}

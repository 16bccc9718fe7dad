import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

TestCase {
    id: testCase
    name: "FormTextDelegate"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: rowComponent
        FormTextDelegate {
            width: 300
        }
    }

    Component {
        id: tabChainComponent
        ColumnLayout {
            width: 300
            property alias before: before
            property alias row: row
            property alias after: after
            Button {
                id: before
                text: "before"
            }
            FormTextDelegate {
                id: row
                text: "Read only"
            }
            Button {
                id: after
                text: "after"
            }
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    SignalSpy {
        id: linkSpy
        signalName: "linkActivated"
    }

    function init() {
        failOnWarning(/.?/);
        linkSpy.clear();
        clickSpy.clear();
    }

    function test_settings() {
        const row = createTemporaryObject(rowComponent, testCase);
        compare(row.background, null);
        compare(row.focusPolicy, Qt.NoFocus);
        compare(row.leadingPadding, Tessera.Units.smallSpacing);
        compare(row.trailingPadding, Tessera.Units.smallSpacing);
        compare(row.textItem.elide, Text.ElideRight);
        compare(row.descriptionItem.wrapMode, Text.Wrap);
        compare(row.descriptionItem.color, Tessera.Theme.disabledTextColor);
        verify(row.textItem.Accessible.ignored);
    }

    function test_neverTakesFocus() {
        const chain = createTemporaryObject(tabChainComponent, testCase);
        chain.before.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        verify(chain.after.activeFocus);
        verify(!chain.row.activeFocus);
        keyClick(Qt.Key_Backtab);
        verify(chain.before.activeFocus);
        // Still a button: a tap emits clicked, without taking focus.
        clickSpy.target = chain.row;
        mouseClick(chain.row);
        compare(clickSpy.count, 1);
        verify(!chain.row.activeFocus);
    }

    function test_emptyTakesNoRoom() {
        const row = createTemporaryObject(rowComponent, testCase);
        waitForItemPolished(row.contentItem);
        compare(row.implicitHeight, row.topPadding + row.bottomPadding);
        verify(!row.textItem.visible);
        verify(!row.descriptionItem.visible);

        row.text = "Primary";
        tryVerify(() => row.implicitHeight > row.topPadding + row.bottomPadding);
        const oneLine = row.implicitHeight;
        compare(oneLine, row.topPadding + row.bottomPadding + row.textItem.implicitHeight);
        row.description = "Secondary";
        tryVerify(() => row.implicitHeight > oneLine);
        row.text = "";
        tryCompare(row, "implicitHeight", row.topPadding + row.bottomPadding + row.descriptionItem.implicitHeight);
    }

    // Cleared in any order, the row keeps only its paddings; texts given back take their room
    // again.
    function test_clearedTakesNoRoom_data() {
        return [
            { tag: "text first", clear: ["text", "description"], giveBack: ["description", "text"] },
            { tag: "description first", clear: ["description", "text"], giveBack: ["text", "description"] },
            { tag: "text first, description given back first", clear: ["text", "description"], giveBack: ["text", "description"] },
        ];
    }

    function test_clearedTakesNoRoom(data) {
        const given = { text: "Title", description: "Description" };
        const row = createTemporaryObject(rowComponent, testCase, given);
        const paddings = row.topPadding + row.bottomPadding;
        const labels = { text: row.textItem, description: row.descriptionItem };
        const full = paddings + row.textItem.implicitHeight + row.descriptionItem.implicitHeight;
        tryCompare(row, "implicitHeight", full);

        for (const name of data.clear)
            row[name] = "";
        verify(!row.textItem.visible);
        verify(!row.descriptionItem.visible);
        tryCompare(row.contentItem, "implicitHeight", 0);
        tryCompare(row, "implicitHeight", paddings);

        row[data.giveBack[0]] = given[data.giveBack[0]];
        tryCompare(row, "implicitHeight", paddings + labels[data.giveBack[0]].implicitHeight);
        row[data.giveBack[1]] = given[data.giveBack[1]];
        tryCompare(row, "implicitHeight", full);
    }

    function test_icon() {
        const row = createTemporaryObject(rowComponent, testCase, { text: "Text" });
        waitForItemPolished(row.contentItem);
        const textX = row.textItem.mapToItem(row, 0, 0).x;
        row.icon.name = "dialog-information";
        waitForItemPolished(row.contentItem);
        compare(row.textItem.mapToItem(row, 0, 0).x,
                textX + Tessera.Units.iconSizes.smallMedium + FormCardUnits.horizontalSpacing);
        row.icon.name = "";
        waitForItemPolished(row.contentItem);
        compare(row.textItem.mapToItem(row, 0, 0).x, textX);
    }

    function iconItem(item) {
        if (item instanceof Tessera.Icon)
            return item;
        for (const child of Array.from(item.children)) {
            const found = iconItem(child);
            if (found)
                return found;
        }
        return null;
    }

    // The icon shows the row's icon name in its colour, whether the row is named when it is
    // made or later, and follows both afterwards.
    function test_iconSourceAndColor_data() {
        return [
            { tag: "named when made", properties: { text: "Text", "icon.name": "dialog-information", "icon.color": "red" } },
            { tag: "named later", properties: { text: "Text" }, later: { name: "dialog-information", color: "red" } },
            { tag: "coloured first, named later", properties: { text: "Text", "icon.color": "red" }, later: { name: "dialog-information" } },
        ];
    }

    function test_iconSourceAndColor(data) {
        const row = createTemporaryObject(rowComponent, testCase, data.properties);
        if (data.later) {
            row.icon.name = data.later.name;
            if (data.later.color)
                row.icon.color = data.later.color;
        }
        const icon = iconItem(row.contentItem);
        verify(icon.visible);
        compare(icon.source, "dialog-information");
        compare(icon.color, Qt.color("red"));
        row.icon.color = "blue";
        compare(icon.color, Qt.color("blue"));
        row.icon.name = "document-save";
        compare(icon.source, "document-save");
        row.icon.name = "";
        verify(!icon.visible);
        compare(icon.width, 0);
    }

    Component {
        id: sideComponent
        Rectangle {
            implicitWidth: 30
            implicitHeight: 10
        }
    }

    // A hidden side item takes neither room nor padding.
    function test_hiddenSideItems_data() {
        return [{ tag: "leading", side: "leading" }, { tag: "trailing", side: "trailing" }];
    }

    function test_hiddenSideItems(data) {
        const row = createTemporaryObject(rowComponent, testCase, { text: "Text" });
        waitForItemPolished(row.contentItem);
        const textX = row.textItem.mapToItem(row, 0, 0).x;
        const textWidth = row.textItem.width;
        const item = createTemporaryObject(sideComponent, testCase);
        row[data.side] = item;
        waitForItemPolished(row.contentItem);
        compare(row.textItem.width, textWidth - 30 - Tessera.Units.smallSpacing);
        compare(row.textItem.mapToItem(row, 0, 0).x, data.side === "leading" ? textX + 30 + Tessera.Units.smallSpacing : textX);
        item.visible = false;
        waitForItemPolished(row.contentItem);
        compare(row.textItem.width, textWidth);
        compare(row.textItem.mapToItem(row, 0, 0).x, textX);
    }

    // A side item given with the row, its gap changed later, then taken away again.
    function test_sideItemGivenWithRow_data() {
        return [{ tag: "leading", side: "leading" }, { tag: "trailing", side: "trailing" }];
    }

    function test_sideItemGivenWithRow(data) {
        const bare = createTemporaryObject(rowComponent, testCase, { text: "Text" });
        waitForItemPolished(bare.contentItem);
        const textX = bare.textItem.mapToItem(bare, 0, 0).x;
        const textWidth = bare.textItem.width;
        const item = createTemporaryObject(sideComponent, testCase);
        const properties = { text: "Text" };
        properties[data.side] = item;
        properties[data.side + "Padding"] = 7;
        const row = createTemporaryObject(rowComponent, testCase, properties);
        waitForItemPolished(row.contentItem);
        compare(item.parent.parent, row.contentItem);
        compare(row.textItem.width, textWidth - 30 - 7);
        compare(row.textItem.mapToItem(row, 0, 0).x, data.side === "leading" ? textX + 30 + 7 : textX);
        row[data.side + "Padding"] = 11;
        waitForItemPolished(row.contentItem);
        compare(row.textItem.width, textWidth - 30 - 11);
        row[data.side] = null;
        waitForItemPolished(row.contentItem);
        compare(item.parent, null);
        compare(row.textItem.width, textWidth);
        compare(row.textItem.mapToItem(row, 0, 0).x, textX);
    }

    function test_longTexts() {
        const row = createTemporaryObject(rowComponent, testCase, {
            text: "A primary text far too long to fit on the one line this row gives it",
            description: "A description far too long to fit on one line wraps onto further lines instead"
        });
        waitForItemPolished(row.contentItem);
        verify(row.textItem.truncated);
        compare(row.textItem.lineCount, 1);
        verify(row.descriptionItem.lineCount > 1);
    }

    function test_linkActivated_data() {
        return [{ tag: "text", label: "textItem" }, { tag: "description", label: "descriptionItem" }];
    }

    function test_linkActivated(data) {
        const row = createTemporaryObject(rowComponent, testCase, {
            text: "<a href=\"https://example.org/text\">text link</a>",
            description: "<a href=\"https://example.org/description\">description link</a>"
        });
        linkSpy.target = row;
        const label = row[data.label];
        waitForItemPolished(row.contentItem);
        mouseClick(label, 5, label.height / 2);
        tryCompare(linkSpy, "count", 1);
        compare(linkSpy.signalArguments[0][0], "https://example.org/" + data.tag);
    }
}

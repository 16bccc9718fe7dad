import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// The check, switch and radio rows: the settings they repeat from the form delegate base,
// their inner control, the order and gaps of their parts and how their state is written.
TestCase {
    id: testCase

    name: "FormChoiceDelegates"
    width: 500
    height: 400
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.hasTransientTouchInput = false;
    }

    Component {
        id: checkComponent
        FormCheckDelegate {
            width: 400
        }
    }

    Component {
        id: switchComponent
        FormSwitchDelegate {
            width: 400
        }
    }

    Component {
        id: radioComponent
        FormRadioDelegate {
            width: 400
        }
    }

    // A delegate whose checked state the application binds.
    Component {
        id: boundSwitchComponent
        FormSwitchDelegate {
            property bool applicationValue: false
            width: 400
            text: "Bound"
            checked: applicationValue
        }
    }

    Component {
        id: boundRadioComponent
        FormRadioDelegate {
            property bool applicationValue: false
            width: 400
            text: "Bound"
            checked: applicationValue
        }
    }

    Component {
        id: sideComponent
        Rectangle {
            implicitWidth: 30
            implicitHeight: 10
        }
    }

    Component {
        id: radioGroupComponent
        Column {
            width: 400
            readonly property var rows: [first, second, third]
            FormRadioDelegate {
                id: first
                width: 400
                text: "First"
                checked: true
            }
            FormRadioDelegate {
                id: second
                width: 400
                text: "Second"
            }
            FormRadioDelegate {
                id: third
                width: 400
                text: "Third"
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    readonly property var kinds: ({
        check: checkComponent,
        switch: switchComponent,
        radio: radioComponent
    })

    function kindsData() {
        return Object.keys(kinds).map(kind => ({ tag: kind, kind: kind }));
    }

    function createRow(kind, properties) {
        const row = createTemporaryObject(kinds[kind], testCase, properties || {});
        verify(row);
        waitForItemPolished(row.contentItem);
        return row;
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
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

    function control(row) {
        return find(row.contentItem, item => item.objectName === "checkControl");
    }

    function icon(row) {
        return find(row.contentItem, item => item instanceof Tessera.Icon);
    }

    function title(row) {
        return find(row.contentItem, item => item instanceof QQC2.Label && item.text === row.text && item.text !== "");
    }

    function description(row) {
        return find(row.contentItem, item => item instanceof QQC2.Label && item.text === row.description && item !== title(row));
    }

    // Left edge and right edge of an item in the row's coordinates.
    function leftEdge(row, item) {
        return item.mapToItem(row, 0, 0).x;
    }

    function rightEdge(row, item) {
        return item.mapToItem(row, item.width, 0).x;
    }

    function test_baseSettings_data() {
        return kindsData();
    }

    function test_baseSettings(data) {
        const row = createRow(data.kind, { text: "Row" });
        compare(row.horizontalPadding, FormCardUnits.horizontalPadding);
        compare(row.verticalPadding, FormCardUnits.verticalPadding);
        compare(row.implicitWidth, row.contentItem.implicitWidth + row.leftPadding + row.rightPadding);
        compare(row.implicitHeight, row.contentItem.implicitHeight + row.topPadding + row.bottomPadding);
        compare(row.focusPolicy, Qt.StrongFocus);
        verify(row.hoverEnabled);
        Tessera.Settings.hasTransientTouchInput = true;
        verify(!row.hoverEnabled);
        verify(row.background instanceof FormDelegateBackground);
        compare(row.background.control, row);
        compare(row.icon.width, Tessera.Units.iconSizes.smallMedium);
        compare(row.icon.height, Tessera.Units.iconSizes.smallMedium);
        verify(row.Layout.fillWidth);
        compare(row.leadingPadding, Tessera.Units.smallSpacing);
        compare(row.trailingPadding, Tessera.Units.smallSpacing);
        compare(row.description, "");
        verify(!(row instanceof AbstractFormDelegate));
    }

    function test_innerControl_data() {
        return [
            { tag: "check", kind: "check", type: QQC2.CheckBox, ignored: true },
            { tag: "switch", kind: "switch", type: QQC2.Switch, ignored: true },
            { tag: "radio", kind: "radio", type: QQC2.RadioButton, ignored: false },
        ];
    }

    function test_innerControl(data) {
        const row = createRow(data.kind, { text: "Row" });
        const inner = control(row);
        verify(inner instanceof data.type);
        compare(inner.focusPolicy, Qt.NoFocus);
        compare(inner.topPadding, 0);
        compare(inner.bottomPadding, 0);
        compare(inner.leftPadding, 0);
        compare(inner.rightPadding, 0);
        compare(inner.spacing, 0);
        compare(inner.Accessible.ignored, data.ignored);
        // The row, not the control, takes focus.
        row.forceActiveFocus();
        verify(row.activeFocus);
        verify(!inner.activeFocus);
    }

    // Gaps between the parts of a row with an icon, in reading order.
    function test_orderAndGaps_data() {
        const large = FormCardUnits.horizontalSpacing;
        return [
            { tag: "check", kind: "check", order: ["control", "icon", "title"], gaps: [large, large] },
            { tag: "switch", kind: "switch", order: ["icon", "title", "control"], gaps: [large, large] },
            { tag: "radio", kind: "radio", order: ["control", "icon", "title"],
              gaps: [large, Tessera.Units.largeSpacing + Tessera.Units.smallSpacing] },
        ];
    }

    function test_orderAndGaps(data) {
        const row = createRow(data.kind, { text: "Title", "icon.name": "document-open" });
        const parts = { control: control(row), icon: icon(row), title: title(row) };
        verify(parts.icon.visible);
        compare(parts.icon.width, row.icon.width);
        const items = data.order.map(name => parts[name]);
        compare(leftEdge(row, items[0]), row.leftPadding);
        for (let i = 0; i < 2; ++i) {
            compare(leftEdge(row, items[i + 1]) - rightEdge(row, items[i]), data.gaps[i], data.order[i + 1]);
        }
        compare(rightEdge(row, items[2]), row.width - row.rightPadding);
    }

    function test_hiddenIconTakesNoRoom_data() {
        return kindsData();
    }

    function test_hiddenIconTakesNoRoom(data) {
        const row = createRow(data.kind, { text: "Title" });
        const item = icon(row);
        verify(!item.visible);
        compare(item.implicitWidth, 0);
        compare(item.Layout.rightMargin, 0);
        if (data.kind === "switch") {
            compare(leftEdge(row, title(row)), row.leftPadding);
        } else {
            compare(leftEdge(row, title(row)) - rightEdge(row, control(row)), FormCardUnits.horizontalSpacing);
        }
    }

    function test_iconNameBeforeSource_data() {
        return [
            { tag: "check, both", kind: "check", name: "document-open", source: "data/placeholder.svg", shown: "document-open" },
            { tag: "switch, both", kind: "switch", name: "document-open", source: "data/placeholder.svg", shown: "document-open" },
            { tag: "radio, both", kind: "radio", name: "document-open", source: "data/placeholder.svg", shown: "document-open" },
            { tag: "check, source", kind: "check", name: "", source: "data/placeholder.svg", shown: "data/placeholder.svg" },
            { tag: "radio, source", kind: "radio", name: "", source: "data/placeholder.svg", shown: "data/placeholder.svg" },
        ];
    }

    function test_iconNameBeforeSource(data) {
        const row = createRow(data.kind, { text: "Title", "icon.name": data.name, "icon.source": Qt.resolvedUrl(data.source) });
        const item = icon(row);
        verify(item.visible);
        compare(String(item.source), data.name !== "" ? data.name : String(Qt.resolvedUrl(data.source)));
        compare(item.Layout.rightMargin, data.kind === "radio" ? Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
                                                              : FormCardUnits.horizontalSpacing);
    }

    // Check and radio rows show the description under the whole row, the switch row under
    // the title, beside the switch.
    function test_description_data() {
        return kindsData();
    }

    function test_description(data) {
        const row = createRow(data.kind, { text: "Title" });
        let label = find(row.contentItem, item => item instanceof QQC2.Label && item !== title(row) && item.text === "");
        verify(label);
        verify(!label.visible);
        const emptyHeight = row.implicitHeight;

        row.description = "Below";
        waitForItemPolished(row.contentItem);
        label = description(row);
        verify(label.visible);
        verify(row.implicitHeight > emptyHeight);
        compare(label.color, row.Tessera.Theme.disabledTextColor);
        verify(label.mapToItem(row, 0, 0).y >= title(row).mapToItem(row, 0, title(row).height).y);
        if (data.kind === "switch") {
            compare(leftEdge(row, label), leftEdge(row, title(row)));
            compare(rightEdge(row, label), leftEdge(row, control(row)) - FormCardUnits.horizontalSpacing);
            verify(label.Accessible.ignored);
            compare(row.Accessible.description, "Below");
        } else {
            compare(row.descriptionItem, label);
            compare(leftEdge(row, label), row.leftPadding);
            compare(rightEdge(row, label), row.width - row.rightPadding);
            verify(label.mapToItem(row, 0, 0).y >= control(row).mapToItem(row, 0, control(row).height).y);
        }
    }

    function test_disabled_data() {
        return kindsData();
    }

    function test_disabled(data) {
        const row = createRow(data.kind, { text: "Title", description: "Below" });
        compare(title(row).color, row.Tessera.Theme.textColor);
        verify(control(row).enabled);
        row.enabled = false;
        verify(!control(row).enabled);
        compare(title(row).color, row.Tessera.Theme.disabledTextColor);
        compare(description(row).color, row.Tessera.Theme.disabledTextColor);
        compare(title(row).maximumLineCount, 2);
        compare(title(row).elide, Text.ElideRight);
    }

    // A visible side item pushes the content by its padding; a hidden one leaves no gap.
    function test_sideItems_data() {
        return kindsData();
    }

    function test_sideItems(data) {
        const row = createRow(data.kind, { text: "Title" });
        const first = data.kind === "switch" ? title(row) : control(row);
        const side = createTemporaryObject(sideComponent, testCase);
        row.leading = side;
        waitForItemPolished(row.contentItem);
        compare(leftEdge(row, first), row.leftPadding + 30 + row.leadingPadding);
        side.visible = false;
        waitForItemPolished(row.contentItem);
        compare(leftEdge(row, first), row.leftPadding);
        row.leading = null;
        row.trailing = side;
        side.visible = true;
        waitForItemPolished(row.contentItem);
        const last = data.kind === "switch" ? control(row) : title(row);
        compare(rightEdge(row, last), row.width - row.rightPadding - 30 - row.trailingPadding);
        side.visible = false;
        waitForItemPolished(row.contentItem);
        compare(rightEdge(row, last), row.width - row.rightPadding);
    }

    function test_tristateCycle() {
        const row = createRow("check", { text: "Some", tristate: true });
        const inner = control(row);
        const states = [Qt.PartiallyChecked, Qt.Checked, Qt.Unchecked, Qt.PartiallyChecked];
        compare(row.checkState, Qt.Unchecked);
        for (const state of states) {
            mouseClick(row, row.width - 20, row.height / 2);
            compare(row.checkState, state);
            compare(inner.checkState, state);
        }
    }

    function test_innerCheckBox() {
        const row = createRow("check", { text: "Check" });
        const inner = control(row);
        const toggled = spy(row, "toggled");
        const clicked = spy(row, "clicked");
        mouseClick(inner);
        verify(row.checked);
        verify(inner.checked);
        compare(toggled.count, 1);
        compare(clicked.count, 1);
        mouseClick(inner);
        verify(!row.checked);
        verify(!inner.checked);
        compare(toggled.count, 2);
        compare(clicked.count, 2);
    }

    // The row itself toggles by the template's rules; the inner control follows.
    function test_rowPress_data() {
        return kindsData();
    }

    function test_rowPress(data) {
        const row = createRow(data.kind, { text: "Row" });
        const toggled = spy(row, "toggled");
        mouseClick(row, data.kind === "switch" ? row.leftPadding + 5 : row.width - 20, row.height / 2);
        verify(row.checked);
        verify(control(row).checked);
        compare(toggled.count, 1);
    }

    // Turning the inner control writes the row's checked without breaking the application's
    // binding, and the control follows the row again afterwards.
    function test_writeBack_data() {
        return [
            { tag: "switch", component: boundSwitchComponent },
            { tag: "radio", component: boundRadioComponent },
        ];
    }

    function test_writeBack(data) {
        const row = createTemporaryObject(data.component, testCase);
        waitForItemPolished(row.contentItem);
        const inner = control(row);
        const toggled = spy(row, "toggled");
        const clicked = spy(row, "clicked");
        mouseClick(inner);
        verify(inner.checked);
        verify(row.checked);
        compare(toggled.count, 1);
        compare(clicked.count, 1);

        row.applicationValue = true;
        row.applicationValue = false;
        verify(!row.checked, "the application's binding still holds");
        verify(!inner.checked);
        row.applicationValue = true;
        verify(inner.checked);
    }

    function test_switchAccessibility() {
        const row = createRow("switch", { text: "Wi-Fi", description: "Connect automatically" });
        compare(row.Accessible.role, Accessible.CheckBox);
        compare(row.Accessible.description, "Connect automatically");
        verify(title(row).Accessible.ignored);
        row.Accessible.pressAction();
        verify(row.checked);
        verify(control(row).checked);
        row.Accessible.toggleAction();
        verify(!row.checked);
        verify(!control(row).checked);
    }

    function test_checkAccessibility() {
        const row = createRow("check", { text: "Check" });
        verify(control(row).Accessible.ignored);
        verify(title(row).Accessible.ignored);
    }

    function test_radioExclusiveByRow() {
        const group = createTemporaryObject(radioGroupComponent, testCase);
        const [first, second, third] = group.rows;
        mouseClick(second, second.width - 20, second.height / 2);
        verify(!first.checked);
        verify(second.checked);
        verify(!third.checked);
        compare(group.rows.map(row => control(row).checked), [false, true, false]);
    }

    function test_radioExclusiveByButton() {
        const group = createTemporaryObject(radioGroupComponent, testCase);
        const [first, second, third] = group.rows;
        mouseClick(control(third));
        compare(group.rows.map(row => row.checked), [false, false, true]);
        compare(group.rows.map(row => control(row).checked), [false, false, true]);

        // The checked row's own button changes nothing.
        const toggled = spy(third, "toggled");
        mouseClick(control(third));
        compare(group.rows.map(row => row.checked), [false, false, true]);
        compare(group.rows.map(row => control(row).checked), [false, false, true]);
        compare(toggled.count, 0);
    }
}

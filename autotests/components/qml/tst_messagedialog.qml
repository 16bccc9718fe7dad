import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.components.templates as Templates

TestCase {
    id: testCase

    name: "MessageDialog"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"
    // Signal spies of the dialog under test, by signal name.
    property var spies: ({})
    // Answers stay in the test configuration between runs; every run keeps its own group.
    readonly property string group: "Test run " + Date.now() + "-" + Math.floor(Math.random() * 1e9)

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: dialogComponent
        Components.MessageDialog {
            configGroupName: testCase.group
        }
    }

    Component {
        id: defaultGroupComponent
        Components.MessageDialog {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: areaComponent
        Item {}
    }

    Component {
        id: tallContentComponent
        Item {
            implicitWidth: 100
            implicitHeight: 2000
        }
    }

    function createDialog(properties) {
        const dialog = createTemporaryObject(dialogComponent, testCase, properties || {});
        verify(dialog);
        const spies = {};
        for (const signalName of ["accepted", "rejected", "applied", "discarded"]) {
            spies[signalName] = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: signalName });
        }
        testCase.spies = spies;
        return dialog;
    }

    function checkbox(dialog) {
        return Array.prototype.find.call(dialog.footer.children[0].children, child => child instanceof QQC2.CheckBox);
    }

    function signalCounts(dialog) {
        const counts = {};
        for (const signalName in testCase.spies) {
            counts[signalName] = testCase.spies[signalName].count;
        }
        return counts;
    }

    function openAndWait(dialog) {
        dialog.openDialog();
        verify(dialog.visible);
        tryCompare(dialog, "opened", true);
    }

    function closeAndWait(dialog) {
        dialog.close();
        tryCompare(dialog, "visible", false);
    }

    // Each row: the buttons, the one pressed with the box checked, the signal that press
    // gives, what is stored, and what the next openDialog() does.
    function test_rememberedChoice_data() {
        return [
            { tag: "Ok", buttons: T.Dialog.Ok, press: T.Dialog.Ok, pressSignal: "accepted",
              continueAnswer: false, twoActions: { result: false, show: false }, next: "accepted" },
            { tag: "Yes/No, Yes", buttons: T.Dialog.Yes | T.Dialog.No, press: T.Dialog.Yes, pressSignal: "accepted",
              continueAnswer: true, twoActions: { result: true, show: false }, next: "accepted" },
            { tag: "Yes/No, No", buttons: T.Dialog.Yes | T.Dialog.No, press: T.Dialog.No, pressSignal: "rejected",
              continueAnswer: false, twoActions: { result: false, show: false }, next: "rejected" },
            { tag: "Apply/Discard, Apply", buttons: T.Dialog.Apply | T.Dialog.Discard, press: T.Dialog.Apply, pressSignal: "applied",
              continueAnswer: true, twoActions: { result: true, show: false }, next: "applied" },
            { tag: "Apply/Discard, Discard", buttons: T.Dialog.Apply | T.Dialog.Discard, press: T.Dialog.Discard, pressSignal: "discarded",
              continueAnswer: false, twoActions: { result: false, show: false }, next: "discarded" },
            { tag: "Save/Discard/Cancel, Save", buttons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel, press: T.Dialog.Save,
              pressSignal: "accepted", continueAnswer: true, twoActions: { result: true, show: false }, next: "accepted" },
            { tag: "Save/Discard/Cancel, Cancel", buttons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel, press: T.Dialog.Cancel,
              pressSignal: "rejected", continueAnswer: true, twoActions: { show: true }, next: "open" },
            { tag: "Ok/Cancel, Ok", buttons: T.Dialog.Ok | T.Dialog.Cancel, press: T.Dialog.Ok, pressSignal: "accepted",
              continueAnswer: true, twoActions: { result: true, show: false }, next: "accepted" },
            { tag: "Ok/Cancel, Cancel", buttons: T.Dialog.Ok | T.Dialog.Cancel, press: T.Dialog.Cancel, pressSignal: "rejected",
              continueAnswer: true, twoActions: { show: true }, next: "open" },
        ];
    }

    function test_rememberedChoice(data) {
        const name = "remembered " + data.tag;
        const dialog = createDialog({ standardButtons: data.buttons, dontShowAgainName: name });
        verify(dialog._supportsRememberedChoice);
        openAndWait(dialog);
        const box = checkbox(dialog);
        verify(box.visible);
        compare(box.checked, false);
        compare(box.text, "Do not show again");
        box.checked = true;

        const button = dialog.standardButton(data.press);
        verify(button);
        mouseClick(button);
        compare(testCase.spies[data.pressSignal].count, 1);
        compare(Components.MessageDialogHelper.shouldBeShownContinue(name, group), data.continueAnswer);
        compare(Components.MessageDialogHelper.shouldBeShownTwoActions(name, group), data.twoActions);
        if (dialog.visible) {
            closeAndWait(dialog);
        }

        const before = signalCounts(dialog);
        dialog.openDialog();
        compare(box.checked, false);
        if (data.next === "open") {
            verify(dialog.visible);
            compare(dialog._automaticallyClosed, false);
            compare(signalCounts(dialog), before);
            closeAndWait(dialog);
        } else {
            verify(!dialog.visible);
            compare(dialog._automaticallyClosed, true);
            const after = before;
            after[data.next] += 1;
            compare(signalCounts(dialog), after);
            // A direct open() after an automatic answer stores nothing on a click.
            dialog.open();
            tryCompare(dialog, "opened", true);
            box.checked = true;
            const otherName = name + " (other)";
            dialog.dontShowAgainName = otherName;
            mouseClick(dialog.standardButton(data.press));
            compare(Components.MessageDialogHelper.shouldBeShownTwoActions(otherName, group), { show: true });
            compare(Components.MessageDialogHelper.shouldBeShownContinue(otherName, group), true);
        }
    }

    // The answer goes to the "Notification Messages" group unless the dialog names another.
    function test_defaultGroup() {
        const dialog = createTemporaryObject(defaultGroupComponent, testCase,
                                             { standardButtons: T.Dialog.Ok, dontShowAgainName: "connectionError" });
        compare(dialog.configGroupName, "Notification Messages");
        const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" });
        openAndWait(dialog);
        checkbox(dialog).checked = true;
        mouseClick(dialog.standardButton(T.Dialog.Ok));
        compare(accepted.count, 1);
        compare(Components.MessageDialogHelper.shouldBeShownContinue("connectionError", "Notification Messages"), false);
        compare(Components.MessageDialogHelper.shouldBeShownTwoActions("connectionError", "Notification Messages"),
                { result: false, show: false });
        tryCompare(dialog, "visible", false);

        dialog.openDialog();
        verify(!dialog.visible);
        compare(accepted.count, 2);
        compare(checkbox(dialog).checked, false);
    }

    // Escape closes the dialog without a button: nothing is stored.
    function test_dismissStoresNothing() {
        const name = "dismissed";
        const dialog = createDialog({ standardButtons: T.Dialog.Yes | T.Dialog.No, dontShowAgainName: name });
        openAndWait(dialog);
        checkbox(dialog).checked = true;
        dialog.forceActiveFocus();
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "visible", false);
        compare(Components.MessageDialogHelper.shouldBeShownTwoActions(name, group), { show: true });
        dialog.openDialog();
        verify(dialog.visible);
        compare(dialog._automaticallyClosed, false);
        closeAndWait(dialog);
    }

    function test_notRemembered_data() {
        return [
            { tag: "Ok and Help", buttons: T.Dialog.Ok | T.Dialog.Help, name: "notRemembered", qualifies: false },
            { tag: "Ok and Apply", buttons: T.Dialog.Ok | T.Dialog.Apply, name: "notRemembered", qualifies: false },
            { tag: "Yes, No and Discard", buttons: T.Dialog.Yes | T.Dialog.No | T.Dialog.Discard, name: "notRemembered", qualifies: false },
            { tag: "Ok and Reset", buttons: T.Dialog.Ok | T.Dialog.Reset, name: "notRemembered", qualifies: false },
            { tag: "no buttons", buttons: T.Dialog.NoButton, name: "notRemembered", qualifies: false },
            { tag: "empty name", buttons: T.Dialog.Ok, name: "", qualifies: true },
            // A stored negative answer means nothing to a set without a negative button.
            { tag: "negative answer, no negative button", buttons: T.Dialog.Ok | T.Dialog.Cancel, name: "negativeOnly", qualifies: true },
        ];
    }

    function test_notRemembered(data) {
        if (data.name.length > 0) {
            Components.MessageDialogHelper.saveDontShowAgainTwoActions(data.name, group, false);
        }
        const dialog = createDialog({ standardButtons: data.buttons, dontShowAgainName: data.name });
        compare(dialog._supportsRememberedChoice, data.qualifies);
        const boxShown = data.qualifies && data.name.length > 0;
        const before = signalCounts(dialog);
        dialog.openDialog();
        verify(dialog.visible);
        compare(dialog._automaticallyClosed, false);
        compare(signalCounts(dialog), before);
        tryCompare(dialog, "opened", true);
        compare(checkbox(dialog).visible, boxShown);
        closeAndWait(dialog);
    }

    function test_buttonResults_data() {
        return [
            { tag: "Ok", button: T.Dialog.Ok, signalName: "accepted", closes: true },
            { tag: "Open", button: T.Dialog.Open, signalName: "accepted", closes: true },
            { tag: "Retry", button: T.Dialog.Retry, signalName: "accepted", closes: true },
            { tag: "Cancel", button: T.Dialog.Cancel, signalName: "rejected", closes: true },
            { tag: "Close", button: T.Dialog.Close, signalName: "rejected", closes: true },
            { tag: "NoToAll", button: T.Dialog.NoToAll, signalName: "rejected", closes: true },
            { tag: "Apply", button: T.Dialog.Apply, signalName: "applied", closes: false },
            { tag: "Discard", button: T.Dialog.Discard, signalName: "discarded", closes: false },
            { tag: "Help", button: T.Dialog.Help, signalName: "helpRequested", closes: false },
        ];
    }

    function test_buttonResults(data) {
        const dialog = createDialog({ standardButtons: data.button });
        const spy = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: data.signalName });
        openAndWait(dialog);
        mouseClick(dialog.standardButton(data.button));
        compare(spy.count, 1);
        if (data.closes) {
            tryCompare(dialog, "visible", false);
        } else {
            verify(dialog.visible);
            closeAndWait(dialog);
        }
    }

    function test_titleAndIcon_data() {
        return [
            { tag: "Success", type: Components.MessageDialog.Success, title: "Success", icon: "data-success" },
            { tag: "Warning", type: Components.MessageDialog.Warning, title: "Warning", icon: "data-warning" },
            { tag: "Error", type: Components.MessageDialog.Error, title: "Error", icon: "data-error" },
            { tag: "Information", type: Components.MessageDialog.Information, title: "Information", icon: "data-information" },
            { tag: "unknown", type: 7, title: "Warning", icon: "data-warning" },
        ];
    }

    function test_titleAndIcon(data) {
        const dialog = createDialog();
        compare(dialog.dialogType, Components.MessageDialog.Success);
        compare(Components.MessageDialog.Success, 0);
        compare(Components.MessageDialog.Information, 3);
        dialog.dialogType = data.type;
        openAndWait(dialog);
        compare(dialog.title, data.title);
        compare(dialog.iconName, data.icon);
        const icon = dialog.contentItem.children[0];
        verify(icon instanceof Tessera.Icon);
        compare(icon.source, data.icon);
        verify(icon.visible);

        // What the application sets wins over the type.
        dialog.title = "Own title";
        dialog.iconName = "own-icon";
        dialog.dialogType = Components.MessageDialog.Error;
        compare(dialog.title, "Own title");
        compare(icon.source, "own-icon");
        closeAndWait(dialog);
    }

    function test_withoutIcon() {
        const dialog = createDialog({ subtitle: "Message", iconName: "" });
        openAndWait(dialog);
        const icon = dialog.contentItem.children[0];
        verify(!icon.visible);
        compare(dialog._messageColumns, 1);
        compare(dialog.contentItem.columns, 1);
        // The plain look centres a title without icon; the Material look aligns it left.
        compare(dialog._titleAlignment, material ? Qt.AlignLeft : Qt.AlignHCenter);
        dialog.iconName = "data-error";
        compare(dialog._messageColumns, material ? 1 : 2);
        compare(dialog._titleAlignment, material ? Qt.AlignHCenter : Qt.AlignLeft);
        closeAndWait(dialog);
    }

    function test_defaultButtonIcons_data() {
        return [
            { tag: "Ok", button: T.Dialog.Ok, icon: "dialog-ok" },
            { tag: "Save", button: T.Dialog.Save, icon: "document-save" },
            { tag: "SaveAll", button: T.Dialog.SaveAll, icon: "document-save-all" },
            { tag: "Open", button: T.Dialog.Open, icon: "document-open" },
            { tag: "Yes", button: T.Dialog.Yes, icon: "dialog-ok-apply" },
            { tag: "YesToAll", button: T.Dialog.YesToAll, icon: "dialog-ok" },
            { tag: "No", button: T.Dialog.No, icon: "dialog-cancel" },
            { tag: "NoToAll", button: T.Dialog.NoToAll, icon: "dialog-cancel" },
            { tag: "Abort", button: T.Dialog.Abort, icon: "dialog-cancel" },
            { tag: "Retry", button: T.Dialog.Retry, icon: "view-refresh" },
            { tag: "Ignore", button: T.Dialog.Ignore, icon: "dialog-cancel" },
            { tag: "Close", button: T.Dialog.Close, icon: "dialog-close" },
            { tag: "Cancel", button: T.Dialog.Cancel, icon: "dialog-cancel" },
            { tag: "Discard", button: T.Dialog.Discard, icon: "edit-delete" },
            { tag: "Help", button: T.Dialog.Help, icon: "help-contents" },
            { tag: "Apply", button: T.Dialog.Apply, icon: "dialog-ok-apply" },
            { tag: "Reset", button: T.Dialog.Reset, icon: "edit-undo" },
            { tag: "RestoreDefaults", button: T.Dialog.RestoreDefaults, icon: "document-revert" },
        ];
    }

    function test_defaultButtonIcons(data) {
        const dialog = createDialog({ standardButtons: data.button });
        compare(dialog.standardButton(data.button).icon.name, data.icon);
        // Changing the set gives the new buttons their icons as well.
        dialog.standardButtons = data.button | (data.button === T.Dialog.Ok ? T.Dialog.Cancel : T.Dialog.Ok);
        compare(dialog.standardButton(data.button).icon.name, data.icon);
        compare(dialog._buttonCount, 2);
        compare(dialog.standardButton(T.Dialog.Ok | T.Dialog.Cancel), null);
    }

    Component {
        id: ownIconsComponent
        Templates.MessageDialog {
            standardButtons: T.Dialog.Discard | T.Dialog.Ok
            _buttonDelegate: QQC2.Button {
                icon.name: text === "Discard" ? "own-discard" : ""
            }
        }
    }

    Component {
        id: bareTemplateComponent
        Templates.MessageDialog {}
    }

    // Without a button delegate the box creates no buttons.
    function test_templateWithoutDelegate() {
        const dialog = createTemporaryObject(bareTemplateComponent, testCase, { standardButtons: T.Dialog.Ok | T.Dialog.Cancel });
        compare(dialog._buttonDelegate, null);
        compare(dialog._buttonCount, 0);
        compare(dialog.standardButton(T.Dialog.Ok), null);
        compare(dialog._buttonRowWidth, 0);
        compare(dialog.padding, Tessera.Units.largeSpacing * 2);
        compare(dialog.configGroupName, "Notification Messages");
        compare(dialog.dontShowAgainName, "");
        compare(dialog.subtitle, "");
        compare(dialog.dialogType, Templates.MessageDialog.Success);
    }

    function test_ownButtonIconKept() {
        const dialog = createTemporaryObject(ownIconsComponent, testCase);
        compare(dialog.standardButton(T.Dialog.Discard).icon.name, "own-discard");
        compare(dialog.standardButton(T.Dialog.Ok).icon.name, "dialog-ok");
    }

    function test_width_data() {
        // With a grid unit of 18.
        return [
            { tag: "wide parent", parentWidth: 1000, width: 450 },
            { tag: "576 wide", parentWidth: 576, width: 540 },
            { tag: "577 wide", parentWidth: 577, width: 450 },
            { tag: "narrow", parentWidth: 300, width: 264 },
        ];
    }

    function test_width(data) {
        compare(Tessera.Units.gridUnit, 18);
        const area = createTemporaryObject(areaComponent, testCase, { width: data.parentWidth, height: 700 });
        const dialog = createDialog({ parent: area, subtitle: "Message" });
        compare(dialog.width, data.width);
        openAndWait(dialog);
        compare(dialog.x, Math.round((data.parentWidth - data.width) / 2));
        compare(dialog.y, Math.round((700 - dialog.height) / 2));
        closeAndWait(dialog);
    }

    function test_height_data() {
        return [
            { tag: "low parent", parentHeight: 400, height: 364 },
            { tag: "high parent", parentHeight: 700, height: 540 },
        ];
    }

    function test_height(data) {
        const area = createTemporaryObject(areaComponent, testCase, { width: 1000, height: data.parentHeight });
        const dialog = createDialog({ parent: area, standardButtons: T.Dialog.Ok });
        tallContentComponent.createObject(dialog.contentItem.children[1]);
        openAndWait(dialog);
        tryCompare(dialog, "height", data.height);
        compare(dialog.y, Math.round((data.parentHeight - data.height) / 2));
        closeAndWait(dialog);
    }

    function test_withoutParent() {
        const dialog = createDialog({ subtitle: "Message" });
        dialog.parent = null;
        compare(dialog.x, 0);
        compare(dialog.y, 0);
        compare(dialog.implicitWidth, dialog.implicitContentWidth);
        compare(dialog.implicitHeight, dialog.implicitContentHeight);
    }

    function test_mobileLayout_data() {
        return [
            { tag: "wide", parentWidth: 1000, mobile: false },
            { tag: "below 20 grid units", parentWidth: 300, mobile: true },
        ];
    }

    function test_mobileLayout(data) {
        const area = createTemporaryObject(areaComponent, testCase, { width: data.parentWidth, height: 700 });
        const dialog = createDialog({ parent: area, subtitle: "Message", dontShowAgainName: "mobile",
                                      standardButtons: T.Dialog.Ok | T.Dialog.Cancel });
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(dialog.width < 20 * Tessera.Units.gridUnit, data.mobile);
        // The Material look decides by its buttons alone, which fit either way here.
        const mobile = data.mobile && !material;
        compare(dialog._mobileLayout, mobile);
        compare(dialog.footer.columns, mobile ? 1 : 4);
        // The icon goes above the message in the mobile layout (and always in the Material look).
        compare(dialog._messageColumns, mobile || material ? 1 : 2);
        if (mobile) {
            const ok = dialog.standardButton(T.Dialog.Ok);
            const cancel = dialog.standardButton(T.Dialog.Cancel);
            tryVerify(() => ok.y !== cancel.y);
            compare(ok.x === cancel.x || ok.Layout.alignment === Qt.AlignRight, true);
        }
        closeAndWait(dialog);
    }

    function test_buttonSetChangesBetweenOpenings() {
        const dialog = createDialog({ subtitle: "Message", standardButtons: T.Dialog.Ok });
        const sets = [T.Dialog.Save | T.Dialog.SaveAll | T.Dialog.Discard | T.Dialog.Cancel | T.Dialog.Help | T.Dialog.Apply,
                      T.Dialog.Ok | T.Dialog.Cancel, T.Dialog.Close];
        for (let i = 0; i < 6; ++i) {
            openAndWait(dialog);
            dialog.standardButtons = sets[i % 3];
            tryCompare(dialog, "_buttonCount", [6, 2, 1][i % 3]);
            closeAndWait(dialog);
            dialog.standardButtons = sets[(i + 1) % 3];
            wait(0);
        }
        openAndWait(dialog);
        tryVerify(() => dialog._buttonModel.children[0].width > 0);
        compare(dialog._buttonCount, 6);
        closeAndWait(dialog);
    }

    // Buttons of a later button set take their place and margins as the first ones do.
    function test_buttonMarginsOfNewButtonSet() {
        const dialog = createDialog({ standardButtons: T.Dialog.Ok });
        dialog._mobileLayout = false;
        dialog.standardButtons = T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel;
        compare(dialog._buttonCount, 3);
        const buttons = dialog._buttonModel.children;
        compare([0, 1, 2].map(i => buttons[i].index), [0, 1, 2]);
        const edge = material ? dialog.padding : Tessera.Units.smallSpacing;
        compare([0, 1, 2].map(i => buttons[i].Layout.leftMargin), [edge, 0, 0]);
        compare([0, 1, 2].map(i => buttons[i].Layout.rightMargin), [0, 0, edge]);
    }

    function test_buttonMargins_data() {
        return [
            { tag: "side by side", mobile: false },
            { tag: "stacked", mobile: true },
        ];
    }

    function test_buttonMargins(data) {
        const dialog = createDialog({ standardButtons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel });
        dialog._mobileLayout = data.mobile;
        compare(dialog._buttonCount, 3);
        const buttons = dialog._buttonModel.children;
        const mobile = data.mobile;
        const large = Tessera.Units.largeSpacing;
        const small = Tessera.Units.smallSpacing;
        for (let i = 0; i < 3; ++i) {
            const button = buttons[i];
            compare(button.index, i);
            const first = i === 0;
            const last = i === 2;
            if (material) {
                const padding = dialog.padding;
                compare(padding, large * 3);
                compare(button.flat, true);
                compare(button.display, QQC2.AbstractButton.TextOnly);
                compare(button.Material.foreground, dialog.Material.accent);
                compare(button.Layout.alignment, Qt.AlignRight);
                compare(button.Layout.leftMargin, mobile || first ? padding : 0);
                compare(button.Layout.rightMargin, mobile || last ? padding : 0);
                compare(button.Layout.bottomMargin, mobile && !last ? 0 : padding);
            } else {
                compare(button.Layout.fillWidth, mobile);
                compare(button.Layout.leftMargin, mobile ? 2 * large : (first ? small : 0));
                compare(button.Layout.rightMargin, mobile ? 2 * large : (last ? small : 0));
                compare(button.Layout.bottomMargin, mobile && !last ? 0 : large + small);
            }
        }
        compare(dialog.footer.columns, mobile ? 1 : 5);
        let rowWidth = 2 * dialog.footer.columnSpacing;
        for (let i = 0; i < 3; ++i) {
            rowWidth += buttons[i].implicitWidth;
        }
        compare(dialog._buttonRowWidth, rowWidth);
    }

    function test_mobileLayoutRule() {
        const area = createTemporaryObject(areaComponent, testCase, { width: 1000, height: 700 });
        const dialog = createDialog({ parent: area, dontShowAgainName: "rule", standardButtons: T.Dialog.Ok });
        openAndWait(dialog);
        const buttonsWidth = () => {
            let sum = 0;
            for (let i = 0; i < dialog._buttonCount; ++i) {
                sum += dialog._buttonModel.children[i].implicitWidth;
            }
            return sum;
        };
        const spacing = dialog.footer.columnSpacing;
        const expected = material
            ? dialog._buttonRowWidth + 2 * dialog.padding > dialog.footer.width
            : checkbox(dialog).implicitWidth + spacing + buttonsWidth() + dialog._buttonCount * spacing > dialog.footer.width;
        compare(dialog._mobileLayout, expected);
        compare(dialog._mobileLayout, false);
        // Enough buttons no longer fit side by side; the set changes while the dialog shows.
        dialog.standardButtons = T.Dialog.Save | T.Dialog.SaveAll | T.Dialog.Discard | T.Dialog.Cancel | T.Dialog.Help
            | T.Dialog.Apply | T.Dialog.Reset | T.Dialog.RestoreDefaults | T.Dialog.Retry;
        compare(dialog._mobileLayout, true);
        tryCompare(dialog.footer.children[0], "implicitHeight", dialog.footer.implicitHeight);
        tryVerify(() => dialog._buttonModel.children[8].y > dialog._buttonModel.children[0].y);
        compare(dialog.footer.columns, 1);
        closeAndWait(dialog);
    }

    function test_hooks() {
        const dialog = createDialog({ subtitle: "Message", dontShowAgainName: "hooks",
                                      standardButtons: T.Dialog.Ok | T.Dialog.Cancel });
        const units = Tessera.Units;
        const large = units.largeSpacing;
        const small = units.smallSpacing;
        compare(dialog.z, dialog.Tessera.OverlayZStacking.z);
        compare(dialog.focus, true);

        const icon = dialog.contentItem.children[0];
        const column = dialog.contentItem.children[1];
        const heading = column.children[0];
        verify(heading instanceof Tessera.Heading);
        compare(heading.elide, Text.ElideRight);
        compare(heading.wrapMode, Text.WordWrap);
        compare(heading.horizontalAlignment, dialog._titleAlignment);
        compare(column.children[1].wrapMode, Text.WordWrap);

        openAndWait(dialog);
        // No title, no heading.
        verify(heading.visible);
        dialog.title = "";
        verify(!heading.visible);
        const box = checkbox(dialog);
        compare(box.background, null);
        compare(dialog.footer.rowSpacing, units.mediumSpacing);
        compare(dialog.footer.columnSpacing, units.mediumSpacing);
        if (material) {
            compare(dialog._messageIconSize, units.iconSizes.smallMedium);
            compare(dialog._messageRowSpacing, large * 2);
            compare(dialog._messageSpacing, large * 3);
            compare(dialog._footerHorizontalPadding, dialog.padding);
            compare(dialog._footerBottomPadding, large);
            compare(dialog._titleColor, dialog.Material.foreground);
            compare(dialog._subtitleColor, Qt.alpha(dialog.Material.foreground, 0.8));
            compare(dialog.Material.elevation, 6);
            compare(dialog.background.Material.elevation, 6);
            // The check box takes a row of its own, above the buttons.
            compare(box.Layout.columnSpan, dialog.footer.columns);
            compare(box.Layout.rightMargin, dialog.padding);
            tryVerify(() => dialog.standardButton(T.Dialog.Ok).y > box.y);
        } else {
            compare(dialog._messageIconSize, units.iconSizes.huge);
            compare(dialog._messageRowSpacing, 0);
            compare(dialog._messageSpacing, small);
            compare(dialog._footerHorizontalPadding, large + small);
            compare(dialog._footerBottomPadding, large + small);
            compare(box.Layout.columnSpan, 1);
            compare(box.Layout.rightMargin, small);
            // On the buttons' row, on their middle (a style's check box and buttons need not be
            // of one height).
            const ok = dialog.standardButton(T.Dialog.Ok);
            tryVerify(() => Math.abs(ok.y + ok.height / 2 - (box.y + box.height / 2)) < 0.5, 5000,
                      "check box middle at " + (box.y + box.height / 2) + ", button middle at " + (ok.y + ok.height / 2));
        }
        compare(icon.Layout.preferredWidth, dialog._messageIconSize);
        compare(icon.Layout.preferredHeight, dialog._messageIconSize);
        compare(column.spacing, dialog._messageSpacing);
        compare(dialog.contentItem.rowSpacing, dialog._messageRowSpacing);
        compare(box.Layout.leftMargin, dialog._footerHorizontalPadding);
        compare(box.Layout.bottomMargin, dialog._footerBottomPadding);
        dialog._mobileLayout = true;
        compare(box.Layout.bottomMargin, 0);
        compare(box.Layout.rightMargin, dialog._footerHorizontalPadding);
        closeAndWait(dialog);
    }

    function test_look() {
        const dialog = createDialog({ subtitle: "" });
        verify(dialog.background instanceof Tessera.ShadowedRectangle);
        compare(dialog.modal, true);
        compare(dialog.parent, QQC2.Overlay.overlay);
        const subtitle = dialog.contentItem.children[1].children[1];
        verify(subtitle instanceof QQC2.Label);
        openAndWait(dialog);
        if (material) {
            compare(dialog.padding, Tessera.Units.largeSpacing * 3);
            compare(dialog.spacing, 0);
            compare(dialog._rememberChoiceOnOwnRow, true);
            compare(dialog._buttonLayout, QQC2.DialogButtonBox.AndroidLayout);
            compare(dialog._titleFont.pixelSize, 24);
            compare(dialog.background.border.width, 0);
            compare(dialog.background.radius, 28);
            // An empty subtitle takes no line.
            verify(!subtitle.visible);
            dialog.subtitle = "Now there is one";
            verify(subtitle.visible);
        } else {
            compare(dialog.padding, Tessera.Units.largeSpacing * 2);
            compare(dialog._rememberChoiceOnOwnRow, false);
            compare(dialog.background.border.width, 1);
            verify(subtitle.visible);
        }
        closeAndWait(dialog);
    }
}

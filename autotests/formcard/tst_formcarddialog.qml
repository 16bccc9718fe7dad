import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Card dialogs: width from the window, scrolling content, close button, separators.
TestCase {
    id: testCase
    name: "FormCardDialog"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    Component {
        id: dialogComponent
        FormCardDialog {
            title: "Dialog"
            standardButtons: Dialog.Ok | Dialog.Cancel
            autoSeparators: true

            property alias first: first
            property alias second: second

            AbstractFormDelegate {
                id: first
                contentItem: Item { implicitHeight: 30 }
            }
            AbstractFormDelegate {
                id: second
                contentItem: Item { implicitHeight: 30 }
            }
        }
    }

    Component {
        id: tallDialogComponent
        FormCardDialog {
            title: "Tall"
            standardButtons: Dialog.Ok
            // Held inside the window: the content has to scroll.
            margins: 0
            property int rows: 40

            Repeater {
                model: rows
                AbstractFormDelegate {
                    contentItem: Item { implicitHeight: 30 }
                }
            }
        }
    }

    SignalSpy {
        id: rejectedSpy
        signalName: "rejected"
    }

    function init() {
        failOnWarning(/.?/);
        rejectedSpy.clear();
    }

    function cleanup() {
        testCase.Window.window.width = 800;
        testCase.Window.window.height = 600;
    }

    function findByName(item, name) {
        if (item.objectName === name)
            return item;
        for (const child of Array.from(item.children)) {
            const found = findByName(child, name);
            if (found)
                return found;
        }
        return null;
    }

    function openDialog(component, properties) {
        const dialog = createTemporaryObject(component, testCase, properties || {});
        dialog.open();
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function test_widthFollowsWindow_data() {
        const grid = Tessera.Units.gridUnit;
        return [
            { tag: "narrow window", windowWidth: 576, title: "Short", expected: 576 - 2 * grid },
            { tag: "just wide enough", windowWidth: 577, title: "Short", expected: Math.min(577 - 2 * grid, 20 * grid) },
            { tag: "wide window", windowWidth: 1200, title: "Short", expected: 20 * grid },
            { tag: "long title", windowWidth: 700, title: "A very long title ".repeat(20), expected: 700 - 2 * grid },
        ];
    }

    function test_widthFollowsWindow(data) {
        testCase.Window.window.width = data.windowWidth;
        tryCompare(Overlay.overlay, "width", data.windowWidth);
        const dialog = openDialog(dialogComponent, { title: data.title });
        compare(dialog.width, data.expected);
        compare(dialog.x, Math.round((data.windowWidth - dialog.width) / 2));
        if (data.tag === "long title") {
            const heading = material ? dialog.header : dialog.header.children[0];
            compare(heading.text, data.title);
            tryVerify(() => heading.truncated);
        }
    }

    function test_contentScrolls() {
        const dialog = openDialog(tallDialogComponent);
        const top = findByName(dialog.contentItem, "topEdgeSeparator");
        const bottom = findByName(dialog.contentItem, "bottomEdgeSeparator");
        verify(dialog.implicitHeight > testCase.Window.window.height);
        verify(dialog.height <= testCase.Window.window.height);
        tryVerify(() => top.visible && bottom.visible);
        const flickable = dialog.contentItem.children[0].contentItem;
        verify(flickable.contentHeight > flickable.height);

        // Once everything fits there are no edge lines any more.
        dialog.rows = 3;
        tryVerify(() => !top.visible && !bottom.visible);
    }

    function test_fittingContentShowsNoEdges() {
        const dialog = openDialog(dialogComponent);
        const top = findByName(dialog.contentItem, "topEdgeSeparator");
        tryVerify(() => !top.visible);
    }

    function test_closeButton() {
        const dialog = openDialog(dialogComponent);
        rejectedSpy.target = dialog;
        const close = findByName(dialog.header, "closeButton");
        if (material) {
            // The Material header carries no close button.
            verify(!close || !close.visible || close.parent === null);
            return;
        }
        verify(close.visible);
        verify(close.enabled);
        dialog.standardButton(Dialog.Cancel).enabled = false;
        verify(!close.enabled);
        dialog.standardButton(Dialog.Cancel).enabled = true;
        mouseClick(close);
        tryCompare(rejectedSpy, "count", 1);
        tryCompare(dialog, "opened", false);
    }

    function test_materialTitle() {
        if (!material) {
            skip("Material look only");
        }
        const dialog = openDialog(dialogComponent);
        // The header is the heading itself, all of its members in reach.
        const heading = dialog.header;
        verify(heading instanceof Tessera.Heading);
        compare(heading.text, "Dialog");
        compare(heading.font.pixelSize, Material.variant === Material.Dense ? 16 : 24);
        compare(heading.bottomPadding, 0);
        compare(heading.leftPadding, 24);
        compare(heading.rightPadding, 24);
        compare(heading.topPadding, 24);
        compare(heading.elide, Text.ElideRight);
        heading.color = "red";
        heading.level = 2;
        heading.wrapMode = Text.Wrap;
        compare(heading.color, Qt.color("red"));
        compare(heading.level, 2);
        compare(heading.wrapMode, Text.Wrap);
        compare(dialog.leftPadding, 12);
        compare(dialog.bottomPadding, 12);
        compare(dialog.background._roundedScale, 28);
        compare(dialog.background.Material.elevation, 6);
    }

    // Created, opened and destroyed without a warning (init fails on any).
    function test_destroyedQuietly_data() {
        return [{ tag: "open", open: true }, { tag: "never opened", open: false }];
    }

    function test_destroyedQuietly(data) {
        const dialog = createTemporaryObject(dialogComponent, testCase);
        if (data.open) {
            dialog.open();
            tryCompare(dialog, "opened", true);
        }
        let gone = false;
        dialog.Component.destruction.connect(() => gone = true);
        dialog.destroy();
        tryVerify(() => gone);
    }

    // A title wider than 20 grid units widens the dialog to the title's own width.
    function test_titleWidensDialog() {
        testCase.Window.window.width = 1600;
        tryCompare(Overlay.overlay, "width", 1600);
        const title = "A title a good deal wider than twenty grid units";
        const dialog = openDialog(dialogComponent, { title: title });
        const heading = material ? dialog.header : dialog.header.children[0];
        const natural = heading.implicitWidth;
        verify(natural > 20 * Tessera.Units.gridUnit, "the title is long enough");
        verify(dialog.width >= natural);
        verify(!heading.truncated);
    }

    function test_noCancelNoCloseButton() {
        const dialog = openDialog(dialogComponent, { standardButtons: Dialog.Ok });
        const close = findByName(dialog.header, "closeButton");
        verify(!close || !close.visible);
        dialog.standardButtons = Dialog.NoButton;
        verify(!dialog.footer.visible);
    }

    function test_separatorsAndSquareCorners() {
        const dialog = openDialog(dialogComponent);
        const column = dialog.first.parent;
        const separators = Array.from(column.parent.children).filter(child => child.objectName === "automaticSeparator");
        compare(separators.length, 1);
        compare(separators[0].above, dialog.first);
        compare(separators[0].below, dialog.second);
        compare(column.spacing, separators[0].implicitHeight);
        compare(dialog.first.background._topRadius, 0);
        compare(dialog.second.background._bottomRadius, 0);

        dialog.second.visible = false;
        compare(Array.from(column.parent.children).filter(child => child.objectName === "automaticSeparator").length, 0);
        compare(column.spacing, 0);
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.vantile.formcard

// The colour and icon rows.
TestCase {
    id: testCase
    name: "FormColorDelegate"
    width: 500
    height: 500
    visible: true
    when: windowShown

    Component {
        id: colorComponent
        FormColorDelegate {
            width: 400
        }
    }

    // The application binds its own colour to the row.
    Component {
        id: boundComponent
        Item {
            property color source: "green"
            property alias row: row
            readonly property color seen: row.color
            FormColorDelegate {
                id: row
                width: 400
                color: parent.source
            }
        }
    }

    Component {
        id: iconComponent
        FormIconDelegate {
            width: 400
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_colorDefaults() {
        const row = createTemporaryObject(colorComponent, testCase);
        compare(row.text, "Color");
        compare(row.icon.name, "color-picker");
        compare(row.color, Qt.rgba(0, 0, 0, 0));
        const circle = findChild(row, "colorRect");
        compare(circle.color.a, 0);
        compare(circle.radius, circle.height);
        compare(row.Accessible.description, "Current color \"#00000000\"");

        row.color = "#ff0000";
        compare(circle.color, Qt.rgba(1, 0, 0, 1));
        compare(row.Accessible.description, "Current color \"#ff0000\"");
    }

    function test_colorDialog() {
        const item = createTemporaryObject(boundComponent, testCase);
        const row = item.row;
        const dialog = findChild(row, "colorDialog");
        verify(dialog);
        mouseClick(row);
        tryVerify(() => dialog.visible);

        dialog.selectedColor = "blue";
        dialog.reject();
        tryVerify(() => !dialog.visible);
        compare(row.color, Qt.color("green"));

        // The dialog takes a colour only while open.
        mouseClick(row);
        dialog.selectedColor = "red";
        dialog.accept();
        compare(row.color, Qt.color("red"));
        compare(item.seen, Qt.color("red"));
    }

    function test_arrowFollowsBackground() {
        const row = createTemporaryObject(colorComponent, testCase);
        const arrow = findChild(row, "arrow");
        verify(arrow.visible);
        row.background.visible = false;
        verify(!arrow.visible);
    }

    function test_iconDefaults() {
        const row = createTemporaryObject(iconComponent, testCase);
        compare(row.text, "Icon");
        compare(row.icon.name, "preferences-desktop-emoticons-symbolic");
        compare(row.iconName, "addressbook-details-symbolic");
        const icon = findChild(row, "buttonIcon");
        row.iconName = "folder-symbolic";
        compare(icon.source, "folder-symbolic");
        compare(row.icon.name, "preferences-desktop-emoticons-symbolic");
    }

    // Away from Android a click opens the chooser; only a choice changes iconName.
    function test_iconChooser() {
        const row = createTemporaryObject(iconComponent, testCase);
        const chooser = findChild(row, "iconChooser");
        verify(chooser);

        mouseClick(row);
        tryVerify(() => chooser.opened);
        keyClick(Qt.Key_Escape);
        tryVerify(() => !chooser.visible);
        compare(row.iconName, "addressbook-details-symbolic");

        mouseClick(row);
        tryVerify(() => chooser.opened);
        chooser.reject();
        tryVerify(() => !chooser.visible);
        compare(row.iconName, "addressbook-details-symbolic");

        mouseClick(row);
        tryVerify(() => chooser.opened);
        const search = findChild(chooser.contentItem, "iconSearchField");
        verify(search.activeFocus);
        search.text = "go-home";
        const grid = findChild(chooser.contentItem, "iconGrid");
        tryCompare(grid, "count", 1);
        mouseClick(grid.itemAtIndex(0));
        tryVerify(() => !chooser.visible);
        compare(row.iconName, "go-home-symbolic");

        // A name typed out in full.
        mouseClick(row);
        tryVerify(() => chooser.opened);
        search.text = "my-own-icon";
        keyClick(Qt.Key_Return);
        tryVerify(() => !chooser.visible);
        compare(row.iconName, "my-own-icon");
    }
}

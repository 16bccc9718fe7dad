import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// The about page's dialogs: size rules, licence text flow and the release history.
TestCase {
    id: testCase
    name: "AboutDialogs"
    width: 800
    height: 900
    visible: true
    when: windowShown

    readonly property real gridUnit: Tessera.Units.gridUnit
    property string savedStyle

    Item {
        id: host
        width: 800
        height: 900
    }

    Component {
        id: licenseComponent
        AboutLicenseDialog {
            title: "Licence"
        }
    }

    Component {
        id: releaseComponent
        AboutReleaseDialog {
            releases: []
        }
    }

    function init() {
        failOnWarning(/.?/);
        savedStyle = Tessera.Settings.style;
        host.width = 800;
        host.height = 900;
    }

    function cleanup() {
        Tessera.Settings.style = savedStyle;
    }

    function findChild(item, name) {
        if (item.objectName === name) {
            return item;
        }
        for (const child of Array.from(item.children)) {
            const found = findChild(child, name);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function openLicense(text) {
        const dialog = createTemporaryObject(licenseComponent, testCase, { parent: host, text: text });
        dialog.open();
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function test_releasesRequired() {
        let errors = "";
        try {
            Qt.createQmlObject("import org.noven.vantile.formcard\nAboutReleaseDialog {}", host, "missingReleases");
        } catch (error) {
            errors = error.qmlErrors ? error.qmlErrors.map(e => e.message).join("\n") : String(error);
        }
        verify(/Required property releases/.test(errors), errors);
    }

    function test_width_data() {
        return [
            { tag: "wide window", hostWidth: 800, width: 30 },
            { tag: "narrow window", hostWidth: 20, width: 18 },
        ];
    }

    function test_width(data) {
        host.width = data.hostWidth * (data.hostWidth === 800 ? 1 : gridUnit);
        const dialog = openLicense("Short");
        compare(dialog.width, data.width * gridUnit);
        compare(dialog.x, Math.round((host.width - dialog.width) / 2));
        compare(dialog.y, Math.round((host.height - dialog.height) / 2));
        verify(dialog.modal);
        compare(dialog.footer, null);
    }

    function test_height() {
        const brief = openLicense("Short");
        const content = brief.contentItem;
        compare(brief.implicitHeight, brief.implicitHeaderHeight + brief.implicitContentHeight);
        verify(brief.height < 32 * gridUnit);
        brief.close();

        const lengthy = openLicense(Array(200).fill("A paragraph of its own.").join("\n\n"));
        compare(lengthy.height, 32 * gridUnit);
        verify(lengthy.contentItem.contentHeight > lengthy.contentItem.height, "the text scrolls");
        lengthy.close();

        host.height = 20 * gridUnit;
        const capped = openLicense(Array(200).fill("A paragraph of its own.").join("\n\n"));
        compare(capped.height, 18 * gridUnit);
    }

    function test_lineJoining_data() {
        return [
            { tag: "line feeds", text: "one\ntwo\nthree", joined: "one two three" },
            { tag: "windows line ends", text: "one\r\ntwo\r\nthree", joined: "one two three" },
            { tag: "paragraphs", text: "one\ntwo\n\nthree", joined: "one two\n\nthree" },
            { tag: "windows paragraphs", text: "one\r\n\r\ntwo", joined: "one\n\ntwo" },
            { tag: "indented lines", text: "Terms:\n  1. first\n  2. second", joined: "Terms:\n  1. first\n  2. second" },
            { tag: "tab indent", text: "a\n\tb", joined: "a\n\tb" },
        ];
    }

    function test_lineJoining(data) {
        const dialog = openLicense(data.text);
        compare(findChild(dialog.contentItem, "licenseText").text, data.joined);
    }

    function test_header() {
        const dialog = openLicense("x");
        const close = findChild(dialog.header, "closeButton");
        compare(close.text, "Close");
        compare(close.icon.name, "window-close-symbolic");
        mouseClick(close);
        tryCompare(dialog, "opened", false);
    }

    function test_releases() {
        const dialog = createTemporaryObject(releaseComponent, testCase, {
            parent: host,
            releases: [
                { version: "2.0", date: new Date(2026, 5, 1), description: "<p>New</p>", url: "https://example.org/2.0" },
                { version: "1.0", date: new Date(2024, 0, 1) },
            ],
        });
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(dialog.title, "Release history");
        const column = dialog.contentItem.contentChildren[0];
        const blocks = Array.from(column.children).filter(child => child.objectName === "releaseBlock");
        compare(blocks.length, 2);
        compare(findChild(blocks[0], "releaseVersion").text, "2.0");
        verify(findChild(blocks[0], "releaseDescription").visible);
        verify(findChild(blocks[0], "releaseLink").visible);
        compare(String(findChild(blocks[0], "releaseLink").url), "https://example.org/2.0");
        // Without description or url: version and date only.
        verify(findChild(blocks[1], "releaseVersion").visible);
        verify(findChild(blocks[1], "releaseDate").visible);
        compare(findChild(blocks[1], "releaseDate").text, new Date(2024, 0, 1).toLocaleDateString(Qt.locale(), Locale.ShortFormat));
        verify(!findChild(blocks[1], "releaseDescription").visible);
        verify(!findChild(blocks[1], "releaseLink").visible);
        compare(column.x, gridUnit);
        compare(column.y, gridUnit);
        compare(dialog.implicitHeight, dialog.implicitHeaderHeight + column.implicitHeight + 2 * gridUnit);
    }

    function test_scrollBarsUnderMaterial_data() {
        return [{ tag: "Material", style: "Material", interactive: false }, { tag: "other", style: "Basic", interactive: true }];
    }

    function test_scrollBarsUnderMaterial(data) {
        Tessera.Settings.style = data.style;
        const license = openLicense("x");
        compare(license.contentItem.QQC2.ScrollBar.vertical.interactive, data.interactive);
        compare(license.contentItem.QQC2.ScrollBar.horizontal.policy, QQC2.ScrollBar.AlwaysOff);
        const releases = createTemporaryObject(releaseComponent, testCase, { parent: host });
        compare(releases.contentItem.QQC2.ScrollBar.vertical.interactive, data.interactive);
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// The password row's own parts: the strength bars and the masked field.
TestCase {
    id: testCase
    name: "FormPasswordFieldDelegate"
    width: 500
    height: 300
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    Component {
        id: rowComponent
        FormPasswordFieldDelegate {
            width: 400
            label: "Password"
            showPasswordQuality: true
        }
    }

    // The reference the bars are checked against.
    PasswordHealth {
        id: reference
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.isMobile = false;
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

    function qualityLoader(row) {
        return find(row.contentItem, item => item.objectName === "passwordQuality");
    }

    function bars(row) {
        const loader = qualityLoader(row);
        if (!loader.item)
            return [];
        return Array.from(loader.item.children).filter(item => item instanceof Rectangle);
    }

    function test_bars_data() {
        return [
            { tag: "empty", password: "" },
            { tag: "dictionary word", password: "password" },
            { tag: "short", password: "kq7v" },
            { tag: "medium", password: "Tr0ub4dor&3x" },
            { tag: "passphrase", password: "correct horse battery staple" },
            { tag: "long passphrase", password: "correct horse battery staple quietly" },
            { tag: "random", password: "x7#Qp!2mZ@9wLk$4vRb&8nTc*1yHs^6" },
            { tag: "over 256", password: "k8#Zq!".repeat(50) },
        ];
    }

    function test_bars(data) {
        const row = createTemporaryObject(rowComponent, testCase, { text: data.password });
        const loader = qualityLoader(row);
        tryVerify(() => loader.item !== null);
        waitForItemPolished(loader.item);
        reference.password = data.password;
        const entropy = Math.min(reference.entropy, 100);
        const quality = reference.quality;
        const bad = quality === PasswordHealth.Bad || quality === PasswordHealth.Poor;
        const background = bad ? Tessera.Theme.negativeBackgroundColor
                         : quality === PasswordHealth.Weak ? Tessera.Theme.neutralBackgroundColor
                         : Tessera.Theme.positiveBackgroundColor;
        const fillColor = bad ? Tessera.Theme.negativeTextColor
                        : quality === PasswordHealth.Weak ? Tessera.Theme.neutralTextColor
                        : Tessera.Theme.positiveTextColor;
        const shown = bars(row);
        compare(shown.length, 4);
        compare(loader.width, row.availableWidth);
        for (let i = 0; i < 4; ++i) {
            const bar = shown[i];
            compare(bar.color, background, "bar " + i);
            compare(bar.height, Tessera.Units.smallSpacing);
            compare(bar.radius, 1);
            if (i > 0) {
                // Equal bars, 2 pixels apart.
                compare(bar.x - (shown[i - 1].x + shown[i - 1].width), 2);
                fuzzyCompare(bar.width, shown[0].width, 1);
            }
            const fill = bar.children[0];
            compare(fill.color, fillColor, "fill " + i);
            compare(fill.x, 0);
            compare(fill.height, Tessera.Units.smallSpacing);
            // Each bar is one quarter of 0 to 100 bits.
            const expected = bar.width * Math.max(0, Math.min(1, entropy / 25 - i));
            fuzzyCompare(fill.width, expected, 0.001, "fill " + i + " at " + entropy + " bits");
        }
    }

    function field(row) {
        return find(row.contentItem, item => item instanceof TextField);
    }

    function test_noBarsWithoutRequest() {
        const row = createTemporaryObject(rowComponent, testCase, { showPasswordQuality: false });
        const loader = qualityLoader(row);
        verify(!loader.active);
        compare(loader.item, null);
        verify(!loader.visible);
    }

    function test_noBarsAtRest() {
        if (material) {
            skip("no tap-to-edit under the Material style");
        }
        Tessera.Settings.isMobile = true;
        const row = createTemporaryObject(rowComponent, testCase, { text: "secret" });
        const loader = qualityLoader(row);
        // No bars and no strength computed at rest.
        verify(!loader.active);
        compare(loader.item, null);
        mouseClick(row);
        tryVerify(() => row.fieldActiveFocus);
        tryVerify(() => loader.item !== null);
        compare(bars(row).length, 4);
        testCase.forceActiveFocus();
        tryVerify(() => !row._mobileEditing);
        compare(loader.item, null);
    }

    function test_masked_data() {
        return [
            { tag: "default", echoMode: undefined },
            { tag: "normal", echoMode: TextInput.Normal },
            { tag: "no echo", echoMode: TextInput.NoEcho },
        ];
    }

    function test_masked(data) {
        const row = createTemporaryObject(rowComponent, testCase);
        compare(field(row).echoMode, TextInput.Password);
        compare(row.echoMode, TextInput.Password);
        if (data.echoMode !== undefined) {
            row.echoMode = data.echoMode;
            compare(field(row).echoMode, data.echoMode);
        }
        // The header label is accessible here; the field describes itself by it.
        const header = find(row.contentItem, item => item.text === "Password" && item.visible);
        verify(!header.Accessible.ignored);
        compare(field(row).Accessible.description, "Password");
    }
}

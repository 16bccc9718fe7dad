import QtQuick
import QtQuick.Controls.Material
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Card surfaces: the default background's dark rule and the Material background.
TestCase {
    id: testCase
    name: "CardBackground"
    width: 600
    height: 400
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    Component {
        id: backgroundComponent
        FormCardBackground {
            property color viewBackground
            Tessera.Theme.backgroundColor: viewBackground
        }
    }

    Component {
        id: cardComponent
        FormCard {
            width: 500
            AbstractFormDelegate {
                contentItem: Item { implicitHeight: 30 }
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_darkRule_data() {
        return [
            { tag: "black", color: "#000000", dark: true },
            { tag: "just darker than the bound", color: Qt.rgba(0.59, 0.59, 0.59, 1), dark: true },
            { tag: "just lighter than the bound", color: Qt.rgba(0.61, 0.61, 0.61, 1), dark: false },
            { tag: "dark blue", color: "#1010a0", dark: true },
            { tag: "white", color: "#ffffff", dark: false },
            { tag: "transparent black", color: Qt.rgba(0, 0, 0, 0), dark: false },
        ];
    }

    function test_darkRule(data) {
        const background = createTemporaryObject(backgroundComponent, testCase, { viewBackground: data.color });
        compare(background.isDarkColor, data.dark);
        const base = background._backgroundColor;
        if (data.dark) {
            compare(background.border.color, Qt.darker(base, 1.2));
            compare(background.shadow.size, Tessera.Units.smallSpacing);
        } else {
            compare(background.border.color, Tessera.ColorUtils.linearInterpolation(base, background._textColor, 0.15));
            compare(background.shadow.size, Tessera.Units.largeSpacing);
        }
        compare(background.border.width, 1);
        fuzzyCompare(background.shadow.color.a, 0.1, 0.01);
        compare(background.radius, 0);
        background.rounded = true;
        compare(background.radius, Tessera.Units.cornerRadius);
    }

    function test_materialCard() {
        if (!material) {
            skip("Material look only");
        }
        const card = createTemporaryObject(cardComponent, testCase);
        const surface = card._background;
        compare(card._borderWidth, 0);
        compare(surface.border.width, 0);
        compare(card._cornerRadius, 12);
        compare(surface.radius, 12);
        compare(surface.Material.elevation, 1);
        compare(surface.shadow.size, 3);
        compare(surface.shadow.yOffset, 1);
        compare(surface.color, Material.color(Material.Grey, Material.Shade100));
        // The card passes its own elevation in the dark theme too.
        card.Material.theme = Material.Dark;
        compare(surface.Material.elevation, 1);
        compare(surface.color, Material.color(Material.Grey, Material.Shade900));
    }

    function test_materialBackgroundElevation_data() {
        return [{ tag: "light", theme: "Material.Light", elevation: 1 }, { tag: "dark", theme: "Material.Dark", elevation: 2 }];
    }

    function test_materialBackgroundElevation(data) {
        if (!material) {
            skip("Material look only");
        }
        const surface = createTemporaryQmlObject(
            "import QtQuick\nimport QtQuick.Controls.Material\n"
            + "import \"qrc:/qt/qml/org/noven/vantile/formcard/styles/Material\"\n"
            + "MaterialCardBackground { Material.theme: " + data.theme + " }\n", testCase);
        compare(surface.Material.elevation, data.elevation);
        compare(surface.shadow.size, 3 * data.elevation);
        compare(surface.shadow.yOffset, data.elevation);
        compare(surface.border.width, 0);
    }
}

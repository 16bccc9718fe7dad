import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components

TestCase {
    id: testCase

    name: "DialogRoundedBackground"

    readonly property bool material: vantileLook === "Material"

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: backgroundComponent
        Components.DialogRoundedBackground {
            width: 200
            height: 100
        }
    }

    function test_look() {
        const background = createTemporaryObject(backgroundComponent, testCase);
        verify(background instanceof Tessera.ShadowedRectangle);
        compare(background.shadow.color, Qt.rgba(0, 0, 0, 0.2));
        if (material) {
            // No border; the shadow hangs below by the elevation.
            compare(background.border.width, 0);
            compare(background.radius, 28);
            compare(background.shadow.size, 18);
            compare(background.shadow.yOffset, 6);
        } else {
            compare(background.border.width, 1);
            compare(background.radius, Tessera.Units.cornerRadius + Tessera.Units.smallSpacing);
            compare(background.shadow.size, Tessera.Units.gridUnit);
            compare(background.shadow.yOffset, 0);
            compare(background.shadow.xOffset, 0);
            compare(background.Tessera.Theme.colorSet, Tessera.Theme.View);
            compare(background.Tessera.Theme.inherit, false);
            compare(background.color, background.Tessera.Theme.backgroundColor);
            compare(background.border.color,
                    Tessera.ColorUtils.linearInterpolation(background.Tessera.Theme.backgroundColor,
                                                           background.Tessera.Theme.textColor,
                                                           background.Tessera.Theme.frameContrast));
        }
    }

    function test_materialFollowsItsUser() {
        if (!material) {
            skip("the plain background has no scale or elevation");
        }
        // What the Material dialogs do with the background: their own scale and elevation.
        const background = Qt.createQmlObject(`
            import QtQuick.Controls.Material
            import org.noven.vantile.components as Components
            Components.DialogRoundedBackground {
                property int userScale: 12
                property int userElevation: 2
                _roundedScale: userScale
                Material.elevation: userElevation
            }`, testCase);
        compare(background.radius, 12);
        compare(background.shadow.size, 6);
        compare(background.shadow.yOffset, 2);
        background.userElevation = 0;
        compare(background.shadow.size, 0);
        background.userScale = 4;
        compare(background.radius, 4);
        background.destroy();
    }
}

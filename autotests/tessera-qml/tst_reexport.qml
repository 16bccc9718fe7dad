import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.tessera.platform as Platform
import org.noven.tessera.primitives as Primitives

TestCase {
    name: "Reexport"

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: themed
        Item {
            Tessera.Theme.colorSet: Tessera.Theme.Window
            Tessera.Theme.inherit: false
        }
    }

    function test_oneThemeObject() {
        const item = createTemporaryObject(themed, this)
        verify(item.Tessera.Theme === item.Platform.Theme)
        compare(item.Platform.Theme.colorSet, Platform.Theme.Window)
        item.Platform.Theme.textColor = "#123456"
        compare(item.Tessera.Theme.textColor, "#123456")
    }

    function test_sameTypes() {
        verify(Tessera.Units === Platform.Units)
        verify(Tessera.Settings === Platform.Settings)
        verify(Tessera.ColorUtils === Platform.ColorUtils)
        compare(Tessera.Units.gridUnit, Platform.Units.gridUnit)
    }

    Component {
        id: primitives
        Item {
            property Tessera.ShadowedRectangle rect: Tessera.ShadowedRectangle {}
            property Primitives.Icon icon: Tessera.Icon {}
        }
    }

    function test_primitiveTypes() {
        const item = createTemporaryObject(primitives, this)
        verify(item.rect instanceof Primitives.ShadowedRectangle)
        verify(item.icon instanceof Primitives.Icon)
        compare(item.icon.implicitWidth, Platform.Units.iconSizes.medium)
    }
}

import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates

TestCase {
    id: testCase

    name: "DoubleFloatingButtonTemplate"
    width: 300
    height: 300
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Tessera.Action { id: leading; text: "Leading" }
    Tessera.Action { id: trailing; text: "Trailing" }

    Component {
        id: doubleComponent
        Templates.DoubleFloatingButton {
            width: 120
            height: 50
        }
    }

    function test_surfaceOnly() {
        const pair = createTemporaryObject(doubleComponent, testCase);
        verify(pair);
        compare(pair.leadingAction, null);
        compare(pair.trailingAction, null);
        compare(pair.margins, 0);
        // Without actions only the surface is there, filling the item.
        compare(pair.children.length, 1);
        const surface = pair._background;
        compare(pair.children[0], surface);
        verify(surface instanceof Tessera.ShadowedRectangle);
        compare(surface.x, 0);
        compare(surface.y, 0);
        compare(surface.width, 120);
        compare(surface.height, 50);
    }

    function test_surfaceAliases() {
        const pair = createTemporaryObject(doubleComponent, testCase);
        const surface = pair._background;
        pair.radius = 12;
        pair.color = "#123456";
        pair.border.width = 2;
        pair.border.color = "red";
        pair.corners.topLeftRadius = 3;
        pair.shadow.size = 7;
        pair.shadow.yOffset = 2;
        compare(surface.radius, 12);
        compare(surface.color, Qt.color("#123456"));
        compare(surface.border.width, 2);
        compare(surface.border.color, Qt.color("red"));
        compare(surface.corners.topLeftRadius, 3);
        compare(surface.shadow.size, 7);
        compare(surface.shadow.yOffset, 2);
    }

    function test_actionsAndMargins() {
        const pair = createTemporaryObject(doubleComponent, testCase);
        pair.leadingAction = leading;
        pair.trailingAction = trailing;
        compare(pair.leadingAction, leading);
        compare(pair.trailingAction, trailing);
        pair.margins = 6;
        pair.bottomMargin = 1;
        compare(pair.topMargin, 6);
        compare(pair.leftMargin, 6);
        compare(pair.rightMargin, 6);
        compare(pair.bottomMargin, 1);
        // The template itself places nothing: the margins are for the buttons a style adds.
        compare(pair._background.width, 120);
        compare(pair.children.length, 1);
    }
}

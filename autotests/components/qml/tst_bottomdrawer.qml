import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components

TestCase {
    id: testCase

    name: "BottomDrawer"
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: windowComponent

        QQC2.ApplicationWindow {
            property alias drawer: drawer
            property alias content: content

            width: 600
            height: 1000
            visible: true

            Components.BottomDrawer {
                id: drawer

                Item {
                    id: content
                    implicitHeight: 300
                }
            }
        }
    }

    Component {
        id: headerComponent
        QQC2.Label {
            text: "Header"
        }
    }

    function createOpenDrawer() {
        const window = createTemporaryObject(windowComponent, testCase);
        verify(window);
        window.drawer.open();
        tryCompare(window.drawer, "opened", true);
        return window;
    }

    function column(drawer) {
        return drawer.contentItem;
    }

    function test_height_data() {
        return [
            { tag: "fits", content: 300 },
            { tag: "capped", content: 900 },
        ];
    }

    function test_height(data) {
        const window = createOpenDrawer();
        const drawer = window.drawer;
        window.content.implicitHeight = data.content;
        const handleAndSeparator = () => column(drawer).implicitHeight - data.content;
        tryVerify(() => column(drawer).implicitHeight >= data.content);
        const wanted = data.content + handleAndSeparator()
            + drawer.topInset + drawer.topPadding + drawer.bottomInset + drawer.bottomPadding;
        if (data.content === 900) {
            tryCompare(drawer, "height", 800);
        } else {
            verify(wanted < 800);
            tryCompare(drawer, "height", wanted);
        }
    }

    function test_width_data() {
        return [
            { tag: "narrow window", windowWidth: 600 },
            { tag: "wide window", windowWidth: 2000 },
        ];
    }

    function test_width(data) {
        const window = createOpenDrawer();
        const drawer = window.drawer;
        window.width = data.windowWidth;
        tryCompare(window, "width", data.windowWidth);
        const sheet = Tessera.Units.largeSpacing * 80;
        if (material && data.windowWidth > sheet) {
            tryCompare(drawer, "width", sheet);
            compare(drawer.x, Math.round((data.windowWidth - sheet) / 2));
        } else {
            tryCompare(drawer, "width", data.windowWidth);
            compare(drawer.x, 0);
        }
    }

    function test_handleMargins() {
        const window = createOpenDrawer();
        const drawer = window.drawer;
        const large = Tessera.Units.largeSpacing;
        const small = Tessera.Units.smallSpacing;
        const withHeader = material ? large + small : Tessera.Units.mediumSpacing;
        const withoutHeader = material ? large + small : large;
        compare(drawer._handleMargin, withHeader);
        compare(drawer._handleMarginWithoutHeader, withoutHeader);

        const headerContainer = column(drawer).children[0];
        const lonelyHandle = column(drawer).children[1];
        verify(!headerContainer.visible);
        verify(lonelyHandle.visible);
        verify(lonelyHandle.item);
        compare(lonelyHandle.Layout.margins, withoutHeader);
        compare(lonelyHandle.item.implicitWidth, material ? large * 4 : Math.round(Tessera.Units.gridUnit * 2.5));
        compare(lonelyHandle.item.implicitHeight, material ? small : Math.round(Tessera.Units.gridUnit / 4));

        drawer.headerContentItem = headerComponent.createObject(testCase);
        verify(headerContainer.visible);
        verify(!lonelyHandle.visible);
        const headerHandle = headerContainer.contentItem.children[0];
        verify(headerHandle.item);
        compare(headerHandle.Layout.margins, withHeader);
    }

    function test_look() {
        const window = createOpenDrawer();
        const drawer = window.drawer;
        const large = Tessera.Units.largeSpacing;
        const separator = column(drawer).children[2];
        if (material) {
            compare(drawer.topPadding, 0);
            compare(drawer._headerHorizontalPadding, large * 3);
            compare(drawer._headerBottomPadding, large * 2);
            // Nothing divides header and content, and the sheet's colour shows behind both.
            compare(separator.item, null);
            verify(!separator.visible);
            compare(drawer._headerBackground, null);
            compare(drawer._contentBackground, null);
            compare(drawer.background.corners.topLeftRadius, large * 3 + Tessera.Units.smallSpacing);
            compare(drawer.background.corners.bottomRightRadius, 0);
            verify(drawer.background.shadow.size > 0);
        } else {
            const padding = Tessera.Units.mediumSpacing + Math.round(Tessera.Units.gridUnit / 4);
            compare(drawer._headerHorizontalPadding, padding);
            compare(drawer._headerBottomPadding, padding);
            // The separator divides the handle from the content even without a header.
            verify(separator.item instanceof Tessera.Separator);
            verify(separator.visible);
            verify(drawer._headerBackground instanceof Tessera.ShadowedRectangle);
            compare(drawer._headerBackground.corners.topLeftRadius, 10);
            compare(drawer._contentBackground.color, drawer._contentBackground.Tessera.Theme.backgroundColor);
            compare(drawer.background.corners.topLeftRadius, large);
            compare(drawer.background.corners.bottomLeftRadius, 0);
            compare(drawer.background.shadow.size, Tessera.Units.gridUnit);
        }
    }
}

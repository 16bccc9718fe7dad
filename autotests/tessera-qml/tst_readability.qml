import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtTest
import org.noven.tessera as Tessera

// Texts of the framework's controls read on what the look puts behind them (WCAG contrast of
// 4.5:1 at least) and keep clear of the edges and rounded corners around them.
TestCase {
    id: testCase
    name: "Readability"
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    function init() {
        failOnWarning(/.?/)
    }

    // WCAG 2 contrast of two opaque colours.
    function contrast(first, second) {
        const channel = value => value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
        const luminance = color => 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b)
        const a = luminance(first)
        const b = luminance(second)
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
    }

    // A colour with an alpha as it shows over an opaque one.
    function over(color, background) {
        const a = color.a
        return Qt.rgba(color.r * a + background.r * (1 - a), color.g * a + background.g * (1 - a),
                       color.b * a + background.b * (1 - a), 1)
    }

    function verifyReads(color, background, what) {
        const ratio = contrast(over(color, background), background)
        verify(ratio >= 4.5, what + ": " + color + " on " + background + " reads at " + ratio.toFixed(2) + ":1")
    }

    Component {
        id: windowComponent
        QQC2.ApplicationWindow {
            width: 500
            height: 400
            visible: true
        }
    }

    // A search field spanning a tool bar without padding of its own, as at the top of a
    // settings window. The bar's background is the look's, drawn plainly: the offscreen
    // renderer leaves out the Material one's elevation layer.
    Component {
        id: toolBarFieldComponent
        QQC2.ToolBar {
            id: bar
            property alias field: field
            width: 300
            height: Tessera.Units.gridUnit * 2 + Tessera.Units.smallSpacing
            background: Rectangle {
                color: testCase.material ? bar.Material.toolBarColor : bar.palette.button
            }
            Tessera.SearchField {
                id: field
                anchors.fill: parent
            }
        }
    }

    function test_searchFieldOnToolBar() {
        const window = createTemporaryObject(windowComponent, testCase)
        tryCompare(window, "active", true)
        const bar = createTemporaryObject(toolBarFieldComponent, window.contentItem)
        const field = bar.field
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        // Behind the text, where no text is: the field's right part, half way down.
        const behind = image.pixel(bar.width - field.rightPadding - 2, Math.round(field.topPadding + (field.height - field.topPadding - field.bottomPadding) / 2))
        verifyReads(field.placeholderTextColor, behind, "placeholder")
        verifyReads(field.color, behind, "typed text")
        // The text starts clear of the bar's edge.
        verify(field.mapToItem(bar, field.leftPadding, 0).x >= Tessera.Units.largeSpacing,
               "text starts at " + field.leftPadding)
    }

    Component {
        id: pageComponent
        Tessera.ScrollablePage {
            anchors.fill: parent
            title: "A Page Title"
        }
    }

    function findHeading(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child instanceof Tessera.Heading)
                return child
            const found = findHeading(child)
            if (found)
                return found
        }
        return null
    }

    function test_pageHeaderTitle() {
        const window = createTemporaryObject(windowComponent, testCase)
        tryCompare(window, "active", true)
        const page = createTemporaryObject(pageComponent, window.contentItem)
        const header = page.header
        verify(header.visible)
        const title = findHeading(header)
        verify(title)
        compare(title.text, "A Page Title")
        // What the header draws behind the title (a style's tool bar background in the
        // offscreen renderer may not show in a grab).
        verify(header.background)
        verifyReads(title.color, header.background.color, "title")
    }

    // A dialog background with a large rounding, as the Material look's.
    Component {
        id: searchDialogComponent
        Tessera.SearchDialog {
            background: Rectangle {
                radius: 28
                color: "white"
            }
        }
    }

    function test_searchDialogTextInsideCorner() {
        const window = createTemporaryObject(windowComponent, testCase)
        tryCompare(window, "active", true)
        const dialog = createTemporaryObject(searchDialogComponent, window.contentItem)
        dialog.open()
        tryCompare(dialog, "opened", true)
        const field = dialog.searchField
        const radius = dialog.background.radius
        // The top left of the text, in the background's coordinates.
        const start = field.mapToItem(dialog.background, field.leftPadding, field.topPadding)
        verify(start.x >= Tessera.Units.largeSpacing, "text starts " + start.x + " px inside the edge")
        // Inside the corner's square, it lies within the rounding.
        if (start.x < radius && start.y < radius) {
            const distance = Math.hypot(radius - start.x, radius - start.y)
            verify(distance <= radius, "text corner " + start.x + "," + start.y + " outside the rounding")
        }
        dialog.close()
        tryCompare(dialog, "visible", false)
    }
}

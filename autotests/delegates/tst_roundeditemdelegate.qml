import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.delegates

TestCase {
    id: testCase

    name: "RoundedItemDelegate"
    width: 400
    height: 400
    visible: true
    when: windowShown

    readonly property bool defaultLook: vantileLook === "default"

    Component {
        id: listComponent

        ListView {
            width: 300
            height: 300
            model: 3
            currentIndex: 1
            delegate: RoundedItemDelegate {
                required property int index
                text: "Row " + index
            }
        }
    }

    Component {
        id: gridComponent

        GridView {
            width: 300
            height: 300
            cellWidth: 100
            cellHeight: 90
            model: 4
            currentIndex: 2
            delegate: RoundedItemDelegate {
                text: "Cell"
            }
        }
    }

    // Rows inside the view's direct delegate, given that delegate's attached object.
    Component {
        id: nestedComponent

        ListView {
            id: nestedView

            width: 300
            height: 300
            model: 3
            currentIndex: 1
            delegate: Item {
                id: wrapper

                required property int index
                readonly property alias row: inner

                width: inner.width
                height: inner.height

                RoundedItemDelegate {
                    id: inner
                    listView: wrapper.ListView
                    text: "Nested " + wrapper.index
                }
            }
        }
    }

    Component {
        id: freeComponent

        RoundedItemDelegate {
            text: "Free"
        }
    }

    Component {
        id: subtitleComponent

        RoundedItemDelegate {
            id: subtitleRow

            text: "Title"
            contentItem: SubtitleContentItem {
                itemDelegate: subtitleRow
                subtitle: "Second line"
            }
        }
    }

    Component {
        id: describedSubtitleComponent

        RoundedItemDelegate {
            id: describedRow

            text: "Title"
            Accessible.description: "Own description"
            contentItem: SubtitleContentItem {
                itemDelegate: describedRow
                subtitle: "Second line"
            }
        }
    }

    Component {
        id: subtitleContentComponent

        SubtitleContentItem {
            subtitle: "Given later"
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Tessera.Settings.tabletMode = false
        Tessera.Settings.hasTransientTouchInput = false
    }

    function theme(delegate) {
        return delegate.background.Tessera.Theme
    }

    function highlightTint(delegate) {
        const t = theme(delegate)
        return Tessera.ColorUtils.tintWithAlpha(t.backgroundColor, t.highlightColor, 0.3)
    }

    function hoverTint(delegate) {
        const t = theme(delegate)
        return Tessera.ColorUtils.tintWithAlpha(t.backgroundColor, t.textColor, 0.10)
    }

    function activeHoverTint(delegate) {
        return Tessera.ColorUtils.tintWithAlpha(highlightTint(delegate), theme(delegate).textColor, 0.10)
    }

    function compareColor(actual, expected, message) {
        verify(Qt.colorEqual(actual, expected), message + ": " + actual + " is not " + expected)
    }

    function createList() {
        const view = createTemporaryObject(listComponent, testCase)
        verify(view)
        tryVerify(() => view.itemAtIndex(2) !== null)
        return view
    }

    // Moves the pointer away from every delegate.
    function leave() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    function test_listView() {
        const view = createList()
        for (let i = 0; i < 3; ++i) {
            const row = view.itemAtIndex(i)
            compare(row.width, view.width)
            compare(row.height, row.implicitHeight)
            compare(row.highlighted, i === 1)
            verify(row.height >= 2 * Tessera.Units.gridUnit)
        }
        view.currentIndex = 2
        verify(!view.itemAtIndex(1).highlighted)
        verify(view.itemAtIndex(2).highlighted)
    }

    function test_gridView() {
        const view = createTemporaryObject(gridComponent, testCase)
        tryVerify(() => view.itemAtIndex(3) !== null)
        for (let i = 0; i < 4; ++i) {
            const cell = view.itemAtIndex(i)
            compare(cell.width, 100)
            compare(cell.height, 90)
            compare(cell.highlighted, i === 2)
        }
    }

    function test_freeStanding() {
        const row = createTemporaryObject(freeComponent, testCase)
        verify(row)
        compare(row.width, row.implicitWidth)
        compare(row.height, row.implicitHeight)
        verify(row.height >= 2 * Tessera.Units.gridUnit)
        verify(!row.highlighted)
        if (defaultLook) {
            compareColor(row.background.color, "transparent", "free-standing row")
        }
        row.highlighted = true
        verify(row.highlighted)
        if (defaultLook) {
            compare(row.implicitWidth, row.contentItem.implicitWidth + row.leftPadding + row.rightPadding)
            compare(row.implicitHeight, Math.max(row.contentItem.implicitHeight + row.topPadding + row.bottomPadding,
                                                 2 * Tessera.Units.gridUnit))
        }
    }

    function test_nested() {
        const view = createTemporaryObject(nestedComponent, testCase)
        tryVerify(() => view.itemAtIndex(2) !== null)
        const rows = [0, 1, 2].map(i => view.itemAtIndex(i).row)
        for (let i = 0; i < 3; ++i) {
            compare(rows[i].width, view.width)
            compare(rows[i].highlighted, i === 1)
        }
        view.currentIndex = 0
        verify(rows[0].highlighted)
        verify(!rows[1].highlighted)
        if (defaultLook) {
            // The nested row has no index property of its own: half insets, also on the first row.
            compare(rows[0].topInset, Math.round(Tessera.Units.smallSpacing / 2))
        }
    }

    // Outside any view: the application's highlighted row is tinted, hover and press as in a view.
    function test_freeStandingTints() {
        if (!defaultLook) {
            skip("the Material look draws the style's own feedback")
        }
        leave()
        const plain = createTemporaryObject(freeComponent, testCase)
        const current = createTemporaryObject(freeComponent, testCase, { y: 100, highlighted: true })
        compare(current.width, current.implicitWidth)
        compareColor(plain.background.color, "transparent", "plain row")
        compareColor(current.background.color, highlightTint(current), "highlighted row")

        mouseMove(plain, plain.width / 2, plain.height / 2)
        tryVerify(() => plain.hovered)
        compareColor(plain.background.color, hoverTint(plain), "hovered row")
        mouseMove(current, current.width / 2, current.height / 2)
        tryVerify(() => current.hovered)
        compareColor(current.background.color, activeHoverTint(current), "hovered highlighted row")
        leave()
        tryVerify(() => !current.hovered)
        compareColor(current.background.color, highlightTint(current), "highlighted row left by the pointer")
    }

    // With touch input nothing hovers: a press shows the highlight tint alone.
    function test_pressedWithoutHover() {
        if (!defaultLook) {
            skip("the Material look draws the style's own feedback")
        }
        Tessera.Settings.hasTransientTouchInput = true
        const row = createTemporaryObject(freeComponent, testCase)
        mousePress(row, row.width / 2, row.height / 2)
        verify(row.down)
        verify(!row.hovered)
        compareColor(row.background.color, highlightTint(row), "pressed row")
        compare(row.background.border.width, 0)
        mouseRelease(row, row.width / 2, row.height / 2)
        compareColor(row.background.color, "transparent", "released row")
        leave()
    }

    function test_tints_data() {
        return [
            { tag: "list", component: listComponent },
            { tag: "grid", component: gridComponent },
        ]
    }

    // Current item, hover over a plain row and over the current row, pressed, checked.
    function test_tints(data) {
        if (!defaultLook) {
            skip("the Material look draws the style's own feedback")
        }
        const view = createTemporaryObject(data.component, testCase)
        tryVerify(() => view.itemAtIndex(2) !== null)
        leave()
        const current = view.currentItem
        const plain = view.itemAtIndex(0)
        compareColor(current.background.color, highlightTint(current), "current item")
        compareColor(plain.background.color, "transparent", "plain row")

        mouseMove(plain, plain.width / 2, plain.height / 2)
        tryVerify(() => plain.hovered)
        compareColor(plain.background.color, hoverTint(plain), "hovered row")

        mouseMove(current, current.width / 2, current.height / 2)
        tryVerify(() => current.hovered)
        compareColor(current.background.color, activeHoverTint(current), "hovered current item")
        compareColor(plain.background.color, "transparent", "row left by the pointer")
        leave()
        tryVerify(() => !current.hovered)

        mouseMove(plain, plain.width / 2, plain.height / 2)
        tryVerify(() => plain.hovered)
        mousePress(plain, plain.width / 2, plain.height / 2)
        verify(plain.down)
        compareColor(plain.background.color, activeHoverTint(plain), "pressed row under the pointer")
        mouseRelease(plain, plain.width / 2, plain.height / 2)
        leave()
        tryVerify(() => !plain.hovered)

        plain.checkable = true
        plain.checked = true
        compareColor(plain.background.color, highlightTint(plain), "checked row")
        compare(plain.background.border.width, 0)
    }

    function test_focus() {
        if (!defaultLook) {
            skip("the Material look draws the style's own focus")
        }
        const view = createList()
        leave()
        const row = view.itemAtIndex(0)
        row.forceActiveFocus(Qt.TabFocusReason)
        verify(row.visualFocus)
        compareColor(row.background.color, highlightTint(row), "keyboard focus")
        compare(row.background.border.width, 1)
        compareColor(row.background.border.color, theme(row).highlightColor, "focus line")

        const other = view.itemAtIndex(2)
        other.forceActiveFocus(Qt.OtherFocusReason)
        verify(other.activeFocus)
        verify(!other.visualFocus)
        compareColor(other.background.color, "transparent", "focus set by code")
        compare(other.background.border.width, 1)
        compare(row.background.border.width, 0)
    }

    // Item delegates take no focus by default; an application that lets them take it from
    // the Tab key gets the focus look.
    function test_keyboardFocusFromTab() {
        if (!defaultLook) {
            skip("the Material look draws the style's own focus")
        }
        leave()
        const first = createTemporaryObject(freeComponent, testCase, { focusPolicy: Qt.StrongFocus })
        const second = createTemporaryObject(freeComponent, testCase, { focusPolicy: Qt.StrongFocus, y: 100 })
        first.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(second.activeFocus)
        verify(second.visualFocus)
        compareColor(second.background.color, highlightTint(second), "focus from the Tab key")
        compare(second.background.border.width, 1)
        compare(first.background.border.width, 0)
    }

    function test_dropAreaHovered() {
        if (!defaultLook) {
            skip("dropAreaHovered has no visible effect in the Material look")
        }
        Tessera.Settings.hasTransientTouchInput = true
        const view = createList()
        const row = view.itemAtIndex(0)
        verify(!row.hoverEnabled)
        mouseMove(row, row.width / 2, row.height / 2)
        verify(!row.hovered)
        compareColor(row.background.color, "transparent", "no hover with touch input")
        row.dropAreaHovered = true
        compareColor(row.background.color, hoverTint(row), "drop area hovered")
        leave()
    }

    function test_insets() {
        if (!defaultLook) {
            skip("the Material look keeps the style's insets")
        }
        const small = Tessera.Units.smallSpacing
        const half = Math.round(small / 2)
        const view = createList()
        compare(view.itemAtIndex(0).topInset, small)
        compare(view.itemAtIndex(0).bottomInset, half)
        compare(view.itemAtIndex(1).topInset, half)
        compare(view.itemAtIndex(1).bottomInset, half)
        compare(view.itemAtIndex(2).topInset, half)
        compare(view.itemAtIndex(2).bottomInset, small)
        compare(view.itemAtIndex(1).leftInset, small)
        compare(view.itemAtIndex(1).rightInset, small)

        view.topMargin = 4
        view.bottomMargin = 4
        compare(view.itemAtIndex(0).topInset, half)
        compare(view.itemAtIndex(2).bottomInset, half)

        // Without an index property the half insets apply everywhere.
        const grid = createTemporaryObject(gridComponent, testCase)
        tryVerify(() => grid.itemAtIndex(0) !== null)
        compare(grid.itemAtIndex(0).topInset, half)
        const free = createTemporaryObject(freeComponent, testCase)
        compare(free.topInset, half)
        compare(free.bottomInset, half)
    }

    function test_modes_data() {
        return [
            { tag: "desktop", tablet: false },
            { tag: "tablet", tablet: true },
        ]
    }

    function test_modes(data) {
        if (!defaultLook) {
            skip("the Material look keeps the style's paddings")
        }
        Tessera.Settings.tabletMode = data.tablet
        const units = Tessera.Units
        const row = createTemporaryObject(freeComponent, testCase)
        compare(row.padding, data.tablet ? units.largeSpacing : units.mediumSpacing)
        compare(row.spacing, data.tablet ? 2 * units.largeSpacing : units.smallSpacing)
        compare(row.leftPadding, row.padding + Math.round(units.smallSpacing / 2))
        compare(row.rightPadding, row.leftPadding)
        compare(row.topPadding, row.padding)
        compare(row.icon.width, data.tablet ? units.iconSizes.smallMedium : units.iconSizes.sizeForLabels)
        compare(row.icon.height, row.icon.width)
        compare(row.Accessible.description, "")

        // A subtitle row has the large icon in either mode and describes itself by its subtitle.
        const subtitleRow = createTemporaryObject(subtitleComponent, testCase)
        compare(subtitleRow.icon.width, units.iconSizes.large)
        compare(subtitleRow.icon.height, units.iconSizes.large)
        compare(subtitleRow.Accessible.description, "Second line")
        subtitleRow.contentItem.subtitle = "Changed"
        compare(subtitleRow.Accessible.description, "Changed")
    }

    // The subtitle becomes the description however the content arrives, and never replaces a
    // description the row declares itself.
    function test_subtitleDescription() {
        if (!defaultLook) {
            skip("the Material look sets no accessible description")
        }
        const row = createTemporaryObject(freeComponent, testCase)
        row.contentItem = createTemporaryObject(subtitleContentComponent, row, { itemDelegate: row })
        compare(row.Accessible.description, "Given later")
        row.contentItem.subtitle = "Changed"
        compare(row.Accessible.description, "Changed")

        const described = createTemporaryObject(describedSubtitleComponent, testCase)
        compare(described.icon.width, Tessera.Units.iconSizes.large)
        compare(described.Accessible.description, "Own description")
    }
}

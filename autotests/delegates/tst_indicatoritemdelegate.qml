import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.delegates

TestCase {
    id: testCase

    name: "IndicatorItemDelegate"
    width: 400
    height: 400
    visible: true
    when: windowShown

    readonly property bool defaultLook: vantileLook === "default"

    ListModel {
        id: messages
        ListElement { title: "First"; unread: true }
        ListElement { title: "Second"; unread: false }
        ListElement { title: "Third"; unread: true }
    }

    Component {
        id: listComponent

        ListView {
            width: 300
            height: 300
            model: messages
            currentIndex: 1
            delegate: IndicatorItemDelegate {
                required property string title
                text: title
            }
        }
    }

    Component {
        id: freeComponent

        IndicatorItemDelegate {
            index: 0
            unread: true
            text: "Free"
        }
    }

    Component {
        id: subtitleComponent

        IndicatorItemDelegate {
            id: subtitleRow

            index: 0
            unread: false
            text: "Title"
            contentItem: SubtitleContentItem {
                itemDelegate: subtitleRow
                subtitle: "Second line"
            }
        }
    }

    // A row inside the view's direct delegate, with index and listView set by hand.
    Component {
        id: nestedComponent

        ListView {
            id: nestedView

            width: 300
            height: 300
            model: 3
            currentIndex: 0
            delegate: Item {
                id: wrapper

                required property int index
                readonly property alias row: inner

                width: inner.width
                height: inner.height

                IndicatorItemDelegate {
                    id: inner
                    index: wrapper.index
                    unread: false
                    listView: nestedView
                    text: "Nested"
                }
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Tessera.Settings.hasTransientTouchInput = false
        Tessera.Settings.tabletMode = false
    }

    function leave() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    // The look's own unread bar: in the background in the default look, a child of the row in
    // the Material look.
    function unreadBar(row) {
        if (defaultLook) {
            return row.background.children[0]
        }
        for (let i = 0; i < row.children.length; ++i) {
            const child = row.children[i]
            if (child instanceof Rectangle && child !== row.background) {
                return child
            }
        }
        return null
    }

    function containsSeparator(item) {
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i] instanceof Tessera.Separator || containsSeparator(item.children[i])) {
                return true
            }
        }
        return false
    }

    function separator(row) {
        return row.background.children[1]
    }

    function createList() {
        const view = createTemporaryObject(listComponent, testCase)
        tryVerify(() => view.itemAtIndex(2) !== null)
        return view
    }

    function test_unreadBar() {
        const view = createList()
        for (let i = 0; i < 3; ++i) {
            const row = view.itemAtIndex(i)
            const bar = unreadBar(row)
            verify(bar)
            compare(row.unread, i !== 1)
            compare(bar.visible, row.unread)
            compare(bar.width, defaultLook ? 4 : Tessera.Units.smallSpacing)
            const topLeft = bar.mapToItem(row, 0, 0)
            compare(topLeft.x, defaultLook ? row.background.x : 0)
            compare(topLeft.y, (defaultLook ? row.background.y : 0) + 1)
            compare(bar.height, (defaultLook ? row.background.height : row.height) - 2)
            verify(Qt.colorEqual(bar.color, bar.Tessera.Theme.highlightColor))
        }
        messages.setProperty(1, "unread", true)
        verify(unreadBar(view.itemAtIndex(1)).visible)
        messages.setProperty(1, "unread", false)
        verify(!unreadBar(view.itemAtIndex(1)).visible)
    }

    function test_separators() {
        const view = createList()
        leave()
        const expected = [true, true, false]
        for (let i = 0; i < 3; ++i) {
            const row = view.itemAtIndex(i)
            compare(row.showSeparator, expected[i])
            compare(row.width, view.width)
            if (!defaultLook) {
                // The Material look computes the rule but draws nothing.
                verify(!containsSeparator(row))
                continue
            }
            const line = separator(row)
            verify(line instanceof Tessera.Separator)
            compare(line.visible, expected[i])
            compare(line.opacity, 0.5)
            compare(line.x, row.leftPadding)
            compare(line.width, row.background.width - row.leftPadding - row.rightPadding)
            compare(line.y + line.height, row.background.height)
        }
        if (defaultLook) {
            const first = view.itemAtIndex(0)
            mouseMove(first, first.width / 2, first.height / 2)
            tryVerify(() => first.hovered)
            verify(!separator(first).visible)
            verify(separator(view.itemAtIndex(1)).visible)
            leave()
            tryVerify(() => separator(first).visible)

            // With touch input nothing hovers, so separators stay.
            Tessera.Settings.hasTransientTouchInput = true
            mouseMove(first, first.width / 2, first.height / 2)
            verify(!first.hovered)
            verify(separator(first).visible)
        }
        messages.append({ title: "Fourth", unread: false })
        tryVerify(() => view.itemAtIndex(3) !== null)
        verify(view.itemAtIndex(2).showSeparator)
        verify(!view.itemAtIndex(3).showSeparator)
        messages.remove(3)
        tryVerify(() => !view.itemAtIndex(2).showSeparator)
    }

    // Rows that take focus pass it on from row to row; the unread bar never takes it.
    function test_tabFocus() {
        const view = createList()
        for (let i = 0; i < 3; ++i) {
            view.itemAtIndex(i).focusPolicy = Qt.StrongFocus
            verify(!unreadBar(view.itemAtIndex(i)).activeFocusOnTab)
        }
        view.itemAtIndex(0).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(view.itemAtIndex(1).activeFocus)
        keyClick(Qt.Key_Tab)
        verify(view.itemAtIndex(2).activeFocus)
    }

    function test_withoutListView() {
        const row = createTemporaryObject(freeComponent, testCase)
        verify(row)
        compare(row.listView, null)
        compare(row.width, row.implicitWidth)
        verify(!row.highlighted)
        verify(!row.showSeparator)
        verify(unreadBar(row).visible)
    }

    function test_nested() {
        const view = createTemporaryObject(nestedComponent, testCase)
        tryVerify(() => view.itemAtIndex(2) !== null)
        const rows = [0, 1, 2].map(i => view.itemAtIndex(i).row)
        for (const row of rows) {
            compare(row.width, view.width)
            // The current-item test reads the row's own attached object.
            verify(!row.highlighted)
        }
        compare(rows.map(r => r.showSeparator), [true, true, false])
    }

    function test_tints() {
        if (!defaultLook) {
            skip("the Material look draws the style's own feedback")
        }
        const view = createList()
        leave()
        const current = view.itemAtIndex(1)
        const other = view.itemAtIndex(0)
        const t = current.background.Tessera.Theme
        const highlightTint = Tessera.ColorUtils.tintWithAlpha(t.backgroundColor, t.highlightColor, 0.3)
        verify(current.highlighted)
        verify(Qt.colorEqual(current.background.color, highlightTint))
        verify(Qt.colorEqual(other.background.color, "transparent"))
        compare(current.background.radius, 0)
        compare(current.background.border.width, 0)

        mouseMove(other, other.width / 2, other.height / 2)
        tryVerify(() => other.hovered)
        verify(Qt.colorEqual(other.background.color, Tessera.ColorUtils.tintWithAlpha(t.backgroundColor, t.textColor, 0.10)))
        mouseMove(current, current.width / 2, current.height / 2)
        tryVerify(() => current.hovered)
        verify(Qt.colorEqual(current.background.color, Tessera.ColorUtils.tintWithAlpha(highlightTint, t.textColor, 0.10)))
        leave()
        tryVerify(() => !current.hovered)

        other.checkable = true
        other.checked = true
        verify(Qt.colorEqual(other.background.color, highlightTint))

        // Keyboard focus shows as the tint alone.
        const last = view.itemAtIndex(2)
        last.forceActiveFocus(Qt.TabFocusReason)
        verify(last.visualFocus)
        verify(Qt.colorEqual(last.background.color, highlightTint))
        compare(last.background.border.width, 0)
    }

    function test_paddingAndIcon_data() {
        return [
            { tag: "desktop", tablet: false },
            { tag: "tablet", tablet: true },
        ]
    }

    function test_paddingAndIcon(data) {
        if (!defaultLook) {
            skip("the Material look keeps the style's paddings")
        }
        Tessera.Settings.tabletMode = data.tablet
        const row = createTemporaryObject(freeComponent, testCase)
        compare(row.padding, Tessera.Units.largeSpacing)
        compare(row.leftPadding, Tessera.Units.largeSpacing)
        compare(row.topInset, 0)
        compare(row.leftInset, 0)
        compare(row.icon.width, Tessera.Units.iconSizes.medium)
        compare(row.icon.height, Tessera.Units.iconSizes.medium)
        compare(row.Accessible.description, "")
        verify(row.implicitHeight >= 2 * Tessera.Units.gridUnit)

        // A subtitle row has the large icon and describes itself by its subtitle.
        const subtitleRow = createTemporaryObject(subtitleComponent, testCase)
        compare(subtitleRow.icon.width, Tessera.Units.iconSizes.large)
        compare(subtitleRow.icon.height, Tessera.Units.iconSizes.large)
        compare(subtitleRow.Accessible.description, "Second line")
    }

    // A press tints the row; with touch input there is no hover tint on top.
    function test_pressed() {
        if (!defaultLook) {
            skip("the Material look draws the style's own feedback")
        }
        Tessera.Settings.hasTransientTouchInput = true
        const row = createTemporaryObject(freeComponent, testCase)
        const t = row.background.Tessera.Theme
        mousePress(row, row.width / 2, row.height / 2)
        verify(row.down)
        verify(Qt.colorEqual(row.background.color, Tessera.ColorUtils.tintWithAlpha(t.backgroundColor, t.highlightColor, 0.3)))
        mouseRelease(row, row.width / 2, row.height / 2)
        verify(Qt.colorEqual(row.background.color, "transparent"))
    }
}

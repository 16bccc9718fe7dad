import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.tessera.platform as Platform

TestCase {
    id: testCase
    name: "Theme"
    width: 400
    height: 400
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: treeComponent
        Item {
            property alias middle: middle
            property alias leaf: leaf
            property alias popup: popup
            Platform.Theme.colorSet: Platform.Theme.View
            Platform.Theme.inherit: false
            Item {
                id: middle
                Item {
                    id: leaf
                }
                Popup {
                    id: popup
                }
            }
        }
    }

    Component {
        id: plainItem
        Item {}
    }

    function test_colorSets_differ() {
        const sets = [Platform.Theme.View, Platform.Theme.Window, Platform.Theme.Button, Platform.Theme.Selection,
                      Platform.Theme.Tooltip, Platform.Theme.Complementary, Platform.Theme.Header]
        compare(sets, [0, 1, 2, 3, 4, 5, 6])
        const backgrounds = new Set()
        const texts = new Set()
        for (const set of sets) {
            const item = createTemporaryObject(plainItem, testCase)
            item.Platform.Theme.inherit = false
            item.Platform.Theme.colorSet = set
            compare(item.Platform.Theme.colorSet, set)
            verify(item.Platform.Theme.backgroundColor.valid)
            backgrounds.add(item.Platform.Theme.backgroundColor.toString())
            texts.add(item.Platform.Theme.textColor.toString())
        }
        compare(backgrounds.size, sets.length)
        compare(texts.size, sets.length)
    }

    function test_colorSet_change_changes_colours() {
        const item = createTemporaryObject(plainItem, testCase)
        const theme = item.Platform.Theme
        theme.inherit = false
        theme.colorSet = Platform.Theme.Window
        const windowBackground = theme.backgroundColor.toString()
        colorsSpy.target = theme
        colorsSpy.clear()
        theme.colorSet = Platform.Theme.Tooltip
        verify(colorsSpy.count > 0)
        verify(theme.backgroundColor.toString() !== windowBackground)
    }

    function test_inherit() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const leafTheme = tree.leaf.Platform.Theme
        compare(leafTheme.inherit, true)
        compare(leafTheme.colorSet, Platform.Theme.View)
        compare(leafTheme.backgroundColor, tree.Platform.Theme.backgroundColor)

        // Follows a change further up, through an item without a theme of its own.
        tree.Platform.Theme.colorSet = Platform.Theme.Button
        compare(leafTheme.colorSet, Platform.Theme.Button)
        compare(leafTheme.backgroundColor, tree.Platform.Theme.backgroundColor)

        // A theme created later in between takes over.
        tree.middle.Platform.Theme.inherit = false
        tree.middle.Platform.Theme.colorSet = Platform.Theme.Tooltip
        compare(leafTheme.colorSet, Platform.Theme.Tooltip)

        // Stops following when inherit is false.
        leafTheme.inherit = false
        leafTheme.colorSet = Platform.Theme.Window
        tree.middle.Platform.Theme.colorSet = Platform.Theme.Selection
        compare(leafTheme.colorSet, Platform.Theme.Window)
        leafTheme.inherit = true
        compare(leafTheme.colorSet, Platform.Theme.Selection)
    }

    function test_inherit_follows_reparenting() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const other = createTemporaryObject(plainItem, testCase)
        other.Platform.Theme.inherit = false
        other.Platform.Theme.colorSet = Platform.Theme.Complementary
        const leafTheme = tree.leaf.Platform.Theme
        compare(leafTheme.colorSet, Platform.Theme.View)
        tree.leaf.parent = other
        compare(leafTheme.colorSet, Platform.Theme.Complementary)
        tree.middle.parent = other
        tree.leaf.parent = tree.middle
        compare(leafTheme.colorSet, Platform.Theme.Complementary)
        tree.middle.parent = tree
        compare(leafTheme.colorSet, Platform.Theme.View)
    }

    // Themes at every level, destroyed in either order, leave no theme pointing at a dead one.
    function test_destruction_data() {
        return [{ tag: "parent first", parentFirst: true }, { tag: "child first", parentFirst: false }]
    }

    function test_destruction(data) {
        const tree = treeComponent.createObject(testCase)
        const other = createTemporaryObject(plainItem, testCase)
        other.Platform.Theme.colorSet = Platform.Theme.Header
        const middleTheme = tree.middle.Platform.Theme
        const leafTheme = tree.leaf.Platform.Theme
        compare(leafTheme.colorSet, Platform.Theme.View)
        tree.middle.parent = other
        compare(leafTheme.colorSet, Platform.Theme.Header)
        if (data.parentFirst) {
            // The middle item stays (its owner is the tree) and is left without a parent item.
            other.destroy()
            tryCompare(leafTheme, "colorSet", Platform.Theme.View)
            tree.destroy()
        } else {
            tree.leaf.destroy()
            tryVerify(() => !tree.leaf)
            other.Platform.Theme.colorSet = Platform.Theme.Window
            compare(middleTheme.colorSet, Platform.Theme.Window)
            tree.destroy()
        }
        wait(0)
    }

    Component {
        id: windowComponent
        Window {
            property alias inner: inner
            property int innerColorSet: inner.Platform.Theme.colorSet
            Platform.Theme.colorSet: Platform.Theme.Complementary
            Platform.Theme.inherit: false
            Item {
                id: inner
            }
        }
    }

    function test_window() {
        const window = createTemporaryObject(windowComponent, testCase)
        compare(window.innerColorSet, Platform.Theme.Complementary)
        window.Platform.Theme.colorSet = Platform.Theme.Header
        compare(window.inner.Platform.Theme.colorSet, Platform.Theme.Header)
        compare(window.innerColorSet, Platform.Theme.Header)
    }

    function test_popup() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const popupTheme = tree.popup.Platform.Theme
        compare(popupTheme.colorSet, Platform.Theme.View)
        popupTheme.inherit = false
        popupTheme.colorSet = Platform.Theme.Tooltip
        compare(popupTheme.colorSet, Platform.Theme.Tooltip)
        compare(tree.Platform.Theme.colorSet, Platform.Theme.View)
        tree.popup.open()
        tryCompare(tree.popup, "opened", true)
        const content = tree.popup.contentItem
        content.Platform.Theme.inherit = true
        compare(content.Platform.Theme.colorSet, Platform.Theme.Tooltip)
    }

    SignalSpy {
        id: colorsSpy
        signalName: "colorsChanged"
    }

    SignalSpy {
        id: fontSpy
        signalName: "defaultFontChanged"
    }

    function test_colours_writable_data() {
        return ["textColor", "disabledTextColor", "backgroundColor", "alternateBackgroundColor", "highlightColor",
                "hoverColor", "focusColor", "activeTextColor", "activeBackgroundColor", "positiveTextColor",
                "positiveBackgroundColor", "neutralTextColor", "neutralBackgroundColor", "negativeTextColor",
                "negativeBackgroundColor", "linkColor", "visitedLinkColor", "highlightedTextColor"].map(
                    name => ({ tag: name, property: name }))
    }

    function test_colours_writable(data) {
        const tree = createTemporaryObject(treeComponent, testCase)
        const theme = tree.Platform.Theme
        const leafTheme = tree.leaf.Platform.Theme
        verify(theme[data.property].valid)
        colorsSpy.target = theme
        colorsSpy.clear()
        theme[data.property] = "#123456"
        compare(colorsSpy.count, 1)
        compare(theme[data.property], Qt.color("#123456"))
        // A custom colour belongs to that one theme.
        verify(leafTheme[data.property].toString() !== theme[data.property].toString())
        // The custom colour outlives a change of colour set.
        theme.colorSet = Platform.Theme.Button
        compare(theme[data.property], Qt.color("#123456"))
    }

    function test_fonts() {
        const item = createTemporaryObject(plainItem, testCase)
        const theme = item.Platform.Theme
        verify(theme.defaultFont.pointSize > 0)
        verify(theme.smallFont.pointSize > 0)
        verify(theme.smallFont.pointSize < theme.defaultFont.pointSize)
        fontSpy.target = theme
        fontSpy.clear()
        theme.defaultFont = Qt.font({ family: theme.defaultFont.family, pointSize: 21 })
        compare(fontSpy.count, 1)
        compare(theme.defaultFont.pointSize, 21)
        verify(theme.frameContrast > 0 && theme.frameContrast < 1)
    }

    function test_colorGroup() {
        const item = createTemporaryObject(plainItem, testCase)
        const theme = item.Platform.Theme
        compare(theme.colorGroup, Platform.Theme.Active)
        const active = theme.textColor.toString()
        const activeBackground = theme.backgroundColor.toString()
        colorsSpy.target = theme
        colorsSpy.clear()
        theme.colorGroup = Platform.Theme.Inactive
        compare(theme.colorGroup, 2)
        verify(colorsSpy.count > 0)
        verify(theme.textColor.toString() !== active)
        theme.colorGroup = Platform.Theme.Disabled
        compare(theme.colorGroup, 1)
        verify(theme.backgroundColor.toString() !== activeBackground)
        theme.colorGroup = Platform.Theme.Active
        compare(theme.textColor.toString(), active)
        compare(theme.backgroundColor.toString(), activeBackground)
    }
}

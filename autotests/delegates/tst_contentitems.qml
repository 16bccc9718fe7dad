import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.delegates

TestCase {
    id: testCase

    name: "ContentItems"
    width: 400
    height: 300
    visible: true
    when: windowShown

    readonly property string iconUrl: Qt.resolvedUrl("data/icon.png")

    Component {
        id: defaultComponent

        T.ItemDelegate {
            id: plainDelegate

            width: 300
            height: 48
            spacing: 7
            icon.width: 16
            icon.height: 32
            contentItem: DefaultContentItem {
                itemDelegate: plainDelegate
            }
        }
    }

    Component {
        id: subtitleComponent

        T.ItemDelegate {
            id: subtitleDelegate

            property alias subtitle: content.subtitle

            width: 300
            height: 48
            spacing: 7
            icon.width: 16
            icon.height: 32
            contentItem: SubtitleContentItem {
                id: content
                itemDelegate: subtitleDelegate
                subtitle: ""
            }
        }
    }

    Component {
        id: buttonComponent

        T.Button {
            id: button

            spacing: 7
            contentItem: DefaultContentItem {
                itemDelegate: button
            }
        }
    }

    Component {
        id: indicatorComponent

        T.ItemDelegate {
            id: indicatorDelegate

            width: 300
            height: 48
            spacing: 7
            indicator: Rectangle {
                implicitWidth: 20
                implicitHeight: 20
            }
            contentItem: DefaultContentItem {
                itemDelegate: indicatorDelegate
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function createDelegate(component, properties) {
        const delegate = createTemporaryObject(component, testCase, properties)
        verify(delegate)
        return delegate
    }

    function test_iconAndLabel_data() {
        return [
            { tag: "default, nothing", component: defaultComponent, props: {}, icon: false, label: false },
            { tag: "default, text", component: defaultComponent, props: { text: "Title" }, icon: false, label: true },
            { tag: "default, name", component: defaultComponent, props: { text: "Title", "icon.name": "document-open" }, icon: true, label: true, source: "document-open" },
            { tag: "default, source", component: defaultComponent, props: { text: "Title", "icon.source": testCase.iconUrl }, icon: true, label: true, source: testCase.iconUrl },
            { tag: "default, both", component: defaultComponent, props: { text: "Title", "icon.name": "document-open", "icon.source": testCase.iconUrl }, icon: true, label: true, source: "document-open" },
            { tag: "default, icon only", component: defaultComponent, props: { text: "Title", "icon.name": "document-open", display: T.AbstractButton.IconOnly }, icon: true, label: false, source: "document-open" },
            { tag: "default, text only", component: defaultComponent, props: { text: "Title", "icon.name": "document-open", display: T.AbstractButton.TextOnly }, icon: true, label: true, source: "document-open" },
            { tag: "subtitle, nothing", component: subtitleComponent, props: {}, icon: false, label: false },
            { tag: "subtitle, name", component: subtitleComponent, props: { text: "Title", "icon.name": "document-open" }, icon: true, label: true, source: "document-open" },
            { tag: "subtitle, both", component: subtitleComponent, props: { text: "Title", "icon.name": "document-open", "icon.source": testCase.iconUrl }, icon: true, label: true, source: "document-open" },
            { tag: "subtitle, icon only", component: subtitleComponent, props: { text: "Title", display: T.AbstractButton.IconOnly }, icon: false, label: true },
        ]
    }

    function test_iconAndLabel(data) {
        const delegate = createDelegate(data.component, data.props)
        const content = delegate.contentItem
        compare(content.iconItem.visible, data.icon)
        compare(content.labelItem.visible, data.label)
        compare(content.labelItem.text, delegate.text)
        if (data.icon) {
            compare(String(content.iconItem.source), data.source)
            compare(content.iconItem.width, 16)
            compare(content.iconItem.height, 32)
        }
        if (data.label && !data.icon) {
            // The label takes the whole row.
            tryCompare(content.labelItem, "width", content.width)
        }
    }

    function test_textChanges() {
        const delegate = createDelegate(defaultComponent, { text: "" })
        const label = delegate.contentItem.labelItem
        const icon = delegate.contentItem.iconItem
        verify(!label.visible)
        delegate.text = "Now"
        verify(label.visible)
        compare(label.text, "Now")
        verify(!icon.visible)
        delegate.icon.name = "edit-copy"
        verify(icon.visible)
        delegate.icon.name = ""
        verify(!icon.visible)
        delegate.text = ""
        verify(!label.visible)
    }

    function test_subtitle() {
        const delegate = createDelegate(subtitleComponent, { text: "Title" })
        const content = delegate.contentItem
        const title = content.labelItem
        const subtitle = content.subtitleItem
        verify(!subtitle.visible)
        compare(title.Layout.alignment, Qt.AlignLeft | Qt.AlignVCenter)
        tryVerify(() => Math.abs(title.mapToItem(content, 0, title.height / 2).y - content.height / 2) <= 1)

        delegate.subtitle = "Second line"
        verify(subtitle.visible)
        compare(subtitle.text, "Second line")
        compare(subtitle.opacity, 0.7)
        compare(title.Layout.alignment, Qt.AlignLeft | Qt.AlignBottom)
        compare(subtitle.Layout.alignment, Qt.AlignLeft | Qt.AlignTop)
        compare(subtitle.font, Tessera.Theme.smallFont)
        // The title rests directly on the subtitle.
        tryVerify(() => subtitle.y > 0 && title.y + title.height === subtitle.y)

        const titleOpacity = title.opacity
        const titleFont = title.font
        content.bold = true
        compare(subtitle.opacity, 0.9)
        compare(title.opacity, titleOpacity)
        compare(title.font, titleFont)

        delegate.subtitle = ""
        verify(!subtitle.visible)
    }

    function test_disabledColours() {
        const delegate = createDelegate(subtitleComponent, { text: "Title", subtitle: "Sub" })
        const content = delegate.contentItem
        const theme = content.labelItem.Tessera.Theme
        verify(Qt.colorEqual(content.labelItem.color, theme.textColor))
        delegate.enabled = false
        verify(Qt.colorEqual(content.labelItem.color, theme.disabledTextColor))
        verify(Qt.colorEqual(content.subtitleItem.color, theme.disabledTextColor))
    }

    function test_elide() {
        const longText = "A very long text ".repeat(20)
        const delegate = createDelegate(subtitleComponent, { text: longText, subtitle: longText })
        compare(delegate.contentItem.labelItem.elide, Text.ElideRight)
        compare(delegate.contentItem.subtitleItem.elide, Text.ElideRight)
        tryVerify(() => delegate.contentItem.labelItem.truncated)
        tryVerify(() => delegate.contentItem.subtitleItem.truncated)
        const plain = createDelegate(defaultComponent, { text: longText })
        tryVerify(() => plain.contentItem.labelItem.truncated)
    }

    function test_trailingPadding_data() {
        return [
            { tag: "no indicator", component: defaultComponent, indicator: 0 },
            { tag: "indicator", component: indicatorComponent, indicator: 20 },
            { tag: "subtitle", component: subtitleComponent, indicator: 0 },
        ]
    }

    function test_trailingPadding(data) {
        const delegate = createDelegate(data.component, { text: "Title" })
        const label = delegate.contentItem.labelItem
        compare(label.rightPadding, data.indicator + 7)
        compare(label.leftPadding, 0)
        delegate.LayoutMirroring.enabled = true
        verify(delegate.mirrored)
        compare(label.leftPadding, data.indicator + 7)
        compare(label.rightPadding, 0)
    }

    function test_rightToLeft() {
        const delegate = createDelegate(defaultComponent, { text: "Title", "icon.name": "document-open" })
        const content = delegate.contentItem
        waitForRendering(content)
        verify(content.iconItem.x < content.labelItem.x)
        delegate.LayoutMirroring.enabled = true
        delegate.LayoutMirroring.childrenInherit = true
        tryVerify(() => content.iconItem.x > content.labelItem.x)
        compare(content.iconItem.x + content.iconItem.width, content.width)
    }

    function test_spacing() {
        const delegate = createDelegate(defaultComponent, {})
        compare(delegate.contentItem.spacing, 7)
        const button = createDelegate(buttonComponent, { text: "Button" })
        compare(button.contentItem.spacing, Tessera.Units.mediumSpacing)
        const subtitle = createDelegate(subtitleComponent, {})
        compare(subtitle.contentItem.spacing, 7)
        compare(subtitle.contentItem.iconItem.Layout.leftMargin, Tessera.Units.smallSpacing)
        compare(subtitle.contentItem.iconItem.Layout.rightMargin, Tessera.Units.smallSpacing)
    }

    function test_accessibility() {
        const plain = createDelegate(defaultComponent, { text: "Title" })
        verify(plain.contentItem.labelItem.Accessible.ignored)
        const subtitle = createDelegate(subtitleComponent, { text: "Title" })
        verify(!subtitle.contentItem.labelItem.Accessible.ignored)
    }
}

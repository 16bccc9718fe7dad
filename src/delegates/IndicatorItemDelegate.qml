import QtQuick
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import "private" as Private

T.ItemDelegate {
    id: root

    required property int index
    // The row is unread: shows the bar at the leading edge.
    required property bool unread
    property ListView listView: ListView.view as ListView
    // A separator is due under this row: it is not the last row of its list.
    readonly property bool showSeparator: listView !== null && index !== listView.count - 1

    // Read by the icon size and the accessible description. Recognised by a mark the subtitle
    // content carries: a test against the type resolves the type on every row.
    readonly property bool __subtitleContent: contentItem ? Reflect.get(contentItem, "__isSubtitleContentItem") === true : false
    readonly property int __iconSize: __subtitleContent ? Tessera.Units.iconSizes.large : Tessera.Units.iconSizes.medium

    // Math.max of two values at a time: the compiler turns only that into native code.
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             Math.max(implicitIndicatorHeight + topPadding + bottomPadding,
                                      Tessera.Units.gridUnit * 2))

    width: listView ? listView.width : implicitWidth
    highlighted: ListView.isCurrentItem

    // Every side follows padding through the control's own fallbacks.
    padding: Tessera.Units.largeSpacing

    hoverEnabled: !Tessera.Settings.hasTransientTouchInput

    icon.width: __iconSize
    icon.height: __iconSize

    Accessible.description: __subtitleContent ? Reflect.get(contentItem, "subtitle") : ""

    background: Private.TintedRowBackground {
        control: root
        active: root.highlighted || root.checked || root.down || root.visualFocus
        hovered: root.hovered
        border.width: 0

        Rectangle {
            anchors {
                left: parent.left
                top: parent.top
                bottom: parent.bottom
                topMargin: 1
                bottomMargin: 1
            }
            width: 4
            visible: root.unread
            color: root.Tessera.Theme.highlightColor
        }

        Tessera.Separator {
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                leftMargin: root.leftPadding
                rightMargin: root.rightPadding
            }
            opacity: 0.5
            visible: root.showSeparator && !root.hovered
        }
    }

    contentItem: DefaultContentItem {
        itemDelegate: root
    }
}

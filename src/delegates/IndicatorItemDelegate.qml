import QtQuick
import QtQuick.Templates as T
import org.noven.tessera as Tessera

T.ItemDelegate {
    id: root

    required property int index
    // The row is unread: shows the bar at the leading edge.
    required property bool unread
    property ListView listView: ListView.view
    // A separator is due under this row: it is not the last row of its list.
    readonly property bool showSeparator: listView !== null && index !== listView.count - 1

    readonly property int __iconSize: contentItem instanceof SubtitleContentItem ? Tessera.Units.iconSizes.large : Tessera.Units.iconSizes.medium

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding,
                             Tessera.Units.gridUnit * 2)

    width: listView ? listView.width : implicitWidth
    highlighted: ListView.isCurrentItem

    padding: Tessera.Units.largeSpacing
    horizontalPadding: padding
    verticalPadding: padding
    leftPadding: horizontalPadding
    rightPadding: horizontalPadding
    topPadding: verticalPadding
    bottomPadding: verticalPadding

    hoverEnabled: !Tessera.Settings.hasTransientTouchInput

    icon.width: __iconSize
    icon.height: __iconSize

    Accessible.description: contentItem instanceof SubtitleContentItem ? contentItem.subtitle : ""

    background: Rectangle {
        readonly property color highlightTint: Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.backgroundColor, Tessera.Theme.highlightColor, 0.3)
        readonly property bool active: root.highlighted || root.checked || root.down || root.visualFocus

        color: {
            if (active) {
                if (root.hovered) {
                    return Tessera.ColorUtils.tintWithAlpha(highlightTint, Tessera.Theme.textColor, 0.10)
                }
                return highlightTint.valid ? highlightTint : "transparent"
            }
            if (root.hovered) {
                return Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.backgroundColor, Tessera.Theme.textColor, 0.10)
            }
            return "transparent"
        }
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
            color: Tessera.Theme.highlightColor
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

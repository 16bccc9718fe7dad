import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import "private/AbstractButtonClick.js" as AbstractButtonClick

T.ItemDelegate {
    id: root

    property var listView: ListView
    property var gridView: GridView
    property bool dropAreaHovered: false

    // The index that an instance or a derived type declares (as delegates with required model
    // properties do), undefined without one. The base type has none, so it is looked up by name
    // on the object at run time.
    readonly property var __index: Reflect.get(root, "index")
    readonly property bool __hasIndex: __index !== undefined
    readonly property var __listViewView: listView ? listView.view : null
    readonly property var __gridViewView: gridView ? gridView.view : null
    // Read by the icon size and the accessible description: the type test is not free.
    readonly property bool __subtitleContent: contentItem instanceof SubtitleContentItem
    readonly property int __iconSize: __subtitleContent ? Tessera.Units.iconSizes.large
                                      : (Tessera.Settings.tabletMode ? Tessera.Units.iconSizes.smallMedium : Tessera.Units.iconSizes.sizeForLabels)
    // Room for the indicator on the leading side.
    readonly property real __indicatorSpace: implicitIndicatorWidth + spacing + Tessera.Units.smallSpacing

    checkable: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding,
                             Tessera.Units.gridUnit * 2)

    width: __listViewView ? __listViewView.width : (__gridViewView ? __gridViewView.cellWidth : implicitWidth)
    height: __gridViewView ? __gridViewView.cellHeight : implicitHeight
    highlighted: !!((listView && listView.isCurrentItem) || (gridView && gridView.isCurrentItem))

    padding: Tessera.Settings.tabletMode ? Tessera.Units.largeSpacing : Tessera.Units.mediumSpacing
    spacing: Tessera.Settings.tabletMode ? Tessera.Units.largeSpacing * 2 : Tessera.Units.smallSpacing
    horizontalPadding: padding + Math.round(Tessera.Units.smallSpacing / 2)
    leftPadding: mirrored ? horizontalPadding : horizontalPadding + __indicatorSpace
    rightPadding: mirrored ? horizontalPadding + __indicatorSpace : horizontalPadding
    // The top and bottom paddings follow padding through the control's own fallbacks.

    hoverEnabled: !Tessera.Settings.hasTransientTouchInput

    topInset: __hasIndex && __index === 0 && __listViewView && __listViewView.topMargin === 0
              ? Tessera.Units.smallSpacing : Math.round(Tessera.Units.smallSpacing / 2)
    bottomInset: __hasIndex && __listViewView && __index === __listViewView.count - 1 && __listViewView.bottomMargin === 0
                 ? Tessera.Units.smallSpacing : Math.round(Tessera.Units.smallSpacing / 2)
    leftInset: Tessera.Units.smallSpacing
    rightInset: Tessera.Units.smallSpacing

    icon.width: __iconSize
    icon.height: __iconSize

    Accessible.description: __subtitleContent ? (contentItem as SubtitleContentItem).subtitle : ""

    indicator: QQC2.RadioButton {
        x: root.mirrored ? root.width - width - root.horizontalPadding
                         : root.horizontalPadding + Tessera.Units.smallSpacing
        y: root.topPadding + (root.availableHeight - height) / 2
        leftPadding: 0
        rightPadding: 0
        activeFocusOnTab: false
        // The row owns the state: a click here is a click on the row.
        checkable: false
        checked: root.checked
        onClicked: AbstractButtonClick.click(root)

        Accessible.ignored: true
    }

    background: Rectangle {
        radius: Tessera.Units.cornerRadius
        color: {
            const theme = root.Tessera.Theme
            const hovered = root.hovered || root.dropAreaHovered
            // The check state shows on the indicator alone.
            if (root.highlighted || root.down || root.visualFocus) {
                const highlightTint = Tessera.ColorUtils.tintWithAlpha(theme.backgroundColor, theme.highlightColor, 0.3)
                if (hovered) {
                    return Tessera.ColorUtils.tintWithAlpha(highlightTint, theme.textColor, 0.10)
                }
                return highlightTint.valid ? highlightTint : "transparent"
            }
            if (hovered) {
                return Tessera.ColorUtils.tintWithAlpha(theme.backgroundColor, theme.textColor, 0.10)
            }
            return "transparent"
        }
        border.color: root.Tessera.Theme.highlightColor
        border.width: root.visualFocus || root.activeFocus ? 1 : 0
    }

    contentItem: DefaultContentItem {
        itemDelegate: root
    }
}

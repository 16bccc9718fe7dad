import QtQuick
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.delegates
import "ViewPlacement.js" as ViewPlacement
import "RowTint.js" as RowTint

// What the rounded rows of the default look share: the list and grid context, sizes,
// paddings, insets, icon size and the tinted, rounded background. The public types derive
// from it, each on its own, so that none of them is an instance of another.
T.ItemDelegate {
    id: root

    // Read as listView.view and listView.isCurrentItem. A delegate nested inside the view's
    // direct delegate gets that delegate's attached object (or an object with both members).
    property var listView: ListView
    // Read as gridView.view (for its cell size) and gridView.isCurrentItem.
    property var gridView: GridView
    // Shows the hover look while set, e.g. from a drop area over the delegate.
    property bool dropAreaHovered: false

    // Style hook: a checked row is tinted like the current one. The check and radio rows show
    // their state on the indicator alone.
    property bool _tintsChecked: true

    // The index that an instance or a derived type declares (as delegates with required model
    // properties do), undefined without one. The base type has none, so it is looked up by name
    // on the object at run time.
    readonly property var __index: Reflect.get(root, "index")
    readonly property var __listViewView: listView ? listView.view : null

    highlighted: ViewPlacement.isCurrentItem(listView, gridView)

    padding: Tessera.Settings.tabletMode ? Tessera.Units.largeSpacing : Tessera.Units.mediumSpacing
    spacing: Tessera.Settings.tabletMode ? Tessera.Units.largeSpacing * 2 : Tessera.Units.smallSpacing
    // The vertical and the four side paddings follow these through the control's own fallbacks.
    horizontalPadding: padding + Math.round(Tessera.Units.smallSpacing / 2)

    hoverEnabled: !Tessera.Settings.hasTransientTouchInput

    topInset: __index === 0 && __listViewView && __listViewView.topMargin === 0
              ? Tessera.Units.smallSpacing : Math.round(Tessera.Units.smallSpacing / 2)
    bottomInset: __listViewView && __index === __listViewView.count - 1 && __listViewView.bottomMargin === 0
                 ? Tessera.Units.smallSpacing : Math.round(Tessera.Units.smallSpacing / 2)
    leftInset: Tessera.Units.smallSpacing
    rightInset: Tessera.Units.smallSpacing

    // After the paddings and insets: bindings are first evaluated in the order written, and
    // the size then reads their final values once instead of following each of them.
    // Math.max of two values at a time: the compiler turns only that into native code.
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             Math.max(implicitIndicatorHeight + topPadding + bottomPadding,
                                      Tessera.Units.gridUnit * 2))

    width: ViewPlacement.width(listView, gridView, implicitWidth)
    height: ViewPlacement.height(gridView, implicitHeight)

    // Read by the icon size and the accessible description. Recognised by a mark the subtitle
    // content carries: a test against the type resolves the type on every row. After the
    // other bindings: reading the content item makes it, and it then finds them set.
    readonly property bool __subtitleContent: contentItem ? Reflect.get(contentItem, "__isSubtitleContentItem") === true : false
    readonly property int __iconSize: __subtitleContent ? Tessera.Units.iconSizes.large
                                      : (Tessera.Settings.tabletMode ? Tessera.Units.iconSizes.smallMedium : Tessera.Units.iconSizes.sizeForLabels)

    icon.width: __iconSize
    icon.height: __iconSize

    // A binding of the base, so that a description the row is given, bound or not, replaces it
    // as in any derived document. It costs every row Qt's accessible attached object, but made
    // later from a handler it would remove the row's own binding.
    Accessible.description: __subtitleContent ? Reflect.get(contentItem, "subtitle") : ""

    // A plain rectangle: a background that declares properties of its own costs every row a
    // metaobject of its own.
    background: Rectangle {
        radius: Tessera.Units.cornerRadius
        border.color: root.Tessera.Theme.highlightColor
        border.width: root.visualFocus || root.activeFocus ? 1 : 0
        color: RowTint.color(root.Tessera.Theme, Tessera.ColorUtils,
                             root.highlighted || (root._tintsChecked && root.checked) || root.down || root.visualFocus,
                             root.hovered || root.dropAreaHovered)
    }

    contentItem: DefaultContentItem {
        itemDelegate: root
    }
}

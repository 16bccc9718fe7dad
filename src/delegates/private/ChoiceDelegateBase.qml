import QtQuick
import org.noven.tessera as Tessera
import "AbstractButtonClick.js" as AbstractButtonClick

// The check and radio rows of the default look: a checkable rounded row with room for its
// indicator on the leading side. The derived type sets the indicator, placed at
// _indicatorX and _indicatorY, whose clicks go to _clickFromIndicator().
RoundedDelegateBase {
    id: root

    // Room for the indicator on the leading side.
    readonly property real __indicatorSpace: implicitIndicatorWidth + spacing + Tessera.Units.smallSpacing

    // Style hooks for the indicator's position: a small spacing in from the leading padding,
    // flush with the padding when mirrored, centred in the padded height.
    readonly property real _indicatorX: !indicator ? 0
                                        : mirrored ? width - indicator.width - horizontalPadding
                                                   : horizontalPadding + Tessera.Units.smallSpacing
    readonly property real _indicatorY: indicator ? topPadding + (availableHeight - indicator.height) / 2 : 0

    // The row owns the state: a click on the indicator is a click on the row.
    function _clickFromIndicator() {
        AbstractButtonClick.click(root)
    }

    checkable: true
    _tintsChecked: false

    leftPadding: mirrored ? horizontalPadding : horizontalPadding + __indicatorSpace
    rightPadding: mirrored ? horizontalPadding + __indicatorSpace : horizontalPadding
    // The top and bottom paddings follow padding through the control's own fallbacks.
}

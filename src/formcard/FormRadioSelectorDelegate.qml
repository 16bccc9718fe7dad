import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.formcard

// One row holding all options of a choice side by side, as a segmented selector.
AbstractFormDelegate {
    id: root

    property alias actions: selector.actions
    property alias consistentWidth: selector.consistentWidth
    property alias selectedIndex: selector.selectedIndex

    topPadding: Tessera.Units.largeSpacing
    bottomPadding: Tessera.Units.largeSpacing

    background: null
    // The options take the focus; the row has nothing to show it with.
    focusPolicy: Qt.NoFocus

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property Components.RadioSelector _contentItem: Components.RadioSelector {
        id: selector
    }
}

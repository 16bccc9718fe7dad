import QtQuick
import QtQuick.Controls

// A Qt Quick Controls combo box over the same 5000 entries.
ComboBox {
    readonly property var popupItem: popup
    width: 400
    model: Array.from({ length: 5000 }, (_, i) => "Entry " + i)
}

import QtQuick
import org.noven.tessera as Tessera
import "RowTint.js" as RowTint

// A row background in the default look, tinted while the row is active or hovered.
Rectangle {
    required property Item control
    required property bool active
    required property bool hovered

    color: RowTint.color(control.Tessera.Theme, Tessera.ColorUtils, active, hovered)
}

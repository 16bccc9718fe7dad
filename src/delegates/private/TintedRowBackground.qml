import QtQuick
import org.noven.tessera as Tessera

// The background colour of this module's rows in the default look: the theme's highlight
// colour laid at 30 % over its background while the row is active, and the text colour at
// 10 % over whatever shows while it is hovered.
Rectangle {
    required property Item control
    required property bool active
    required property bool hovered

    color: {
        const theme = control.Tessera.Theme
        if (active) {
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
}

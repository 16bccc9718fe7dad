// The background colour of this module's rows in the default look: the theme's highlight
// colour laid at 30 % over its background while the row is active, and the text colour at
// 10 % over whatever shows while it is hovered.
.pragma library

function color(theme, colorUtils, active, hovered) {
    if (active) {
        const highlightTint = colorUtils.tintWithAlpha(theme.backgroundColor, theme.highlightColor, 0.3);
        if (hovered) {
            return colorUtils.tintWithAlpha(highlightTint, theme.textColor, 0.10);
        }
        return highlightTint.valid ? highlightTint : "transparent";
    }
    if (hovered) {
        return colorUtils.tintWithAlpha(theme.backgroundColor, theme.textColor, 0.10);
    }
    return "transparent";
}

// Stands in for Material.buttonColor(theme, background, accent, enabled, flat, highlighted,
// checked) of Qt 6.5, which Qt 6.4 lacks (it has only the property of that name). The rule is
// 6.5's, checked in this order. dark stands for theme === Material.Dark; background is the
// explicitly set Material.background, or undefined when the button has none.
.pragma library

function buttonColor(dark, background, accent, enabled, flat, highlighted, checked) {
    if (!enabled && !flat) {
        return dark ? "#1EFFFFFF" : "#1E000000";
    }
    if (background !== undefined && background !== null) {
        return background;
    }
    if (highlighted) {
        return flat ? Qt.alpha(accent, 0.25) : accent;
    }
    if (!flat) {
        return dark ? "#3FCCCCCC" : "#D6D7D7";
    }
    return "transparent";
}

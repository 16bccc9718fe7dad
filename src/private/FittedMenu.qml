import QtQuick
import QtQuick.Controls as QQC2

// A menu as wide as its widest entry, so that no label is elided: Qt 6.4's menus keep the
// width of their background. A menu wider than its window is narrowed to the window.
QQC2.Menu {
    id: menu

    contentWidth: {
        let widest = 0;
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i);
            if (entry && entry.visible) {
                widest = Math.max(widest, entry.implicitWidth);
            }
        }
        return widest;
    }
}

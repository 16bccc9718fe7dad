import QtQuick

// The list of the shortcuts editor (not a type of the module). Its rows hand their clicks to it,
// and the editor answers them: rows made by the view cannot reach the editor.
ListView {
    // The row at index was clicked; it shows text, and the action's shortcut and alternate
    // shortcuts are given as the model has them.
    signal rowClicked(int index, string text, var shortcut, var alternateShortcuts)
}

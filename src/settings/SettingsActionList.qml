import QtQuick

// The list of actions of a CategorizedSettings (not a type of the module). Its rows hand their
// clicks to it, and the settings row answers them: rows made by the view cannot reach the row.
ListView {
    // The lower-cased search text.
    property string filterText

    // The row at index, showing text, was clicked.
    signal rowClicked(int index, string text)
}

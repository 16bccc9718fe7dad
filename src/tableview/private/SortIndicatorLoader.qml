import QtQuick

// Loads a header cell's sort indicator and holds the direction it shows, for the cell's
// default indicator to read through its parent.
Loader {
    property bool descending: false
}

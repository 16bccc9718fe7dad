.pragma library

// Stands in for the user column widths that TableView keeps from Qt 6.5 on
// (explicitColumnWidth(), setColumnWidth()): a view that owns column widths keeps a map of
// column to width and forwards both functions here. Delete with the move to a newer Qt.

// The width a user gave the column; -1 for none.
function explicitColumnWidth(widths, column) {
    const width = widths[column]
    return width === undefined ? -1 : width
}

// Keeps width for column; a negative width forgets it.
function setColumnWidth(widths, column, width) {
    if (width < 0)
        delete widths[column]
    else
        widths[column] = width
}

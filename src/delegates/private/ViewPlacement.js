// Where a list or grid row of this module sits in its view, for both looks: read from the
// attached ListView and GridView objects (or objects with the same view and isCurrentItem
// members) that the row holds in its listView and gridView properties.
.pragma library

// A row of a list takes the list's width, a cell of a grid the cell's width.
function width(listView, gridView, implicitWidth) {
    const list = listView ? listView.view : null
    if (list) {
        return list.width
    }
    const grid = gridView ? gridView.view : null
    return grid ? grid.cellWidth : implicitWidth
}

// A cell of a grid takes the cell's height.
function height(gridView, implicitHeight) {
    const grid = gridView ? gridView.view : null
    return grid ? grid.cellHeight : implicitHeight
}

function isCurrentItem(listView, gridView) {
    return !!((listView && listView.isCurrentItem) || (gridView && gridView.isCurrentItem))
}

import QtQuick
import QtQuick.Controls as QQC2
import QtQml.Models
import org.noven.tessera as Tessera

// Shared base of the two tables: the columns from the declared header components, row
// heights, column widths, Ctrl and Shift selection and the context menu. The views create
// header cells and rows that read __columnModel and __rowHeight of this object by name.
Flickable {
    id: root

    // Values of TableView.selectionMode, which this Qt has not yet.
    readonly property int __singleSelection: 0
    readonly property int __contiguousSelection: 1
    readonly property int __extendedSelection: 2

    // The item model shown; selection needs one that offers index(row, column).
    property var model
    property list<QtObject> headerComponents
    readonly property int rowCount: root.__rowCount
    readonly property int columnCount: root.__columnCount
    property bool alternatingRows: true
    property bool compact: true
    property alias actions: contextMenu.contentData
    readonly property alias __contextMenu: contextMenu
    property int sortOrder: Qt.AscendingOrder
    property int sortRole: -1
    property ItemSelectionModel selectionModel: ItemSelectionModel {
        model: root.__itemModel
    }
    property int selectionBehavior: TableView.SelectRows
    // TableView.SingleSelection (0) turns the Ctrl and Shift rules off.
    property int selectionMode: root.__extendedSelection

    signal columnClicked(int column, var headerComponent)
    signal columnDoubleClicked(int column, var headerComponent)
    signal rowClicked(int row)
    signal rowDoubleClicked(int row)
    // The columns or the width of one changed: the views lay their columns out again.
    signal __columnsChanged()

    readonly property ListModel __columnModel: ListModel {}
    readonly property real __rowHeight: (root.compact ? 2 : 3) * Tessera.Units.gridUnit
    property int __rowCount: 0
    readonly property int __columnCount: root.__columnModel.count
    // Counts the rebuilds and moves of the column model, for bindings that read it by position.
    property int __columnRevision: 0
    // The column model's header components by position, taken again with every rebuild and
    // move: the cells of a view look theirs up on every reuse.
    property var __columnComponents: []
    property bool __isControlModifier: false
    property bool __isShiftModifier: false
    // Modifiers of the pointer event being handled; undefined outside one, when the
    // modifiers tracked from key events count.
    property var __eventModifiers: undefined

    // One base delegate for the cells and header cells of every column that keeps its own: a
    // view that hands a cell to another column then keeps the cell's item instead of making a
    // new one.
    readonly property Component __sharedBaseDelegate: root.__baseDelegateHolder.__baseDelegate
    readonly property AbstractHeaderComponent __baseDelegateHolder: AbstractHeaderComponent {}

    // Only item models can be selected in; anything else leaves the selection model empty.
    readonly property var __itemModel: root.model && typeof root.model.index === "function" ? root.model : null
    // The header components whose visibility the column model follows.
    property var __watchedComponents: []

    interactive: false
    focus: true
    Accessible.role: Accessible.Table

    Keys.onPressed: event => {
        root.__trackModifiers(event.modifiers)
        event.accepted = false
    }
    Keys.onReleased: event => {
        root.__trackModifiers(event.modifiers)
        event.accepted = false
    }

    onHeaderComponentsChanged: root.updateModel()
    onRowClicked: row => root.__selectCell(row, 0)
    Component.onCompleted: root.updateModel()

    function __trackModifiers(modifiers) {
        root.__isControlModifier = (modifiers & Qt.ControlModifier) !== 0
        root.__isShiftModifier = (modifiers & Qt.ShiftModifier) !== 0
    }

    function __isHeaderComponent(object) {
        return object instanceof AbstractHeaderComponent
    }

    function updateModel() {
        for (const component of root.__watchedComponents) {
            component.visibleChanged.disconnect(root.updateModel)
            component.widthChanged.disconnect(root.__columnsChanged)
        }
        const watched = []
        const shown = []
        for (let i = 0; i < root.headerComponents.length; ++i) {
            const component = root.headerComponents[i]
            if (!root.__isHeaderComponent(component))
                continue
            // A column shown or hidden later rebuilds the columns, so that the header, the
            // rows and the content width agree.
            component.visibleChanged.connect(root.updateModel)
            component.widthChanged.connect(root.__columnsChanged)
            watched.push(component)
            if (component.visible)
                shown.push(component)
        }
        root.__watchedComponents = watched
        // Columns that are already these, in this order, stay: a rebuild makes the views
        // build their cells anew.
        if (shown.length === root.__columnModel.count
                && shown.every((component, i) => root.__columnModel.get(i).headerComponent === component))
            return
        root.__columnModel.clear()
        for (const component of shown)
            root.__columnModel.append({ headerComponent: component })
        root.__takeColumnComponents()
        ++root.__columnRevision
        root.__columnsChanged()
    }

    function __takeColumnComponents() {
        const components = []
        for (let column = 0; column < root.__columnModel.count; ++column)
            components.push(root.__columnModel.get(column).headerComponent)
        root.__columnComponents = components
    }

    // From the mirror of the column model: the column width providers ask on every layout.
    function __headerComponentAt(column) {
        if (column < 0 || column >= root.__columnComponents.length)
            return null
        return root.__columnComponents[column]
    }

    function __columnsContentWidth() {
        let width = 0
        for (let i = 0; i < root.__columnModel.count; ++i) {
            const component = root.__columnModel.get(i).headerComponent
            if (component && component.visible)
                width += component.width
        }
        return width
    }

    // The width of a column given the width a user resize left for it (0 or less: none);
    // -1 for a column without a header component.
    function __columnWidth(column, explicitWidth) {
        const component = root.__headerComponentAt(column)
        if (!component)
            return -1
        if (!component.resizable || explicitWidth <= 0)
            return component.width
        return Math.max(explicitWidth, component.minimumWidth)
    }

    // Lays out the columns of the view that owns the widths again, when a loaded column's
    // width differs from what its width provider answers now. A layout that changes nothing
    // is skipped: it can hand the view's cells to other columns.
    function __relayoutColumns(view) {
        for (let column = 0; column < view.columns; ++column) {
            if (view.isColumnLoaded(column) && view.columnWidth(column) !== view.columnWidthProvider(column)) {
                view.forceLayout()
                return
            }
        }
    }

    function __modifierHeld(modifier, tracked) {
        if (root.__eventModifiers === undefined)
            return tracked
        return (root.__eventModifiers & modifier) !== 0
    }

    function __selectCell(row, column) {
        const selection = root.selectionModel
        if (!selection || !selection.model || root.selectionBehavior === TableView.SelectionDisabled)
            return
        const itemModel = selection.model
        const multiple = root.selectionMode !== root.__singleSelection
        const control = root.__modifierHeld(Qt.ControlModifier, root.__isControlModifier)
        const shift = root.__modifierHeld(Qt.ShiftModifier, root.__isShiftModifier)

        if (multiple && control) {
            selection.setCurrentIndex(itemModel.index(row, column), ItemSelectionModel.Toggle)
            if (!selection.hasSelection)
                selection.clear()
            return
        }
        if (multiple && shift) {
            const current = selection.currentIndex
            const currentRow = current.valid ? current.row : -1
            const currentColumn = current.valid ? current.column : -1
            for (let r = Math.min(row, currentRow); r <= Math.max(row, currentRow); ++r) {
                for (let c = Math.min(column, currentColumn); c <= Math.max(column, currentColumn); ++c) {
                    const index = itemModel.index(r, c)
                    if (index.valid)
                        selection.select(index, ItemSelectionModel.Select)
                }
            }
            return
        }
        selection.setCurrentIndex(itemModel.index(row, column), ItemSelectionModel.ClearAndSelect)
    }

    function __selectRow(row) {
        for (let c = 0; c < root.__columnCount; ++c)
            root.__selectCell(row, c)
    }

    function __selectColumn(column) {
        for (let r = 0; r < root.__rowCount; ++r)
            root.__selectCell(r, column)
    }

    // Under everything else of the table: a right click opens the context menu when it has
    // items, and otherwise goes on to what lies below.
    MouseArea {
        parent: root
        anchors.fill: parent
        z: -2
        acceptedButtons: Qt.RightButton

        onPressed: mouse => {
            root.forceActiveFocus(Qt.MouseFocusReason)
            if (contextMenu.count > 0) {
                contextMenu.popup(this, mouse.x, mouse.y)
                mouse.accepted = true
            } else {
                mouse.accepted = false
            }
        }
    }

    QQC2.Menu {
        id: contextMenu
    }

    Connections {
        target: root.__columnModel

        function onRowsMoved() {
            root.__takeColumnComponents()
            ++root.__columnRevision
            root.__columnsChanged()
        }
    }
}

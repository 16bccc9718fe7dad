// Focus that a form row hands on to its inner control once the row has it.
.pragma library

// Calls forward() after the event that gave row its active focus, when row has it. A press
// gives a row focus twice; a control that took the focus in between would lose it again (and
// a text field would finish an edit that has not begun). Called from the row's
// onActiveFocusChanged.
function forwardLater(row, forward) {
    if (row.activeFocus) {
        Qt.callLater(forward);
    }
}

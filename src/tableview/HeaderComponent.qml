import "private" as Private

// One column of a table, declared in the table's headerComponents.
Private.AbstractHeaderComponent {
}

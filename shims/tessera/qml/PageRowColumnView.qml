import QtQml
import org.noven.tessera

// The column layout of a page row (PageRow.columnView).
QtObject {
    property real columnWidth: Units.gridUnit * 20
}

import QtQml
import org.noven.tessera

// How a page row shows the tool bars of its pages (PageRow.globalToolBar).
QtObject {
    // ApplicationHeaderStyle.Status of the page tool bars.
    property int style: ApplicationHeaderStyle.ToolBar
    // ApplicationHeaderStyle.NavigationButtons shown in the page tool bars.
    property int showNavigationButtons: ApplicationHeaderStyle.ShowBackButton
    // Height of a page tool bar.
    property real preferredHeight: Units.gridUnit * 2 + Units.smallSpacing
}

import QtQml
import org.noven.vantile.settings.private

// One settings entry of a ConfigurationView: its label and icon, and a factory for its page.
QtObject {
    // Identifier, as named by ConfigurationView.open() and as the key of the page cache.
    required property string moduleId
    // Label in the module list; also the page title when the page has none.
    required property string text
    readonly property ActionIconGroup icon: ActionIconGroup {}
    // A function without arguments that returns the Component of the page.
    required property var page
    // A hidden module is neither listed nor searched; it can still be opened first.
    property bool visible: true
    // Whether the settings search makes and indexes the page; keywords are searched anyway.
    // A search makes every searchable page in the background, before the user opens it, so
    // whatever the page does while it is constructed runs unasked: set this to false for a
    // page whose construction has side effects (opens files or connections, starts work,
    // takes the focus, writes settings).
    property bool searchable: true
    // Further search terms (strings).
    property var keywords: []
    // A function without arguments that returns the initial properties of the page.
    property var initialProperties: () => ({})
    // Group of the entry on the mobile settings page; the default group is shown under the
    // page's own title.
    property string category: "_main_category"
}

import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.actions as TesseraActions

// The application's keyboard shortcuts as a ready-made configuration module: its page is the
// shortcuts editor over the application's shortcuts model. Not listed on phones.
ConfigurationModule {
    id: root

    // The application whose shortcuts are edited.
    required property TesseraActions.AbstractTesseraApplication application

    moduleId: "shortcuts"
    text: I18n.i18nc("@action:button", "Keyboard Shortcuts")
    icon.name: "input-keyboard-symbolic"
    // Read when the page is made, which brings the model up to date with the actions.
    page: () => ComponentFromModule.create("org.noven.vantile.statefulapp.private", "ShortcutsEditor")
    initialProperties: () => ({ model: root.application.shortcutsModel })
    visible: !Tessera.Settings.isMobile
    keywords: [
        I18n.i18nc("@info:search keyword", "Hotkey"),
        I18n.i18nc("@info:search keyword", "Key binding"),
        I18n.i18nc("@info:search keyword", "Accelerator")
    ]
}

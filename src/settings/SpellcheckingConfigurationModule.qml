import QtQuick
import org.noven.vantile.private
import org.noven.vantile.settings.private as SettingsPrivate

// The spell-checking settings as a ready-made configuration module, shown off Android under
// the desktop styles. Its page comes from the private settings module when that provides one.
ConfigurationModule {
    moduleId: "spellchecking"
    text: I18n.i18nc("@action:button", "Spell Checking")
    icon.name: "tools-check-spelling"
    page: () => ComponentFromModule.create("org.noven.vantile.settings.private", "ParleyConfigPage")
    visible: Qt.platform.os !== "android"
             && (SettingsPrivate.Helper.styleName === "org.noven.desktop" || SettingsPrivate.Helper.styleName === "zephyr")
}

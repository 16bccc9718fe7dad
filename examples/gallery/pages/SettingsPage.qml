import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.settings
import org.noven.vantile.statefulapp as Stateful

Page {
    id: page

    title: "Settings"

    // The form factor before the page changed it, given back when the page goes.
    readonly property bool initiallyMobile: Tessera.Settings.isMobile

    Component.onDestruction: Tessera.Settings.isMobile = initiallyMobile

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Tessera.Units.gridUnit
        spacing: Tessera.Units.largeSpacing

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: "An application declares its settings as configuration modules and opens them with one call: "
                  + "a settings window with a searchable side list on a desktop, a page of modules grouped by "
                  + "category on a phone, pushed on the application window. The search finds keywords at once "
                  + "and the rows of every page as the pages are made in the background: try \"theme\", "
                  + "\"privacy\" or \"spacious\"."
        }

        Switch {
            id: mobileSwitch

            text: "Mobile form factor"
            checked: Tessera.Settings.isMobile
            onToggled: Tessera.Settings.isMobile = checked
        }

        RowLayout {
            spacing: Tessera.Units.smallSpacing

            Button {
                text: "Open settings"
                onClicked: page.openSettings("")
            }
            Button {
                text: "Open the notifications"
                onClicked: page.openSettings("notifications")
            }
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            opacity: 0.7
            text: view.configViewItem ? "Settings are open." : "Settings are closed."
        }

        Item {
            Layout.fillHeight: true
        }
    }

    function openSettings(moduleId) {
        applicationWindow.show();
        view.open(moduleId);
    }

    // The application's own window: the settings window belongs to it, and on a phone the
    // settings page goes onto its layers.
    Tessera.ApplicationWindow {
        id: applicationWindow

        width: 420
        height: 640
        visible: false
        title: "Sample application"

        pageStack.initialPage: FormCard.FormCardPage {
            title: "Sample application"

            FormCard.FormCard {
                Layout.topMargin: Tessera.Units.gridUnit

                FormCard.FormButtonDelegate {
                    text: "Settings"
                    icon.name: "settings-configure"
                    onClicked: view.open("")
                }
            }
        }
    }

    ConfigurationView {
        id: view

        window: applicationWindow
        modules: [
            ConfigurationModule {
                moduleId: "general"
                text: "General"
                icon.name: "preferences-system"
                keywords: ["start-up", "language"]
                page: () => generalPage
            },
            ConfigurationModule {
                moduleId: "appearance"
                text: "Appearance"
                icon.name: "preferences-desktop-theme"
                keywords: ["theme", "colours", "font"]
                category: "Look and feel"
                page: () => appearancePage
            },
            ConfigurationModule {
                moduleId: "notifications"
                text: "Notifications"
                icon.name: "preferences-desktop-notification"
                keywords: ["sounds", "alerts"]
                category: "Look and feel"
                page: () => notificationsPage
            },
            ShortcutsConfigurationModule {
                application: sampleApplication
            },
            // Listed under the desktop styles only; its page is not part of this build.
            SpellcheckingConfigurationModule {}
        ]
    }

    // The application whose shortcuts the shortcuts module edits.
    Stateful.Application {
        id: sampleApplication
    }

    Component {
        id: generalPage

        FormCard.FormCardPage {
            FormCard.FormHeader {
                title: "Start-up"
            }
            FormCard.FormCard {
                FormCard.FormTextDelegate {
                    text: "Open the last document"
                    description: "Where you left off"
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormTextDelegate {
                    text: "Language"
                    description: "As the system"
                }
            }
            FormCard.FormHeader {
                title: "Privacy"
            }
            FormCard.FormCard {
                FormCard.FormSwitchDelegate {
                    text: "Remember recent documents"
                    checked: true
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormCheckDelegate {
                    text: "Send anonymous usage statistics"
                    description: "Helps to decide what to improve"
                }
            }
            FormCard.FormSectionText {
                text: "History stays on this device."
            }
        }
    }

    Component {
        id: appearancePage

        FormCard.FormCardPage {
            FormCard.FormHeader {
                title: "Theme"
            }
            FormCard.FormCard {
                FormCard.FormComboBoxDelegate {
                    text: "Colours"
                    model: ["As the system", "Light", "Dark"]
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormSpinBoxDelegate {
                    label: "Font size"
                    from: 8
                    to: 24
                    value: 11
                }
            }
            FormCard.FormHeader {
                title: "Layout"
            }
            FormCard.FormCard {
                FormCard.FormRadioSelectorDelegate {
                    actions: [
                        Action {
                            text: "Compact"
                        },
                        Action {
                            text: "Spacious"
                        }
                    ]
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormSwitchDelegate {
                    text: "Show the tool bar"
                    checked: true
                }
            }
        }
    }

    Component {
        id: notificationsPage

        FormCard.FormCardPage {
            title: "Notifications and sounds"

            FormCard.FormHeader {
                title: "Alerts"
            }
            FormCard.FormCard {
                FormCard.FormTextDelegate {
                    text: "Show a banner for new messages"
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormTextDelegate {
                    text: "Play a sound"
                    description: "Only while the application is in the background"
                }
            }
        }
    }
}

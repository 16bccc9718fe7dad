import QtQuick
import QtQuick.Controls as QQC2
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.settings

// Modules whose pages hold every kind of searchable item, for the settings search tests. Each
// page creation is counted by moduleId; a page may take the focus while it is made.
QtObject {
    id: fixture

    property var made: ({})
    property bool takeFocus: false

    property list<QtObject> modules: [
        ConfigurationModule {
            moduleId: "network"
            initialProperties: () => ({ counted: "network" })
            text: "Network"
            keywords: ["internet"]
            page: () => networkPage
        },
        ConfigurationModule {
            moduleId: "choices"
            initialProperties: () => ({ counted: "choices" })
            text: "Choices"
            page: () => choicesPage
        },
        ConfigurationModule {
            moduleId: "silent"
            initialProperties: () => ({ counted: "silent" })
            text: "Silent label"
            searchable: false
            keywords: ["quiet"]
            page: () => networkPage
        },
        ConfigurationModule {
            moduleId: "hidden"
            initialProperties: () => ({ counted: "hidden" })
            text: "Hidden"
            visible: false
            keywords: ["internet"]
            page: () => networkPage
        },
        ConfigurationModule {
            moduleId: "failing"
            initialProperties: () => ({ counted: "failing" })
            text: "Failing"
            page: () => null
        },
        ConfigurationModule {
            moduleId: "last"
            initialProperties: () => ({ counted: "last" })
            text: "Last"
            page: () => lastPage
        }
    ]

    function count(moduleId) {
        const counts = Object.assign({}, made);
        counts[moduleId] = (counts[moduleId] || 0) + 1;
        made = counts;
    }

    function madeCount(moduleId) {
        return made[moduleId] || 0;
    }

    readonly property Component networkPage: Component {
        FormCard.FormCardPage {
            property string counted

            Component.onCompleted: fixture.count(counted)

            FormCard.FormHeader {
                title: "Proxy header"
            }
            FormCard.FormCard {
                FormCard.FormTextDelegate {
                    text: "Row text"
                    description: "Row description"
                }
                FormCard.FormTextFieldDelegate {
                    label: "Host name"
                    text: "valuematch"
                }
                FormCard.FormPlaceholderMessageDelegate {
                    text: "Placeholder"
                    explanation: "Explained words"
                }
                Item {
                    implicitHeight: nested.implicitHeight
                    FormCard.FormTextDelegate {
                        id: nested
                        text: "Nested row"
                    }
                }
                FormCard.FormCheckDelegate {
                    text: "Check row"
                }
                FormCard.AbstractFormDelegate {
                    text: "Outer row"
                    contentItem: QQC2.Label {
                        text: "Inner secret"
                    }
                }
            }
            FormCard.FormSectionText {
                text: "Section words"
            }
        }
    }

    readonly property Component choicesPage: Component {
        FormCard.FormCardPage {
            property string counted

            Component.onCompleted: fixture.count(counted)

            FormCard.FormCard {
                FormCard.FormRadioSelectorDelegate {
                    actions: [
                        QQC2.Action {
                            text: "Alpha choice"
                        },
                        QQC2.Action {
                            text: "Beta choice"
                        }
                    ]
                }
                FormCard.FormSwitchDelegate {
                    text: "Switch row"
                }
                FormCard.FormRadioDelegate {
                    text: "Radio row"
                }
                FormCard.FormTextDelegate {
                    text: "Shared word"
                }
            }
        }
    }

    readonly property Component lastPage: Component {
        FormCard.FormCardPage {
            property string counted

            Component.onCompleted: {
                fixture.count(counted);
                if (fixture.takeFocus) {
                    lastField.forceActiveFocus();
                }
            }

            FormCard.FormCard {
                FormCard.FormTextDelegate {
                    text: "Only the last page"
                }
                FormCard.FormTextDelegate {
                    text: "Shared word"
                }
                QQC2.TextField {
                    id: lastField
                }
            }
        }
    }
}

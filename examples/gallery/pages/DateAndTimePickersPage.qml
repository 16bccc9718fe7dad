import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.vantile.private
import org.noven.vantile.dateandtime

Page {
    id: page

    title: I18n.i18nc("@title", "Date and time pickers")

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 16

            RowLayout {
                Layout.margins: 16
                spacing: 24

                DatePicker {
                    id: datePicker
                    objectName: "galleryDatePicker"
                    Layout.preferredWidth: 380
                    Layout.preferredHeight: 420
                    showDays: showDaysSwitch.checked
                }

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillHeight: false

                    Switch {
                        id: showDaysSwitch
                        text: I18n.i18nc("@option:check", "Show days")
                        checked: true
                    }
                    Label {
                        text: I18n.i18nc("@label", "Selected: %1", datePicker.selectedDate.toLocaleDateString(Qt.locale(), Locale.LongFormat))
                    }
                    TimePicker {
                        id: timePicker
                        hours: 8
                        minutes: 30
                    }
                    Label {
                        text: I18n.i18nc("@label", "Time: %1:%2", timePicker.hours, timePicker.minutes)
                    }
                }
            }

            RowLayout {
                Layout.leftMargin: 16
                Layout.bottomMargin: 16
                spacing: 8

                Button {
                    text: I18n.i18nc("@action:button", "Pick a date…")
                    onClicked: datePopup.open()
                }
                Button {
                    text: I18n.i18nc("@action:button", "Pick a time…")
                    onClicked: timePopup.open()
                }
                Label {
                    id: result
                    text: I18n.i18nc("@label", "Nothing picked yet")
                }
            }
        }
    }

    DatePopup {
        id: datePopup
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        resettable: true
        onAccepted: result.text = I18n.i18nc("@label", "Date: %1", value.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
        onReset: result.text = I18n.i18nc("@label", "Date reset")
    }

    TimePopup {
        id: timePopup
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        resettable: true
        onAccepted: result.text = I18n.i18nc("@label", "Time: %1", value.toLocaleTimeString(Qt.locale(), Locale.ShortFormat))
        onReset: result.text = I18n.i18nc("@label", "Time reset")
    }
}

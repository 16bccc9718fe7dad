pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.vantile.private
import org.noven.vantile.dateandtime

Page {
    id: page

    title: I18n.i18nc("@title", "Calendar models")

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 16

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                wrapMode: Text.WordWrap
                text: I18n.i18nc("@info", "The data behind the date picker: six weeks of one month from the locale's first day of the week, and an endless strip of month pages.")
            }

            RowLayout {
                Layout.leftMargin: 16
                spacing: 8

                Button {
                    objectName: "previousMonth"
                    text: I18n.i18nc("@action:button", "Previous")
                    onClicked: monthModel.previous()
                }
                Button {
                    objectName: "today"
                    text: I18n.i18nc("@action:button", "Today")
                    onClicked: monthModel.goToday()
                }
                Button {
                    objectName: "nextMonth"
                    text: I18n.i18nc("@action:button", "Next")
                    onClicked: monthModel.next()
                }
                Label {
                    Layout.leftMargin: 8
                    font.bold: true
                    text: Qt.locale().standaloneMonthName(monthModel.month - 1) + " " + monthModel.year
                }
            }

            GridLayout {
                Layout.leftMargin: 16
                columns: 7
                rowSpacing: 2
                columnSpacing: 2

                Repeater {
                    model: monthModel.weekDays
                    delegate: Label {
                        required property string modelData
                        Layout.preferredWidth: 44
                        horizontalAlignment: Text.AlignHCenter
                        font.bold: true
                        text: modelData
                    }
                }

                Repeater {
                    model: MonthModel {
                        id: monthModel
                    }
                    delegate: ItemDelegate {
                        id: cell
                        required property int dayNumber
                        required property bool sameMonth
                        required property date date
                        required property bool isSelected
                        required property bool isToday

                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 36
                        horizontalPadding: 0
                        text: dayNumber
                        opacity: sameMonth ? 1 : 0.45
                        highlighted: isSelected
                        font.bold: isToday
                        onClicked: monthModel.selected = date
                        contentItem: Label {
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: cell.text
                            font: cell.font
                        }
                    }
                }
            }

            Label {
                Layout.leftMargin: 16
                text: I18n.i18nc("@label", "Selected: %1",
                    monthModel.selected.toLocaleDateString(Qt.locale(), Locale.LongFormat))
            }

            Label {
                Layout.leftMargin: 16
                font.bold: true
                text: I18n.i18nc("@title:group", "Month pages (%1)", pageStrip.count)
            }

            ListView {
                id: pageStrip
                objectName: "monthPages"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                Layout.preferredHeight: 80
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: InfiniteCalendarViewModel {
                    id: pages
                    scale: InfiniteCalendarViewModel.MonthScale
                    currentDate: new Date()
                }
                Component.onCompleted: positionViewAtIndex(5, ListView.Center)
                // More pages as either end comes near.
                onAtXEndChanged: if (atXEnd && count > 0) pages.addDates(true)
                onAtXBeginningChanged: if (atXBeginning && count > 0) pages.addDates(false)
                delegate: Frame {
                    id: monthPage
                    required property date firstDay
                    required property date startDate

                    width: 150
                    height: ListView.view.height
                    Column {
                        Label {
                            font.bold: true
                            text: monthPage.firstDay.toLocaleDateString(Qt.locale(), "MMMM yyyy")
                        }
                        Label {
                            text: I18n.i18nc("@info", "from %1", monthPage.startDate.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
                        }
                    }
                }
            }
        }
    }
}

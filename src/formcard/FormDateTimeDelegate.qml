pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.dateandtime as DateTime
import org.noven.vantile.formcard
// The date pickers' calendar-day arithmetic, from their module beside this one.
import "../dateandtime/private/CalendarDays.js" as CalendarDays

// A date, a time or both as one or two buttons that open the pickers: the platform's dialogs
// on Android, the set's popups elsewhere. An invalid value reads "Not set".
AbstractFormDelegate {
    id: root

    enum DateTimeDisplay {
        DateTime,
        Date,
        Time
    }

    property int dateTimeDisplay: FormDateTimeDelegate.DateTime
    property date minimumDate: new Date(NaN)
    property date maximumDate: new Date(NaN)
    property date initialValue: new Date()
    property bool readOnly: false
    property bool resettable: false
    property date value: new Date()
    property var status: Tessera.MessageType.Information
    property string statusMessage: ""
    property string description: ""
    property var popupParent: QQC2.ApplicationWindow.window

    // Read by name: whichever item holds the delegate (a card's column, a grid cell) may report them.
    readonly property real _cardCornerRadius: parent && Reflect.get(parent, "_cornerRadius") !== undefined ? Reflect.get(parent, "_cornerRadius") : 0
    readonly property real _topCornerRadius: parent && Reflect.get(parent, "_firstVisibleItem") === root && !headingLabel.visible ? _cardCornerRadius : 0
    readonly property real _bottomCornerRadius: parent && Reflect.get(parent, "_lastVisibleItem") === root && !formErrorHandler.visible && !internalDescriptionItem.visible ? _cardCornerRadius : 0
    // The platform's date and time dialogs: a test stands in an object with the same functions
    // and signals, and can take the Android way on any platform.
    property bool _android: Qt.platform.os === "android"
    property var _androidIntegration: DateTime.AndroidIntegration
    readonly property Item _overlay: QQC2.Overlay.overlay

    function _isSet(date: date): bool {
        return !isNaN(date.getTime());
    }

    function _dateText(date: date): string {
        if (!_isSet(date))
            return I18n.i18nc("Date is not set", "Not set");
        const now = new Date();
        if (date.getFullYear() === now.getFullYear() && date.getMonth() === now.getMonth() && date.getDate() === now.getDate())
            return I18n.i18nc("Displayed in place of the date if the selected day is today", "Today");

        const locale = Qt.locale();
        const weekDay = date.toLocaleDateString(locale, "ddd, ");
        if (date.getFullYear() !== now.getFullYear())
            return weekDay + date.toLocaleDateString(locale, Locale.ShortFormat);

        // This year's dates go without the year.
        const format = locale.dateFormat(Locale.ShortFormat)
            .replace(date.getFullYear().toString(), "")
            .replace("yyyy", "")
            .replace(/^-+|-+$/g, "")
            .replace(/^\.+|\.+$/g, "")
            .replace(/^\/+|\/+$/g, "");
        return weekDay + date.toLocaleDateString(locale, format);
    }

    function _timeText(date: date): string {
        if (!_isSet(date))
            return I18n.i18nc("Date is not set", "Not set");
        const locale = Qt.locale();
        return date.toLocaleTimeString(locale, locale.timeFormat(Locale.ShortFormat).replace(":ss", ""));
    }

    // The value to change: the current one, or initialValue when there is none.
    function _baseValue(): date {
        if (!_isSet(value))
            FormFieldHelper.setPropertyValue(root, "value", initialValue);
        return new Date(value.getTime());
    }

    // Takes the day of picked; the time of day stays where that day has it. A row that shows no
    // time holds a day: from the start of its day it goes to the start of the other. Only Reset
    // unsets the value, never a pick without a date.
    function _takeDay(picked: date) {
        if (!_isSet(picked))
            return;
        const changed = CalendarDays.onDay(_baseValue(), picked.getFullYear(), picked.getMonth(), picked.getDate(),
                                           dateTimeDisplay === FormDateTimeDelegate.Date);
        FormFieldHelper.setPropertyValue(root, "value", changed);
    }

    // Takes the hours and minutes of picked; the day, seconds and milliseconds stay.
    function _takeTime(picked: date) {
        const changed = CalendarDays.withTime(_baseValue(), picked.getHours(), picked.getMinutes());
        FormFieldHelper.setPropertyValue(root, "value", changed);
    }

    function _unset() {
        FormFieldHelper.setPropertyValue(root, "value", new Date(NaN));
    }

    // A copy of bound at the start of its day; the row never changes its own bounds.
    function _startOfDay(bound: date): date {
        if (!_isSet(bound))
            return new Date(NaN);
        return CalendarDays.startOfDay(bound.getFullYear(), bound.getMonth(), bound.getDate());
    }

    // The native dialog knows no bounds: a day outside them becomes the nearest bound.
    function _clampDay(picked: date): date {
        const minimum = _startOfDay(minimumDate);
        const maximum = _startOfDay(maximumDate);
        const day = _startOfDay(picked);
        if (_isSet(minimum) && day.getTime() < minimum.getTime())
            return minimum;
        if (_isSet(maximum) && day.getTime() > maximum.getTime())
            return maximum;
        return picked;
    }

    function _pickDate() {
        if (readOnly)
            return;
        const start = _isSet(value) ? value : initialValue;
        if (_android) {
            dateButton.androidPickerActive = true;
            root._androidIntegration.showDatePicker(start.getTime(), resettable, I18n.i18nc("@action:button", "Reset"));
            return;
        }
        const popup = datePopupComponent.createObject(popupParent, {
            value: start,
            minimumDate: _startOfDay(minimumDate),
            maximumDate: _startOfDay(maximumDate)
        }) as DateTime.DatePopup;
        popup.open();
    }

    function _pickTime() {
        if (readOnly)
            return;
        const start = _isSet(value) ? value : initialValue;
        if (_android) {
            timeButton.androidPickerActive = true;
            root._androidIntegration.showTimePicker(start.getTime(), resettable, I18n.i18nc("@action:button", "Reset"));
            return;
        }
        const popup = timePopupComponent.createObject(popupParent, {
            value: start
        }) as DateTime.TimePopup;
        popup.open();
    }

    background: null
    focusPolicy: text !== "" ? Qt.TabFocus : Qt.NoFocus
    padding: 0
    horizontalPadding: undefined
    verticalPadding: undefined
    leftPadding: undefined
    rightPadding: undefined
    topPadding: undefined
    bottomPadding: undefined

    Component {
        id: datePopupComponent

        DateTime.DatePopup {
            objectName: "datePopup"
            x: parent ? Math.round((parent.width - width) / 2) : 0
            y: parent ? Math.round((parent.height - height) / 2) : 0
            width: Math.min(Tessera.Units.gridUnit * 20, (root.popupParent ? root.popupParent.width : 0) - 2 * Tessera.Units.gridUnit)
            height: Tessera.Units.gridUnit * 20
            modal: true
            resettable: root.resettable
            onAccepted: root._takeDay(value)
            onReset: root._unset()
            onClosed: destroy()
        }
    }

    Component {
        id: timePopupComponent

        DateTime.TimePopup {
            objectName: "timePopup"
            parent: root._overlay
            x: parent ? Math.round((parent.width - width) / 2) : 0
            y: parent ? Math.round((parent.height - height) / 2) : 0
            modal: true
            resettable: root.resettable
            onAccepted: root._takeTime(value)
            onReset: root._unset()
            onClosed: destroy()
        }
    }

    // Set through an alias: assigned at once, so that its parts can be named.
    property alias __content: root.contentItem
    __content: ColumnLayout {
        id: column

        // The width each shown button asks for: the wider one's, so that both fit.
        readonly property real _buttonWidth: Math.max(dateButton.visible ? dateButton.implicitWidth : 0,
                                                      timeButton.visible ? timeButton.implicitWidth : 0)

        spacing: 0

        QQC2.Label {
            id: headingLabel

            objectName: "headingLabel"
            text: root.text
            // Set, so that a mirrored layout mirrors it too.
            horizontalAlignment: Text.AlignLeft
            padding: Tessera.Units.gridUnit
            topPadding: Tessera.Units.largeSpacing
            bottomPadding: Tessera.Units.largeSpacing
            visible: root.text !== "" && root.dateTimeDisplay === FormDateTimeDelegate.DateTime
            Accessible.ignored: true
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 0
            Layout.fillWidth: true
            Layout.minimumWidth: column.width

            QQC2.AbstractButton {
                id: dateButton

                property bool androidPickerActive: false

                objectName: "dateButton"
                text: root._dateText(root.value)
                visible: root.dateTimeDisplay !== FormDateTimeDelegate.Time
                focusPolicy: root.focusPolicy
                hoverEnabled: root.hoverEnabled
                horizontalPadding: FormCardUnits.horizontalPadding
                verticalPadding: FormCardUnits.verticalPadding
                Layout.fillWidth: true
                // Both buttons ask for the same width and grow alike, so each gets half the row
                // without a bound on the row's own width, which would be worked out from them.
                Layout.preferredWidth: column._buttonWidth
                Layout.minimumWidth: 0

                background: FormDelegateBackground {
                    readonly property bool leftRounded: !dateButton.mirrored || !timeButton.visible
                    readonly property bool rightRounded: dateButton.mirrored || !timeButton.visible

                    control: dateButton
                    visible: !root.readOnly
                    corners.topLeftRadius: leftRounded ? root._topCornerRadius : 0
                    corners.bottomLeftRadius: leftRounded ? root._bottomCornerRadius : 0
                    corners.topRightRadius: rightRounded ? root._topCornerRadius : 0
                    corners.bottomRightRadius: rightRounded ? root._bottomCornerRadius : 0
                }

                // Set through an alias: assigned at once, so that its parts can be named.
                property alias __content: dateButton.contentItem
                __content: RowLayout {
                    spacing: 0

                    Tessera.Icon {
                        source: "view-calendar-symbolic"
                        implicitWidth: Tessera.Units.iconSizes.smallMedium
                        implicitHeight: Tessera.Units.iconSizes.smallMedium
                        Layout.rightMargin: FormCardUnits.horizontalSpacing
                    }
                    QQC2.Label {
                        id: dateLabel

                        objectName: "dateLabel"
                        text: root.text
                        // Set, so that a mirrored layout mirrors it too.
                        horizontalAlignment: Text.AlignLeft
                        visible: root.text !== "" && root.dateTimeDisplay === FormDateTimeDelegate.Date
                        Accessible.ignored: true
                        Layout.fillWidth: true
                    }
                    QQC2.Label {
                        text: dateButton.text
                        // Set, so that a mirrored layout mirrors it too.
                        horizontalAlignment: Text.AlignLeft
                        Accessible.ignored: true
                        Layout.fillWidth: !dateLabel.visible
                    }
                }

                onClicked: root._pickDate()

                // A connection that lets go of its target while it handles the target's signal can
                // stay connected: each handler checks that its button is still waiting.
                Connections {
                    target: dateButton.androidPickerActive && root._android ? root._androidIntegration : null
                    enabled: dateButton.androidPickerActive && root._android
                    ignoreUnknownSignals: true

                    function onDatePickerFinished(accepted: bool, newDate: date) {
                        if (!dateButton.androidPickerActive)
                            return;
                        dateButton.androidPickerActive = false;
                        if (accepted)
                            root._takeDay(root._clampDay(newDate));
                    }
                    function onDatePickerReset() {
                        if (!dateButton.androidPickerActive)
                            return;
                        dateButton.androidPickerActive = false;
                        root._unset();
                    }
                }
            }

            Tessera.Separator {
                opacity: dateButton.hovered || timeButton.hovered || !dateButton.visible || !timeButton.visible ? 0 : 0.5
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                Layout.topMargin: Tessera.Units.smallSpacing
                Layout.bottomMargin: Tessera.Units.smallSpacing
            }

            QQC2.AbstractButton {
                id: timeButton

                property bool androidPickerActive: false

                objectName: "timeButton"
                text: root._timeText(root.value)
                visible: root.dateTimeDisplay !== FormDateTimeDelegate.Date
                focusPolicy: root.focusPolicy
                hoverEnabled: root.hoverEnabled
                horizontalPadding: FormCardUnits.horizontalPadding
                verticalPadding: FormCardUnits.verticalPadding
                Layout.fillWidth: true
                // Both buttons ask for the same width and grow alike, so each gets half the row
                // without a bound on the row's own width, which would be worked out from them.
                Layout.preferredWidth: column._buttonWidth
                Layout.minimumWidth: 0

                background: FormDelegateBackground {
                    readonly property bool leftRounded: timeButton.mirrored || !dateButton.visible
                    readonly property bool rightRounded: !timeButton.mirrored || !dateButton.visible

                    control: timeButton
                    visible: !root.readOnly
                    corners.topLeftRadius: leftRounded ? root._topCornerRadius : 0
                    corners.bottomLeftRadius: leftRounded ? root._bottomCornerRadius : 0
                    corners.topRightRadius: rightRounded ? root._topCornerRadius : 0
                    corners.bottomRightRadius: rightRounded ? root._bottomCornerRadius : 0
                }

                // Set through an alias: assigned at once, so that its parts can be named.
                property alias __content: timeButton.contentItem
                __content: RowLayout {
                    spacing: 0

                    Tessera.Icon {
                        source: "clock-symbolic"
                        implicitWidth: Tessera.Units.iconSizes.smallMedium
                        implicitHeight: Tessera.Units.iconSizes.smallMedium
                        Layout.rightMargin: FormCardUnits.horizontalSpacing
                    }
                    QQC2.Label {
                        id: timeLabel

                        text: root.text
                        // Set, so that a mirrored layout mirrors it too.
                        horizontalAlignment: Text.AlignLeft
                        visible: root.text !== "" && root.dateTimeDisplay === FormDateTimeDelegate.Time
                        Accessible.ignored: true
                        Layout.fillWidth: true
                    }
                    QQC2.Label {
                        text: timeButton.text
                        // Set, so that a mirrored layout mirrors it too.
                        horizontalAlignment: Text.AlignLeft
                        Accessible.ignored: true
                        Layout.fillWidth: !timeLabel.visible
                    }
                }

                onClicked: root._pickTime()

                Connections {
                    target: timeButton.androidPickerActive && root._android ? root._androidIntegration : null
                    enabled: timeButton.androidPickerActive && root._android
                    ignoreUnknownSignals: true

                    function onTimePickerFinished(accepted: bool, newDate: date) {
                        if (!timeButton.androidPickerActive)
                            return;
                        timeButton.androidPickerActive = false;
                        if (accepted)
                            root._takeTime(newDate);
                    }
                    function onTimePickerReset() {
                        if (!timeButton.androidPickerActive)
                            return;
                        timeButton.androidPickerActive = false;
                        root._unset();
                    }
                }
            }
        }

        FormInlineMessage {
            id: formErrorHandler

            text: root.statusMessage
            type: root.status
            visible: root.statusMessage !== ""
            Layout.topMargin: visible ? Tessera.Units.smallSpacing : 0
            Layout.bottomMargin: visible ? Tessera.Units.smallSpacing : 0
            Layout.leftMargin: Tessera.Units.gridUnit
            Layout.rightMargin: Tessera.Units.gridUnit
            Layout.fillWidth: true
        }

        QQC2.Label {
            id: internalDescriptionItem

            text: root.description
            color: Tessera.Theme.disabledTextColor
            wrapMode: Text.Wrap
            visible: root.description !== ""
            Layout.topMargin: visible ? Tessera.Units.smallSpacing : 0
            Layout.bottomMargin: visible ? Tessera.Units.smallSpacing : 0
            Layout.leftMargin: Tessera.Units.gridUnit
            Layout.rightMargin: Tessera.Units.gridUnit
            Layout.fillWidth: true
        }
    }
}

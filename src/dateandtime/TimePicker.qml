pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private

// Hour and minute as two large number fields, with AM and PM buttons in locales that write
// times with a day-half marker. hours is 0 to 23 whatever the display.
ColumnLayout {
    id: root

    property int hours: 0
    property int minutes: 0

    readonly property var _locale: Qt.locale()
    readonly property bool _isAmPm: _locale.timeFormat(Locale.LongFormat).toLowerCase().indexOf("ap") >= 0

    // Two digits where the locale writes Latin digits; Qt 6.4's Locale has no toString(number).
    function formatNumber(value) {
        const text = Number(value).toLocaleString(_locale, "f", 0);
        return text.length < 2 && _locale.zeroDigit === "0" ? "0" + text : text;
    }

    spacing: Tessera.Units.largeSpacing

    component TimeField: TextField {
        id: field

        required property int value
        required property int from
        required property int to
        readonly property string formattedValue: root.formatNumber(value)

        signal valueEdited(int value)

        function commit() {
            if (text.length > 0) {
                const number = Number.fromLocaleString(root._locale, text);
                if (!isNaN(number))
                    valueEdited(Math.max(from, Math.min(to, number)));
            }
            text = Qt.binding(() => formattedValue);
        }

        Layout.preferredWidth: Tessera.Units.gridUnit * 4
        Layout.minimumHeight: Tessera.Units.gridUnit * 3
        Layout.fillHeight: true
        text: formattedValue
        font.pointSize: Tessera.Theme.defaultFont.pointSize * 2.5
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        inputMethodHints: Qt.ImhDigitsOnly
        selectByMouse: true
        maximumLength: 2
        validator: IntValidator {
            bottom: field.from
            top: field.to
            locale: root._locale.name
        }

        onTextEdited: {
            // What the user types stays, whatever value does meanwhile.
            text = text;
            if (text.length === 0 || !acceptableInput)
                return;
            const number = Number.fromLocaleString(root._locale, text);
            if (number >= from && number <= to)
                valueEdited(number);
        }
        onActiveFocusChanged: {
            // After the focus-in handling of the text input, which would drop the selection.
            if (activeFocus)
                Qt.callLater(selectAll);
            else
                commit();
        }
        Keys.onReturnPressed: commit()
        Keys.onEnterPressed: commit()
    }

    GridLayout {
        Layout.fillWidth: true
        columns: root._isAmPm ? 5 : 4
        columnSpacing: Tessera.Units.largeSpacing
        rowSpacing: Tessera.Units.smallSpacing

        Label {
            id: hourLabel
            Layout.row: 0
            Layout.column: 0
            text: I18n.i18nc("@label:textbox", "Hour")
            Accessible.ignored: true
        }
        Label {
            id: minuteLabel
            Layout.row: 0
            Layout.column: 2
            text: I18n.i18nc("@label:textbox", "Minute")
            Accessible.ignored: true
        }

        TimeField {
            id: hoursInput
            objectName: "hoursInput"
            Layout.row: 1
            Layout.column: 0
            from: root._isAmPm ? 1 : 0
            to: root._isAmPm ? 12 : 23
            value: root._isAmPm ? (root.hours % 12 === 0 ? 12 : root.hours % 12) : root.hours
            focus: true
            KeyNavigation.tab: minutesInput
            Accessible.name: hourLabel.text
            onValueEdited: value => {
                root.hours = root._isAmPm ? value % 12 + (root.hours >= 12 ? 12 : 0) : value;
            }
        }

        Label {
            Layout.row: 1
            Layout.column: 1
            text: I18n.i18nc("Time separator", ":")
            font.pointSize: Tessera.Theme.defaultFont.pointSize * 2.5
            Accessible.ignored: true
        }

        TimeField {
            id: minutesInput
            objectName: "minutesInput"
            Layout.row: 1
            Layout.column: 2
            from: 0
            to: 59
            value: root.minutes
            KeyNavigation.tab: root._isAmPm ? amButton : null
            Accessible.name: minuteLabel.text
            onValueEdited: value => root.minutes = value
        }

        ColumnLayout {
            Layout.row: 1
            Layout.column: 3
            visible: root._isAmPm
            spacing: Tessera.Units.smallSpacing

            ButtonGroup {
                id: dayHalf
            }
            Button {
                id: amButton
                objectName: "amButton"
                Layout.fillWidth: true
                text: root._locale.amText
                checkable: true
                checked: root.hours < 12
                ButtonGroup.group: dayHalf
                KeyNavigation.tab: pmButton
                onClicked: root.hours = root.hours % 12
            }
            Button {
                id: pmButton
                objectName: "pmButton"
                Layout.fillWidth: true
                text: root._locale.pmText
                checkable: true
                checked: root.hours >= 12
                ButtonGroup.group: dayHalf
                onClicked: root.hours = root.hours % 12 + 12
            }
        }

        Item {
            Layout.fillWidth: true
        }
    }
}

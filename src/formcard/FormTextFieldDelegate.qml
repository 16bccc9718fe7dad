pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import "private" as Private

// Single-line entry row: label and counter above the field, status line and description below.
// On phones it rests as a summary with an edit icon and shows the field after a tap.
Private.FormTextEntryBase {
    id: root

    property string description: ""
    property alias maximumLength: textField.maximumLength
    readonly property alias fieldActiveFocus: textField.activeFocus
    property alias readOnly: textField.readOnly
    property alias echoMode: textField.echoMode
    property alias inputMethodHints: textField.inputMethodHints
    property alias placeholderText: textField.placeholderText
    property alias validator: textField.validator
    readonly property alias acceptableInput: textField.acceptableInput
    property alias cursorPosition: textField.cursorPosition
    property alias selectByMouse: textField.selectByMouse
    readonly property alias selectedText: textField.selectedText
    readonly property alias selectionEnd: textField.selectionEnd
    readonly property alias selectionStart: textField.selectionStart
    property alias trailing: innerRow.children

    _field: textField

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property ColumnLayout _contentItem: ColumnLayout {
        id: content

        // The theme's colours, read once for every part of the row. The labels
        // are the templates' own: the row sets the colours a style's label would set.
        readonly property color __textColor: Tessera.Theme.textColor
        readonly property color __disabledTextColor: Tessera.Theme.disabledTextColor

        spacing: FormCardUnits.verticalSpacing

        RowLayout {
            id: headerRow

            spacing: FormCardUnits.horizontalSpacing
            visible: !root._mobileEditingEnabled || root._mobileEditing
            Layout.fillWidth: true

            T.Label {
                text: root.label
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                color: root.enabled ? content.__textColor : content.__disabledTextColor
                Accessible.ignored: true
                Layout.fillWidth: true
            }
        }

        RowLayout {
            id: fieldRow

            spacing: Tessera.Units.smallSpacing
            Layout.fillWidth: true

            RowLayout {
                id: innerRow

                spacing: Tessera.Units.smallSpacing
                Layout.fillWidth: true

                // The summary's slot, first: before the field and the trailing items.
                Item {
                    id: summarySlot
                    visible: false
                }

                QQC2.TextField {
                    id: textField

                    text: root.text
                    activeFocusOnTab: false
                    visible: !root._mobileEditingEnabled || root._mobileEditing
                    Accessible.name: root.label
                    Layout.fillWidth: true

                    onTextChanged: root._fieldTextChanged()
                    onTextEdited: root._fieldTextEdited()
                    onAccepted: root._fieldAccepted()
                    onEditingFinished: root._fieldEditingFinished()
                    onActiveFocusChanged: root._fieldActiveFocusChanged()
                }
            }
        }
    }

    // The parts most rows never show, made when each first applies and kept from then on (those
    // of the phone layout by the base). Each comes last in its layout, or fills the place kept
    // for it: the status line's once the description is to follow it.
    property Text __counter: null
    property FormInlineMessage __statusLine: null
    property Item __statusSlot: null
    property T.Label __descriptionItem: null

    function __showStatusLine(): void {
        if (!__statusLine && statusMessage.length > 0) {
            __statusLine = _makeStatusLine(content, __statusSlot);
        }
    }

    // Under the field: the status line, then the description.
    function __showDescription(): void {
        if (!__descriptionItem && description !== "") {
            if (!__statusLine) {
                __statusSlot = _makeSlot(content);
            }
            __descriptionItem = _makePart("FormEntryDescription.qml", content, {
                text: Qt.binding(() => description),
                color: Qt.binding(() => content.__disabledTextColor),
                visible: Qt.binding(() => description !== "")
            });
        }
    }

    function __showCounter(): void {
        if (!__counter && maximumLength < 32767) {
            __counter = _makePart("FormEntryCounter.qml", headerRow, {
                current: Qt.binding(() => textField.length),
                maximum: Qt.binding(() => maximumLength),
                textColor: Qt.binding(() => content.__textColor)
            });
        }
    }

    function __showMobileParts(): void {
        _showMobileParts(summarySlot, fieldRow, content,
                         // A hidden text stays hidden at rest: masked, or left out altogether.
                         () => textField.echoMode === TextInput.Normal ? text
                               : textField.echoMode === TextInput.NoEcho ? ""
                               : textField.passwordCharacter.repeat(text.length));
    }

    onStatusMessageChanged: __showStatusLine()
    onDescriptionChanged: __showDescription()
    onMaximumLengthChanged: __showCounter()
    on_MobileEditingEnabledChanged: __showMobileParts()
    on_MobileEditingChanged: __showMobileParts()
    onReadOnlyChanged: __showMobileParts()
    onEnabledChanged: __showMobileParts()
    Component.onCompleted: {
        __showCounter();
        __showMobileParts();
        __showStatusLine();
        __showDescription();
    }
}

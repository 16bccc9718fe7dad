pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import "private" as Private

// Password entry row: the text field row with the framework's password field, a masked summary
// on phones and, on request, four strength bars.
Private.FormTextEntryBase {
    id: root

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
    property bool showPasswordQuality: false

    _field: textField

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property ColumnLayout _contentItem: ColumnLayout {
        id: content

        // The theme's colours, read once for every part of the row. The labels
        // are the templates' own: the row sets the colours a style's label would set.
        readonly property color __textColor: Tessera.Theme.textColor
        readonly property color __disabledTextColor: Tessera.Theme.disabledTextColor

        spacing: Tessera.Units.smallSpacing

        RowLayout {
            id: headerRow

            spacing: Tessera.Units.largeSpacing
            visible: !root._mobileEditingEnabled || root._mobileEditing
            Layout.fillWidth: true

            T.Label {
                text: root.label
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                color: root.enabled ? content.__textColor : content.__disabledTextColor
                Layout.fillWidth: true
            }
        }

        RowLayout {
            id: fieldRow

            spacing: Tessera.Units.smallSpacing
            Layout.fillWidth: true

            // The summary's slot, before the field.
            Item {
                id: summarySlot
                visible: false
            }

            Tessera.PasswordField {
                id: textField

                text: root.text
                activeFocusOnTab: false
                visible: !root._mobileEditingEnabled || root._mobileEditing
                Accessible.description: root.label
                Layout.fillWidth: true

                onTextChanged: root._fieldTextChanged()
                onTextEdited: root._fieldTextEdited()
                onAccepted: root._fieldAccepted()
                onEditingFinished: root._fieldEditingFinished()
                onActiveFocusChanged: root._fieldActiveFocusChanged()
            }
        }

        Loader {
            id: qualityLoader
            objectName: "passwordQuality"
            active: root.showPasswordQuality && textField.visible
            visible: active
            Layout.fillWidth: true

            // By its document: Qt 6.4 refuses to load a component declared inside a document
            // whose components are bound to it (ComponentBehavior: Bound).
            source: Qt.resolvedUrl("private/FormPasswordQuality.qml")

            // Given from here: the bars' own document cannot see the text field.
            Binding {
                target: qualityLoader.item
                property: "password"
                value: textField.text
            }
        }

        // The counter, made when the row first has a limit.

        Component {
            id: counterComponent

            T.Label {
                text: metrics.label(textField.length, root.maximumLength)
                font: Tessera.Theme.smallFont
                color: textField.length >= root.maximumLength ? Tessera.Theme.neutralTextColor : content.__textColor
                horizontalAlignment: Text.AlignRight
                visible: root.maximumLength < 32767
                Layout.preferredWidth: metrics.advanceWidth
                Layout.margins: Tessera.Units.smallSpacing

                Private.FormLengthMetrics {
                    id: metrics

                    font: Tessera.Theme.smallFont
                    maximumLength: root.maximumLength
                    shown: root.maximumLength < 32767
                }
            }
        }
    }

    // The parts most rows never show, made when each first applies and kept from then on (those
    // of the phone layout by the base), each last in its layout.
    property T.Label __counter: null
    property FormInlineMessage __statusLine: null

    function __showStatusLine(): void {
        if (!__statusLine && statusMessage.length > 0) {
            __statusLine = _makeStatusLine(content, null);
        }
    }

    function __showCounter(): void {
        if (!__counter && maximumLength < 32767) {
            __counter = _makePart(counterComponent, headerRow);
        }
    }

    function __showMobileParts(): void {
        _showMobileParts(summarySlot, fieldRow, content, () => textField.passwordCharacter.repeat(text.length));
    }

    onStatusMessageChanged: __showStatusLine()
    onMaximumLengthChanged: __showCounter()
    on_MobileEditingEnabledChanged: __showMobileParts()
    on_MobileEditingChanged: __showMobileParts()
    onReadOnlyChanged: __showMobileParts()
    onEnabledChanged: __showMobileParts()
    Component.onCompleted: {
        __showCounter();
        __showMobileParts();
        __showStatusLine();
    }
}

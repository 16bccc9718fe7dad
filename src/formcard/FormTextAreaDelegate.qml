pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard
import "private" as Private
import "private/DeferredFocus.js" as DeferredFocus

// Multi-line entry row: label and counter above a wrapping text area, status line and
// description below.
AbstractFormDelegate {
    id: root

    required property string label
    property string description: ""
    // Only the counter's maximum: the area takes text of any length.
    property int maximumLength: -1
    readonly property alias fieldActiveFocus: textArea.activeFocus
    property alias readOnly: textArea.readOnly
    property alias inputMethodHints: textArea.inputMethodHints
    property alias placeholderText: textArea.placeholderText
    property var status: Tessera.MessageType.Information
    property string statusMessage: ""

    signal editingFinished()

    function clear(): void {
        textArea.clear();
    }

    function insert(position: int, text: string): void {
        textArea.insert(position, text);
    }

    // A press gives the row focus twice; taking it into the area only afterwards keeps the
    // area from losing it in between.
    function _forwardFocus(): void {
        if (activeFocus && !textArea.activeFocus) {
            textArea.forceActiveFocus();
        }
    }

    background: null
    Accessible.role: Accessible.EditableText

    onClicked: textArea.forceActiveFocus()
    onActiveFocusChanged: DeferredFocus.forwardLater(root, _forwardFocus)

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property ColumnLayout _contentItem: ColumnLayout {
        id: content

        // The theme's colours and small font, read once for every part of the row. The labels
        // are the templates' own: the row sets the colours a style's label would set.
        readonly property color __textColor: Tessera.Theme.textColor
        readonly property color __disabledTextColor: Tessera.Theme.disabledTextColor
        readonly property color __neutralTextColor: Tessera.Theme.neutralTextColor
        readonly property font __smallFont: Tessera.Theme.smallFont

        spacing: Tessera.Units.smallSpacing

        RowLayout {
            spacing: Tessera.Units.largeSpacing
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

            T.Label {
                text: metrics.label(textArea.length, root.maximumLength)
                font: content.__smallFont
                // At the maximum and past it, so that an over-long text does not look fine.
                color: textArea.length >= root.maximumLength ? content.__neutralTextColor : content.__textColor
                horizontalAlignment: Text.AlignRight
                visible: root.maximumLength !== -1
                Layout.preferredWidth: metrics.advanceWidth
                Layout.margins: Tessera.Units.smallSpacing

                Private.FormLengthMetrics {
                    id: metrics

                    font: content.__smallFont
                    maximumLength: root.maximumLength
                    shown: root.maximumLength !== -1
                }
            }
        }

        QQC2.TextArea {
            id: textArea

            text: root.text
            wrapMode: TextEdit.Wrap
            activeFocusOnTab: false
            Accessible.name: root.label
            Layout.fillWidth: true

            onTextChanged: {
                if (text !== root.text) {
                    FormFieldHelper.setText(root, text);
                }
            }
            onEditingFinished: root.editingFinished()
        }

        FormInlineMessage {
            id: formErrorHandler

            text: root.statusMessage
            type: root.status
            visible: root.statusMessage.length > 0
            Layout.topMargin: visible ? Tessera.Units.smallSpacing : 0
            Layout.fillWidth: true
        }

        // The description line is made when the row first has a description.
        Component {
            id: descriptionComponent

            T.Label {
                text: root.description
                color: content.__disabledTextColor
                wrapMode: Text.Wrap
                visible: root.description !== ""
                Layout.fillWidth: true
            }
        }
    }

    property T.Label __descriptionItem: null

    function __showDescription(): void {
        if (!__descriptionItem && description !== "") {
            __descriptionItem = descriptionComponent.createObject(_contentItem);
        }
    }

    onDescriptionChanged: __showDescription()
    Component.onCompleted: __showDescription()
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard
import "private/DeferredFocus.js" as DeferredFocus
import "private" as Private

// Password entry row: the text field row with the framework's password field, a masked summary
// on phones and, on request, four strength bars.
AbstractFormDelegate {
    id: root

    readonly property bool _mobileEditingEnabled: Tessera.Settings.isMobile && Tessera.Settings.style !== "Material"
    property bool _mobileEditing: false
    property bool _mobileFinishEmitted: false
    // The field reports its own insert() as a user edit; the row's insert() is none.
    property bool _inserting: false

    required property string label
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
    property var status: Tessera.MessageType.Information
    property string statusMessage: ""
    property bool showPasswordQuality: false

    signal accepted()
    signal editingFinished()
    signal textEdited()

    function clear(): void {
        textField.clear();
    }

    function insert(position: int, text: string): void {
        _inserting = true;
        textField.insert(position, text);
        _inserting = false;
    }

    function selectAll(): void {
        textField.selectAll();
    }

    function select(start: int, end: int): void {
        textField.select(start, end);
    }

    function _startEditing(): void {
        _mobileEditing = true;
        textField.forceActiveFocus();
    }

    // A press gives the row focus twice; taking it into the field only afterwards keeps the
    // field from losing it in between, which would finish an edit that has not begun.
    function _forwardFocus(): void {
        if (activeFocus && !textField.activeFocus) {
            _startEditing();
        }
    }

    background: null
    Accessible.role: Accessible.EditableText

    onClicked: _startEditing()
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

            T.Label {
                text: metrics.label(textField.length, root.maximumLength)
                font: content.__smallFont
                color: textField.length >= root.maximumLength ? content.__neutralTextColor : content.__textColor
                horizontalAlignment: Text.AlignRight
                visible: root.maximumLength < 32767
                Layout.preferredWidth: metrics.advanceWidth
                Layout.margins: Tessera.Units.smallSpacing

                TextMetrics {
                    id: metrics

                    function label(current: int, maximum: int): string {
                        return I18n.i18nc("@label %1 is current text length, %2 is maximum length of text field", "%1/%2", current, maximum);
                    }

                    font: content.__smallFont
                    // Measured only while the counter shows: most rows set no limit.
                    text: root.maximumLength < 32767 ? label(root.maximumLength, root.maximumLength) : ""
                }
            }
        }

        RowLayout {
            spacing: Tessera.Units.smallSpacing
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 0
                visible: root._mobileEditingEnabled && !root._mobileEditing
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
                    objectName: "summaryValue"
                    text: textField.passwordCharacter.repeat(root.text.length)
                    color: content.__disabledTextColor
                    wrapMode: Text.Wrap
                    visible: root.text.length > 0
                    Accessible.ignored: true
                    Layout.fillWidth: true
                }
            }

            Tessera.PasswordField {
                id: textField

                text: root.text
                activeFocusOnTab: false
                visible: !root._mobileEditingEnabled || root._mobileEditing
                Accessible.description: root.label
                Layout.fillWidth: true

                onTextChanged: {
                    if (text !== root.text) {
                        FormFieldHelper.setText(root, text);
                    }
                }
                onTextEdited: {
                    if (text !== root.text) {
                        FormFieldHelper.setText(root, text);
                    }
                    if (!root._inserting) {
                        root.textEdited();
                    }
                }
                onAccepted: {
                    root.accepted();
                    if (root._mobileEditingEnabled) {
                        focus = false;
                    }
                }
                onEditingFinished: {
                    if (!root._mobileEditingEnabled || !root._mobileFinishEmitted) {
                        root._mobileFinishEmitted = true;
                        root.editingFinished();
                    }
                }
                onActiveFocusChanged: {
                    if (activeFocus) {
                        root._mobileFinishEmitted = false;
                    } else if (root._mobileEditingEnabled) {
                        root._mobileEditing = false;
                    }
                }
            }

            Tessera.Icon {
                source: "edit-symbolic"
                implicitWidth: Tessera.Units.iconSizes.smallMedium
                implicitHeight: Tessera.Units.iconSizes.smallMedium
                visible: root._mobileEditingEnabled && !root._mobileEditing && !root.readOnly && root.enabled
                Accessible.ignored: true
            }

            QQC2.Button {
                objectName: "_mobileDoneButton"
                text: I18n.i18nc("@action:button", "Done")
                icon.name: "dialog-ok"
                display: T.AbstractButton.IconOnly
                focusPolicy: Qt.NoFocus
                visible: root._mobileEditingEnabled && root._mobileEditing
                onClicked: textField.focus = false
            }
        }

        Loader {
            id: qualityLoader
            objectName: "passwordQuality"
            active: root.showPasswordQuality && textField.visible
            visible: active
            Layout.fillWidth: true

            sourceComponent: Private.FormPasswordQuality {}

            // Given from here: the bars' own document cannot see the text field.
            Binding {
                target: qualityLoader.item
                property: "password"
                value: textField.text
            }
        }

        FormInlineMessage {
            id: formErrorHandler

            text: root.statusMessage
            type: root.status
            visible: root.statusMessage.length > 0
            Layout.topMargin: visible ? Tessera.Units.smallSpacing : 0
            Layout.fillWidth: true
        }
    }
}

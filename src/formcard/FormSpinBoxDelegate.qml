import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import "private" as Private
import "private/DeferredFocus.js" as DeferredFocus

// Whole-number row: a label above a spin box with optional items beside it, a status line and
// a description below.
AbstractFormDelegate {
    id: root

    required property string label
    property string description: ""
    property alias value: spinbox.value
    property alias from: spinbox.from
    property alias to: spinbox.to
    property alias stepSize: spinbox.stepSize
    property alias textFromValue: spinbox.textFromValue
    property alias valueFromText: spinbox.valueFromText
    readonly property alias displayText: spinbox.displayText
    readonly property alias inputMethodComposing: spinbox.inputMethodComposing
    property alias inputMethodHints: spinbox.inputMethodHints
    property alias wrap: spinbox.wrap
    readonly property alias fieldActiveFocus: spinbox.activeFocus
    property alias validator: spinbox.validator
    property var status: Tessera.MessageType.Information
    property string statusMessage: ""
    property Item leading: null
    property Item trailing: null

    signal valueModified()

    function increase() {
        spinbox.increase();
    }

    function decrease() {
        spinbox.decrease();
    }

    function _forwardFocus() {
        if (activeFocus && !spinbox.activeFocus) {
            spinbox.forceActiveFocus();
        }
    }

    focusPolicy: Tessera.Settings.isMobile ? Qt.StrongFocus : Qt.NoFocus
    background: null
    Accessible.description: description

    onClicked: spinbox.forceActiveFocus()
    onActiveFocusChanged: DeferredFocus.forwardLater(root, _forwardFocus)

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property ColumnLayout _contentItem: ColumnLayout {
        spacing: FormCardUnits.verticalSpacing

        QQC2.Label {
            text: root.label
            elide: Text.ElideRight
            wrapMode: Text.Wrap
            maximumLineCount: 2
            color: root.enabled ? Tessera.Theme.textColor : Tessera.Theme.disabledTextColor
            Layout.fillWidth: true
        }

        RowLayout {
            id: innerRow

            spacing: Tessera.Units.smallSpacing
            Layout.fillWidth: true

            Private.LayoutItemProxy {
                target: root.leading
                host: root
                Layout.rightMargin: visible ? Tessera.Units.smallSpacing : 0
            }

            QQC2.SpinBox {
                id: spinbox

                locale: root.locale
                Layout.fillWidth: true
                onValueModified: root.valueModified()
            }

            Private.LayoutItemProxy {
                target: root.trailing
                host: root
                Layout.leftMargin: visible ? Tessera.Units.smallSpacing : 0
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

        QQC2.Label {
            id: internalDescriptionItem

            text: root.description
            color: Tessera.Theme.disabledTextColor
            wrapMode: Text.Wrap
            visible: root.description !== ""
            Layout.fillWidth: true
        }
    }
}

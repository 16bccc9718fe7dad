import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.statefulapp.private

// A form row in which the user presses a new shortcut: a label, a capture button, and
// buttons that clear the sequence or cancel a capture. Internal.
FormCard.AbstractFormDelegate {
    id: root

    required property string label
    property bool showClearButton: true
    property bool showCancelButton: true
    property alias modifierOnlyAllowed: helper.modifierOnlyAllowed
    property alias modifierlessAllowed: helper.modifierlessAllowed
    property alias multiKeyShortcutsAllowed: helper.multiKeyShortcutsAllowed
    property alias keySequence: helper.currentKeySequence
    property alias checkForConflictsAgainst: helper.checkAgainstShortcutTypes

    // Native text of the sequence that was current when the capture began.
    property string __previousSequence: ""

    // The user changed the sequence: a capture ended, it was cleared, or a taken-over
    // standard shortcut was applied.
    signal keySequenceModified()
    signal errorOccurred(string title, string message)
    signal showStealStandardShortcutDialog(string title, string message, var sequence)

    function startCapturing() {
        captureButton.checked = true;
    }

    // Applies sequence once the take-over dialog has had time to go away; a second call
    // replaces a sequence still waiting.
    function stealStandardShortcut(sequence) {
        applyTimer.sequence = sequence;
        applyTimer.restart();
    }

    background: null
    contentItem: content

    // Declared outside the deferred contentItem, whose objects could not carry ids.
    ColumnLayout {
        id: content
        spacing: Tessera.Units.smallSpacing

        QQC2.Label {
            text: root.label
            visible: text.length > 0
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true

            KeySequenceHelper {
                id: helper
                objectName: "keySequenceHelper"

                onGotKeySequence: keySequence => {
                    if (!isKeySequenceAvailable(keySequence)) {
                        // Taken by a standard shortcut: the row keeps what it had.
                        currentKeySequence = root.__previousSequence;
                    }
                    captureButton.checked = false;
                    root.keySequenceModified();
                }
                onErrorOccurred: (title, message) => root.errorOccurred(title, message)
                onShowStealStandardShortcutDialog: (title, message, key) => root.showStealStandardShortcutDialog(title, message, key)
            }

            QQC2.Button {
                id: captureButton
                objectName: "captureButton"

                readonly property string tip: I18n.i18n("Click on the button, then enter the shortcut like you would in the program.\nExample for Ctrl+A: hold the Ctrl key and press A.")

                text: {
                    let shown;
                    if (helper.keySequenceIsEmpty(helper.currentKeySequence)) {
                        shown = helper.isRecording
                            ? I18n.i18nc("What the user inputs now will be taken as the new shortcut", "Input")
                            : I18n.i18nc("No shortcut defined", "None");
                    } else {
                        // Doubled, so that the button shows an ampersand instead of a mnemonic.
                        shown = helper.keySequenceNativeText(helper.currentKeySequence).replace(/&/g, "&&");
                    }
                    return " " + shown + (helper.isRecording ? " ... " : " ");
                }
                icon.name: "configure"
                checkable: true
                focus: checked
                hoverEnabled: true

                Accessible.description: tip
                QQC2.ToolTip.text: tip
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.delay: Tessera.Units.toolTipDelay

                Layout.fillWidth: true
                Layout.fillHeight: true

                onCheckedChanged: {
                    if (checked) {
                        root.__previousSequence = helper.keySequenceNativeText(helper.currentKeySequence);
                        helper.window = helper.renderWindow(Window.window);
                        forceActiveFocus();
                        helper.startRecording();
                    } else if (helper.isRecording) {
                        helper.cancelRecording();
                    }
                }
                onActiveFocusChanged: {
                    if (!activeFocus) {
                        checked = false;
                    }
                }
            }

            QQC2.Button {
                id: clearButton
                objectName: "clearButton"

                text: I18n.i18nc("@info:tooltip", "Clear Key Sequence")
                // The name gives the direction the arrow points away from.
                icon.name: Qt.application.layoutDirection === Qt.LeftToRight ? "edit-clear-locationbar-rtl" : "edit-clear-locationbar-ltr"
                display: QQC2.AbstractButton.IconOnly
                visible: root.showClearButton && !helper.isRecording
                enabled: !helper.keySequenceIsEmpty(helper.currentKeySequence)
                hoverEnabled: true

                QQC2.ToolTip.text: text
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.delay: Tessera.Units.toolTipDelay

                Layout.fillHeight: true
                Layout.preferredWidth: height

                onClicked: {
                    root.keySequence = "";
                    root.keySequenceModified();
                }
            }

            QQC2.Button {
                id: cancelButton
                objectName: "cancelButton"

                text: I18n.i18nc("@info:tooltip", "Cancel Key Sequence Recording")
                icon.name: "dialog-cancel"
                display: QQC2.AbstractButton.IconOnly
                visible: root.showCancelButton && helper.isRecording

                QQC2.ToolTip.text: Accessible.name
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.delay: Tessera.Units.toolTipDelay

                Layout.fillHeight: true
                Layout.preferredWidth: height

                onClicked: {
                    helper.cancelRecording();
                    captureButton.checked = false;
                }
            }
        }
    }

    Timer {
        id: applyTimer

        property var sequence

        interval: 200
        onTriggered: {
            helper.currentKeySequence = sequence;
            root.keySequenceModified();
        }
    }
}

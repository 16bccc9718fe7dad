import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard
import "DeferredFocus.js" as DeferredFocus

// The common part of the file and folder rows: the label, on desktops a path field with
// completion and a button for the dialog, on phones the path as text; the check of a typed or
// chosen path and its inline error.
AbstractFormDelegate {
    id: root

    required property string label
    property string description: ""
    // Kept here, not in the dialog: the dialogs never announce a change of their folder.
    property url currentFolder

    signal accepted()

    // Set by the rows built on this one.
    property var _dialog: null
    property string _selectionProperty
    property bool _folderMode: false
    property bool _saveMode: false
    property string _selectText
    property string _noneSelectedText
    property var _completionFilters: ["*"]
    readonly property alias _pathField: pathField
    readonly property alias _completion: completion
    readonly property alias _errorMessage: errorMessage

    // Writes a valid path into the selection and announces it; shows why an invalid one is
    // refused, unless the suggestions are open and the text is still being typed.
    function _check() {
        const path = pathField.text;
        if (path === "") {
            errorMessage.visible = false;
            return;
        }
        let valid;
        let message;
        if (_folderMode) {
            valid = FileHelper.folderExists(path);
            message = I18n.i18nc("@info:status", "The folder doesn't exist.");
        } else if (_saveMode) {
            valid = FileHelper.parentDirectoryExists(path);
            message = I18n.i18nc("@info:status", "The path doesn't exist.");
        } else {
            valid = FileHelper.fileExists(path);
            message = I18n.i18nc("@info:status", "The file doesn't exist.");
        }
        if (valid) {
            errorMessage.visible = false;
            FormFieldHelper.setPropertyValue(root, _selectionProperty, FileHelper.urlForPath(path));
            root.accepted();
        } else if (!completion.popupVisible) {
            errorMessage.text = message;
            errorMessage.visible = true;
        }
    }

    // The dialog gave its choice: show it and check it.
    function _takeDialogChoice(url) {
        pathField.text = FileHelper.pathForUrl(url);
        _check();
    }

    function _forwardFocus() {
        if (activeFocus && !Tessera.Settings.isMobile && !pathField.activeFocus)
            pathField.forceActiveFocus();
    }

    Accessible.role: Accessible.EditableText

    background: FormDelegateBackground {
        control: root
        visible: Tessera.Settings.isMobile
    }

    onClicked: {
        if (Tessera.Settings.isMobile)
            _dialog.open();
        else
            pathField.forceActiveFocus();
    }
    onActiveFocusChanged: DeferredFocus.forwardLater(root, _forwardFocus)

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property RowLayout _contentItem: RowLayout {
        spacing: 0

        Tessera.Icon {
            source: root.icon.name
            color: root.icon.color
            visible: root.icon.name !== ""
            implicitWidth: visible ? Tessera.Units.iconSizes.smallMedium : 0
            implicitHeight: visible ? Tessera.Units.iconSizes.smallMedium : 0
            Layout.rightMargin: visible ? FormCardUnits.horizontalSpacing : 0
        }

        ColumnLayout {
            spacing: FormCardUnits.verticalSpacing
            Layout.fillWidth: true

            QQC2.Label {
                text: root.label
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                color: root.enabled ? Tessera.Theme.textColor : Tessera.Theme.disabledTextColor
                Accessible.ignored: true
                Layout.fillWidth: true
            }

            RowLayout {
                spacing: Tessera.Units.smallSpacing
                visible: !Tessera.Settings.isMobile
                Layout.fillWidth: true

                QQC2.TextField {
                    id: pathField

                    // Return runs the check in the accepted handler; the editing-finished
                    // signal that Return also emits must not run it again.
                    property bool _returnPressed: false

                    objectName: "pathField"
                    text: FileHelper.pathForUrl(root.currentFolder)
                    activeFocusOnTab: false
                    Accessible.name: root.label
                    Layout.fillWidth: true

                    onTextEdited: {
                        if (text !== "") {
                            completion.updateSuggestions();
                        } else {
                            completion.closePopup();
                            // Nothing to check: only hides a shown error.
                            root._check();
                        }
                    }
                    onAccepted: {
                        if (completion.popupVisible) {
                            if (completion.hintCount > 0)
                                completion.selectFirstSuggestion(false);
                            else
                                completion.closePopup();
                        }
                        root._check();
                    }
                    onEditingFinished: {
                        if (!_returnPressed && !completion.popupVisible)
                            root._check();
                    }
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                            _returnPressed = true;
                            // Should the field not accept the text, the next focus loss checks.
                            Qt.callLater(() => {
                                _returnPressed = false;
                            });
                            event.accepted = false;
                        }
                    }
                    Keys.onDownPressed: completion.focusNextSuggestion()
                    Keys.onTabPressed: event => {
                        if (!completion.popupVisible) {
                            event.accepted = false;
                            return;
                        }
                        if (completion.hintCount > 0) {
                            // In file mode a folder opens at once.
                            completion.selectFirstSuggestion(true);
                            root._check();
                        }
                    }

                    FormPathCompletion {
                        id: completion

                        objectName: "pathCompletion"
                        textField: pathField
                        includeFiles: !root._folderMode
                        nameFilters: root._completionFilters
                        onSuggestionClicked: isFolder => {
                            if (!root._folderMode && isFolder)
                                root._check();
                        }
                    }
                }

                QQC2.Button {
                    objectName: "selectButton"
                    text: root._selectText
                    icon.name: "document-open-folder-symbolic"
                    display: QQC2.AbstractButton.IconOnly
                    QQC2.ToolTip.text: text
                    QQC2.ToolTip.visible: hovered
                    QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
                    onClicked: root._dialog.open()
                }
            }

            QQC2.Label {
                objectName: "mobilePathLabel"
                text: pathField.text !== "" ? pathField.text : root._noneSelectedText
                color: Tessera.Theme.disabledTextColor
                wrapMode: Text.Wrap
                visible: Tessera.Settings.isMobile
                Layout.fillWidth: true
            }

            FormInlineMessage {
                id: errorMessage

                objectName: "errorMessage"
                type: Tessera.MessageType.Error
                visible: false
                Layout.topMargin: visible ? Tessera.Units.smallSpacing : 0
                Layout.fillWidth: true
            }

            QQC2.Label {
                text: root.description
                color: Tessera.Theme.disabledTextColor
                wrapMode: Text.Wrap
                visible: root.description !== ""
                Layout.fillWidth: true
            }
        }

        FormArrow {
            direction: Qt.RightArrow
            visible: root.background !== null && root.background.visible
            Layout.leftMargin: Tessera.Units.smallSpacing
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.vantile.private
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components

// A modal message dialog: an icon and a title chosen by its type, a subtitle and further
// content, the standard buttons, and for suitable button sets a "Do not show again" check
// box whose answer openDialog() reports the next time instead of opening.
T.Dialog {
    id: root

    enum DialogType {
        Success,
        Warning,
        Error,
        Information
    }

    property int dialogType: Components.MessageDialog.Success
    property string dontShowAgainName: ""
    property string configGroupName: "Notification Messages"
    property string subtitle: ""
    property string iconName: {
        switch (dialogType) {
        case MessageDialog.Success:
            return "data-success";
        case MessageDialog.Error:
            return "data-error";
        case MessageDialog.Information:
            return "data-information";
        default:
            return "data-warning";
        }
    }
    default property alias mainContent: mainLayout.data

    title: {
        switch (dialogType) {
        case MessageDialog.Success:
            return I18n.i18nc("@title:dialog", "Success");
        case MessageDialog.Error:
            return I18n.i18nc("@title:dialog", "Error");
        case MessageDialog.Information:
            return I18n.i18nc("@title:dialog", "Information");
        default:
            return I18n.i18nc("@title:dialog", "Warning");
        }
    }

    // Style hooks.
    property alias _buttonDelegate: dialogButtonBox.delegate
    property alias _buttonLayout: dialogButtonBox.buttonLayout
    property int _messageColumns: iconName.length === 0 || _mobileLayout ? 1 : 2
    property real _messageIconSize: Tessera.Units.iconSizes.huge
    property int _titleAlignment: _messageColumns === 2 ? Qt.AlignLeft : Qt.AlignHCenter
    property alias _titleFont: heading.font
    property alias _titleColor: heading.color
    property alias _subtitleColor: subtitleLabel.color
    property alias _subtitleVisible: subtitleLabel.visible
    property alias _messageSpacing: mainLayout.spacing
    property alias _messageRowSpacing: gridLayout.rowSpacing
    property bool _rememberChoiceOnOwnRow: false
    property real _footerHorizontalPadding: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
    property real _footerBottomPadding: _footerHorizontalPadding
    property bool _mobileLayout: {
        if (width < Tessera.Units.gridUnit * 20) {
            return true;
        }
        if (!footer) {
            return false;
        }
        const spacing = gridLayoutFooter.columnSpacing;
        let needed = checkbox.implicitWidth + spacing;
        for (let i = 0; i < repeater.count; ++i) {
            const button = repeater.itemAt(i);
            if (button) {
                needed += button.implicitWidth + spacing;
            }
        }
        return needed > footer.width;
    }
    readonly property alias _buttonModel: dialogButtonBox.contentModel
    readonly property alias _buttonCount: repeater.count
    readonly property real _buttonRowWidth: {
        let width = Math.max(0, repeater.count - 1) * gridLayoutFooter.columnSpacing;
        for (let i = 0; i < repeater.count; ++i) {
            const button = repeater.itemAt(i);
            if (button) {
                width += button.implicitWidth;
            }
        }
        return width;
    }

    // Internal state.
    property bool _automaticallyClosed: false
    readonly property var _positiveButtons: [T.Dialog.Ok, T.Dialog.Open, T.Dialog.Save, T.Dialog.SaveAll, T.Dialog.Yes,
                                             T.Dialog.YesToAll, T.Dialog.Apply, T.Dialog.Retry, T.Dialog.Ignore]
        .filter(button => (standardButtons & button) === button)
    readonly property var _negativeButtons: [T.Dialog.No, T.Dialog.NoToAll, T.Dialog.Discard]
        .filter(button => (standardButtons & button) === button)
    readonly property int _knownButtons: _positiveButtons.concat(_negativeButtons)
        .reduce((known, button) => known | button, T.Dialog.Cancel | T.Dialog.Close | T.Dialog.Abort)
    readonly property bool _supportsRememberedChoice: _positiveButtons.length === 1 && _negativeButtons.length <= 1
                                                      && (standardButtons & ~_knownButtons) === 0

    function openDialog() {
        _automaticallyClosed = false;
        checkbox.checked = false;

        if (dontShowAgainName.length === 0 || !_supportsRememberedChoice) {
            open();
            return;
        }

        if (standardButtons === T.Dialog.Ok) {
            if (!Components.MessageDialogHelper.shouldBeShownContinue(dontShowAgainName, configGroupName)) {
                _automaticallyClosed = true;
                accepted();
            } else {
                open();
            }
            return;
        }

        const answer = Components.MessageDialogHelper.shouldBeShownTwoActions(dontShowAgainName, configGroupName);
        const hasNegative = _negativeButtons.length > 0;
        if (!answer.show && (answer.result || hasNegative)) {
            _automaticallyClosed = true;
            if (answer.result) {
                if (_positiveButtons[0] === T.Dialog.Apply) {
                    applied();
                } else {
                    accepted();
                }
            } else if (_negativeButtons[0] === T.Dialog.Discard) {
                discarded();
            } else {
                rejected();
            }
            return;
        }
        open();
    }

    // The dialog's buttons live in the internal button box.
    function standardButton(button: int): T.AbstractButton {
        return dialogButtonBox.standardButton(button);
    }

    function _storeChoice(button: T.AbstractButton) {
        if (dontShowAgainName.length === 0 || !_supportsRememberedChoice || !checkbox.checked || _automaticallyClosed) {
            return;
        }
        if (_positiveButtons.some(positive => dialogButtonBox.standardButton(positive) === button)) {
            if (standardButtons === T.Dialog.Ok) {
                Components.MessageDialogHelper.saveDontShowAgainContinue(dontShowAgainName, configGroupName);
            } else {
                Components.MessageDialogHelper.saveDontShowAgainTwoActions(dontShowAgainName, configGroupName, true);
            }
        } else if (_negativeButtons.some(negative => dialogButtonBox.standardButton(negative) === button)) {
            Components.MessageDialogHelper.saveDontShowAgainTwoActions(dontShowAgainName, configGroupName, false);
        }
    }

    // The box makes the buttons outside the style's document, so they cannot read the dialog
    // from there: a button delegate that declares _dialog is handed it.
    function _handOverToButtons() {
        const buttons = dialogButtonBox.contentChildren;
        for (let i = 0; i < buttons.length; ++i) {
            if ("_dialog" in buttons[i]) {
                Reflect.set(buttons[i], "_dialog", root);
            }
        }
    }

    function _applyStandardIcons() {
        const icons = [
            [T.Dialog.Ok, "dialog-ok"],
            [T.Dialog.Save, "document-save"],
            [T.Dialog.SaveAll, "document-save-all"],
            [T.Dialog.Open, "document-open"],
            [T.Dialog.Yes, "dialog-ok-apply"],
            [T.Dialog.YesToAll, "dialog-ok"],
            [T.Dialog.No, "dialog-cancel"],
            [T.Dialog.NoToAll, "dialog-cancel"],
            [T.Dialog.Abort, "dialog-cancel"],
            [T.Dialog.Retry, "view-refresh"],
            [T.Dialog.Ignore, "dialog-cancel"],
            [T.Dialog.Close, "dialog-close"],
            [T.Dialog.Cancel, "dialog-cancel"],
            [T.Dialog.Discard, "edit-delete"],
            [T.Dialog.Help, "help-contents"],
            [T.Dialog.Apply, "dialog-ok-apply"],
            [T.Dialog.Reset, "edit-undo"],
            [T.Dialog.RestoreDefaults, "document-revert"],
        ];
        for (const [standard, name] of icons) {
            const button = dialogButtonBox.standardButton(standard);
            if (button && button.icon.name.length === 0 && button.icon.source.toString().length === 0) {
                button.icon.name = name;
            }
        }
    }

    padding: Tessera.Units.largeSpacing * 2
    modal: true
    focus: true
    parent: QQC2.Overlay.overlay
    z: Tessera.OverlayZStacking.z

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    implicitWidth: {
        if (!parent) {
            return implicitContentWidth;
        }
        const gridUnit = Tessera.Units.gridUnit;
        return parent.width > 576 ? Math.min(parent.width - 2 * gridUnit, 25 * gridUnit) : parent.width - 2 * gridUnit;
    }
    implicitHeight: {
        if (!parent) {
            return implicitContentHeight;
        }
        const gridUnit = Tessera.Units.gridUnit;
        const wanted = Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                contentHeight + topPadding + bottomPadding
                                + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                                + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0));
        return Math.min(wanted, parent.height - 2 * gridUnit, 30 * gridUnit);
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Tessera.Units.longDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Tessera.Units.longDuration
        }
    }

    // Held by a property of its own, so that the style hooks above can name its parts.
    readonly property GridLayout _messageGrid: GridLayout {
        id: gridLayout

        columns: root._messageColumns
        rowSpacing: 0

        Tessera.Icon {
            id: icon

            visible: root.iconName.length > 0
            source: root.iconName
            Layout.preferredWidth: root._messageIconSize
            Layout.preferredHeight: root._messageIconSize
            Layout.alignment: gridLayout.columns === 2 ? Qt.AlignTop : Qt.AlignHCenter
        }

        ColumnLayout {
            id: mainLayout

            spacing: Tessera.Units.smallSpacing
            Layout.fillWidth: true

            Tessera.Heading {
                id: heading

                text: root.title
                visible: root.title.length > 0
                elide: Text.ElideRight
                wrapMode: Text.WordWrap
                horizontalAlignment: root._titleAlignment
                Layout.fillWidth: true
            }

            QQC2.Label {
                id: subtitleLabel

                text: root.subtitle
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
    }

    contentItem: _messageGrid

    // The footer grid sits in an item of its own: Qt 6.4's grid layout lays out children that
    // were already deleted when it is moved before it has updated itself, which happens when
    // a changed button set and a resized dialog meet in one polish. The item shows the grid's
    // columns and spacings as the footer's own.
    footer: Item {
        readonly property alias columns: gridLayoutFooter.columns
        readonly property alias rowSpacing: gridLayoutFooter.rowSpacing
        readonly property alias columnSpacing: gridLayoutFooter.columnSpacing

        implicitWidth: gridLayoutFooter.implicitWidth
        implicitHeight: gridLayoutFooter.implicitHeight

        GridLayout {
            id: gridLayoutFooter

            anchors.fill: parent
            columns: root._mobileLayout ? 1 : repeater.count + 2
            rowSpacing: Tessera.Units.mediumSpacing
            columnSpacing: Tessera.Units.mediumSpacing

            QQC2.CheckBox {
                id: checkbox

                visible: root.dontShowAgainName.length > 0 && root._supportsRememberedChoice
                text: I18n.i18nc("@label:checkbox", "Do not show again")
                background: null
                Layout.fillWidth: true
                Layout.columnSpan: root._rememberChoiceOnOwnRow ? gridLayoutFooter.columns : 1
                Layout.leftMargin: root._footerHorizontalPadding
                Layout.bottomMargin: root._mobileLayout ? 0 : root._footerBottomPadding
                Layout.rightMargin: root._mobileLayout || root._rememberChoiceOnOwnRow ? root._footerHorizontalPadding
                                                                                      : Tessera.Units.smallSpacing
            }

            Item {
                visible: !checkbox.visible || root._rememberChoiceOnOwnRow
                Layout.fillWidth: true
            }

            Repeater {
                id: repeater
                model: dialogButtonBox.contentModel
            }

            T.DialogButtonBox {
                id: dialogButtonBox

                standardButtons: root.standardButtons
                implicitWidth: 0
                implicitHeight: 0
                contentItem: Item {}

                onStandardButtonsChanged: root._applyStandardIcons()
                onContentChildrenChanged: root._handOverToButtons()
                onClicked: button => root._storeChoice(button)
                onAccepted: root.accept()
                onRejected: root.reject()
                onApplied: root.applied()
                onDiscarded: root.discarded()
                onHelpRequested: root.helpRequested()
            }
        }
    }

    Component.onCompleted: _applyStandardIcons()
}

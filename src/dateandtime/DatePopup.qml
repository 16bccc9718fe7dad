import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components

// A dialog around the date picker that hands back the chosen day in value; Reset, where
// offered, leaves value invalid.
QQC2.Dialog {
    id: root

    property date value: new Date()
    property date minimumDate: new Date(NaN)
    property date maximumDate: new Date(NaN)
    // A pick confirms at once, and there is no footer.
    property bool autoAccept: false
    property bool resettable: false

    signal cancelled()

    // Destroyed while open (with its window, say), it closes at once, while its parts still
    // stand: Qt closes it only once the window's items are being deleted, and the content laid
    // out again then reads objects that are gone.
    Component.onDestruction: {
        root.exit = null;
        root.close();
    }

    padding: 0
    // The Material dialog sets paddings of its own: unset every partial one.
    topPadding: undefined
    leftPadding: undefined
    rightPadding: undefined
    bottomPadding: undefined
    verticalPadding: undefined
    horizontalPadding: undefined
    header: null

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property DatePicker _contentItem: DatePicker {
        id: datePicker
        objectName: "datePicker"
        selectedDate: isNaN(root.value.getTime()) ? new Date() : root.value
        minimumDate: root.minimumDate
        maximumDate: root.maximumDate
        focus: true
        onDatePicked: pickedDate => {
            if (!root.autoAccept)
                return;
            root.value = pickedDate;
            root.accepted();
        }
    }

    footer: QQC2.DialogButtonBox {
        id: box
        objectName: "box"
        visible: !root.autoAccept
        leftPadding: Tessera.Units.mediumSpacing
        rightPadding: Tessera.Units.mediumSpacing
        bottomPadding: Tessera.Units.mediumSpacing
        standardButtons: root.resettable ? QQC2.DialogButtonBox.Reset : QQC2.DialogButtonBox.NoButton
        // The dialog's rounded background shows through: a box of its own covers its corners.
        background: null

        QQC2.Button {
            objectName: "cancelButton"
            text: I18n.i18nc("@action:button", "Cancel")
            icon.name: "dialog-cancel-symbolic"
            // Like the box's own buttons, which are flat in the Material look.
            flat: true
            QQC2.DialogButtonBox.buttonRole: QQC2.DialogButtonBox.RejectRole
            // The role makes the dialog emit rejected and close.
            onClicked: root.cancelled()
        }
        QQC2.Button {
            objectName: "selectButton"
            text: I18n.i18nc("@action:button", "Select")
            icon.name: "dialog-ok-apply-symbolic"
            flat: true
            QQC2.DialogButtonBox.buttonRole: QQC2.DialogButtonBox.AcceptRole
            // The role makes the dialog emit accepted and close, after value is written.
            onClicked: root.value = datePicker.selectedDate
        }
    }

    onReset: {
        value = new Date(NaN);
        close();
    }

    background: Components.DialogRoundedBackground {}

    QQC2.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.3)
        Behavior on opacity {
            OpacityAnimator {
                duration: Tessera.Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }
}

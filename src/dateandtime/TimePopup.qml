import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components
import "private/CalendarDays.js" as CalendarDays

// A dialog around the time picker: Select gives value the picked hours and minutes on the
// date value had when the popup opened (today when it had none); Reset leaves it invalid.
QQC2.Dialog {
    id: root

    property date value: new Date()
    property bool resettable: false
    // Working copy: the picker's hours and minutes on the caller's date.
    property date _value: new Date()

    signal cancelled()

    // Destroyed while open (with its window, say), it closes at once, while its parts still
    // stand: Qt closes it only once the window's items are being deleted, and the content laid
    // out again then reads objects that are gone.
    Component.onDestruction: {
        root.exit = null;
        root.close();
    }

    function _updateValue() {
        const value = isNaN(root.value.getTime()) ? new Date() : root.value;
        _value = CalendarDays.withTime(value, popupContent.hours, popupContent.minutes);
    }

    title: I18n.i18nc("@title:dialog", "Select time")
    modal: true
    contentWidth: popupContent.implicitWidth
    standardButtons: resettable ? QQC2.Dialog.Reset | QQC2.Dialog.Cancel | QQC2.Dialog.Apply
                                : QQC2.Dialog.Cancel | QQC2.Dialog.Apply

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property TimePicker _contentItem: TimePicker {
        id: popupContent
        objectName: "popupContent"
        readonly property date _initialValue: isNaN(root.value.getTime()) ? new Date() : root.value
        hours: _initialValue.getHours()
        minutes: _initialValue.getMinutes()
        onHoursChanged: root._updateValue()
        onMinutesChanged: root._updateValue()
    }

    footer: QQC2.DialogButtonBox {
        visible: count > 0
        padding: root.padding
        // The dialog's rounded background shows through: a box of its own covers its corners.
        background: null
        // Cancel: before the dialog's own rejected, which it connects later.
        onRejected: root.cancelled()
    }

    Component.onCompleted: {
        // The style's title has a square background of its own, which covers the rounding.
        if (header && header.background)
            header.background.visible = false;
        _updateValue();
        const apply = standardButton(QQC2.Dialog.Apply);
        if (apply)
            apply.text = I18n.i18nc("@action:button", "Select");

    }

    onApplied: {
        // On the date value has now, which a caller may have set after creation.
        _updateValue();
        value = _value;
        accept();
    }
    onRejected: close()
    onAccepted: close()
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

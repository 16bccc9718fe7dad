import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.vantile.private

// The button that ends editing an entry row on a phone.
QQC2.Button {
    objectName: "_mobileDoneButton"
    text: I18n.i18nc("@action:button", "Done")
    icon.name: "dialog-ok"
    display: T.AbstractButton.IconOnly
    focusPolicy: Qt.NoFocus
    // Enabled only while shown: an enabled styled button builds what it shows, such as the
    // Material elevation layer, even while hidden, and the row hides it most of the time.
    enabled: visible
}

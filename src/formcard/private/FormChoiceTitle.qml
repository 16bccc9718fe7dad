import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera

// The title of a check, radio or switch row.
QQC2.Label {
    required property T.AbstractButton control

    text: control.text
    color: control.enabled ? Tessera.Theme.textColor : Tessera.Theme.disabledTextColor
    elide: Text.ElideRight
    wrapMode: Text.Wrap
    maximumLineCount: 2
    Layout.fillWidth: true
}

import QtQuick
import QtQuick.Templates as T
import org.noven.tessera as Tessera

// The icon of a check, radio or switch row: the control's icon by name, else by source.
Tessera.Icon {
    required property T.AbstractButton control
    // Read once: every read of the control's icon copies the whole icon group.
    readonly property string _name: control.icon.name
    readonly property string _source: control.icon.source.toString()
    readonly property bool _shown: _name !== "" || _source !== ""

    source: _name !== "" ? _name : _source
    color: control.icon.color
    visible: _shown
    implicitWidth: _shown ? control.icon.width : 0
    implicitHeight: _shown ? control.icon.height : 0
}

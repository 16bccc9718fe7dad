pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A row of joined action buttons. Neighbouring segments overlap by one pixel so that they
// share their border.
RowLayout {
    id: root

    property list<T.Action> actions
    property Component delegate: null
    readonly property int _buttonCount: repeater.count

    spacing: -1

    Repeater {
        id: repeater
        model: root.actions
        delegate: root.delegate
    }
}

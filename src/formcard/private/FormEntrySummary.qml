import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// An entry row at rest on a phone: its label above its value, the value greyed. The labels are
// the templates' own: the holder gives the colours a style's label would set. Most rows never
// rest as a summary: the labels take their texts, and lay them out, only while it shows.
ColumnLayout {
    id: summary

    required property string label
    // Empty hides the value line.
    property string value: ""
    property color textColor
    property color disabledTextColor

    spacing: 0

    T.Label {
        text: summary.visible ? summary.label : ""
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        color: summary.enabled ? summary.textColor : summary.disabledTextColor
        Accessible.ignored: true
        Layout.fillWidth: true
    }

    T.Label {
        objectName: "summaryValue"
        text: summary.visible ? summary.value : ""
        color: summary.disabledTextColor
        wrapMode: Text.Wrap
        visible: summary.value.length > 0
        Accessible.ignored: true
        Layout.fillWidth: true
    }
}

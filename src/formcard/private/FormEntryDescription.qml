import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// The description line at the bottom of a text field row. The label is the templates' own: the
// row gives the colour a style's label would set.
T.Label {
    wrapMode: Text.Wrap
    Layout.fillWidth: true
}

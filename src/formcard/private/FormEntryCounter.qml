import QtQuick
import QtQuick.Layouts
import org.noven.tessera as Tessera

// The character counter at the end of a text field row's label line: "current/maximum", as wide
// as its widest text, in the warning colour at the limit. Shown while the row has a limit.
Text {
    id: counter

    property int current: 0
    property int maximum: 32767
    property color textColor

    text: metrics.label(current, maximum)
    font: Tessera.Theme.smallFont
    // At the limit (and past it, should the text ever get there) in the warning colour.
    color: current >= maximum ? Tessera.Theme.neutralTextColor : textColor
    horizontalAlignment: Text.AlignRight
    visible: maximum < 32767
    Accessible.ignored: !visible
    Layout.preferredWidth: metrics.advanceWidth

    FormLengthMetrics {
        id: metrics

        font: Tessera.Theme.smallFont
        maximumLength: counter.maximum
        shown: counter.visible
    }
}

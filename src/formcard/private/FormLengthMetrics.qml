import QtQuick
import org.noven.vantile.private

// Measures an entry row's character counter at its widest, "maximum/maximum", and makes its text.
TextMetrics {
    id: metrics

    property int maximumLength: 0
    // Whether the row shows its counter.
    property bool shown: false

    function label(current: int, maximum: int): string {
        return I18n.i18nc("@label %1 is current text length, %2 is maximum length of text field", "%1/%2", current, maximum);
    }

    // Measured only while the counter shows: most rows set no limit.
    text: shown ? label(maximumLength, maximumLength) : ""
}

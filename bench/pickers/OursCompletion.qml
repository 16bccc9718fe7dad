import QtQuick
import QtQuick.Controls
import org.noven.vantile.formcard

// The set's path completion on a file row's field.
FocusScope {
    property alias text: field.text
    readonly property bool shown: completion.popupVisible
    readonly property int hintCount: completion.hintCount

    // What the row does when the user edits the text.
    function textEdited() {
        completion.updateSuggestions();
    }

    width: 600
    height: 600

    TextField {
        id: field
        width: 400
        focus: true

        FormPathCompletion {
            id: completion
            textField: field
            includeFiles: true
        }
    }
}

import QtQuick
import org.noven.vantile.formcard as FormCard

// One card of 30 text field rows.
FormCard.FormCardPage {
    FormCard.FormCard {
        Repeater {
            model: 30

            FormCard.FormTextFieldDelegate {
                required property int index
                label: "Field " + index
            }
        }
    }
}

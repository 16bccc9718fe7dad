import QtQuick
import org.noven.vantile.formcard as FormCard

// Stands in for the form card module's about page, told apart by its type name.
FormCard.FormCardPage {
    FormCard.FormCard {
        FormCard.FormTextDelegate {
            text: "About row"
        }
    }
}

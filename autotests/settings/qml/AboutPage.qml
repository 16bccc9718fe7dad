import QtQuick
import org.noven.vantile.formcard as FormCard

// A page of this folder named like the form card module's about page: an ordinary page, searched
// like any other.
FormCard.FormCardPage {
    FormCard.FormCard {
        FormCard.FormButtonDelegate {
            text: "Homepage"
        }
    }
}

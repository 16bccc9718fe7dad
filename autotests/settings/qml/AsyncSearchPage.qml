import QtQuick
import org.noven.vantile.formcard as FormCard

// A page the settings search tests load asynchronously.
FormCard.FormCardPage {
    FormCard.FormCard {
        FormCard.FormTextDelegate {
            text: "Loaded later"
        }
    }
}

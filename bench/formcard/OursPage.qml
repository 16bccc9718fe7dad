import QtQuick
import org.noven.vantile.formcard as FormCard

// 5 cards of 6 text rows each.
FormCard.FormCardPage {
    Repeater {
        model: 5

        FormCard.FormCard {
            id: card
            required property int index

            Repeater {
                model: 6

                FormCard.FormTextDelegate {
                    required property int index
                    text: "Row " + (card.index * 6 + index)
                    description: "Description of the row"
                }
            }
        }
    }
}

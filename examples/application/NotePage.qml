import org.noven.vantile.formcard as FormCard

FormCard.FormCardPage {
    title: "Note"

    FormCard.FormHeader {
        title: "Note"
    }

    FormCard.FormCard {
        FormCard.FormTextFieldDelegate {
            objectName: "titleRow"
            label: "Title"
            placeholderText: "Untitled"
        }

        FormCard.FormDelegateSeparator {}

        FormCard.FormSwitchDelegate {
            objectName: "pinnedRow"
            text: "Pinned"
        }

        FormCard.FormDelegateSeparator {}

        FormCard.FormComboBoxDelegate {
            objectName: "colourRow"
            text: "Colour"
            model: ["Yellow", "Blue", "Green"]
            currentIndex: 0
        }
    }
}

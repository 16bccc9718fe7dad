import org.noven.vantile.formcard as FormCard

FormCard.FormCardPage {
    FormCard.FormHeader {
        title: "Start-up"
    }

    FormCard.FormCard {
        FormCard.FormSwitchDelegate {
            text: "Open the last note"
            checked: true
        }
    }
}

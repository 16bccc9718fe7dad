import QtQml
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.formcard.templates as Templates

// The types ConfigurationSearch tests pages and their rows against. Loading this document loads
// theirs, which the first test would otherwise load while the first indexed page waits.
QtObject {
    property FormCard.FormCardPage formCardPage
    property FormCard.AboutPage aboutPage
    property FormCard.AboutNovenPage aboutNovenPage
    property Templates.FormCard card
    property Templates.FormHeader header
    property FormCard.FormSectionText sectionText
    property FormCard.AbstractFormDelegate abstractDelegate
    property FormCard.FormCheckDelegate checkDelegate
    property FormCard.FormRadioDelegate radioDelegate
    property FormCard.FormSwitchDelegate switchDelegate
    property FormCard.FormRadioSelectorDelegate radioSelectorDelegate
}

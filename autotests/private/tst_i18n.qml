import QtQuick
import QtTest
import org.noven.lingo
import org.noven.vantile.private

// Runs with the German catalogues of catalogues/ (LANGUAGE=de): the set's domain "vantile6"
// and the application's domain "vantiletest", which translates the same keys differently.
TestCase {
    name: "I18n"

    NI18nContext {
        id: applicationContext
        translationDomain: "vantiletest"
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_domain() {
        compare(I18n.translationDomain, "vantile6")
    }

    function test_untranslated_data() {
        return [
            { tag: "two values", actual: I18n.i18n("%1/%2", 5, 12), expected: "5/12" },
            { tag: "with context", actual: I18n.i18nc("@label", "Hello %1", "world"), expected: "Hello world" },
            { tag: "order by number", actual: I18n.i18n("%2 before %1", "a", "b"), expected: "b before a" },
            { tag: "values not rescanned", actual: I18n.i18n("%1 and %2", "%2", "x"), expected: "%2 and x" },
            { tag: "missing value", actual: I18n.i18n("%1 of %2", 3), expected: "3 of %2" },
            { tag: "fraction", actual: I18n.i18n("%1 MB", 2.5), expected: "2.5 MB" },
            { tag: "whole number", actual: I18n.i18n("%1 items", 12.0), expected: "12 items" },
            { tag: "no text", actual: I18n.i18n(""), expected: "" },
            // "Open" has an entry only without a context.
            { tag: "other context", actual: I18n.i18nc("@info:tooltip", "Open"), expected: "Open" },
        ]
    }

    function test_untranslated(data) {
        compare(data.actual, data.expected)
    }

    function test_translated_data() {
        return [
            { tag: "no context", actual: I18n.i18n("Open"), expected: "Öffnen" },
            { tag: "button", actual: I18n.i18nc("@action:button", "Close"), expected: "Schließen" },
            { tag: "window title", actual: I18n.i18nc("@title:window", "Close"), expected: "Fenster schließen" },
            { tag: "context needed", actual: I18n.i18n("Close"), expected: "Close" },
            { tag: "reordered placeholders", actual: I18n.i18n("Using %1 and built against %2", "6.4.2", "6.4.0"),
              expected: "Gebaut gegen 6.4.0, läuft mit 6.4.2" },
        ]
    }

    function test_translated(data) {
        compare(data.actual, data.expected)
    }

    function test_applicationDomain() {
        // The application's catalogue is found...
        compare(applicationContext.i18n("Quit"), "Verlassen")
        compare(applicationContext.i18n("Open"), "Aufmachen")
        compare(applicationContext.i18nc("@action:button", "Close"), "Zumachen")
        // ...and does not change the set's texts.
        compare(I18n.i18n("Quit"), "Quit")
        compare(I18n.i18n("Open"), "Öffnen")
        compare(I18n.i18nc("@action:button", "Close"), "Schließen")
    }

    function test_plural_data() {
        return [
            { tag: "translated, one", actual: I18n.i18np("License", "Licenses", 1), expected: "Lizenz" },
            { tag: "translated, two", actual: I18n.i18np("License", "Licenses", 2), expected: "Lizenzen" },
            { tag: "translated, none", actual: I18n.i18np("License", "Licenses", 0), expected: "Lizenzen" },
            { tag: "untranslated, one", actual: I18n.i18np("%1 apple", "%1 apples", 1), expected: "1 apple" },
            { tag: "untranslated, three", actual: I18n.i18np("%1 apple", "%1 apples", 3), expected: "3 apples" },
            { tag: "untranslated, none", actual: I18n.i18np("%1 apple", "%1 apples", 0), expected: "0 apples" },
            { tag: "further values", actual: I18n.i18np("%1 file in %2", "%1 files in %2", 2, "Music"),
              expected: "2 files in Music" },
        ]
    }

    function test_plural(data) {
        compare(data.actual, data.expected)
    }
}

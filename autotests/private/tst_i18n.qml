import QtQuick
import QtTest
import org.noven.vantile.private

TestCase {
    name: "I18n"

    function init() {
        failOnWarning(/.?/)
    }

    function test_placeholders() {
        compare(I18n.i18n("%1/%2", 5, 12), "5/12")
        compare(I18n.i18nc("@label", "Hello %1", "world"), "Hello world")
        compare(I18n.i18np("License", "Licenses", 1), "License")
        compare(I18n.i18np("License", "Licenses", 2), "Licenses")
        compare(I18n.translationDomain, "vantile6")
    }
}

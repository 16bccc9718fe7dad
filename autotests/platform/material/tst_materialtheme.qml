import QtQuick
import QtTest
import org.noven.tessera.platform as Platform

// Under Material the framework's Theme of a QML item comes from the theme definition of
// fixtures/valid; under the default style the framework keeps its own colours.
TestCase {
    id: testCase
    name: "MaterialTheme"

    readonly property bool material: vantileLook === "Material"
    readonly property color definitionText: "#733434"

    Item {
        id: plain
        readonly property color text: Platform.Theme.textColor
        readonly property color highlight: Platform.Theme.highlightColor
    }

    Item {
        id: view
        Platform.Theme.colorSet: Platform.Theme.View
        Platform.Theme.inherit: false
        readonly property color text: Platform.Theme.textColor
        readonly property color background: Platform.Theme.backgroundColor
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_definitionColours() {
        compare(Qt.colorEqual(plain.text, "#733434"), material)
        compare(Qt.colorEqual(plain.highlight, "#d95088"), material)
        compare(Qt.colorEqual(view.text, "#3b2db2"), material)
        compare(Qt.colorEqual(view.background, "#cf50d9"), material)
        compare(plain.Platform.Theme.supportsIconColoring, material)
    }

    function test_disabledItemIsTonedDown() {
        if (!material)
            skip("the definition is only read under Material")
        plain.enabled = false
        const tinted = { h: plain.text.hsvHue, s: plain.text.hsvSaturation, v: plain.text.hsvValue }
        plain.enabled = true
        fuzzyCompare(tinted.h, definitionText.hsvHue, 0.01)
        fuzzyCompare(tinted.s, definitionText.hsvSaturation * 0.5, 0.01)
        fuzzyCompare(tinted.v, definitionText.hsvValue * 0.8, 0.01)
        verify(Qt.colorEqual(plain.text, definitionText))
    }
}

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.noven.vantile.statefulapp.private

TestCase {
    id: testCase

    name: "KeySequenceItem"
    when: windowShown
    width: 500
    height: 300
    visible: true

    function init() {
        failOnWarning(/.?/)
        const window = testCase.Window.window
        window.requestActivate()
        tryVerify(() => window.active)
    }

    Component {
        id: fixtureComponent

        ColumnLayout {
            property alias item: item
            property alias other: other
            property alias modified: modifiedSpy
            width: testCase.width

            KeySequenceItem {
                id: item
                label: "Shortcut:"
                // One chord per capture keeps the recordings short.
                multiKeyShortcutsAllowed: false
            }
            QQC2.TextField {
                id: other
            }
            SignalSpy {
                id: modifiedSpy
                target: item
                signalName: "keySequenceModified"
            }
        }
    }

    function makeFixture(properties) {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        verify(fixture)
        for (const name in properties) {
            fixture.item[name] = properties[name]
        }
        waitForRendering(fixture)
        return fixture
    }

    function helperOf(item) {
        return findChild(item, "keySequenceHelper")
    }

    function textOf(item) {
        return helperOf(item).keySequenceNativeText(item.keySequence)
    }

    function nativeText(item, portable) {
        return helperOf(item).keySequenceNativeText(portable)
    }

    function test_label_data() {
        return [
            {tag: "text", label: "Shortcut:", visible: true},
            {tag: "empty", label: "", visible: false},
        ]
    }

    function test_label(data) {
        const fixture = makeFixture({label: data.label})
        const label = fixture.item.contentItem.children[0]
        verify(label instanceof QQC2.Label)
        compare(label.text, data.label)
        compare(label.visible, data.visible)
    }

    function test_captureText_data() {
        return [
            {tag: "empty", sequence: "", recording: false, text: " None "},
            {tag: "empty while recording", sequence: "", recording: true, text: " Input ... "},
            {tag: "sequence", sequence: "Ctrl+Shift+A", recording: false, text: " %1 "},
            {tag: "ampersand", sequence: "Alt+&", recording: false, text: " %1 ", doubled: true},
        ]
    }

    function test_captureText(data) {
        const fixture = makeFixture({keySequence: data.sequence})
        const button = findChild(fixture.item, "captureButton")
        if (data.recording) {
            fixture.item.startCapturing()
            verify(helperOf(fixture.item).isRecording)
        }
        let expected = data.text
        if (data.sequence.length > 0) {
            const shown = nativeText(fixture.item, data.sequence)
            expected = expected.arg(data.doubled ? shown.replace(/&/g, "&&") : shown)
        }
        compare(button.text, expected)
        if (data.doubled) {
            verify(button.text.includes("&&"))
        }
    }

    function test_captureThroughKeys() {
        const fixture = makeFixture({keySequence: "Ctrl+Alt+K"})
        const item = fixture.item
        const button = findChild(item, "captureButton")
        mouseClick(button)
        verify(button.checked)
        verify(button.activeFocus)
        verify(helperOf(item).isRecording)
        compare(item.__previousSequence, nativeText(item, "Ctrl+Alt+K"))
        compare(helperOf(item).window, testCase.Window.window)
        keyClick(Qt.Key_J, Qt.ControlModifier | Qt.AltModifier)
        tryCompare(helperOf(item), "isRecording", false)
        compare(textOf(item), nativeText(item, "Ctrl+Alt+J"))
        compare(fixture.modified.count, 1)
        verify(!button.checked)
    }

    function test_copyRefused_data() {
        return [
            {tag: "one chord", previous: "Ctrl+Alt+K"},
            {tag: "two chords", previous: "Ctrl+Alt+K, Ctrl+Alt+L"},
            {tag: "empty", previous: ""},
        ]
    }

    // The platform's copy shortcut stays where it is; the row keeps what it had.
    function test_copyRefused(data) {
        const fixture = makeFixture({keySequence: data.previous})
        const item = fixture.item
        item.startCapturing()
        keyClick(Qt.Key_C, Qt.ControlModifier)
        tryCompare(helperOf(item), "isRecording", false)
        compare(textOf(item), nativeText(item, data.previous))
        compare(fixture.modified.count, 1)
        verify(!findChild(item, "captureButton").checked)
    }

    function test_copyTakenWithoutCheck() {
        const fixture = makeFixture({keySequence: "Ctrl+Alt+K", checkForConflictsAgainst: KeySequenceHelper.None})
        const item = fixture.item
        compare(helperOf(item).checkAgainstShortcutTypes, KeySequenceHelper.None)
        item.startCapturing()
        keyClick(Qt.Key_C, Qt.ControlModifier)
        tryCompare(helperOf(item), "isRecording", false)
        compare(textOf(item), nativeText(item, "Ctrl+C"))
        compare(fixture.modified.count, 1)
    }

    function test_cancel_data() {
        return [
            {tag: "button", byButton: true},
            {tag: "focus loss", byButton: false},
        ]
    }

    function test_cancel(data) {
        const fixture = makeFixture({keySequence: "Ctrl+Alt+K"})
        const item = fixture.item
        const capture = findChild(item, "captureButton")
        const clear = findChild(item, "clearButton")
        const cancel = findChild(item, "cancelButton")
        verify(!cancel.visible)
        verify(clear.visible)
        item.startCapturing()
        verify(cancel.visible)
        verify(!clear.visible)
        if (data.byButton) {
            mouseClick(cancel)
        } else {
            fixture.other.forceActiveFocus()
        }
        verify(!helperOf(item).isRecording)
        verify(!capture.checked)
        compare(textOf(item), nativeText(item, "Ctrl+Alt+K"))
        compare(fixture.modified.count, 0)
        verify(!cancel.visible)
        verify(clear.visible)
    }

    function test_clearButton() {
        const fixture = makeFixture({keySequence: "Ctrl+Alt+K"})
        const item = fixture.item
        const clear = findChild(item, "clearButton")
        compare(clear.icon.name, Qt.application.layoutDirection === Qt.LeftToRight
                ? "edit-clear-locationbar-rtl" : "edit-clear-locationbar-ltr")
        compare(clear.display, QQC2.AbstractButton.IconOnly)
        compare(clear.text, "Clear Key Sequence")
        verify(clear.enabled)
        mouseClick(clear)
        compare(textOf(item), "")
        compare(fixture.modified.count, 1)
        verify(!clear.enabled)

        item.showClearButton = false
        verify(!clear.visible)
    }

    function test_cancelButtonHidden() {
        const fixture = makeFixture({showCancelButton: false})
        fixture.item.startCapturing()
        verify(helperOf(fixture.item).isRecording)
        verify(!findChild(fixture.item, "cancelButton").visible)
    }

    // A take-over waits 200 ms; a second one within that time replaces the first.
    function test_stealStandardShortcut() {
        const fixture = makeFixture({keySequence: "Ctrl+Alt+K"})
        const item = fixture.item
        const started = Date.now()
        item.stealStandardShortcut("Ctrl+C")
        item.stealStandardShortcut("Ctrl+V")
        compare(textOf(item), nativeText(item, "Ctrl+Alt+K"))
        fixture.modified.wait(5000)
        verify(Date.now() - started >= 180)
        compare(textOf(item), nativeText(item, "Ctrl+V"))
        compare(fixture.modified.count, 1)
    }

    function test_forwardedSignals() {
        const fixture = makeFixture({})
        const item = fixture.item
        const errors = createTemporaryObject(spyComponent, testCase, {target: item, signalName: "errorOccurred"})
        const steals = createTemporaryObject(spyComponent, testCase, {target: item, signalName: "showStealStandardShortcutDialog"})
        helperOf(item).errorOccurred("Title", "Message")
        compare(errors.count, 1)
        compare(errors.signalArguments[0][0], "Title")
        compare(errors.signalArguments[0][1], "Message")
        helperOf(item).showStealStandardShortcutDialog("Conflict", "Taken", "Ctrl+C")
        compare(steals.count, 1)
        compare(steals.signalArguments[0][1], "Taken")
        compare(nativeText(item, steals.signalArguments[0][2]), nativeText(item, "Ctrl+C"))
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}

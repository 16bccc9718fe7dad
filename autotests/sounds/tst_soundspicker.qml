import QtQuick
import QtMultimedia
import QtTest
import org.noven.vantile.sounds

TestCase {
    id: testCase

    name: "SoundsPicker"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: pickerComponent

        SoundsPicker {
            width: 300
            height: 300
        }
    }

    Component {
        id: modelComponent

        SoundsModel {}
    }

    // The media back end reports once that it finds no sound server; that is no fault here.
    function initTestCase() {
        const picker = createTemporaryObject(pickerComponent, testCase)
        verify(picker.audioPlayer.audioOutput)
    }

    function init() {
        failOnWarning(/.?/)
    }

    function createPicker(properties) {
        const picker = createTemporaryObject(pickerComponent, testCase, properties || {})
        verify(picker)
        tryVerify(() => picker.count === 0 || picker.itemAtIndex(0) !== null)
        return picker
    }

    function names(picker) {
        const result = []
        for (let i = 0; i < picker.count; ++i)
            result.push(picker.itemAtIndex(i).text)
        return result.sort()
    }

    function test_defaults() {
        const picker = createPicker()
        verify(picker.notification)
        compare(picker.theme, "freedesktop")
        compare(picker.model.theme, "freedesktop")
        verify(picker.model.notification)
        compare(names(picker), ["bell", "complete", "message"])
        verify(picker.audioPlayer instanceof MediaPlayer)
        compare(String(picker.audioPlayer.source), picker.selectedUrl)
    }

    // The model alone keeps its own theme.
    function test_modelDefaults() {
        const model = createTemporaryObject(modelComponent, testCase)
        compare(model.theme, "meridian-mobile")
        verify(!model.notification)
        compare(model.rowCount(), 1)
    }

    function test_notification() {
        const picker = createPicker()
        picker.notification = false
        verify(!picker.model.notification)
        tryCompare(picker, "count", 1)
        compare(names(picker), ["phone"])
        // The chosen sound follows the new listing.
        verify(picker.selectedUrl.endsWith("/ringtone/phone.oga"))
    }

    function test_theme() {
        const picker = createPicker()
        picker.theme = "meridian-mobile"
        compare(picker.model.theme, "meridian-mobile")
        // No notification folder there: everything of the theme is listed.
        tryCompare(picker, "count", 1)
        compare(names(picker), ["meridian"])
    }

    // Before any click the chosen sound is the current row's.
    function test_selectedUrlFollowsCurrentRow() {
        const picker = createPicker()
        compare(picker.currentIndex, 0)
        compare(picker.selectedUrl, picker.model.initialSourceUrl(0))
        verify(picker.selectedUrl.startsWith("file:///"))
        picker.currentIndex = 2
        compare(picker.selectedUrl, picker.model.initialSourceUrl(2))
        picker.currentIndex = -1
        compare(picker.selectedUrl, "")
    }

    function test_checkIcon() {
        const picker = createPicker()
        picker.currentIndex = 1
        for (let i = 0; i < picker.count; ++i)
            compare(picker.itemAtIndex(i).icon.name, i === 1 ? "object-select-symbolic" : "")
    }

    // A click picks the row's sound and plays it; the next click pauses it. The current row
    // stays, and the chosen sound no longer follows it.
    function test_clickPlaysAndPauses() {
        const picker = createPicker()
        const player = picker.audioPlayer
        const row = picker.itemAtIndex(2)
        const url = picker.model.initialSourceUrl(2)
        // The fixture's sounds cannot be decoded; the player reports that.
        mouseClick(row)
        compare(picker.selectedUrl, url)
        compare(String(player.source), url)
        compare(picker.currentIndex, 0)
        tryCompare(player, "playbackState", MediaPlayer.PlayingState)
        mouseClick(row)
        tryCompare(player, "playbackState", MediaPlayer.PausedState)
        picker.currentIndex = 1
        compare(picker.selectedUrl, url)
    }
}

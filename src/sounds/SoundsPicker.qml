pragma ComponentBehavior: Bound

import QtQuick
import QtMultimedia
import org.noven.vantile.delegates
import org.noven.vantile.sounds

/*!
  A list of the sounds of a sound theme: a click picks a sound and plays it, the next click
  on a playing sound pauses it.

  \deprecated since 1.14.1
*/
ListView {
    id: picker

    // The URL of the chosen sound; follows the current row until the first click.
    property string selectedUrl: picker.__urlOfRow(picker.currentIndex, picker.count, soundsModel.theme, soundsModel.notification)

    // The count, theme and kind are arguments only so that the URL is read again when the
    // model lists anew.
    function __urlOfRow(row, count, theme, notification) {
        return soundsModel.initialSourceUrl(row)
    }
    // Notification sounds when true, ringtones when false.
    property bool notification: true
    property alias theme: soundsModel.theme
    property alias audioPlayer: audioPlayer

    model: SoundsModel {
        id: soundsModel

        notification: picker.notification
        theme: "freedesktop"
    }

    delegate: RoundedItemDelegate {
        required property string ringtoneName
        required property url sourceUrl
        required property int index

        width: ListView.view.width
        text: ringtoneName
        icon.name: ListView.isCurrentItem ? "object-select-symbolic" : ""

        onClicked: {
            picker.selectedUrl = sourceUrl
            if (audioPlayer.playbackState === MediaPlayer.PlayingState)
                audioPlayer.pause()
            else
                audioPlayer.play()
        }
    }

    MediaPlayer {
        id: audioPlayer

        source: picker.selectedUrl
        audioOutput: AudioOutput {}
    }
}

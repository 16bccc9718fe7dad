import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtMultimedia
import org.noven.tessera as Tessera
import org.noven.vantile.private as Private

// One video, centred and fitted to the page, with a control bar that shows while the pointer
// is over it. Without a source it offers a download and shows its progress. Playing, pausing
// and downloading go through actions that an application may replace.
Item {
    id: root

    // Empty while the video is not available, e.g. not downloaded yet.
    required property string source
    // Shown while the video has no source.
    required property string tempSource
    required property real sourceWidth
    required property real sourceHeight
    // Read by a containing view from its current page.
    required property string caption
    // The page's row in the list view that holds it, as the view gives it.
    property int index: -1

    readonly property int type: AlbumModelItem.Video
    // Kept for compatibility; has no effect.
    property bool autoLoad: false
    // Start playing on its own once a source arrives while this is the list's current page.
    property bool autoPlay: false

    property DownloadAction downloadAction: DownloadAction {
        onTriggered: video.play()
    }
    property Tessera.Action playAction: Tessera.Action {
        text: Private.I18n.i18nc("@action:button", "Play")
        icon.name: "media-playback-start"
        onTriggered: video.play()
    }
    property Tessera.Action pauseAction: Tessera.Action {
        text: Private.I18n.i18nc("@action:button", "Pause")
        icon.name: "media-playback-pause"
        onTriggered: video.pause()
    }

    readonly property alias playbackState: video.playbackState
    // Space kept free around the video when its size is computed.
    property var padding: Tessera.Units.largeSpacing
    property var scaleFactor: 1

    // A right click on the video, or a long press on it on a touch screen.
    signal itemRightClicked()
    // A left click anywhere on the page with a pointing device; never from a touch screen.
    signal backgroundClicked()

    function play() {
        video.play();
    }

    function pause() {
        video.pause();
    }

    // hh:mm:ss of a time in milliseconds; the hours may have more digits.
    function getTimeString(timeMilliseconds) {
        const hours = Math.floor(timeMilliseconds / 3600000);
        const minutes = Math.floor((timeMilliseconds % 3600000) / 60000);
        const seconds = Math.floor((timeMilliseconds % 60000) / 1000);
        return formatTimer(hours) + ":" + formatTimer(minutes) + ":" + formatTimer(seconds);
    }

    function formatTimer(time) {
        return (time < 10 ? "0" : "") + time;
    }

    clip: true

    // A paused video needs no stop: its player's own teardown ends it, and stopping a paused
    // player right before destroying it corrupts memory in Qt 6.4's FFmpeg back end.
    Component.onDestruction: {
        if (video.playbackState === MediaPlayer.PlayingState) {
            video.stop();
        }
    }

    Video {
        id: video

        readonly property size resolution: {
            const value = metaData.value(MediaMetaData.Resolution);
            return value ? value : Qt.size(0, 0);
        }
        readonly property bool hoveredByPointer: videoHover.hovered || volumeButton.hovered || volumeSlider.hovered
                                                 || volumePopupHover.hovered

        anchors.centerIn: parent
        width: root.sourceWidth > 0 ? Math.min(root.sourceWidth, root.width - 2 * root.padding)
             : resolution.width > 0 ? Math.min(resolution.width, root.width - 2 * root.padding)
             : 0
        height: root.sourceHeight > 0 ? Math.min(root.sourceHeight, root.height - 2 * root.padding)
              : resolution.height > 0 ? Math.min(resolution.height, root.height - 2 * root.padding)
              : 0
        source: root.source
        clip: true

        onSourceChanged: {
            const view = root.ListView.view;
            if (source.toString().length > 0 && root.autoPlay && view && root.index === view.currentIndex
                && root.playAction) {
                root.playAction.trigger();
            }
        }
        onHoveredByPointerChanged: {
            if (!hoveredByPointer) {
                controlsTimer.restart();
            }
        }

        Behavior on width {
            NumberAnimation {
                duration: Tessera.Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
        Behavior on height {
            NumberAnimation {
                duration: Tessera.Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }

        transform: Scale {
            origin.x: video.width / 2
            origin.y: video.height / 2
            xScale: root.scaleFactor
            yScale: root.scaleFactor

            Behavior on xScale {
                NumberAnimation {
                    duration: Tessera.Units.longDuration
                    easing.type: Easing.InOutCubic
                }
            }
            Behavior on yScale {
                NumberAnimation {
                    duration: Tessera.Units.longDuration
                    easing.type: Easing.InOutCubic
                }
            }
        }

        Image {
            id: tempImage

            anchors.centerIn: parent
            width: root.sourceWidth > 0 || video.resolution.width > 0 ? root.sourceWidth : implicitWidth
            height: root.sourceHeight > 0 || video.resolution.height > 0 ? root.sourceHeight : implicitHeight
            source: root.tempSource
            visible: root.tempSource.length > 0 && status === Image.Ready && root.source.length === 0
        }

        QQC2.ProgressBar {
            anchors.centerIn: parent
            width: video.width * 0.8
            from: 0
            to: 100
            value: root.downloadAction ? root.downloadAction.progress : 0
            visible: root.downloadAction !== null && root.downloadAction.started && !root.downloadAction.completed
        }

        QQC2.ToolButton {
            objectName: "downloadButton"
            anchors.centerIn: parent
            display: QQC2.AbstractButton.IconOnly
            icon.width: Tessera.Units.iconSizes.large
            icon.height: Tessera.Units.iconSizes.large
            action: root.downloadAction
            visible: root.source.length === 0 && root.downloadAction !== null && !root.downloadAction.started
        }

        QQC2.Control {
            id: controlBar

            objectName: "controlBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: video.hoveredByPointer || controlsTimer.running

            background: Tessera.ShadowedRectangle {
                radius: Tessera.Units.cornerRadius
                color: Tessera.Theme.backgroundColor
                opacity: 0.8
                border.width: 1
                border.color: Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor,
                                                                     Tessera.Theme.textColor,
                                                                     Tessera.Theme.frameContrast)
                shadow.xOffset: 0
                shadow.yOffset: 4
                shadow.color: Qt.rgba(0, 0, 0, 0.3)
                shadow.size: 8
            }

            // Held by properties of their own, so that the video's hover state can name the
            // volume controls.
            readonly property RowLayout __controls: RowLayout {
                QQC2.ToolButton {
                    readonly property bool playing: video.playbackState === MediaPlayer.PlayingState

                    objectName: "playPauseButton"
                    z: 1
                    display: QQC2.AbstractButton.IconOnly
                    action: playing ? root.pauseAction : root.playAction
                    icon.name: playing ? "media-playback-pause" : "media-playback-start"
                }

                QQC2.Slider {
                    objectName: "seekSlider"
                    from: 0
                    to: video.duration
                    value: video.position
                    Layout.fillWidth: true
                    onMoved: video.seek(value)
                }

                QQC2.Label {
                    objectName: "timeLabel"
                    text: root.getTimeString(video.position) + "/" + root.getTimeString(video.duration)
                }

                QQC2.ToolButton {
                    id: volumeButton

                    // The volume a click restores; follows the video until the slider is moved.
                    property real unmuteVolume: video.volume

                    objectName: "volumeButton"
                    display: QQC2.AbstractButton.IconOnly
                    icon.name: video.volume <= 0 ? "player-volume-muted" : "player-volume"
                    text: Private.I18n.i18nc("@action:button", "Volume")

                    QQC2.ToolTip.text: text
                    QQC2.ToolTip.visible: hovered
                    QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
                    QQC2.ToolTip.timeout: Tessera.Units.toolTipDelay

                    onHoveredChanged: {
                        if (!hovered) {
                            popupTimer.restart();
                        }
                    }
                    onClicked: {
                        if (video.volume > 0) {
                            video.volume = 0;
                        } else {
                            video.volume = unmuteVolume === 0 ? 1 : unmuteVolume;
                        }
                    }

                    QQC2.Popup {
                        id: volumePopup

                        objectName: "volumePopup"
                        y: -height
                        width: volumeButton.width
                        padding: Tessera.Units.smallSpacing
                        focus: true
                        closePolicy: QQC2.Popup.NoAutoClose
                        visible: volumeButton.hovered || volumePopupHover.hovered || volumeSlider.hovered
                                 || popupTimer.running

                        background: Tessera.ShadowedRectangle {
                            radius: Tessera.Units.cornerRadius
                            color: Tessera.Theme.backgroundColor
                            opacity: 0.8
                            border.width: 1
                            border.color: Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor,
                                                                                 Tessera.Theme.textColor,
                                                                                 Tessera.Theme.frameContrast)
                            shadow.xOffset: 0
                            shadow.yOffset: 4
                            shadow.color: Qt.rgba(0, 0, 0, 0.3)
                            shadow.size: 8
                        }

                        readonly property Item __content: Item {
                            implicitWidth: volumeSlider.implicitWidth
                            implicitHeight: volumeSlider.implicitHeight

                            HoverHandler {
                                id: volumePopupHover
                                onHoveredChanged: {
                                    if (!hovered) {
                                        popupTimer.restart();
                                    }
                                }
                            }

                            QQC2.Slider {
                                id: volumeSlider

                                objectName: "volumeSlider"
                                anchors.centerIn: parent
                                orientation: Qt.Vertical
                                implicitHeight: Tessera.Units.gridUnit * 7
                                padding: 0
                                from: 0
                                to: 1
                                value: video.volume
                                onHoveredChanged: {
                                    if (!hovered) {
                                        popupTimer.restart();
                                    }
                                }
                                onMoved: {
                                    video.volume = value;
                                    volumeButton.unmuteVolume = value;
                                }
                            }
                        }

                        contentItem: __content
                    }
                }
            }

            contentItem: __controls
        }

        HoverHandler {
            id: videoHover
        }

        TapHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
            acceptedButtons: Qt.RightButton
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: root.itemRightClicked()
        }

        TapHandler {
            acceptedDevices: PointerDevice.TouchScreen
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onLongPressed: root.itemRightClicked()
        }
    }

    Timer {
        id: controlsTimer
        interval: 1000
    }

    Timer {
        id: popupTimer
        interval: 500
    }

    TapHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
        acceptedButtons: Qt.LeftButton
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.backgroundClicked()
    }
}

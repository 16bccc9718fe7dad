import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// One still or animated image, centred and fitted to the page, turned in quarter turns and
// zoomed about its centre. A temporary image and a busy indicator stand in while it loads.
Item {
    id: root

    required property string source
    required property real sourceWidth
    required property real sourceHeight
    required property string tempSource
    // Read by a containing view from its current page.
    required property string caption

    readonly property int type: AlbumModelItem.Image
    // Space kept free around the image when its largest size is computed.
    property var padding: Tessera.Units.largeSpacing
    property var scaleFactor: 1
    property int rotationAngle: 0

    // A right click on the image, or a long press on it on a touch screen.
    signal itemRightClicked()
    // A left click anywhere on the page with a pointing device; never from a touch screen.
    signal backgroundClicked()

    function play() {
        image.paused = false;
    }

    function pause() {
        image.paused = true;
    }

    clip: true

    AnimatedImage {
        id: image

        // The box before any turn.
        readonly property real uprightWidth: Math.min(root.sourceWidth > 0 ? root.sourceWidth : sourceSize.width,
                                                      root.width - 2 * root.padding)
        readonly property real uprightHeight: Math.min(root.sourceHeight > 0 ? root.sourceHeight : sourceSize.height,
                                                       root.height - 2 * root.padding)
        readonly property bool quarterTurned: root.rotationAngle % 180 !== 0

        anchors.centerIn: parent
        width: quarterTurned ? uprightHeight : uprightWidth
        height: quarterTurned ? uprightWidth : uprightHeight
        source: root.source
        fillMode: Image.PreserveAspectFit
        clip: true
        autoTransform: true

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

        transform: [
            Rotation {
                origin.x: image.width / 2
                origin.y: image.height / 2
                angle: root.rotationAngle

                Behavior on angle {
                    RotationAnimation {
                        duration: Tessera.Units.longDuration
                        easing.type: Easing.InOutCubic
                    }
                }
            },
            Scale {
                origin.x: image.width / 2
                origin.y: image.height / 2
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
        ]

        Image {
            id: tempImage

            anchors.centerIn: parent
            width: root.sourceWidth > 0 || image.sourceSize.width > 0 ? root.sourceWidth : implicitWidth
            height: root.sourceHeight > 0 || image.sourceSize.height > 0 ? root.sourceHeight : implicitHeight
            source: root.tempSource
            visible: root.tempSource.length > 0 && status === Image.Ready && image.status !== Image.Ready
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

    QQC2.BusyIndicator {
        anchors.centerIn: parent
        visible: image.status !== Image.Ready && tempImage.status !== Image.Ready
        running: visible
    }

    TapHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
        acceptedButtons: Qt.LeftButton
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.backgroundClicked()
    }
}

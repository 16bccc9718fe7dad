import QtQuick

// A rectangle with a radius per corner, an inner border and a soft shadow. The shadow is
// built from stacked translucent boxes, so it shows with every scene graph backend.
//
// While the corners share one radius, the body and the shadow are plain rectangles; the path
// items of differing radii are only made when a rectangle has them.
Item {
    id: root

    property color color: "white"
    property real radius: 0
    readonly property BorderGroup border: BorderGroup {}
    readonly property CornersGroup corners: CornersGroup {}
    readonly property ShadowGroup shadow: ShadowGroup {}

    // Effective radius of each corner: its own when set, else radius; at most half a side.
    readonly property real __limit: Math.max(0, Math.min(width, height) / 2)
    readonly property real __topLeft: Math.min(__limit, corners.topLeftRadius >= 0 ? corners.topLeftRadius : radius)
    readonly property real __topRight: Math.min(__limit, corners.topRightRadius >= 0 ? corners.topRightRadius : radius)
    readonly property real __bottomLeft: Math.min(__limit, corners.bottomLeftRadius >= 0 ? corners.bottomLeftRadius : radius)
    readonly property real __bottomRight: Math.min(__limit, corners.bottomRightRadius >= 0 ? corners.bottomRightRadius : radius)
    // Corners that all follow radius are equal without comparing them: such a rectangle never
    // takes the path on its way through the intermediate states of a resize.
    readonly property bool __uniform: (corners.topLeftRadius < 0 && corners.topRightRadius < 0
                                       && corners.bottomLeftRadius < 0 && corners.bottomRightRadius < 0)
                                      || (__topLeft === __topRight && __topLeft === __bottomLeft
                                          && __topLeft === __bottomRight)

    // One layer per two pixels of spread: finer steps do not show in a soft shadow.
    readonly property int __shadowSteps: shadow.size > 0 && shadow.color.a > 0 ? Math.min(8, Math.ceil(shadow.size / 2)) : 0
    // Together the layers reach the shadow's alpha (at most 0.9, so that even an opaque shadow
    // fades out) where all of them overlap.
    readonly property color __shadowLayerColor: __shadowSteps > 0
        ? Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b,
                  1 - Math.pow(1 - Math.min(0.9, shadow.color.a), 1 / __shadowSteps))
        : "transparent"

    // The shadow layers grow outwards by equal steps; their stack fades towards the edge. They
    // follow the rectangle's size through anchors alone, so that a resize evaluates no binding.
    Item {
        id: shadowArea

        anchors.fill: parent
        anchors.leftMargin: root.shadow.xOffset
        anchors.rightMargin: -root.shadow.xOffset
        anchors.topMargin: root.shadow.yOffset
        anchors.bottomMargin: -root.shadow.yOffset

        Repeater {
            model: root.__uniform ? root.__shadowSteps : 0

            Rectangle {
                required property int index

                anchors.fill: parent
                anchors.margins: -root.shadow.size * (index + 1) / root.__shadowSteps
                color: root.__shadowLayerColor
                radius: root.__topLeft - anchors.margins
                antialiasing: true
            }
        }

        Repeater {
            model: root.__uniform ? 0 : root.__shadowSteps

            RoundedBox {
                required property int index
                readonly property real spread: root.shadow.size * (index + 1) / root.__shadowSteps

                anchors.fill: parent
                anchors.margins: -spread
                color: root.__shadowLayerColor
                topLeftRadius: root.__topLeft + spread
                topRightRadius: root.__topRight + spread
                bottomLeftRadius: root.__bottomLeft + spread
                bottomRightRadius: root.__bottomRight + spread
                multisample: false
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.__uniform
        antialiasing: true
        color: root.color
        radius: root.__topLeft
        border.width: root.border.width
        border.color: root.border.color
    }

    Loader {
        anchors.fill: parent
        active: !root.__uniform

        sourceComponent: RoundedBox {
            color: root.color
            borderWidth: root.border.width
            borderColor: root.border.color
            topLeftRadius: root.__topLeft
            topRightRadius: root.__topRight
            bottomLeftRadius: root.__bottomLeft
            bottomRightRadius: root.__bottomRight
        }
    }
}

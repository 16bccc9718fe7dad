import QtQuick

// A rectangle with a radius per corner, an inner border and a soft shadow. The shadow is
// built from stacked translucent boxes, so it shows with every scene graph backend.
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

    readonly property int __shadowSteps: shadow.size > 0 && shadow.color.a > 0 ? Math.min(16, Math.ceil(shadow.size)) : 0

    Repeater {
        model: root.__shadowSteps
        RoundedBox {
            // The layers grow outwards by equal steps; their stack fades towards the edge.
            readonly property real spread: root.shadow.size * (index + 1) / root.__shadowSteps
            x: root.shadow.xOffset - spread
            y: root.shadow.yOffset - spread
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            // Together the layers reach the shadow's alpha (at most 0.9, so that even an
            // opaque shadow fades out) where all of them overlap.
            color: Qt.rgba(root.shadow.color.r, root.shadow.color.g, root.shadow.color.b,
                           1 - Math.pow(1 - Math.min(0.9, root.shadow.color.a), 1 / root.__shadowSteps))
            topLeftRadius: root.__topLeft + spread
            topRightRadius: root.__topRight + spread
            bottomLeftRadius: root.__bottomLeft + spread
            bottomRightRadius: root.__bottomRight + spread
            multisample: false
        }
    }

    RoundedBox {
        anchors.fill: parent
        color: root.color
        borderWidth: root.border.width
        borderColor: root.border.color
        topLeftRadius: root.__topLeft
        topRightRadius: root.__topRight
        bottomLeftRadius: root.__bottomLeft
        bottomRightRadius: root.__bottomRight
    }
}

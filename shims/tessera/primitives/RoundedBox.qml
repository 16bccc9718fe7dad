import QtQuick
import QtQuick.Shapes

// A filled box with its own radius per corner and an inner border. Equal radii take the
// plain rectangle; differing radii a path.
Item {
    id: root

    property color color: "white"
    property real borderWidth: 0
    property color borderColor: "black"
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0
    // Multisampled edges of a path; the soft shadow layers do without.
    property bool multisample: true

    readonly property bool __uniform: topLeftRadius === topRightRadius && topLeftRadius === bottomLeftRadius
                                      && topLeftRadius === bottomRightRadius

    function __path(w, h, inset, tl, tr, br, bl) {
        const x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset
        tl = Math.max(0, tl - inset); tr = Math.max(0, tr - inset)
        br = Math.max(0, br - inset); bl = Math.max(0, bl - inset)
        const arc = (r, x, y) => r > 0 ? ` A ${r} ${r} 0 0 1 ${x} ${y}` : ""
        return `M ${x0 + tl} ${y0} L ${x1 - tr} ${y0}` + arc(tr, x1, y0 + tr)
             + ` L ${x1} ${y1 - br}` + arc(br, x1 - br, y1)
             + ` L ${x0 + bl} ${y1}` + arc(bl, x0, y1 - bl)
             + ` L ${x0} ${y0 + tl}` + arc(tl, x0 + tl, y0) + " Z"
    }

    Rectangle {
        anchors.fill: parent
        visible: root.__uniform
        antialiasing: true
        color: root.color
        radius: root.topLeftRadius
        border.width: root.borderWidth
        border.color: root.borderColor
    }

    Loader {
        anchors.fill: parent
        active: !root.__uniform
        sourceComponent: Shape {
            layer.enabled: root.multisample
            layer.samples: 4
            // Sampled linearly: at a position between pixels the layer must not drop rows and
            // columns of the outline.
            layer.smooth: true
            ShapePath {
                fillColor: root.color
                strokeColor: root.borderWidth > 0 ? root.borderColor : "transparent"
                strokeWidth: root.borderWidth > 0 ? root.borderWidth : -1
                joinStyle: ShapePath.MiterJoin
                PathSvg {
                    path: root.__path(root.width, root.height, root.borderWidth / 2, root.topLeftRadius,
                                      root.topRightRadius, root.bottomRightRadius, root.bottomLeftRadius)
                }
            }
        }
    }
}

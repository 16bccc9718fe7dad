import QtQuick
import QtQuick.Controls.impl as Impl
import org.noven.tessera.platform

// An icon given by theme name or by URL. A name is any text without ":" and "/".
Item {
    id: root

    // A name or a URL; read back as given.
    property var source
    // Tint; transparent keeps the icon's own colours unless isMask is set.
    property color color: "transparent"
    // The icon is a mask: it is drawn entirely in color.
    property bool isMask: false
    readonly property bool valid: image.status === Image.Ready

    readonly property string __sourceText: root.source === undefined || root.source === null ? "" : String(root.source)
    readonly property bool __isName: __sourceText.length > 0 && __sourceText.indexOf(":") < 0 && __sourceText.indexOf("/") < 0

    implicitWidth: Units.iconSizes.medium
    implicitHeight: Units.iconSizes.medium

    Impl.IconImage {
        id: image
        anchors.fill: parent
        name: root.__isName ? root.__sourceText : ""
        source: root.__isName ? "" : root.__sourceText
        sourceSize.width: root.width
        sourceSize.height: root.height
        color: root.color.a > 0 || root.isMask ? root.color : "transparent"
        fillMode: Image.PreserveAspectFit
    }
}

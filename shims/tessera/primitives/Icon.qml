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
    readonly property bool valid: imageLoader.item !== null && imageLoader.item.status === Image.Ready

    readonly property string __sourceText: root.source === undefined || root.source === null ? "" : String(root.source)
    readonly property bool __isName: __isNameText(__sourceText)

    function __isNameText(text) {
        return text.length > 0 && text.indexOf(":") < 0 && text.indexOf("/") < 0
    }

    implicitWidth: Units.iconSizes.medium
    implicitHeight: Units.iconSizes.medium

    // An icon without a source shows nothing: many rows carry one that is never set.
    Loader {
        id: imageLoader

        anchors.fill: parent
        active: root.__sourceText.length > 0

        sourceComponent: Impl.IconImage {
            // Not through __isName: the image is made as the text changes, maybe before that
            // property follows.
            name: root.__isNameText(root.__sourceText) ? root.__sourceText : ""
            source: root.__isNameText(root.__sourceText) ? "" : root.__sourceText
            sourceSize.width: root.width
            sourceSize.height: root.height
            color: root.color.a > 0 || root.isMask ? root.color : "transparent"
            fillMode: Image.PreserveAspectFit
        }
    }
}

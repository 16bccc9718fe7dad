import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera.platform

// A title label: level 1 is the largest; the type weights it.
QQC2.Label {
    id: heading

    enum Type {
        Normal,
        Primary,
        Secondary
    }

    property int level: 1
    property int type: Heading.Type.Normal

    readonly property real __factor: level <= 1 ? 1.35 : level === 2 ? 1.2 : level === 3 ? 1.15 : level === 4 ? 1.1 : 1.0

    font.pointSize: Math.round(Theme.defaultFont.pointSize * __factor)
    color: Theme.textColor
    font.weight: type === Heading.Type.Primary ? Font.DemiBold : Font.Normal
    opacity: type === Heading.Type.Secondary ? 0.7 : 1.0
    wrapMode: Text.WordWrap
    elide: Text.ElideRight
}

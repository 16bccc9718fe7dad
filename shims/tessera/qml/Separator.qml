import QtQuick
import org.noven.tessera.platform

// A thin line between blocks of content.
Rectangle {
    implicitWidth: 1
    implicitHeight: 1
    color: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)
}

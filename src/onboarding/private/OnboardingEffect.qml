import QtQuick
import org.noven.vantile.onboarding

Item {
    id: effect

    required property Item sourceItem

    width: sourceItem.width
    height: sourceItem.height
    x: parent === sourceItem ? 0 : sourceItem.x
    y: parent === sourceItem ? 0 : sourceItem.y
    z: parent === sourceItem ? 0 : sourceItem.z + 0.5
    visible: Onboarding.active && Onboarding.source === sourceItem

    Item {
        objectName: "onboardingBlurEffect"
        anchors.fill: parent
    }
}

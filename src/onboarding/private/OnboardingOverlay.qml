import QtQuick
import org.noven.vantile.onboarding

Item {
    id: overlay

    required property Item sourceItem

    objectName: "onboardingOverlay"
    width: sourceItem.width
    height: sourceItem.height
    x: parent === sourceItem ? 0 : sourceItem.x
    y: parent === sourceItem ? 0 : sourceItem.y
    z: parent === sourceItem ? 1 : sourceItem.z + 1
    visible: Onboarding.active
    focus: visible
}

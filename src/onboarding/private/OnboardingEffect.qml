import QtQuick
import Qt5Compat.GraphicalEffects
import org.noven.tessera as Tessera
import org.noven.vantile.onboarding

// A blurred copy of the source everywhere but the highlight rectangle, where the sharp source
// underneath shows through.
Item {
    id: effect

    required property Item sourceItem

    Tessera.Theme.colorSet: Tessera.Theme.Window
    Tessera.Theme.inherit: false

    width: sourceItem.width
    height: sourceItem.height
    x: parent === sourceItem ? 0 : sourceItem.x
    y: parent === sourceItem ? 0 : sourceItem.y
    z: parent === sourceItem ? 0 : sourceItem.z + 0.5
    visible: Onboarding.active && Onboarding.source === sourceItem

    // Opaque around the highlight rectangle, transparent inside it.
    Rectangle {
        id: mask

        anchors.fill: parent
        color: "transparent"
        layer.enabled: true

        Rectangle {
            width: parent.width
            height: effect.Onboarding.y
            color: effect.Tessera.Theme.backgroundColor
        }
        Rectangle {
            y: effect.Onboarding.y + effect.Onboarding.height
            width: parent.width
            height: parent.height - y
            color: effect.Tessera.Theme.backgroundColor
        }
        Rectangle {
            width: effect.Onboarding.x
            height: parent.height
            color: effect.Tessera.Theme.backgroundColor
        }
        Rectangle {
            x: effect.Onboarding.x + effect.Onboarding.width
            width: parent.width - x
            height: parent.height
            color: effect.Tessera.Theme.backgroundColor
        }
    }

    // Stands in for a masked MultiEffect (QtQuick.Effects, Qt 6.5): the blurred copy of the
    // source drawn only where the mask is opaque.
    FastBlur {
        id: blurredSource

        anchors.fill: parent
        source: effect.sourceItem
        radius: effect.Onboarding.blur * effect.Onboarding.blurMax
        visible: false
    }
    OpacityMask {
        objectName: "onboardingBlurEffect"
        anchors.fill: parent
        source: blurredSource
        maskSource: mask
    }
}

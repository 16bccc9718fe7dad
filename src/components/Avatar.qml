pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import org.noven.tessera as Tessera
import org.noven.vantile.components

// A person as a round picture: the profile image, else initials in a colour derived from the
// name, else a generic person icon.
Item {
    id: root

    enum ImageMode {
        AlwaysShowImage,
        AdaptiveImageOrInitals,
        AlwaysShowInitials
    }

    enum InitialsMode {
        UseInitials,
        UseIcon
    }

    property string name
    property alias source: avatarImage.source
    property alias iconSource: avatarIcon.source
    property int initialsMode: Avatar.InitialsMode.UseInitials
    property int imageMode: Avatar.ImageMode.AdaptiveImageOrInitals
    property alias cache: avatarImage.cache
    property alias asynchronous: avatarImage.asynchronous
    property alias sourceSize: avatarImage.sourceSize
    property color color: NameUtils.colorsFromString(name)
    readonly property alias clippedContent: clippedContent

    readonly property real __diameter: Math.min(width, height)
    readonly property color __textColor: Tessera.ColorUtils.brightnessForColor(color) === Tessera.ColorUtils.Light ? "black" : "white"
    readonly property bool __showImage: {
        switch (imageMode) {
        case Avatar.ImageMode.AlwaysShowImage:
            return true;
        case Avatar.ImageMode.AdaptiveImageOrInitals:
            return avatarImage.status === Image.Ready && avatarImage.implicitWidth > 0;
        default:
            return false;
        }
    }
    readonly property bool __unsuitableForInitials: NameUtils.isStringUnsuitableForInitials(name)

    implicitWidth: Tessera.Units.iconSizes.large
    implicitHeight: Tessera.Units.iconSizes.large

    Accessible.role: Accessible.Graphic
    Accessible.name: name

    Item {
        id: clippedContent

        anchors.centerIn: parent
        width: root.__diameter
        height: root.__diameter

        Rectangle {
            id: circleBorder

            anchors.fill: parent
            visible: !root.__showImage
            radius: root.__diameter
            color: Tessera.ColorUtils.tintWithAlpha(Tessera.Theme.backgroundColor, root.color, 0.07)
            border.width: 1.25
            border.color: root.color
        }

        Text {
            // The padding shrinks as the avatar gets small.
            readonly property real __padding: Math.max(0, Math.min(Tessera.Units.largeSpacing, root.height - 2 * Tessera.Units.largeSpacing))

            anchors.fill: parent
            visible: !root.__showImage && root.initialsMode === Avatar.InitialsMode.UseInitials && !root.__unsuitableForInitials
            text: NameUtils.initialsFromString(root.name)
            textFormat: Text.PlainText
            color: root.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            font.pointSize: -1
            font.pixelSize: Math.round((root.height - __padding) / 2)
        }

        Tessera.Icon {
            id: avatarIcon

            anchors.fill: parent
            anchors.margins: Tessera.Units.largeSpacing
            visible: !root.__showImage && (root.initialsMode === Avatar.InitialsMode.UseIcon || root.__unsuitableForInitials)
            source: "user"
            color: root.__textColor
        }

        // Qt 6.4 has no Image.retainWhileLoading (6.8): a new picture replaces the old one
        // once it has loaded, with nothing in between only while it loads.
        Image {
            id: avatarImage

            anchors.fill: parent
            visible: root.__showImage
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            mipmap: true
            sourceSize.width: root.__diameter * Screen.devicePixelRatio
            sourceSize.height: root.__diameter * Screen.devicePixelRatio

            // Round through a layer; the software renderer draws the cropped square.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.textureSize: Qt.size(root.__diameter * Screen.devicePixelRatio, root.__diameter * Screen.devicePixelRatio)
            layer.effect: Tessera.ShadowedTexture {
                radius: root.__diameter
            }
        }
    }
}

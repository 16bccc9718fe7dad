import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.formcard.templates as T
import "MaterialCompat.js" as MaterialCompat

// Material card dialog: extra large rounding, the Material title size, no close button.
T.FormCardDialog {
    id: root

    // Material.roundedScale
    property int _roundedScale: MaterialCompat.ExtraLargeScale

    Material.elevation: 6

    _horizontalContentPadding: 24
    _verticalContentPadding: 24
    _titleFont: Qt.font({ pixelSize: MaterialCompat.dialogTitleFontPixelSize(Material.variant === Material.Dense) })

    horizontalPadding: 12
    bottomPadding: 12

    background: Components.DialogRoundedBackground {
        _roundedScale: root._roundedScale
        Material.elevation: root.Material.elevation
    }

    // Title only: the Material dialog has no close button. The heading sits in an item that
    // reports the title's natural width: an eliding text announces a new implicit width
    // whenever the dialog resizes it, and the dialog's width is read from the header's. The
    // item shows the heading's own members.
    header: Item {
        readonly property alias text: titleHeading.text
        readonly property alias font: titleHeading.font
        readonly property alias elide: titleHeading.elide
        readonly property alias leftPadding: titleHeading.leftPadding
        readonly property alias rightPadding: titleHeading.rightPadding
        readonly property alias topPadding: titleHeading.topPadding
        readonly property alias bottomPadding: titleHeading.bottomPadding

        implicitWidth: Math.ceil(titleMetrics.advanceWidth) + titleHeading.leftPadding + titleHeading.rightPadding
        implicitHeight: titleHeading.implicitHeight

        Tessera.Heading {
            id: titleHeading

            anchors.fill: parent
            text: root.title
            elide: QQC2.Label.ElideRight
            wrapMode: Text.NoWrap
            leftPadding: root._horizontalContentPadding
            rightPadding: root._horizontalContentPadding
            topPadding: root._verticalContentPadding
            bottomPadding: 0
            font: root._titleFont
        }

        TextMetrics {
            id: titleMetrics
            font: titleHeading.font
            text: titleHeading.text
        }
    }
}

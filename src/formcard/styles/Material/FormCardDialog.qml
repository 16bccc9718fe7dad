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
    // The title's natural width, measured rather than read from the eliding heading.
    property TextMetrics _titleMetrics: TextMetrics {
        font: root._titleFont
        text: root.title
    }

    Material.elevation: 6

    _horizontalContentPadding: 24
    _verticalContentPadding: 24
    _titleFont: Qt.font({ pixelSize: MaterialCompat.dialogTitleFontPixelSize(MaterialCompat.isDense(Material)) })

    horizontalPadding: 12
    bottomPadding: 12

    background: Components.DialogRoundedBackground {
        Material.elevation: root.Material.elevation
    }

    // The scale is a property of the Material background only, which tools do not see.
    Binding {
        target: root.background
        property: "_roundedScale"
        value: root._roundedScale
    }

    _headerImplicitWidth: Math.ceil(_titleMetrics.advanceWidth) + 2 * _horizontalContentPadding

    // Title only: the Material dialog has no close button.
    header: Tessera.Heading {
        text: root.title
        elide: QQC2.Label.ElideRight
        wrapMode: Text.NoWrap
        leftPadding: root._horizontalContentPadding
        rightPadding: root._horizontalContentPadding
        topPadding: root._verticalContentPadding
        bottomPadding: 0
        font: root._titleFont
    }
}


import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates

Templates.BottomDrawer {
    id: drawer

    _handleMargin: Tessera.Units.mediumSpacing
    _handleMarginWithoutHeader: Tessera.Units.largeSpacing
    _headerHorizontalPadding: Tessera.Units.mediumSpacing + Math.round(Tessera.Units.gridUnit / 4)
    _headerBottomPadding: _headerHorizontalPadding

    _handle: Rectangle {
        implicitWidth: Math.round(Tessera.Units.gridUnit * 2.5)
        implicitHeight: Math.round(Tessera.Units.gridUnit / 4)
        radius: height
        color: Tessera.Theme.textColor
        opacity: 0.5
    }

    background: Tessera.ShadowedRectangle {
        color: Tessera.Theme.backgroundColor
        corners.topLeftRadius: Tessera.Units.largeSpacing
        corners.topRightRadius: Tessera.Units.largeSpacing
        corners.bottomLeftRadius: 0
        corners.bottomRightRadius: 0
        shadow.size: Tessera.Units.gridUnit
        shadow.color: Qt.rgba(0, 0, 0, 0.5)
    }

    _headerBackground: Tessera.ShadowedRectangle {
        Tessera.Theme.colorSet: Tessera.Theme.Window
        color: Tessera.Theme.backgroundColor
        corners.topLeftRadius: 10
        corners.topRightRadius: 10
    }

    _separator: Tessera.Separator {}

    _contentBackground: Rectangle {
        Tessera.Theme.colorSet: Tessera.Theme.View
        Tessera.Theme.inherit: false
        color: Tessera.Theme.backgroundColor
    }
}

pragma Singleton

import QtQml
import org.noven.tessera as Tessera

// Paddings and spacings shared by every form row.
QtObject {
    readonly property int horizontalPadding: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
    readonly property int verticalPadding: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
    readonly property int verticalSpacing: Tessera.Units.smallSpacing
    readonly property int horizontalSpacing: Tessera.Units.largeSpacing
}

import QtQuick
import org.noven.tessera as Tessera

// The edit icon beside an entry row at rest on a phone.
Tessera.Icon {
    source: "edit-symbolic"
    implicitWidth: Tessera.Units.iconSizes.smallMedium
    implicitHeight: Tessera.Units.iconSizes.smallMedium
    Accessible.ignored: true
}

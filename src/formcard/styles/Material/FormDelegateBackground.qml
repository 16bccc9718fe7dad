import QtQuick
import QtQuick.Templates as QQT
import QtQuick.Controls.Material
import org.noven.tessera as Tessera
import org.noven.vantile.formcard.templates as T

// Material state layer behind a form delegate; it also shows hover in tablet mode.
T.FormDelegateBackground {
    id: root

    readonly property real stateOpacity: {
        if (!control || !control.enabled) {
            return 0;
        }
        if ((control as QQT.AbstractButton)?.pressed || control.visualFocus) {
            return 0.12;
        }
        if (control.hovered) {
            return 0.08;
        }
        return 0;
    }

    color: control ? Qt.alpha(control.Material.foreground, stateOpacity) : "transparent"

    Behavior on color {
        ColorAnimation {
            duration: Tessera.Units.shortDuration
        }
    }
}

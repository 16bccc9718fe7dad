import QtQuick
import QtQuick.Templates as QQT
import org.noven.tessera as Tessera
import org.noven.vantile.formcard.templates as T

// Hover, press and focus tint behind a form delegate.
T.FormDelegateBackground {
    id: root

    readonly property real _colorOpacity: {
        if (!control || !control.enabled) {
            return 0;
        }
        if ((control as QQT.AbstractButton)?.pressed) {
            return 0.2;
        }
        if (control.visualFocus) {
            return 0.1;
        }
        if (!Tessera.Settings.tabletMode && control.hovered) {
            return 0.07;
        }
        return 0;
    }

    // The delegate's theme, which is the background's too: no theme object of its own.
    color: control ? control.Tessera.Theme.textColor : Tessera.Theme.textColor
    opacity: _colorOpacity

    Behavior on opacity {
        NumberAnimation {
            duration: Tessera.Units.shortDuration
        }
    }
}

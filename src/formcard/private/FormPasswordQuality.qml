pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Four bars that show the strength of a password.
RowLayout {
    id: root

    property string password: ""

    spacing: 2

    PasswordHealth {
        id: passwordHealth
        password: root.password
    }

    Repeater {
        model: 4

        Rectangle {
            id: bar

            required property int index

            implicitHeight: Tessera.Units.smallSpacing
            radius: 1
            color: {
                switch (passwordHealth.quality) {
                case PasswordHealth.Bad:
                case PasswordHealth.Poor:
                    return Tessera.Theme.negativeBackgroundColor;
                case PasswordHealth.Weak:
                    return Tessera.Theme.neutralBackgroundColor;
                default:
                    return Tessera.Theme.positiveBackgroundColor;
                }
            }
            Layout.fillWidth: true

            Rectangle {
                // Each bar shows one quarter of the entropy from 0 to 100 bits.
                readonly property real _entropy: Math.min(passwordHealth.entropy, 100)

                // From the leading edge, as the bars run in a mirrored layout.
                anchors.left: parent.left
                height: Tessera.Units.smallSpacing
                radius: 1
                width: {
                    if (_entropy > 25 * (bar.index + 1)) {
                        return bar.width;
                    }
                    if (_entropy < 25 * bar.index) {
                        return 0;
                    }
                    return Math.max(0, bar.width * (_entropy / 100 * 4 - bar.index));
                }
                color: {
                    switch (passwordHealth.quality) {
                    case PasswordHealth.Bad:
                    case PasswordHealth.Poor:
                        return Tessera.Theme.negativeTextColor;
                    case PasswordHealth.Weak:
                        return Tessera.Theme.neutralTextColor;
                    default:
                        return Tessera.Theme.positiveTextColor;
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import "private" as Private

// Row for one on/off setting: an optional icon, the title over an optional description, and
// a switch at the trailing edge. A turn of the switch is written into the row's checked.
T.SwitchDelegate {
    id: root

    property string description: ""

    property Item leading: null
    property real leadingPadding: Tessera.Units.smallSpacing
    property Item trailing: null
    property real trailingPadding: Tessera.Units.smallSpacing

    horizontalPadding: FormCardUnits.horizontalPadding
    verticalPadding: FormCardUnits.verticalPadding

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    focusPolicy: Qt.StrongFocus
    hoverEnabled: !Tessera.Settings.hasTransientTouchInput

    icon.width: Tessera.Units.iconSizes.smallMedium
    icon.height: Tessera.Units.iconSizes.smallMedium

    background: FormDelegateBackground {
        control: root
    }

    Layout.fillWidth: true

    Accessible.description: description
    Accessible.role: Accessible.CheckBox
    Accessible.onPressAction: switchItem.toggle()
    Accessible.onToggleAction: switchItem.toggle()

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property FormDelegateLayout _contentItem: FormDelegateLayout {
        leading: root.leading
        leadingPadding: root.leadingPadding
        trailing: root.trailing
        trailingPadding: root.trailingPadding

        Private.FormChoiceIcon {
            control: root
            Layout.rightMargin: visible ? FormCardUnits.horizontalSpacing : 0
        }

        ColumnLayout {
            spacing: FormCardUnits.verticalSpacing
            Layout.fillWidth: true

            Private.FormChoiceTitle {
                control: root
                Accessible.ignored: true
            }

            QQC2.Label {
                text: root.description
                wrapMode: Text.Wrap
                color: Tessera.Theme.disabledTextColor
                visible: root.description !== ""
                Accessible.ignored: true
                Layout.fillWidth: true
            }
        }

        QQC2.Switch {
            id: switchItem

            objectName: "checkControl"

            checked: root.checked
            enabled: root.enabled

            focusPolicy: Qt.NoFocus
            topPadding: 0
            bottomPadding: 0
            leftPadding: 0
            rightPadding: 0
            spacing: 0
            Layout.leftMargin: FormCardUnits.horizontalSpacing
            Accessible.ignored: true

            // Whatever turned the switch, the row takes the new state and the switch follows
            // the row again.
            onCheckedChanged: {
                FormFieldHelper.setPropertyValue(root, "checked", checked);
                checked = Qt.binding(() => root.checked);
            }
            onToggled: root.toggled()
            onClicked: root.clicked()
            onPressAndHold: root.pressAndHold()
            onDoubleClicked: root.doubleClicked()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import "private" as Private

// Row with a check box, an optional icon and a title; the description lies under the whole
// row. The row owns the check state; the check box mirrors it and passes the user's clicks on.
T.CheckDelegate {
    id: root

    property string description: ""
    property alias descriptionItem: layout.descriptionItem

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

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property FormChoiceDelegateLayout _contentItem: FormChoiceDelegateLayout {
        id: layout

        leading: root.leading
        leadingPadding: root.leadingPadding
        trailing: root.trailing
        trailingPadding: root.trailingPadding
        description: root.description

        QQC2.CheckBox {
            objectName: "checkControl"

            checkState: root.checkState
            nextCheckState: root.nextCheckState
            tristate: root.tristate
            checked: root.checked
            enabled: root.enabled

            focusPolicy: Qt.NoFocus
            topPadding: 0
            bottomPadding: 0
            leftPadding: 0
            rightPadding: 0
            spacing: 0
            Layout.rightMargin: FormCardUnits.horizontalSpacing
            Accessible.ignored: true

            onToggled: {
                root.toggle();
                root.toggled();
            }
            onClicked: root.clicked()
            onPressAndHold: root.pressAndHold()
            onDoubleClicked: root.doubleClicked()
        }

        Private.FormChoiceIcon {
            control: root
            Layout.rightMargin: visible ? FormCardUnits.horizontalSpacing : 0
        }

        Private.FormChoiceTitle {
            control: root
            Accessible.ignored: true
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import "private" as Private

// One option of an exclusive choice: the radio rows that share a parent uncheck each other.
// The description lies under the whole row.
T.RadioDelegate {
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

        // Alone in its row, the button takes no part in the exclusivity of the rows.
        QQC2.RadioButton {
            objectName: "checkControl"

            checked: root.checked
            enabled: root.enabled

            focusPolicy: Qt.NoFocus
            topPadding: 0
            bottomPadding: 0
            leftPadding: 0
            rightPadding: 0
            spacing: 0
            Layout.rightMargin: FormCardUnits.horizontalSpacing

            // Checking the row unchecks its siblings; the button follows its row again.
            onCheckedChanged: {
                FormFieldHelper.setPropertyValue(root, "checked", checked);
                checked = Qt.binding(() => root.checked);
            }
            onToggled: root.toggled()
            onClicked: root.clicked()
            onPressAndHold: root.pressAndHold()
            onDoubleClicked: root.doubleClicked()
        }

        Private.FormChoiceIcon {
            control: root
            // A row's padding between icon and title, wider than the horizontal spacing that
            // the check and switch rows leave there.
            Layout.rightMargin: visible ? FormCardUnits.horizontalPadding : 0
        }

        Private.FormChoiceTitle {
            control: root
        }
    }
}

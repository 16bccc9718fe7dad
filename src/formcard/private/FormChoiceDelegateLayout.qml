import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Delegate row with a description line below it, for the check and radio delegates.
ColumnLayout {
    id: root

    property Item leading: null
    property Item trailing: null
    property real leadingPadding: Tessera.Units.smallSpacing
    property real trailingPadding: Tessera.Units.smallSpacing
    property string description: ""
    property alias descriptionItem: descriptionLabel

    default property alias content: innerLayout.content

    spacing: FormCardUnits.verticalSpacing

    FormDelegateLayout {
        id: innerLayout
        leading: root.leading
        trailing: root.trailing
        leadingPadding: root.leadingPadding
        trailingPadding: root.trailingPadding
    }

    QQC2.Label {
        id: descriptionLabel
        text: root.description
        wrapMode: Text.Wrap
        color: Tessera.Theme.disabledTextColor
        visible: root.description !== ""
        Layout.fillWidth: true
    }
}

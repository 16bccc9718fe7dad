import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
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

    // The icon and the title of the check, radio and switch rows.
    component ChoiceIcon: Tessera.Icon {
        required property T.AbstractButton control
        // Read once: every read of the control's icon copies the whole icon group.
        readonly property string _name: control.icon.name
        readonly property string _source: control.icon.source.toString()
        readonly property bool _shown: _name !== "" || _source !== ""

        source: _name !== "" ? _name : _source
        color: control.icon.color
        visible: _shown
        implicitWidth: _shown ? control.icon.width : 0
        implicitHeight: _shown ? control.icon.height : 0
    }

    component ChoiceTitle: QQC2.Label {
        required property T.AbstractButton control

        text: control.text
        color: control.enabled ? Tessera.Theme.textColor : Tessera.Theme.disabledTextColor
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        Layout.fillWidth: true
    }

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

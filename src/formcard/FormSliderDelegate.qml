import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import "private" as Private

// Real-number row: a label with the value text at its end, a slider with optional items beside
// it, a description below.
AbstractFormDelegate {
    id: root

    required property string label
    property string valueText: ""
    property string description: ""
    property Item leading: null
    property Item trailing: null
    property alias value: slider.value
    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize

    signal moved()

    focusPolicy: Qt.NoFocus
    background: null

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property ColumnLayout _contentItem: ColumnLayout {
        spacing: FormCardUnits.verticalSpacing

        RowLayout {
            spacing: Tessera.Units.smallSpacing
            Layout.fillWidth: true

            QQC2.Label {
                text: root.label
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                color: root.enabled ? Tessera.Theme.textColor : Tessera.Theme.disabledTextColor
                Accessible.ignored: true
                Layout.fillWidth: true
            }

            QQC2.Label {
                objectName: "valueText"
                text: root.valueText
                color: root.enabled ? Tessera.Theme.textColor : Tessera.Theme.disabledTextColor
                visible: text.length > 0
                Accessible.ignored: true
                Layout.alignment: Qt.AlignRight
            }
        }

        RowLayout {
            spacing: Tessera.Units.smallSpacing
            Layout.fillWidth: true

            Private.LayoutItemProxy {
                target: root.leading
                host: root
            }

            QQC2.Slider {
                id: slider

                objectName: "formSlider"
                Accessible.name: root.label
                Accessible.description: root.description
                Layout.fillWidth: true
                onMoved: root.moved()
            }

            Private.LayoutItemProxy {
                target: root.trailing
                host: root
            }
        }

        QQC2.Label {
            text: root.description
            color: Tessera.Theme.disabledTextColor
            wrapMode: Text.Wrap
            visible: root.description.length > 0
            Accessible.ignored: true
            Layout.fillWidth: true
        }
    }
}

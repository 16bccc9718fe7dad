pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates

// The option button of a RadioSelector: keeps its checked state and the selector's
// selectedIndex in step.
T.ToolButton {
    id: button

    required property Templates.RadioSelector selector
    required property T.Action modelData
    required property int index

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    Layout.fillWidth: true
    Layout.minimumWidth: implicitWidth

    action: modelData
    checkable: true
    visible: !(modelData instanceof Tessera.Action) || (modelData as Tessera.Action).visible
    hoverEnabled: !Tessera.Settings.hasTransientTouchInput

    Accessible.role: Accessible.RadioButton

    onClicked: {
        checked = true;
        selector.selectedIndex = index;
    }

    Component.onCompleted: {
        // An action brings its own (usually false) checkable along; an option is always checkable.
        checkable = true;
        checked = index === selector.selectedIndex;
    }
}

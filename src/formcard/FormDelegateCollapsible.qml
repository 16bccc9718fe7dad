import QtQuick
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// A section of a card that folds its delegates away behind a button row. The content grows
// from nothing and fades in, or shrinks and fades out; the button's arrow turns at once.
ColumnLayout {
    id: root

    property alias text: toggleButton.text
    property alias description: toggleButton.description
    readonly property FormButtonDelegate button: toggleButton
    default property alias childElements: content.data

    property bool expanded: false

    // For the separators placed just before and just after the section.
    readonly property Item itemBelowPrev: toggleButton
    readonly property Item itemAboveNext: {
        if (!expanded) {
            return toggleButton;
        }
        const items = content.children;
        return items.length > 0 ? items[items.length - 1] : null;
    }

    spacing: 0
    Layout.fillWidth: true

    FormButtonDelegate {
        id: toggleButton

        trailingLogo.direction: Qt.DownArrow

        states: State {
            name: "open"
            when: root.expanded

            PropertyChanges {
                target: toggleButton.trailingLogo
                direction: Qt.UpArrow
            }
        }

        onClicked: root.expanded = !root.expanded
    }

    FormDelegateSeparator {
        visible: content.opacity > 0
    }

    ColumnLayout {
        id: content

        // The height the section grants its content; animated in place of the layout height.
        property real currentHeight: 0

        spacing: 0
        clip: true
        opacity: 0
        visible: opacity > 0
        Layout.fillWidth: true
        Layout.preferredHeight: currentHeight

        states: State {
            name: "open"
            when: root.expanded

            PropertyChanges {
                target: content
                opacity: 1
                // Open, the section follows its content without animation.
                currentHeight: content.implicitHeight
            }
        }

        transitions: Transition {
            to: "open"
            reversible: true

            ParallelAnimation {
                NumberAnimation {
                    property: "currentHeight"
                    duration: Tessera.Units.longDuration
                    easing.type: Easing.InOutQuad
                }
                NumberAnimation {
                    property: "opacity"
                    duration: Tessera.Units.longDuration
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }
}

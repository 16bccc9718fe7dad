pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.rowkit

RowLayout {
    id: decoration

    required property T.ItemDelegate parentDelegate
    required property NDescendantsProxyModel model
    required property int index
    required property int nDescendantLevel
    // One flag per level, 1 to nDescendantLevel: a later sibling follows on that level.
    required property var nDescendantHasSiblings
    required property bool nDescendantExpandable
    required property bool nDescendantExpanded
    // Colour of the expander while hovered; the theme's highlight colour when not valid.
    property color decorationHighlightColor

    anchors.topMargin: -parentDelegate.topPadding
    anchors.bottomMargin: -parentDelegate.bottomPadding

    Repeater {
        model: Math.max(decoration.nDescendantLevel - 1, 0)

        delegate: Item {
            id: column

            required property int index

            Layout.preferredWidth: expander.width
            Layout.fillHeight: true

            Rectangle {
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    top: parent.top
                    bottom: parent.bottom
                }
                width: 1
                visible: !!decoration.nDescendantHasSiblings[column.index]
                color: Tessera.Theme.textColor
                opacity: 0.5
            }
        }
    }

    T.Button {
        id: expander

        Layout.preferredWidth: Tessera.Units.gridUnit
        Layout.fillHeight: true

        enabled: decoration.nDescendantExpandable
        onClicked: {
            // Without a descendants model (another kind of list model) there is nothing to expand.
            if (decoration.model) {
                // The holder declares the index (a tree delegate's required model property).
                decoration.model.toggleChildren(Reflect.get(decoration.parentDelegate, "index"))
            }
        }

        // Held by a property of its own, so that its lines can name the icon.
        readonly property Item __content: Item {
            implicitWidth: Tessera.Units.gridUnit

            Rectangle {
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    top: parent.top
                }
                width: 1
                height: expanderIcon.visible ? expanderIcon.y : parent.height / 2
                color: Tessera.Theme.textColor
                opacity: 0.5
            }

            Tessera.Icon {
                id: expanderIcon

                anchors.centerIn: parent
                width: Tessera.Units.iconSizes.small
                height: Tessera.Units.iconSizes.small
                isMask: true
                visible: decoration.nDescendantExpandable
                source: decoration.nDescendantExpanded ? "go-down-symbolic"
                        : (Qt.application.layoutDirection === Qt.RightToLeft ? "go-previous-symbolic" : "go-next-symbolic")
                color: expander.hovered
                       ? (decoration.decorationHighlightColor.valid ? decoration.decorationHighlightColor : decoration.Tessera.Theme.highlightColor)
                       : decoration.Tessera.Theme.textColor

                Behavior on color {
                    ColorAnimation {
                        duration: Tessera.Units.shortDuration
                        easing.type: Easing.InOutQuad
                    }
                }
            }

            Rectangle {
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    bottom: parent.bottom
                }
                width: 1
                height: parent.height - (expanderIcon.visible ? expanderIcon.y + expanderIcon.height : parent.height / 2)
                visible: !!decoration.nDescendantHasSiblings[decoration.nDescendantHasSiblings.length - 1]
                color: Tessera.Theme.textColor
                opacity: 0.5
            }

            Rectangle {
                anchors {
                    verticalCenter: parent.verticalCenter
                    right: parent.right
                }
                width: parent.width - (expanderIcon.visible ? expanderIcon.x + expanderIcon.width : parent.width / 2)
                height: 1
                color: Tessera.Theme.textColor
                opacity: 0.5
            }
        }

        contentItem: __content
    }
}

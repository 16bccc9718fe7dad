import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components

QQC2.Page {
    id: page

    title: I18n.i18nc("@title", "Buttons and selectors")

    Tessera.Action {
        id: addAction
        text: I18n.i18nc("@action:button", "Add")
        icon.name: "list-add"
        tooltip: I18n.i18nc("@info:tooltip", "Add an entry")
    }
    Tessera.Action {
        id: zoomOutAction
        text: I18n.i18nc("@action:button", "Zoom out")
        icon.name: "zoom-out"
        tooltip: I18n.i18nc("@info:tooltip", "Zoom out")
    }
    Tessera.Action {
        id: zoomInAction
        text: I18n.i18nc("@action:button", "Zoom in")
        icon.name: "zoom-in"
        tooltip: I18n.i18nc("@info:tooltip", "Zoom in")
    }
    Tessera.Action {
        id: previousAction
        text: I18n.i18nc("@action:button", "Previous")
        icon.name: "go-previous"
        displayHint: Tessera.DisplayHint.IconOnly
    }
    Tessera.Action {
        id: todayAction
        text: I18n.i18nc("@action:button", "Today")
        icon.name: "go-jump-today"
    }
    Tessera.Action {
        id: nextAction
        text: I18n.i18nc("@action:button", "Next")
        icon.name: "go-next"
        displayHint: Tessera.DisplayHint.IconOnly
    }
    QQC2.ActionGroup {
        id: viewGroup
        exclusive: true
        QQC2.Action { text: I18n.i18nc("@option:radio", "Day"); checkable: true; checked: true }
        QQC2.Action { text: I18n.i18nc("@option:radio", "Month"); checkable: true }
        QQC2.Action { text: I18n.i18nc("@option:radio", "Year"); checkable: true }
    }
    QQC2.Action {
        id: listView
        text: I18n.i18nc("@option:radio", "List")
        icon.name: "view-list-details"
    }
    QQC2.Action {
        id: gridView
        text: I18n.i18nc("@option:radio", "Grid")
        icon.name: "view-list-icons"
    }
    QQC2.Action {
        id: treeView
        text: I18n.i18nc("@option:radio", "Tree")
        icon.name: "view-list-tree"
    }
    Tessera.Action {
        id: hiddenView
        text: I18n.i18nc("@option:radio", "Hidden")
        visible: false
    }

    QQC2.ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            id: column

            width: parent.width
            spacing: Tessera.Units.largeSpacing
            LayoutMirroring.enabled: rightToLeft.checked
            LayoutMirroring.childrenInherit: true

            QQC2.Switch {
                id: rightToLeft
                text: I18n.i18nc("@option:check", "Right to left")
                Layout.margins: Tessera.Units.largeSpacing
            }

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "Floating buttons")
                Layout.leftMargin: Tessera.Units.largeSpacing
            }

            RowLayout {
                spacing: Tessera.Units.gridUnit
                Layout.margins: Tessera.Units.largeSpacing

                Components.FloatingButton {
                    action: addAction
                }
                Components.FloatingButton {
                    action: addAction
                    radius: Infinity
                }
                Components.FloatingButton {
                    action: addAction
                    margins: Tessera.Units.largeSpacing
                }
                Components.FloatingButton {
                    icon.name: "edit-delete"
                    enabled: false
                }
                Components.DoubleFloatingButton {
                    leadingAction: zoomOutAction
                    trailingAction: zoomInAction
                }
                Components.DoubleFloatingButton {
                    leadingAction: zoomOutAction
                }
            }

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "Floating tool bars")
                Layout.leftMargin: Tessera.Units.largeSpacing
            }

            Components.FloatingToolBar {
                Layout.margins: Tessera.Units.largeSpacing
                contentItem: Tessera.ActionToolBar {
                    actions: [addAction, zoomOutAction, zoomInAction]
                }
            }

            Components.FloatingToolBar {
                Layout.margins: Tessera.Units.largeSpacing
                contentItem: Components.RadioSelector {
                    actions: [listView, gridView, treeView]
                }
            }

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "Segmented buttons")
                Layout.leftMargin: Tessera.Units.largeSpacing
            }

            Components.SegmentedButton {
                Layout.margins: Tessera.Units.largeSpacing
                actions: viewGroup.actions
            }

            Components.SegmentedButton {
                Layout.margins: Tessera.Units.largeSpacing
                actions: [previousAction, todayAction, nextAction]
            }

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "Radio selectors")
                Layout.leftMargin: Tessera.Units.largeSpacing
            }

            Components.RadioSelector {
                Layout.margins: Tessera.Units.largeSpacing
                actions: [listView, gridView, treeView, hiddenView]
            }

            RowLayout {
                Layout.margins: Tessera.Units.largeSpacing
                Layout.fillWidth: true

                Components.RadioSelector {
                    consistentWidth: true
                    selectedIndex: 1
                    actions: [
                        QQC2.Action { text: I18n.i18nc("@option:radio", "Small") },
                        QQC2.Action { text: I18n.i18nc("@option:radio", "Medium size") },
                        QQC2.Action { text: I18n.i18nc("@option:radio", "Large") }
                    ]
                }
            }
        }
    }
}

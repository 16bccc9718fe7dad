pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import Qt.labs.qmlmodels
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components

// One list of actions shown as a desktop menu, a bottom drawer or a centred dialog. It holds
// no presentation while idle: each popup() makes one, which destroys itself once closed.
//
// In Dialog mode this item needs a parent item to centre the dialog in and size it from:
// the window's overlay, or the item given to popup().
Item {
    id: root

    enum DisplayMode {
        BottomDrawer,
        ContextMenu,
        Dialog
    }

    default property list<T.Action> actions
    property Item headerContentItem: null
    property bool opened: false
    property int displayMode: Tessera.Settings.isMobile ? ConvergentContextMenu.DisplayMode.BottomDrawer
                                                        : ConvergentContextMenu.DisplayMode.ContextMenu

    property Components.BottomDrawer _mobileMenuItem: null
    property QQC2.Dialog _dialogMenuItem: null
    property ActionsMenu _desktopMenuItem: null

    signal closed()

    // Set while popup() closes the presentation still shown.
    property bool __replacing: false
    // Depth of closing steps under way: closed() handlers may call popup().
    property int __closingSteps: 0
    // Set once the menu is being destroyed.
    property bool __gone: false

    function popup(parent = null, position = null) {
        // Nothing to show for a menu on its way out, nor for a closed() handler of the
        // presentation this call replaces: this call shows the menu.
        if (__gone || __replacing) {
            return;
        }
        // A presentation that replaces a shown one, or is made during a closing step, opens
        // once the event loop runs. Such a call may come from an entry's triggered handler,
        // or from closed() once an entry was chosen, while the entry's action still delivers
        // its trigger: Qt hands that trigger to buttons bound to the action while it is
        // delivered, so entries made at once would take it too and close the new
        // presentation straight away.
        const later = __shownPresentation() !== null || __closingSteps > 0;

        // One presentation at a time: one still shown closes before the next is made, or it
        // would stay up out of reach of close().
        const shown = __shownPresentation();
        if (shown) {
            __replacing = true;
            try {
                shown.close();
                // A presentation with an exit transition is still closing: it takes its
                // closing step now, before the next one opens, and is gone once the event
                // loop runs.
                __presentationClosed(shown);
            } finally {
                __replacing = false;
            }
        }

        const owner = parent ?? root;
        let presentation = null;
        let open = null;
        switch (displayMode) {
        case ConvergentContextMenu.DisplayMode.BottomDrawer:
            presentation = _mobileMenuItem = mobileMenuComponent.createObject(owner, { parent: owner });
            open = () => presentation.open();
            break;
        case ConvergentContextMenu.DisplayMode.Dialog:
            presentation = _dialogMenuItem = dialogComponent.createObject(owner, { parent: owner });
            open = () => presentation.open();
            break;
        default:
            presentation = _desktopMenuItem = desktopMenuComponent.createObject(owner, { parent: owner });
            open = position && parent ? () => presentation.popup(position) : () => presentation.popup();
            break;
        }
        if (later) {
            presentation.__openPending = true;
            // Read on a destroyed presentation, the flag is undefined.
            Qt.callLater(() => {
                if (presentation.__openPending) {
                    presentation.__openPending = false;
                    open();
                }
            });
        } else {
            open();
        }
        opened = true;
    }

    function close() {
        const shown = __shownPresentation();
        if (shown) {
            shown.close();
            // Not opened yet, it has no closing of its own to tell.
            if (shown.__openPending) {
                __presentationClosed(shown);
            }
        }
    }

    function __shownPresentation(): T.Popup {
        return _mobileMenuItem ?? _dialogMenuItem ?? _desktopMenuItem;
    }

    // The one closing step of every presentation.
    function __presentationClosed(presentation) {
        if (presentation.__finished) {
            return;
        }
        presentation.__finished = true;
        presentation.__openPending = false;
        __forget(presentation);
        presentation.destroy();
    }

    // A presentation destroyed while shown, with the item it was shown for: it closes all the
    // same, but is gone already.
    function __presentationDestroyed(presentation) {
        if (!presentation.__finished) {
            presentation.__finished = true;
            __forget(presentation);
        }
    }

    function __forget(presentation: QtObject) {
        if (_mobileMenuItem === presentation) {
            _mobileMenuItem = null;
        } else if (_dialogMenuItem === presentation) {
            _dialogMenuItem = null;
        } else if (_desktopMenuItem === presentation) {
            _desktopMenuItem = null;
        }
        ++__closingSteps;
        try {
            opened = false;
            closed();
        } finally {
            --__closingSteps;
        }
    }

    // Shown for an item that outlives the menu, the presentation goes with the menu.
    Component.onDestruction: {
        __gone = true;
        for (const presentation of [_mobileMenuItem, _dialogMenuItem, _desktopMenuItem]) {
            if (presentation) {
                __presentationClosed(presentation);
            }
        }
    }

    Component {
        id: submenuComponent

        ActionsMenu {
            visible: false
        }
    }

    Component {
        id: desktopMenuComponent

        ActionsMenu {
            id: menu

            actions: root.actions
            submenuComponent: submenuComponent
            modal: true

            // Set once the presentation has taken its closing step.
            property bool __finished: false
            // Set while it waits to open.
            property bool __openPending: false

            onClosed: root.__presentationClosed(menu)
            Component.onDestruction: root.__presentationDestroyed(menu)
        }
    }

    // Back button and title of a nested page.
    component NestedHeader: RowLayout {
        id: nestedHeader

        required property T.StackView stackView
        readonly property string __title: stackView.currentItem ? (stackView.currentItem as ContextMenuPage).title : ""

        spacing: Tessera.Units.smallSpacing
        enabled: __title.length > 0
        Layout.fillWidth: true

        QQC2.ToolButton {
            icon.name: "draw-arrow-back-symbolic"
            text: I18n.i18nc("@action:button", "Go Back")
            display: QQC2.AbstractButton.IconOnly
            onClicked: nestedHeader.stackView.pop()

            QQC2.ToolTip.text: text
            QQC2.ToolTip.visible: hovered
            QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
        }

        Tessera.Heading {
            level: 2
            text: nestedHeader.__title
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }

    // Above the pages: the nested header on deeper pages, else the application's header item.
    component PageHeader: ColumnLayout {
        id: pageHeader

        required property T.StackView stackView
        // The application's item for the first page, or null.
        required property Item firstPageItem

        // Made when a nested page is first shown: most menus never show one.
        property Item __nestedHeader: null
        readonly property bool __nested: stackView.depth > 1

        on__NestedChanged: {
            if (__nested && !__nestedHeader) {
                __nestedHeader = nestedHeaderComponent.createObject(pageHeader, { stackView: pageHeader.stackView });
            }
        }

        Component {
            id: nestedHeaderComponent

            NestedHeader {}
        }

        children: {
            if (__nested && __nestedHeader) {
                return [__nestedHeader];
            }
            if (firstPageItem) {
                firstPageItem.Layout.fillWidth = true;
                return [firstPageItem];
            }
            return [];
        }
    }

    Component {
        id: mobileMenuComponent

        Components.BottomDrawer {
            id: drawer

            modal: true
            headerContentItem: PageHeader {
                stackView: drawerStack
                firstPageItem: root.headerContentItem
            }

            QQC2.StackView {
                id: drawerStack

                implicitWidth: currentItem ? currentItem.implicitWidth : 0
                implicitHeight: currentItem ? currentItem.implicitHeight : 0
                initialItem: drawerFirstPage

                Component {
                    id: drawerFirstPage

                    ContextMenuPage {
                        actions: root.actions
                        stackView: drawerStack
                        popup: drawer
                    }
                }
            }

            // Set once the presentation has taken its closing step.
            property bool __finished: false
            // Set while it waits to open.
            property bool __openPending: false

            onClosed: root.__presentationClosed(drawer)
            Component.onDestruction: root.__presentationDestroyed(drawer)
        }
    }

    Component {
        id: dialogComponent

        QQC2.Dialog {
            id: dialog

            readonly property Item __area: root.parent

            modal: true
            padding: 0
            topPadding: 0
            leftPadding: 0
            rightPadding: 0
            bottomPadding: 0
            anchors.centerIn: __area
            width: __area ? Math.min(__area.width - 4 * Tessera.Units.gridUnit, 30 * Tessera.Units.gridUnit) : implicitWidth
            height: __area ? Math.min(__area.height - 4 * Tessera.Units.gridUnit, implicitHeight) : implicitHeight

            background: Components.DialogRoundedBackground {}

            header: RowLayout {
                spacing: Tessera.Units.smallSpacing

                PageHeader {
                    stackView: dialogStack
                    firstPageItem: root.headerContentItem
                    spacing: Tessera.Units.smallSpacing
                    Layout.leftMargin: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
                    Layout.topMargin: Tessera.Units.largeSpacing
                    Layout.bottomMargin: Tessera.Units.largeSpacing
                    Layout.fillWidth: true
                }

                QQC2.ToolButton {
                    icon.name: hovered ? "window-close" : "window-close-symbolic"
                    text: I18n.i18nc("@action:button close dialog", "Close")
                    display: QQC2.AbstractButton.IconOnly
                    onClicked: dialog.close()

                    Layout.alignment: Qt.AlignRight | Qt.AlignTop
                    Layout.rightMargin: Tessera.Units.largeSpacing
                    Layout.topMargin: Tessera.Units.largeSpacing
                    Layout.bottomMargin: Tessera.Units.largeSpacing
                }
            }

            // Held by a property of its own, so that the header can name it.
            readonly property QQC2.StackView __stack: QQC2.StackView {
                id: dialogStack

                implicitWidth: currentItem ? currentItem.implicitWidth : 0
                implicitHeight: currentItem ? currentItem.implicitHeight : 0
                topPadding: 1
                clip: true
                initialItem: dialogFirstPage

                Component {
                    id: dialogFirstPage

                    ContextMenuPage {
                        actions: root.actions
                        stackView: dialogStack
                        popup: dialog
                    }
                }

                Tessera.Separator {
                    width: dialog.width
                    anchors.top: parent.top
                }
            }

            contentItem: __stack

            // Set once the presentation has taken its closing step.
            property bool __finished: false
            // Set while it waits to open.
            property bool __openPending: false

            onClosed: root.__presentationClosed(dialog)
            Component.onDestruction: root.__presentationDestroyed(dialog)
        }
    }
}

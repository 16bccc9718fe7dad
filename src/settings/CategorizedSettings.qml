import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.private

// A row of settings pages: a searchable list of page-pool actions, and the page of the
// chosen one beside it.
// Deprecated: use ConfigurationView and ConfigurationModule.
Tessera.PageRow {
    id: root

    // actionName of the action triggered first, once the row is wide enough.
    property string defaultPage
    property list<Tessera.PagePoolAction> actions
    readonly property alias _stack: root
    property Tessera.PagePool _pool: Tessera.PagePool {}
    readonly property string title: {
        const page = depth < 2 ? null : get(1);
        return page ? I18n.i18nc("@title:window", "Settings — %1", page.title) : I18n.i18nc("@title:window", "Settings");
    }
    property bool completed: false

    property bool __firstSelectionDone: false

    // A window-like object of the row, so that pages in the row lay themselves out against it.
    readonly property QtObject __window: QtObject {
        readonly property Item pageStack: root
        readonly property bool controlsVisible: true
        readonly property QtObject globalDrawer: null
        readonly property QtObject contextDrawer: null
        readonly property real width: root.width
        readonly property real height: root.height
        readonly property Item overlay: root
    }

    signal backRequested(var event)

    function applicationWindow() {
        return root.__window;
    }

    // The first action whose actionName equals actionName, else undefined.
    function getActionByName(actionName) {
        for (let i = 0; i < root.actions.length; ++i) {
            if (root.actions[i].actionName == actionName) {
                return root.actions[i];
            }
        }
        return undefined;
    }

    // The position of action in actions, else undefined.
    function indexOfAction(action) {
        for (let i = 0; i < root.actions.length; ++i) {
            if (root.actions[i] === action) {
                return i;
            }
        }
        return undefined;
    }

    // Titles the shown page with text when it has no title of its own.
    function __giveTitle(text) {
        const shown = root.currentItem as QQC2.Page;
        if (shown && !shown.title) {
            shown.title = text;
        }
    }

    function __selectFirst(list) {
        if (root.__firstSelectionDone || root.width < Tessera.Units.gridUnit * 30) {
            return;
        }
        const action = root.getActionByName(root.defaultPage);
        if (action) {
            action.trigger();
            list.currentIndex = root.indexOfAction(action);
        } else if (root.actions.length > 0) {
            const first = root.actions[0];
            first.trigger();
            list.currentIndex = 0;
            root.__giveTitle(first.text);
        }
        root.__firstSelectionDone = true;
    }

    padding: 0
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0

    columnView.columnWidth: Tessera.Units.gridUnit * 13
    globalToolBar.style: Tessera.ApplicationHeaderStyle.ToolBar
    globalToolBar.showNavigationButtons: root.currentIndex > 0 ? Tessera.ApplicationHeaderStyle.ShowBackButton : Tessera.ApplicationHeaderStyle.NoNavigationButtons

    onBackRequested: event => {
        if (root.depth > 1 && !root.wideMode && root.currentIndex !== 0) {
            event.accepted = true;
            root.pop();
        }
    }

    initialPage: Tessera.ScrollablePage {
        padding: 0
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0

        // Qt 6.4's Loader refuses components bound to their document (the page's title is
        // loaded), so this document is not bound and the title reaches the row and the list by
        // id, which qmllint cannot follow.
        titleDelegate: RowLayout {
            spacing: Tessera.Units.smallSpacing

            QQC2.ToolButton {
                icon.name: "go-previous-view"
                text: I18n.i18nc("@action:intoolbar", "Go back")
                display: QQC2.AbstractButton.IconOnly
                visible: root.layers.depth > 1
                onClicked: root.layers.pop()
            }
            Tessera.SearchField {
                Layout.fillWidth: true
                onTextChanged: actionList.filterText = text.toLowerCase()
            }
        }

        SettingsActionList {
            id: actionList

            currentIndex: -1
            topMargin: Math.round(Tessera.Units.smallSpacing / 2)
            bottomMargin: Math.round(Tessera.Units.smallSpacing / 2)
            model: {
                const shown = [];
                for (let i = 0; i < root.actions.length; ++i) {
                    const action = root.actions[i];
                    if (action.visible && (filterText === "" || action.text.toLowerCase().includes(filterText))) {
                        shown.push(action);
                    }
                }
                return shown;
            }
            delegate: Delegates.RoundedItemDelegate {
                required property Tessera.PagePoolAction modelData
                required property int index

                action: modelData
                checked: ListView.isCurrentItem
                onClicked: (ListView.view as SettingsActionList).rowClicked(index, text)
            }

            onRowClicked: (index, text) => {
                actionList.currentIndex = index;
                root.__giveTitle(text);
            }
            onWidthChanged: root.__selectFirst(actionList)
        }
    }

    Component.onCompleted: completed = true
}

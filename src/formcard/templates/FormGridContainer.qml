import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as Form
import "private" as Private

// Form delegates two to a row, each on a surface of its own. Without delegates it shows the
// older grid of info cards instead. The style supplies the surfaces.
Item {
    id: root

    // Data of one card of the info grid.
    component InfoCard: QtObject {
        property bool visible: true
        property string title
        property string subtitle
        property string buttonIcon
        property string tooltipText
        property int subtitleTextFormat: Text.AutoText
        property Tessera.Action action
    }

    property list<Item> delegates
    readonly property bool hasDelegates: delegates.length > 0

    property real maximumWidth: Tessera.Units.gridUnit * 30

    property real padding: 0
    property real verticalPadding: padding
    property real horizontalPadding: padding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding

    readonly property bool cardWidthRestricted: width > maximumWidth

    property list<QtObject> infoCards

    // A destroyed delegate leaves a null entry in the list: it counts as hidden.
    readonly property list<Item> _visibleDelegates: {
        _destroyedDelegates; // a destroyed entry reads null from then on
        const result = [];
        for (let i = 0; i < delegates.length; ++i) {
            const item = delegates[i];
            if (item && item.visible) {
                result.push(item);
            }
        }
        return result;
    }

    property bool _collectChildControls: false
    property int _destroyedDelegates: 0

    property Component _backgroundDelegate: null
    property real _borderWidth: 0
    property real _cornerRadius: 0
    property real _horizontalInset: 0

    readonly property real _sideMargin: Math.max(_horizontalInset,
                                                 cardWidthRestricted ? Math.round((width - maximumWidth) / 2) : 0)

    property bool _appending: false

    function _appendChildControls() {
        // Assigning the list creates the cells' loaders, which changes the children again.
        if (!_collectChildControls || _appending) {
            return;
        }
        const added = [];
        for (const child of Array.from(children)) {
            if (child instanceof T.Control && !Array.from(delegates).includes(child)) {
                added.push(child);
            }
        }
        if (added.length === 0) {
            return;
        }
        _appending = true;
        delegates = Array.from(delegates).concat(added);
        _appending = false;
    }

    Tessera.Theme.colorSet: Tessera.Theme.View
    Tessera.Theme.inherit: false
    Layout.fillWidth: true

    implicitHeight: hasDelegates ? topPadding + bottomPadding + grid.implicitHeight : infoGrid.implicitHeight

    // Later: a repeater or loader inside the container places its new item after this signal,
    // and would find it taken over by a cell.
    onChildrenChanged: Qt.callLater(_appendChildControls)
    Component.onCompleted: {
        _collectChildControls = delegates.length === 0;
        _appendChildControls();
    }

    Private.FormGridCells {
        id: grid

        // Copies: Qt 6.4's compiled bindings fail to hand one object list property to another.
        delegates: Array.from(root.delegates)
        visibleDelegates: Array.from(root._visibleDelegates)
        cardWidthRestricted: root.cardWidthRestricted
        borderWidth: root._borderWidth
        cornerRadius: root._cornerRadius
        backgroundDelegate: root._backgroundDelegate
        holder: root
        onDelegateDestroyed: root._destroyedDelegates++
        visible: root.hasDelegates
        anchors.fill: parent
        anchors.leftMargin: root._sideMargin + root.leftPadding
        anchors.rightMargin: root._sideMargin + root.rightPadding
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding
    }

    Form.FormInfoGrid {
        id: infoGrid

        visible: !root.hasDelegates
        anchors.fill: parent
        anchors.leftMargin: root._sideMargin
        anchors.rightMargin: root._sideMargin

        maximumWidth: root.maximumWidth
        leftPadding: root.leftPadding
        rightPadding: root.rightPadding
        topPadding: root.topPadding
        bottomPadding: root.bottomPadding
        cardWidthRestricted: root.cardWidthRestricted
        // A copy: Qt 6.4's compiled bindings fail to hand one object list property to another.
        infoCards: Array.from(root.infoCards)
        backgroundDelegate: root._backgroundDelegate
        borderWidth: root._borderWidth
        cornerRadius: root._cornerRadius
    }
}

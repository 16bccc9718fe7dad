import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.delegates as Delegates

// One selectable cell of a date picker page: a day, a month or a year.
Delegates.RoundedItemDelegate {
    id: root

    required property int index
    required property date date
    // An invalid date is no bound.
    required property date minimumDate
    required property date maximumDate
    required property Repeater repeater
    required property T.Action previousAction
    required property T.Action nextAction

    // Only an invalid bound means "no limit": a bound at the epoch is a bound. A cell without a
    // date (a day the time zone skips whole) is out of scope.
    readonly property bool inScope: !isNaN(date.getTime())
                                    && (isNaN(minimumDate.getTime()) || minimumDate <= date)
                                    && (isNaN(maximumDate.getTime()) || maximumDate >= date)

    // Moves the focus by step cells; leaving the page triggers the previous or next action.
    function moveFocus(step) {
        if (!inScope)
            return;
        const next = index + step;
        if (next >= 0 && next < repeater.count) {
            const cell = repeater.itemAt(next);
            if (cell && cell.inScope)
                cell.forceActiveFocus(Qt.TabFocusReason);
        } else if (step < 0) {
            previousAction.trigger();
        } else {
            nextAction.trigger();
        }
    }

    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    focusPolicy: inScope ? Qt.TabFocus : Qt.NoFocus
    enabled: inScope
    focus: inScope && (index === 0 || !(repeater?.itemAt(index - 1)?.inScope ?? false))

    Layout.fillWidth: true
    Layout.fillHeight: true

    Keys.onLeftPressed: moveFocus(mirrored ? 1 : -1)
    Keys.onRightPressed: moveFocus(mirrored ? -1 : 1)

    contentItem: Delegates.DefaultContentItem {
        itemDelegate: root
        labelItem.leftPadding: Tessera.Units.mediumSpacing
        labelItem.rightPadding: Tessera.Units.mediumSpacing
        labelItem.horizontalAlignment: Text.AlignHCenter
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components
import org.noven.vantile.dateandtime
import "CalendarDays.js" as CalendarDays

// Picks a day from three endless page strips: the days of a month, the months of a year and
// the years of a decade.
QQC2.Control {
    id: root

    property date selectedDate: new Date()
    readonly property int year: selectedDate.getFullYear()
    readonly property int month: selectedDate.getMonth()
    readonly property int day: selectedDate.getDate()
    property bool showDays: true
    property bool showControlHeader: true
    // Inclusive bounds; an invalid date means no limit.
    property date minimumDate: new Date(NaN)
    property date maximumDate: new Date(NaN)
    property bool _completed: false
    property bool _runSetDate: false
    // Set for good once the picker goes, on its own or with its popup or window: from then on
    // no page is made, and the pages still standing drop what they make in the background.
    property bool _going: false
    // The time value of a selection that is a day picked here (a cell's start of day), not a
    // time the picker was given: steps from it land on the start of the other day.
    property real _pickedDay: NaN
    readonly property bool _selectionIsDay: selectedDate.getTime() === _pickedDay

    // The user clicked a cell: a day, a month or a year.
    signal datePicked(date pickedDate)

    function _isSet(date) {
        return !isNaN(date.getTime());
    }

    // Selects date; isDay tells a day picked here from a time.
    function _select(date, isDay) {
        _pickedDay = isDay ? date.getTime() : NaN;
        selectedDate = date;
    }

    // The selection moved to a month of a year, as a day or as a time, whichever it is.
    function _selectInMonth(year, month) {
        _select(CalendarDays.inMonth(selectedDate, year, month, _selectionIsDay), _selectionIsDay);
    }

    function _moved(months) {
        return CalendarDays.inMonth(selectedDate, year, month + months, _selectionIsDay);
    }

    function _stepBack(months) {
        const candidate = _moved(-months);
        if (_isSet(minimumDate) && candidate < minimumDate)
            _select(minimumDate, false);
        else
            _select(candidate, _selectionIsDay);
    }

    function _stepForward(months) {
        const candidate = _moved(months);
        if (_isSet(maximumDate) && candidate > maximumDate)
            _select(maximumDate, false);
        else
            _select(candidate, _selectionIsDay);
    }

    // A cell was clicked: a day, or the first day of a month or a year. A day the zone skips has
    // no date and cannot be picked.
    function _pick(date) {
        if (!_isSet(date))
            return false;
        _select(new Date(date.getTime()), true);
        datePicked(date);
        return true;
    }

    function goToday() {
        selectedDate = new Date();
    }
    function prevMonth() {
        _stepBack(1);
    }
    function nextMonth() {
        _stepForward(1);
    }
    function prevYear() {
        _stepBack(12);
    }
    function nextYear() {
        _stepForward(12);
    }
    function prevDecade() {
        _stepBack(120);
    }
    function nextDecade() {
        _stepForward(120);
    }

    function _rowDate(model, row, role) {
        return model.data(model.index(row, 0), role);
    }

    // Brings the three strips to the pages that hold date.
    function setToDate(date) {
        if (_runSetDate || _going)
            return;
        _runSetDate = true;
        let target = new Date(date.getTime());
        if (_isSet(minimumDate) && target < minimumDate)
            target = minimumDate;
        if (_isSet(maximumDate) && target > maximumDate)
            target = maximumDate;
        _placeYearStrip(target);
        _placeDecadeStrip(target);
        if (showDays)
            _placeMonthStrip(target);
        _runSetDate = false;
    }

    function _placeYearStrip(date) {
        const view = yearPathView;
        const model = yearModel;
        if (!view.currentItem)
            return;
        const startRole = InfiniteCalendarViewModel.StartDateRole;
        let index = view.currentIndex + (date.getFullYear() - _rowDate(model, view.currentIndex, startRole).getFullYear());
        let first = _rowDate(model, 1, startRole);
        let last = _rowDate(model, model.rowCount() - 2, startRole);
        while (first >= date) {
            model.addDates(false);
            first = _rowDate(model, 1, startRole);
            index = 0;
        }
        if (first < date && index === 0)
            index = date.getFullYear() - first.getFullYear() + 1;
        while (last <= date) {
            model.addDates(true);
            last = _rowDate(model, model.rowCount() - 1, startRole);
        }
        view.currentIndex = index;
    }

    // The page of a row starting in year s shows s to s + 11; its decade is s + 1 to s + 10.
    function _placeDecadeStrip(date) {
        const view = decadePathView;
        const model = decadeModel;
        if (!view.currentItem)
            return;
        const startRole = InfiniteCalendarViewModel.StartDateRole;
        while (_rowDate(model, 1, startRole) >= date)
            model.addDates(false);
        while (_rowDate(model, model.rowCount() - 1, startRole).getFullYear() <= date.getFullYear())
            model.addDates(true);
        const firstYear = _rowDate(model, 0, startRole).getFullYear();
        view.currentIndex = Math.floor((date.getFullYear() - 1 - firstYear) / 10);
    }

    function _placeMonthStrip(date) {
        const view = monthPathView;
        const model = monthModel;
        if (!view.currentItem)
            return;
        const firstDayRole = InfiniteCalendarViewModel.FirstDayOfMonthRole;
        const page = _rowDate(model, view.currentIndex, firstDayRole);
        let index = view.currentIndex + (date.getMonth() - page.getMonth()) + 12 * (date.getFullYear() - page.getFullYear());
        let first = _rowDate(model, 1, firstDayRole);
        let last = _rowDate(model, model.rowCount() - 1, firstDayRole);
        while (first >= date) {
            model.addDates(false);
            first = _rowDate(model, 1, firstDayRole);
            index = 0;
        }
        if (first < date && index === 0)
            index = (date.getFullYear() - first.getFullYear()) * 12 + date.getMonth() - first.getMonth() + 1;
        while (last <= date) {
            const rows = model.rowCount();
            model.addDates(true);
            // The model stops at the maximum date: the strip ends there.
            if (model.rowCount() === rows)
                break;
            last = _rowDate(model, model.rowCount() - 1, firstDayRole);
        }
        view.currentIndex = index;
    }

    // A strip's page changed. Only the user's flicks write the selection: not the strips'
    // completion before the picker has placed them, not setToDate, not a strip re-centring
    // itself when rows are added.
    function _pageChanged(view, page, model) {
        if (!view.currentItem || _going)
            return;
        if (_completed && !_runSetDate && view.moving && pickerView.currentIndex === page) {
            if (page === 0) {
                const first = view.currentItem.firstDayOfMonth;
                _selectInMonth(first.getFullYear(), first.getMonth());
            } else if (page === 1) {
                _selectInMonth(view.currentItem.startDate.getFullYear(), month);
            } else {
                _selectInMonth(view.currentItem.startDate.getFullYear() + 1, month);
            }
        }
        if (view.currentIndex >= view.count - 2) {
            model.addDates(true);
        } else if (view.currentIndex <= 1) {
            model.addDates(false);
            view.startIndex += model.datesToAdd;
        }
    }

    // A strip whose pages appear after the picker completed is placed then.
    function _stripReady() {
        if (_completed && !_runSetDate)
            setToDate(selectedDate);
    }

    onSelectedDateChanged: {
        if (_completed && selectedDate)
            setToDate(selectedDate);
    }
    onShowDaysChanged: {
        if (!showDays)
            pickerView.currentIndex = 1;
    }
    onActiveFocusChanged: {
        if (activeFocus)
            dateSegmentedButton.forceActiveFocus();
    }
    Component.onCompleted: {
        _completed = true;
        if (selectedDate)
            setToDate(selectedDate);
    }
    Component.onDestruction: _going = true

    topPadding: Tessera.Units.largeSpacing
    rightPadding: Tessera.Units.largeSpacing
    bottomPadding: Tessera.Units.largeSpacing
    leftPadding: Tessera.Units.largeSpacing

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property ColumnLayout _contentItem: ColumnLayout {
        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: Tessera.Units.smallSpacing

            Components.SegmentedButton {
                id: dateSegmentedButton
                objectName: "dateSegmentedButton"

                actions: [
                    Tessera.Action {
                        id: dayAction
                        objectName: "dayAction"
                        text: root.selectedDate.toLocaleDateString(Qt.locale(), "d")
                        checkable: true
                        checked: pickerView.currentIndex === 0
                        onTriggered: pickerView.currentIndex = 0
                    },
                    Tessera.Action {
                        id: monthAction
                        objectName: "monthAction"
                        text: root.selectedDate.toLocaleDateString(Qt.locale(), "MMMM")
                        checkable: true
                        checked: pickerView.currentIndex === 1
                        onTriggered: pickerView.currentIndex = 1
                    },
                    Tessera.Action {
                        id: yearsViewCheck
                        objectName: "yearsViewCheck"
                        text: root.selectedDate.toLocaleDateString(Qt.locale(), "yyyy")
                        checkable: true
                        checked: pickerView.currentIndex === 2
                        onTriggered: pickerView.currentIndex = 2
                    }
                ]
            }

            Item {
                Layout.fillWidth: true
            }

            Components.SegmentedButton {
                objectName: "navigationButtons"
                actions: [
                    Tessera.Action {
                        id: goPreviousAction
                        objectName: "goPreviousAction"
                        text: I18n.i18nc("@action:button", "Go Previous")
                        icon.name: root.mirrored ? "go-previous-rtl-symbolic" : "go-previous-view-symbolic"
                        displayHint: Tessera.DisplayHint.IconOnly
                        onTriggered: {
                            if (pickerView.currentIndex === 1)
                                root.prevYear();
                            else if (pickerView.currentIndex === 2)
                                root.prevDecade();
                            else
                                root.prevMonth();
                        }
                    },
                    Tessera.Action {
                        objectName: "goTodayAction"
                        text: I18n.i18nc("@action:button", "Jump to today")
                        icon.name: "go-jump-today-symbolic"
                        displayHint: Tessera.DisplayHint.IconOnly
                        onTriggered: root.goToday()
                    },
                    Tessera.Action {
                        id: goNextAction
                        objectName: "goNextAction"
                        text: I18n.i18nc("@action:button", "Go Next")
                        icon.name: root.mirrored ? "go-next-rtl-symbolic" : "go-next-view-symbolic"
                        displayHint: Tessera.DisplayHint.IconOnly
                        onTriggered: {
                            if (pickerView.currentIndex === 1)
                                root.nextYear();
                            else if (pickerView.currentIndex === 2)
                                root.nextDecade();
                            else
                                root.nextMonth();
                        }
                    }
                ]
            }
        }

        QQC2.SwipeView {
            id: pickerView
            objectName: "pickerView"

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            interactive: false
            padding: 0
            // Pages run left to right in every layout direction.
            contentItem.LayoutMirroring.enabled: false

            DatePathView {
                id: monthPathView
                objectName: "monthPathView"
                mainView: pickerView
                enabled: QQC2.SwipeView.isCurrentItem

                model: InfiniteCalendarViewModel {
                    id: monthModel
                    scale: InfiniteCalendarViewModel.MonthScale
                    currentDate: root.selectedDate
                    minimumDate: root.minimumDate
                    maximumDate: root.maximumDate
                    datesToAdd: 10
                }

                onCurrentIndexChanged: root._pageChanged(monthPathView, 0, monthModel)
                onCurrentItemChanged: root._stripReady()

                delegate: PageLoader {
                    id: monthViewLoader

                    required property int index
                    required property date firstDay
                    readonly property date firstDayOfMonth: firstDay
                    readonly property bool isCurrent: index === monthPathView.currentIndex

                    width: monthPathView.width
                    height: monthPathView.height
                    active: Math.abs(index - monthPathView.currentIndex) <= 1 && root.showDays && !root._going

                    sourceComponent: GridLayout {
                        id: monthPage

                        // The page is let go: no cell is made any more, and the model still
                        // being made is dropped (an Instantiator drops it only when it loses its
                        // model, not when made inactive); made after the page went, it would
                        // make cells in a page whose picker may be gone.
                        function stop() {
                            dayRepeater.model = null;
                            weekDayRepeater.model = [];
                            monthModelLoader.model = [];
                        }

                        columns: 7
                        rows: 7

                        Connections {
                            target: monthViewLoader
                            function onReleasing(page) {
                                if (page === monthPage)
                                    monthPage.stop();
                            }
                        }

                        // Until the model is ready the page stays empty.
                        resources: Instantiator {
                            id: monthModelLoader
                            objectName: "monthModelLoader"
                            asynchronous: true
                            model: [monthViewLoader.firstDayOfMonth]
                            delegate: MonthModel {
                                required property date modelData
                                year: modelData.getFullYear()
                                month: modelData.getMonth() + 1
                            }
                        }

                        QQC2.ButtonGroup {
                            id: dayGroup
                        }

                        Repeater {
                            id: weekDayRepeater
                            model: monthViewLoader ? (monthModelLoader.object as MonthModel)?.weekDays ?? [] : []
                            delegate: QQC2.Label {
                                required property string modelData
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                horizontalAlignment: Text.AlignHCenter
                                leftPadding: Tessera.Units.mediumSpacing
                                rightPadding: Tessera.Units.mediumSpacing
                                opacity: 0.7
                                text: modelData
                                Accessible.ignored: true
                            }
                        }

                        Repeater {
                            id: dayRepeater
                            model: monthViewLoader ? monthModelLoader.object : null
                            delegate: DatePickerDelegate {
                                id: dayCell

                                required property bool isToday
                                required property bool sameMonth
                                required property int dayNumber

                                repeater: dayRepeater
                                minimumDate: root.minimumDate
                                maximumDate: root.maximumDate
                                previousAction: goPreviousAction
                                nextAction: goNextAction
                                leftPadding: 0
                                rightPadding: 0
                                Accessible.name: date.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
                                Accessible.ignored: !(pickerView.currentIndex === 0 && monthViewLoader.isCurrent)
                                QQC2.ButtonGroup.group: dayGroup
                                background.visible: sameMonth
                                highlighted: isToday
                                checkable: true
                                checked: date.getDate() === root.day && date.getMonth() === root.month
                                         && date.getFullYear() === root.year
                                opacity: sameMonth && inScope ? 1 : 0.6
                                // A day the zone skips has no date, only its number.
                                text: root._isSet(date) ? date.toLocaleDateString(Qt.locale(), "d") : dayNumber.toLocaleString(Qt.locale(), "f", 0)
                                onClicked: root._pick(date)
                            }
                        }
                    }
                }
            }

            DatePathView {
                id: yearPathView
                objectName: "yearPathView"
                mainView: pickerView

                model: InfiniteCalendarViewModel {
                    id: yearModel
                    scale: InfiniteCalendarViewModel.YearScale
                    currentDate: root.selectedDate
                }

                onCurrentIndexChanged: root._pageChanged(yearPathView, 1, yearModel)
                onCurrentItemChanged: root._stripReady()

                delegate: PageLoader {
                    id: yearViewLoader

                    required property int index
                    required property date startDate
                    readonly property bool isCurrent: index === yearPathView.currentIndex

                    width: yearPathView.width
                    height: yearPathView.height
                    active: Math.abs(index - yearPathView.currentIndex) <= 1 && !root._going

                    sourceComponent: GridLayout {
                        columns: 3
                        rows: 4

                        QQC2.ButtonGroup {
                            id: monthGroup
                        }

                        Repeater {
                            id: monthRepeater
                            model: 12
                            delegate: DatePickerDelegate {
                                id: monthCell

                                date: CalendarDays.startOfDay(yearViewLoader.startDate.getFullYear(), index, 1)
                                // The whole month of each bound is in scope.
                                minimumDate: root._isSet(root.minimumDate)
                                             ? CalendarDays.startOfDay(root.minimumDate.getFullYear(), root.minimumDate.getMonth(), 0)
                                             : new Date(NaN)
                                maximumDate: root._isSet(root.maximumDate)
                                             ? CalendarDays.startOfDay(root.maximumDate.getFullYear(), root.maximumDate.getMonth() + 1, 0)
                                             : new Date(NaN)
                                repeater: monthRepeater
                                previousAction: goPreviousAction
                                nextAction: goNextAction
                                horizontalPadding: padding * 2
                                leftPadding: undefined
                                rightPadding: undefined
                                Accessible.name: date.toLocaleDateString(Qt.locale(), "MMMM yyyy")
                                Accessible.ignored: !(pickerView.currentIndex === 1 && yearViewLoader.isCurrent)
                                QQC2.ButtonGroup.group: monthGroup
                                highlighted: date.getMonth() === new Date().getMonth()
                                             && date.getFullYear() === new Date().getFullYear()
                                checkable: true
                                checked: date.getMonth() === root.month && date.getFullYear() === root.year
                                text: Qt.locale().standaloneMonthName(date.getMonth())
                                onClicked: {
                                    if (root._pick(date) && root.showDays)
                                        pickerView.currentIndex = 0;
                                }
                            }
                        }
                    }
                }
            }

            DatePathView {
                id: decadePathView
                objectName: "decadePathView"
                mainView: pickerView

                model: InfiniteCalendarViewModel {
                    id: decadeModel
                    scale: InfiniteCalendarViewModel.DecadeScale
                    currentDate: root.selectedDate
                }

                onCurrentIndexChanged: root._pageChanged(decadePathView, 2, decadeModel)
                onCurrentItemChanged: root._stripReady()

                delegate: PageLoader {
                    id: decadeViewLoader

                    required property int index
                    required property date startDate
                    readonly property bool isCurrent: index === decadePathView.currentIndex

                    width: decadePathView.width
                    height: decadePathView.height
                    active: Math.abs(index - decadePathView.currentIndex) <= 1 && !root._going

                    sourceComponent: GridLayout {
                        columns: 3
                        rows: 4

                        QQC2.ButtonGroup {
                            id: yearGroup
                        }

                        Repeater {
                            id: yearRepeater
                            model: 12
                            delegate: DatePickerDelegate {
                                id: yearCell

                                readonly property bool sameDecade: Math.floor(date.getFullYear() / 10) === Math.floor(root.year / 10)

                                date: CalendarDays.startOfDay(decadeViewLoader.startDate.getFullYear() + index, 0, 1)
                                // A year is in scope from the minimum's year to the maximum's.
                                minimumDate: root._isSet(root.minimumDate)
                                             ? CalendarDays.startOfDay(root.minimumDate.getFullYear() - 1, 11, 31)
                                             : new Date(NaN)
                                maximumDate: root._isSet(root.maximumDate)
                                             ? CalendarDays.startOfDay(root.maximumDate.getFullYear(), 11, 31)
                                             : new Date(NaN)
                                repeater: yearRepeater
                                previousAction: goPreviousAction
                                nextAction: goNextAction
                                horizontalPadding: padding * 2
                                leftPadding: undefined
                                rightPadding: undefined
                                Accessible.ignored: !(pickerView.currentIndex === 2 && decadeViewLoader.isCurrent)
                                QQC2.ButtonGroup.group: yearGroup
                                highlighted: date.getFullYear() === new Date().getFullYear()
                                checkable: true
                                checked: date.getFullYear() === root.year
                                opacity: sameDecade ? 1 : 0.7
                                text: date.toLocaleDateString(Qt.locale(), "yyyy")
                                onClicked: {
                                    if (root._pick(date))
                                        pickerView.currentIndex = 1;
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A strip's page, made from sourceComponent while active and filling the page, as a Loader
    // would: Qt 6.4 refuses a Loader of a component of a document whose components are bound.
    component PageLoader: FocusScope {
        id: pageLoader

        property bool active: true
        property Component sourceComponent
        property Item item: null

        // The page it made is let go, as it becomes inactive or as the loader itself goes: what
        // the page still makes in the background stops.
        signal releasing(Item page)

        Component.onDestruction: {
            if (item)
                releasing(item);
        }

        // Only while it reaches into its strip: the pages above and below are not drawn.
        visible: parent ? y + height > 0 && y < parent.height : false

        implicitWidth: item?.implicitWidth ?? 0
        implicitHeight: item?.implicitHeight ?? 0

        Repeater {
            model: pageLoader.active ? 1 : 0
            delegate: pageLoader.sourceComponent
            onItemAdded: (index, item) => {
                item.anchors.fill = pageLoader;
                pageLoader.item = item;
            }
            onItemRemoved: (index, item) => {
                pageLoader.releasing(item);
                pageLoader.item = null;
            }
        }
    }

    // The heading's date segments as accessible dials, read and written by assistive tools.
    // Remade whenever the segments change, but not once the picker goes.
    Instantiator {
        active: !root._going
        model: dateSegmentedButton.children
        delegate: Item {
            id: dial

            required property Item modelData
            readonly property Item segment: modelData
            readonly property var __action: (segment as T.AbstractButton)?.action ?? null
            // Qt Quick's accessibility reads these four names.
            property real value: __action === dayAction ? root.day : __action === monthAction ? root.month + 1 : root.year
            readonly property real minimumValue: {
                if (__action === dayAction)
                    return root._isSet(root.minimumDate) && root.minimumDate.getFullYear() === root.year
                           && root.minimumDate.getMonth() === root.month ? root.minimumDate.getDate() : 1;
                if (__action === monthAction)
                    return root._isSet(root.minimumDate) && root.minimumDate.getFullYear() === root.year
                           ? root.minimumDate.getMonth() + 1 : 1;
                return root._isSet(root.minimumDate) ? root.minimumDate.getFullYear() : -9999;
            }
            readonly property real maximumValue: {
                if (__action === dayAction)
                    return root._isSet(root.maximumDate) && root.maximumDate.getFullYear() === root.year
                           && root.maximumDate.getMonth() === root.month ? root.maximumDate.getDate()
                           : CalendarDays.daysInMonth(root.year, root.month);
                if (__action === monthAction)
                    return root._isSet(root.maximumDate) && root.maximumDate.getFullYear() === root.year
                           ? root.maximumDate.getMonth() + 1 : 12;
                return root._isSet(root.maximumDate) ? root.maximumDate.getFullYear() : 9999;
            }
            readonly property real stepSize: 1

            parent: segment
            anchors.fill: parent
            Accessible.ignored: !__action
            Accessible.role: __action ? Accessible.Dial : Accessible.NoRole
            Accessible.focusable: true
            Accessible.focused: segment.activeFocus
            Accessible.name: __action === dayAction ? I18n.i18n("Day") : __action === monthAction ? I18n.i18n("Month") : I18n.i18n("Year")

            // A written value moves the selection; the day never overflows into another month.
            onValueChanged: {
                if (!__action)
                    return;
                const written = Math.round(value);
                let date = root.selectedDate;
                const isDay = root._selectionIsDay;
                if (__action === dayAction && written !== root.day) {
                    const lastDay = CalendarDays.daysInMonth(root.year, root.month);
                    date = CalendarDays.onDay(date, root.year, root.month, Math.max(1, Math.min(written, lastDay)), isDay);
                } else if (__action === monthAction && written !== root.month + 1) {
                    date = CalendarDays.inMonth(date, root.year, Math.max(0, Math.min(written - 1, 11)), isDay);
                } else if (__action === yearsViewCheck && written !== root.year) {
                    date = CalendarDays.inMonth(date, written, root.month, isDay);
                } else {
                    return;
                }
                root._select(date, isDay);
                value = Qt.binding(() => __action === dayAction ? root.day : __action === monthAction ? root.month + 1 : root.year);
            }
            Component.onCompleted: {
                if (__action)
                    segment.Accessible.ignored = true;
            }
        }
    }
}

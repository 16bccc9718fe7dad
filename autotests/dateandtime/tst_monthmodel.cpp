// The day grid of one month and the month names of one year.
#include <monthmodel.h>
#include <yearmodel.h>

#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace
{
// Reads a cell's Date role as a QDate; the day grid is a flat list addressed by row.
QDate cellDate(const MonthModel &model, int row)
{
    return model.data(model.index(row), MonthModel::Date).toDateTime().date();
}

// Sets the year before the month. Either write can move the selection and emit signals, which the
// signal tests record.
void show(MonthModel &model, int year, int month)
{
    model.setYear(year);
    model.setMonth(month);
}

// What the model announces, in order: signal names, and the role list of each dataChanged.
struct Recorder {
    // Each connection appends to events in emission order. A dataChanged is written as "data
    // first-last {roles}", where empty braces mean no role list was given.
    explicit Recorder(MonthModel &model)
    {
        QObject::connect(&model, &MonthModel::yearChanged, [this] {
            events << QStringLiteral("year");
        });
        QObject::connect(&model, &MonthModel::monthChanged, [this] {
            events << QStringLiteral("month");
        });
        QObject::connect(&model, &MonthModel::selectedChanged, [this] {
            events << QStringLiteral("selected");
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                             QStringList names;
                             for (int role : roles)
                                 names << QString::number(role);
                             events << QStringLiteral("data %1-%2 {%3}").arg(from.row()).arg(to.row()).arg(names.join(u','));
                         });
    }
    // Reading events after a call shows what was emitted and in which order.
    QStringList events;
};
}

class MonthModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every case that sets a default locale leaves with the C locale again.
    void cleanup()
    {
        // Models created later read the default locale, so restoring it keeps one case's locale
        // from reaching the next.
        QLocale::setDefault(QLocale(QLocale::C));
    }

    // Whatever the locale: six weeks of consecutive days from its first day of the week, the 1st
    // in cell 1 to 8, a full week of the month before when the 1st is on the first day.
    void anyLocale_data()
    {
        // The four locales' weeks begin on four different days, each named in its row.
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("German, Monday") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("US English, Sunday") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Egyptian Arabic, Saturday") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("Maldivian, Friday") << QLocale(QLocale::Divehi, QLocale::Maldives);
    }

    void anyLocale()
    {
        QFETCH(QLocale, locale);
        // The locale is set before the model is made, because the cells follow the locale in force
        // at construction.
        QLocale::setDefault(locale);
        // One model is reused for all 48 months of 2024 to 2027, so each check also covers the
        // move from the month before.
        MonthModel model;
        const int firstDayOfWeek = locale.firstDayOfWeek();
        for (int year = 2024; year <= 2027; ++year) {
            for (int month = 1; month <= 12; ++month) {
                show(model, year, month);
                const QString where = QStringLiteral("%1-%2").arg(year).arg(month);
                // Every month fills six weeks, or 42 cells, whatever its length or its first
                // weekday.
                QCOMPARE(model.rowCount(), 42);
                const QDate first(year, month, 1);
                const QDate start = cellDate(model, 0);
                QVERIFY2(start.dayOfWeek() == firstDayOfWeek, qPrintable(where));
                const qint64 firstRow = start.daysTo(first);
                QVERIFY2(firstRow >= 1 && firstRow <= 8, qPrintable(where));
                if (first.dayOfWeek() == firstDayOfWeek)
                    QVERIFY2(firstRow == 7, qPrintable(where));
                for (int row = 0; row < 42; ++row) {
                    const QDate date = start.addDays(row);
                    const QModelIndex index = model.index(row);
                    QVERIFY2(cellDate(model, row) == date, qPrintable(where));
                    QCOMPARE(model.data(index, MonthModel::Date).toDateTime(), date.startOfDay());
                    QCOMPARE(model.data(index, Qt::DisplayRole).toInt(), date.day());
                    QCOMPARE(model.data(index, MonthModel::DayNumber).toInt(), date.day());
                    QCOMPARE(model.data(index, MonthModel::SameMonth).toBool(), date.month() == month);
                    // IsToday is compared with the real current date, and IsSelected with the
                    // model's own selection, which moves as the months change. The checks
                    // therefore hold on any day the test runs.
                    QCOMPARE(model.data(index, MonthModel::IsToday).toBool(), date == QDate::currentDate());
                    QCOMPARE(model.data(index, MonthModel::IsSelected).toBool(), date == model.selected());
                }
            }
        }
    }

    void mondayFirst_data()
    {
        // The weekdays in 2026 are as follows. 1 June is a Monday and sits in cell 7, after all of
        // 25 to 31 May. 1 September and 1 December are Tuesdays, in cell 8. 1 February is a
        // Sunday, in cell 6. 1 January is a Thursday, in cell 3, after 29 to 31 December 2025.
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("row");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("sameMonth");
        QTest::newRow("June 2026 opens 25 May") << 2026 << 6 << 0 << QDate(2026, 5, 25) << false;
        QTest::newRow("June 2026, 31 May") << 2026 << 6 << 6 << QDate(2026, 5, 31) << false;
        QTest::newRow("June 2026, 1 June") << 2026 << 6 << 7 << QDate(2026, 6, 1) << true;
        QTest::newRow("September 2026 opens 24 August") << 2026 << 9 << 0 << QDate(2026, 8, 24) << false;
        QTest::newRow("September 2026, 31 August") << 2026 << 9 << 7 << QDate(2026, 8, 31) << false;
        QTest::newRow("September 2026, 1 September") << 2026 << 9 << 8 << QDate(2026, 9, 1) << true;
        QTest::newRow("February 2026 opens 26 January") << 2026 << 2 << 0 << QDate(2026, 1, 26) << false;
        QTest::newRow("February 2026, 31 January") << 2026 << 2 << 5 << QDate(2026, 1, 31) << false;
        QTest::newRow("February 2026, 1 February") << 2026 << 2 << 6 << QDate(2026, 2, 1) << true;
        // 31 days after 8 cells: the 31st in cell 38, then the next month's first three days.
        QTest::newRow("December 2026, 1 December") << 2026 << 12 << 8 << QDate(2026, 12, 1) << true;
        QTest::newRow("December 2026, 31 December") << 2026 << 12 << 38 << QDate(2026, 12, 31) << true;
        QTest::newRow("December 2026, 1 January") << 2026 << 12 << 39 << QDate(2027, 1, 1) << false;
        QTest::newRow("December 2026, 3 January") << 2026 << 12 << 41 << QDate(2027, 1, 3) << false;
        QTest::newRow("January 2026 opens in December 2025") << 2026 << 1 << 0 << QDate(2025, 12, 29) << false;
        QTest::newRow("January 2026, 1 January") << 2026 << 1 << 3 << QDate(2026, 1, 1) << true;
    }

    void mondayFirst()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, row);
        QFETCH(QDate, date);
        QFETCH(bool, sameMonth);
        // German weeks start on Monday, and cleanup restores the C locale afterwards.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MonthModel model;
        show(model, year, month);
        QCOMPARE(cellDate(model, row), date);
        QCOMPARE(model.data(model.index(row), MonthModel::SameMonth).toBool(), sameMonth);
    }

    // The locale of the moment of construction decides the cells; the week-day names and the
    // month names follow the current default locale.
    void sundayFirstAndLocaleChanges()
    {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QLocale::setDefault(us);
        MonthModel model;
        show(model, 2026, 3);
        QCOMPARE(cellDate(model, 0), QDate(2026, 2, 22)); // 1 March 2026 is a Sunday: a full week before
        QCOMPARE(cellDate(model, 7), QDate(2026, 3, 1));
        QStringList sundayFirst;
        for (int day : {7, 1, 2, 3, 4, 5, 6})
            sundayFirst << us.standaloneDayName(day, QLocale::NarrowFormat);
        // Under US English, weekDays gives narrow standalone names starting from Sunday: day 7
        // first, then days 1 to 6.
        QCOMPARE(model.weekDays(), sundayFirst);
        YearModel yearModel;
        QCOMPARE(yearModel.data(yearModel.index(0)).toString(), us.monthName(1, QLocale::ShortFormat));

        QLocale::setDefault(german);
        // The grid keeps its Sunday-first cells after the default locale changes.
        QCOMPARE(cellDate(model, 0), QDate(2026, 2, 22));
        QStringList mondayFirst;
        for (int day = 1; day <= 7; ++day)
            mondayFirst << german.standaloneDayName(day, QLocale::NarrowFormat);
        // The week-day names are read again and now follow German, starting from Monday.
        QCOMPARE(model.weekDays(), mondayFirst);
        QCOMPARE(yearModel.data(yearModel.index(2)).toString(), german.monthName(3, QLocale::ShortFormat));
        MonthModel later;
        show(later, 2026, 3);
        // A model made after the change starts March 2026 on Monday 23 February.
        QCOMPARE(cellDate(later, 0), QDate(2026, 2, 23));
    }

    void roles()
    {
        MonthModel model;
        // 256 is Qt::UserRole, so the custom roles run from Qt::UserRole to Qt::UserRole + 4,
        // beside the display role.
        const QHash<int, QByteArray> expected = {{Qt::DisplayRole, "display"}, {256, "dayNumber"}, {257, "sameMonth"}, {258, "date"},
                                                 {259, "isSelected"},          {260, "isToday"}};
        QCOMPARE(model.roleNames(), expected);
        // The row count ignores the parent index and stays 42 even for a valid one, whereas
        // YearModel gives 0 for a valid parent.
        QCOMPARE(model.rowCount(model.index(3)), 42);
        // An invalid index and an unknown role both read as an invalid QVariant.
        QVERIFY(!model.data(QModelIndex(), MonthModel::DayNumber).isValid());
        QVERIFY(!model.data(model.index(3), Qt::UserRole + 10).isValid());
    }

    void construction()
    {
        // A new model shows the current month and selects today.
        MonthModel model;
        const QDate today = QDate::currentDate();
        QCOMPARE(model.year(), today.year());
        QCOMPARE(model.month(), today.month());
        QCOMPARE(model.selected(), today);
    }

    // The selected day moves into the new month of its own year, or into the new year,
    // clamped to the length of the month.
    void selectionMoves_data()
    {
        // 31 January moved into February 2026 becomes 28 February, the last day there. 29 February
        // 2028 keeps its day in 2032, also a leap year, but becomes 28 February in 2029. The last
        // two rows show that the selection's own year and month are kept, not the shown ones: the
        // model shows January 2026 while the selection lies in 2025.
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("31 January to February") << QDate(2026, 1, 31) << "month" << 2 << QDate(2026, 2, 28);
        QTest::newRow("31 March to April") << QDate(2026, 3, 31) << "month" << 4 << QDate(2026, 4, 30);
        QTest::newRow("29 February 2028 to 2029") << QDate(2028, 2, 29) << "year" << 2029 << QDate(2029, 2, 28);
        QTest::newRow("29 February 2028 to 2032") << QDate(2028, 2, 29) << "year" << 2032 << QDate(2032, 2, 29);
        QTest::newRow("month in the selection's own year") << QDate(2025, 3, 15) << "month" << 4 << QDate(2025, 4, 15);
        QTest::newRow("year keeps the selection's month") << QDate(2025, 3, 31) << "year" << 2030 << QDate(2030, 3, 31);
    }

    void selectionMoves()
    {
        QFETCH(QDate, selected);
        QFETCH(QString, change);
        QFETCH(int, value);
        QFETCH(QDate, expected);
        MonthModel model;
        show(model, 2026, 1);
        model.setSelected(selected);
        // The spy starts after the setup so that only the move counts, and the move must emit
        // exactly one selectedChanged.
        QSignalSpy spy(&model, &MonthModel::selectedChanged);
        if (change == QLatin1String("month"))
            model.setMonth(value);
        else
            model.setYear(value);
        QCOMPARE(model.selected(), expected);
        QCOMPARE(spy.count(), 1);
    }

    void signalOrder_data()
    {
        // An empty role list refreshes the whole grid, while role 259, IsSelected, refreshes only
        // the selection marks. Crossing a year boundary writes the month and the year separately,
        // each followed by a grid refresh and a selection move. Going forward the month comes
        // first; going backward the year does.
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("expectedYear");
        QTest::addColumn<int>("expectedMonth");
        QTest::addColumn<QStringList>("events");
        const QString all = QStringLiteral("data 0-41 {}");
        const QString selection = QStringLiteral("data 0-41 {259}");
        QTest::newRow("next from December") << 2026 << 12 << true << 2027 << 1
                                            << QStringList{"month", all, "selected", selection, "year", all, "selected", selection};
        QTest::newRow("previous from January") << 2027 << 1 << false << 2026 << 12
                                               << QStringList{"year", all, "selected", selection, "month", all, "selected", selection};
        QTest::newRow("next within a year") << 2026 << 5 << true << 2026 << 6 << QStringList{"month", all, "selected", selection};
        QTest::newRow("previous within a year") << 2026 << 5 << false << 2026 << 4 << QStringList{"month", all, "selected", selection};
    }

    void signalOrder()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, forward);
        QFETCH(int, expectedYear);
        QFETCH(int, expectedMonth);
        QFETCH(QStringList, events);
        MonthModel model;
        show(model, year, month);
        // Every month has a 10th, so selecting it keeps clamping out of these moves.
        model.setSelected(QDate(year, month, 10));
        Recorder recorder(model);
        if (forward)
            model.next();
        else
            model.previous();
        QCOMPARE(recorder.events, events);
        QCOMPARE(model.year(), expectedYear);
        QCOMPARE(model.month(), expectedMonth);
        // The selection follows to the 10th of the new month.
        QCOMPARE(model.selected(), QDate(expectedYear, expectedMonth, 10));
    }

    void silentOnEqualValues()
    {
        // Rewriting the shown year, month and selection emits nothing. Only a real change of the
        // selected day emits, and then only selectedChanged and an IsSelected refresh of the whole
        // grid.
        MonthModel model;
        show(model, 2026, 5);
        model.setSelected(QDate(2026, 5, 3));
        Recorder recorder(model);
        model.setYear(2026);
        model.setMonth(5);
        model.setSelected(QDate(2026, 5, 3));
        QCOMPARE(recorder.events, QStringList());
        model.setSelected(QDate(2026, 5, 4));
        QCOMPARE(recorder.events, (QStringList{"selected", "data 0-41 {259}"}));
    }

    // A month outside 1 to 12 would fill the grid with invalid dates and lose the selection.
    void monthOutOfRange_data()
    {
        QTest::addColumn<int>("month");
        QTest::newRow("0") << 0;
        QTest::newRow("13") << 13;
        QTest::newRow("-1") << -1;
    }

    void monthOutOfRange()
    {
        QFETCH(int, month);
        MonthModel model;
        show(model, 2026, 5);
        model.setSelected(QDate(2026, 5, 3));
        Recorder recorder(model);
        // ignoreMessage also makes the case fail if this warning is not printed.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("MonthModel: month %1 is not between 1 and 12, ignored").arg(month)));
        model.setMonth(month);
        // The rejected month emits nothing and leaves the month, the selection and the grid as
        // they were.
        QCOMPARE(recorder.events, QStringList());
        QCOMPARE(model.month(), 5);
        QCOMPARE(model.selected(), QDate(2026, 5, 3));
        // The grid still shows May 2026, whose 1st, a Friday, lies four cells after the first
        // cell.
        QCOMPARE(cellDate(model, 0).daysTo(QDate(2026, 5, 1)), 8 - 4);
    }

    // Where summer time starts at midnight (Havana 8 March 2026 and 1 April 2001, Santiago
    // 6 September 2026, Beirut 29 March 2026, Cairo 24 April 2026, Asuncion 1 October 2023,
    // Sao Paulo 4 November 2018, in the runs with those zones) the day's date is the moment it begins,
    // which is on that day; every other cell is at midnight.
    void daysWithoutMidnight_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::newRow("8 March 2026") << QDate(2026, 3, 8);
        QTest::newRow("6 September 2026") << QDate(2026, 9, 6);
        QTest::newRow("1 April 2001") << QDate(2001, 4, 1);
        QTest::newRow("29 March 2026") << QDate(2026, 3, 29);
        QTest::newRow("24 April 2026") << QDate(2026, 4, 24);
        QTest::newRow("1 October 2023") << QDate(2023, 10, 1);
        QTest::newRow("4 November 2018") << QDate(2018, 11, 4);
    }

    void daysWithoutMidnight()
    {
        QFETCH(QDate, day);
        // The cells are read under a Monday-first locale, and cleanup restores C afterwards.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The months before, of and after the day are all shown. The day may therefore also appear
        // among the leading or trailing cells of a neighbouring grid.
        for (const QDate &shown : {day.addMonths(-1), day, day.addMonths(1)}) {
            MonthModel model;
            show(model, shown.year(), shown.month());
            const QDate first = cellDate(model, 0);
            for (int row = 0; row < model.rowCount(); ++row) {
                const QDateTime date = model.data(model.index(row), MonthModel::Date).toDateTime();
                QVERIFY(date.isValid());
                QCOMPARE(date.date(), first.addDays(row));
                QCOMPARE(date, first.addDays(row).startOfDay());
                // The instant before belongs to the day before.
                QCOMPARE(date.addMSecs(-1).date(), first.addDays(row - 1));
                QCOMPARE(model.data(model.index(row), MonthModel::DayNumber).toInt(), date.date().day());
            }
        }
    }

    void withoutSelection()
    {
        // With no selection, paging emits only the month change and a full refresh: there is no
        // selectedChanged and no IsSelected refresh. The selection stays invalid.
        MonthModel model;
        show(model, 2026, 5);
        model.setSelected(QDate());
        Recorder recorder(model);
        model.next();
        QCOMPARE(recorder.events, (QStringList{"month", "data 0-41 {}"}));
        QVERIFY(!model.selected().isValid());
    }

    // The first and the last year an int holds: paging past them keeps the month shown, and the
    // cells of the month beyond them are read without the year wrapping around.
    void yearEnds_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("forward");
        QTest::newRow("previous from the first year's January") << std::numeric_limits<int>::min() << 1 << false;
        QTest::newRow("next from the last year's December") << std::numeric_limits<int>::max() << 12 << true;
    }

    void yearEnds()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, forward);
        MonthModel model;
        // The selection is cleared before the extreme year is shown, so moving it plays no part.
        model.setSelected(QDate());
        show(model, year, month);
        // Every cell must hold a valid date, including the cells that lie outside the shown month.
        for (int row = 0; row < model.rowCount(); ++row)
            QVERIFY(model.data(model.index(row), MonthModel::Date).isValid());
        Recorder recorder(model);
        if (forward)
            model.next();
        else
            model.previous();
        // Paging past either end emits nothing and leaves the year and the month unchanged.
        QCOMPARE(recorder.events, QStringList());
        QCOMPARE(model.year(), year);
        QCOMPARE(model.month(), month);
    }

    void yearModel()
    {
        // The month names are compared with QLocale() at the moment of the read, which is the
        // default locale here. Roles other than display read as invalid, and a valid parent has no
        // rows.
        YearModel model;
        QCOMPARE(model.year(), QDate::currentDate().year());
        QCOMPARE(model.rowCount(), 12);
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(model.data(model.index(month - 1)).toString(), QLocale().monthName(month, QLocale::ShortFormat));
        QVERIFY(!model.data(model.index(0), Qt::UserRole).isValid());
        QCOMPARE(model.rowCount(model.index(0)), 0);
        QCOMPARE(model.roleNames().value(Qt::DisplayRole), QByteArray("display"));

        // A reset only where the number of months changes: to and from the invalid year 0.
        model.setYear(2026);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &YearModel::yearChanged);
        model.setYear(2027);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        model.setYear(2027);
        QCOMPARE(changed.count(), 1);
        // QDate has no year 0, so setting it drops the model to no rows with a reset. Any real
        // year brings the twelve rows back with another reset.
        model.setYear(0);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        model.setYear(1999);
        QCOMPARE(reset.count(), 2);
        QCOMPARE(model.rowCount(), 12);
        // yearChanged was emitted for 2027, 0 and 1999, but not for the repeated 2027.
        QCOMPARE(changed.count(), 3);
    }
};

// No windows are made, so a core application is enough.
QTEST_GUILESS_MAIN(MonthModelTest)
#include "tst_monthmodel.moc"

// The pages of the endless calendar strips.
#include <infinitecalendarviewmodel.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
using Model = InfiniteCalendarViewModel;

// A model as QML makes it: properties first, then the completed declaration.
std::unique_ptr<Model> declared(int scale, const QDate &current, const QDateTime &maximum = {})
{
    // Follows the order QML uses for a parser-status object: classBegin, then the property writes,
    // then componentComplete, which is where the rows are built. The default maximum is an invalid
    // QDateTime, and appending still extends such a model in addDates.
    auto model = std::make_unique<Model>();
    model->classBegin();
    model->setScale(scale);
    model->setCurrentDate(current.startOfDay());
    model->setMaximumDate(maximum);
    model->componentComplete();
    return model;
}

// Reads a row's StartDateRole as a date; a row past the end gives an invalid QDate.
QDate startDate(const Model &model, int row)
{
    return model.data(model.index(row), Model::StartDateRole).toDateTime().date();
}

// Same as startDate, but for FirstDayOfMonthRole, the first of the month that a page belongs to.
QDate firstDay(const Model &model, int row)
{
    return model.data(model.index(row), Model::FirstDayOfMonthRole).toDateTime().date();
}

// A message handler is a plain function pointer and cannot capture, so recordWarnings collects
// into this namespace-level list. Only warnings are kept, and unknownRoles clears the list before
// each use.
QStringList warnings;
void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}
}

class InfiniteCalendarViewModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // This runs before any case, so every model below counts weeks from Monday. All the expected
    // start dates assume Monday-first weeks.
    void initTestCase()
    {
        // Weeks from Monday; the model takes the locale when it is made.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // A fresh model adds ten pages per extension, uses the month scale, and has no current date
    // and therefore no rows.
    void roles()
    {
        Model model;
        const QHash<int, QByteArray> expected = {{257, "startDate"}, {258, "firstDay"}, {259, "selectedMonth"}, {260, "selectedYear"}};
        QCOMPARE(model.roleNames(), expected);
        QCOMPARE(model.datesToAdd(), 10);
        QCOMPARE(model.scale(), int(Model::MonthScale));
        QVERIFY(!model.currentDate().isValid());
        QCOMPARE(model.rowCount(), 0);
    }

    // Ten rows around the current date, whose page is row 5 in every scale.
    void scales_data()
    {
        // Month row: 15 March 2026 puts March at row 5. Since 1 March 2026 is a Sunday, its page
        // starts on Monday 23 February; row 0, five months back, is October 2025, starting 29
        // September. Week pages start on the Monday of their week (18 March gives 16 March) and
        // take the first of that Monday's month. Year pages step by one year from the first of the
        // current month. Decade pages step by ten years from 2020 minus one, which is 2019.
        QTest::addColumn<int>("scale");
        QTest::addColumn<QDate>("current");
        QTest::addColumn<QList<QDate>>("starts");
        QTest::addColumn<QList<QDate>>("firstDays");
        QTest::addColumn<QList<int>>("months");
        QTest::addColumn<QList<int>>("years");
        QTest::newRow("month") << int(Model::MonthScale) << QDate(2026, 3, 15)
                               << QList<QDate>{QDate(2025, 9, 29), QDate(2026, 2, 23), QDate(2026, 5, 25), QDate(2026, 6, 29)}
                               << QList<QDate>{QDate(2025, 10, 1), QDate(2026, 3, 1), QDate(2026, 6, 1), QDate(2026, 7, 1)}
                               << QList<int>{10, 3, 6, 7} << QList<int>{2025, 2026, 2026, 2026};
        QTest::newRow("week") << int(Model::WeekScale) << QDate(2026, 3, 18)
                              << QList<QDate>{QDate(2026, 2, 9), QDate(2026, 3, 16), QDate(2026, 4, 6), QDate(2026, 4, 13)}
                              << QList<QDate>{QDate(2026, 2, 1), QDate(2026, 3, 1), QDate(2026, 4, 1), QDate(2026, 4, 1)}
                              << QList<int>{2, 3, 4, 4} << QList<int>{2026, 2026, 2026, 2026};
        QTest::newRow("year") << int(Model::YearScale) << QDate(2026, 3, 15)
                              << QList<QDate>{QDate(2021, 3, 1), QDate(2026, 3, 1), QDate(2029, 3, 1), QDate(2030, 3, 1)}
                              << QList<QDate>{QDate(2021, 3, 1), QDate(2026, 3, 1), QDate(2029, 3, 1), QDate(2030, 3, 1)}
                              << QList<int>{3, 3, 3, 3} << QList<int>{2021, 2026, 2029, 2030};
        QTest::newRow("decade") << int(Model::DecadeScale) << QDate(2026, 3, 15)
                                << QList<QDate>{QDate(1969, 3, 1), QDate(2019, 3, 1), QDate(2049, 3, 1), QDate(2059, 3, 1)}
                                << QList<QDate>{QDate(1969, 3, 1), QDate(2019, 3, 1), QDate(2049, 3, 1), QDate(2059, 3, 1)}
                                << QList<int>{3, 3, 3, 3} << QList<int>{1969, 2019, 2049, 2059};
    }

    void scales()
    {
        QFETCH(int, scale);
        QFETCH(QDate, current);
        QFETCH(QList<QDate>, starts);
        QFETCH(QList<QDate>, firstDays);
        QFETCH(QList<int>, months);
        QFETCH(QList<int>, years);
        const auto model = declared(scale, current);
        QCOMPARE(model->rowCount(), 10);
        // Rows 0, 5, 8 and 9 cover the first page, the current page and the last two pages.
        const QList<int> rows = {0, 5, 8, 9};
        for (int i = 0; i < rows.size(); ++i) {
            const QModelIndex index = model->index(rows.at(i));
            QCOMPARE(startDate(*model, rows.at(i)), starts.at(i));
            QCOMPARE(model->data(index, Model::StartDateRole).toDateTime(), starts.at(i).startOfDay());
            QCOMPARE(model->data(index, Model::FirstDayOfMonthRole).toDateTime(), firstDays.at(i).startOfDay());
            QCOMPARE(model->data(index, Model::SelectedMonthRole).toInt(), months.at(i));
            QCOMPARE(model->data(index, Model::SelectedYearRole).toInt(), years.at(i));
        }
        // Row 10 is past the last row and reads as an invalid QVariant.
        QVERIFY(!model->data(model->index(10), Model::StartDateRole).isValid());
    }

    // Ten pages at either end, each extension one insertion.
    void addDates_data()
    {
        // With the current date 18 March 2026, week row 0 is 9 February. Prepending ten weeks
        // gives 9 February minus 70 days, which is 1 December 2025, and appending ten to the last
        // week, 13 April, gives 22 June. Decade rows move by 100 years per extension: 1969 becomes
        // 1869 and 2059 becomes 2159.
        QTest::addColumn<int>("scale");
        QTest::addColumn<QDate>("firstAfterPrepend");
        QTest::addColumn<QDate>("lastAfterAppend");
        QTest::newRow("month") << int(Model::MonthScale) << QDate(2024, 11, 25) << QDate(2027, 4, 26);
        QTest::newRow("week") << int(Model::WeekScale) << QDate(2025, 12, 1) << QDate(2026, 6, 22);
        QTest::newRow("year") << int(Model::YearScale) << QDate(2011, 3, 1) << QDate(2040, 3, 1);
        QTest::newRow("decade") << int(Model::DecadeScale) << QDate(1869, 3, 1) << QDate(2159, 3, 1);
    }

    void addDates()
    {
        QFETCH(int, scale);
        QFETCH(QDate, firstAfterPrepend);
        QFETCH(QDate, lastAfterAppend);
        const auto model = declared(scale, QDate(2026, 3, 18));
        const QDate oldFirst = startDate(*model, 0);
        QSignalSpy aboutToInsert(model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);

        // rowsInserted carries the parent, the first row and the last row. Appending first
        // therefore puts the ten new rows at 10 to 19, while the old rows keep their positions.
        model->addDates(true);
        QCOMPARE(aboutToInsert.count(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 10);
        QCOMPARE(inserted.at(0).at(2).toInt(), 19);
        QCOMPARE(startDate(*model, 19), lastAfterAppend);

        // Prepending then inserts at rows 0 to 9, which pushes the former row 0 to row 10.
        model->addDates(false);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.at(1).at(1).toInt(), 0);
        QCOMPARE(inserted.at(1).at(2).toInt(), 9);
        QCOMPARE(model->rowCount(), 30);
        QCOMPARE(startDate(*model, 0), firstAfterPrepend);
        QCOMPARE(startDate(*model, 10), oldFirst);
        // Each page follows the one before it.
        for (int row = 1; row < 30; ++row)
            QVERIFY(startDate(*model, row) > startDate(*model, row - 1));
    }

    // Around days that have no midnight where summer time starts then (Havana 8 March 2026 and
    // 1 April 2001, Santiago 6 September 2026, Beirut 29 March 2026, Cairo 24 April 2026,
    // Asuncion 1 October 2023, Sao Paulo 4 November 2018, in the runs with those zones): built from the
    // start of such a day or any time of it, and extended at both ends, every row stands for its
    // own day, at the start of it.
    void daysWithoutMidnight_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QDateTime>("current");
        QTest::addColumn<QDate>("row5"); // the page of the current date
        const QList<QDate> days = {QDate(2026, 3, 8),  QDate(2026, 9, 6),  QDate(2001, 4, 1), QDate(2026, 3, 29),
                                   QDate(2026, 4, 24), QDate(2023, 10, 1), QDate(2018, 11, 4)};
        // Each day is tried at its start, at 01:30 and at 23:59, in all four scales. The expected
        // row 5 depends on the scale. Month and year pages give the first of the day's month. Week
        // pages give the Monday of its week (dayOfWeek counts Monday as 1). Decade pages give the
        // same month in the year before the day's decade, so 2026 gives 2019.
        for (const QDate &day : days) {
            const QString name = day.toString(Qt::ISODate);
            const QDateTime times[] = {day.startOfDay(), QDateTime(day, QTime(1, 30)), QDateTime(day, QTime(23, 59))};
            for (const QDateTime &current : times) {
                const QString tag = name + QLatin1Char(' ') + current.time().toString(QStringLiteral("HH:mm"));
                const QDate first(day.year(), day.month(), 1);
                QTest::addRow("month %s", qPrintable(tag)) << int(Model::MonthScale) << current << first;
                QTest::addRow("year %s", qPrintable(tag)) << int(Model::YearScale) << current << first;
                QTest::addRow("week %s", qPrintable(tag)) << int(Model::WeekScale) << current << day.addDays(1 - day.dayOfWeek());
                QTest::addRow("decade %s", qPrintable(tag))
                    << int(Model::DecadeScale) << current << QDate((day.year() / 10) * 10 - 1, day.month(), 1);
            }
        }
    }

    void daysWithoutMidnight()
    {
        QFETCH(int, scale);
        QFETCH(QDateTime, current);
        QFETCH(QDate, row5);
        // A month page is known by its month's first day, the others by their start.
        const auto page = [scale](const Model &model, int row) {
            return scale == Model::MonthScale ? firstDay(model, row) : startDate(model, row);
        };
        // The model is built by hand rather than with declared, because current is a full
        // QDateTime rather than the start of a date.
        auto model = std::make_unique<Model>();
        model->classBegin();
        model->setScale(scale);
        model->setCurrentDate(current);
        model->componentComplete();
        QCOMPARE(page(*model, 5), row5);
        model->addDates(true);
        model->addDates(false);
        QCOMPARE(model->rowCount(), 30);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row);
            const QDateTime start = model->data(index, Model::StartDateRole).toDateTime();
            const QDateTime first = model->data(index, Model::FirstDayOfMonthRole).toDateTime();
            QVERIFY(start.isValid());
            QVERIFY(first.isValid());
            // Equality with startOfDay of its own date pins every row to the first instant of its
            // day, even where that instant is not 00:00.
            QCOMPARE(start, start.date().startOfDay());
            QCOMPARE(first, first.date().startOfDay());
            QCOMPARE(first.date().day(), 1);
            QCOMPARE(model->data(index, Model::SelectedMonthRole).toInt(), first.date().month());
            QCOMPARE(model->data(index, Model::SelectedYearRole).toInt(), first.date().year());
            // Neighbouring pages must be exactly one step apart. Month pages are compared by their
            // first days, because their start dates are not a month apart.
            if (row > 0) {
                const QDate previous = startDate(*model, row - 1);
                switch (scale) {
                case Model::WeekScale:
                    QCOMPARE(previous.addDays(7), start.date());
                    break;
                case Model::MonthScale:
                    QCOMPARE(firstDay(*model, row - 1).addMonths(1), first.date());
                    break;
                case Model::YearScale:
                    QCOMPARE(previous.addYears(1), start.date());
                    break;
                default:
                    QCOMPARE(previous.addYears(10), start.date());
                    break;
                }
            }
        }
        // After ten pages were prepended, the page that was row 5 is now row 15.
        QCOMPARE(page(*model, 15), row5);
    }

    // February's page starts on 26 January, before the maximum; March's on 23 February.
    void maximumEndsMonthPages()
    {
        // 15 November 2025 puts November at row 5, so row 0 is June 2025 and the full ten rows
        // would reach March 2026. March's page starts on 23 February, after the 30 January
        // maximum, so the model stops at nine rows, ending with February. Since no further page is
        // allowed, appending emits no insertion signals at all.
        const auto model = declared(Model::MonthScale, QDate(2025, 11, 15), QDate(2026, 1, 30).startOfDay());
        QCOMPARE(model->rowCount(), 9);
        QCOMPARE(firstDay(*model, 8), QDate(2026, 2, 1));
        QCOMPARE(startDate(*model, 8), QDate(2026, 1, 26));
        QSignalSpy aboutToInsert(model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
        model->addDates(true);
        model->addDates(true);
        QCOMPARE(aboutToInsert.count(), 0);
        QCOMPARE(model->rowCount(), 9);

        // Prepending knows no bound, not even the minimum.
        model->setMinimumDate(QDate(2025, 7, 1).startOfDay());
        // Ten months before June 2025 is August 2024, and the July 2025 minimum does not stop
        // them.
        model->addDates(false);
        QCOMPARE(model->rowCount(), 19);
        QCOMPARE(firstDay(*model, 0), QDate(2024, 8, 1));
        QCOMPARE(aboutToInsert.count(), 1);
    }

    void maximumOtherScales()
    {
        // A maximum that lies before the current date still leaves ten year pages, and appending
        // adds ten more. In these cases only the month scale is bounded.
        const auto model = declared(Model::YearScale, QDate(2026, 3, 15), QDate(2026, 1, 1).startOfDay());
        QCOMPARE(model->rowCount(), 10);
        model->addDates(true);
        QCOMPARE(model->rowCount(), 20);
    }

    void unknownRoles_data()
    {
        // The warning's text depends on the scale: month pages name firstDay, while year and
        // decade pages name startdate. Role 300 lies past every known role.
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("warning");
        QTest::newRow("month, display") << int(Model::MonthScale) << int(Qt::DisplayRole) << "Unknown role for firstDay: ";
        QTest::newRow("month, user role") << int(Model::MonthScale) << int(Qt::UserRole) << "Unknown role for firstDay: ";
        QTest::newRow("year, display") << int(Model::YearScale) << int(Qt::DisplayRole) << "Unknown role for startdate: ";
        QTest::newRow("decade, 300") << int(Model::DecadeScale) << 300 << "Unknown role for startdate: ";
    }

    void unknownRoles()
    {
        QFETCH(int, scale);
        QFETCH(int, role);
        QFETCH(QString, warning);
        const auto model = declared(scale, QDate(2026, 3, 15));
        warnings.clear();
        // The handler is swapped in only around the two reads and restored before the checks, so
        // failure messages print normally. The two reads must give exactly two warnings, one per
        // call.
        const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
        const QVariant first = model->data(model->index(2), role);
        const QVariant second = model->data(model->index(3), role);
        qInstallMessageHandler(previous);
        QVERIFY(!first.isValid());
        QVERIFY(!second.isValid());
        QCOMPARE(warnings, (QStringList{warning, warning}));
    }

    // setScale rebuilds around the current date in one reset, also for the same scale;
    // currentDate alone moves nothing.
    void setScaleRebuilds()
    {
        const auto model = declared(Model::MonthScale, QDate(2026, 3, 15));
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy scaleChanged(model.get(), &Model::scaleChanged);
        QSignalSpy currentChanged(model.get(), &Model::currentDateChanged);

        model->setCurrentDate(QDate(2030, 8, 2).startOfDay());
        QCOMPARE(currentChanged.count(), 1);
        // Writing the same current date again emits nothing.
        model->setCurrentDate(QDate(2030, 8, 2).startOfDay());
        QCOMPARE(currentChanged.count(), 1);
        // Row 5 still shows March 2026, the month the rows were built around.
        QCOMPARE(firstDay(*model, 5), QDate(2026, 3, 1));
        QCOMPARE(reset.count(), 0);

        model->addDates(true);
        // After the append there are 20 rows. The same-scale write resets the model back to ten
        // rows around 2 August 2030, emits one scaleChanged, and adds no rowsInserted beyond the
        // append's.
        model->setScale(Model::MonthScale);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(scaleChanged.count(), 1);
        QCOMPARE(model->rowCount(), 10);
        QCOMPARE(firstDay(*model, 5), QDate(2030, 8, 1));

        model->setScale(Model::DecadeScale);
        QCOMPARE(reset.count(), 2);
        // 2030 rounded down to its decade, minus one year, on the first of the current month gives
        // 1 August 2029.
        QCOMPARE(startDate(*model, 5), QDate(2029, 8, 1));
        QCOMPARE(model->data(model->index(5), Model::SelectedYearRole).toInt(), 2029);
    }

    // QML writes the scale before the declaration is complete: no rows until then, and the
    // rows are built once.
    void declaration()
    {
        Model model;
        QSignalSpy aboutToInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.classBegin();
        model.setScale(Model::YearScale);
        model.setCurrentDate(QDate(2026, 3, 15).startOfDay());
        // Of the two writes during the declaration, only setScale resets the model. Because
        // classBegin has run, that reset leaves no rows.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        model.componentComplete();
        // Completion then builds the ten rows with a single insertion rather than another reset.
        QCOMPARE(aboutToInsert.count(), 1);
        QCOMPARE(model.rowCount(), 10);

        // Without a valid current date there are no rows at all.
        Model empty;
        empty.componentComplete();
        QCOMPARE(empty.rowCount(), 0);
    }

    // Without rows and without a place to start from there is nothing to extend.
    void addDatesWithoutRows_data()
    {
        // Appending from 1 May 2026 puts May at row 0 and February 2027 at row 9. That last page
        // starts on 25 January, because 1 February 2027 is a Monday. Prepending ends with May's
        // own page, which starts 27 April, at row 9. Week pages from 6 May start on Monday 4 May,
        // nine weeks before 6 July.
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<QDate>("startFrom");
        QTest::addColumn<QDate>("last");
        for (bool atEnd : {true, false}) {
            const char *end = atEnd ? "append" : "prepend";
            QTest::addRow("month, %s", end) << int(Model::MonthScale) << atEnd << QDate(2026, 5, 1)
                                            << (atEnd ? QDate(2027, 1, 25) : QDate(2026, 4, 27));
            QTest::addRow("week, %s", end) << int(Model::WeekScale) << atEnd << QDate(2026, 5, 6)
                                           << (atEnd ? QDate(2026, 7, 6) : QDate(2026, 5, 4));
            QTest::addRow("year, %s", end) << int(Model::YearScale) << atEnd << QDate(2026, 5, 1)
                                           << (atEnd ? QDate(2035, 5, 1) : QDate(2026, 5, 1));
        }
    }

    void addDatesWithoutRows()
    {
        QFETCH(int, scale);
        QFETCH(bool, atEnd);
        QFETCH(QDate, startFrom);
        QFETCH(QDate, last);
        Model model;
        // There is no classBegin call and no current date, so completion builds nothing.
        model.setScale(scale);
        model.componentComplete();
        QSignalSpy aboutToInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted);
        model.addDates(atEnd);
        QCOMPARE(aboutToInsert.count(), 0);
        QCOMPARE(model.rowCount(), 0);

        // A start date passed to addDates gives the model a place to begin even when it has no
        // rows.
        model.addDates(atEnd, startFrom.startOfDay());
        QCOMPARE(aboutToInsert.count(), 1);
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(startDate(model, 9), last);
    }

    void propertySignals()
    {
        Model model;
        // datesToAddChanged fires on every write, including 10, which is already the default. The
        // minimum and maximum signals fire only on a change.
        QSignalSpy datesToAdd(&model, &Model::datesToAddChanged);
        QSignalSpy minimum(&model, &Model::minimumDateChanged);
        QSignalSpy maximum(&model, &Model::maximumDateChanged);
        model.setDatesToAdd(10);
        model.setDatesToAdd(4);
        QCOMPARE(datesToAdd.count(), 2);
        model.setMinimumDate(QDate(2020, 1, 1).startOfDay());
        model.setMinimumDate(QDate(2020, 1, 1).startOfDay());
        model.setMaximumDate(QDate(2030, 1, 1).startOfDay());
        model.setMaximumDate(QDate(2030, 1, 1).startOfDay());
        QCOMPARE(minimum.count(), 1);
        QCOMPARE(maximum.count(), 1);
    }
};

// Only models are exercised, so no GUI application is made.
QTEST_GUILESS_MAIN(InfiniteCalendarViewModelTest)
#include "tst_infinitecalendarviewmodel.moc"

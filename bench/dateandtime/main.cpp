// Times 1000 addDates calls at each end of a month-scale InfiniteCalendarViewModel, and 1000
// insertions of ten rows at the same end of a QStandardItemModel, each row holding a QDateTime
// computed with addMonths. Prints, per model and end, the median of all calls and of the first
// and the last 100 calls, in microseconds.
#include <infinitecalendarviewmodel.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{
// Timed calls per run. report slices the first and last 100 samples, so this must be at least 100.
constexpr int calls = 1000;
// Rows that each call inserts into the plain model.
constexpr int rowsPerCall = 10;

// Sorts a copy. For an even count it averages the two middle values, e.g. {1, 3, 5, 7} gives (3 +
// 5) / 2 = 4.
double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void report(const char *name, const char *end, const std::vector<qint64> &nanoseconds)
{
    const double all = median(nanoseconds);
    const double first = median({nanoseconds.begin(), nanoseconds.begin() + 100});
    const double last = median({nanoseconds.end() - 100, nanoseconds.end()});
    // Samples are in nanoseconds and printed in microseconds. A last/first ratio above 1 means
    // calls slow down as the model grows.
    std::printf("%-10s %-8s median %8.2f us  first 100 %8.2f us  last 100 %8.2f us  last/first %.2f\n", name, end, all / 1000, first / 1000,
                last / 1000, last / first);
}

// Each call is timed on its own, so report can compare early calls with late ones as the model
// grows.
std::vector<qint64> timed(const std::function<void()> &call)
{
    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(calls);
    QElapsedTimer timer;
    for (int i = 0; i < calls; ++i) {
        timer.start();
        call();
        nanoseconds.push_back(timer.nsecsElapsed());
    }
    return nanoseconds;
}

std::vector<qint64> ours(bool atEnd)
{
    InfiniteCalendarViewModel model;
    // classBegin and componentComplete bracket setCurrentDate, as the QML engine does for a
    // declared object.
    model.classBegin();
    model.setCurrentDate(QDate(2026, 3, 15).startOfDay());
    model.componentComplete();
    return timed([&] {
        model.addDates(atEnd);
    });
}

std::vector<qint64> plain(bool atEnd)
{
    QStandardItemModel model;
    QDateTime first = QDate(2026, 3, 1).startOfDay();
    QDateTime last = first;
    // Seeds one row dated at first, so both ends start from the same date.
    model.appendRow(new QStandardItem);
    model.setData(model.index(0, 0), first);
    return timed([&] {
        QList<QStandardItem *> items;
        items.reserve(rowsPerCall);
        for (int i = 0; i < rowsPerCall; ++i) {
            auto *item = new QStandardItem;
            if (atEnd) {
                // Appending steps forward one month per row from last. Prepending steps back from
                // first and prepends each item, so the ten new rows stay in date order.
                last = last.addMonths(1);
                item->setData(last, Qt::UserRole);
                items.append(item);
            } else {
                first = first.addMonths(-1);
                item->setData(first, Qt::UserRole);
                items.prepend(item);
            }
        }
        // All ten rows go in with a single insertRows, either at row 0 or after the last row.
        model.invisibleRootItem()->insertRows(atEnd ? model.rowCount() : 0, items);
    });
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (bool atEnd : {true, false}) {
        const char *end = atEnd ? "append" : "prepend";
        report("ours", end, ours(atEnd));
        report("plain", end, plain(atEnd));
    }
    return 0;
}

#pragma once

#include <QString>
#include <QTest>

#include <functional>

// Holds the work done for four times as much (4 x count) against that for count below the given
// multiple: about four times as much where the work grows linearly, sixteen where it grows with
// the square.
inline void verifyGrowthBelow(const std::function<quint64(int)> &work, int count, const QString &what, const QString &unit, quint64 most)
{
    const quint64 small = work(count);
    const quint64 large = work(4 * count);
    QVERIFY(small > 0);
    QVERIFY(large > 0);
    QVERIFY2(large < most * small,
             qPrintable(QStringLiteral("%1 %2 for %3 %4, %5 for %6").arg(small).arg(unit).arg(count).arg(what).arg(large).arg(4 * count)));
}

// Linear growth in a count of the work done (lines looked at, not time), so that no load on the
// machine can tell otherwise.
inline void verifyLinearGrowth(const std::function<quint64(int)> &work, int count, const QString &what,
                               const QString &unit = QStringLiteral("lines looked at"))
{
    verifyGrowthBelow(work, count, what, unit, 6);
}

// Linear growth where nothing counts the work: in the processor time of the thread that does it,
// which other processes' use of the caches and memory stretches (up to seven times as much for
// four times the work, seen on two loaded processors), so held below ten times; the square is
// still well above.
inline void verifyLinearProcessorTime(const std::function<quint64(int)> &work, int count, const QString &what)
{
    verifyGrowthBelow(work, count, what, QStringLiteral("nanoseconds of processor time"), 10);
}

#pragma once

#include <QString>
#include <QTest>

#include <functional>

// Holds the work done for four times as much (4 x count) against that for count: about four times
// as much where the work grows linearly, sixteen where it grows with the square. A count of the
// work done (lines looked at, not time), so that no load on the machine can tell otherwise; where
// nothing counts it, the processor time of the thread that does it.
inline void verifyLinearGrowth(const std::function<quint64(int)> &work, int count, const QString &what,
                               const QString &unit = QStringLiteral("lines looked at"))
{
    const quint64 small = work(count);
    const quint64 large = work(4 * count);
    QVERIFY(small > 0);
    QVERIFY(large > 0);
    QVERIFY2(large < 6 * small,
             qPrintable(QStringLiteral("%1 %2 for %3 %4, %5 for %6").arg(small).arg(unit).arg(count).arg(what).arg(large).arg(4 * count)));
}

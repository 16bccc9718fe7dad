#pragma once

#include "dateandtime_export.h"

#include <QDateTime>
#include <QObject>

namespace VantileDateAndTime
{
// Shows the platform's native date and time dialogs on Android and reports the user's answer.
// One object serves the whole process; the answers arrive on the Java thread that delivers them,
// so receivers in the GUI thread get them as queued calls.
class DATEANDTIME_EXPORT AndroidIntegration : public QObject
{
    Q_OBJECT

public:
    static AndroidIntegration &instance();

    // The initial value is in milliseconds since the Unix epoch; resettable asks for a further
    // button labelled resetLabel. Both return at once: the answer comes as a signal.
    Q_INVOKABLE void showDatePicker(qint64 initialDate, bool resettable, const QString &resetLabel);
    Q_INVOKABLE void showTimePicker(qint64 initialTime, bool resettable, const QString &resetLabel);

Q_SIGNALS:
    void datePickerFinished(bool accepted, const QDateTime &date);
    void timePickerFinished(bool accepted, const QDateTime &time);
    void datePickerReset();
    void timePickerReset();

private:
    AndroidIntegration() = default;
};
}

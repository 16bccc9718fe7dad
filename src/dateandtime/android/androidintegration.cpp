#include "androidintegration.h"

using namespace VantileDateAndTime;

AndroidIntegration &AndroidIntegration::instance()
{
    static AndroidIntegration integration;
    return integration;
}

void AndroidIntegration::showDatePicker(qint64 initialDate, bool resettable, const QString &resetLabel)
{
    Q_UNUSED(initialDate)
    Q_UNUSED(resettable)
    Q_UNUSED(resetLabel)
}

void AndroidIntegration::showTimePicker(qint64 initialTime, bool resettable, const QString &resetLabel)
{
    Q_UNUSED(initialTime)
    Q_UNUSED(resettable)
    Q_UNUSED(resetLabel)
}

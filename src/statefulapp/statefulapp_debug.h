#pragma once

#include "statefulapp_export.h"

#include <QLoggingCategory>

// "org.noven.vantile.statefulapp": informational threshold, so debug traces stay off unless
// the logging rules enable them.
STATEFULAPP_EXPORT const QLoggingCategory &STATEFULAPP();

/*
 * Defines the statefulapp logging category, with debug messages off by default.
 */
#include "statefulapp_debug.h"

Q_LOGGING_CATEGORY(STATEFULAPP, "org.noven.vantile.statefulapp", QtInfoMsg)

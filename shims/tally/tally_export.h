/*
 * Exports symbols when TALLY_LIBRARY is defined, and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(TALLY_LIBRARY)
#define TALLY_EXPORT Q_DECL_EXPORT
#else
#define TALLY_EXPORT Q_DECL_IMPORT
#endif

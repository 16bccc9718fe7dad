/*
 * Exports these symbols when the library itself is built, and imports them everywhere else.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(LEDGER_LIBRARY)
#define LEDGER_EXPORT Q_DECL_EXPORT
#else
#define LEDGER_EXPORT Q_DECL_IMPORT
#endif

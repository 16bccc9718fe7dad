/*
 * Exports symbols while the library itself builds, and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(APP_LIBRARY)
#define TESSERAAPP_EXPORT Q_DECL_EXPORT
#else
#define TESSERAAPP_EXPORT Q_DECL_IMPORT
#endif

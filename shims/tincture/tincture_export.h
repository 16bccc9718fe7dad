/*
 * Exports symbols while the library itself builds, and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(TINCTURE_LIBRARY)
#define TINCTURE_EXPORT Q_DECL_EXPORT
#else
#define TINCTURE_EXPORT Q_DECL_IMPORT
#endif

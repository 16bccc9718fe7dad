/*
 * Exports the basis library's symbols while building it and imports them elsewhere.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(BASIS_LIBRARY)
#define BASIS_EXPORT Q_DECL_EXPORT
#else
#define BASIS_EXPORT Q_DECL_IMPORT
#endif

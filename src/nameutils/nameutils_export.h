/*
 * Exports the library's symbols when building it and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(COMPONENTS_LIBRARY)
#define COMPONENTS_EXPORT Q_DECL_EXPORT
#else
#define COMPONENTS_EXPORT Q_DECL_IMPORT
#endif

/*
 * Exports symbols when built with LINGO_LIBRARY, imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(LINGO_LIBRARY)
#define LINGO_EXPORT Q_DECL_EXPORT
#else
#define LINGO_EXPORT Q_DECL_IMPORT
#endif

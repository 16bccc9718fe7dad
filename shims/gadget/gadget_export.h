/*
 * Exports the gadget library's symbols while building it and imports them elsewhere.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(GADGET_LIBRARY)
#define GADGET_EXPORT Q_DECL_EXPORT
#else
#define GADGET_EXPORT Q_DECL_IMPORT
#endif

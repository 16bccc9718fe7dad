/*
 * Marks symbols exported when building the glyph library, imported otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(GLYPH_LIBRARY)
#define GLYPH_EXPORT Q_DECL_EXPORT
#else
#define GLYPH_EXPORT Q_DECL_IMPORT
#endif

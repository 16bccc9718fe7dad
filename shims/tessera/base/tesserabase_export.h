/*
 * Exports the library's symbols when TESSERABASE_LIBRARY is defined, else imports them.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(TESSERABASE_LIBRARY)
#define TESSERABASE_EXPORT Q_DECL_EXPORT
#else
#define TESSERABASE_EXPORT Q_DECL_IMPORT
#endif

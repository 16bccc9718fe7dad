#pragma once

#include "tesserabase_export.h"

#include <QString>
#include <QUrl>

namespace Tessera::Platform
{

class TESSERABASE_EXPORT StyleSelector
{
public:
    // The framework's style: the one set by setStyle(), else $TESSERA_STYLE, else the
    // Qt Quick Controls style.
    static QString style();
    static void setStyle(const QString &style);

    // URL of <module>/<fileName> for the current style below the lookup roots
    // (setLookupRoots(), else $TESSERA_STYLE_ROOTS, colon separated, else the framework's own
    // styles); invalid when absent.
    static QUrl componentUrlForModule(const QString &module, const QString &fileName);
    static void setLookupRoots(const QStringList &roots);
};

}

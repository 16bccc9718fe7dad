#pragma once

#include "tincture_export.h"

#include <QObject>

// The process-wide manager of the application's colour schemes. It keeps the
// application's own palette; creating it early is all applications need to do.
class TINCTURE_EXPORT NColorSchemeManager : public QObject
{
    Q_OBJECT

public:
    // Created on first use; belongs to the application object when there is one.
    static NColorSchemeManager *instance();

private:
    explicit NColorSchemeManager(QObject *parent);
};

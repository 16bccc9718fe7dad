/*
 * Returns the NBASIS_VERSION_STRING literal as a QString built at compile time.
 */
#include "nbasis.h"

QString NBasis::versionString()
{
    return QStringLiteral(NBASIS_VERSION_STRING);
}

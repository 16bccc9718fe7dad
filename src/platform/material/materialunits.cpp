/*
 * Constructs the Material units, adding nothing to the base Units.
 */
#include "materialunits.h"

MaterialUnits::MaterialUnits(QObject *parent)
    : Units(parent)
{
}

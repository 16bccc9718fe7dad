#pragma once

#include "basis_export.h"

#include <QString>

namespace NBasis
{
// Version of the framework collection.
BASIS_EXPORT QString versionString();
}

#pragma once

#include "niconcolors.h"

#include <QIcon>

class NIconLoader;

namespace Noven
{
// The theme icon of that name. Icons whose name ends in "-symbolic" are masks and are
// painted in the text colour of colors; other icons keep their own colours.
GLYPH_EXPORT QIcon icon(const QString &name, const NIconColors &colors, NIconLoader *loader = nullptr);
}

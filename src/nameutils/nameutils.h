#pragma once

#include "components_export.h"

#include <QColor>
#include <QString>

// What an avatar shows for a person's or a room's display name.
namespace NameUtils
{
// The initials to show: the first letters of the first and the last word, upper-cased,
// ignoring a leading "#" or "@" and a remark in parentheses. Empty when there are none.
COMPONENTS_EXPORT QString initialsFromString(const QString &string);

// A background colour from the palette of the current Qt Quick Controls style. The same
// name gets the same colour in every run.
COMPONENTS_EXPORT QColor colorsFromString(const QString &string);

// True when the avatar should show an icon instead of initials: empty names, numbers, and
// names written wholly in a script whose initials read poorly.
COMPONENTS_EXPORT bool isStringUnsuitableForInitials(const QString &string);
}

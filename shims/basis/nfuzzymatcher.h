#pragma once

#include "basis_export.h"

#include <QStringView>

namespace NFuzzyMatcher
{
struct Result {
    bool matched = false;
    // Higher is better; only comparable between texts matched with the same pattern.
    int score = 0;
};

// Whether all characters of pattern occur in str in order, ignoring case, and how well.
// Runs of adjacent characters, word starts and an early start score higher; an empty
// pattern matches everything with score 0.
BASIS_EXPORT Result match(QStringView pattern, QStringView str);
}

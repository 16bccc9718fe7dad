/*
 * Scores how well a pattern matches a text as a subsequence, ignoring case. It takes the first
 * occurrence of each pattern character in turn and never tries other alignments. Points are added
 * for each match, for matching at a word start and for runs of adjacent matches; points are taken
 * off for a late first match and for each text character beyond the pattern's length.
 */
#include "nfuzzymatcher.h"

namespace
{
enum Score {
    PerCharacter = 10,
    AtStart = 15,
    AfterSeparatorOrCaseChange = 10,
    Consecutive = 15,
    PerLeadingSkip = -5,
    MaxLeadingPenalty = -15,
};

bool isSeparator(QChar c)
{
    return c.isSpace() || c == u'_' || c == u'-' || c == u'.' || c == u':' || c == u'/';
}

// Index 0 is left to the AtStart bonus. A word starts after a separator or at a lower-to-upper
// case change, as at the B of fooBar.
bool startsWord(QStringView str, qsizetype i)
{
    if (i == 0)
        return false;
    const QChar previous = str[i - 1];
    return isSeparator(previous) || (previous.isLower() && str[i].isUpper());
}
}

NFuzzyMatcher::Result NFuzzyMatcher::match(QStringView pattern, QStringView str)
{
    if (pattern.isEmpty())
        return {true, 0};

    int score = 0;
    qsizetype p = 0;
    // Starting at -2 keeps a match at index 0 from counting as consecutive, since -2 + 1 is -1.
    qsizetype previousMatch = -2;
    qsizetype firstMatch = -1;
    for (qsizetype i = 0; i < str.size() && p < pattern.size(); ++i) {
        if (str[i].toCaseFolded() != pattern[p].toCaseFolded())
            continue;
        score += PerCharacter;
        if (i == 0)
            score += AtStart;
        else if (startsWord(str, i))
            score += AfterSeparatorOrCaseChange;
        if (i == previousMatch + 1)
            score += Consecutive;
        if (firstMatch < 0)
            firstMatch = i;
        previousMatch = i;
        ++p;
    }
    if (p < pattern.size())
        return {false, 0};

    // The leading penalty is capped: a first match at index 5 would give -25 but costs only -15.
    // Example: "fb" against "fooBar" scores 25 for the f at the start and 20 for the B after the
    // case change, with no leading penalty, then loses 4 for the four extra characters, giving 41.
    score += std::max<int>(MaxLeadingPenalty, PerLeadingSkip * int(firstMatch));
    score -= int(str.size() - pattern.size());
    return {true, score};
}

// Initials and avatar colours from arbitrary names.
#include "fuzztext.h"

#include <nameutils.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : fuzzTexts(data, size)) {
        // Decomposition may make the initials longer than the name ("ě" is "e" and a caron).
        (void)NameUtils::initialsFromString(text);
        (void)NameUtils::colorsFromString(text);
        (void)NameUtils::isStringUnsuitableForInitials(text);
    }
    return 0;
}

// Password strength of arbitrary text: long, mixed-script and broken-surrogate passwords.
#include "fuzztext.h"
#include "passwordhealth.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : fuzzTexts(data, size)) {
        const QStringView part = PasswordHealth::estimatedPart(text);
        if (part.size() > PasswordHealth::MaximumEstimatedLength || part.size() > text.size())
            __builtin_trap();
        // Never cut between the halves of a surrogate pair.
        if (!part.isEmpty() && part.size() < text.size() && part.back().isHighSurrogate() && text.at(part.size()).isLowSurrogate())
            __builtin_trap();
        const double entropy = PasswordHealth::estimateEntropy(text);
        if (std::isnan(entropy) || entropy < 0)
            __builtin_trap();
        (void)PasswordHealth::qualityForEntropy(entropy);
    }
    return 0;
}

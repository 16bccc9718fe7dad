#include "naboutlicense.h"

namespace
{
struct LicenseInfo {
    const char *name;
    const char *spdx;
    const char *url;
};

// Unknown, and any number outside the enum, fall through to a row of empty strings. The empty name
// is how the constructor tells a known key from an unknown one.
LicenseInfo info(NAboutLicense::LicenseKey key)
{
    switch (key) {
    case NAboutLicense::GPL_V2:
        return {"GPL v2", "GPL-2.0-only", "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"};
    case NAboutLicense::LGPL_V2:
        return {"LGPL v2", "LGPL-2.0-only", "https://www.gnu.org/licenses/old-licenses/lgpl-2.0.html"};
    case NAboutLicense::BSD_2_Clause:
        return {"BSD License", "BSD-2-Clause", "https://opensource.org/licenses/BSD-2-Clause"};
    case NAboutLicense::Artistic:
        return {"Artistic License", "Artistic-1.0", "https://opensource.org/licenses/Artistic-1.0"};
    case NAboutLicense::GPL_V3:
        return {"GPL v3", "GPL-3.0-only", "https://www.gnu.org/licenses/gpl-3.0.html"};
    case NAboutLicense::LGPL_V3:
        return {"LGPL v3", "LGPL-3.0-only", "https://www.gnu.org/licenses/lgpl-3.0.html"};
    case NAboutLicense::LGPL_V2_1:
        return {"LGPL v2.1", "LGPL-2.1-only", "https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html"};
    case NAboutLicense::MIT:
        return {"MIT License", "MIT", "https://opensource.org/licenses/MIT"};
    case NAboutLicense::Unknown:
        break;
    }
    return {"", "", ""};
}
}

// A key with an empty name becomes Unknown, so LicenseKey(42) is stored as Unknown and m_key only
// ever holds a value listed in the table.
NAboutLicense::NAboutLicense(LicenseKey key)
    : m_key(info(key).name[0] ? key : Unknown)
{
}

int NAboutLicense::key() const
{
    return m_key;
}

QString NAboutLicense::name() const
{
    return QString::fromLatin1(info(m_key).name);
}

QString NAboutLicense::text() const
{
    // Unknown gives an empty text rather than a notice with empty blanks in it.
    if (m_key == Unknown)
        return {};
    const LicenseInfo i = info(m_key);
    return QStringLiteral("This software is distributed under the terms of the %1 (SPDX: %2).\n"
                          "The full licence text is available at %3")
        .arg(QString::fromLatin1(i.name), QString::fromLatin1(i.spdx), QString::fromLatin1(i.url));
}

QString NAboutLicense::spdx() const
{
    return QString::fromLatin1(info(m_key).spdx);
}

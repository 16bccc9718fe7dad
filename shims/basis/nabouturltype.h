/*
 * Kinds of link an application can publish. Their int values are the keys NAboutData stores links
 * under.
 */
#pragma once

#include "basis_export.h"

#include <QObject>

namespace NAboutUrlType
{
Q_NAMESPACE_EXPORT(BASIS_EXPORT)

enum UrlType {
    Homepage = 0,
    BugReport = 1,
    Donation = 2,
    Contribute = 3,
    VCSBrowser = 4,
    XNovenMatrixRoom = 5,
    XNovenMastodon = 6,
};
Q_ENUM_NS(UrlType)
}

#pragma once

#include <nabouturltype.h>

#include <QQmlEngine>

// NAboutUrlType for QML. Qt 6.4's type registrar cannot register a foreign namespace,
// so the values are taken over one by one.
namespace AboutUrlType
{
Q_NAMESPACE
QML_ELEMENT

enum UrlType {
    Homepage = NAboutUrlType::Homepage,
    BugReport = NAboutUrlType::BugReport,
    Donation = NAboutUrlType::Donation,
    Contribute = NAboutUrlType::Contribute,
    VCSBrowser = NAboutUrlType::VCSBrowser,
    XNovenMatrixRoom = NAboutUrlType::XNovenMatrixRoom,
    XNovenMastodon = NAboutUrlType::XNovenMastodon,
};
Q_ENUM_NS(UrlType)
}

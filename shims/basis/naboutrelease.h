#pragma once

#include "basis_export.h"

#include <QDate>
#include <QString>
#include <QUrl>

// A published release of the application. The description is rich text.
struct BASIS_EXPORT NAboutRelease {
    QString version;
    QDate date;
    QString description;
    QUrl url;

    friend bool operator==(const NAboutRelease &a, const NAboutRelease &b)
    {
        return a.version == b.version && a.date == b.date && a.description == b.description && a.url == b.url;
    }
};

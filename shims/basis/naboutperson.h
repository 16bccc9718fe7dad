/*
 * A plain value for one listed person. Every field may be empty, and two people are equal only
 * when all six fields match.
 */
#pragma once

#include "basis_export.h"

#include <QString>
#include <QUrl>

// An author, a contributor credited, or a translator.
struct BASIS_EXPORT NAboutPerson {
    QString name;
    QString task;
    QString emailAddress;
    QString webAddress;
    QString ocsUsername;
    QUrl avatarUrl;

    friend bool operator==(const NAboutPerson &a, const NAboutPerson &b)
    {
        return a.name == b.name && a.task == b.task && a.emailAddress == b.emailAddress && a.webAddress == b.webAddress
            && a.ocsUsername == b.ocsUsername && a.avatarUrl == b.avatarUrl;
    }
};

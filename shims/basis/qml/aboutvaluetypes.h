#pragma once

#include <naboutcomponent.h>
#include <naboutlicense.h>

#include <QQmlEngine>

// The about values QML reads from native properties (a component, its licence): registered
// without a name, so that tools know their properties.
struct NAboutComponentForeign {
    Q_GADGET
    QML_FOREIGN(NAboutComponent)
    QML_ANONYMOUS
};

struct NAboutLicenseForeign {
    Q_GADGET
    QML_FOREIGN(NAboutLicense)
    QML_ANONYMOUS
};

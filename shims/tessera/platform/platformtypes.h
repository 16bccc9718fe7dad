#pragma once

// QML names of the TesseraBase classes.

#include <platformtheme.h>
#include <units.h>

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

struct PlatformThemeForeign {
    Q_GADGET
    QML_FOREIGN(Tessera::Platform::PlatformTheme)
    QML_NAMED_ELEMENT(Theme)
    QML_UNCREATABLE("Theme is only available as an attached property")
};

struct IconSizesForeign {
    Q_GADGET
    QML_FOREIGN(Tessera::Platform::IconSizes)
    QML_ANONYMOUS
};

// One set of units per engine: the platform plug-in's, else the framework's default units.
struct UnitsForeign {
    Q_GADGET
    QML_FOREIGN(Tessera::Platform::Units)
    QML_NAMED_ELEMENT(Units)
    QML_SINGLETON

public:
    static Tessera::Platform::Units *create(QQmlEngine *engine, QJSEngine *);
};

#pragma once

#include "abstracttesseraapplication.h"

#include <QtQml/qqml.h>

// The application base type under this module's name too, so that a document importing only
// this module can type a property with it.
struct AbstractTesseraApplicationForeign {
    Q_GADGET
    QML_FOREIGN(AbstractTesseraApplication)
    QML_NAMED_ELEMENT(AbstractTesseraApplication)
    QML_UNCREATABLE("Use Application or a subclass")
};

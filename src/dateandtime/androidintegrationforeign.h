#pragma once

#include <androidintegration.h>

#include <QJSEngine>
#include <QQmlEngine>

// The process-wide bridge as the QML singleton AndroidIntegration. Every engine gets the same
// object, and none may delete it: it lives until the process exits.
struct AndroidIntegrationForeign {
    Q_GADGET
    QML_FOREIGN(VantileDateAndTime::AndroidIntegration)
    QML_NAMED_ELEMENT(AndroidIntegration)
    QML_SINGLETON

public:
    static VantileDateAndTime::AndroidIntegration *create(QQmlEngine *, QJSEngine *)
    {
        auto *integration = &VantileDateAndTime::AndroidIntegration::instance();
        QJSEngine::setObjectOwnership(integration, QJSEngine::CppOwnership);
        return integration;
    }
};

/*
 * Exposes NLocalizedContext to QML as the element NI18nContext, with its constructors.
 */
#pragma once

#include <nlocalizedcontext.h>

#include <QtQml/qqmlregistration.h>

class NI18nContext : public NLocalizedContext
{
    Q_OBJECT
    QML_ELEMENT

public:
    using NLocalizedContext::NLocalizedContext;
};

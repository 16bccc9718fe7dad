#pragma once

#include <QList>
#include <QString>

namespace Vantile
{

struct StyledType {
    const char *name;
    // False for documents that have no style variant: always the base document.
    bool hasVariant = true;
};

// Registers each type's document at 1.0 under uri: from "styles/Material/" when style is
// exactly "Material", else from the module directory. baseUrl is the module's resource
// directory, e.g. "qrc:/qt/qml/org/noven/vantile/formcard/". A type whose URL does not
// resolve to an absolute URL is skipped with a warning.
void registerStyledTypes(const char *uri, const QString &baseUrl, const QString &style, const QList<StyledType> &types);

// The same with the framework's current style.
void registerStyledTypes(const char *uri, const QString &baseUrl, const QList<StyledType> &types);

}

/*
 * Registers style-dependent QML documents as types at version 1.0. Each type's document is taken
 * from the Material subfolder or from the module folder.
 */
#include "styledtyperegistration.h"

#include <styleselector.h>

#include <QQmlEngine>
#include <QUrl>

namespace Vantile
{

void registerStyledTypes(const char *uri, const QString &baseUrl, const QString &style, const QList<StyledType> &types)
{
    // Only the exact name "Material" selects the subfolder. Any other style name uses the base
    // documents.
    const QString prefix = style == QLatin1String("Material") ? QStringLiteral("styles/Material/") : QString();
    const QUrl base(baseUrl, QUrl::TolerantMode);
    for (const StyledType &type : types) {
        const QString relative = (type.hasVariant ? prefix : QString()) + QLatin1String(type.name) + QLatin1String(".qml");
        // Example: base qrc:/a/b/ with MessageDialog under Material resolves to
        // qrc:/a/b/styles/Material/MessageDialog.qml. A base without a trailing slash has its last
        // segment replaced.
        const QUrl url = base.resolved(QUrl(relative));
        if (url.isRelative()) {
            qWarning("qmlRegisterType requires absolute URLs.");
            continue;
        }
        qmlRegisterType(url, uri, 1, 0, type.name);
    }
}

void registerStyledTypes(const char *uri, const QString &baseUrl, const QList<StyledType> &types)
{
    registerStyledTypes(uri, baseUrl, Tessera::Platform::StyleSelector::style(), types);
}

}

/*
 * Swaps a file URL for the "qrc" URL of the module's resource directory when that directory
 * exists; a non-file URL, or a missing directory, keeps the reported URL.
 */
#include "modulebaseurl.h"

#include <QDir>
#include <QQmlExtensionPlugin>

QUrl moduleBaseUrl(const QQmlExtensionPlugin *plugin, const char *uri)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QUrl reported = plugin->baseUrl();
    QT_WARNING_POP

    if (!reported.isLocalFile()) {
        return reported;
    }
    // For uri "a.b.c", the resource directory is "/qt/qml/a/b/c".
    const QString resourceDirectory = QLatin1String("/qt/qml/") + QString::fromUtf8(uri).replace(QLatin1Char('.'), QLatin1Char('/'));
    if (!QDir(QLatin1Char(':') + resourceDirectory).exists()) {
        return reported;
    }
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(resourceDirectory);
    return url;
}

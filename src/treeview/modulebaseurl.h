#pragma once

#include <QUrl>

class QQmlExtensionPlugin;

// Stands in for QQmlExtensionPlugin::baseUrl() of later Qt versions, which reports the module
// directory the engine loads the documents from. Qt 6.4 reports the file:// directory in which
// the engine found the qmldir, while the module's "prefer" line serves the documents (and their
// compiled units) from the resource directory "/qt/qml/<uri path>". When that resource
// directory exists, its "qrc" URL is returned; otherwise the reported URL.
QUrl moduleBaseUrl(const QQmlExtensionPlugin *plugin, const char *uri);

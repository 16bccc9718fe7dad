#pragma once

#include <QStringList>
#include <QUrl>

namespace TreeViewStyleLookup
{

// Puts style at the front of fallbackList when the module directory at moduleUrl holds the
// folder "styles/<style>" and the list does not hold the name yet. The list ends with the
// empty name, which stands for the module directory itself.
void addStyle(QStringList &fallbackList, const QString &style, const QUrl &moduleUrl);

// Path of the decoration's document relative to the module directory: the first style of
// fallbackList whose folder holds "TreeViewDecoration.qml", else the base document.
QString decorationDocument(const QStringList &fallbackList, const QUrl &moduleUrl);

// The module URL as a string, "/" and the document's relative path. Relative when the
// module URL is empty.
QUrl decorationUrl(const QStringList &fallbackList, const QUrl &moduleUrl);

}

/*
 * Picks the TreeViewDecoration document a module directory offers. addStyle builds a list of style
 * names whose folders exist, most specific first, and decorationUrl walks that list to build the
 * document's URL, falling back to the base document.
 */
#include "treeviewstylelookup.h"

#include <QFileInfo>

namespace TreeViewStyleLookup
{

namespace
{
const QLatin1String documentName("TreeViewDecoration.qml");

// The file system path of the module directory: the local path of a file URL, the
// resource path of a "qrc" URL; empty for anything else.
QString directoryPath(const QUrl &moduleUrl)
{
    if (moduleUrl.isLocalFile()) {
        return moduleUrl.toLocalFile();
    }
    if (moduleUrl.scheme() == QLatin1String("qrc")) {
        return QLatin1Char(':') + moduleUrl.path();
    }
    return {};
}

QString styleFolder(const QString &style)
{
    return QLatin1String("styles/") + style;
}

bool exists(const QUrl &moduleUrl, const QString &relativePath, bool directory)
{
    const QString root = directoryPath(moduleUrl);
    // A URL that is neither local nor "qrc" matches nothing, so no style is added and the base
    // document is chosen.
    if (root.isEmpty()) {
        return false;
    }
    const QFileInfo info(root + QLatin1Char('/') + relativePath);
    return directory ? info.isDir() : info.isFile();
}
}

void addStyle(QStringList &fallbackList, const QString &style, const QUrl &moduleUrl)
{
    // Skipping names already listed keeps a style from being prepended twice.
    if (style.isEmpty() || fallbackList.contains(style, Qt::CaseSensitive)) {
        return;
    }
    if (exists(moduleUrl, styleFolder(style), true)) {
        fallbackList.prepend(style);
    }
}

QString decorationDocument(const QStringList &fallbackList, const QUrl &moduleUrl)
{
    for (const QString &style : fallbackList) {
        // The empty entry stands for the module directory itself, so the search ends here.
        if (style.isEmpty()) {
            break;
        }
        const QString candidate = styleFolder(style) + QLatin1Char('/') + documentName;
        if (exists(moduleUrl, candidate, false)) {
            return candidate;
        }
    }
    return documentName;
}

QUrl decorationUrl(const QStringList &fallbackList, const QUrl &moduleUrl)
{
    QString base = moduleUrl.toString();
    // Dropping a trailing "/" keeps "qrc:/m/" from becoming "qrc:/m//TreeViewDecoration.qml".
    if (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return QUrl(base + QLatin1Char('/') + decorationDocument(fallbackList, moduleUrl));
}

}

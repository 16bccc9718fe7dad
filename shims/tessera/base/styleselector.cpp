/*
 * Resolves the framework's style name and finds style-specific component files below a list of
 * lookup roots. Two function-local statics hold the state: setStyle() and setLookupRoots() write
 * them, style() and componentUrlForModule() read them.
 */
#include "styleselector.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickStyle>

namespace Tessera::Platform
{

namespace
{
// A null string here means no override, so style() falls through to the environment and then to Qt
// Quick.
QString &overrideStyle()
{
    static QString style;
    return style;
}

// The framework's own styles, built into this library: found wherever it is installed.
const QString builtInRoot = QStringLiteral(":/org/noven/tessera/styles");

QStringList &lookupRoots()
{
    // Read once, on first use; later changes to the environment are ignored. SkipEmptyParts drops
    // the empty entries, so "a::b" gives the roots a and b.
    static QStringList roots = qEnvironmentVariableIsSet("TESSERA_STYLE_ROOTS")
        ? qEnvironmentVariable("TESSERA_STYLE_ROOTS").split(u':', Qt::SkipEmptyParts)
        : QStringList{builtInRoot};
    return roots;
}
}

QString StyleSelector::style()
{
    if (!overrideStyle().isNull()) {
        return overrideStyle();
    }
    if (qEnvironmentVariableIsSet("TESSERA_STYLE")) {
        return qEnvironmentVariable("TESSERA_STYLE");
    }
    return QQuickStyle::name();
}

void StyleSelector::setStyle(const QString &style)
{
    overrideStyle() = style;
}

QUrl StyleSelector::componentUrlForModule(const QString &module, const QString &fileName)
{
    const QString current = style();
    for (const QString &root : std::as_const(lookupRoots())) {
        // For example, root /s, style Plain, module Controls and file Button.qml give
        // /s/Plain/Controls/Button.qml. The first root that holds the file wins.
        const QFileInfo file(QDir(root).filePath(current + u'/' + module + u'/' + fileName));
        if (file.isFile()) {
            const QString path = file.absoluteFilePath();
            // A resource path such as :/x/y becomes qrc:/x/y; every other path becomes a file URL.
            return path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
        }
    }
    return {};
}

void StyleSelector::setLookupRoots(const QStringList &roots)
{
    lookupRoots() = roots;
}

}

// A throw-away icon theme for tests that look icons up by name.
#pragma once

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMap>

namespace VantileTest
{

// Writes the icon theme `name` with the 16x16 images `icons` (by icon name) below `root` and
// makes it the application's icon theme. False when a file could not be written.
inline bool installIconTheme(const QString &root, const QString &name, const QMap<QString, QImage> &icons)
{
    const QDir dir(root);
    if (!dir.mkpath(name + QStringLiteral("/16x16"))) {
        return false;
    }
    QFile index(dir.filePath(name + QStringLiteral("/index.theme")));
    if (!index.open(QIODevice::WriteOnly)) {
        return false;
    }
    index.write("[Icon Theme]\nName=" + name.toUtf8() + "\nDirectories=16x16\n\n[16x16]\nSize=16\n");
    index.close();
    for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
        if (!it.value().save(dir.filePath(name + QStringLiteral("/16x16/") + it.key() + QStringLiteral(".png")))) {
            return false;
        }
    }
    QIcon::setThemeSearchPaths({root});
    QIcon::setThemeName(name);
    return true;
}

}

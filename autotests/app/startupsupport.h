#pragma once

#include <QObject>
#include <QQmlEngine>

namespace StartupSupport
{
// The message dialog of the error window.
inline QObject *findDialog(QObject *window)
{
    const auto children = window->findChildren<QObject *>();
    for (QObject *child : children) {
        if (child->metaObject()->indexOfProperty("dontShowAgainName") >= 0) {
            return child;
        }
    }
    return nullptr;
}

// The set's modules come from the build.
inline void prepare(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
}
}

/*
 * Provides the process-wide manager, created on first use. It is parented to the application when
 * one exists, and otherwise is a function-static object.
 */
#include "ncolorschememanager.h"

#include <QCoreApplication>
#include <QPointer>

NColorSchemeManager::NColorSchemeManager(QObject *parent)
    : QObject(parent)
{
}

NColorSchemeManager *NColorSchemeManager::instance()
{
    static QPointer<NColorSchemeManager> s_instance;
    // The QPointer clears when the application deletes its child, so a later call creates a new
    // manager.
    if (!s_instance) {
        if (QCoreApplication::instance()) {
            s_instance = new NColorSchemeManager(QCoreApplication::instance());
        } else {
            // Before the application exists: live as long as the process.
            static NColorSchemeManager standalone(nullptr);
            s_instance = &standalone;
        }
    }
    return s_instance;
}

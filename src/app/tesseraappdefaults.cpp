/*
 * Applies process-wide defaults, and loads the main QML type with an error window as the fallback.
 * load collects the engine's warnings while loading. If no root object appears, it publishes a
 * title, a message and the collected warnings as root context properties. It then loads the
 * embedded error document, which binds to those properties, on the same engine.
 */
#include "tesseraappdefaults.h"

#include "loadfrommodule.h"

#include <ncolorschememanager.h>
#include <nlocalizedstring.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickStyle>
#include <QSurfaceFormat>

namespace
{
// The window shown when the application's main QML could not be loaded.
const char errorWindow[] = R"(import QtQuick
import QtQuick.Controls as Controls
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components

Tessera.ApplicationWindow {
    visible: true
    width: 400
    height: 300

    Components.MessageDialog {
        id: errorDialog

        title: qmlLoadErrorTitle
        dialogType: Components.MessageDialog.Error
        subtitle: qmlLoadErrorMessage + "\n\n" + qmlLoadErrors.join("\n")
        standardButtons: Controls.Dialog.Close

        Component.onCompleted: open()
        onRejected: Qt.quit()
    }
}
)";
}

namespace TesseraAppDefaults
{
void apply(QGuiApplication *app)
{
    Q_UNUSED(app)

    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // Only surfaces created after this call use the format, so apply has to run before any window
    // exists.
    format.setOption(QSurfaceFormat::ResetNotification);
    QSurfaceFormat::setDefaultFormat(format);

    // Called only to create the manager early; the returned pointer is not kept.
    NColorSchemeManager::instance();

    // Must run before the first QML that uses controls is loaded, because the style is fixed once
    // loading starts.
    QQuickStyle::setStyle(QStringLiteral("org.noven.zephyr"));
}

bool load(QAnyStringView uri, QAnyStringView typeName, QQmlApplicationEngine *engine)
{
    QStringList errors;
    const QMetaObject::Connection collecting =
        QObject::connect(engine, &QQmlEngine::warnings, engine, [&errors](const QList<QQmlError> &warnings) {
            for (const QQmlError &warning : warnings) {
                errors.append(warning.toString());
            }
        });

    TesseraAppInternal::loadFromModule(engine, uri, typeName);
    // On success the collected warnings are discarded.
    if (!engine->rootObjects().isEmpty()) {
        QObject::disconnect(collecting);
        return true;
    }

    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("qmlLoadErrorTitle"),
                                ni18ndc("tessera_app6", "@title:window", "Failed to Load Application").toString());
    context->setContextProperty(QStringLiteral("qmlLoadErrorMessage"),
                                ni18ndc("tessera_app6", "@info", "Could not load the QML application.").toString());
    // Set once. Warnings raised while the error window itself loads are still collected but are
    // never shown.
    context->setContextProperty(QStringLiteral("qmlLoadErrors"), QStringList(errors));
    engine->loadData(errorWindow, QUrl(QStringLiteral("qrc:/qml-load-error.qml")));
    QObject::disconnect(collecting);
    // Also true when only the error window loaded, so this value does not tell success from the
    // fallback.
    return !engine->rootObjects().isEmpty();
}
}

/*
 * Applies the defaults on construction. start makes sure the engine's root context has a localized
 * context object, then loads the main type through the module loader.
 */
#include "tesseraapp.h"

#include "loadfrommodule.h"
#include "tesseraappdefaults.h"

#include <nlocalizedcontext.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

// Empty. d stays null, so the destructor's delete does nothing.
class TesseraAppPrivate
{
};

TesseraApp::TesseraApp()
    : QObject(nullptr)
{
    TesseraAppDefaults::apply(qGuiApp);
}

TesseraApp::~TesseraApp()
{
    delete d;
}

bool TesseraApp::start(QAnyStringView uri, QAnyStringView typeName, QQmlApplicationEngine *engine)
{
    QQmlContext *context = engine->rootContext();
    if (!qobject_cast<NLocalizedContext *>(context->contextObject())) {
        // Parented to the engine, so it lives as long as the engine does.
        context->setContextObject(new NLocalizedContext(engine));
    }
    TesseraAppInternal::loadFromModule(engine, uri, typeName);
    return !engine->rootObjects().isEmpty();
}

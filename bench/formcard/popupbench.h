#pragma once

// The pop-up benchmarks: a host document opens its pop-up with show() and closes it with
// hide(), and names the pop-up it shows in its "popupItem" property. One opening is show(),
// events until the pop-up is visible and the window's polish pass: the pop-up and its entries
// are created and laid out once. The window is never shown, so no frame is rendered inside or
// outside the measurement and the count does not depend on how many frames a busy machine
// manages to draw. The pop-up is closed (and, where it is made per request, destroyed) outside
// the measurement.
#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "benchoptions.h"

#include <private/qquickwindow_p.h>

#include <functional>

namespace PopupBench
{

inline qint64 openOnce(QQuickWindow &window, QQuickItem *host, bool instrument)
{
    QElapsedTimer timer;
    if (instrument) {
        CALLGRIND_START_INSTRUMENTATION;
    }
    timer.start();
    QMetaObject::invokeMethod(host, "show");
    QPointer<QObject> popup = host->property("popupItem").value<QObject *>();
    while (!popup || !popup->property("visible").toBool()) {
        QCoreApplication::processEvents();
        popup = host->property("popupItem").value<QObject *>();
    }
    QQuickWindowPrivate::get(&window)->polishItems();
    const qint64 elapsed = timer.nsecsElapsed();
    if (instrument) {
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    QMetaObject::invokeMethod(host, "hide");
    while (host->property("shown").toBool() || (popup && popup->property("visible").toBool())) {
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

// Creates the host from document, lets setup adjust it, opens it once to warm up and then
// options.iterations times; prints the median time in nanoseconds, or, under callgrind
// (--instructions), instruments only the openings.
inline int run(const BenchOptions &options, const QUrl &document, const std::function<void(QQuickItem *)> &setup = {})
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    QQmlComponent component(&engine, document);
    if (component.isError()) {
        qWarning().noquote() << component.errorString();
        return 1;
    }
    QQuickWindow window;
    window.resize(800, 600);
    auto *host = qobject_cast<QQuickItem *>(component.create());
    if (!host) {
        qWarning().noquote() << component.errorString();
        return 1;
    }
    host->setParentItem(window.contentItem());
    host->setSize(window.size());
    if (setup) {
        setup(host);
    }
    QQuickWindowPrivate::get(&window)->polishItems();

    // Warm-up: types compiled and cached.
    openOnce(window, host, false);

    return reportRuns(options, "openings", [&](bool instrument) {
        return openOnce(window, host, instrument);
    });
}

}

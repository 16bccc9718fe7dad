// Application start-up: defaults, loading the main type, the error window.
#include <tesseraapp.h>
#include <tesseraappdefaults.h>

#include "startupsupport.h"

#include <ncolorschememanager.h>
#include <nlocalizedcontext.h>

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QTest>

using namespace StartupSupport;

// The tests share process-wide defaults, so initTestCase must run before them; start() tests use
// the single application object kept in m_app.
class TesseraAppTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // ResetNotification is still off before any defaults are applied; the apply test later
        // finds it on, which shows that the defaults set it.
        QVERIFY(!QSurfaceFormat::defaultFormat().testOption(QSurfaceFormat::ResetNotification));
        // Every setting is process-wide: the application object is not consulted.
        TesseraAppDefaults::apply(nullptr);
        // The styles are fixed once QML has imported the controls, so the application object
        // (which applies the defaults again) exists before any engine loads.
        m_app = std::make_unique<TesseraApp>();
    }

    // Checks the three process-wide effects of the defaults: the Quick Controls style name, the
    // surface format option and a colour scheme manager instance.
    void apply()
    {
        QCOMPARE(QQuickStyle::name(), QStringLiteral("org.noven.zephyr"));
        QVERIFY(QSurfaceFormat::defaultFormat().testOption(QSurfaceFormat::ResetNotification));
        QVERIFY(NColorSchemeManager::instance());
    }

    void loadShowsErrorWindow()
    {
        QQmlApplicationEngine engine;
        prepare(engine);
        // The spy counts quit emissions so the test can prove that closing the error dialog quits
        // exactly once.
        QSignalSpy quit(&engine, &QQmlEngine::quit);

        // A module that does not exist still yields true, because the error window takes the main
        // type's place as the engine's only root object.
        QVERIFY(TesseraAppDefaults::load("does.not.exist", "Main", &engine));
        QCOMPARE(engine.rootObjects().size(), 1);
        QObject *window = engine.rootObjects().constFirst();

        const QStringList errors = engine.rootContext()->contextProperty(QStringLiteral("qmlLoadErrors")).toStringList();
        QVERIFY(!errors.isEmpty());
        // The first error is the engine's message about the missing module, passed through word
        // for word.
        QVERIFY2(errors.constFirst().contains(QLatin1String("module \"does.not.exist\" is not installed")),
                 qPrintable(errors.constFirst()));
        const QString message = engine.rootContext()->contextProperty(QStringLiteral("qmlLoadErrorMessage")).toString();
        // The general message is a fixed sentence, separate from the engine's list of errors.
        QCOMPARE(message, QStringLiteral("Could not load the QML application."));

        // The error window has a fixed size of 400 by 300.
        QCOMPARE(window->property("width").toInt(), 400);
        QCOMPARE(window->property("height").toInt(), 300);
        QObject *dialog = findDialog(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Failed to Load Application"));
        // The subtitle is built as the general message, a blank line, then every error on its own
        // line.
        QCOMPARE(dialog->property("subtitle").toString(), message + QLatin1String("\n\n") + errors.join(QLatin1Char('\n')));
        QCOMPARE(dialog->property("dialogType").toInt(), 2);
        QCOMPARE(dialog->property("iconName").toString(), QStringLiteral("data-error"));
        // findDialog picks the dialog by having this property, but its value is empty, so this
        // dialog offers no remembered answer.
        QCOMPARE(dialog->property("dontShowAgainName").toString(), QString());
        // Polled with the event loop, since the dialog only reports itself opened after events
        // have been processed.
        QTRY_VERIFY(dialog->property("opened").toBool());

        // Its Close button rejects the dialog, which quits the application.
        QQmlExpression pressClose(qmlContext(dialog), dialog, QStringLiteral("standardButton(Controls.Dialog.Close).clicked()"));
        // Runs in the dialog's own QML context so that standardButton and Controls resolve as they
        // would inside the document.
        pressClose.evaluate();
        QVERIFY2(!pressClose.hasError(), qPrintable(pressClose.error().toString()));
        // Exactly one quit: a second emission would mean the rejection was handled twice.
        QCOMPARE(quit.count(), 1);
        // Also polled, as hiding follows the click after further event processing.
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void loadWithSeveralWarnings()
    {
        QQmlApplicationEngine engine;
        prepare(engine);
        // A type that exists in a module that does: the engine's own words, one per line.
        QVERIFY(TesseraAppDefaults::load("QtQuick", "NoSuchType", &engine));
        const QStringList errors = engine.rootContext()->contextProperty(QStringLiteral("qmlLoadErrors")).toStringList();
        QVERIFY(!errors.isEmpty());
        QVERIFY2(errors.constFirst().contains(QLatin1String("NoSuchType")), qPrintable(errors.constFirst()));
        QObject *dialog = findDialog(engine.rootObjects().constFirst());
        // With possibly several errors, the subtitle must end with all of them joined by newlines,
        // not only the first.
        QVERIFY(dialog->property("subtitle").toString().endsWith(QLatin1String("\n\n") + errors.join(QLatin1Char('\n'))));
    }

    void loadLoadsMainType()
    {
        QQmlApplicationEngine engine;
        prepare(engine);
        // QtQuick's Item loads fine, so the single root is a QQuickItem and not the error window.
        QVERIFY(TesseraAppDefaults::load("QtQuick", "Item", &engine));
        QCOMPARE(engine.rootObjects().size(), 1);
        QVERIFY(engine.rootObjects().constFirst()->inherits("QQuickItem"));
        // A successful load leaves all three error context properties unset.
        for (const char *name : {"qmlLoadErrorTitle", "qmlLoadErrorMessage", "qmlLoadErrors"}) {
            QVERIFY(!engine.rootContext()->contextProperty(QLatin1String(name)).isValid());
        }
        // load() installs no localized context.
        QVERIFY(!qobject_cast<NLocalizedContext *>(engine.rootContext()->contextObject()));
    }

    // Without prepare(), and with the import path cut down to Qt's own imports, neither the set's
    // modules nor the error window can be found, so load() returns false and leaves no root
    // object.
    void loadWithoutComponents()
    {
        QQmlApplicationEngine engine;
        // Neither the main type nor the error window can be found.
        engine.setImportPathList({QLibraryInfo::path(QLibraryInfo::QmlImportsPath)});
        QVERIFY(!TesseraAppDefaults::load("does.not.exist", "Main", &engine));
        QVERIFY(engine.rootObjects().isEmpty());
    }

    void startInstallsLocalizedContext()
    {
        TesseraApp &app = *m_app;
        QQmlApplicationEngine engine;
        prepare(engine);
        // A fresh engine's root context has no context object until start() installs one.
        QVERIFY(!engine.rootContext()->contextObject());

        QVERIFY(app.start("QtQuick", "Item", &engine));
        auto *context = qobject_cast<NLocalizedContext *>(engine.rootContext()->contextObject());
        QVERIFY(context);
        // The localized context is parented to the engine, so the engine deletes it.
        QCOMPARE(context->parent(), &engine);

        // A second start keeps the context that is there.
        QVERIFY(app.start("QtQuick", "Rectangle", &engine));
        QCOMPARE(engine.rootContext()->contextObject(), context);
        // Each start() adds one root object: Item from the first call and Rectangle from the
        // second.
        QCOMPARE(engine.rootObjects().size(), 2);
    }

    void startReplacesOtherContextObject()
    {
        TesseraApp &app = *m_app;
        QQmlApplicationEngine engine;
        prepare(engine);
        // Another context object is already set, and start() must still install its localized
        // context in its place.
        QObject other;
        engine.rootContext()->setContextObject(&other);
        QVERIFY(app.start("QtQuick", "Item", &engine));
        QVERIFY(qobject_cast<NLocalizedContext *>(engine.rootContext()->contextObject()));
    }

    void startFailure()
    {
        TesseraApp &app = *m_app;
        QQmlApplicationEngine engine;
        prepare(engine);
        // start() logs a warning naming the module; it is declared expected so it is matched
        // rather than reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does.not.exist")));
        QVERIFY(!app.start("does.not.exist", "Main", &engine));
        // No error window under start().
        QVERIFY(engine.rootObjects().isEmpty());
        QVERIFY(!engine.rootContext()->contextProperty(QStringLiteral("qmlLoadErrors")).isValid());
    }

private:
    // Created in initTestCase before any engine loads, as the comment there requires.
    std::unique_ptr<TesseraApp> m_app;
};

QTEST_MAIN(TesseraAppTest)
#include "tst_tesseraapp.moc"

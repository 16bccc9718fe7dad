#include "selfcheck.h"

#include <tesseraappdefaults.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vantile-notes"));
    app.setOrganizationName(QStringLiteral("example"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption materialOption(QStringLiteral("material"), QStringLiteral("Use the Material look."));
    const QCommandLineOption selfCheckOption(QStringLiteral("self-check"),
                                             QStringLiteral(
                                                 "Check the main window, its form, shortcut, settings and command bar, then exit."));
    parser.addOption(materialOption);
    parser.addOption(selfCheckOption);
    parser.process(app);

    SelfCheck selfCheck;
    if (parser.isSet(selfCheckOption)) {
        selfCheck.countWarnings();
    }

    // The set's defaults, among them its own controls style; a look of the application's
    // choice replaces that style afterwards, before any QML is loaded.
    TesseraAppDefaults::apply(&app);
    if (parser.isSet(materialOption)) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    // The set's icons are named after the Breeze theme.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("breeze"));
    }
    // The framework's platform plug-ins (the Material theme among them) installed with the set.
    QCoreApplication::addLibraryPath(QStringLiteral(VANTILE_PLUGIN_DIR));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    if (!TesseraAppDefaults::load("org.example.notes", "Main", &engine)) {
        return 1;
    }
    if (parser.isSet(selfCheckOption)) {
        return selfCheck.run(engine) ? 0 : 1;
    }
    return app.exec();
}

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>

#include <styleselector.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vantile-gallery"));
    app.setOrganizationName(QStringLiteral("noven"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption styleOption(QStringLiteral("style"), QStringLiteral("Look: default or Material."), QStringLiteral("style"));
    const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("Page to open at start."), QStringLiteral("page"));
    parser.addOption(styleOption);
    parser.addOption(pageOption);
    parser.process(app);

    const QString style = parser.value(styleOption);
    if (style == QLatin1String("Material")) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Tessera::Platform::StyleSelector::setStyle(QStringLiteral("Material"));
    } else if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    const QStringList pages = QDir(QStringLiteral(":/qt/qml/pages")).entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    engine.rootContext()->setContextProperty(QStringLiteral("galleryPages"), pages);
    engine.rootContext()->setContextProperty(QStringLiteral("initialPage"), parser.value(pageOption));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    return app.exec();
}

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <styleselector.h>
#include <tesseraapp.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
int warningCount = 0;
QtMessageHandler previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++warningCount;
    }
    previousHandler(type, context, message);
    // Qt goes on laying out a layout that asks to be laid out again on every pass: the window
    // never gets to its next event, so the check ends here.
    if (message.contains(QLatin1String("possible QQuickItem::polish() loop"))) {
        std::fprintf(stderr, "A layout is laid out again and again: the check stops here.\n");
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}

// Waits until window has drawn a frame, for a few seconds at most; false when it has not.
bool waitForFrame(QQuickWindow *window)
{
    QEventLoop loop;
    bool drawn = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&loop, &drawn] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    return drawn;
}

// Creates every page once inside the main window, lets the window draw it (so that it is laid
// out) and reports each QML warning. Returns the number of pages that failed or warned.
int checkPages(QQmlApplicationEngine &engine, const QStringList &pages)
{
    previousHandler = qInstallMessageHandler(countingHandler);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    int failures = 0;
    for (const QString &page : pages) {
        warningCount = 0;
        std::fprintf(stderr, "checking %s\n", qPrintable(page));
        QMetaObject::invokeMethod(window, "openPage", Q_ARG(QVariant, page));
        if (!waitForFrame(window)) {
            std::fprintf(stderr, "%s: the window drew no frame\n", qPrintable(page));
            ++warningCount;
        }
        if (warningCount > 0) {
            ++failures;
        }
    }
    qInstallMessageHandler(previousHandler);
    std::fprintf(stderr, "%lld pages checked, %d with warnings\n", static_cast<long long>(pages.size()), failures);
    return failures;
}
}

int main(int argc, char **argv)
{
    // Qt 6.4's default media back end (GStreamer) brings the process down when its base plug-ins
    // are missing; the FFmpeg one that comes with Qt Multimedia plays the gallery's clip.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }
    // QApplication would take "--style" as the widget style and remove it from argv, so the
    // parser reads the arguments as they were given.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    std::vector<char *> qtArguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--style" || argument == "-style") {
            ++i;
        } else if (!argument.startsWith("--style=") && !argument.startsWith("-style=")) {
            qtArguments.push_back(argv[i]);
        }
    }
    int qtArgc = int(qtArguments.size());
    qtArguments.push_back(nullptr);
    QApplication app(qtArgc, qtArguments.data());
    app.setApplicationName(QStringLiteral("vantile-gallery"));
    app.setOrganizationName(QStringLiteral("noven"));
    // The set's application defaults; the look chosen below replaces its controls style.
    TesseraApp tesseraApp;

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption styleOption(QStringLiteral("style"), QStringLiteral("Look: default, Material or another controls style."),
                                         QStringLiteral("style"));
    const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("Page to open at start."), QStringLiteral("page"));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Open every page once and exit; fails on any QML warning."));
    const QCommandLineOption reverseOption(QStringLiteral("reverse"), QStringLiteral("Lay the gallery out right to left."));
    // Qt's own options have one dash ("-reverse", "-style"): read as words, not as letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(styleOption);
    parser.addOption(pageOption);
    parser.addOption(checkOption);
    parser.addOption(reverseOption);
    parser.process(arguments);
    if (parser.isSet(reverseOption)) {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }

    const QString style = parser.value(styleOption);
    if (style == QLatin1String("Material")) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Tessera::Platform::StyleSelector::setStyle(QStringLiteral("Material"));
    } else if (!style.isEmpty() && style != QLatin1String("default")) {
        // The framework follows the controls style.
        QQuickStyle::setStyle(style);
    }
    // The framework's platform plug-ins of the build.
    QCoreApplication::addLibraryPath(QStringLiteral(VANTILE_LIB_DIR));

    // Outside a desktop session Qt picks no icon theme; the set's icons are named after this one.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("breeze"));
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    const QStringList pages = QDir(QStringLiteral(":/qt/qml/pages")).entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    engine.setInitialProperties({{QStringLiteral("galleryPages"), pages}, {QStringLiteral("initialPage"), parser.value(pageOption)}});
    if (!tesseraApp.start("org.noven.vantile.gallery", "Main", &engine)) {
        return 1;
    }
    if (parser.isSet(checkOption)) {
        return checkPages(engine, pages) == 0 ? 0 : 1;
    }
    return app.exec();
}

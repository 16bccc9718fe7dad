// Creates <count> delegates with an icon, a title and a subtitle, <repeat> times, and prints the
// median time per delegate. Under callgrind only the measured rounds are instrumented.
//
//   delegates-bench --kind rounded|plain --controls Basic|Material [--count 2000] [--repeat 15]
//                   [--document <file.qml>]
//
// "rounded": RoundedItemDelegate with a SubtitleContentItem. "plain": the controls style's own
// ItemDelegate with the same texts (title and subtitle on two lines) and icon. --document creates
// the root type of the given file instead, for comparing other structures.
#include <styleselector.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
const char rounded[] = R"(
import QtQuick
import org.noven.vantile.delegates

RoundedItemDelegate {
    id: delegate
    text: "Title of the row"
    icon.name: "document-open"
    contentItem: SubtitleContentItem {
        itemDelegate: delegate
        subtitle: "Subtitle of the row"
    }
}
)";

const char plain[] = R"(
import QtQuick
import QtQuick.Controls

ItemDelegate {
    text: "Title of the row\nSubtitle of the row"
    icon.name: "document-open"
}
)";
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption kindOption(QStringLiteral("kind"), QStringLiteral("rounded or plain"), QStringLiteral("kind"), QStringLiteral("rounded"));
    const QCommandLineOption styleOption(QStringLiteral("controls"), QStringLiteral("Controls style: Basic or Material"), QStringLiteral("style"), QStringLiteral("Basic"));
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("Delegates per round"), QStringLiteral("count"), QStringLiteral("2000"));
    const QCommandLineOption repeatOption(QStringLiteral("repeat"), QStringLiteral("Measured rounds"), QStringLiteral("repeat"), QStringLiteral("15"));
    const QCommandLineOption documentOption(QStringLiteral("document"), QStringLiteral("QML file to create instead"), QStringLiteral("file"));
    parser.addOptions({kindOption, styleOption, countOption, repeatOption, documentOption});
    parser.process(app);

    const QString style = parser.value(styleOption);
    QQuickStyle::setStyle(style);
    Tessera::Platform::StyleSelector::setStyle(style);
    const int count = parser.value(countOption).toInt();
    const int repeat = parser.value(repeatOption).toInt();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    QQmlComponent component(&engine);
    if (parser.isSet(documentOption)) {
        component.loadUrl(QUrl::fromLocalFile(QFileInfo(parser.value(documentOption)).absoluteFilePath()));
    } else {
        component.setData(parser.value(kindOption) == QLatin1String("plain") ? plain : rounded,
                          QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/BenchDelegate.qml")));
    }
    if (!component.isReady()) {
        fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    QQuickItem root;
    auto createRound = [&]() {
        std::vector<std::unique_ptr<QObject>> created;
        created.reserve(count);
        for (int i = 0; i < count; ++i) {
            QObject *object = component.beginCreate(engine.rootContext());
            qobject_cast<QQuickItem *>(object)->setParentItem(&root);
            component.completeCreate();
            created.emplace_back(object);
        }
        return created;
    };

    // A warm-up round loads and compiles every document involved.
    createRound();

    std::vector<double> perDelegate;
    for (int round = 0; round < repeat; ++round) {
        QElapsedTimer timer;
        CALLGRIND_START_INSTRUMENTATION;
        timer.start();
        auto created = createRound();
        const qint64 elapsed = timer.nsecsElapsed();
        CALLGRIND_STOP_INSTRUMENTATION;
        perDelegate.push_back(double(elapsed) / count / 1000.0);
    }
    std::sort(perDelegate.begin(), perDelegate.end());
    printf("%s %s: median %.2f us per delegate over %d rounds of %d\n", qPrintable(parser.value(kindOption)), qPrintable(QQuickStyle::name()),
           perDelegate[perDelegate.size() / 2], repeat, count);
    fflush(stdout);
    return 0;
}

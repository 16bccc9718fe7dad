// List rows with an icon, a title and a subtitle, three ways:
//
//   rounded   RoundedItemDelegate with a SubtitleContentItem
//   controls  the same content from plain controls: an ItemDelegate whose contentItem is a
//             RowLayout with an IconImage and a ColumnLayout of two Labels
//   plain     the controls style's own ItemDelegate, title and subtitle on two lines
//
// and three measures:
//
//   --mode create   creates <count> rows, <repeat> times; prints the median time per row
//   --mode scroll   a ListView of 10 000 rows in an 800 x 600 window, moved by one screen per
//                   frame for <frames> frames (each frame: the window's polish pass, in which the
//                   view creates and releases its rows); prints the median frame time
//   --mode memory   heap bytes in use per created row, <count> rows alive at once
//
// Under callgrind (--instr-atstart=no) only the measured rounds or frames are instrumented.
//
//   delegates-bench --kind rounded|controls|plain --controls Basic|Material [--mode create]
//                   [--count 2000] [--repeat 15] [--frames 200] [--document <file.qml>]
//
// --document creates the root type of the given file instead of a row, to compare structures.
#include <styleselector.h>

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <private/qquickwindow_p.h>

#include <valgrind/callgrind.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

struct Row {
    const char *imports;
    // The row's type and body; "%1" stands for the property lines a list adds.
    const char *body;
};

const Row rounded = {R"(
import QtQuick
import org.noven.vantile.delegates
)",
                     R"(
RoundedItemDelegate {
    id: delegate
    %1
    text: "Title of the row"
    icon.name: "document-open"
    contentItem: SubtitleContentItem {
        itemDelegate: delegate
        subtitle: "Subtitle of the row"
    }
}
)"};

const Row controls = {R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
)",
                      R"(
ItemDelegate {
    id: delegate
    %1
    text: "Title of the row"
    icon.name: "document-open"
    contentItem: RowLayout {
        spacing: delegate.spacing
        IconImage {
            name: delegate.icon.name
            color: delegate.icon.color
            sourceSize.width: delegate.icon.width
            sourceSize.height: delegate.icon.height
            Layout.preferredWidth: delegate.icon.width
            Layout.preferredHeight: delegate.icon.height
            Layout.alignment: Qt.AlignVCenter
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Label {
                text: delegate.text
                font: delegate.font
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                text: "Subtitle of the row"
                font.pointSize: delegate.font.pointSize * 0.8
                opacity: 0.7
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
)"};

const Row plain = {R"(
import QtQuick
import QtQuick.Controls
)",
                   R"(
ItemDelegate {
    %1
    text: "Title of the row\nSubtitle of the row"
    icon.name: "document-open"
}
)"};

// What a list view's row declares: its index, and the view's width.
const char listRowLines[] = "required property int index\n    width: ListView.view.width";

QByteArray rowDocument(const Row &row)
{
    return QByteArray(row.imports) + QString::fromLatin1(row.body).arg(QString()).toUtf8();
}

QByteArray listDocument(const Row &row)
{
    return QByteArray(row.imports) + "\nListView {\n    model: 10000\n    delegate: "
        + QString::fromLatin1(row.body).arg(QLatin1String(listRowLines)).toUtf8() + "}\n";
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption kindOption(QStringLiteral("kind"), QStringLiteral("rounded, controls or plain"), QStringLiteral("kind"),
                                        QStringLiteral("rounded"));
    const QCommandLineOption styleOption(QStringLiteral("controls"), QStringLiteral("Controls style: Basic or Material"),
                                         QStringLiteral("style"), QStringLiteral("Basic"));
    const QCommandLineOption modeOption(QStringLiteral("mode"), QStringLiteral("create, scroll or memory"), QStringLiteral("mode"),
                                        QStringLiteral("create"));
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("Rows per round"), QStringLiteral("count"),
                                         QStringLiteral("2000"));
    const QCommandLineOption repeatOption(QStringLiteral("repeat"), QStringLiteral("Measured rounds"), QStringLiteral("repeat"),
                                          QStringLiteral("15"));
    const QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("Scrolled frames"), QStringLiteral("frames"),
                                          QStringLiteral("200"));
    const QCommandLineOption documentOption(QStringLiteral("document"), QStringLiteral("QML file to create instead"),
                                            QStringLiteral("file"));
    parser.addOptions({kindOption, styleOption, modeOption, countOption, repeatOption, framesOption, documentOption});
    parser.process(app);

    const QString style = parser.value(styleOption);
    QQuickStyle::setStyle(style);
    Tessera::Platform::StyleSelector::setStyle(style);
    const QString kindName = parser.value(kindOption);
    const QString mode = parser.value(modeOption);
    const int count = parser.value(countOption).toInt();
    const int repeat = parser.value(repeatOption).toInt();
    const int frames = parser.value(framesOption).toInt();
    const Row &kind = kindName == QLatin1String("plain") ? plain : (kindName == QLatin1String("controls") ? controls : rounded);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    QQmlComponent component(&engine);
    const QUrl url = QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/BenchDelegate.qml"));
    if (parser.isSet(documentOption)) {
        component.loadUrl(QUrl::fromLocalFile(QFileInfo(parser.value(documentOption)).absoluteFilePath()));
    } else {
        component.setData(mode == QLatin1String("scroll") ? listDocument(kind) : rowDocument(kind), url);
    }
    if (!component.isReady()) {
        fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    if (mode == QLatin1String("scroll")) {
        QQuickWindow window;
        window.resize(800, 600);
        auto *view = qobject_cast<QQuickItem *>(component.create());
        view->setParentItem(window.contentItem());
        view->setSize(window.size());
        auto *windowPrivate = QQuickWindowPrivate::get(&window);
        windowPrivate->polishItems();
        auto frame = [&](int index) {
            view->setProperty("contentY", double(index % 2000) * view->height());
            windowPrivate->polishItems();
        };
        // Warm-up: the first screens compile and cache everything involved.
        for (int i = 1; i <= 5; ++i) {
            frame(i);
        }
        view->setProperty("contentY", 0.0);
        windowPrivate->polishItems();
        std::vector<double> frameTimes;
        for (int i = 1; i <= frames; ++i) {
            QElapsedTimer timer;
            CALLGRIND_START_INSTRUMENTATION;
            timer.start();
            frame(i);
            const qint64 elapsed = timer.nsecsElapsed();
            CALLGRIND_STOP_INSTRUMENTATION;
            frameTimes.push_back(double(elapsed) / 1000.0);
        }
        printf("%s %s scroll: median %.2f us per frame over %d frames\n", qPrintable(kindName), qPrintable(QQuickStyle::name()),
               median(frameTimes), frames);
        delete view;
        return 0;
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

    if (mode == QLatin1String("memory")) {
        // Memory that is freed only later (deferred deletions) is let go of first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        malloc_trim(0);
        const size_t before = heapInUse();
        auto created = createRound();
        const size_t after = heapInUse();
        printf("%s %s memory: %.0f bytes per row over %d rows\n", qPrintable(kindName), qPrintable(QQuickStyle::name()),
               double(after - before) / count, count);
        return 0;
    }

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
    printf("%s %s: median %.2f us per delegate over %d rounds of %d\n", qPrintable(kindName), qPrintable(QQuickStyle::name()),
           median(perDelegate), repeat, count);
    fflush(stdout);
    return 0;
}

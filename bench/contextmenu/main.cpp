// popup() until the popup shows: 20 actions in the convergent context menu, as a desktop menu
// and as a bottom drawer, against a Qt Quick Controls Menu of 20 items and a Drawer holding a
// 20-row ListView, each made per request as the convergent menu makes its presentation, and,
// for reference, kept between requests. Reports the median time, or, under callgrind
// (--instructions), only instruments the openings.
#include <QGuiApplication>
#include <QQuickItem>

#include "benchoptions.h"
#include "popupbench.h"

#include <algorithm>

namespace
{

struct Subject {
    const char *name;
    const char *document;
    int displayMode; // of the convergent menu; -1 for the plain controls
};

// ConvergentContextMenu.DisplayMode: BottomDrawer 0, ContextMenu 1.
constexpr Subject subjects[] = {
    {"ours-menu", "Ours.qml", 1},
    {"ours-drawer", "Ours.qml", 0},
    {"plain-menu", "PlainMenuFresh.qml", -1},
    {"plain-drawer", "PlainDrawerFresh.qml", -1},
    // Kept between requests: only shown again.
    {"plain-menu-kept", "PlainMenu.qml", -1},
    {"plain-drawer-kept", "PlainDrawer.qml", -1},
};

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString names = QStringLiteral("ours-menu, ours-drawer, plain-menu, plain-drawer, plain-menu-kept or plain-drawer-kept");
    const BenchOptions options = parseBenchOptions(app, names, QStringLiteral("Openings"), 30);
    const auto subject = std::find_if(std::begin(subjects), std::end(subjects), [&](const Subject &s) {
        return options.subject == QLatin1String(s.name);
    });
    if (subject == std::end(subjects)) {
        qWarning().noquote() << "Measures" << names;
        return 2;
    }
    const QUrl document = QUrl::fromLocalFile(QStringLiteral(BENCH_PAGES_DIR "/") + QLatin1String(subject->document));
    return PopupBench::run(options, document, [subject](QQuickItem *host) {
        // After creation: the menu's own binding on the form factor would take the place of a
        // value set before.
        if (subject->displayMode >= 0) {
            host->setProperty("displayMode", subject->displayMode);
        }
    });
}

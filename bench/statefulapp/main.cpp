// Typing and deleting "open file" in the command bar: the time per keystroke of the
// command bar's fuzzy filter over 5,000 actions in 10 collections, against a plain
// QSortFilterProxyModel with a case-insensitive fixed-string filter over the same 5,000
// display texts. Median over five passes.
#include "abstracttesseraapplication.h"
#include "ncommandbarmodel.h"
#include "tesseraactioncollection.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QStringListModel>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{
// 10 collections of 500 actions give the 5,000 actions, numbered n from 0 to 4999 across all
// collections.
constexpr int collectionCount = 10;
constexpr int actionsPerCollection = 500;
constexpr int passes = 5;

// The 20 verbs and 20 nouns make 400 distinct phrases; the appended n keeps all 5,000 texts
// distinct.
const char *const verbs[] = {"Open",   "Save",   "Close", "Print", "Export", "Import", "Find",   "Replace", "Copy", "Move",
                             "Rename", "Delete", "Show",  "Hide",  "Toggle", "Select", "Insert", "Format",  "Zoom", "Sort"};
const char *const nouns[] = {"File",  "Folder", "Document", "Image",   "Page", "Tab",  "Window",  "Bookmark", "Selection", "Layer",
                             "Table", "Column", "Row",      "Comment", "Link", "Note", "Project", "Session",  "Panel",     "Style"};

// The keystrokes: "o", "op", ... "open file", then back to "open fil", ... "".
QStringList keystrokes()
{
    const QString text = QStringLiteral("open file");
    QStringList result;
    for (int i = 1; i <= text.size(); ++i)
        result << text.left(i);
    // Counting down to i == 0 ends on the empty string, so a pass is 9 typed plus 9 deleted keys,
    // 18 in all, and leaves the filter cleared.
    for (int i = text.size() - 1; i >= 0; --i)
        result << text.left(i);
    return result;
}

double medianMicrosecondsPerKeystroke(const std::function<void(const QString &)> &type)
{
    const QStringList keys = keystrokes();
    QList<double> results;
    for (int pass = 0; pass < passes; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &key : keys)
            type(key);
        // Each pass's total time is divided by the keystroke count, so a result is the mean
        // microseconds per keystroke within that pass.
        results << timer.nsecsElapsed() / 1000.0 / keys.size();
    }
    std::sort(results.begin(), results.end());
    // With 5 passes, passes / 2 picks index 2 of the sorted results, the middle one.
    return results.at(passes / 2);
}
}

int main(int argc, char **argv)
{
    // Test mode points QStandardPaths at test locations, so the application's stored state is not
    // read from or written to the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);

    AbstractTesseraApplication application;
    for (int c = 0; c < collectionCount; ++c) {
        auto *collection = new TesseraActionCollection(&application);
        collection->setComponentDisplayName(QStringLiteral("Collection %1").arg(c + 1));
        collection->setApplication(&application);
        for (int a = 0; a < actionsPerCollection; ++a) {
            const int n = c * actionsPerCollection + a;
            // The verb changes with every action and the noun every 20; for example, n = 437 gives
            // verbs[17] and nouns[21 % 20 = 1], so "Format Folder 437".
            const QString text = QStringLiteral("%1 %2 %3").arg(QLatin1String(verbs[n % 20]), QLatin1String(nouns[(n / 20) % 20])).arg(n);
            collection->addAction(QStringLiteral("action_%1").arg(n), new QAction(text, collection));
        }
    }

    auto *commandBar = qobject_cast<CommandBarFilterModel *>(application.actionsModel());
    // The texts come from the command bar's own source model, so the plain proxy filters the same
    // strings in the same order.
    QStringList texts;
    for (int row = 0; row < commandBar->sourceModel()->rowCount(); ++row)
        texts << commandBar->sourceModel()->index(row, 0).data().toString();

    QStringListModel plainSource(texts);
    QSortFilterProxyModel plain;
    plain.setFilterCaseSensitivity(Qt::CaseInsensitive);
    plain.setSourceModel(&plainSource);

    // sink sums every row count and decides the exit code, so each filter's result is actually
    // read.
    int sink = 0;
    const double ours = medianMicrosecondsPerKeystroke([&](const QString &key) {
        commandBar->setFilterString(key);
        sink += commandBar->rowCount();
    });
    const double reference = medianMicrosecondsPerKeystroke([&](const QString &key) {
        plain.setFilterFixedString(key);
        sink += plain.rowCount();
    });

    std::printf("%lld actions, %lld keystrokes per pass, median of %d passes\n", static_cast<long long>(texts.size()),
                static_cast<long long>(keystrokes().size()), passes);
    std::printf("command bar filter: %.1f us per keystroke\n", ours);
    std::printf("plain proxy:        %.1f us per keystroke\n", reference);
    std::printf("ratio:              %.2f\n", ours / reference);
    return sink < 0 ? 1 : 0;
}

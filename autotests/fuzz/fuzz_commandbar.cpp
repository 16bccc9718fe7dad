// The command bar under arbitrary group names, action texts, recently used texts and filter
// text: every row stays readable, the filter keeps exactly the rows whose text holds the
// filter's characters in order, and the best match comes first.
#include "fuzztext.h"

#include <ncommandbarmodel.h>

#include <QAction>
#include <QGuiApplication>

#include <limits>
#include <memory>
#include <vector>

namespace
{
// Whether every character of pattern occurs in text in order, ignoring case.
bool holdsInOrder(const QString &pattern, const QString &text)
{
    // This is a greedy scan: each text character matching the next pattern character advances p.
    // For pattern "ab" and text "xAyB", p reaches 2 and the result is true. An empty pattern is
    // held by any text.
    qsizetype p = 0;
    for (qsizetype i = 0; i < text.size() && p < pattern.size(); ++i) {
        if (text.at(i).toCaseFolded() == pattern.at(p).toCaseFolded())
            ++p;
    }
    return p == pattern.size();
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication<QGuiApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzReader input(data, size);
    std::vector<std::unique_ptr<QAction>> actions;
    QList<NCommandBarModel::ActionGroup> groups;
    // Groups and actions are read before the model exists, so every name and text comes from the
    // input.
    const int groupCount = input.inRange(0, 4);
    for (int g = 0; g < groupCount; ++g) {
        NCommandBarModel::ActionGroup group{input.text(), {}};
        const int actionCount = input.inRange(0, 6);
        for (int a = 0; a < actionCount; ++a) {
            // Some actions are listed twice, in another group too.
            if (!actions.empty() && input.byte() % 8 == 0) {
                // An earlier action, possibly from this same group, is appended again, so one
                // QAction can back several rows.
                group.actions.append(actions.at(input.byte() % actions.size()).get());
                continue;
            }
            actions.push_back(std::make_unique<QAction>(input.text()));
            // An action is disabled when its byte is a multiple of 8, so disabled rows go through
            // the model and filter too.
            actions.back()->setEnabled(input.byte() % 8 != 0);
            group.actions.append(actions.back().get());
        }
        groups.append(group);
    }
    QStringList lastUsed;
    const int lastUsedCount = input.inRange(0, 8);
    for (int i = 0; i < lastUsedCount; ++i)
        lastUsed.append(input.text());
    const QString filter = input.text();

    NCommandBarModel model;
    model.setLastUsedActions(lastUsed);
    model.refresh(groups);
    CommandBarFilterModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterString(filter);
    // The sort is descending so the best score should come first, which the order check at the end
    // relies on.
    proxy.sort(0, Qt::DescendingOrder);

    // The expected count is computed independently from the source rows' display text with
    // holdsInOrder().
    int matching = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        matching += holdsInOrder(filter, model.index(row, 0).data().toString());
    FUZZ_CHECK(proxy.rowCount() == matching);

    // An action destroyed after the refresh takes its row with it, in the proxy too.
    if (!actions.empty() && input.boolean()) {
        // One byte picks the action. Its rows are counted before erase() destroys the QAction
        // through its unique_ptr.
        const auto gone = actions.begin() + input.byte() % actions.size();
        int rows = model.rowCount();
        for (int row = 0; row < model.rowCount(); ++row) {
            // Every row pointing at the doomed action is subtracted, including duplicates listed
            // in several groups.
            if (model.index(row, 0).data(NCommandBarModel::QActionRole).value<QAction *>() == gone->get())
                --rows;
        }
        actions.erase(gone);
        FUZZ_CHECK(model.rowCount() == rows);
        int stillMatching = 0;
        for (int row = 0; row < model.rowCount(); ++row)
            stillMatching += holdsInOrder(filter, model.index(row, 0).data().toString());
        FUZZ_CHECK(proxy.rowCount() == stillMatching);
    }
    // After the removal, no row may be left without an action.
    for (int row = 0; row < model.rowCount(); ++row)
        FUZZ_CHECK(model.index(row, 0).data(NCommandBarModel::QActionRole).value<QAction *>());

    // Every role in every column of every row is read only to run data(); the values are
    // discarded.
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            for (int role : model.roleNames().keys())
                (void)model.data(index, role);
        }
    }
    // Starting at the largest int lets the first row pass the order check whatever its score.
    int previousScore = std::numeric_limits<int>::max();
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        const QString text = index.data(Qt::DisplayRole).toString();
        // Rows whose action role holds no QAction are left out of the match and order checks.
        if (!index.data(NCommandBarModel::QActionRole).value<QAction *>())
            continue;
        FUZZ_CHECK(holdsInOrder(filter, text));
        const int score = index.data(NCommandBarModel::ScoreRole).toInt();
        // With an empty filter every row matches, and no score order is required.
        if (!filter.isEmpty())
            FUZZ_CHECK(score <= previousScore);
        previousScore = score;
    }
    // Clearing the filter runs the proxy's refiltering once more before the proxy and the model go
    // out of scope.
    proxy.setFilterString(QString());
    return 0;
}

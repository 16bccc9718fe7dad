// The command bar model and its filter, and the shortcuts model, as the application hands
// them out.
#include "abstracttesseraapplication.h"
#include "ncommandbarmodel.h"
#include "shortcutsmodel.h"
#include "tesseraactioncollection.h"

#include <nconfiggroup.h>
#include <nfuzzymatcher.h>
#include <nsharedconfig.h>

#include <QSignalSpy>
#include <QTest>

namespace
{
// Exercises the actions model that AbstractTesseraApplication hands out (a CommandBarFilterModel
// over an NCommandBarModel built from the application's action collections) and its
// ShortcutsModel. Each test builds a Fixture, adds collections of named actions, then reads the
// models back through actionsModel() or shortcutsModel(); the tests expect every such read to
// rebuild the rows from the collections as they stand. Command bar history is a string list under
// one key of the General group in the shared config, which init() clears so each history case sees
// only what it writes. Shortcuts are saved per action name in the Shortcuts group.
const QString historyKey = QStringLiteral("CommandBarLastUsedActions");

// A new group handle is built on each call over the shared config, so every read sees what the
// application wrote since the last one.
NConfigGroup generalGroup()
{
    return NConfigGroup(NSharedConfig::openConfig(), QStringLiteral("General"));
}

NConfigGroup shortcutsGroup()
{
    return NConfigGroup(NSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
}

// The empty check makes "" give a list with no sequences, which is what an action without
// shortcuts reports. Portable text separates sequences with "; ", so "Ctrl+C; Ctrl+Ins" gives two
// sequences.
QList<QKeySequence> keys(const QString &portable)
{
    if (portable.isEmpty())
        return {};
    return QKeySequence::listFromString(portable, QKeySequence::PortableText);
}

// Reads only column 0 of the top-level rows, so the shortcut column never appears in the list.
QStringList column(QAbstractItemModel *model, int role)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, 0).data(role).toString();
    return values;
}

// Returns the score of each row as an int; in these tests -1 marks a row with no history or filter
// score.
QList<int> scores(QAbstractItemModel *model)
{
    QList<int> values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, 0).data(NCommandBarModel::ScoreRole).toInt();
    return values;
}

// An application with collections of named actions; actions are owned by their collection.
struct Fixture {
    // Declared before collections, so it is destroyed after it. The collections are its children
    // and go with it; the list only points at them and owns nothing.
    AbstractTesseraApplication application;
    QList<TesseraActionCollection *> collections;

    // The action name comes from the text with '&' removed, lowercased and spaces turned into '_':
    // "&Open" becomes "open", "Gone Two" becomes "gone_two". The display name becomes the row
    // prefix, e.g. "B: Close".
    TesseraActionCollection *addCollection(const QString &displayName, const QStringList &texts)
    {
        auto *collection = new TesseraActionCollection(&application);
        collection->setComponentDisplayName(displayName);
        collection->setApplication(&application);
        for (const QString &text : texts) {
            auto *action = new QAction(text, collection);
            collection->addAction(QString(text).remove(u'&').toLower().replace(u' ', u'_'), action);
        }
        collections << collection;
        return collection;
    }
};
}

class CommandBarModelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Runs before any config is opened, so the shared config resolves under the test-mode
        // standard paths.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("tst_commandbarmodels"));
    }

    void init()
    {
        // Without this, a history written by one test would give scores in the next.
        generalGroup().deleteEntry(historyKey);
    }

    // When the only populated collection has the main collection's display name, rows show bare
    // texts. With two named collections each row gets "Name: " in front, and mnemonic '&' is
    // stripped from both the name and the text ("&Editor" and "&Open" give "Editor: Open"). Column
    // 0 is left-aligned and column 1 right-aligned.
    void groupPrefix()
    {
        Fixture one;
        one.application.mainCollection()->setComponentDisplayName(QStringLiteral("Main"));
        one.addCollection(QStringLiteral("Main"), {QStringLiteral("&Open"), QStringLiteral("Save")});
        QAbstractItemModel *model = one.application.actionsModel();
        QCOMPARE(column(model, Qt::DisplayRole), (QStringList{"Open", "Save"}));
        QCOMPARE(model->columnCount(), 2);
        QCOMPARE(model->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        QCOMPARE(model->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));

        Fixture two;
        two.application.mainCollection()->setComponentDisplayName(QStringLiteral("Main"));
        two.addCollection(QStringLiteral("&Editor"), {QStringLiteral("&Open")});
        two.addCollection(QStringLiteral("Viewer"), {QStringLiteral("Zoom")});
        model = two.application.actionsModel();
        QCOMPARE(column(model, Qt::DisplayRole), (QStringList{"Editor: Open", "Viewer: Zoom"}));
        QCOMPARE(column(model, NCommandBarModel::DisplayNameRole), (QStringList{"Editor: Open", "Viewer: Zoom"}));
    }

    void rowsAndRoles()
    {
        Fixture fixture;
        // Of A's rows, only Open is expected: the disabled action and the one with no text get no
        // row.
        TesseraActionCollection *first = fixture.addCollection(QStringLiteral("A"), {QStringLiteral("Open"), QStringLiteral("Disabled")});
        TesseraActionCollection *second = fixture.addCollection(QStringLiteral("B"), {QStringLiteral("Close")});
        // Listed once, under the first collection.
        second->addAction(QStringLiteral("shared"), first->action(QStringLiteral("open")));
        first->action(QStringLiteral("disabled"))->setEnabled(false);
        first->action(QStringLiteral("open"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        auto *untitled = new QAction(first);
        first->addAction(QStringLiteral("untitled"), untitled);

        QAbstractItemModel *model = fixture.application.actionsModel();
        QCOMPARE(column(model, Qt::DisplayRole), (QStringList{"A: Open", "B: Close"}));
        QCOMPARE(model->index(0, 0).data(NCommandBarModel::QActionRole).value<QAction *>(), first->action(QStringLiteral("open")));
        // The shortcut role and column 1 both give the shortcut in native text. Close has no
        // shortcut, so its role is an empty string.
        QCOMPARE(model->index(0, 0).data(NCommandBarModel::ShortcutRole).toString(),
                 QKeySequence(QStringLiteral("Ctrl+O")).toString(QKeySequence::NativeText));
        QCOMPARE(model->index(0, 1).data(Qt::DisplayRole).toString(),
                 QKeySequence(QStringLiteral("Ctrl+O")).toString(QKeySequence::NativeText));
        QCOMPARE(model->index(1, 0).data(NCommandBarModel::ShortcutRole).toString(), QString());
        // A role the model does not know gives an invalid variant, not an empty one.
        QVERIFY(!model->index(0, 0).data(Qt::UserRole + 10).isValid());

        // The QML role names are pinned to fixed numbers, so a view that binds by name keeps
        // working if the enum moves.
        const QHash<int, QByteArray> names = model->roleNames();
        QCOMPARE(names.value(256), QByteArray("qaction"));
        QCOMPARE(names.value(257), QByteArray("score"));
        QCOMPARE(names.value(258), QByteArray("displayName"));
        QCOMPARE(names.value(259), QByteArray("shortcut"));
        QCOMPARE(names.value(Qt::DisplayRole), QByteArray("display"));
    }

    // A score is the position among history entries that have a row. With history Quit, Open, the
    // rows Open, Save and Quit get 1, -1 and 0. "Missing" matches no row and takes no number, so
    // Open still gets 1, but it stays in the kept history. Only six entries are read, so in the
    // last case Open and Save are cut, and a to e take no number: Quit 0, the rest -1.
    void history_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QList<int>>("expectedScores");
        QTest::addColumn<int>("kept");

        const QStringList texts{"Open", "Save", "Quit"};
        QTest::newRow("none") << QStringList{} << QList<int>{-1, -1, -1} << 0;
        QTest::newRow("quit then open") << QStringList{"Quit", "Open"} << QList<int>{0, -1, 1} << 2;
        QTest::newRow("entry without a row uses no number") << QStringList{"Quit", "Missing", "Open"} << QList<int>{0, -1, 1} << 3;
        QTest::newRow("eight cut to six") << QStringList{"Quit", "a", "b", "c", "d", "e", "Open", "Save"} << QList<int>{-1, -1, 0} << 6;
    }

    void history()
    {
        QFETCH(QStringList, history);
        QFETCH(QList<int>, expectedScores);
        QFETCH(int, kept);

        // Written before the Fixture exists, so the model reads it when it is first created.
        generalGroup().writeEntry(historyKey, history);
        Fixture fixture;
        fixture.addCollection(QStringLiteral("A"), {QStringLiteral("Open"), QStringLiteral("Save"), QStringLiteral("Quit")});
        // The cast relies on actionsModel() returning the filter proxy; the scores are read
        // through it.
        auto *proxy = static_cast<CommandBarFilterModel *>(fixture.application.actionsModel());
        QCOMPARE(scores(proxy), expectedScores);
        auto *source = static_cast<NCommandBarModel *>(proxy->sourceModel());
        // lastUsedActions() keeps entries that have no row, in their order, up to six.
        QCOMPARE(source->lastUsedActions(), history.mid(0, kept));
    }

    // The history is written back, cut to six, only when the application is destroyed after it has
    // created the command bar model. The second block never creates one, so the eight entries
    // stay.
    void historyWrittenAtDestruction()
    {
        const QStringList eight{"1", "2", "3", "4", "5", "6", "7", "8"};
        generalGroup().writeEntry(historyKey, eight);
        {
            AbstractTesseraApplication application;
            application.actionsModel();
        }
        QCOMPARE(generalGroup().readEntry(historyKey, QStringList()), eight.mid(0, 6));

        // Without a command bar model nothing is written.
        generalGroup().writeEntry(historyKey, eight);
        {
            AbstractTesseraApplication application;
        }
        QCOMPARE(generalGroup().readEntry(historyKey, QStringList()), eight);
    }

    void filtering()
    {
        // History "Open File" matches the row text without its prefix, giving "Files: Open File" a
        // score of 0.
        generalGroup().writeEntry(historyKey, QStringList{"Open File"});
        Fixture fixture;
        fixture.addCollection(QStringLiteral("Files"), {QStringLiteral("Open File"), QStringLiteral("Save File"), QStringLiteral("Print")});
        fixture.addCollection(QStringLiteral("View"), {QStringLiteral("Zoom In"), QStringLiteral("Open Folder")});
        auto *proxy = static_cast<CommandBarFilterModel *>(fixture.application.actionsModel());
        const QList<int> historyScores = scores(proxy);
        QCOMPARE(historyScores, (QList<int>{0, -1, -1, -1, -1}));

        // Setting the same string twice gives one change signal and one reset, so the second call
        // does nothing.
        QSignalSpy filterSpy(proxy, &CommandBarFilterModel::filterStringChanged);
        QSignalSpy resetSpy(proxy, &QAbstractItemModel::modelReset);
        proxy->setFilterString(QStringLiteral("open"));
        proxy->setFilterString(QStringLiteral("open"));
        QCOMPARE(filterSpy.count(), 1);
        QCOMPARE(resetSpy.count(), 1);
        // Source order kept: no one sorted.
        QCOMPARE(column(proxy, Qt::DisplayRole), (QStringList{"Files: Open File", "View: Open Folder"}));
        // Scores come from matching the display text, prefix included.
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const QString text = proxy->index(row, 0).data().toString();
            // Each visible row's score is the fuzzy score of "open" against the whole display
            // text, "Files: " included.
            QCOMPARE(proxy->index(row, 0).data(NCommandBarModel::ScoreRole).toInt(), NFuzzyMatcher::match(u"open", text).score);
        }
        // The prefix is part of what matches.
        proxy->setFilterString(QStringLiteral("view"));
        // "view" matches no action text and only the prefix, yet keeps both View rows.
        QCOMPARE(column(proxy, Qt::DisplayRole), (QStringList{"View: Zoom In", "View: Open Folder"}));

        // A disabled action is rejected by the filter, even though it still has its row.
        fixture.collections.at(1)->action(QStringLiteral("zoom_in"))->setEnabled(false);
        // The disabled row is still in the source, since nothing has read actionsModel() since;
        // the filter hides it.
        proxy->setFilterString(QStringLiteral("zoom"));
        QCOMPARE(proxy->rowCount(), 0);

        // An empty filter accepts every row and leaves the scores as they are.
        proxy->setFilterString(QStringLiteral("file"));
        // Read from the source, so every row's score is captured, including rows the filter hid.
        const QList<int> filtered = scores(proxy->sourceModel());
        // Clearing the filter shows all five rows again and keeps the scores "file" gave.
        proxy->setFilterString(QString());
        QCOMPARE(proxy->rowCount(), 5);
        QCOMPARE(scores(proxy->sourceModel()), filtered);

        // The next read refreshes: history scores again, the disabled action gone.
        fixture.application.actionsModel();
        QCOMPARE(proxy->rowCount(), 4);
        QCOMPARE(scores(proxy), (QList<int>{0, -1, -1, -1}));

        // A caller may sort by score.
        proxy->sort(0, Qt::DescendingOrder);
        QCOMPARE(proxy->index(0, 0).data().toString(), QStringLiteral("Files: Open File"));
    }

    void setDataStoresScoreSilently()
    {
        Fixture fixture;
        fixture.addCollection(QStringLiteral("A"), {QStringLiteral("Open")});
        auto *source = fixture.application.actionsModel()->sourceModel();
        QSignalSpy spy(source, &QAbstractItemModel::dataChanged);
        // setData reports failure yet stores the score, and emits no dataChanged. Writing any
        // other role stores nothing; the spy check shows no signal there either.
        QVERIFY(!source->setData(source->index(0, 0), 42, NCommandBarModel::ScoreRole));
        QCOMPARE(source->index(0, 0).data(NCommandBarModel::ScoreRole).toInt(), 42);
        QVERIFY(!source->setData(source->index(0, 0), 7, NCommandBarModel::DisplayNameRole));
        QCOMPARE(spy.count(), 0);
    }

    // An action or a collection added after a read appears at the next actionsModel() read, with
    // no signal needed.
    void refreshOnEveryRead()
    {
        Fixture fixture;
        TesseraActionCollection *collection = fixture.addCollection(QStringLiteral("A"), {QStringLiteral("Open")});
        QCOMPARE(fixture.application.actionsModel()->rowCount(), 1);
        collection->addAction(QStringLiteral("later"), new QAction(QStringLiteral("Later"), collection));
        QCOMPARE(fixture.application.actionsModel()->rowCount(), 2);
        fixture.addCollection(QStringLiteral("B"), {QStringLiteral("Close")});
        QCOMPARE(fixture.application.actionsModel()->rowCount(), 3);
    }

    // The row of an action that goes leaves the model at once, however it went (a plug-in
    // unloaded, a collection cleared, a document closed with its collection), and the proxy
    // with it: a bar showing the rows never offers one whose action is gone. The other rows keep
    // their place and their scores, by use or by the filter.
    void destroyedActionRow_data()
    {
        // Each of four ways of removing an action runs once with no filter and once with filter
        // "gone". Deleting or removing one action drops only "B: Gone Two"; clearing or destroying
        // the collection drops both B rows.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("gone");

        const QStringList one{QStringLiteral("B: Gone Two")};
        const QStringList both{QStringLiteral("B: Gone One"), QStringLiteral("B: Gone Two")};
        for (const QString &filter : {QString(), QStringLiteral("gone")}) {
            // The tag becomes part of the row name, so the two runs of each way get separate
            // names.
            const char *tag = filter.isEmpty() ? "" : ", filtered";
            QTest::addRow("deleted%s", tag) << "deleted" << filter << one;
            QTest::addRow("removed from its collection%s", tag) << "removed" << filter << one;
            QTest::addRow("its collection cleared%s", tag) << "cleared" << filter << both;
            QTest::addRow("its collection destroyed%s", tag) << "collection destroyed" << filter << both;
        }
    }

    void destroyedActionRow()
    {
        QFETCH(QString, how);
        QFETCH(QString, filter);
        QFETCH(QStringList, gone);

        // History gives Save score 0 and Gone Two score 1, so the check shows that the rows which
        // stay keep scores set before the removal.
        generalGroup().writeEntry(historyKey, QStringList{QStringLiteral("Save"), QStringLiteral("Gone Two")});
        Fixture fixture;
        fixture.addCollection(QStringLiteral("A"), {QStringLiteral("Open"), QStringLiteral("Save")});
        TesseraActionCollection *going =
            fixture.addCollection(QStringLiteral("B"), {QStringLiteral("Gone One"), QStringLiteral("Gone Two")});
        auto *proxy = static_cast<CommandBarFilterModel *>(fixture.application.actionsModel());
        QAbstractItemModel *source = proxy->sourceModel();
        // An empty filter shows all four rows; "gone" shows only the two B rows, scored by the
        // matcher.
        proxy->setFilterString(filter);
        const QStringList before = column(proxy, Qt::DisplayRole);
        const QList<int> beforeScores = scores(proxy);
        QVERIFY(before.contains(QStringLiteral("B: Gone Two")));

        // The removal must show as rowsRemoved, once per row, and never as a model reset, so a bar
        // keeps its selection and scroll place.
        QSignalSpy removedSpy(source, &QAbstractItemModel::rowsRemoved);
        QSignalSpy resetSpy(source, &QAbstractItemModel::modelReset);
        QAction *action = going->action(QStringLiteral("gone_two"));
        if (how == QLatin1String("deleted"))
            delete action;
        else if (how == QLatin1String("removed"))
            going->removeAction(action);
        else if (how == QLatin1String("cleared"))
            going->clear();
        else
            delete going;

        // Clearing or destroying B gives two separate removals, not one of two rows.
        QCOMPARE(removedSpy.count(), gone.size());
        QCOMPARE(resetSpy.count(), 0);
        // Four rows to start with (Open, Save, Gone One, Gone Two).
        QCOMPARE(source->rowCount(), 4 - gone.size());
        QStringList expected;
        QList<int> expectedScores;
        // The expected view is the earlier view with the gone rows cut out and nothing else
        // changed, scores included.
        for (qsizetype row = 0; row < before.size(); ++row) {
            if (!gone.contains(before.at(row))) {
                expected << before.at(row);
                expectedScores << beforeScores.at(row);
            }
        }
        QCOMPARE(column(proxy, Qt::DisplayRole), expected);
        QCOMPARE(scores(proxy), expectedScores);
        // No row left in the source may hold a null action.
        for (int row = 0; row < source->rowCount(); ++row)
            QVERIFY(source->index(row, 0).data(NCommandBarModel::QActionRole).value<QAction *>());

        // The next read agrees.
        proxy->setFilterString(QString());
        fixture.application.actionsModel();
        QCOMPARE(source->rowCount(), 4 - gone.size());
    }

    // An action that left the rows at a refresh and goes later removes nothing.
    void actionGoneAfterItsRowLeft()
    {
        // Disabling Disabled and reading actionsModel() again drops its row. Deleting it later
        // removes nothing; deleting Save, which still has a row, does remove that row.
        Fixture fixture;
        TesseraActionCollection *collection =
            fixture.addCollection(QStringLiteral("A"), {QStringLiteral("Open"), QStringLiteral("Disabled"), QStringLiteral("Save")});
        QAbstractItemModel *source = fixture.application.actionsModel()->sourceModel();
        QCOMPARE(source->rowCount(), 3);
        QAction *disabled = collection->action(QStringLiteral("disabled"));
        disabled->setEnabled(false);
        fixture.application.actionsModel();
        QCOMPARE(column(source, Qt::DisplayRole), (QStringList{"A: Open", "A: Save"}));
        QSignalSpy removedSpy(source, &QAbstractItemModel::rowsRemoved);
        delete disabled;
        QCOMPARE(removedSpy.count(), 0);
        QCOMPARE(column(source, Qt::DisplayRole), (QStringList{"A: Open", "A: Save"}));
        delete collection->action(QStringLiteral("save"));
        QCOMPARE(column(source, Qt::DisplayRole), QStringList{"A: Open"});
    }

    void shortcutsModelRows()
    {
        Fixture fixture;
        TesseraActionCollection *collection =
            fixture.addCollection(QStringLiteral("Edit"), {QStringLiteral("&Copy"), QStringLiteral("Fixed")});
        // An action whose shortcuts are not configurable gets no row, so only Copy is listed.
        TesseraActionCollection::setShortcutsConfigurable(collection->action(QStringLiteral("fixed")), false);
        QAction *copy = collection->action(QStringLiteral("copy"));
        copy->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy")));
        copy->setShortcuts(keys(QStringLiteral("Ctrl+C; Ctrl+Ins")));

        QAbstractListModel *model = fixture.application.shortcutsModel();
        QCOMPARE(model->rowCount(), 1);
        // A flat list: the row has no children.
        QCOMPARE(model->rowCount(model->index(0)), 0);
        const QHash<int, QByteArray> expectedNames{{0, "actionName"},        {257, "iconName"},        {258, "shortcut"},
                                                   {259, "shortcutDisplay"}, {260, "defaultShortcut"}, {261, "alternateShortcuts"},
                                                   {262, "collectionName"}};
        QCOMPARE(model->roleNames(), expectedNames);

        const QModelIndex index = model->index(0);
        // Role 0 gives the raw text, '&' kept, unlike the command bar, which strips it.
        QCOMPARE(index.data(0).toString(), QStringLiteral("&Copy"));
        QCOMPARE(index.data(258).value<QKeySequence>(), QKeySequence(QStringLiteral("Ctrl+C")));
        const QString native = QKeySequence(QStringLiteral("Ctrl+C")).toString(QKeySequence::NativeText);
        // Role 259 joins all shortcuts in native text with ", ". Role 261 holds all but the first,
        // here only Ctrl+Ins.
        QCOMPARE(index.data(259).toString(),
                 native + QStringLiteral(", ") + QKeySequence(QStringLiteral("Ctrl+Ins")).toString(QKeySequence::NativeText));
        QCOMPARE(index.data(260).toString(), native);
        QCOMPARE(index.data(261).value<QList<QKeySequence>>(), keys(QStringLiteral("Ctrl+Ins")));
        QCOMPARE(index.data(262).toString(), QStringLiteral("Edit"));
        // A role with no name gives an invalid variant.
        QVERIFY(!index.data(300).isValid());
    }

    // The shortcut list of row 0 is changed at shortcutIndex. An index equal to the list length
    // appends, and an empty sequence removes the entry (at the length it adds nothing). The result
    // is the alternates after the change, i.e. every shortcut but the first: "Ctrl+A; Ctrl+B" with
    // index 1 set to Ctrl+C gives "Ctrl+A; Ctrl+C" and returns Ctrl+C. An index below 0 or past
    // the length changes nothing and sends no signal, yet still returns the current alternates. A
    // bad row returns an empty list.
    void updateShortcut_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("shortcutIndex");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("signalled");

        QTest::newRow("append at the length") << "Ctrl+A" << 0 << 1 << "Ctrl+B"
                                              << "Ctrl+A; Ctrl+B"
                                              << "Ctrl+B" << true;
        QTest::newRow("first shortcut") << "" << 0 << 0 << "Ctrl+B"
                                        << "Ctrl+B"
                                        << "" << true;
        QTest::newRow("replace") << "Ctrl+A; Ctrl+B" << 0 << 1 << "Ctrl+C"
                                 << "Ctrl+A; Ctrl+C"
                                 << "Ctrl+C" << true;
        QTest::newRow("clear the primary of two") << "Ctrl+A; Ctrl+B" << 0 << 0 << ""
                                                  << "Ctrl+B"
                                                  << "" << true;
        QTest::newRow("remove an alternate") << "Ctrl+A; Ctrl+B; Ctrl+C" << 0 << 1 << ""
                                             << "Ctrl+A; Ctrl+C"
                                             << "Ctrl+C" << true;
        QTest::newRow("empty at the length") << "Ctrl+A; Ctrl+B" << 0 << 2 << ""
                                             << "Ctrl+A; Ctrl+B"
                                             << "Ctrl+B" << true;
        QTest::newRow("shortcut index below 0") << "Ctrl+A; Ctrl+B" << 0 << -1 << "Ctrl+C"
                                                << "Ctrl+A; Ctrl+B"
                                                << "Ctrl+B" << false;
        QTest::newRow("shortcut index past the length") << "Ctrl+A" << 0 << 2 << "Ctrl+C"
                                                        << "Ctrl+A"
                                                        << "" << false;
        QTest::newRow("row below 0") << "Ctrl+A" << -1 << 0 << "Ctrl+C"
                                     << "Ctrl+A"
                                     << "" << false;
        QTest::newRow("row past the end") << "Ctrl+A" << 1 << 0 << "Ctrl+C"
                                          << "Ctrl+A"
                                          << "" << false;
    }

    void updateShortcut()
    {
        QFETCH(QString, before);
        QFETCH(int, row);
        QFETCH(int, shortcutIndex);
        QFETCH(QString, sequence);
        QFETCH(QString, after);
        QFETCH(QString, result);
        QFETCH(bool, signalled);

        Fixture fixture;
        TesseraActionCollection *collection = fixture.addCollection(QStringLiteral("A"), {QStringLiteral("Act")});
        QAction *action = collection->action(QStringLiteral("act"));
        action->setShortcuts(keys(before));
        auto *model = static_cast<ShortcutsModel *>(fixture.application.shortcutsModel());
        QSignalSpy spy(model, &QAbstractItemModel::dataChanged);
        // An empty string gives an empty QKeySequence, the one that removes an entry.
        QCOMPARE(model->updateShortcut(row, shortcutIndex, QKeySequence(sequence, QKeySequence::PortableText)), keys(result));
        QCOMPARE(action->shortcuts(), keys(after));
        QCOMPARE(spy.count(), signalled ? 1 : 0);
    }

    void resetAndSave()
    {
        // A stored "Ctrl+9" for "first" exists before the model is built; save() then overwrites
        // it.
        shortcutsGroup().writeEntry(QStringLiteral("first"), QStringLiteral("Ctrl+9"));
        Fixture fixture;
        TesseraActionCollection *collection =
            fixture.addCollection(QStringLiteral("A"), {QStringLiteral("First"), QStringLiteral("Second")});
        QAction *first = collection->action(QStringLiteral("first"));
        QAction *second = collection->action(QStringLiteral("second"));
        TesseraActionCollection::setDefaultShortcuts(first, keys(QStringLiteral("Ctrl+1")));
        TesseraActionCollection::setDefaultShortcuts(second, keys(QStringLiteral("Ctrl+2; Ctrl+Shift+2")));
        auto *model = static_cast<ShortcutsModel *>(fixture.application.shortcutsModel());
        QSignalSpy spy(model, &QAbstractItemModel::dataChanged);

        // On the defaults already: nothing changes, the row is still announced.
        QCOMPARE(model->reset(0), QList<QKeySequence>{});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(model->reset(5), QList<QKeySequence>{});
        QCOMPARE(spy.count(), 1);

        model->updateShortcut(1, 0, QKeySequence(QStringLiteral("Ctrl+X")));
        // After Ctrl+X replaced the primary, the reset restores both defaults and returns the one
        // alternate.
        QCOMPARE(model->reset(1), keys(QStringLiteral("Ctrl+Shift+2")));
        QCOMPARE(second->shortcuts(), keys(QStringLiteral("Ctrl+2; Ctrl+Shift+2")));

        model->updateShortcut(0, 0, QKeySequence(QStringLiteral("Ctrl+F")));
        // Index 2 equals the list length, so Ctrl+G is appended as a third shortcut.
        model->updateShortcut(1, 2, QKeySequence(QStringLiteral("Ctrl+G")));
        model->save();
        QCOMPARE(shortcutsGroup().readEntry(QStringLiteral("first"), QString()), QStringLiteral("Ctrl+F"));
        // save() writes each action's shortcuts in portable text joined by "; ", under the
        // action's name.
        QCOMPARE(shortcutsGroup().readEntry(QStringLiteral("second"), QString()), QStringLiteral("Ctrl+2; Ctrl+Shift+2; Ctrl+G"));

        spy.clear();
        model->resetAll();
        // resetAll emits one dataChanged per row, two here.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(first->shortcuts(), keys(QStringLiteral("Ctrl+1")));
        QCOMPARE(second->shortcuts(), keys(QStringLiteral("Ctrl+2; Ctrl+Shift+2")));
        model->save();
        // Once the actions are back on their defaults, save() leaves no entry for them, so the
        // fallback value comes back.
        QCOMPARE(shortcutsGroup().readEntry(QStringLiteral("first"), QStringLiteral("<missing>")), QStringLiteral("<missing>"));
        QCOMPARE(shortcutsGroup().readEntry(QStringLiteral("second"), QStringLiteral("<missing>")), QStringLiteral("<missing>"));
        QVERIFY(model->emptyKeySequence().isEmpty());
    }

    // An editor may stay open while a page's actions or collection go.
    void shortcutsModelOutlivesItsActions()
    {
        Fixture fixture;
        TesseraActionCollection *kept = fixture.addCollection(QStringLiteral("Kept"), {QStringLiteral("Stay")});
        TesseraActionCollection *page = fixture.addCollection(QStringLiteral("Page"), {QStringLiteral("Leave")});
        auto *model = static_cast<ShortcutsModel *>(fixture.application.shortcutsModel());
        QCOMPARE(model->rowCount(), 2);
        delete page;
        QVERIFY(!model->index(1).data(0).isValid());
        QCOMPARE(model->updateShortcut(1, 0, QKeySequence(QStringLiteral("Ctrl+L"))), QList<QKeySequence>{});
        QCOMPARE(model->reset(1), QList<QKeySequence>{});
        kept->action(QStringLiteral("stay"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        model->save();
        QCOMPARE(shortcutsGroup().readEntry(QStringLiteral("stay"), QString()), QStringLiteral("Ctrl+S"));
        fixture.application.shortcutsModel();
        QCOMPARE(model->rowCount(), 1);
        shortcutsGroup().deleteEntry(QStringLiteral("stay"));
    }
};

// The test class is declared in this .cpp, so the moc output for its Q_OBJECT is included at the
// end.
QTEST_MAIN(CommandBarModelsTest)
#include "tst_commandbarmodels.moc"

/*
 * Tests NDescendantsProxyModel, created from QML, which flattens a small QStandardItemModel tree
 * into one list in which only the children of expanded rows appear. The proxy adds roles for each
 * row's depth, whether each level has later siblings, and whether the row can show, or does show,
 * its children; toggleChildren(row) expands or collapses one row. A QAbstractItemModelTester
 * watches every proxy signal. The tests check row order, the inserted, removed and changed ranges,
 * source edits passing through, and QML delegates reading the roles.
 */
#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace
{
// A          B          C
//   A1         (none)     C1
//     A1a
//   A2
QStandardItemModel *createTree(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    auto *a = new QStandardItem(QStringLiteral("A"));
    auto *a1 = new QStandardItem(QStringLiteral("A1"));
    a1->appendRow(new QStandardItem(QStringLiteral("A1a")));
    a->appendRow(a1);
    a->appendRow(new QStandardItem(QStringLiteral("A2")));
    auto *c = new QStandardItem(QStringLiteral("C"));
    c->appendRow(new QStandardItem(QStringLiteral("C1")));
    model->appendRow(a);
    model->appendRow(new QStandardItem(QStringLiteral("B")));
    model->appendRow(c);
    return model;
}
}

class DescendantsProxyModelTest : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    // Parented to the test object but deleted in cleanup; a test that deletes it itself must set
    // it to null.
    QStandardItemModel *m_tree = nullptr;
    std::unique_ptr<QObject> m_proxyObject;
    // The same object as m_proxyObject, seen as an item model.
    QAbstractItemModel *m_proxy = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    int role(const char *name) const
    {
        // Gives the role number for a name in the proxy's roleNames, or -1 when the name is
        // absent.
        return m_proxy->roleNames().key(name, -1);
    }

    QStringList texts() const
    {
        QStringList result;
        // Reads column 0 of each top-level row, which is the proxy's whole flat list.
        for (int row = 0; row < m_proxy->rowCount(); ++row)
            result.append(m_proxy->index(row, 0).data().toString());
        return result;
    }

    QVariant value(int row, const char *roleName) const
    {
        return m_proxy->index(row, 0).data(role(roleName));
    }

    void toggle(int row)
    {
        // Calls toggleChildren by name through the meta-object, so it must be invokable; a failed
        // QVERIFY here returns only from this helper.
        QVERIFY(QMetaObject::invokeMethod(m_proxy, "toggleChildren", Q_ARG(int, row)));
    }

private Q_SLOTS:
    void init()
    {
        // Any warning fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral(VANTILE_QML_DIR));
        m_tree = createTree(this);
        QQmlComponent component(m_engine);
        component.setData("import org.noven.rowkit\nNDescendantsProxyModel {}", QUrl());
        m_proxyObject.reset(component.create());
        QVERIFY2(m_proxyObject, qPrintable(component.errorString()));
        m_proxy = qobject_cast<QAbstractItemModel *>(m_proxyObject.get());
        QVERIFY(m_proxy);
        // Created before the source model is set, so it also checks the signals of that
        // assignment.
        m_tester = std::make_unique<QAbstractItemModelTester>(m_proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy modelChanged(m_proxy, SIGNAL(modelChanged()));
        QVERIFY(m_proxy->setProperty("model", QVariant::fromValue<QAbstractItemModel *>(m_tree)));
        QCOMPARE(modelChanged.size(), 1);
    }

    void cleanup()
    {
        // The tester goes first so it never watches a deleted model; the engine goes last, after
        // the object it created.
        m_tester.reset();
        m_proxyObject.reset();
        delete m_tree;
        delete m_engine;
    }

    void roleNames()
    {
        const QHash<int, QByteArray> names = m_proxy->roleNames();
        // The four tree roles must exist alongside display.
        for (const char *name : {"nDescendantLevel", "nDescendantHasSiblings", "nDescendantExpandable", "nDescendantExpanded", "display"})
            QVERIFY2(names.key(name, -1) != -1, name);
    }

    void startsCollapsed()
    {
        QCOMPARE(texts(), (QStringList{"A", "B", "C"}));
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(value(row, "nDescendantLevel").toInt(), 1);
            QCOMPARE(value(row, "nDescendantExpanded").toBool(), false);
        }
        QCOMPARE(value(0, "nDescendantExpandable").toBool(), true);
        QCOMPARE(value(1, "nDescendantExpandable").toBool(), false);
        // nDescendantHasSiblings holds one flag per level, from the top; B follows A, giving
        // [true], while C is last, giving [false].
        QCOMPARE(value(0, "nDescendantHasSiblings").toList(), QVariantList{true});
        QCOMPARE(value(2, "nDescendantHasSiblings").toList(), QVariantList{false});
    }

    void expandAndCollapse()
    {
        QSignalSpy inserted(m_proxy, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(m_proxy, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(m_proxy, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(m_proxy, &QAbstractItemModel::modelReset);

        toggle(0);
        QCOMPARE(texts(), (QStringList{"A", "A1", "A2", "B", "C"}));
        // rowsInserted carries parent, first and last: A's two children land at rows 1 to 2 in one
        // signal.
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        QCOMPARE(value(0, "nDescendantExpanded").toBool(), true);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QVERIFY(changed.at(0).at(2).value<QList<int>>().contains(role("nDescendantExpanded")));
        QCOMPARE(value(1, "nDescendantLevel").toInt(), 2);
        // A1 carries A's flag (B follows A) and its own (A2 follows A1); A2 is last under A, hence
        // [true, false].
        QCOMPARE(value(1, "nDescendantHasSiblings").toList(), (QVariantList{true, true}));
        QCOMPARE(value(2, "nDescendantHasSiblings").toList(), (QVariantList{true, false}));

        toggle(1);
        QCOMPARE(texts(), (QStringList{"A", "A1", "A1a", "A2", "B", "C"}));
        // A1a is A1's only child, so its own level flag is false and it has nothing to expand.
        QCOMPARE(value(2, "nDescendantLevel").toInt(), 3);
        QCOMPARE(value(2, "nDescendantHasSiblings").toList(), (QVariantList{true, true, false}));
        QCOMPARE(value(2, "nDescendantExpandable").toBool(), false);

        // Collapsing removes the whole visible block, grandchildren included.
        toggle(0);
        QCOMPARE(texts(), (QStringList{"A", "B", "C"}));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        // One signal removes rows 1 to 3: A1, A1a and A2.
        QCOMPARE(removed.at(0).at(2).toInt(), 3);
        QCOMPARE(value(0, "nDescendantExpanded").toBool(), false);

        // Expanding again shows the child as it was left.
        toggle(0);
        QCOMPARE(texts(), (QStringList{"A", "A1", "A1a", "A2", "B", "C"}));

        // Row 5 is C, after A, A1, A1a, A2 and B.
        toggle(5);
        QCOMPARE(texts(), (QStringList{"A", "A1", "A1a", "A2", "B", "C", "C1"}));
        // C and C1 are each the last row at their levels.
        QCOMPARE(value(6, "nDescendantHasSiblings").toList(), (QVariantList{false, false}));
        // No step resets the model; every change is a row insert, a row removal or a data change.
        QCOMPARE(reset.size(), 0);
    }

    void toggleIgnoresLeavesAndBadRows()
    {
        QSignalSpy inserted(m_proxy, &QAbstractItemModel::rowsInserted);
        // Row 1 is B, which has no children; -1, 3 and 1000 lie outside the three rows.
        toggle(1);
        toggle(-1);
        toggle(3);
        toggle(1000);
        QCOMPARE(texts(), (QStringList{"A", "B", "C"}));
        QCOMPARE(value(1, "nDescendantExpanded").toBool(), false);
        QCOMPARE(inserted.size(), 0);
    }

    void followsSourceChanges()
    {
        toggle(0);
        toggle(1);
        // Rows added and removed in the source; expanded rows stay expanded.
        m_tree->item(1)->appendRow(new QStandardItem(QStringLiteral("B1")));
        QCOMPARE(texts(), (QStringList{"A", "A1", "A1a", "A2", "B", "C"}));
        QCOMPARE(value(4, "nDescendantExpandable").toBool(), true);
        // Removing A2 makes A1 the last child, so its own level flag turns false.
        m_tree->item(0)->removeRow(1);
        QCOMPARE(texts(), (QStringList{"A", "A1", "A1a", "B", "C"}));
        QCOMPARE(value(1, "nDescendantHasSiblings").toList(), (QVariantList{true, false}));
        // Z at the top shifts every visible row down by one.
        m_tree->insertRow(0, new QStandardItem(QStringLiteral("Z")));
        QCOMPARE(texts(), (QStringList{"Z", "A", "A1", "A1a", "B", "C"}));

        QSignalSpy changed(m_proxy, &QAbstractItemModel::dataChanged);
        // item(1) is now A, so A1 is proxy row 2, after Z and A.
        m_tree->item(1)->child(0)->setText(QStringLiteral("A1 renamed"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
        QCOMPARE(texts().at(2), QStringLiteral("A1 renamed"));

        // A change below a collapsed row is not shown and not announced.
        m_tree->item(3)->child(0)->setText(QStringLiteral("C1 renamed"));
        QCOMPARE(changed.size(), 1);

        // Clearing the source leaves no rows; deleting it then clears the proxy's model property.
        m_tree->clear();
        QCOMPARE(m_proxy->rowCount(), 0);
        delete m_tree;
        // Set to null so cleanup does not delete it again.
        m_tree = nullptr;
        QCOMPARE(m_proxy->rowCount(), 0);
        QCOMPARE(m_proxy->property("model").value<QAbstractItemModel *>(), nullptr);
    }

    // QML delegates get the tree roles as required properties and can toggle through the model.
    void qmlDelegates()
    {
        // The Instantiator starts with model 0 so the proxy can be set from C++; summary joins
        // display, level, the count of sibling flags, expandable and expanded.
        QQmlComponent component(m_engine);
        component.setData(R"(
            import QtQml
            import QtQml.Models
            import org.noven.rowkit
            Instantiator {
                id: view
                model: 0
                property bool isTreeModel: (view.model as NDescendantsProxyModel) !== null
                property var rows: []
                delegate: QtObject {
                    required property int index
                    required property string display
                    required property int nDescendantLevel
                    required property var nDescendantHasSiblings
                    required property bool nDescendantExpandable
                    required property bool nDescendantExpanded
                    property string summary: display + ":" + nDescendantLevel + ":" + nDescendantHasSiblings.length
                        + ":" + nDescendantExpandable + ":" + nDescendantExpanded
                    function toggle() { view.model.toggleChildren(index) }
                }
            })",
                          QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        view->setProperty("model", QVariant::fromValue<QObject *>(m_proxyObject.get()));
        // isTreeModel is true only when the as-cast to NDescendantsProxyModel succeeds.
        QVERIFY(view->property("isTreeModel").toBool());
        QCOMPARE(view->property("count").toInt(), 3);

        QObject *first = nullptr;
        QVERIFY(QMetaObject::invokeMethod(view.get(), "objectAt", Q_RETURN_ARG(QObject *, first), Q_ARG(int, 0)));
        QVERIFY(first);
        QCOMPARE(first->property("summary").toString(), QStringLiteral("A:1:1:true:false"));
        // Toggling from the delegate expands A in the proxy: two rows appear, and the same
        // delegate's expanded role updates to true.
        QVERIFY(QMetaObject::invokeMethod(first, "toggle"));
        QCOMPARE(view->property("count").toInt(), 5);
        QCOMPARE(first->property("summary").toString(), QStringLiteral("A:1:1:true:true"));
        QObject *child = nullptr;
        QVERIFY(QMetaObject::invokeMethod(view.get(), "objectAt", Q_RETURN_ARG(QObject *, child), Q_ARG(int, 1)));
        // A1 has level 2, two sibling flags, a child in A1a, and is not expanded.
        QCOMPARE(child->property("summary").toString(), QStringLiteral("A1:2:2:true:false"));
    }
};

QTEST_MAIN(DescendantsProxyModelTest)
#include "tst_descendantsproxymodel.moc"

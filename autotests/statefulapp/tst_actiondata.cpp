// Declared actions: contexts, default shortcuts, standard actions, targets and the primary action.
#include "actiondata.h"
#include "tesseraactioncollection.h"

#include <nstandardactions.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

// One context to build for a row of contexts_data: whether it is active, its priority, and the
// position in the same row's list of the context to use as its parent.
struct ContextSpec {
    bool active;
    int priority;
    // The parent is looked up with owned.at while the contexts are being built, so it must be an
    // earlier entry. A later index is not built yet, and at() throws.
    int parentIndex; // -1: none
};
// Lets QTest::addColumn and QFETCH carry a ContextSpec list as row data, since test data travels
// in QVariants.
Q_DECLARE_METATYPE(ContextSpec)
Q_DECLARE_METATYPE(QList<ContextSpec>)

// Sets the action's default shortcut, or its default alternate shortcut.
static void setDefaultOf(ActionData &action, bool alternate, const QVariant &value)
{
    // The alternate flag comes from a data column, so sameDefaultAgain and emptyDefault run one
    // body over both the default and the default alternate shortcut.
    if (alternate)
        action.setDefaultAlternateShortcut(value);
    else
        action.setDefaultShortcut(value);
}

// Each private slot is a QtTest test function. A slot ending in _data fills the rows for the slot
// with the same name without that suffix.
class ActionDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The contextVisible and contextEnabled flags choose whether an inactive context hides or
    // disables the action. visible, enabled, contextActive and activeContext are the results each
    // row expects.
    void contexts_data()
    {
        QTest::addColumn<QList<ContextSpec>>("contexts");
        QTest::addColumn<bool>("contextVisible");
        QTest::addColumn<bool>("contextEnabled");
        QTest::addColumn<bool>("contextActive");
        // Position in the row's list of the context expected to be active, or -1 to expect a null
        // activeContext.
        QTest::addColumn<int>("activeContext");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");

        using L = QList<ContextSpec>;
        // An action with no contexts counts as in an active context and stays visible and enabled.
        QTest::newRow("no contexts") << L{} << true << true << true << -1 << true << true;
        // Both flags are set and no context is active, so the action is hidden and disabled, and
        // there is no active context.
        QTest::newRow("all inactive") << L{{false, 0, -1}, {false, 0, -1}} << true << true << false << -1 << false << false;
        // contextVisible is false, so the inactive context only disables: visible true, enabled
        // false.
        QTest::newRow("inactive, stays visible") << L{{false, 0, -1}} << false << true << false << -1 << true << false;
        // With both flags false, an inactive context changes neither visibility nor enabled state.
        QTest::newRow("inactive, stays visible and enabled") << L{{false, 0, -1}} << false << false << false << -1 << true << true;
        // With a tie at priority 1, the first listed context, index 0, is the active one.
        QTest::newRow("equal priority: first listed") << L{{true, 1, -1}, {true, 1, -1}} << true << true << true << 0 << true << true;
        // Priority 5 beats priority 0, so index 1 is expected even though it is listed second.
        QTest::newRow("higher priority wins") << L{{true, 0, -1}, {true, 5, -1}} << true << true << true << 1 << true << true;
        // The priority 5 context is inactive, so it is skipped and the active priority 0 context
        // at index 0 wins.
        QTest::newRow("inactive higher priority ignored") << L{{true, 0, -1}, {false, 5, -1}} << true << true << true << 0 << true << true;
        // Only the child is listed; the parent is the first entry, not listed on the action.
        QTest::newRow("inactive parent") << L{{false, 0, -1}, {true, 0, 0}} << true << true << false << -1 << false << false;
    }

    // Builds the row's contexts, appends them to the action's context list and checks the derived
    // state. It then clears the list and checks that the state goes back to the no-context case.
    void contexts()
    {
        QFETCH(QList<ContextSpec>, contexts);
        QFETCH(bool, contextVisible);
        QFETCH(bool, contextEnabled);
        QFETCH(bool, contextActive);
        QFETCH(int, activeContext);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);

        ActionData action;
        action.setContextVisible(contextVisible);
        action.setContextEnabled(contextEnabled);
        // The unique_ptrs own the contexts for the whole test. Parents are wired through raw
        // pointers into this vector.
        std::vector<std::unique_ptr<ActionContext>> owned;
        for (const ContextSpec &spec : contexts) {
            owned.push_back(std::make_unique<ActionContext>());
            owned.back()->setActive(spec.active);
            owned.back()->setPriority(spec.priority);
            if (spec.parentIndex >= 0)
                owned.back()->setParentContext(owned.at(spec.parentIndex).get());
        }
        // The data tag picks the one row whose first context is only a parent. That context is
        // built but never appended, so the action can only see it through its child.
        const bool parentCase = QTest::currentDataTag() == QByteArray("inactive parent");
        QQmlListProperty<ActionContext> list = action.contexts();
        // Starting at 1 leaves the parent out of the action's list in the inactive parent row.
        for (size_t i = parentCase ? 1 : 0; i < owned.size(); ++i)
            list.append(&list, owned.at(i).get());

        QCOMPARE(action.contextActive(), contextActive);
        // A -1 row expects nullptr; any other row expects the very context object at that
        // position.
        QCOMPARE(action.activeContext(), activeContext < 0 ? nullptr : owned.at(activeContext).get());
        QCOMPARE(action.isVisible(), visible);
        QCOMPARE(action.isEnabled(), enabled);

        // Clearing the list gives the base state back.
        list.clear(&list);
        // These hold for every row, whatever the flags were, and match the no contexts row.
        QVERIFY(action.contextActive());
        QVERIFY(action.isVisible());
        QVERIFY(action.isEnabled());
    }

    // A listed child follows its parent's active state. The action reacts to a change made only on
    // the parent, and a destroyed context is dropped from the list.
    void parentContextFollows()
    {
        ActionContext parent;
        ActionContext child;
        child.setParentContext(&parent);
        ActionData action;
        QQmlListProperty<ActionContext> list = action.contexts();
        list.append(&list, &child);
        // The spy is created after the append, so it counts only emissions caused by the parent's
        // change.
        QSignalSpy spy(&action, &ActionData::contextActiveChanged);
        parent.setActive(false);
        QVERIFY(!child.contextActive());
        QVERIFY(!action.contextActive());
        QVERIFY(!action.isEnabled());
        // Deactivating the parent makes the action inactive with exactly one contextActiveChanged
        // emission.
        QCOMPARE(spy.count(), 1);
        // With the default flags, reactivating the parent gives the enabled state back.
        parent.setActive(true);
        QVERIFY(action.isEnabled());

        // A destroyed context leaves the list.
        ActionData other;
        QQmlListProperty<ActionContext> otherList = other.contexts();
        // Made with new so it can be deleted while it is still in the list.
        auto *gone = new ActionContext;
        gone->setActive(false);
        otherList.append(&otherList, gone);
        QVERIFY(!other.contextActive());
        // Deleting the only, inactive context empties the list, so the action counts as active
        // again.
        delete gone;
        QCOMPARE(otherList.count(&otherList), 0);
        QVERIFY(other.contextActive());
    }

    // A setEnabled(false) made before any context stays in force after the context goes inactive
    // and active again. Regaining the context does not re-enable the action.
    void baseStateSurvivesContexts()
    {
        ActionData action;
        action.setEnabled(false);
        ActionContext context;
        QQmlListProperty<ActionContext> list = action.contexts();
        list.append(&list, &context);
        context.setActive(false);
        context.setActive(true);
        QVERIFY(!action.isEnabled());
    }

    // expected is the pair [default, default alternate], with an empty sequence where one names
    // nothing. It is an empty list when neither names a key.
    void defaultShortcuts_data()
    {
        QTest::addColumn<QVariant>("primary");
        QTest::addColumn<QVariant>("alternate");
        QTest::addColumn<QList<QKeySequence>>("expected");

        const QKeySequence ctrlE(QStringLiteral("Ctrl+E"));
        const QKeySequence f5(Qt::Key_F5);
        QTest::newRow("text only") << QVariant(QStringLiteral("Ctrl+E")) << QVariant() << QList<QKeySequence>{ctrlE, {}};
        QTest::newRow("key code") << QVariant(int(Qt::Key_F5)) << QVariant() << QList<QKeySequence>{f5, {}};
        QTest::newRow("key sequence") << QVariant::fromValue(ctrlE) << QVariant() << QList<QKeySequence>{ctrlE, {}};
        QTest::newRow("both") << QVariant(QStringLiteral("Ctrl+E")) << QVariant(int(Qt::Key_F5)) << QList<QKeySequence>{ctrlE, f5};
        QTest::newRow("alternate only") << QVariant() << QVariant(QStringLiteral("F5")) << QList<QKeySequence>{{}, f5};
        // A double holding a whole key code is read as that key code, here F5.
        QTest::newRow("key code as a number") << QVariant(double(Qt::Key_F5)) << QVariant() << QList<QKeySequence>{f5, {}};
        // Numbers no int holds name no key (they were cast to int regardless).
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // NaN names no key, so the action gets no defaults at all. The test expects a "No key
        // code" warning for it.
        QTest::newRow("NaN") << QVariant(nan) << QVariant() << QList<QKeySequence>{};
        // Negative infinity as the alternate is dropped with a warning, while the text primary
        // still applies.
        QTest::newRow("infinite alternate") << QVariant(QStringLiteral("Ctrl+E")) << QVariant(-std::numeric_limits<double>::infinity())
                                            << QList<QKeySequence>{ctrlE, {}};
        // Both numbers lie outside int: 2147483648.0 is one past the largest int. Neither gives a
        // shortcut.
        QTest::newRow("beyond int") << QVariant(1e300) << QVariant(2147483648.0) << QList<QKeySequence>{};
        // A text that starts with a NUL parses to a sequence whose first combination is no key.
        const QString nulFirst = QString(QChar(0)) + QStringLiteral(", Ctrl");
        // The first combination parsed from this text is no key, so the whole value is treated as
        // naming none.
        QTest::newRow("NUL, then a modifier") << QVariant(nulFirst) << QVariant() << QList<QKeySequence>{};
        // The primary names no key but the alternate does, so the primary's place holds an empty
        // sequence.
        QTest::newRow("NUL, then a key, and an alternate")
            << QVariant(QString(QChar(0)) + QStringLiteral(", Ctrl+A")) << QVariant(QStringLiteral("F5")) << QList<QKeySequence>{{}, f5};
        QTest::newRow("NUL alternate") << QVariant(QStringLiteral("Ctrl+E")) << QVariant(nulFirst) << QList<QKeySequence>{ctrlE, {}};
    }

    // After the defaults are written, both the collection's reading of them and the action's
    // current shortcuts must equal the expected list. A changed signal fires only for a default
    // that came out non-empty.
    void defaultShortcuts()
    {
        QFETCH(QVariant, primary);
        QFETCH(QVariant, alternate);
        QFETCH(QList<QKeySequence>, expected);

        ActionData action;
        QSignalSpy primarySpy(&action, &ActionData::defaultShortcutChanged);
        QSignalSpy alternateSpy(&action, &ActionData::defaultAlternateShortcutChanged);
        for (const QVariant &value : {primary, alternate}) {
            // Matches doubles whose magnitude is at least 2^31. NaN matches too, because every
            // comparison with NaN is false. Only those rows expect the warning.
            if (value.metaType() == QMetaType::fromType<double>() && !(std::abs(value.toDouble()) < 2147483648.0))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No key code: ")));
        }
        // An invalid QVariant in a column means that default is never written.
        if (primary.isValid())
            action.setDefaultShortcut(primary);
        if (alternate.isValid())
            action.setDefaultAlternateShortcut(alternate);
        QCOMPARE(TesseraActionCollection::defaultShortcuts(&action), expected);
        QCOMPARE(action.shortcuts(), expected);
        // A value that names no key, on an action without that default, changes nothing.
        QCOMPARE(primarySpy.count(), primary.isValid() && !expected.value(0).isEmpty() ? 1 : 0);
        QCOMPARE(alternateSpy.count(), alternate.isValid() && !expected.value(1).isEmpty() ? 1 : 0);
    }

    // Writing a default the action already has, in whatever form, keeps the user's shortcuts
    // and says nothing; another default puts the defaults back.
    void sameDefaultAgain_data()
    {
        // applied marks the rows where the second value names a different sequence than the first,
        // so the defaults are put back and the signal fires.
        QTest::addColumn<bool>("alternate");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("again");
        QTest::addColumn<bool>("applied");

        const QKeySequence ctrlE(QStringLiteral("Ctrl+E"));
        const QVariant textE(QStringLiteral("Ctrl+E"));
        QTest::newRow("same text") << false << textE << textE << false;
        QTest::newRow("text, then sequence") << false << textE << QVariant::fromValue(ctrlE) << false;
        QTest::newRow("sequence, then text") << false << QVariant::fromValue(ctrlE) << textE << false;
        QTest::newRow("key code, then text") << false << QVariant(int(Qt::Key_F5)) << QVariant(QStringLiteral("F5")) << false;
        // A double and an int holding the same key code count as the same default.
        QTest::newRow("number, then key code") << false << QVariant(double(Qt::Key_F5)) << QVariant(int(Qt::Key_F5)) << false;
        QTest::newRow("another shortcut") << false << textE << QVariant(QStringLiteral("Ctrl+R")) << true;
        QTest::newRow("alternate, same text") << true << textE << textE << false;
        QTest::newRow("alternate, text, then sequence") << true << textE << QVariant::fromValue(ctrlE) << false;
        QTest::newRow("alternate, another shortcut") << true << textE << QVariant(QStringLiteral("Ctrl+R")) << true;
    }

    // Writes a default, replaces the shortcuts with user ones, then writes the second value. Both
    // the shortcuts and the stored default show whether it was taken as new.
    void sameDefaultAgain()
    {
        QFETCH(bool, alternate);
        QFETCH(QVariant, first);
        QFETCH(QVariant, again);
        QFETCH(bool, applied);

        ActionData action;
        const auto setDefault = [&](const QVariant &value) {
            setDefaultOf(action, alternate, value);
        };
        setDefault(first);
        // Index into defaultShortcuts: 0 is the default, 1 the default alternate.
        const int position = alternate ? 1 : 0;
        const QKeySequence firstDefault = TesseraActionCollection::defaultShortcuts(&action).value(position);
        // Every first value in these rows names a key. An empty first default would make the
        // unchanged case meaningless.
        QVERIFY(!firstDefault.isEmpty());
        const QList<QKeySequence> user{QKeySequence(QStringLiteral("Ctrl+B")), QKeySequence(QStringLiteral("Ctrl+G"))};
        // These user shortcuts differ from every default used here, so a reapplication of the
        // defaults is visible.
        action.setShortcuts(user);
        // Created after the setup writes, so only the second write is counted.
        QSignalSpy spy(&action, alternate ? &ActionData::defaultAlternateShortcutChanged : &ActionData::defaultShortcutChanged);

        setDefault(again);
        QCOMPARE(spy.count(), applied ? 1 : 0);
        // When applied, the user shortcuts are replaced by the defaults; otherwise they stay as
        // set.
        QCOMPARE(action.shortcuts(), applied ? TesseraActionCollection::defaultShortcuts(&action) : user);
        const QKeySequence expectedDefault = applied ? QKeySequence(QStringLiteral("Ctrl+R")) : firstDefault;
        QCOMPARE(TesseraActionCollection::defaultShortcuts(&action).value(position), expectedDefault);
        // The property getter, read as a QKeySequence, must agree with the collection's reading,
        // whichever form the value was written in.
        QCOMPARE((alternate ? action.defaultAlternateShortcut() : action.defaultShortcut()).value<QKeySequence>(), expectedDefault);
    }

    // An empty default on an action without that default changes nothing: the user's
    // shortcuts stay. Where the action had a default, the emptied defaults are applied. A value
    // that names no key a user can press (blanks, "none", a modifier alone) is such an empty
    // default.
    void emptyDefault_data()
    {
        QTest::addColumn<bool>("alternate");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("empty");
        QTest::addColumn<bool>("applied");

        const QVariant none;
        const QVariant emptyText(QStringLiteral(""));
        const QVariant emptySequence = QVariant::fromValue(QKeySequence());
        const QVariant textE(QStringLiteral("Ctrl+E"));
        QTest::newRow("no default, empty text") << false << none << emptyText << false;
        QTest::newRow("no default, empty sequence") << false << none << emptySequence << false;
        QTest::newRow("no default, undefined") << false << none << none << false;
        QTest::newRow("no default, key code 0") << false << none << QVariant(0) << false;
        QTest::newRow("alternate, no default, empty text") << true << none << emptyText << false;
        QTest::newRow("alternate, no default, empty sequence") << true << none << emptySequence << false;
        // The first write was already empty, so the action never had that default, and a second
        // empty write changes nothing.
        QTest::newRow("emptied before, empty text") << false << emptyText << emptyText << false;
        // Ctrl+E then empty text: both current shortcuts and both defaults become empty, and one
        // signal fires.
        QTest::newRow("a default, emptied") << false << textE << emptyText << true;
        QTest::newRow("alternate, a default, emptied") << true << textE << emptySequence << true;

        // Values that name no key a user can press. Each one is added for both defaults, once on
        // an action without that default and once on one with Ctrl+E. That gives 11 names × 2 × 2
        // = 44 rows.
        const QList<std::pair<const char *, QVariant>> noKey{
            {"blanks", QStringLiteral("   ")},
            {"none", QStringLiteral("none")},
            {"comma and blank", QStringLiteral(", ")},
            {"modifier and plus", QStringLiteral("Ctrl+")},
            {"modifiers alone", QStringLiteral("Ctrl+Shift")},
            {"Meta alone", QStringLiteral("Meta")},
            {"a key, then none", QStringLiteral("Ctrl+A, none")},
            {"modifier key code", int(Qt::Key_Control)},
            {"unknown key sequence", QVariant::fromValue(QKeySequence(Qt::Key_unknown))},
            {"NUL, then a modifier", QString(QChar(0)) + QStringLiteral(", Ctrl")},
            {"no key, then a key", QVariant::fromValue(QKeySequence(0, int(Qt::CTRL | Qt::Key_A)))},
        };
        for (const bool alternate : {false, true}) {
            const char *which = alternate ? "alternate" : "default";
            for (const auto &[name, value] : noKey) {
                // addRow formats the tag printf style, for example "alternate, a default, none".
                QTest::addRow("%s, no default, %s", which, name) << alternate << none << value << false;
                QTest::addRow("%s, a default, %s", which, name) << alternate << textE << value << true;
            }
        }
    }

    void emptyDefault()
    {
        QFETCH(bool, alternate);
        QFETCH(QVariant, first);
        QFETCH(QVariant, empty);
        QFETCH(bool, applied);

        ActionData action;
        const auto setDefault = [&](const QVariant &value) {
            setDefaultOf(action, alternate, value);
        };
        // An invalid first value leaves the action without that default.
        if (first.isValid())
            setDefault(first);
        // The defaults are recorded before the user shortcuts are set, for comparison in the
        // unchanged case.
        const QList<QKeySequence> defaults = TesseraActionCollection::defaultShortcuts(&action);
        const QList<QKeySequence> user{QKeySequence(QStringLiteral("Ctrl+Shift+J"))};
        action.setShortcuts(user);
        QSignalSpy spy(&action, alternate ? &ActionData::defaultAlternateShortcutChanged : &ActionData::defaultShortcutChanged);

        setDefault(empty);
        if (applied) {
            // Both positions come out empty even though only one default was written in these
            // rows.
            const QList<QKeySequence> emptied{{}, {}};
            QCOMPARE(action.shortcuts(), emptied);
            QCOMPARE(TesseraActionCollection::defaultShortcuts(&action), emptied);
        } else {
            QCOMPARE(action.shortcuts(), user);
            QCOMPARE(TesseraActionCollection::defaultShortcuts(&action), defaults);
        }
        QCOMPARE(spy.count(), applied ? 1 : 0);
        // In either case the written default then reads back as an empty sequence.
        QVERIFY((alternate ? action.defaultAlternateShortcut() : action.defaultShortcut()).value<QKeySequence>().isEmpty());
    }

    // Choosing Quit fills in name, objectName, text, tooltip, icon and shortcut to match a Quit
    // action made by NStandardActions::create. Exactly one change signal is emitted.
    void standardAction()
    {
        StandardActionData action;
        QSignalSpy spy(&action, &StandardActionData::standardActionChanged);
        action.setStandardAction(StandardActionData::Quit);
        QCOMPARE(spy.count(), 1);
        // A reference Quit action with no parent, owned by the unique_ptr so it is deleted at the
        // end of the test.
        std::unique_ptr<QAction> quit(NStandardActions::create(NStandardActions::Quit, nullptr));
        QCOMPARE(action.name(), QStringLiteral("file_quit"));
        QCOMPARE(action.objectName(), QStringLiteral("file_quit"));
        QCOMPARE(action.text(), quit->text());
        QCOMPARE(action.toolTip(), quit->toolTip());
        QCOMPARE(action.icon().name(), quit->icon().name());
        QCOMPARE(action.shortcut(), quit->shortcut());
        QCOMPARE(TesseraActionCollection::defaultShortcut(&action), quit->shortcut());
        QVERIFY(action.children().size() == 1); // only the icon group: the temporary action is gone
        // The standard action enum lines up with NStandardActions' at KeyBindings.
        QCOMPARE(int(StandardActionData::KeyBindings), int(NStandardActions::KeyBindings));
        QCOMPARE(int(StandardActionData::HamburgerMenu), 66);
    }

    // The primary action mirrors this one through fromQAction; triggering the ActionData
    // triggers it once, and fromQAction holds the action again afterwards.
    void primaryActionTrigger()
    {
        // The QML modules are looked up under VANTILE_QML_DIR, so the imports below resolve to the
        // built plugins.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        // primary counts its triggered signals in primaryTriggers. The ActionData names primary as
        // its action and sets text and icon that should show up on primary.
        component.setData(R"(
            import QtQuick
            import org.noven.tessera as Tessera
            import org.noven.vantile.statefulapp
            Item {
                id: root
                property alias actionData: actionData
                property alias primary: primary
                property int primaryTriggers: 0
                Tessera.Action { id: primary; onTriggered: root.primaryTriggers++ }
                ActionData { id: actionData; text: "Mirror"; action: primary; icon.name: "edit-copy" }
            })",
                          QUrl(QStringLiteral("primary.qml")));
        // Owns the created root, so the Item and both actions are destroyed when the test returns.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *data = qobject_cast<ActionData *>(root->property("actionData").value<QObject *>());
        QObject *primary = root->property("primary").value<QObject *>();
        QVERIFY(data && primary);
        // Binding makes primary point back at the ActionData through fromQAction, and primary
        // takes over the ActionData's text.
        QCOMPARE(primary->property("fromQAction").value<QObject *>(), data);
        QCOMPARE(primary->property("text").toString(), QStringLiteral("Mirror"));

        // One trigger on the ActionData must reach primary exactly once, after which fromQAction
        // still refers to the ActionData.
        data->trigger();
        QCOMPARE(root->property("primaryTriggers").toInt(), 1);
        QCOMPARE(primary->property("fromQAction").value<QObject *>(), data);

        // The primary action follows the ActionData's state.
        data->setEnabled(false);
        QVERIFY(!primary->property("enabled").toBool());
        // Colour and name changes made through the ActionData's icon group reach primary's icon
        // properties.
        data->iconGroup()->setColor(Qt::red);
        QCOMPARE(QQmlProperty(primary, QStringLiteral("icon.color")).read().value<QColor>(), QColor(Qt::red));
        data->iconGroup()->setName(QStringLiteral("document-save"));
        QCOMPARE(QQmlProperty(primary, QStringLiteral("icon.name")).read().toString(), QStringLiteral("document-save"));
    }

    // Targets get the action's state; a list property (an Item's "data", its children) is
    // never written.
    void targets()
    {
        // A Controls Button serves as the target, so its text, checkable, enabled and children
        // properties can be watched.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            Button { text: "before" })",
                          QUrl(QStringLiteral("target.qml")));
        std::unique_ptr<QObject> button(component.create());
        QVERIFY2(button, qPrintable(component.errorString()));
        // The child count is taken before binding, so the check can show that binding adds no
        // children.
        const auto childrenBefore = QQmlListReference(button.get(), "children").count();

        ActionData action;
        action.setText(QStringLiteral("Bound"));
        action.setCheckable(true);
        action.setData(42);
        // Adding the target copies the text and checkable state onto the button at once. Later
        // changes such as enabled keep following.
        action.addTarget(button.get());
        QCOMPARE(button->property("text").toString(), QStringLiteral("Bound"));
        QVERIFY(button->property("checkable").toBool());
        QCOMPARE(QQmlListReference(button.get(), "children").count(), childrenBefore);
        action.setEnabled(false);
        QVERIFY(!button->property("enabled").toBool());

        // After removal the button keeps the last text it got, Bound, and ignores the action's new
        // text.
        action.removeTarget(button.get());
        action.setText(QStringLiteral("After"));
        QCOMPARE(button->property("text").toString(), QStringLiteral("Bound"));

        // A destroyed target leaves by itself.
        action.addTarget(button.get());
        // The button is destroyed while it is still a target. The following setText must then
        // complete without touching it.
        button.reset();
        action.setText(QStringLiteral("Again"));
    }
};

// Generates main, which creates the application object and runs every test function of
// ActionDataTest.
QTEST_MAIN(ActionDataTest)
#include "tst_actiondata.moc"

// The key sequence recorder of the private stateful module: its flags, the check against
// standard shortcuts and the window it records in.
#include "keysequencehelper.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Renders its Qt Quick window into another window, as an embedding would.
class OffsetRenderControl : public QQuickRenderControl
{
public:
    // Tests KeySequenceHelper: the values of its shortcut type flags and the
    // checkAgainstShortcutTypes property with its change signal, isKeySequenceAvailable against
    // standard shortcuts for each flag set, the native text and emptiness helpers, and
    // renderWindow. OffsetRenderControl reports a given window as the render target, as an
    // embedding does, so renderWindow can be seen resolving an embedded Quick window to that
    // target. The last test checks that a window returned to QML keeps C++ ownership, so garbage
    // collection leaves it alive.
    explicit OffsetRenderControl(QWindow *target)
        : m_target(target)
    {
    }

    // The offset pointer may be null, so it is written only when given; the offset is always zero.
    QWindow *renderWindow(QPoint *offset) override
    {
        if (offset)
            *offset = {};
        return m_target;
    }

private:
    // Not owned; the test keeps the target alive longer than the control.
    QWindow *m_target;
};
}

class KeySequenceHelperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void flags()
    {
        QCOMPARE(int(KeySequenceHelper::None), 0);
        QCOMPARE(int(KeySequenceHelper::StandardShortcuts), 1);
        QCOMPARE(int(KeySequenceHelper::GlobalShortcuts), 2);

        KeySequenceHelper helper;
        // The default is 3, both flags set. The helper starts with no window.
        QCOMPARE(int(helper.checkAgainstShortcutTypes()), 3);
        QCOMPARE(helper.window(), nullptr);

        QSignalSpy changed(&helper, &KeySequenceHelper::checkAgainstShortcutTypesChanged);
        helper.setCheckAgainstShortcutTypes(KeySequenceHelper::StandardShortcuts);
        QCOMPARE(int(helper.checkAgainstShortcutTypes()), 1);
        QCOMPARE(changed.count(), 1);
        // The same value is announced again.
        helper.setCheckAgainstShortcutTypes(KeySequenceHelper::StandardShortcuts);
        QCOMPARE(changed.count(), 2);
        // A write through the meta-object goes through the same setter and also signals.
        QVERIFY(helper.setProperty("checkAgainstShortcutTypes", 0));
        QCOMPARE(int(helper.checkAgainstShortcutTypes()), 0);
        QCOMPARE(changed.count(), 3);
    }

    // Copy is caught only by the StandardShortcuts flag: with types 2 or 0 it counts as available.
    // An empty sequence is always available.
    void isKeySequenceAvailable_data()
    {
        QTest::addColumn<int>("types");
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<bool>("available");
        const QKeySequence copy(QKeySequence::Copy);
        QTest::newRow("empty") << 3 << QKeySequence() << true;
        QTest::newRow("copy, standard and global") << 3 << copy << false;
        QTest::newRow("copy, standard") << 1 << copy << false;
        QTest::newRow("copy, global only") << 2 << copy << true;
        QTest::newRow("copy, none") << 0 << copy << true;
        QTest::newRow("free") << 3 << QKeySequence(QStringLiteral("Ctrl+Alt+Shift+J")) << true;
        // No standard shortcut is made of two chords, also when the first is one.
        QTest::newRow("two chords") << 3 << QKeySequence(copy[0], QKeySequence(QKeySequence::Paste)[0]) << true;
    }

    void isKeySequenceAvailable()
    {
        QFETCH(int, types);
        QFETCH(QKeySequence, sequence);
        QFETCH(bool, available);
        KeySequenceHelper helper;
        helper.setCheckAgainstShortcutTypes(KeySequenceHelper::ShortcutTypes(types));
        QCOMPARE(helper.isKeySequenceAvailable(sequence), available);
    }

    void texts()
    {
        KeySequenceHelper helper;
        const QKeySequence sequence(QStringLiteral("Ctrl+Shift+A, Alt+&"));
        // The native text is QKeySequence's own. A literal '&' key survives, since it is not
        // treated as a mnemonic marker.
        QCOMPARE(helper.keySequenceNativeText(sequence), sequence.toString(QKeySequence::NativeText));
        QVERIFY(helper.keySequenceNativeText(sequence).contains(QLatin1Char('&')));
        QCOMPARE(helper.keySequenceNativeText(QKeySequence()), QString());
        QVERIFY(helper.keySequenceIsEmpty(QKeySequence()));
        QVERIFY(!helper.keySequenceIsEmpty(sequence));
    }

    void renderWindow()
    {
        KeySequenceHelper helper;
        QQuickWindow plain;
        // A window that renders itself is returned as is, and null gives null.
        QCOMPARE(helper.renderWindow(&plain), &plain);
        QCOMPARE(helper.renderWindow(nullptr), nullptr);

        QWindow target;
        OffsetRenderControl control(&target);
        QQuickWindow embedded(&control);
        // The render control redirects, so the helper returns the target, not the Quick window.
        QCOMPARE(helper.renderWindow(&embedded), &target);
    }

    // A window handed to script as a return value would otherwise become the engine's and
    // die with the next garbage collection.
    void renderWindowKeepsNativeOwnership()
    {
        QQmlEngine engine;
        KeySequenceHelper helper;
        auto *window = new QQuickWindow;
        QPointer<QQuickWindow> guard(window);
        engine.rootContext()->setContextProperty(QStringLiteral("helper"), &helper);
        engine.rootContext()->setContextProperty(QStringLiteral("quickWindow"), window);

        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject { property bool same: helper.renderWindow(quickWindow) === quickWindow }", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY(object->property("same").toBool());
        object.reset();

        // Garbage collection may only schedule deletion, so posted DeferredDelete events are
        // flushed before the guard is checked.
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QCOMPARE(QQmlEngine::objectOwnership(window), QQmlEngine::CppOwnership);
        // C++ owns the window, so the test deletes it itself.
        delete window;
    }
};

QTEST_MAIN(KeySequenceHelperTest)
#include "tst_keysequencehelper.moc"

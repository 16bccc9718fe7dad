/*
 * Tests NKeySequenceRecorder with key events sent to a real, exposed window. init gives each test
 * a fresh shown window and a recorder attached to it, and cleanup drops the recorder before the
 * window; recorded reads the sequence carried by the last gotKeySequence emission. Tests switch
 * multi-key shortcuts off when the first accepted combination should end the recording at once;
 * left on, a recording ends after a pause or at the fourth combination. Any warning fails the
 * test.
 */
#include <nkeysequencerecorder.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class GadgetTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWindow> m_window;
    // Declared after m_window, so it is also destroyed first when the test object goes.
    std::unique_ptr<NKeySequenceRecorder> m_recorder;

    QKeySequence recorded(const QSignalSpy &spy) const
    {
        // An empty spy gives an empty sequence, so a comparison fails cleanly instead of indexing
        // past the end.
        return spy.isEmpty() ? QKeySequence() : spy.last().at(0).value<QKeySequence>();
    }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
        m_window = std::make_unique<QWindow>();
        m_window->resize(100, 100);
        m_window->show();
        // Key clicks sent before the window is exposed may not reach it.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_recorder = std::make_unique<NKeySequenceRecorder>(m_window.get());
    }

    void cleanup()
    {
        // The recorder goes before the window it was attached to, the reverse of their creation.
        m_recorder.reset();
        m_window.reset();
    }

    void defaults()
    {
        NKeySequenceRecorder recorder;
        QCOMPARE(recorder.window(), nullptr);
        QCOMPARE(recorder.isRecording(), false);
        QCOMPARE(recorder.modifierOnlyAllowed(), false);
        QCOMPARE(recorder.modifierlessAllowed(), false);
        QCOMPARE(recorder.multiKeyShortcutsAllowed(), true);
        QCOMPARE(recorder.patterns(), NKeySequenceRecorder::Patterns(NKeySequenceRecorder::ModifierAndKey));
        // Without a window there is nothing to record.
        recorder.startRecording();
        // With no window to watch, startRecording leaves the recorder idle.
        QCOMPARE(recorder.isRecording(), false);
    }

    // One sequence per recording, handed over after the recorder stopped recording.
    void recordsOnce()
    {
        m_recorder->setMultiKeyShortcutsAllowed(false);
        // Set beforehand to show that startRecording clears the current sequence.
        m_recorder->setCurrentKeySequence(QKeySequence(Qt::CTRL | Qt::Key_X));
        QSignalSpy recording(m_recorder.get(), &NKeySequenceRecorder::recordingChanged);
        QSignalSpy got(m_recorder.get(), &NKeySequenceRecorder::gotKeySequence);
        QList<bool> recordingWhenDelivered;
        // Records isRecording at the moment gotKeySequence is emitted, to prove the recorder has
        // already stopped when it delivers.
        connect(m_recorder.get(), &NKeySequenceRecorder::gotKeySequence, this, [&] {
            recordingWhenDelivered.append(m_recorder->isRecording());
        });

        m_recorder->startRecording();
        QVERIFY(m_recorder->isRecording());
        QVERIFY(m_recorder->currentKeySequence().isEmpty());
        QCOMPARE(recording.size(), 1);

        QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(got.size(), 1);
        QCOMPARE(recorded(got), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(recordingWhenDelivered, QList<bool>{false});
        // One recordingChanged for the start and one for the stop after the single accepted
        // combination.
        QCOMPARE(recording.size(), 2);
        QCOMPARE(m_recorder->currentKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_C));

        // Not recording any more: further keys change nothing.
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(got.size(), 1);
        QCOMPARE(m_recorder->currentKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_C));
    }

    // While recording, the window's shortcuts stay quiet.
    void swallowsShortcuts()
    {
        QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_C), m_window.get());
        QSignalSpy activated(&shortcut, &QShortcut::activated);
        QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
        // Outside a recording the shortcut fires normally.
        QCOMPARE(activated.size(), 1);

        m_recorder->setMultiKeyShortcutsAllowed(false);
        m_recorder->startRecording();
        QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
        // The recording takes the key, so the shortcut stays quiet.
        QCOMPARE(activated.size(), 1);
        QCOMPARE(m_recorder->currentKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_C));

        QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
        // Multi-key is off, so the first combination ended the recording and the next click
        // reaches the shortcut again.
        QCOMPARE(activated.size(), 2);
    }

    void multiKeyEndsAfterPause()
    {
        QSignalSpy got(m_recorder.get(), &NKeySequenceRecorder::gotKeySequence);
        m_recorder->startRecording();
        QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_window.get(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(m_recorder->isRecording());
        QCOMPARE(got.size(), 0);
        // Multi-key shortcuts are allowed by default, so only the pause ends this recording; wait
        // uses QSignalSpy's default five seconds.
        QVERIFY(got.wait());
        QCOMPARE(got.size(), 1);
        QCOMPARE(recorded(got), QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::SHIFT | Qt::Key_B));
        QVERIFY(!m_recorder->isRecording());
    }

    void fourCombinationsAtMost()
    {
        QSignalSpy got(m_recorder.get(), &NKeySequenceRecorder::gotKeySequence);
        m_recorder->startRecording();
        for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
            QTest::keyClick(m_window.get(), key, Qt::AltModifier);
        // The fourth combination ends the recording at once, without waiting for a pause.
        QCOMPARE(got.size(), 1);
        QCOMPARE(recorded(got).count(), 4);
        QCOMPARE(recorded(got)[3], Qt::ALT | Qt::Key_4);
    }

    void keyRules_data()
    {
        QTest::addColumn<bool>("modifierless");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QKeySequence>("expected");
        QTest::newRow("plain letter ignored") << false << int(Qt::Key_A) << 0 << QKeySequence();
        // Shift alone does not make a letter a shortcut; a plain letter counts only when
        // modifierless keys are allowed, while a function key counts without them.
        QTest::newRow("shift alone does not make a shortcut") << false << int(Qt::Key_A) << int(Qt::ShiftModifier) << QKeySequence();
        QTest::newRow("plain letter when allowed") << true << int(Qt::Key_A) << 0 << QKeySequence(Qt::Key_A);
        QTest::newRow("function key") << false << int(Qt::Key_F5) << 0 << QKeySequence(Qt::Key_F5);
        QTest::newRow("backtab becomes shift+tab")
            << false << int(Qt::Key_Backtab) << int(Qt::ControlModifier) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab);
        QTest::newRow("escape is not special") << false << int(Qt::Key_Escape) << int(Qt::ControlModifier)
                                               << QKeySequence(Qt::CTRL | Qt::Key_Escape);
        QTest::newRow("keypad flag dropped") << false << int(Qt::Key_5) << int(Qt::ControlModifier | Qt::KeypadModifier)
                                             << QKeySequence(Qt::CTRL | Qt::Key_5);
    }

    void keyRules()
    {
        QFETCH(bool, modifierless);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QKeySequence, expected);
        m_recorder->setModifierlessAllowed(modifierless);
        m_recorder->setMultiKeyShortcutsAllowed(false);
        m_recorder->startRecording();
        QTest::keyClick(m_window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_recorder->currentKeySequence(), expected);
        // A rejected key leaves the recorder recording; an accepted one ends it, since multi-key
        // is off.
        QCOMPARE(m_recorder->isRecording(), expected.isEmpty());
    }

    void autoRepeatIgnored()
    {
        m_recorder->setMultiKeyShortcutsAllowed(false);
        m_recorder->startRecording();
        // A press without a release is enough to record.
        QTest::sendKeyEvent(QTest::Press, m_window.get(), Qt::Key_R, QString(), Qt::ControlModifier);
        QCOMPARE(m_recorder->currentKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_R));
        // Starting again clears the sequence just recorded.
        m_recorder->startRecording();
        // The last argument marks the event as an auto-repeat, which the recorder must ignore,
        // leaving it recording with nothing.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_R, Qt::ControlModifier, QString(), true);
        QCoreApplication::sendEvent(m_window.get(), &repeat);
        QVERIFY(m_recorder->currentKeySequence().isEmpty());
        QVERIFY(m_recorder->isRecording());
    }

    void modifierOnly()
    {
        QSignalSpy got(m_recorder.get(), &NKeySequenceRecorder::gotKeySequence);
        m_recorder->startRecording();
        QTest::keyPress(m_window.get(), Qt::Key_Control);
        // Control pressed and released alone is ignored while modifier-only shortcuts are off.
        QTest::keyRelease(m_window.get(), Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(m_recorder->isRecording());
        QCOMPARE(got.size(), 0);

        m_recorder->setModifierOnlyAllowed(true);
        // Allowing modifier-only shortcuts adds Modifier to the patterns.
        QVERIFY(m_recorder->patterns().testFlag(NKeySequenceRecorder::Modifier));
        QTest::keyPress(m_window.get(), Qt::Key_Meta);
        QTest::keyRelease(m_window.get(), Qt::Key_Meta, Qt::MetaModifier);
        QCOMPARE(got.size(), 1);
        // The sequence's only combination is the Meta modifier with no key.
        QCOMPARE(recorded(got), QKeySequence(QKeyCombination::fromCombined(int(Qt::MetaModifier))));
    }

    void cancelRestores()
    {
        const QKeySequence before(Qt::CTRL | Qt::Key_K);
        m_recorder->setCurrentKeySequence(before);
        QSignalSpy got(m_recorder.get(), &NKeySequenceRecorder::gotKeySequence);
        QSignalSpy recording(m_recorder.get(), &NKeySequenceRecorder::recordingChanged);
        m_recorder->startRecording();
        QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
        m_recorder->cancelRecording();
        QVERIFY(!m_recorder->isRecording());
        // Cancelling emits recordingChanged and puts back the Ctrl+K held before recording, not
        // the Ctrl+A typed since.
        QCOMPARE(recording.size(), 2);
        QCOMPARE(m_recorder->currentKeySequence(), before);
        // The pending end of a multi-key recording does not come afterwards.
        QVERIFY(!got.wait(700));
        m_recorder->cancelRecording();
        // A second cancel while idle emits nothing.
        QCOMPARE(recording.size(), 2);
    }

    void windowGoesAway()
    {
        m_recorder->startRecording();
        m_window.reset();
        // The recorder notices the window's destruction and drops it; cancelling afterwards still
        // ends the recording.
        QCOMPARE(m_recorder->window(), nullptr);
        m_recorder->cancelRecording();
        QVERIFY(!m_recorder->isRecording());
    }
};

QTEST_MAIN(GadgetTest)
#include "tst_gadget.moc"

/*
 * Records a shortcut by filtering key events on a window, but only while recording.
 * startRecording() saves the current sequence, clears it and installs the filter. Key presses
 * either update the set of held modifiers or append one combination, and a modifier release may
 * finish a modifier-only shortcut or start the finish timer. finishRecording() runs on the timer's
 * timeout, on the fourth combination, on a modifier-only shortcut, or after the first combination
 * when multi-key shortcuts are off; it removes the filter before emitting gotKeySequence.
 * cancelRecording() removes the filter the same way but restores the saved sequence instead. The
 * press, release and append handlers share the timer, m_heldModifiers and m_keySinceModifiers.
 */
#include "nkeysequencerecorder.h"

#include <QKeyEvent>

namespace
{
// QKeySequence holds at most four combinations, and appendCombination's array is sized to match.
constexpr int MaxCombinations = 4;
// In milliseconds, as given to QTimer::setInterval.
constexpr int MultiKeyTimeout = 500;
// Keypad and group-switch flags are masked off, so they never end up in a recorded combination.
constexpr Qt::KeyboardModifiers ShortcutModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// AltGr counts as Alt, and both Super keys count as Meta. Any other key gives NoModifier, which
// callers read as meaning the key is not a modifier.
Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return Qt::AltModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

// Hyper, the lock keys and Mode_switch count as modifiers here but have no flag. Pressing one of
// them alone sets the held set to just the modifiers the event reports.
bool isModifierKey(int key)
{
    return modifierOfKey(key) != Qt::NoModifier || key == Qt::Key_Hyper_L || key == Qt::Key_Hyper_R || key == Qt::Key_CapsLock
        || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock || key == Qt::Key_Mode_switch;
}
}

// The timeout calls finishRecording, which returns early when not recording, so a late timeout
// does nothing.
NKeySequenceRecorder::NKeySequenceRecorder(QWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    m_finishTimer.setSingleShot(true);
    m_finishTimer.setInterval(MultiKeyTimeout);
    connect(&m_finishTimer, &QTimer::timeout, this, &NKeySequenceRecorder::finishRecording);
}

// The QPointer becomes null when the window is destroyed, so the filter is removed only from a
// window that still exists.
NKeySequenceRecorder::~NKeySequenceRecorder()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

QWindow *NKeySequenceRecorder::window() const
{
    return m_window;
}

// While recording, the filter moves from the old window to the new one and recording goes on.
// Otherwise startRecording installs the filter later.
void NKeySequenceRecorder::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    if (m_recording) {
        if (m_window)
            m_window->removeEventFilter(this);
        if (window)
            window->installEventFilter(this);
    }
    m_window = window;
    Q_EMIT windowChanged();
}

QKeySequence NKeySequenceRecorder::currentKeySequence() const
{
    return m_current;
}

// Emits only on a real change, so restoring an identical sequence sends no signal.
void NKeySequenceRecorder::setCurrentKeySequence(const QKeySequence &sequence)
{
    if (m_current == sequence)
        return;
    m_current = sequence;
    Q_EMIT currentKeySequenceChanged();
}

bool NKeySequenceRecorder::isRecording() const
{
    return m_recording;
}

bool NKeySequenceRecorder::modifierOnlyAllowed() const
{
    return m_modifierOnlyAllowed;
}

// patterns() is derived from this flag, so patternsChanged is emitted too. The same holds for
// setModifierlessAllowed.
void NKeySequenceRecorder::setModifierOnlyAllowed(bool allowed)
{
    if (m_modifierOnlyAllowed == allowed)
        return;
    m_modifierOnlyAllowed = allowed;
    Q_EMIT modifierOnlyAllowedChanged();
    Q_EMIT patternsChanged();
}

bool NKeySequenceRecorder::modifierlessAllowed() const
{
    return m_modifierlessAllowed;
}

void NKeySequenceRecorder::setModifierlessAllowed(bool allowed)
{
    if (m_modifierlessAllowed == allowed)
        return;
    m_modifierlessAllowed = allowed;
    Q_EMIT modifierlessAllowedChanged();
    Q_EMIT patternsChanged();
}

bool NKeySequenceRecorder::multiKeyShortcutsAllowed() const
{
    return m_multiKeyShortcutsAllowed;
}

void NKeySequenceRecorder::setMultiKeyShortcutsAllowed(bool allowed)
{
    if (m_multiKeyShortcutsAllowed == allowed)
        return;
    m_multiKeyShortcutsAllowed = allowed;
    Q_EMIT multiKeyShortcutsAllowedChanged();
}

// With both flags set the result is 0x7; with neither it is ModifierAndKey alone.
NKeySequenceRecorder::Patterns NKeySequenceRecorder::patterns() const
{
    Patterns result = ModifierAndKey;
    if (m_modifierOnlyAllowed)
        result |= Modifier;
    if (m_modifierlessAllowed)
        result |= Key;
    return result;
}

// ModifierAndKey in the argument is ignored. Changing both flags emits patternsChanged twice.
void NKeySequenceRecorder::setPatterns(Patterns patterns)
{
    setModifierOnlyAllowed(patterns.testFlag(Modifier));
    setModifierlessAllowed(patterns.testFlag(Key));
}

// Does nothing without a window or while already recording. The sequence is saved before it is
// cleared so cancelRecording can restore it. m_recording is set first, so listeners of
// currentKeySequenceChanged already see a recording.
void NKeySequenceRecorder::startRecording()
{
    if (!m_window || m_recording)
        return;
    m_previous = m_current;
    m_heldModifiers = {};
    m_keySinceModifiers = false;
    m_window->installEventFilter(this);
    m_recording = true;
    setCurrentKeySequence(QKeySequence());
    Q_EMIT recordingChanged();
}

void NKeySequenceRecorder::cancelRecording()
{
    if (!m_recording)
        return;
    stopRecording();
    setCurrentKeySequence(m_previous);
}

// Leaves m_current alone; the callers decide whether it stays or is restored.
void NKeySequenceRecorder::stopRecording()
{
    m_finishTimer.stop();
    if (m_window)
        m_window->removeEventFilter(this);
    m_recording = false;
    Q_EMIT recordingChanged();
}

// The timer, appendCombination and keyReleased can all reach this point; the guard makes any
// second call a no-op.
void NKeySequenceRecorder::finishRecording()
{
    if (!m_recording)
        return;
    // Listeners of gotKeySequence see a recorder that is no longer recording.
    stopRecording();
    Q_EMIT gotKeySequence(m_current);
}

bool NKeySequenceRecorder::eventFilter(QObject *watched, QEvent *event)
{
    // Events for other objects, and everything while idle, pass through untouched.
    if (!m_recording || watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claim the key, so that the shortcut map does not act on it.
        event->accept();
        return true;
    // Returning true keeps both presses and releases from the window's own items during recording.
    case QEvent::KeyPress:
        keyPressed(static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::KeyRelease:
        keyReleased(static_cast<QKeyEvent *>(event));
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void NKeySequenceRecorder::keyPressed(const QKeyEvent *event)
{
    // Ignoring auto-repeat means a held key adds only one combination.
    if (event->isAutoRepeat())
        return;
    int key = event->key();
    Qt::KeyboardModifiers modifiers = event->modifiers() & ShortcutModifiers;
    if (key == 0 || key == Qt::Key_unknown)
        return;
    // The pressed key's own flag is ORed in, so the held set includes it whatever the event
    // reports. A new modifier press also resets m_keySinceModifiers, which allows a modifier-only
    // shortcut again.
    if (isModifierKey(key)) {
        m_heldModifiers = modifiers | modifierOfKey(key);
        m_keySinceModifiers = false;
        // Holding a modifier means more keys may follow.
        m_finishTimer.stop();
        return;
    }
    // Shift+Tab can arrive as Backtab; it is stored as Shift plus Tab.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    const bool functionKey = key >= Qt::Key_F1 && key <= Qt::Key_F35;
    // Shift alone does not count as a modifier. With modifierless keys off, Shift+A is dropped,
    // while Ctrl+A and a bare F5 are kept.
    if (!(modifiers & ~Qt::ShiftModifier) && !m_modifierlessAllowed && !functionKey)
        return;
    m_keySinceModifiers = true;
    appendCombination(QKeyCombination(modifiers, Qt::Key(key)));
}

void NKeySequenceRecorder::keyReleased(const QKeyEvent *event)
{
    // Releases of keys that are not modifiers, and auto-repeated releases, change nothing.
    const Qt::KeyboardModifier released = modifierOfKey(event->key());
    if (released == Qt::NoModifier || event->isAutoRepeat())
        return;
    // Example: press Ctrl, then Shift (held is Ctrl+Shift), then release Shift with no other key
    // pressed; Ctrl+Shift is recorded and the recording ends. This applies only before any
    // combination has been recorded.
    if (!m_keySinceModifiers && m_modifierOnlyAllowed && m_heldModifiers != Qt::NoModifier && m_current.isEmpty()) {
        setCurrentKeySequence(QKeySequence(QKeyCombination::fromCombined(int(m_heldModifiers))));
        finishRecording();
        return;
    }
    // Once every modifier is up and something is recorded, the user has MultiKeyTimeout to start
    // the next combination. A new modifier press stops the timer again.
    m_heldModifiers &= ~Qt::KeyboardModifiers(released);
    if (m_heldModifiers == Qt::NoModifier && !m_current.isEmpty() && m_multiKeyShortcutsAllowed)
        m_finishTimer.start();
}

void NKeySequenceRecorder::appendCombination(QKeyCombination combination)
{
    // Unused slots stay as zero combinations, so the four-key QKeySequence constructor gets only
    // the recorded ones.
    QKeyCombination keys[MaxCombinations] = {QKeyCombination::fromCombined(0), QKeyCombination::fromCombined(0),
                                             QKeyCombination::fromCombined(0), QKeyCombination::fromCombined(0)};
    const int count = m_current.count();
    for (int i = 0; i < count; ++i)
        keys[i] = m_current[i];
    // Example: with Ctrl+K recorded, pressing Ctrl+C stores Ctrl+K followed by Ctrl+C in the first
    // two slots.
    keys[count] = combination;
    setCurrentKeySequence(QKeySequence(keys[0], keys[1], keys[2], keys[3]));
    // Restarting the timer measures MultiKeyTimeout from the most recent key, not from the start
    // of the recording.
    if (count + 1 >= MaxCombinations || !m_multiKeyShortcutsAllowed)
        finishRecording();
    else
        m_finishTimer.start();
}

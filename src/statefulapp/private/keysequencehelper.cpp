/*
 * Extends the key sequence recorder with what QML asks of it: whether a sequence collides with a
 * standard shortcut, whether it is empty, its native text, and which window renders a Quick
 * window. A private object holds which kinds of shortcut to check, standard and global ones by
 * default.
 */
#include "keysequencehelper.h"

#include <nstandardshortcut.h>

#include <QQmlEngine>
#include <QQuickRenderControl>

class KeySequenceHelperPrivate
{
public:
    KeySequenceHelper::ShortcutTypes checkAgainstShortcutTypes = KeySequenceHelper::StandardShortcuts | KeySequenceHelper::GlobalShortcuts;
};

KeySequenceHelper::KeySequenceHelper(QObject *parent)
    : NKeySequenceRecorder(nullptr, parent)
    , d(std::make_unique<KeySequenceHelperPrivate>())
{
}

KeySequenceHelper::~KeySequenceHelper() = default;

KeySequenceHelper::ShortcutTypes KeySequenceHelper::checkAgainstShortcutTypes() const
{
    return d->checkAgainstShortcutTypes;
}

void KeySequenceHelper::setCheckAgainstShortcutTypes(ShortcutTypes types)
{
    if (d->checkAgainstShortcutTypes != types)
        d->checkAgainstShortcutTypes = types;
    // Every write is announced, also one that changes nothing.
    Q_EMIT checkAgainstShortcutTypesChanged();
}

bool KeySequenceHelper::isKeySequenceAvailable(const QKeySequence &keySequence) const
{
    // An empty sequence is never reported as taken, whatever kinds are checked.
    if (keySequence.isEmpty())
        return true;
    // With standard shortcuts unchecked, every sequence counts as free.
    if (!d->checkAgainstShortcutTypes.testFlag(StandardShortcuts))
        return true;
    return NStandardShortcut::find(keySequence) == NStandardShortcut::AccelNone;
}

bool KeySequenceHelper::keySequenceIsEmpty(const QKeySequence &keySequence) const
{
    return keySequence.isEmpty();
}

QString KeySequenceHelper::keySequenceNativeText(const QKeySequence &keySequence) const
{
    // Platform-specific text, such as symbols for modifier keys on macOS.
    return keySequence.toString(QKeySequence::NativeText);
}

QWindow *KeySequenceHelper::renderWindow(QQuickWindow *quickWindow) const
{
    QWindow *window = QQuickRenderControl::renderWindowFor(quickWindow);
    // A window not redirected elsewhere renders itself; a null quickWindow gives null.
    if (!window)
        window = quickWindow;
    if (window && QQmlEngine::objectOwnership(window) == QQmlEngine::CppOwnership) {
        // Said explicitly: an object without an explicit ownership that first reaches the
        // engine as a return value becomes the engine's.
        QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    }
    return window;
}

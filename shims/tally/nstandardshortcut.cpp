/*
 * Maps each standard shortcut to the platform's key bindings, with a fixed key combination for
 * when the platform has none, and looks a key sequence back up. binding() holds the table, and
 * shortcut() asks QKeySequence::keyBindings() first and uses the fallback only on an empty answer.
 * find() runs every id through shortcut() in enum order, so the first id whose list contains the
 * sequence wins.
 */
#include "nstandardshortcut.h"

namespace
{
using namespace NStandardShortcut;

// One row of the table; a row with both members left at their defaults yields no sequence at all.
struct Binding {
    // Taken from the platform when it knows the key.
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    // Used when the platform has no binding of its own.
    QKeyCombination fallback = {};
};

Binding binding(StandardShortcut id)
{
    // clang-format off
    switch (id) {
    case Open: return {QKeySequence::Open};
    case New: return {QKeySequence::New};
    case Close: return {QKeySequence::Close};
    case Save: return {QKeySequence::Save};
    case SaveAs: return {QKeySequence::SaveAs};
    case Print: return {QKeySequence::Print};
    // Quit also carries a fallback, used only where the platform returns no binding for
    // QKeySequence::Quit.
    case Quit: return {QKeySequence::Quit, Qt::CTRL | Qt::Key_Q};
    case Undo: return {QKeySequence::Undo};
    case Redo: return {QKeySequence::Redo};
    case Cut: return {QKeySequence::Cut};
    case Copy: return {QKeySequence::Copy};
    case Paste: return {QKeySequence::Paste};
    case SelectAll: return {QKeySequence::SelectAll};
    case Deselect: return {QKeySequence::Deselect};
    case Find: return {QKeySequence::Find};
    case FindNext: return {QKeySequence::FindNext};
    case FindPrev: return {QKeySequence::FindPrevious};
    case Replace: return {QKeySequence::Replace};
    case ZoomIn: return {QKeySequence::ZoomIn};
    case ZoomOut: return {QKeySequence::ZoomOut};
    case Reload: return {QKeySequence::Refresh};
    case Back: return {QKeySequence::Back};
    case Forward: return {QKeySequence::Forward};
    // This row and the other UnknownKey rows get their sequence only from the fallback, so it is
    // the same on every platform.
    case Home: return {QKeySequence::UnknownKey, Qt::ALT | Qt::Key_Home};
    case Up: return {QKeySequence::UnknownKey, Qt::ALT | Qt::Key_Up};
    case Help: return {QKeySequence::HelpContents};
    case WhatsThis: return {QKeySequence::WhatsThis};
    case FullScreen: return {QKeySequence::FullScreen};
    case Preferences: return {QKeySequence::Preferences, Qt::CTRL | Qt::SHIFT | Qt::Key_Comma};
    case KeyBindings: return {QKeySequence::UnknownKey, Qt::CTRL | Qt::ALT | Qt::Key_Comma};
    case AddBookmark: return {QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_B};
    case GotoLine: return {QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_G};
    case ShowMenubar: return {QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_M};
    case RenameFile: return {QKeySequence::UnknownKey, QKeyCombination(Qt::Key_F2)};
    case MoveToTrash: return {QKeySequence::UnknownKey, QKeyCombination(Qt::Key_Delete)};
    // AccelNone and the count fall through to an empty Binding, so shortcut() returns an empty
    // list for them.
    case AccelNone:
    case StandardShortcutCount:
        break;
    }
    // clang-format on
    return {};
}
}

QList<QKeySequence> NStandardShortcut::shortcut(StandardShortcut id)
{
    const Binding b = binding(id);
    QList<QKeySequence> sequences;
    // keyBindings() can return an empty list where the platform binds nothing, which lets the
    // fallback below apply.
    if (b.standardKey != QKeySequence::UnknownKey)
        sequences = QKeySequence::keyBindings(b.standardKey);
    // A default QKeyCombination has the key Qt::Key_unknown, which marks a row without a fallback.
    if (sequences.isEmpty() && b.fallback.key() != Qt::Key_unknown)
        sequences.append(QKeySequence(b.fallback));
    return sequences;
}

NStandardShortcut::StandardShortcut NStandardShortcut::find(const QKeySequence &keySequence)
{
    if (keySequence.isEmpty())
        return AccelNone;
    // Skips AccelNone and stops before StandardShortcutCount, the two values without bindings.
    // Example: Ctrl+Q gives Quit unless an earlier id's list also contains it.
    for (int id = AccelNone + 1; id < StandardShortcutCount; ++id) {
        if (shortcut(StandardShortcut(id)).contains(keySequence))
            return StandardShortcut(id);
    }
    return AccelNone;
}

#pragma once

#include "tally_export.h"

#include <QKeySequence>
#include <QList>

// The platform's standard shortcuts, which applications should not take for other uses.
namespace NStandardShortcut
{
enum StandardShortcut {
    AccelNone = 0,
    Open,
    New,
    Close,
    Save,
    SaveAs,
    Print,
    Quit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    Deselect,
    Find,
    FindNext,
    FindPrev,
    Replace,
    ZoomIn,
    ZoomOut,
    Reload,
    Back,
    Forward,
    Home,
    Up,
    Help,
    WhatsThis,
    FullScreen,
    Preferences,
    KeyBindings,
    AddBookmark,
    GotoLine,
    ShowMenubar,
    RenameFile,
    MoveToTrash,
    StandardShortcutCount,
};

// The key sequences of a standard shortcut, the primary one first.
TALLY_EXPORT QList<QKeySequence> shortcut(StandardShortcut id);

// The first standard shortcut that uses exactly this sequence, or AccelNone.
TALLY_EXPORT StandardShortcut find(const QKeySequence &keySequence);
}

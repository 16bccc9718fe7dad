#pragma once

#include "tally_export.h"

#include <QAction>

// Actions that most applications offer, with their usual names, texts, icons and shortcuts.
namespace NStandardActions
{
// clang-format off
enum StandardAction {
    ActionNone = 0,
    New, Open, OpenRecent, Save, SaveAs, Revert, Close, Print, PrintPreview, Mail, Quit,
    Undo, Redo, Cut, Copy, Paste, SelectAll, Deselect, Find, FindNext, FindPrev, Replace,
    ActualSize, FitToPage, FitToWidth, FitToHeight, ZoomIn, ZoomOut, Zoom, Redisplay,
    Up, Back, Forward, Home, Prior, Next, Goto, GotoPage, GotoLine, FirstPage, LastPage,
    DocumentBack, DocumentForward, AddBookmark, EditBookmarks, Spelling,
    ShowMenubar, ShowToolbar, ShowStatusbar, KeyBindings, Preferences, ConfigureToolbars,
    HelpContents, WhatsThis, ReportBug, AboutApp, AboutNoven, ConfigureNotifications,
    FullScreen, Clear, SwitchApplicationLanguage, DeleteFile, RenameFile, MoveToTrash,
    Donate, HamburgerMenu,
};
// clang-format on

// The action's name ("file_quit" ...); empty for ActionNone and unknown values.
TALLY_EXPORT QString name(StandardAction id);

// A new action with text, tool tip, icon, shortcuts and its name as object name; null for
// ActionNone and unknown values.
TALLY_EXPORT QAction *create(StandardAction id, QObject *parent);

// The same, with triggered() connected to slot of receiver.
template<class Receiver, class Func>
inline QAction *create(StandardAction id, const Receiver *receiver, Func slot, QObject *parent)
{
    QAction *action = create(id, parent);
    if (action)
        QObject::connect(action, &QAction::triggered, receiver, slot);
    return action;
}
}

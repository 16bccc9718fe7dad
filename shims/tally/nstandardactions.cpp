/*
 * Builds QActions for the standard actions from one static table indexed by enumeration value.
 * info() turns an id into its table row and returns nullptr outside the table; name() and create()
 * both go through it. create() fills a new action from the row: object name, text with the
 * application's display name filled in, tooltip, themed icon, the shortcuts of the row's standard
 * shortcut, and checkability. The table must stay in enumeration order with one row per action,
 * which the static_assert and the assertion in info() check.
 */
#include "nstandardactions.h"
#include "nstandardshortcut.h"

#include <QGuiApplication>
#include <QIcon>

namespace
{
using namespace NStandardActions;

// One table row: everything create() needs for one action, kept as C string literals and converted
// on use.
struct ActionInfo {
    // Read only by the assertion in info(), which ties the row to its position.
    StandardAction id;
    // Becomes both the action's object name and name()'s result, converted as Latin-1.
    const char *name;
    // "%1" stands for the application's display name.
    const char *text;
    // Converted as UTF-8 and set unchanged; unlike text, it gets no display name filled in.
    const char *toolTip;
    // A theme icon name; an empty one leaves the action without an icon, as for ShowToolbar and
    // ShowStatusbar.
    const char *icon;
    // Passed to NStandardShortcut::shortcut() in create(); the key sequences it returns become the
    // action's shortcuts.
    NStandardShortcut::StandardShortcut shortcut;
    // True only for the ShowMenubar, ShowToolbar, ShowStatusbar and FullScreen rows.
    bool checkable;
};

using S = NStandardShortcut::StandardShortcut;

// In the order of the enumeration.
const ActionInfo s_actions[] = {
    {New, "file_new", "&New", "Create new document", "document-new", S::New, false},
    {Open, "file_open", "&Open…", "Open an existing document", "document-open", S::Open, false},
    {OpenRecent, "file_open_recent", "Open &Recent", "Open a document which was recently opened", "document-open-recent", S::AccelNone,
     false},
    {Save, "file_save", "&Save", "Save document", "document-save", S::Save, false},
    {SaveAs, "file_save_as", "Save &As…", "Save document under a new name", "document-save-as", S::SaveAs, false},
    {Revert, "file_revert", "Re&vert", "Revert unsaved changes made to document", "document-revert", S::AccelNone, false},
    {Close, "file_close", "&Close", "Close document", "document-close", S::Close, false},
    {Print, "file_print", "&Print…", "Print document", "document-print", S::Print, false},
    {PrintPreview, "file_print_preview", "Print Previe&w", "Show a print preview of document", "document-print-preview", S::AccelNone,
     false},
    {Mail, "file_mail", "&Mail…", "Send document by mail", "mail-send", S::AccelNone, false},
    {Quit, "file_quit", "&Quit", "Quit application", "application-exit", S::Quit, false},
    {Undo, "edit_undo", "&Undo", "Undo last action", "edit-undo", S::Undo, false},
    {Redo, "edit_redo", "Re&do", "Redo last undone action", "edit-redo", S::Redo, false},
    {Cut, "edit_cut", "Cu&t", "Cut selection to clipboard", "edit-cut", S::Cut, false},
    {Copy, "edit_copy", "&Copy", "Copy selection to clipboard", "edit-copy", S::Copy, false},
    {Paste, "edit_paste", "&Paste", "Paste clipboard content", "edit-paste", S::Paste, false},
    {SelectAll, "edit_select_all", "Select &All", "Select all", "edit-select-all", S::SelectAll, false},
    {Deselect, "edit_deselect", "Dese&lect", "Deselect all", "edit-select-none", S::Deselect, false},
    {Find, "edit_find", "&Find…", "Find text", "edit-find", S::Find, false},
    {FindNext, "edit_find_next", "Find &Next", "Find the next match", "go-down-search", S::FindNext, false},
    {FindPrev, "edit_find_prev", "Find Pre&vious", "Find the previous match", "go-up-search", S::FindPrev, false},
    {Replace, "edit_replace", "&Replace…", "Find and replace text", "edit-find-replace", S::Replace, false},
    {ActualSize, "view_actual_size", "Zoom to &Actual Size", "View document at its actual size", "zoom-original", S::AccelNone, false},
    {FitToPage, "view_fit_to_page", "&Fit to Page", "Zoom to fit page in window", "zoom-fit-page", S::AccelNone, false},
    {FitToWidth, "view_fit_to_width", "Fit to Page &Width", "Zoom to fit page width in window", "zoom-fit-width", S::AccelNone, false},
    {FitToHeight, "view_fit_to_height", "Fit to Page &Height", "Zoom to fit page height in window", "zoom-fit-height", S::AccelNone, false},
    {ZoomIn, "view_zoom_in", "Zoom &In", "Zoom in", "zoom-in", S::ZoomIn, false},
    {ZoomOut, "view_zoom_out", "Zoom &Out", "Zoom out", "zoom-out", S::ZoomOut, false},
    {Zoom, "view_zoom", "&Zoom…", "Select zoom level", "zoom", S::AccelNone, false},
    {Redisplay, "view_redisplay", "&Refresh", "Refresh document", "view-refresh", S::Reload, false},
    {Up, "go_up", "&Up", "Go up", "go-up", S::Up, false},
    {Back, "go_back", "&Back", "Go back", "go-previous", S::Back, false},
    {Forward, "go_forward", "&Forward", "Go forward", "go-next", S::Forward, false},
    {Home, "go_home", "&Home", "Go to home", "go-home", S::Home, false},
    {Prior, "go_previous", "&Previous Page", "Go to previous page", "go-previous-view-page", S::AccelNone, false},
    {Next, "go_next", "&Next Page", "Go to next page", "go-next-view-page", S::AccelNone, false},
    {Goto, "go_goto", "&Go To…", "Go to a place", "go-jump", S::AccelNone, false},
    {GotoPage, "go_goto_page", "&Go to Page…", "Go to a page", "go-jump", S::AccelNone, false},
    {GotoLine, "go_goto_line", "&Go to Line…", "Go to a line", "go-jump-line", S::GotoLine, false},
    {FirstPage, "go_first", "&First Page", "Go to first page", "go-first-view-page", S::AccelNone, false},
    {LastPage, "go_last", "&Last Page", "Go to last page", "go-last-view-page", S::AccelNone, false},
    {DocumentBack, "go_document_back", "&Back in the Document", "Go back in the document", "go-previous", S::AccelNone, false},
    {DocumentForward, "go_document_forward", "&Forward in the Document", "Go forward in the document", "go-next", S::AccelNone, false},
    {AddBookmark, "bookmark_add", "&Add Bookmark", "Add a bookmark", "bookmark-new", S::AddBookmark, false},
    {EditBookmarks, "bookmark_edit", "&Edit Bookmarks…", "Edit the bookmarks", "bookmarks-organize", S::AccelNone, false},
    {Spelling, "tools_spelling", "&Spelling…", "Check spelling in document", "tools-check-spelling", S::AccelNone, false},
    {ShowMenubar, "options_show_menubar", "Show &Menubar", "Show or hide the menubar", "show-menu", S::ShowMenubar, true},
    {ShowToolbar, "options_show_toolbar", "Show &Toolbar", "Show or hide the toolbar", "", S::AccelNone, true},
    {ShowStatusbar, "options_show_statusbar", "Show St&atusbar", "Show or hide the statusbar", "", S::AccelNone, true},
    {KeyBindings, "options_configure_keybinding", "Configure Keyboard S&hortcuts…",
     "Configure the application's keyboard shortcut assignments", "configure-shortcuts", S::KeyBindings, false},
    {Preferences, "options_configure", "&Configure %1…", "Configure the application's settings", "configure", S::Preferences, false},
    {ConfigureToolbars, "options_configure_toolbars", "Configure Tool&bars…", "Configure which items should appear in the toolbars",
     "configure-toolbars", S::AccelNone, false},
    {HelpContents, "help_contents", "%1 &Handbook", "Open the handbook", "help-contents", S::Help, false},
    {WhatsThis, "help_whats_this", "What's &This?", "Show help for an item", "help-contextual", S::WhatsThis, false},
    {ReportBug, "help_report_bug", "&Report Bug…", "Report a problem", "tools-report-bug", S::AccelNone, false},
    {AboutApp, "help_about_app", "&About %1", "Show information about the application", "help-about", S::AccelNone, false},
    {AboutNoven, "help_about_noven", "About &Noven", "Show information about Noven", "noven", S::AccelNone, false},
    {ConfigureNotifications, "options_configure_notifications", "Configure &Notifications…", "Configure the notifications",
     "preferences-desktop-notification", S::AccelNone, false},
    {FullScreen, "view_fullscreen", "F&ull Screen Mode", "Display the window in full screen", "view-fullscreen", S::FullScreen, true},
    {Clear, "edit_clear", "C&lear", "Clear", "edit-clear", S::AccelNone, false},
    {SwitchApplicationLanguage, "options_switch_application_language", "Configure &Language…", "Change the application's language",
     "preferences-desktop-locale", S::AccelNone, false},
    {DeleteFile, "file_delete", "&Delete", "Delete the file", "edit-delete", S::AccelNone, false},
    {RenameFile, "file_rename", "&Rename…", "Rename the file", "edit-rename", S::RenameFile, false},
    {MoveToTrash, "file_move_to_trash", "&Move to Trash", "Move the file to the trash", "trash-empty", S::MoveToTrash, false},
    {Donate, "help_donate", "&Donate", "Support the project", "help-donate", S::AccelNone, false},
    {HamburgerMenu, "hamburger_menu", "Open &Menu", "Open the application menu", "application-menu", S::AccelNone, false},
};

// The table size must equal the last enumeration value. With info()'s id - 1 indexing, each id
// from 1 to HamburgerMenu then has exactly one row. An extra row, or a new enumerator before
// HamburgerMenu without a row, fails to compile.
static_assert(std::size(s_actions) == HamburgerMenu, "one entry per standard action");

// Maps an id to its row by position: id 1 is s_actions[0] and HamburgerMenu is the last row.
const ActionInfo *info(StandardAction id)
{
    // ActionNone, any value below it and any value past HamburgerMenu have no row; the callers
    // turn nullptr into an empty result.
    if (id <= ActionNone || id > HamburgerMenu)
        return nullptr;
    const ActionInfo *entry = &s_actions[id - 1];
    // In debug builds, catches a row out of enumeration order, which the size check alone cannot
    // see.
    Q_ASSERT(entry->id == id);
    return entry;
}

// Fills %1 with the application's display name: "&About %1" becomes "&About Editor" for an
// application displayed as Editor.
QString withDisplayName(const char *text)
{
    const QString t = QString::fromUtf8(text);
    // Texts without %1 skip arg(), which would otherwise warn about a missing placeholder.
    return t.contains(QLatin1String("%1")) ? t.arg(QGuiApplication::applicationDisplayName()) : t;
}
}

QString NStandardActions::name(StandardAction id)
{
    const ActionInfo *entry = info(id);
    // An id without a row gives an empty string.
    return entry ? QString::fromLatin1(entry->name) : QString();
}

// Returns a new action owned by parent through QObject parenting, or nullptr for an id without a
// row; with a null parent the caller owns it.
QAction *NStandardActions::create(StandardAction id, QObject *parent)
{
    const ActionInfo *entry = info(id);
    if (!entry)
        return nullptr;
    auto *action = new QAction(parent);
    // The same string name() returns for this id, so the action can be looked up by that name.
    action->setObjectName(QString::fromLatin1(entry->name));
    action->setText(withDisplayName(entry->text));
    action->setToolTip(QString::fromUtf8(entry->toolTip));
    // Tests the first character, so an empty icon name sets no icon at all.
    if (*entry->icon)
        action->setIcon(QIcon::fromTheme(QString::fromLatin1(entry->icon)));
    // setShortcuts takes the whole list, so a standard shortcut with several key sequences gives
    // the action all of them.
    action->setShortcuts(NStandardShortcut::shortcut(entry->shortcut));
    action->setCheckable(entry->checkable);
    return action;
}

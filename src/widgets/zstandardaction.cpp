/*
 * Holds one table of standard menu commands and builds QAction objects from it. infoPtr() finds
 * the row of an identifier, _z_createInternal() turns that row into an action with translated
 * texts, icon, menu role and default shortcuts, and create() then connects it to the receiver. The
 * named functions at the end are thin calls to create() with a fixed identifier. name(),
 * idForName() and actionIds() read the same table, so they agree with what is created. The table
 * is constant, and no other state is kept here between calls.
 */
#include "zstandardaction.h"

#include "zactioncollection.h"

#include <zlocalizedstring.h>
#include <zstandardshortcut.h>

#include <QGuiApplication>
#include <QIcon>

#include <algorithm>

namespace ZStandardAction
{
namespace
{
// One row of the table. Rows are filled by position, so a changed field order must be carried
// through all of them. toolTip, whatsThis and iconName may be null, while name, context and text
// are used without a null test and must be set.
struct ActionInfo
{
    // The search key of infoPtr(). It has to be unique, because the first matching row wins and a
    // second one would not be reached.
    StandardAction id;
    // Often the namesake of the identifier, but not always: Redisplay uses Reload, FirstPage uses
    // Begin and LastPage uses End. AccelNone gives an action without default shortcuts, as for
    // SaveAll.
    ZStandardShortcut::StandardShortcut shortcut;
    // Becomes the object name and the key in the action collection, and is what idForName()
    // searches for, so it must be unique too. It is read as Latin-1 and not translated.
    const char *name;
    // Goes to zi18ndc() together with the text. Tooltips and what's-this texts get a fixed context
    // of their own instead.
    const char *context;
    // The ampersand marks the accelerator key, so "Save &As…" is reached with A.
    const char *text;
    // Feeds both the tooltip and the status tip.
    const char *toolTip;
    // May contain markup, as in the rows for menubar, toolbar and statusbar.
    const char *whatsThis;
    // A theme icon name, not a file path; null leaves the action without an icon, as for Goto.
    const char *iconName;
    // Also decides which signal create() connects.
    bool checkable;
    // texts holding %1 get the application's display name
    bool namesApplication;
};

using SS = ZStandardShortcut::StandardShortcut;

// clang-format off
const ActionInfo s_actions[] = {
    {New, SS::New, "file_new", "@action:inmenu File", "&New", "Create new document", nullptr, "document-new", false, false},
    {Open, SS::Open, "file_open", "@action:inmenu File", "&Open…", "Open an existing document", nullptr, "document-open", false, false},
    {OpenRecent, SS::OpenRecent, "file_open_recent", "@action:inmenu File", "Open &Recent", "Open a document which was recently opened", nullptr, "document-open-recent", false, false},
    {Save, SS::Save, "file_save", "@action:inmenu File", "&Save", "Save document", nullptr, "document-save", false, false},
    {SaveAs, SS::SaveAs, "file_save_as", "@action:inmenu File", "Save &As…", "Save document under a new name", nullptr, "document-save-as", false, false},
    {Revert, SS::Revert, "file_revert", "@action:inmenu File", "Re&vert", "Revert unsaved changes made to document", nullptr, "document-revert", false, false},
    {Close, SS::Close, "file_close", "@action:inmenu File", "&Close", "Close document", nullptr, "document-close", false, false},
    {Print, SS::Print, "file_print", "@action:inmenu File", "&Print…", "Print document", nullptr, "document-print", false, false},
    {PrintPreview, SS::PrintPreview, "file_print_preview", "@action:inmenu File", "Print Previe&w", "Show a print preview of document", nullptr, "document-print-preview", false, false},
    {Mail, SS::Mail, "file_mail", "@action:inmenu File", "&Mail…", "Send document by mail", nullptr, "mail-send", false, false},
    {Quit, SS::Quit, "file_quit", "@action:inmenu File", "&Quit", "Quit application", nullptr, "application-exit", false, false},

    {Undo, SS::Undo, "edit_undo", "@action:inmenu Edit", "&Undo", "Undo last action", nullptr, "edit-undo", false, false},
    {Redo, SS::Redo, "edit_redo", "@action:inmenu Edit", "Re&do", "Redo last undone action", nullptr, "edit-redo", false, false},
    {Cut, SS::Cut, "edit_cut", "@action:inmenu Edit", "Cu&t", "Cut selection to clipboard", nullptr, "edit-cut", false, false},
    {Copy, SS::Copy, "edit_copy", "@action:inmenu Edit", "&Copy", "Copy selection to clipboard", nullptr, "edit-copy", false, false},
    {Paste, SS::Paste, "edit_paste", "@action:inmenu Edit", "&Paste", "Paste clipboard content", nullptr, "edit-paste", false, false},
    {SelectAll, SS::SelectAll, "edit_select_all", "@action:inmenu Edit", "Select &All", nullptr, nullptr, "edit-select-all", false, false},
    {Deselect, SS::Deselect, "edit_deselect", "@action:inmenu Edit", "Dese&lect", nullptr, nullptr, "edit-select-none", false, false},
    {Find, SS::Find, "edit_find", "@action:inmenu Edit", "&Find…", nullptr, nullptr, "edit-find", false, false},
    {FindNext, SS::FindNext, "edit_find_next", "@action:inmenu Edit", "Find &Next", nullptr, nullptr, "go-down-search", false, false},
    {FindPrev, SS::FindPrev, "edit_find_prev", "@action:inmenu Edit", "Find Pre&vious", nullptr, nullptr, "go-up-search", false, false},
    {Replace, SS::Replace, "edit_replace", "@action:inmenu Edit", "&Replace…", nullptr, nullptr, "edit-find-replace", false, false},

    {ActualSize, SS::ActualSize, "view_actual_size", "@action:inmenu View", "Zoom to &Actual Size", "View document at its actual size", nullptr, "zoom-original", false, false},
    {FitToPage, SS::FitToPage, "view_fit_to_page", "@action:inmenu View", "&Fit to Page", "Zoom to fit page in window", nullptr, "zoom-fit-page", false, false},
    {FitToWidth, SS::FitToWidth, "view_fit_to_width", "@action:inmenu View", "Fit to Page &Width", "Zoom to fit page width in window", nullptr, "zoom-fit-width", false, false},
    {FitToHeight, SS::FitToHeight, "view_fit_to_height", "@action:inmenu View", "Fit to Page &Height", "Zoom to fit page height in window", nullptr, "zoom-fit-height", false, false},
    {ZoomIn, SS::ZoomIn, "view_zoom_in", "@action:inmenu View", "Zoom &In", nullptr, nullptr, "zoom-in", false, false},
    {ZoomOut, SS::ZoomOut, "view_zoom_out", "@action:inmenu View", "Zoom &Out", nullptr, nullptr, "zoom-out", false, false},
    {Zoom, SS::Zoom, "view_zoom", "@action:inmenu View", "&Zoom…", "Select zoom level", nullptr, "zoom", false, false},
    {Redisplay, SS::Reload, "view_redisplay", "@action:inmenu View", "&Refresh", "Refresh document", nullptr, "view-refresh", false, false},

    {Up, SS::Up, "go_up", "@action:inmenu Go", "&Up", "Go up", nullptr, "go-up", false, false},
    {Back, SS::Back, "go_back", "@action:inmenu Go", "&Back", "Go back", nullptr, "go-previous", false, false},
    {Forward, SS::Forward, "go_forward", "@action:inmenu Go", "&Forward", "Go forward", nullptr, "go-next", false, false},
    {Home, SS::Home, "go_home", "@action:inmenu Go", "&Home", "Go to home", nullptr, "go-home", false, false},
    {Prior, SS::Prior, "go_previous", "@action:inmenu Go", "&Previous Page", "Go to previous page", nullptr, "go-previous-view-page", false, false},
    {Next, SS::Next, "go_next", "@action:inmenu Go", "&Next Page", "Go to next page", nullptr, "go-next-view-page", false, false},
    {Goto, SS::Goto, "go_goto", "@action:inmenu Go", "&Go To…", nullptr, nullptr, nullptr, false, false},
    {GotoPage, SS::GotoPage, "go_goto_page", "@action:inmenu Go", "&Go to Page…", nullptr, nullptr, "go-jump", false, false},
    {GotoLine, SS::GotoLine, "go_goto_line", "@action:inmenu Go", "&Go to Line…", nullptr, nullptr, nullptr, false, false},
    {FirstPage, SS::Begin, "go_first", "@action:inmenu Go", "&First Page", "Go to first page", nullptr, "go-first-view-page", false, false},
    {LastPage, SS::End, "go_last", "@action:inmenu Go", "&Last Page", "Go to last page", nullptr, "go-last-view-page", false, false},
    {DocumentBack, SS::DocumentBack, "go_document_back", "@action:inmenu Go", "&Back in the Document", nullptr, nullptr, "go-previous", false, false},
    {DocumentForward, SS::DocumentForward, "go_document_forward", "@action:inmenu Go", "&Forward in the Document", nullptr, nullptr, "go-next", false, false},

    {AddBookmark, SS::AddBookmark, "bookmark_add", "@action:inmenu Bookmarks", "&Add Bookmark", nullptr, nullptr, "bookmark-new", false, false},
    {EditBookmarks, SS::EditBookmarks, "bookmark_edit", "@action:inmenu Bookmarks", "&Edit Bookmarks…", nullptr, nullptr, "bookmarks-organize", false, false},
    {Spelling, SS::Spelling, "tools_spelling", "@action:inmenu Tools", "&Spelling…", "Check spelling in document", nullptr, "tools-check-spelling", false, false},

    {ShowMenubar, SS::ShowMenubar, "options_show_menubar", "@action:inmenu Settings", "Show &Menubar", "Show Menubar", "Show Menubar<p>Shows the menubar again after it has been hidden</p>", "show-menu", true, false},
    {ShowToolbar, SS::ShowToolbar, "options_show_toolbar", "@action:inmenu Settings", "Show &Toolbar", "Show Toolbar", "Show Toolbar<p>Shows the toolbar again after it has been hidden</p>", nullptr, true, false},
    {ShowStatusbar, SS::ShowStatusbar, "options_show_statusbar", "@action:inmenu Settings", "Show St&atusbar", "Show Statusbar", "Show Statusbar<p>Shows the statusbar, which is the bar at the bottom of the window used for status information.</p>", nullptr, true, false},
    {SaveOptions, SS::AccelNone, "options_save_options", "@action:inmenu Settings", "&Save Settings", nullptr, nullptr, nullptr, false, false},
    {KeyBindings, SS::KeyBindings, "options_configure_keybinding", "@action:inmenu Settings", "Configure Keyboard S&hortcuts…", "Configure the application's keyboard shortcut assignments.", nullptr, "configure-shortcuts", false, false},
    {Preferences, SS::Preferences, "options_configure", "@action:inmenu Settings", "&Configure %1…", "Configure the application's settings.", nullptr, "configure", false, true},
    {ConfigureToolbars, SS::ConfigureToolbars, "options_configure_toolbars", "@action:inmenu Settings", "Configure Tool&bars…", "Configure which items should appear in the toolbar(s).", nullptr, "configure-toolbars", false, false},

    {Help, SS::AccelNone, "help", "@action:inmenu Help", "&Help", nullptr, nullptr, "help-contents", false, false},
    {HelpContents, SS::HelpContents, "help_contents", "@action:inmenu Help", "%1 &Handbook", nullptr, nullptr, "help-contents", false, true},
    {WhatsThis, SS::WhatsThis, "help_whats_this", "@action:inmenu Help", "What's &This?", nullptr, "Click this and then a part of the window to learn what it does.", "help-contextual", false, false},
    {TipofDay, SS::TipofDay, "help_show_tip", "@action:inmenu Help", "Tip of the &Day", nullptr, nullptr, "help-hint", false, false},
    {ReportBug, SS::ReportBug, "help_report_bug", "@action:inmenu Help", "&Report Bug…", nullptr, nullptr, "tools-report-bug", false, false},
    {SwitchApplicationLanguage, SS::SwitchApplicationLanguage, "switch_application_language", "@action:inmenu Help", "Configure &Language…", "Change the language of the application", nullptr, "preferences-desktop-locale", false, false},
    {AboutApp, SS::AboutApp, "help_about_app", "@action:inmenu Help", "&About %1", nullptr, nullptr, "help-about", false, true},
    {AboutVesko, SS::AboutMaker, "help_about_vesko", "@action:inmenu Help", "About &Vesko", nullptr, nullptr, "vesko", false, false},

    {ConfigureNotifications, SS::ConfigureNotifications, "options_configure_notifications", "@action:inmenu Settings", "Configure &Notifications…", nullptr, nullptr, "preferences-desktop-notification", false, false},
    {FullScreen, SS::FullScreen, "fullscreen", "@action:inmenu View", "F&ull Screen Mode", "Display the window in full screen", nullptr, "view-fullscreen", true, false},
    {Clear, SS::Clear, "edit_clear", "@action:inmenu Edit", "C&lear", nullptr, nullptr, "edit-clear", false, false},
    {Donate, SS::Donate, "help_donate", "@action:inmenu Help", "&Donate", nullptr, nullptr, "help-donate", false, false},
    {SaveAll, SS::AccelNone, "file_save_all", "@action:inmenu File", "Save All", "Save all documents", nullptr, "document-save-all", false, false},
    {CloseAll, SS::AccelNone, "file_close_all", "@action:inmenu File", "Close All", "Close all documents", nullptr, "document-close", false, false},
    {RevertAll, SS::AccelNone, "file_revert_all", "@action:inmenu File", "Revert All", "Revert unsaved changes made to all documents", nullptr, "document-revert", false, false},
    {DeleteFile, SS::DeleteFile, "file_delete", "@action:inmenu File", "&Delete", nullptr, nullptr, "edit-delete", false, false},
    {RenameFile, SS::RenameFile, "file_rename", "@action:inmenu File", "&Rename…", nullptr, nullptr, "edit-rename", false, false},
    {MoveToTrash, SS::MoveToTrash, "file_move_to_trash", "@action:inmenu File", "&Move to Trash", nullptr, nullptr, "trash-empty", false, false},
};
// clang-format on

const ActionInfo *infoPtr(StandardAction id)
{
    // Searches by identifier instead of using it as an index, so rows may stand in any order and
    // the numbers need not match positions: New is 1 but sits at index 0.
    for (const ActionInfo &info : s_actions) {
        if (info.id == id) {
            return &info;
        }
    }
    // Reached for ActionNone, ActionsEnd and any other number without a row. Both callers test for
    // null before they use the row.
    return nullptr;
}

QString applicationDisplayName()
{
    // Read at each call and copied into the action text, so the application has to set its name
    // before it creates the actions that show it.
    const QString name = QGuiApplication::applicationDisplayName();
    // An empty name would leave a gap in texts such as "&About %1".
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}
} // namespace

// Fills the action from its table row and registers it last, so that the collection receives a
// finished action. Both overloads of create() start here. The template in the header is compiled
// into the calling code, so this function has to be exported although it is only a helper. With a
// null parent the caller owns the result; otherwise the parent deletes it.
QAction *_z_createInternal(StandardAction id, QObject *parent)
{
    const ActionInfo *info = infoPtr(id);
    // Tested before anything is allocated, so an unknown identifier leaves no stray child in the
    // parent.
    if (!info) {
        return nullptr;
    }
    // Gives null for a null parent as well as for one of another class. The action is then created
    // all the same, just not registered.
    auto *collection = qobject_cast<ZActionCollection *>(parent);
    auto *action = new QAction(parent);
    // Needed by the registration below, which uses the object name as key.
    action->setObjectName(QLatin1String(info->name));

    // Kept as a ZLocalizedString at first, because a placeholder has to be filled before
    // toString() makes the final text.
    ZLocalizedString text = zi18ndc("zvelm5", info->context, info->text);
    // In an application called Editor, "&About %1" becomes "&About Editor". A new row with %1 in
    // its text must set this flag, or nothing is substituted.
    if (info->namesApplication) {
        text = text.subs(applicationDisplayName());
    }
    action->setText(text.toString());
    // When this is skipped, as for SelectAll, QAction derives the tooltip from its text and the
    // status tip stays empty.
    if (info->toolTip) {
        const QString toolTip = zi18ndc("zvelm5", "@info:tooltip", info->toolTip).toString();
        action->setToolTip(toolTip);
        action->setStatusTip(toolTip);
    }
    if (info->whatsThis) {
        action->setWhatsThis(zi18ndc("zvelm5", "@info:whatsthis", info->whatsThis).toString());
    }
    if (info->iconName) {
        // If the theme has no icon of this name, the icon is null and the action shows its text
        // alone.
        action->setIcon(QIcon::fromTheme(QLatin1String(info->iconName)));
    }
    // Has to be settled before create() asks isCheckable(). Checkable actions start unchecked, so
    // an application whose toolbar is already visible must check the action itself.
    action->setCheckable(info->checkable);

    // Menu roles matter on macOS, where Qt moves actions with certain roles from their own menu
    // into the application menu. Quit, Preferences and AboutApp belong there.
    switch (id) {
    case Quit:
        action->setMenuRole(QAction::QuitRole);
        break;
    case Preferences:
        action->setMenuRole(QAction::PreferencesRole);
        break;
    case AboutApp:
        action->setMenuRole(QAction::AboutRole);
        break;
    default:
        // Qt's default role guesses from the action text, so "Configure Keyboard Shortcuts…" could
        // be taken for the preferences entry and moved. NoRole turns the guess off.
        action->setMenuRole(QAction::NoRole);
        break;
    }

    // AccelNone is handled here and not passed to ZStandardShortcut. The resulting empty list is
    // still set as default, so actions with and without shortcuts take the same path.
    const QList<QKeySequence> shortcuts
        = info->shortcut == SS::AccelNone ? QList<QKeySequence>() : ZStandardShortcut::shortcut(info->shortcut);
    // declared as defaults, so that the shortcut editor can restore them
    ZActionCollection::setDefaultShortcuts(action, shortcuts);

    // Only the registration needs a collection; setDefaultShortcuts() is a static call and so
    // applies to actions with any parent.
    if (collection) {
        // The key equals name(id), so an action can be found again in the collection by its
        // standard name.
        collection->addAction(action->objectName(), action);
    }
    return action;
}

// Connects by signature string, so the slot has to come from the SLOT() macro, and a misspelt one
// shows up only at run time as a Qt warning. A null receiver or slot is allowed and leaves the
// action for the caller to connect. Functors and member pointers go to the template in the header,
// which drops out of overload resolution when the slot converts to const char *.
QAction *create(StandardAction id, const QObject *receiver, const char *slot, QObject *parent)
{
    QAction *action = _z_createInternal(id, parent);
    // The action is null when the identifier has no row, and that null is passed on to the caller.
    if (action && receiver && slot) {
        if (action->isCheckable()) {
            // toggled(bool) also fires when setChecked() changes the state in code, so the
            // receiver follows the state and not just the user's clicks.
            QObject::connect(action, SIGNAL(toggled(bool)), receiver, slot);
        } else {
            // A slot without parameters fits as well, since Qt lets a slot take fewer arguments
            // than the signal sends.
            QObject::connect(action, SIGNAL(triggered(bool)), receiver, slot);
        }
    }
    return action;
}

// The result points to a string literal in the table, so it stays valid for the whole run and must
// not be freed.
const char *name(StandardAction id)
{
    const ActionInfo *info = infoPtr(id);
    return info ? info->name : nullptr;
}

// ActionNone and ActionsEnd have no row and are therefore not in the result. The list is built
// anew on each call.
QList<StandardAction> actionIds()
{
    QList<StandardAction> ids;
    for (const ActionInfo &info : s_actions) {
        ids.append(info.id);
    }
    // The rows already stand in ascending order; sorting keeps the result ascending even if a row
    // is later inserted elsewhere. Identifiers compare by number, so New (1) comes first and
    // MoveToTrash (71) last.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The inverse of name(): Save gives "file_save", and "file_save" gives Save again. The comparison
// is exact and case-sensitive, so "File_Save" is not found.
StandardAction idForName(const QString &name)
{
    for (const ActionInfo &info : s_actions) {
        if (name == QLatin1String(info.name)) {
            return info.id;
        }
    }
    // No row uses ActionNone, so it can't be mistaken for a match, and create() returns null for
    // it.
    return ActionNone;
}

// Defines one convenience function with the signature declared in the header. Its slot is a const
// char *, so the call inside resolves to the string-based create() and not to the template.
#define ZVELM_STANDARD_ACTION(function, id)                                                                            \
    QAction *function(const QObject *receiver, const char *slot, QObject *parent)                                      \
    {                                                                                                                  \
        return create(id, receiver, slot, parent);                                                                     \
    }

// Functions start in lower case and identifiers in upper case, so open and Open can share the
// namespace; new and goto are keywords, which rules them out as function names. A further standard
// action needs an enum value before ActionsEnd and a table row, plus a header declaration and a
// line here if it gets its own function. Without the row that function would return null.
ZVELM_STANDARD_ACTION(openNew, New)
ZVELM_STANDARD_ACTION(open, Open)
ZVELM_STANDARD_ACTION(openRecent, OpenRecent)
ZVELM_STANDARD_ACTION(save, Save)
ZVELM_STANDARD_ACTION(saveAs, SaveAs)
ZVELM_STANDARD_ACTION(saveAll, SaveAll)
ZVELM_STANDARD_ACTION(revert, Revert)
ZVELM_STANDARD_ACTION(close, Close)
ZVELM_STANDARD_ACTION(closeAll, CloseAll)
ZVELM_STANDARD_ACTION(print, Print)
ZVELM_STANDARD_ACTION(printPreview, PrintPreview)
ZVELM_STANDARD_ACTION(mail, Mail)
ZVELM_STANDARD_ACTION(quit, Quit)
ZVELM_STANDARD_ACTION(undo, Undo)
ZVELM_STANDARD_ACTION(redo, Redo)
ZVELM_STANDARD_ACTION(cut, Cut)
ZVELM_STANDARD_ACTION(copy, Copy)
ZVELM_STANDARD_ACTION(paste, Paste)
ZVELM_STANDARD_ACTION(clear, Clear)
ZVELM_STANDARD_ACTION(selectAll, SelectAll)
ZVELM_STANDARD_ACTION(deselect, Deselect)
ZVELM_STANDARD_ACTION(find, Find)
ZVELM_STANDARD_ACTION(findNext, FindNext)
ZVELM_STANDARD_ACTION(findPrev, FindPrev)
ZVELM_STANDARD_ACTION(replace, Replace)
ZVELM_STANDARD_ACTION(actualSize, ActualSize)
ZVELM_STANDARD_ACTION(fitToPage, FitToPage)
ZVELM_STANDARD_ACTION(fitToWidth, FitToWidth)
ZVELM_STANDARD_ACTION(fitToHeight, FitToHeight)
ZVELM_STANDARD_ACTION(zoomIn, ZoomIn)
ZVELM_STANDARD_ACTION(zoomOut, ZoomOut)
ZVELM_STANDARD_ACTION(zoom, Zoom)
ZVELM_STANDARD_ACTION(redisplay, Redisplay)
ZVELM_STANDARD_ACTION(up, Up)
ZVELM_STANDARD_ACTION(back, Back)
ZVELM_STANDARD_ACTION(forward, Forward)
ZVELM_STANDARD_ACTION(home, Home)
ZVELM_STANDARD_ACTION(prior, Prior)
ZVELM_STANDARD_ACTION(next, Next)
ZVELM_STANDARD_ACTION(goTo, Goto)
ZVELM_STANDARD_ACTION(gotoPage, GotoPage)
ZVELM_STANDARD_ACTION(gotoLine, GotoLine)
ZVELM_STANDARD_ACTION(firstPage, FirstPage)
ZVELM_STANDARD_ACTION(lastPage, LastPage)
ZVELM_STANDARD_ACTION(documentBack, DocumentBack)
ZVELM_STANDARD_ACTION(documentForward, DocumentForward)
ZVELM_STANDARD_ACTION(addBookmark, AddBookmark)
ZVELM_STANDARD_ACTION(editBookmarks, EditBookmarks)
ZVELM_STANDARD_ACTION(spelling, Spelling)
ZVELM_STANDARD_ACTION(showMenubar, ShowMenubar)
ZVELM_STANDARD_ACTION(showToolbar, ShowToolbar)
ZVELM_STANDARD_ACTION(showStatusbar, ShowStatusbar)
ZVELM_STANDARD_ACTION(fullScreen, FullScreen)
ZVELM_STANDARD_ACTION(saveOptions, SaveOptions)
ZVELM_STANDARD_ACTION(keyBindings, KeyBindings)
ZVELM_STANDARD_ACTION(preferences, Preferences)
ZVELM_STANDARD_ACTION(configureToolbars, ConfigureToolbars)
ZVELM_STANDARD_ACTION(configureNotifications, ConfigureNotifications)
ZVELM_STANDARD_ACTION(help, Help)
ZVELM_STANDARD_ACTION(helpContents, HelpContents)
ZVELM_STANDARD_ACTION(whatsThis, WhatsThis)
ZVELM_STANDARD_ACTION(tipOfDay, TipofDay)
ZVELM_STANDARD_ACTION(reportBug, ReportBug)
ZVELM_STANDARD_ACTION(switchApplicationLanguage, SwitchApplicationLanguage)
ZVELM_STANDARD_ACTION(aboutApp, AboutApp)
ZVELM_STANDARD_ACTION(aboutVesko, AboutVesko)
ZVELM_STANDARD_ACTION(donate, Donate)
ZVELM_STANDARD_ACTION(deleteFile, DeleteFile)
ZVELM_STANDARD_ACTION(renameFile, RenameFile)
ZVELM_STANDARD_ACTION(moveToTrash, MoveToTrash)

#undef ZVELM_STANDARD_ACTION
} // namespace ZStandardAction

#ifndef ZSTANDARDACTION_H
#define ZSTANDARDACTION_H

#include <zvelm_export.h>

#include <QAction>
#include <QList>
#include <QObject>
#include <QString>

#include <type_traits>

/**
 * @namespace ZStandardAction
 * The catalogue of standard actions: the commands most applications share
 * (New, Save, Undo, Configure Shortcuts, About, ...), each with a fixed
 * object name, text, theme icon and default shortcuts.
 *
 * Creating a standard action with a ZActionCollection as parent registers it
 * in that collection under its standard name, with its default shortcuts set
 * through ZActionCollection::setDefaultShortcuts().
 */
namespace ZStandardAction
{
/**
 * Identifiers of the standard actions. The values are stable: documents,
 * configuration and other code refer to them by number.
 */
enum StandardAction {
    ActionNone = 0,

    // File menu
    New = 1,
    Open,
    OpenRecent,
    Save,
    SaveAs,
    Revert,
    Close,
    Print,
    PrintPreview,
    Mail,
    Quit,

    // Edit menu
    Undo = 12,
    Redo = 13,
    Cut,
    Copy,
    Paste,
    SelectAll,
    Deselect,
    Find,
    FindNext,
    FindPrev,
    Replace,

    // View menu
    ActualSize = 23,
    FitToPage,
    FitToWidth,
    FitToHeight,
    ZoomIn,
    ZoomOut,
    Zoom,
    Redisplay,

    // Go menu
    Up = 31,
    Back,
    Forward,
    Home,
    Prior,
    Next,
    Goto,
    GotoPage,
    GotoLine,
    FirstPage,
    LastPage,
    DocumentBack,
    DocumentForward,

    // Bookmarks and tools
    AddBookmark = 44,
    EditBookmarks,
    Spelling,

    // Settings menu
    ShowMenubar = 47,
    ShowToolbar = 48,
    ShowStatusbar = 49,
    SaveOptions = 50,
    KeyBindings = 51,
    Preferences = 52,
    ConfigureToolbars = 53,

    // Help menu
    Help = 54,
    HelpContents,
    WhatsThis,
    TipofDay,
    ReportBug,
    SwitchApplicationLanguage,
    AboutApp,
    AboutVesko,

    // Later additions, appended to keep the numbers above stable
    ConfigureNotifications = 62,
    FullScreen,
    Clear,
    Donate,
    SaveAll,
    CloseAll,
    RevertAll,
    DeleteFile,
    RenameFile,
    MoveToTrash,

    ActionsEnd
};

/**
 * Creates the standard action @p id with @p parent. When @p receiver and
 * @p slot are given, the action's triggered(bool) signal (toggled(bool) for
 * checkable actions) is connected to that slot by name. When @p parent is a
 * ZActionCollection the action is registered there under name(id).
 * Returns null for ActionNone or an unknown id.
 */
ZVELM_EXPORT QAction *create(StandardAction id, const QObject *receiver, const char *slot, QObject *parent);

/**
 * Creates the standard action without connecting it; registers it in the
 * collection when @p parent is one.
 */
ZVELM_EXPORT QAction *_z_createInternal(StandardAction id, QObject *parent);

/**
 * The object name of the standard action (for instance "file_save"), or
 * null for an unknown id.
 */
ZVELM_EXPORT const char *name(StandardAction id);

/**
 * Every identifier of the catalogue, in ascending order.
 */
ZVELM_EXPORT QList<StandardAction> actionIds();

/**
 * The identifier whose standard name is @p name, or ActionNone.
 */
ZVELM_EXPORT StandardAction idForName(const QString &name);

/**
 * Creates the standard action and connects it to a functor or a
 * pointer-to-member slot of @p receiver.
 */
template<class Receiver, class Func>
inline QAction *create(StandardAction id, const Receiver *receiver, Func slot, QObject *parent,
    typename std::enable_if<!std::is_convertible<Func, const char *>::value>::type * = nullptr)
{
    QAction *action = _z_createInternal(id, parent);
    if (action && receiver) {
        if (action->isCheckable()) {
            QObject::connect(action, &QAction::toggled, receiver, slot);
        } else {
            QObject::connect(action, &QAction::triggered, receiver, slot);
        }
    }
    return action;
}

/** Creates a new document. */
ZVELM_EXPORT QAction *openNew(const QObject *receiver, const char *slot, QObject *parent);
/** Opens an existing file. */
ZVELM_EXPORT QAction *open(const QObject *receiver, const char *slot, QObject *parent);
/** Opens a recently used file (a plain action; the list itself is the application's). */
ZVELM_EXPORT QAction *openRecent(const QObject *receiver, const char *slot, QObject *parent);
/** Saves the current document. */
ZVELM_EXPORT QAction *save(const QObject *receiver, const char *slot, QObject *parent);
/** Saves the current document under a new name. */
ZVELM_EXPORT QAction *saveAs(const QObject *receiver, const char *slot, QObject *parent);
/** Saves all documents. */
ZVELM_EXPORT QAction *saveAll(const QObject *receiver, const char *slot, QObject *parent);
/** Reverts the current document to its last saved state. */
ZVELM_EXPORT QAction *revert(const QObject *receiver, const char *slot, QObject *parent);
/** Closes the current document. */
ZVELM_EXPORT QAction *close(const QObject *receiver, const char *slot, QObject *parent);
/** Closes all documents. */
ZVELM_EXPORT QAction *closeAll(const QObject *receiver, const char *slot, QObject *parent);
/** Prints the current document. */
ZVELM_EXPORT QAction *print(const QObject *receiver, const char *slot, QObject *parent);
/** Shows a print preview. */
ZVELM_EXPORT QAction *printPreview(const QObject *receiver, const char *slot, QObject *parent);
/** Sends the current document by mail. */
ZVELM_EXPORT QAction *mail(const QObject *receiver, const char *slot, QObject *parent);
/** Quits the application. */
ZVELM_EXPORT QAction *quit(const QObject *receiver, const char *slot, QObject *parent);
/** Undoes the last operation. */
ZVELM_EXPORT QAction *undo(const QObject *receiver, const char *slot, QObject *parent);
/** Redoes the last undone operation. */
ZVELM_EXPORT QAction *redo(const QObject *receiver, const char *slot, QObject *parent);
/** Cuts the selection to the clipboard. */
ZVELM_EXPORT QAction *cut(const QObject *receiver, const char *slot, QObject *parent);
/** Copies the selection to the clipboard. */
ZVELM_EXPORT QAction *copy(const QObject *receiver, const char *slot, QObject *parent);
/** Pastes the clipboard. */
ZVELM_EXPORT QAction *paste(const QObject *receiver, const char *slot, QObject *parent);
/** Clears the selection or the content. */
ZVELM_EXPORT QAction *clear(const QObject *receiver, const char *slot, QObject *parent);
/** Selects everything. */
ZVELM_EXPORT QAction *selectAll(const QObject *receiver, const char *slot, QObject *parent);
/** Clears the selection. */
ZVELM_EXPORT QAction *deselect(const QObject *receiver, const char *slot, QObject *parent);
/** Finds text. */
ZVELM_EXPORT QAction *find(const QObject *receiver, const char *slot, QObject *parent);
/** Finds the next match. */
ZVELM_EXPORT QAction *findNext(const QObject *receiver, const char *slot, QObject *parent);
/** Finds the previous match. */
ZVELM_EXPORT QAction *findPrev(const QObject *receiver, const char *slot, QObject *parent);
/** Finds and replaces text. */
ZVELM_EXPORT QAction *replace(const QObject *receiver, const char *slot, QObject *parent);
/** Shows the document at its actual size. */
ZVELM_EXPORT QAction *actualSize(const QObject *receiver, const char *slot, QObject *parent);
/** Fits the page into the view. */
ZVELM_EXPORT QAction *fitToPage(const QObject *receiver, const char *slot, QObject *parent);
/** Fits the page width into the view. */
ZVELM_EXPORT QAction *fitToWidth(const QObject *receiver, const char *slot, QObject *parent);
/** Fits the page height into the view. */
ZVELM_EXPORT QAction *fitToHeight(const QObject *receiver, const char *slot, QObject *parent);
/** Zooms in. */
ZVELM_EXPORT QAction *zoomIn(const QObject *receiver, const char *slot, QObject *parent);
/** Zooms out. */
ZVELM_EXPORT QAction *zoomOut(const QObject *receiver, const char *slot, QObject *parent);
/** Chooses a zoom factor. */
ZVELM_EXPORT QAction *zoom(const QObject *receiver, const char *slot, QObject *parent);
/** Redisplays the document. */
ZVELM_EXPORT QAction *redisplay(const QObject *receiver, const char *slot, QObject *parent);
/** Goes up one level. */
ZVELM_EXPORT QAction *up(const QObject *receiver, const char *slot, QObject *parent);
/** Goes back in the history. */
ZVELM_EXPORT QAction *back(const QObject *receiver, const char *slot, QObject *parent);
/** Goes forward in the history. */
ZVELM_EXPORT QAction *forward(const QObject *receiver, const char *slot, QObject *parent);
/** Goes to the start. */
ZVELM_EXPORT QAction *home(const QObject *receiver, const char *slot, QObject *parent);
/** Goes to the previous page. */
ZVELM_EXPORT QAction *prior(const QObject *receiver, const char *slot, QObject *parent);
/** Goes to the next page. */
ZVELM_EXPORT QAction *next(const QObject *receiver, const char *slot, QObject *parent);
/** Goes to a location. */
ZVELM_EXPORT QAction *goTo(const QObject *receiver, const char *slot, QObject *parent);
/** Goes to a page. */
ZVELM_EXPORT QAction *gotoPage(const QObject *receiver, const char *slot, QObject *parent);
/** Goes to a line. */
ZVELM_EXPORT QAction *gotoLine(const QObject *receiver, const char *slot, QObject *parent);
/** Goes to the first page. */
ZVELM_EXPORT QAction *firstPage(const QObject *receiver, const char *slot, QObject *parent);
/** Goes to the last page. */
ZVELM_EXPORT QAction *lastPage(const QObject *receiver, const char *slot, QObject *parent);
/** Goes back to the previous document. */
ZVELM_EXPORT QAction *documentBack(const QObject *receiver, const char *slot, QObject *parent);
/** Goes forward to the next document. */
ZVELM_EXPORT QAction *documentForward(const QObject *receiver, const char *slot, QObject *parent);
/** Adds a bookmark. */
ZVELM_EXPORT QAction *addBookmark(const QObject *receiver, const char *slot, QObject *parent);
/** Edits the bookmarks. */
ZVELM_EXPORT QAction *editBookmarks(const QObject *receiver, const char *slot, QObject *parent);
/** Checks the spelling. */
ZVELM_EXPORT QAction *spelling(const QObject *receiver, const char *slot, QObject *parent);
/** Shows or hides the menu bar (checkable; the slot receives the checked state). */
ZVELM_EXPORT QAction *showMenubar(const QObject *receiver, const char *slot, QObject *parent);
/** Shows or hides the toolbar (checkable). */
ZVELM_EXPORT QAction *showToolbar(const QObject *receiver, const char *slot, QObject *parent);
/** Shows or hides the status bar (checkable). */
ZVELM_EXPORT QAction *showStatusbar(const QObject *receiver, const char *slot, QObject *parent);
/** Switches full-screen mode (checkable). */
ZVELM_EXPORT QAction *fullScreen(const QObject *receiver, const char *slot, QObject *parent);
/** Saves the options. */
ZVELM_EXPORT QAction *saveOptions(const QObject *receiver, const char *slot, QObject *parent);
/** Opens the keyboard shortcut configuration. */
ZVELM_EXPORT QAction *keyBindings(const QObject *receiver, const char *slot, QObject *parent);
/** Opens the application's settings. */
ZVELM_EXPORT QAction *preferences(const QObject *receiver, const char *slot, QObject *parent);
/** Opens the toolbar editor. */
ZVELM_EXPORT QAction *configureToolbars(const QObject *receiver, const char *slot, QObject *parent);
/** Opens the notification configuration. */
ZVELM_EXPORT QAction *configureNotifications(const QObject *receiver, const char *slot, QObject *parent);
/** Opens the help. */
ZVELM_EXPORT QAction *help(const QObject *receiver, const char *slot, QObject *parent);
/** Opens the application's handbook. */
ZVELM_EXPORT QAction *helpContents(const QObject *receiver, const char *slot, QObject *parent);
/** Enters what's-this mode. */
ZVELM_EXPORT QAction *whatsThis(const QObject *receiver, const char *slot, QObject *parent);
/** Shows the tip of the day. */
ZVELM_EXPORT QAction *tipOfDay(const QObject *receiver, const char *slot, QObject *parent);
/** Opens the bug report dialog. */
ZVELM_EXPORT QAction *reportBug(const QObject *receiver, const char *slot, QObject *parent);
/** Opens the application language dialog. */
ZVELM_EXPORT QAction *switchApplicationLanguage(const QObject *receiver, const char *slot, QObject *parent);
/** Shows the about-application dialog. */
ZVELM_EXPORT QAction *aboutApp(const QObject *receiver, const char *slot, QObject *parent);
/** Shows the about-the-maker dialog. */
ZVELM_EXPORT QAction *aboutVesko(const QObject *receiver, const char *slot, QObject *parent);
/** Opens the donation page. */
ZVELM_EXPORT QAction *donate(const QObject *receiver, const char *slot, QObject *parent);
/** Deletes the current file. */
ZVELM_EXPORT QAction *deleteFile(const QObject *receiver, const char *slot, QObject *parent);
/** Renames the current file. */
ZVELM_EXPORT QAction *renameFile(const QObject *receiver, const char *slot, QObject *parent);
/** Moves the current file to the trash. */
ZVELM_EXPORT QAction *moveToTrash(const QObject *receiver, const char *slot, QObject *parent);
} // namespace ZStandardAction

#endif

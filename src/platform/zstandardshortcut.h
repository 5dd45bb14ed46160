#ifndef ZSTANDARDSHORTCUT_H
#define ZSTANDARDSHORTCUT_H

#include <zvelm_export.h>

#include <QKeySequence>
#include <QList>
#include <QString>

/** The desktop's standard shortcuts: an identifier, a label and default key sequences each. */
namespace ZStandardShortcut
{
/** Identifiers of the standard shortcuts; the values are stable. */
enum StandardShortcut {
    AccelNone = 0,
    // file
    Open,
    New,
    Close,
    Save,
    // printing
    Print,
    Quit,
    // edit
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    PasteSelection,
    SelectAll,
    Deselect,
    DeleteWordBack,
    DeleteWordForward,
    Find,
    FindNext,
    FindPrev,
    Replace,
    // navigation
    Home,
    Begin,
    End,
    Prior,
    Next,
    Up,
    Back,
    Forward,
    Reload,
    BeginningOfLine,
    EndOfLine,
    GotoLine,
    BackwardWord,
    ForwardWord,
    AddBookmark,
    ZoomIn,
    ZoomOut,
    FullScreen,
    ShowMenubar,
    TabNext,
    TabPrev,
    // help
    Help,
    WhatsThis,
    // text completion
    TextCompletion,
    PrevCompletion,
    NextCompletion,
    SubstringCompletion,
    RotateUp,
    RotateDown,
    OpenRecent,
    SaveAs,
    Revert,
    PrintPreview,
    Mail,
    Clear,
    ActualSize,
    FitToPage,
    FitToWidth,
    FitToHeight,
    Zoom,
    Goto,
    GotoPage,
    DocumentBack,
    DocumentForward,
    EditBookmarks,
    Spelling,
    ShowToolbar, // = 67
    ShowStatusbar,
    KeyBindings,
    Preferences,
    ConfigureToolbars,
    ConfigureNotifications,
    TipofDay,
    ReportBug,
    SwitchApplicationLanguage,
    AboutApp,
    AboutMaker,
    DeleteFile,
    RenameFile,
    MoveToTrash,
    Donate,
    ShowHideHiddenFiles,
    CreateFolder,
    OpenMainMenu,
    OpenContextMenu,
    StandardShortcutCount, ///< not a shortcut: the number of identifiers
    HelpContents = Help
};

/** The key sequences of @p id; empty for AccelNone and unknown identifiers. */
ZVELM_EXPORT QList<QKeySequence> shortcut(StandardShortcut id);
/** The translated user-visible name of @p id (an empty text for AccelNone). */
ZVELM_EXPORT QString label(StandardShortcut id);
/** The name under which @p id is stored ("Undo", "ShowToolbar", …). */
ZVELM_EXPORT QString name(StandardShortcut id);
/** The identifier of the standard shortcut that uses @p keySeq, or AccelNone. */
ZVELM_EXPORT StandardShortcut find(const QKeySequence &keySeq);
/** The identifier stored under @p name, or AccelNone. */
ZVELM_EXPORT StandardShortcut findByName(const QString &name);

ZVELM_EXPORT QList<QKeySequence> open();
ZVELM_EXPORT QList<QKeySequence> openNew();
ZVELM_EXPORT QList<QKeySequence> close();
ZVELM_EXPORT QList<QKeySequence> save();
ZVELM_EXPORT QList<QKeySequence> print();
ZVELM_EXPORT QList<QKeySequence> quit();
ZVELM_EXPORT QList<QKeySequence> undo();
ZVELM_EXPORT QList<QKeySequence> redo();
ZVELM_EXPORT QList<QKeySequence> cut();
ZVELM_EXPORT QList<QKeySequence> copy();
ZVELM_EXPORT QList<QKeySequence> paste();
ZVELM_EXPORT QList<QKeySequence> selectAll();
ZVELM_EXPORT QList<QKeySequence> find();
ZVELM_EXPORT QList<QKeySequence> findNext();
ZVELM_EXPORT QList<QKeySequence> zoomIn();
ZVELM_EXPORT QList<QKeySequence> zoomOut();
ZVELM_EXPORT QList<QKeySequence> help();
ZVELM_EXPORT QList<QKeySequence> whatsThis();
} // namespace ZStandardShortcut

#endif

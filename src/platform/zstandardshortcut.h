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

/// The shortcuts of "Open".
ZVELM_EXPORT QList<QKeySequence> open();
/// The shortcuts of "New".
ZVELM_EXPORT QList<QKeySequence> openNew();
/// The shortcuts of "Close".
ZVELM_EXPORT QList<QKeySequence> close();
/// The shortcuts of "Save".
ZVELM_EXPORT QList<QKeySequence> save();
/// The shortcuts of "Print".
ZVELM_EXPORT QList<QKeySequence> print();
/// The shortcuts of "Quit".
ZVELM_EXPORT QList<QKeySequence> quit();
/// The shortcuts of "Undo".
ZVELM_EXPORT QList<QKeySequence> undo();
/// The shortcuts of "Redo".
ZVELM_EXPORT QList<QKeySequence> redo();
/// The shortcuts of "Cut".
ZVELM_EXPORT QList<QKeySequence> cut();
/// The shortcuts of "Copy".
ZVELM_EXPORT QList<QKeySequence> copy();
/// The shortcuts of "Paste".
ZVELM_EXPORT QList<QKeySequence> paste();
/// The shortcuts of "Select All".
ZVELM_EXPORT QList<QKeySequence> selectAll();
/// The shortcuts of "Find".
ZVELM_EXPORT QList<QKeySequence> find();
/// The shortcuts of "Find Next".
ZVELM_EXPORT QList<QKeySequence> findNext();
/// The shortcuts of "Zoom In".
ZVELM_EXPORT QList<QKeySequence> zoomIn();
/// The shortcuts of "Zoom Out".
ZVELM_EXPORT QList<QKeySequence> zoomOut();
/// The shortcuts of "Help".
ZVELM_EXPORT QList<QKeySequence> help();
/// The shortcuts of "What's This".
ZVELM_EXPORT QList<QKeySequence> whatsThis();
} // namespace ZStandardShortcut

#endif

/*
 * Maps standard shortcut identifiers to names, translated labels and key sequences. A constant
 * table, indexed by identifier, supplies the built-in values. The first request for key sequences
 * combines it with the user's configuration and caches the parsed lists for the rest of the
 * process. Names and labels come straight from the constant table, so asking for them does not
 * read the configuration. The reverse lookups scan identifiers in ascending order and answer
 * AccelNone when nothing matches.
 */
#include "zstandardshortcut.h"
#include "zconfig.h"
#include "zconfiggroup.h"
#include "zlocalizedstring.h"

#include <QHash>

// Stops the build if an identifier is added or removed ahead of ShowToolbar, which would shift the
// value of those after it. Changes behind ShowToolbar are not caught here, so new identifiers
// belong at the end, just before StandardShortcutCount.
static_assert(ZStandardShortcut::ShowToolbar == 67, "standard shortcut identifiers are stable");

namespace
{
// One row of the constant table. The texts are string literals, so rows own nothing and pointers
// to them stay valid for the whole run.
struct Entry
{
    ZStandardShortcut::StandardShortcut id;
    // The key in the configuration and the text findByName() compares. It need not equal the
    // identifier: TabNext is stored as "Activate Next Tab". Renaming one would lose the
    // replacement a user has stored under the old name.
    const char *name;
    const char *label; // translated in the context "@action"
    const char *keys; // portable text, "; " between alternatives
};

// clang-format off
const Entry s_entries[] = {
    {ZStandardShortcut::AccelNone, "", "", ""},
    {ZStandardShortcut::Open, "Open", "Open", "Ctrl+O"},
    {ZStandardShortcut::New, "New", "New", "Ctrl+N"},
    {ZStandardShortcut::Close, "Close", "Close", "Ctrl+W"},
    {ZStandardShortcut::Save, "Save", "Save", "Ctrl+S"},
    {ZStandardShortcut::Print, "Print", "Print", "Ctrl+P"},
    {ZStandardShortcut::Quit, "Quit", "Quit", "Ctrl+Q"},
    {ZStandardShortcut::Undo, "Undo", "Undo", "Ctrl+Z"},
    {ZStandardShortcut::Redo, "Redo", "Redo", "Ctrl+Shift+Z"},
    {ZStandardShortcut::Cut, "Cut", "Cut", "Ctrl+X"},
    {ZStandardShortcut::Copy, "Copy", "Copy", "Ctrl+C; Ctrl+Ins"},
    {ZStandardShortcut::Paste, "Paste", "Paste", "Ctrl+V; Shift+Ins"},
    {ZStandardShortcut::PasteSelection, "Paste Selection", "Paste Selection", "Ctrl+Shift+Ins"},
    {ZStandardShortcut::SelectAll, "SelectAll", "Select All", "Ctrl+A"},
    {ZStandardShortcut::Deselect, "Deselect", "Deselect", "Ctrl+Shift+A"},
    {ZStandardShortcut::DeleteWordBack, "DeleteWordBack", "Delete Word Backwards", "Ctrl+Backspace"},
    {ZStandardShortcut::DeleteWordForward, "DeleteWordForward", "Delete Word Forward", "Ctrl+Del"},
    {ZStandardShortcut::Find, "Find", "Find", "Ctrl+F"},
    {ZStandardShortcut::FindNext, "FindNext", "Find Next", "F3"},
    {ZStandardShortcut::FindPrev, "FindPrev", "Find Previous", "Shift+F3"},
    {ZStandardShortcut::Replace, "Replace", "Replace", "Ctrl+R"},
    {ZStandardShortcut::Home, "Home", "Home", "Alt+Home; Home Page"},
    {ZStandardShortcut::Begin, "Begin", "Begin", "Ctrl+Home"},
    {ZStandardShortcut::End, "End", "End", "Ctrl+End"},
    {ZStandardShortcut::Prior, "Prior", "Prior", "PgUp"},
    {ZStandardShortcut::Next, "Next", "Next", "PgDown"},
    {ZStandardShortcut::Up, "Up", "Up", "Alt+Up"},
    {ZStandardShortcut::Back, "Back", "Back", "Alt+Left; Back"},
    {ZStandardShortcut::Forward, "Forward", "Forward", "Alt+Right; Forward"},
    {ZStandardShortcut::Reload, "Reload", "Reload", "F5; Refresh"},
    {ZStandardShortcut::BeginningOfLine, "BeginningOfLine", "Beginning of Line", "Home"},
    {ZStandardShortcut::EndOfLine, "EndOfLine", "End of Line", "End"},
    {ZStandardShortcut::GotoLine, "GotoLine", "Go to Line", "Ctrl+G"},
    {ZStandardShortcut::BackwardWord, "BackwardWord", "Backward Word", "Ctrl+Left"},
    {ZStandardShortcut::ForwardWord, "ForwardWord", "Forward Word", "Ctrl+Right"},
    {ZStandardShortcut::AddBookmark, "AddBookmark", "Add Bookmark", "Ctrl+B"},
    {ZStandardShortcut::ZoomIn, "ZoomIn", "Zoom In", "Ctrl++; Ctrl+="},
    {ZStandardShortcut::ZoomOut, "ZoomOut", "Zoom Out", "Ctrl+-; Ctrl+_"},
    {ZStandardShortcut::FullScreen, "FullScreen", "Full Screen Mode", "Ctrl+Shift+F"},
    {ZStandardShortcut::ShowMenubar, "ShowMenubar", "Show Menu Bar", "Ctrl+M"},
    {ZStandardShortcut::TabNext, "Activate Next Tab", "Activate Next Tab", "Ctrl+PgDown; Ctrl+]"},
    {ZStandardShortcut::TabPrev, "Activate Previous Tab", "Activate Previous Tab", "Ctrl+PgUp; Ctrl+["},
    {ZStandardShortcut::Help, "Help", "Help", "F1"},
    {ZStandardShortcut::WhatsThis, "WhatsThis", "What's This", "Shift+F1"},
    {ZStandardShortcut::TextCompletion, "TextCompletion", "Text Completion", "Ctrl+E"},
    {ZStandardShortcut::PrevCompletion, "PrevCompletion", "Previous Completion Match", "Ctrl+Up"},
    {ZStandardShortcut::NextCompletion, "NextCompletion", "Next Completion Match", "Ctrl+Down"},
    {ZStandardShortcut::SubstringCompletion, "SubstringCompletion", "Substring Completion", "Ctrl+T"},
    {ZStandardShortcut::RotateUp, "RotateUp", "Previous Item in List", "Up"},
    {ZStandardShortcut::RotateDown, "RotateDown", "Next Item in List", "Down"},
    {ZStandardShortcut::OpenRecent, "OpenRecent", "Open Recent", ""},
    {ZStandardShortcut::SaveAs, "SaveAs", "Save As", "Ctrl+Shift+S"},
    {ZStandardShortcut::Revert, "Revert", "Revert", ""},
    {ZStandardShortcut::PrintPreview, "PrintPreview", "Print Preview", ""},
    {ZStandardShortcut::Mail, "Mail", "Mail", ""},
    {ZStandardShortcut::Clear, "Clear", "Clear", ""},
    {ZStandardShortcut::ActualSize, "ActualSize", "Zoom to Actual Size", "Ctrl+0"},
    {ZStandardShortcut::FitToPage, "FitToPage", "Fit To Page", ""},
    {ZStandardShortcut::FitToWidth, "FitToWidth", "Fit To Width", ""},
    {ZStandardShortcut::FitToHeight, "FitToHeight", "Fit To Height", ""},
    {ZStandardShortcut::Zoom, "Zoom", "Zoom", ""},
    {ZStandardShortcut::Goto, "Goto", "Goto", ""},
    {ZStandardShortcut::GotoPage, "GotoPage", "Goto Page", ""},
    {ZStandardShortcut::DocumentBack, "DocumentBack", "Document Back", "Alt+Shift+Left"},
    {ZStandardShortcut::DocumentForward, "DocumentForward", "Document Forward", "Alt+Shift+Right"},
    {ZStandardShortcut::EditBookmarks, "EditBookmarks", "Edit Bookmarks", ""},
    {ZStandardShortcut::Spelling, "Spelling", "Spelling", ""},
    {ZStandardShortcut::ShowToolbar, "ShowToolbar", "Show Toolbar", ""},
    {ZStandardShortcut::ShowStatusbar, "ShowStatusbar", "Show Statusbar", ""},
    {ZStandardShortcut::KeyBindings, "KeyBindings", "Key Bindings", "Ctrl+Alt+,"},
    {ZStandardShortcut::Preferences, "Preferences", "Configure Application", "Ctrl+Shift+,"},
    {ZStandardShortcut::ConfigureToolbars, "ConfigureToolbars", "Configure Toolbars", ""},
    {ZStandardShortcut::ConfigureNotifications, "ConfigureNotifications", "Configure Notifications", ""},
    {ZStandardShortcut::TipofDay, "TipofDay", "Tip of the Day", ""},
    {ZStandardShortcut::ReportBug, "ReportBug", "Report Bug", ""},
    {ZStandardShortcut::SwitchApplicationLanguage, "SwitchApplicationLanguage", "Configure Language", ""},
    {ZStandardShortcut::AboutApp, "AboutApp", "About Application", ""},
    {ZStandardShortcut::AboutMaker, "AboutMaker", "About the Desktop", ""},
    {ZStandardShortcut::DeleteFile, "DeleteFile", "Delete", "Shift+Del"},
    {ZStandardShortcut::RenameFile, "RenameFile", "Rename", "F2"},
    {ZStandardShortcut::MoveToTrash, "MoveToTrash", "Move to Trash", "Del"},
    {ZStandardShortcut::Donate, "Donate", "Donate", ""},
    {ZStandardShortcut::ShowHideHiddenFiles, "ShowHideHiddenFiles", "Show/Hide Hidden Files", "Ctrl+H; Alt+."},
    {ZStandardShortcut::CreateFolder, "CreateFolder", "Create Folder", "F10"},
    {ZStandardShortcut::OpenMainMenu, "OpenMainMenu", "Open Main Menu", ""},
    {ZStandardShortcut::OpenContextMenu, "OpenContextMenu", "Open Context Menu", "Menu; Shift+F10"},
};
// clang-format on
static_assert(sizeof(s_entries) / sizeof(s_entries[0]) == ZStandardShortcut::StandardShortcutCount,
    "one entry per identifier, in order");

// Finds a row by position, so row n has to describe identifier n: Open is 1 and selects the second
// row, behind the one for AccelNone. The assertion on the table checks the number of rows but not
// their order, so a swapped pair would compile and return the wrong texts and keys.
const Entry *entry(ZStandardShortcut::StandardShortcut id)
{
    // Also covers integers cast to the enum. Callers must expect a null pointer for AccelNone and
    // for anything outside the table.
    if (id <= ZStandardShortcut::AccelNone || id >= ZStandardShortcut::StandardShortcutCount) {
        return nullptr;
    }
    return &s_entries[id];
}

// The user may replace a default in group "Shortcuts" of the global file.
QHash<int, QList<QKeySequence>> &table()
{
    static QHash<int, QList<QKeySequence>> t;
    // The table is filled on first use and not refreshed, so a change to the stored shortcuts
    // takes effect when the process is next started.
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        const ZConfig globals(QStringLiteral("zvelmglobals"), ZConfig::CascadeConfig);
        const ZConfigGroup group = globals.group("Shortcuts");
        // Starts behind AccelNone, which therefore has no list and cannot be found by a key
        // sequence.
        for (int i = 1; i < ZStandardShortcut::StandardShortcutCount; ++i) {
            const Entry &e = s_entries[i];
            // A stored value replaces the whole default, it is not merged with it: if the user
            // stores "Ctrl+Y" for "Copy", both Ctrl+C and Ctrl+Ins stop being its shortcuts.
            const QString keys = group.readEntry(QString::fromLatin1(e.name), QString::fromLatin1(e.keys));
            QList<QKeySequence> list;
            // The space belongs to the separator, so a semicolon can itself be a key: "Ctrl+;; F3"
            // splits into "Ctrl+;" and "F3". A default of "" yields no parts and so an empty list.
            for (const QString &part : keys.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
                const QKeySequence seq = QKeySequence::fromString(part, QKeySequence::PortableText);
                bool valid = !seq.isEmpty();
                // A sequence can consist of several key combinations pressed in turn, and one bad
                // combination rejects it all. The modifiers are masked off first, because Ctrl
                // plus an unknown key would not compare equal to Key_unknown. The other
                // alternatives of the same shortcut are kept.
                for (int k = 0; valid && k < seq.count(); ++k) {
                    valid = (seq[k] & ~Qt::KeyboardModifierMask) != Qt::Key_unknown && seq[k] != 0;
                }
                if (valid) {
                    list.append(seq); // an unreadable sequence would match nothing anyway
                }
            }
            t.insert(i, list);
        }
    }
    return t;
}
} // namespace

// The entry() call serves as the range check, so an invalid identifier does not trigger loading.
// The sequences come in the order in which they are written, for Copy by default Ctrl+C before
// Ctrl+Ins.
QList<QKeySequence> ZStandardShortcut::shortcut(StandardShortcut id)
{
    return entry(id) ? table().value(id) : QList<QKeySequence>();
}

// The row holds the English source text, and the translation is looked up on each call instead of
// being cached with the keys.
QString ZStandardShortcut::label(StandardShortcut id)
{
    const Entry *e = entry(id);
    return e ? zi18ndc("zvelm5", "@action", e->label).toString() : QString();
}

// Gives the untranslated name, which findByName() turns back into the same identifier.
QString ZStandardShortcut::name(StandardShortcut id)
{
    const Entry *e = entry(id);
    return e ? QString::fromLatin1(e->name) : QString();
}

// Compares whole sequences, so the first part of a multi-step shortcut does not match. With the
// defaults, Ctrl+Ins gives Copy through its second alternative. If two shortcuts share a sequence,
// the lower identifier wins: when the user also assigns Ctrl+O to Save (4), the answer remains
// Open (1).
ZStandardShortcut::StandardShortcut ZStandardShortcut::find(const QKeySequence &keySeq)
{
    // The lists hold no empty sequences, so a search could not succeed; returning here also avoids
    // loading the configuration.
    if (keySeq.isEmpty()) {
        return AccelNone;
    }
    for (int i = 1; i < StandardShortcutCount; ++i) {
        if (table().value(i).contains(keySeq)) {
            return StandardShortcut(i);
        }
    }
    return AccelNone;
}

// The match is exact and case-sensitive, and it is made against the stored name, not the label:
// "SelectAll" is found, "Select All" is not.
ZStandardShortcut::StandardShortcut ZStandardShortcut::findByName(const QString &name)
{
    for (int i = 1; i < StandardShortcutCount; ++i) {
        if (name == QLatin1String(s_entries[i].name)) {
            return StandardShortcut(i);
        }
    }
    return AccelNone;
}

// clang-format off
QList<QKeySequence> ZStandardShortcut::open() { return shortcut(Open); }
// These shorthands go through shortcut(), so they return the user's replacement where one is
// stored, and the first one called loads the table.
QList<QKeySequence> ZStandardShortcut::openNew() { return shortcut(New); }
QList<QKeySequence> ZStandardShortcut::close() { return shortcut(Close); }
QList<QKeySequence> ZStandardShortcut::save() { return shortcut(Save); }
QList<QKeySequence> ZStandardShortcut::print() { return shortcut(Print); }
QList<QKeySequence> ZStandardShortcut::quit() { return shortcut(Quit); }
QList<QKeySequence> ZStandardShortcut::undo() { return shortcut(Undo); }
QList<QKeySequence> ZStandardShortcut::redo() { return shortcut(Redo); }
QList<QKeySequence> ZStandardShortcut::cut() { return shortcut(Cut); }
QList<QKeySequence> ZStandardShortcut::copy() { return shortcut(Copy); }
QList<QKeySequence> ZStandardShortcut::paste() { return shortcut(Paste); }
QList<QKeySequence> ZStandardShortcut::selectAll() { return shortcut(SelectAll); }
// Without an argument this returns the keys of the Find action; the overload taking a key sequence
// does the reverse lookup.
QList<QKeySequence> ZStandardShortcut::find() { return shortcut(Find); }
QList<QKeySequence> ZStandardShortcut::findNext() { return shortcut(FindNext); }
QList<QKeySequence> ZStandardShortcut::zoomIn() { return shortcut(ZoomIn); }
QList<QKeySequence> ZStandardShortcut::zoomOut() { return shortcut(ZoomOut); }
QList<QKeySequence> ZStandardShortcut::help() { return shortcut(Help); }
QList<QKeySequence> ZStandardShortcut::whatsThis() { return shortcut(WhatsThis); }
// clang-format on

#ifndef ZSTANDARDGUIITEM_H
#define ZSTANDARDGUIITEM_H

#include <zguiitem.h>
#include <zvelm_export.h>

/**
 * The standard buttons of the library's dialogs, translated, with their
 * accelerator markers, theme icons and tooltips, so that every dialog shows
 * "OK", "Cancel" and the others the same way.
 */
namespace ZStandardGuiItem
{
/// Identifiers of the standard items, for code that picks one at run time.
enum StandardItem {
    None = 0,
    Ok,
    Cancel,
    Apply,
    Close,
    Defaults,
    Reset,
    Continue,
    Discard,
    Save,
    SaveAs,
    DontSave,
    Delete,
    Print,
    Help,
    Clear,
    Find,
    Configure,
    Test,
    Back,
    Forward,
    Overwrite,
    Properties,
    Remove,
    Add,
    Insert,
    Quit,
    Stop,
    CloseWindow,
    CloseDocument,
};

/// The item for an identifier; an empty item for None or an unknown value.
ZVELM_EXPORT ZGuiItem guiItem(StandardItem item);

/// The "OK" button.
ZVELM_EXPORT ZGuiItem ok();
/// The "Cancel" button.
ZVELM_EXPORT ZGuiItem cancel();
/// The "Apply" button.
ZVELM_EXPORT ZGuiItem apply();
/// The "Close" button.
ZVELM_EXPORT ZGuiItem close();
/// The "Defaults" button.
ZVELM_EXPORT ZGuiItem defaults();
/// The "Reset" button.
ZVELM_EXPORT ZGuiItem reset();
/// "Continue" (named cont because "continue" is a keyword).
ZVELM_EXPORT ZGuiItem cont();
/// The "Discard" button.
ZVELM_EXPORT ZGuiItem discard();
/// The "Save" button.
ZVELM_EXPORT ZGuiItem save();
/// The "Save As" button.
ZVELM_EXPORT ZGuiItem saveAs();
/// The "Don't Save" button.
ZVELM_EXPORT ZGuiItem dontSave();
/// "Delete" (named del because "delete" is a keyword).
ZVELM_EXPORT ZGuiItem del();
/// The "Print" button.
ZVELM_EXPORT ZGuiItem print();
/// The "Help" button.
ZVELM_EXPORT ZGuiItem help();
/// The "Clear" button.
ZVELM_EXPORT ZGuiItem clear();
/// The "Find" button.
ZVELM_EXPORT ZGuiItem find();
/// The "Configure" button.
ZVELM_EXPORT ZGuiItem configure();
/// The "Test" button.
ZVELM_EXPORT ZGuiItem test();
/// The "Back" button.
ZVELM_EXPORT ZGuiItem back();
/// The "Forward" button.
ZVELM_EXPORT ZGuiItem forward();
/// The "Overwrite" button.
ZVELM_EXPORT ZGuiItem overwrite();
/// The "Properties" button.
ZVELM_EXPORT ZGuiItem properties();
/// The "Remove" button.
ZVELM_EXPORT ZGuiItem remove();
/// The "Add" button.
ZVELM_EXPORT ZGuiItem add();
/// The "Insert" button.
ZVELM_EXPORT ZGuiItem insert();
/// The "Quit" button.
ZVELM_EXPORT ZGuiItem quit();
/// The "Stop" button.
ZVELM_EXPORT ZGuiItem stop();
/// The "Close Window" button.
ZVELM_EXPORT ZGuiItem closeWindow();
/// The "Close Document" button.
ZVELM_EXPORT ZGuiItem closeDocument();
} // namespace ZStandardGuiItem

#endif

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

ZVELM_EXPORT ZGuiItem ok();
ZVELM_EXPORT ZGuiItem cancel();
ZVELM_EXPORT ZGuiItem apply();
ZVELM_EXPORT ZGuiItem close();
ZVELM_EXPORT ZGuiItem defaults();
ZVELM_EXPORT ZGuiItem reset();
/// "Continue" (named cont because "continue" is a keyword).
ZVELM_EXPORT ZGuiItem cont();
ZVELM_EXPORT ZGuiItem discard();
ZVELM_EXPORT ZGuiItem save();
ZVELM_EXPORT ZGuiItem saveAs();
ZVELM_EXPORT ZGuiItem dontSave();
/// "Delete" (named del because "delete" is a keyword).
ZVELM_EXPORT ZGuiItem del();
ZVELM_EXPORT ZGuiItem print();
ZVELM_EXPORT ZGuiItem help();
ZVELM_EXPORT ZGuiItem clear();
ZVELM_EXPORT ZGuiItem find();
ZVELM_EXPORT ZGuiItem configure();
ZVELM_EXPORT ZGuiItem test();
ZVELM_EXPORT ZGuiItem back();
ZVELM_EXPORT ZGuiItem forward();
ZVELM_EXPORT ZGuiItem overwrite();
ZVELM_EXPORT ZGuiItem properties();
ZVELM_EXPORT ZGuiItem remove();
ZVELM_EXPORT ZGuiItem add();
ZVELM_EXPORT ZGuiItem insert();
ZVELM_EXPORT ZGuiItem quit();
ZVELM_EXPORT ZGuiItem stop();
ZVELM_EXPORT ZGuiItem closeWindow();
ZVELM_EXPORT ZGuiItem closeDocument();
} // namespace ZStandardGuiItem

#endif

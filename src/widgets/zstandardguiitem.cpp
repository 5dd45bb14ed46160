/*
 * Builds the label, icon name, tooltip and help text of the library's standard buttons. Callers
 * use a function such as ok() directly, or pass an identifier to guiItem(), which forwards to the
 * matching function. Each function creates a new ZGuiItem and returns it by value; nothing is
 * cached or shared here, so the texts go through tr() again at every call. The functions only
 * describe a button and carry out no action themselves.
 */
#include "zstandardguiitem.h"

#include <zlocalizedstring.h>

namespace
{
// Passes the fixed domain "zvelm5" with every text, so callers supply only a context and the
// English text. The context is part of the lookup: the same English word under two contexts can
// have two translations.
QString tr(const char *context, const char *text)
{
    return zi18ndc("zvelm5", context, text).toString();
}
} // namespace

namespace ZStandardGuiItem
{
// The switch has no default branch, so compilers that check enum switches can warn when a new
// StandardItem lacks a case. A new item needs an enumerator, a function and a case here.
ZGuiItem guiItem(StandardItem item)
{
    switch (item) {
    case Ok:
        return ok();
    case Cancel:
        return cancel();
    case Apply:
        return apply();
    case Close:
        return close();
    case Defaults:
        return defaults();
    case Reset:
        return reset();
    case Continue:
        return cont();
    case Discard:
        return discard();
    case Save:
        return save();
    case SaveAs:
        return saveAs();
    case DontSave:
        return dontSave();
    case Delete:
        return del();
    case Print:
        return print();
    case Help:
        return help();
    case Clear:
        return clear();
    case Find:
        return find();
    case Configure:
        return configure();
    case Test:
        return test();
    case Back:
        return back();
    case Forward:
        return forward();
    case Overwrite:
        return overwrite();
    case Properties:
        return properties();
    case Remove:
        return remove();
    case Add:
        return add();
    case Insert:
        return insert();
    case Quit:
        return quit();
    case Stop:
        return stop();
    case CloseWindow:
        return closeWindow();
    case CloseDocument:
        return closeDocument();
    // Listed although it does nothing, so that the switch names each enumerator.
    case None:
        break;
    }
    // Reached for None and also for an integer cast to StandardItem that matches no case.
    return ZGuiItem();
}

ZGuiItem ok()
{
    // The & marks the accelerator letter, here O. The icon is given by its theme name, which must
    // stay untranslated, hence no tr() around it.
    return ZGuiItem(tr("@action:button", "&OK"), QStringLiteral("dialog-ok"));
}

ZGuiItem cancel()
{
    return ZGuiItem(
        tr("@action:button", "&Cancel"), QStringLiteral("dialog-cancel"), tr("@info:tooltip", "Cancel operation"));
}

ZGuiItem apply()
{
    // The arguments are label, icon name, tooltip and the longer help text. The help text holds
    // markup and a line break inside the translatable string, so editing either changes the text
    // that translations are looked up by.
    return ZGuiItem(tr("@action:button", "&Apply"), QStringLiteral("dialog-ok-apply"),
        tr("@info:tooltip", "Apply changes"),
        tr("@info:whatsthis",
            "When you click <b>Apply</b>, the settings will be handed over to the program, but the "
            "dialog will not be closed.\nUse this to try different settings."));
}

ZGuiItem close()
{
    return ZGuiItem(tr("@action:button", "&Close"), QStringLiteral("window-close"),
        tr("@info:tooltip", "Close the current window or document"));
}

ZGuiItem defaults()
{
    // Goes back to default values, while reset() goes back to the last saved ones; the two are not
    // interchangeable.
    return ZGuiItem(tr("@action:button", "&Defaults"), QStringLiteral("document-revert"),
        tr("@info:tooltip", "Reset all items to their default values"));
}

ZGuiItem reset()
{
    return ZGuiItem(tr("@action:button", "&Reset"), QStringLiteral("edit-undo"),
        tr("@info:tooltip", "Reset all items to their last saved values"));
}

ZGuiItem cont()
{
    // The accelerator is O, not the C of cancel(), but it is the same letter as in ok() and
    // overwrite().
    return ZGuiItem(
        tr("@action:button", "C&ontinue"), QStringLiteral("arrow-right"), tr("@info:tooltip", "Continue operation"));
}

ZGuiItem discard()
{
    // Uses the same icon as del(), so only the texts tell the two apart.
    return ZGuiItem(tr("@action:button", "&Discard"), QStringLiteral("edit-delete"),
        tr("@info:tooltip", "Discard changes"),
        tr("@info:whatsthis", "Pressing this button will discard all recent changes made in this dialog."));
}

ZGuiItem save()
{
    return ZGuiItem(tr("@action:button", "&Save"), QStringLiteral("document-save"), tr("@info:tooltip", "Save data"));
}

ZGuiItem saveAs()
{
    // The ellipsis is one non-ASCII character, not three dots. Replacing it would make this a
    // different text for the translation lookup, and the file's encoding must be kept.
    return ZGuiItem(tr("@action:button", "Save &As…"), QStringLiteral("document-save-as"),
        tr("@info:tooltip", "Save file with another name"));
}

ZGuiItem dontSave()
{
    // The empty QString fills the icon position. Without it the tooltip would move up one place
    // and be taken as the icon name.
    return ZGuiItem(tr("@action:button", "&Do Not Save"), QString(), tr("@info:tooltip", "Do not save data"));
}

ZGuiItem del()
{
    return ZGuiItem(
        tr("@action:button", "&Delete"), QStringLiteral("edit-delete"), tr("@info:tooltip", "Delete item(s)"));
}

ZGuiItem print()
{
    return ZGuiItem(tr("@action:button", "&Print…"), QStringLiteral("document-print"),
        tr("@info:tooltip", "Opens the print dialog to print the current document"));
}

ZGuiItem help()
{
    return ZGuiItem(tr("@action:button", "&Help"), QStringLiteral("help-contents"), tr("@info:tooltip", "Show help"));
}

ZGuiItem clear()
{
    // The accelerator is L, which keeps it apart from the C of cancel() and close().
    return ZGuiItem(tr("@action:button", "C&lear"), QStringLiteral("edit-clear"), tr("@info:tooltip", "Clear input"),
        tr("@info:whatsthis", "Clear the input in the edit field"));
}

ZGuiItem find()
{
    return ZGuiItem(tr("@action:button", "&Find"), QStringLiteral("edit-find"));
}

ZGuiItem configure()
{
    return ZGuiItem(tr("@action:button", "&Configure…"), QStringLiteral("configure"));
}

ZGuiItem test()
{
    // Only the label is given; icon, tooltip and help text are left to the defaults of ZGuiItem.
    return ZGuiItem(tr("@action:button", "&Test"));
}

ZGuiItem back()
{
    // The words "go back" in the context separate this entry from other uses of "Back"; changing
    // them changes the lookup as much as changing the label does.
    return ZGuiItem(
        tr("@action:button go back", "&Back"), QStringLiteral("go-previous"), tr("@info:tooltip", "Go back one step"));
}

ZGuiItem forward()
{
    return ZGuiItem(tr("@action:button go forward", "&Forward"), QStringLiteral("go-next"),
        tr("@info:tooltip", "Go forward one step"));
}

ZGuiItem overwrite()
{
    return ZGuiItem(tr("@action:button", "&Overwrite"), QStringLiteral("document-save-as"));
}

ZGuiItem properties()
{
    return ZGuiItem(tr("@action:button", "&Properties"), QStringLiteral("document-properties"));
}

ZGuiItem remove()
{
    // Distinct from del(): it has its own label and a list icon, and no tooltip.
    return ZGuiItem(tr("@action:button", "&Remove"), QStringLiteral("list-remove"));
}

ZGuiItem add()
{
    return ZGuiItem(tr("@action:button", "&Add"), QStringLiteral("list-add"));
}

ZGuiItem insert()
{
    return ZGuiItem(tr("@action:button", "&Insert"));
}

ZGuiItem quit()
{
    return ZGuiItem(
        tr("@action:button", "&Quit"), QStringLiteral("application-exit"), tr("@info:tooltip", "Quit application"));
}

ZGuiItem stop()
{
    return ZGuiItem(tr("@action:button", "&Stop"), QStringLiteral("process-stop"));
}

ZGuiItem closeWindow()
{
    // Shares its icon with close(), whereas closeDocument() has one of its own.
    return ZGuiItem(tr("@action:button", "&Close Window"), QStringLiteral("window-close"),
        tr("@info:tooltip", "Close the current window."));
}

ZGuiItem closeDocument()
{
    return ZGuiItem(tr("@action:button", "&Close Document"), QStringLiteral("document-close"),
        tr("@info:tooltip", "Close the current document."));
}
} // namespace ZStandardGuiItem

#ifndef ZACCELERATORMANAGER_H
#define ZACCELERATORMANAGER_H

#include <zvelm_export.h>

#include <QString>

class QWidget;

/**
 * @class ZAcceleratorManager zacceleratormanager.h <zacceleratormanager.h>
 *
 * Gives the entries of a window distinct keyboard accelerators (the letter marked
 * with "&").
 *
 * manage() looks at the buttons, check boxes, radio buttons, group box titles, tabs,
 * labels with a buddy and menu bar entries of a widget tree, and at the entries of
 * every menu reachable from it. Within a window every accelerator is unique, except
 * that the pages of a stacked or tab widget may reuse each other's letters (only one
 * page is visible at a time); each menu is a level of its own.
 *
 * Existing markers are kept where they are unique. Entries without one, or whose
 * letter is taken, get the first letter of a word if it is free, else any free letter
 * or digit of their text; when nothing is free a clashing marker is removed.
 */
class ZVELM_EXPORT ZAcceleratorManager
{
public:
    /// Assigns accelerators in @p widget and everything below it.
    static void manage(QWidget *widget);

    /**
     * Describes the last manage() run as rows of an HTML table: @p added gets one
     * cell per row (new text), @p changed two (old and new text), @p removed one (old
     * text). The accelerator letter is underlined.
     */
    static void last_manage(QString &added, QString &changed, QString &removed);

    /// Leaves @p widget's own text alone in every later manage() run.
    static void setNoAccel(QWidget *widget);
    /// Whether setNoAccel() was called for @p widget.
    static bool hasNoAccel(const QWidget *widget);

private:
    ZAcceleratorManager() = delete;
};

#endif

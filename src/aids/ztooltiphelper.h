#ifndef ZTOOLTIPHELPER_H
#define ZTOOLTIPHELPER_H

#include <zvelm_export.h>

#include <QObject>

#include <memory>

class ZToolTipHelperPrivate;

/**
 * @class ZToolTipHelper ztooltiphelper.h <ztooltiphelper.h>
 *
 * Leads from tooltips to the longer what's-this help.
 *
 * Installed as an event filter on the application object (every ZMainWindow does
 * this), it adds a "Press Shift for more." line to tooltips whose widget or menu
 * entry has a what's-this text that says more; pressing Shift then shows that text.
 * It also adds the shortcut to the tooltips of buttons showing an action, gives menu
 * entries tooltips beside the entry, shows the tooltip of the entry under the pointer
 * again when a submenu closes, and opens links clicked in what's-this texts.
 */
class ZVELM_EXPORT ZToolTipHelper : public QObject
{
    Q_OBJECT
public:
    ~ZToolTipHelper() override;

    /// The process-wide helper, made on first use as a child of the application object.
    static ZToolTipHelper *instance();

    /**
     * A tooltip text meaning "no tooltip, only the hint that Shift shows the
     * what's-this text". It is never shown itself.
     */
    static QString whatsThisHintOnly();

    /// Shows the tooltips of menu entries and opens links of "What's This" help.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ZToolTipHelper(QObject *parent);

    Q_DECLARE_PRIVATE(ZToolTipHelper)
    std::unique_ptr<ZToolTipHelperPrivate> const d_ptr;
};

#endif

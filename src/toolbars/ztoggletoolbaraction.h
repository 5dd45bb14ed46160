#ifndef ZTOGGLETOOLBARACTION_H
#define ZTOGGLETOOLBARACTION_H

#include <zvelm_export.h>

#include <ztoggleaction.h>

#include <memory>

class ZToolBar;
class ZToggleToolBarActionPrivate;

/**
 * @class ZToggleToolBarAction ztoggletoolbaraction.h <ztoggletoolbaraction.h>
 *
 * A checkable action that shows and hides a ZToolBar. Its checked state
 * follows the toolbar's visibility whoever changes it; toggling the action
 * marks the window's settings dirty so that the visibility is saved.
 *
 * The action is disabled and hidden when the access restrictions refuse the
 * action "options_show_toolbar".
 */
class ZVELM_EXPORT ZToggleToolBarAction : public ZToggleAction
{
    Q_OBJECT

public:
    /// An action for @p toolBar, which must not be null.
    ZToggleToolBarAction(ZToolBar *toolBar, const QString &text, QObject *parent);

    /// An action bound to no toolbar; it behaves as a plain toggle action.
    ZToggleToolBarAction(const char *toolBarName, const QString &text, QObject *parent);

    ~ZToggleToolBarAction() override;

    /// The bound toolbar; null when none is bound or it was destroyed.
    ZToolBar *toolBar();

    /// Keeps the check state in step when the toolbar is shown or hidden elsewhere.
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slotToggled(bool checked) override;

private:
    Q_DECLARE_PRIVATE(ZToggleToolBarAction)
    std::unique_ptr<ZToggleToolBarActionPrivate> const d_ptr;
};

#endif

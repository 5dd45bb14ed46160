/*
 * Links a checkable action and a toolbar in both directions. slotToggled() shows or hides the
 * toolbar, and eventFilter() turns its Show and Hide events into check changes. Both set
 * beingToggled while they work, so neither answers a change made by the other.
 */
#include "ztoggletoolbaraction.h"
#include "ztoggletoolbaraction_p.h"

#include "zmainwindow.h"

#include <zauthorized.h>

#include <QEvent>

namespace
{
void applyRestriction(QAction *action)
{
    const bool allowed = ZAuthorized::authorizeAction(QStringLiteral("options_show_toolbar"));
    action->setEnabled(allowed);
    action->setVisible(allowed);
}
} // namespace

ZToggleToolBarAction::ZToggleToolBarAction(ZToolBar *toolBar, const QString &text, QObject *parent)
    : ZToggleAction(text, parent)
    , d_ptr(new ZToggleToolBarActionPrivate)
{
    Q_D(ZToggleToolBarAction);
    Q_ASSERT(toolBar);
    applyRestriction(this);
    d->toolBarObject = toolBar;
    toolBar->installEventFilter(this);
    d->beingToggled = true;
    // False while the window is not shown yet; the later Show event then checks the action.
    setChecked(toolBar->isVisible());
    d->beingToggled = false;
}

ZToggleToolBarAction::ZToggleToolBarAction(const char *toolBarName, const QString &text, QObject *parent)
    : ZToggleAction(text, parent)
    , d_ptr(new ZToggleToolBarActionPrivate)
{
    Q_UNUSED(toolBarName)
    applyRestriction(this);
}

ZToggleToolBarAction::~ZToggleToolBarAction() = default;

ZToolBar *ZToggleToolBarAction::toolBar()
{
    Q_D(ZToggleToolBarAction);
    return d->toolBar();
}

bool ZToggleToolBarAction::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(ZToggleToolBarAction);
    if (d->beingToggled) {
        return false;
    }
    // Hiding the window also sends Hide here while isHidden() stays false. Without the flag,
    // slotToggled(false) would find false == false and hide the toolbar explicitly, so it would
    // stay hidden when the window returns.
    d->beingToggled = true;
    if (watched == d->toolBarObject) {
        if (event->type() == QEvent::Show && !isChecked()) {
            setChecked(true);
        } else if (event->type() == QEvent::Hide && isChecked()) {
            setChecked(false);
        }
    }
    d->beingToggled = false;
    return false;
}

void ZToggleToolBarAction::slotToggled(bool checked)
{
    Q_D(ZToggleToolBarAction);
    // isHidden(), not isVisible(): a toolbar of a window not shown yet is not visible either
    ZToolBar *toolBar = d->toolBar();
    // Equal values mean a mismatch: checked true with isHidden() true needs showing.
    if (!d->beingToggled && toolBar && checked == toolBar->isHidden()) {
        d->beingToggled = true;
        toolBar->setVisible(checked);
        d->beingToggled = false;
        if (ZMainWindow *mw = toolBar->mainWindow()) {
            mw->setSettingsDirty();
        }
    }
    ZToggleAction::slotToggled(checked);
}

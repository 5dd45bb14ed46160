/*
 * Gives one QMenu two appearances. When the action is added to a container, QWidgetAction asks
 * createWidget() for a widget: a toolbar gets its own QToolButton, while other parents get null
 * and so show the ordinary submenu entry. The constructor creates the menu and a QPointer holds
 * it, so the editing methods check it before use. The popup mode is stored once, copied into each
 * new button and pushed to existing ones when it changes.
 */
#include "zactionmenu.h"
#include "zactionmenu_p.h"

#include <QMenu>
#include <QToolBar>

ZActionMenu::ZActionMenu(QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new ZActionMenuPrivate)
{
    Q_D(ZActionMenu);
    d->menu = new QMenu;
    QAction::setMenu(d->menu);
}

ZActionMenu::ZActionMenu(const QString &text, QObject *parent)
    : ZActionMenu(parent)
{
    setText(text);
}

ZActionMenu::ZActionMenu(const QIcon &icon, const QString &text, QObject *parent)
    : ZActionMenu(parent)
{
    setIcon(icon);
    setText(text);
}

ZActionMenu::~ZActionMenu()
{
    Q_D(ZActionMenu);
    // The QPointer is null if the menu was already deleted elsewhere, and deleting null does
    // nothing.
    delete d->menu;
}

QMenu *ZActionMenu::menu() const
{
    Q_D(const ZActionMenu);
    return d->menu;
}

void ZActionMenu::addAction(QAction *action)
{
    Q_D(ZActionMenu);
    if (action && d->menu) {
        d->menu->addAction(action);
    }
}

QAction *ZActionMenu::addSeparator()
{
    Q_D(ZActionMenu);
    return d->menu ? d->menu->addSeparator() : nullptr;
}

void ZActionMenu::insertAction(QAction *before, QAction *action)
{
    Q_D(ZActionMenu);
    if (!action || !d->menu) {
        return;
    }
    if (before && !d->menu->actions().contains(before)) {
        before = nullptr;
    }
    d->menu->insertAction(before, action);
}

void ZActionMenu::removeAction(QAction *action)
{
    Q_D(ZActionMenu);
    if (action && d->menu) {
        d->menu->removeAction(action);
    }
}

QToolButton::ToolButtonPopupMode ZActionMenu::popupMode() const
{
    Q_D(const ZActionMenu);
    return d->popupMode;
}

void ZActionMenu::setPopupMode(QToolButton::ToolButtonPopupMode mode)
{
    Q_D(ZActionMenu);
    if (d->popupMode == mode) {
        return;
    }
    d->popupMode = mode;
    // Buttons already in toolbars took the old mode when they were made, so they are updated here;
    // later ones read the stored mode in createWidget().
    for (QWidget *widget : createdWidgets()) {
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            button->setPopupMode(mode);
        }
    }
}

QWidget *ZActionMenu::createWidget(QWidget *parent)
{
    Q_D(ZActionMenu);
    // in a menu the plain submenu entry is wanted, so only toolbars get a button
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar) {
        return nullptr;
    }
    auto *button = new QToolButton(toolBar);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Copies the toolbar's present look, because the signals connected below only report later
    // changes.
    button->setIconSize(toolBar->iconSize());
    button->setToolButtonStyle(toolBar->toolButtonStyle());
    button->setDefaultAction(this);
    // after setDefaultAction(), which picks a popup mode of its own for actions with a menu
    button->setPopupMode(d->popupMode);
    connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    return button;
}

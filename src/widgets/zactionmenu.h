#ifndef ZACTIONMENU_H
#define ZACTIONMENU_H

#include <zvelm_export.h>

#include <QToolButton>
#include <QWidgetAction>

#include <memory>

class QMenu;
class ZActionMenuPrivate;

/**
 * @class ZActionMenu zactionmenu.h <ZActionMenu>
 *
 * An action that carries a submenu. Plugged into a menu it shows as a
 * submenu entry; plugged into a toolbar it shows as a tool button that
 * opens the menu (how, is popupMode()).
 *
 * The action owns its menu: the menu is deleted with the action.
 */
class ZVELM_EXPORT ZActionMenu : public QWidgetAction
{
    Q_OBJECT
    Q_PROPERTY(QToolButton::ToolButtonPopupMode popupMode READ popupMode WRITE setPopupMode)
public:
    /// An action with a submenu.
    explicit ZActionMenu(QObject *parent);
    /// An action menu with the text @p text.
    ZActionMenu(const QString &text, QObject *parent);
    /// An action menu with icon and text.
    ZActionMenu(const QIcon &icon, const QString &text, QObject *parent);
    ~ZActionMenu() override;

    /// The submenu; it exists for the whole life of the action.
    QMenu *menu() const;

    /// Appends an action to the submenu.
    void addAction(QAction *action);
    /// Appends a separator to the submenu and returns it.
    QAction *addSeparator();
    /// Inserts an action before @p before (appends when @p before is null or not in the menu).
    void insertAction(QAction *before, QAction *action);
    /// Removes @p action from the submenu.
    void removeAction(QAction *action);

    /**
     * How a toolbar button of this action opens the menu: InstantPopup (the
     * default) opens it on a click; DelayedPopup and MenuButtonPopup trigger
     * the action itself on a click and open the menu on a long press or the
     * arrow.
     */
    QToolButton::ToolButtonPopupMode popupMode() const;
    /// Sets how a toolbar button opens the menu.
    void setPopupMode(QToolButton::ToolButtonPopupMode mode);

protected:
    /// In a toolbar, a tool button with the chosen popup mode.
    QWidget *createWidget(QWidget *parent) override;

private:
    Q_DECLARE_PRIVATE(ZActionMenu)
    std::unique_ptr<ZActionMenuPrivate> const d_ptr;
};

#endif

// Not public API: internal to ZVelm, may change without notice.
#ifndef ZMENUMENUHANDLER_P_H
#define ZMENUMENUHANDLER_P_H

#include <zvelm_export.h>

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QPoint;
class ZActionCollection;
class ZSelectAction;
class ZVelmBuilder;

namespace VeskoPrivate
{
/**
 * Gives the entries of every menu a builder makes a context menu: "Configure
 * Shortcut..." and, in a main window, "Add to Toolbar". The new shortcut is saved
 * with the action's collection, the toolbar entry in the owning client's per-user
 * document.
 */
class ZVELM_EXPORT ZMenuMenuHandler : public QObject
{
    Q_OBJECT
public:
    explicit ZMenuMenuHandler(ZVelmBuilder *builder);
    ~ZMenuMenuHandler() override;

    /// Offers the context menu on the entries of @p menu.
    void watchMenu(QMenu *menu);

    bool eventFilter(QObject *watched, QEvent *event) override;

    /// The context menu while it runs, else null.
    QMenu *contextMenu() const;

private Q_SLOTS:
    void slotSetShortcut();
    void buildToolbarAction();
    void slotAddToToolBar(int index);

private:
    void showContextMenu(QMenu *menu, const QPoint &pos);
    /// The first collection, in the factory's client order, holding @p action; null without factory.
    ZActionCollection *findCollection(QAction *action, QList<ZActionCollection *> *all = nullptr) const;

    ZVelmBuilder *const m_builder;
    ZSelectAction *m_toolbarAction;
    QPointer<QMenu> m_popupMenu;
    QPointer<QAction> m_popupAction;
    QPointer<QMenu> m_contextMenu;
};
} // namespace VeskoPrivate

#endif

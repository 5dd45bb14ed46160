// Not public API: internal to ZVelm, may change without notice.
#ifndef TOOLBARHANDLER_P_H
#define TOOLBARHANDLER_P_H

#include <zvelmclient.h>

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class ZToolBar;
class ZVelmWindow;

namespace VeskoPrivate
{
/**
 * The toolbar visibility entries of a ZVelmWindow's Settings menu: one
 * show/hide entry per toolbar, or a "Toolbars Shown" submenu holding them
 * when there are several. A small client of its own, next to the window's.
 */
class ZVELM_EXPORT ToolBarHandler : public QObject, public ZVelmClient
{
    Q_OBJECT
public:
    explicit ToolBarHandler(ZVelmWindow *mainWindow);
    ToolBarHandler(ZVelmWindow *mainWindow, QObject *parent);
    ~ToolBarHandler() override;

    /// The single toggle action, or the submenu action; null while there is no toolbar.
    QAction *toolBarMenuAction();

    /// The name of the action list this client fills.
    static QString actionListName();

public Q_SLOTS:
    /// Rebuilds the entries when the window's toolbars changed since the last build.
    void setupActions();

private Q_SLOTS:
    void clientAdded(ZVelmClient *client);

private:
    void init(ZVelmWindow *mainWindow);

    QPointer<ZVelmWindow> m_mainWindow;
    QList<QPointer<QAction>> m_actions;
    QList<QPointer<ZToolBar>> m_toolBars;
};
} // namespace VeskoPrivate

#endif

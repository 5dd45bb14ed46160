// Not public API: the private record of ZMainWindow. ZVelmWindow's record
// derives from it and is handed over through ZMainWindow's protected constructor.
#ifndef ZMAINWINDOW_P_H
#define ZMAINWINDOW_P_H

#include "zmainwindow.h"

#include <zconfiggroup.h>

#include <QEventLoopLocker>
#include <QObject>
#include <QPointer>

class QTimer;
class ZHelpMenu;
class ZMainWindowPrivate;

namespace VeskoPrivate
{
/// Marks the window's settings dirty, compressed, when a watched dock,
/// toolbar or menu bar moves, is resized, shown or hidden.
class DockResizeListener : public QObject
{
    Q_OBJECT
public:
    DockResizeListener(ZMainWindow *window, ZMainWindowPrivate *windowPrivate);
    ~DockResizeListener() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZMainWindowPrivate *const m_windowPrivate;
};
} // namespace VeskoPrivate

class ZMainWindowPrivate
{
public:
    ZMainWindowPrivate();
    virtual ~ZMainWindowPrivate();

    /// The construction steps; runs once from ZMainWindow's constructors.
    void init(ZMainWindow *q);

    /// Marks the settings dirty; with @p compress the save waits for a quiet period.
    void setSettingsDirty(bool compress);

    /// Where window size, position and "State" go for an operation on @p cg.
    ZConfigGroup stateGroupFor(const ZConfigGroup &cg) const;

    /// Gives the window a unique object name, its window role and the object path.
    void polish();

    void saveAutoSaveSize();
    void saveAutoSavePosition();

    ZMainWindow *q_ptr = nullptr;

    bool autoSaveSettings = false;
    bool settingsDirty = false;
    bool autoSaveWindowSize = true;
    bool sizeApplied = false;
    bool acceptFurtherCloses = false;
    bool letDirtySettings = true;
    ZConfigGroup autoSaveGroup;
    ZConfigGroup stateConfigGroup;
    QTimer *settingsTimer = nullptr;
    QTimer *sizeTimer = nullptr;
    ZHelpMenu *helpMenu = nullptr;
    QPointer<VeskoPrivate::DockResizeListener> dockResizeListener;
    QString dbusName;
    // keeps the application running while the window exists
    QEventLoopLocker eventLoopLocker;

    Q_DECLARE_PUBLIC(ZMainWindow)
};

#endif

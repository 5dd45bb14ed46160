/*
 * Keeps a main window's layout across runs and sessions. Changes to docks, toolbars and the menu
 * bar reach setSettingsDirty() in the private record, which starts a delay timer or saves at once;
 * the window's own resizes use a second timer that stores only the size. Saving and applying
 * mirror each other through the same group and key names, with volatile state redirected to a
 * separate state group when one is set. While a layout is applied, letDirtySettings is off, so the
 * changes this causes are not taken for the user's. Session saving reuses the same two methods
 * with numbered groups.
 */
#include "zmainwindow.h"
#include "zmainwindow_p.h"

#include "zmwsessionmanager_p.h"
#include "ztoolbar.h"
#include "ztooltiphelper.h"
#include "zvelmdebug_p.h"
#include "zhelpmenu.h"

#include <zaboutdata.h>
#include <zconfig.h>
#include <zconfiggroup.h>
#include <zconfiggui.h>
#include <zlocalizedstring.h>
#include <zsharedconfig.h>
#include <zwindowconfig.h>

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QDockWidget>
#include <QIcon>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

Q_GLOBAL_STATIC(QList<ZMainWindow *>, s_memberList)

namespace
{
constexpr int autoSaveDelayMs = 500;

ZSharedConfig::Ptr applicationConfig()
{
    return ZSharedConfig::openConfig(QString(), ZConfig::FullConfig, QStandardPaths::GenericConfigLocation);
}

QString toolBarGroupName(const ZToolBar *toolbar, int number)
{
    // A named toolbar keeps its group wherever it stands: "mainToolBar" gives "Toolbar
    // mainToolBar". An unnamed one depends on its position: third in child order it gives
    // "Toolbar3", and "Toolbar2" once a toolbar before it is gone.
    const QString name = toolbar->objectName();
    return name.isEmpty() ? QStringLiteral("Toolbar") + QString::number(number) : QStringLiteral("Toolbar ") + name;
}

// "name#<digits>" with at least one character before the '#'; returns the '#' position or -1
int hashNumberSuffix(const QString &name)
{
    const int hash = name.lastIndexOf(QLatin1Char('#'));
    // For "view#7" the '#' is at 4 and the size is 6, so the digit check runs over position 5
    // alone. "#7" fails as nothing precedes the '#', and "view#" fails as nothing follows it.
    if (hash < 1 || hash == name.size() - 1) {
        return -1;
    }
    for (int i = hash + 1; i < name.size(); ++i) {
        if (!name.at(i).isDigit()) {
            return -1;
        }
    }
    return hash;
}

bool nameTakenByOtherWindow(const QString &name, const QWidget *self)
{
    const QWidgetList toplevels = QApplication::topLevelWidgets();
    for (const QWidget *widget : toplevels) {
        // The window itself is left out, or it would clash with the name it already has.
        if (widget != self && widget->objectName() == name) {
            return true;
        }
    }
    return false;
}
} // namespace

namespace VeskoPrivate
{
DockResizeListener::DockResizeListener(ZMainWindow *window, ZMainWindowPrivate *windowPrivate)
    : QObject(window)
    , m_windowPrivate(windowPrivate)
{ }

DockResizeListener::~DockResizeListener() = default;

bool DockResizeListener::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // These events come in bursts, for instance while a dock is dragged, so they ask for the
        // delayed save. The base class call below lets the event travel on to the watched widget.
        m_windowPrivate->setSettingsDirty(true);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
} // namespace VeskoPrivate

ZMainWindowPrivate::ZMainWindowPrivate() = default;

ZMainWindowPrivate::~ZMainWindowPrivate() = default;

void ZMainWindowPrivate::init(ZMainWindow *q)
{
    q_ptr = q;

    // the session manager object below does the saving
    QGuiApplication::setFallbackSessionManagementEnabled(false);

    q->setAnimated(q->style()->styleHint(QStyle::SH_Widget_Animate, nullptr, q));
    q->setAttribute(Qt::WA_DeleteOnClose);

    ZMWSessionManager::self();
    s_memberList()->append(q);

    if (QIcon::fallbackThemeName().isEmpty()) {
        QIcon::setFallbackThemeName(QStringLiteral("meadow"));
    }

    // This is a local copy, so the translators take effect only through setApplicationData()
    // below. An application that named its own translators is left alone.
    ZAboutData aboutData(ZAboutData::applicationData());
    if (aboutData.translators().isEmpty()) {
        // the application's own catalog knows its translators
        aboutData.setTranslator(zi18nc("NAME OF TRANSLATORS", "Your names").toString(), //
            zi18nc("EMAIL OF TRANSLATORS", "Your emails").toString());
        ZAboutData::setApplicationData(aboutData);
    }

    // The listener is a child of the window but keeps a plain pointer to this record, which is why
    // the window's destructor deletes it explicitly.
    dockResizeListener = new VeskoPrivate::DockResizeListener(q, this);

    // installing the same filter again is a no-op, so every window may ask
    qApp->installEventFilter(ZToolTipHelper::instance());
}

void ZMainWindowPrivate::setSettingsDirty(bool compress)
{
    Q_Q(ZMainWindow);
    // The flag is off while stored settings are being applied and after an accepted close; changes
    // seen then are neither marked nor saved.
    if (!letDirtySettings) {
        return;
    }
    // The mark is set even without auto-save, so settingsDirty() still reports a change that
    // nobody is going to save automatically.
    settingsDirty = true;
    if (!autoSaveSettings) {
        return;
    }
    if (compress) {
        if (!settingsTimer) {
            settingsTimer = new QTimer(q);
            settingsTimer->setInterval(autoSaveDelayMs);
            settingsTimer->setSingleShot(true);
            QObject::connect(settingsTimer, &QTimer::timeout, q, &ZMainWindow::saveAutoSaveSettings);
        }
        // Starting a running single-shot timer restarts it, so a series of changes ends in one
        // save, 500 ms after the last of them.
        settingsTimer->start();
    } else {
        q->saveAutoSaveSettings();
    }
}

ZConfigGroup ZMainWindowPrivate::stateGroupFor(const ZConfigGroup &cg) const
{
    // All code that reads or writes size, position or "State" for a settings group picks its group
    // here, so loading looks where saving wrote.
    return stateConfigGroup.isValid() ? stateConfigGroup : cg;
}

void ZMainWindowPrivate::saveAutoSaveSize()
{
    Q_Q(ZMainWindow);
    // There is no native window handle before the window has been created on the platform, and
    // then there is no size to store.
    if (!autoSaveGroup.isValid() || !q->windowHandle()) {
        return;
    }
    ZConfigGroup sg = stateGroupFor(autoSaveGroup);
    ZWindowConfig::saveWindowSize(q->windowHandle(), sg, ZConfigBase::Normal);
}

void ZMainWindowPrivate::saveAutoSavePosition()
{
    Q_Q(ZMainWindow);
    if (!autoSaveGroup.isValid() || !q->windowHandle()) {
        return;
    }
    ZConfigGroup sg = stateGroupFor(autoSaveGroup);
    ZWindowConfig::saveWindowPosition(q->windowHandle(), sg, ZConfigBase::Normal);
}

void ZMainWindowPrivate::polish()
{
    Q_Q(ZMainWindow);
    // Each form of name leads to a base for numbering and a first candidate. An empty name gives
    // "MainWindow#1" and "view#" gives "view#1", while a plain "view" is tried as it stands.
    const QString name = q->objectName();
    QString base;
    QString candidate;
    bool restartOnClash = false;
    if (name.isEmpty()) {
        base = QStringLiteral("MainWindow#");
        candidate = base + QLatin1Char('1');
    } else if (name.endsWith(QLatin1Char('#'))) {
        base = name;
        candidate = name + QLatin1Char('1');
    } else if (hashNumberSuffix(name) != -1) {
        // "view#7": try the name itself, then count anew as "view#1", "view#2", ...
        base = name.left(hashNumberSuffix(name) + 1);
        candidate = name;
        restartOnClash = true;
    } else {
        base = name;
        candidate = name;
    }

    int counter = 1;
    // With "view" taken, the counter goes from 1 to 2 and "view2" is tried next. With "view#7"
    // taken, the restart flag keeps the counter at 1 for one round, giving "view#1" and then
    // "view#2".
    while (nameTakenByOtherWindow(candidate, q)) {
        if (restartOnClash) {
            restartOnClash = false;
            counter = 1;
        } else {
            ++counter;
        }
        candidate = base + QString::number(counter);
    }

    q->setObjectName(candidate);
    if (q->isWindow()) {
        // Called for its effect: it forces the native window into existence before the role is set
        // on it.
        q->winId();
        q->setWindowRole(candidate);
    }

    // Builds an object path of letters, digits, '_' and '/'. Application "my-app" with window
    // "view#1" gives "/my_app/view_1". A slash inside the window name is replaced first, so that
    // the name stays a single path element.
    QString path = QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1Char('/');
    path += QString(candidate).replace(QLatin1Char('/'), QLatin1Char('_'));
    for (QChar &c : path) {
        const ushort u = c.unicode();
        const bool allowed
            = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '/' || u == '_';
        if (!allowed) {
            c = QLatin1Char('_');
        }
    }
    dbusName = path;
}

ZMainWindow::ZMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d_ptr(new ZMainWindowPrivate)
{
    d_ptr->init(this);
}

ZMainWindow::ZMainWindow(ZMainWindowPrivate &dd, QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d_ptr(&dd)
{
    d_ptr->init(this);
}

ZMainWindow::~ZMainWindow()
{
    Q_D(ZMainWindow);
    s_memberList()->removeOne(this);
    // The filter must go before the private record does. As a child it would otherwise live until
    // the QObject base is destroyed, and events from docks being torn down would reach a record
    // already freed.
    delete d->dockResizeListener.data();
}

QList<ZMainWindow *> ZMainWindow::memberList()
{
    // Returns a copy, so a caller can go through it while windows are being created or deleted.
    return *s_memberList();
}

bool ZMainWindow::canBeRestored(int number)
{
    ZConfig *config = ZConfigGui::sessionConfig();
    if (!config) {
        return false;
    }
    const ZConfigGroup group(config, "Number");
    // Without a stored count one window is assumed, so number 1 passes and 2 does not. Numbers
    // below 1 are refused in any case.
    const int count = group.readEntry("NumberOfWindows", 1);
    return number >= 1 && number <= count;
}

const QString ZMainWindow::classNameOfToplevel(int number)
{
    ZConfig *config = ZConfigGui::sessionConfig();
    if (!config) {
        return QString();
    }
    const ZConfigGroup group(config, QStringLiteral("WindowProperties") + QString::number(number));
    if (!group.hasKey("ClassName")) {
        return QString();
    }
    return group.readEntry("ClassName");
}

bool ZMainWindow::restore(int number, bool show)
{
    if (!canBeRestored(number)) {
        return false;
    }
    // The layout is applied before the window is shown, so it appears with its restored size and
    // state.
    readPropertiesInternal(ZConfigGui::sessionConfig(), number);
    if (show) {
        this->show();
    }
    return true;
}

bool ZMainWindow::hasMenuBar()
{
    return findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

ZToolBar *ZMainWindow::toolBar(const QString &name)
{
    // The search covers all descendants, unlike toolBars(), which looks at direct children only. A
    // missing toolbar is created with the window as parent, so asking for an unknown name adds
    // one.
    const QString childName = name.isEmpty() ? QStringLiteral("mainToolBar") : name;
    if (ZToolBar *toolbar = findChild<ZToolBar *>(childName)) {
        return toolbar;
    }
    return new ZToolBar(childName, this, true);
}

QList<ZToolBar *> ZMainWindow::toolBars() const
{
    QList<ZToolBar *> result;
    const QObjectList &kids = children();
    for (QObject *child : kids) {
        if (ZToolBar *toolbar = qobject_cast<ZToolBar *>(child)) {
            result.append(toolbar);
        }
    }
    return result;
}

void ZMainWindow::setAutoSaveSettings(const QString &groupName, bool saveWindowSize)
{
    setAutoSaveSettings(ZConfigGroup(applicationConfig(), groupName), saveWindowSize);
}

void ZMainWindow::setAutoSaveSettings(const ZConfigGroup &group, bool saveWindowSize)
{
    Q_D(ZMainWindow);
    // The fields are set before the settings are applied because applyMainWindowSettings()
    // compares the group's name with autoSaveGroup to decide about the toolbar lock.
    d->autoSaveSettings = true;
    d->autoSaveGroup = group;
    d->autoSaveWindowSize = saveWindowSize;
    if (!saveWindowSize && d->sizeTimer) {
        d->sizeTimer->stop();
    }
    applyMainWindowSettings(d->autoSaveGroup);
}

void ZMainWindow::resetAutoSaveSettings()
{
    Q_D(ZMainWindow);
    d->autoSaveSettings = false;
    if (d->settingsTimer) {
        // saveAutoSaveSettings() checks only whether the group is valid, not the flag, so a timer
        // left running would still write.
        d->settingsTimer->stop();
    }
}

bool ZMainWindow::autoSaveSettings() const
{
    Q_D(const ZMainWindow);
    return d->autoSaveSettings;
}

QString ZMainWindow::autoSaveGroup() const
{
    Q_D(const ZMainWindow);
    return d->autoSaveSettings ? d->autoSaveGroup.name() : QString();
}

ZConfigGroup ZMainWindow::autoSaveConfigGroup() const
{
    Q_D(const ZMainWindow);
    return d->autoSaveSettings ? d->autoSaveGroup : ZConfigGroup();
}

void ZMainWindow::setStateConfigGroup(const QString &configGroup)
{
    Q_D(ZMainWindow);
    d->stateConfigGroup = ZConfigGroup(ZSharedConfig::openStateConfig(), configGroup);
}

ZConfigGroup ZMainWindow::stateConfigGroup() const
{
    Q_D(const ZMainWindow);
    return d->stateConfigGroup;
}

void ZMainWindow::saveMainWindowSettings(ZConfigGroup &cg)
{
    Q_D(ZMainWindow);
    ZConfigGroup sg = d->stateGroupFor(cg);

    if (d->autoSaveWindowSize && windowHandle()) {
        ZWindowConfig::saveWindowSize(windowHandle(), sg, ZConfigBase::Normal);
        ZWindowConfig::saveWindowPosition(windowHandle(), sg, ZConfigBase::Normal);
    }

    sg.writeEntry(QStringLiteral("State"), QString::fromLatin1(saveState(0).toBase64()), ZConfigBase::Normal);

    auto saveBarVisibility = [&cg](QWidget *bar, const QString &key) {
        if (!bar) {
            return;
        }
        // A hidden bar is stored as "Disabled". A visible one needs an explicit "Enabled" only
        // when a default exists that could say otherwise; without one the entry is dropped, since
        // a missing entry reads as "Enabled". isHidden() is used because a bar in a window not yet
        // shown is not visible, though nobody hid it.
        if (bar->isHidden() || cg.hasDefault(key)) {
            cg.writeEntry(
                key, bar->isHidden() ? QStringLiteral("Disabled") : QStringLiteral("Enabled"), ZConfigBase::Normal);
        } else {
            cg.revertToDefault(key);
        }
    };
    saveBarVisibility(findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly), QStringLiteral("StatusBar"));
    saveBarVisibility(findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly), QStringLiteral("MenuBar"));

    // The lock is one static setting shared by all toolbars. A window with auto-save on stores it
    // only in its auto-save group, not in other groups such as those of a session.
    if (!d->autoSaveSettings || cg.name() == d->autoSaveGroup.name()) {
        const QString key = QStringLiteral("ToolBarsMovable");
        // unlocked must be written: reading a missing entry locks the toolbars
        cg.writeEntry(key, ZToolBar::toolBarsLocked() ? QStringLiteral("Disabled") : QStringLiteral("Enabled"),
            ZConfigBase::Normal);
    }

    // The count includes named toolbars and must run exactly as in applyMainWindowSettings(), or
    // unnamed toolbars would read each other's groups.
    int number = 1;
    const QList<ZToolBar *> toolbars = toolBars();
    for (ZToolBar *toolbar : toolbars) {
        ZConfigGroup toolbarGroup(&cg, toolBarGroupName(toolbar, number));
        toolbar->saveSettings(toolbarGroup);
        ++number;
    }
}

void ZMainWindow::applyMainWindowSettings(const ZConfigGroup &cg)
{
    Q_D(ZMainWindow);
    if (d->stateConfigGroup.isValid()) {
        // layouts stored before the state group existed carry over
        ZConfigGroup source(cg);
        source.moveValuesTo({"State"}, d->stateConfigGroup, ZConfigBase::Normal);
    }

    // Rearranging the window can move the keyboard focus, so it is put back at the end. The
    // guarded pointer covers a widget that is destroyed meanwhile.
    const QPointer<QWidget> focusedWidget = QApplication::focusWidget();
    const bool oldLetDirtySettings = d->letDirtySettings;
    // Showing bars and moving toolbars below triggers the same events as user changes; with the
    // flag off they do not schedule a save of a half-applied layout.
    d->letDirtySettings = false;

    ZConfigGroup sg = d->stateGroupFor(cg);

    // Size and position are applied once, and only to a real top-level window. Later calls leave
    // the size the user has chosen, until readPropertiesInternal() clears the mark.
    if (!d->sizeApplied && (!window() || window() == this)) {
        winId();
        QWindow *native = windowHandle();
        // The native window first takes the widget's size, so that size stays if the group stores
        // none. The result is copied back to the widget afterwards, because resizing the native
        // window alone need not update it.
        native->resize(width(), height());
        ZWindowConfig::restoreWindowSize(native, sg);
        resize(native->size());
        d->sizeApplied = true;

        const ZConfigGroup general(applicationConfig(), "General");
        // The first window finds no entry, takes the stored position and writes false, so a second
        // window opened beside it is not placed exactly on top. closeEvent() deletes the entry,
        // and the next window is offered the position again.
        if (general.readEntry("AllowVeskoAppsToRememberWindowPositions", true)
            && sg.readEntry("RestorePositionForNextInstance", true)) {
            ZWindowConfig::restoreWindowPosition(native, sg);
            // a stored position is offered to the next window only
            sg.writeEntry("RestorePositionForNextInstance", false, ZConfigBase::Normal);
        }
    }

    if (QStatusBar *sb = findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Any value other than "Disabled" shows the bar, so a damaged or missing entry cannot hide
        // it.
        sb->setVisible(cg.readEntry("StatusBar", QStringLiteral("Enabled")) != QLatin1String("Disabled"));
    }
    if (QMenuBar *mb = findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        mb->setVisible(cg.readEntry("MenuBar", QStringLiteral("Enabled")) != QLatin1String("Disabled"));
    }

    if (!d->autoSaveSettings || cg.name() == d->autoSaveGroup.name()) {
        ZToolBar::setToolBarsLocked(
            cg.readEntry("ToolBarsMovable", QStringLiteral("Disabled")) == QLatin1String("Disabled"));
    }

    int number = 1;
    const QList<ZToolBar *> toolbars = toolBars();
    for (ZToolBar *toolbar : toolbars) {
        const ZConfigGroup toolbarGroup(&cg, toolBarGroupName(toolbar, number));
        toolbar->applySettings(toolbarGroup);
        ++number;
    }

    // restoreState() finds toolbars and docks by object name, so they must exist and be named by
    // now. The version 0 has to match the one given to saveState(); on a mismatch it returns false
    // and the arrangement stays as it was.
    if (sg.hasKey("State")) {
        const QByteArray state = QByteArray::fromBase64(sg.readEntry("State", QString()).toLatin1());
        if (!restoreState(state, 0)) {
            qCWarning(ZVELM_LOG) << "Ignoring unreadable window state in group" << sg.name();
        }
    }

    if (focusedWidget) {
        focusedWidget->setFocus(Qt::OtherFocusReason);
    }

    // What is on screen now equals what is stored. The previous flag value is put back rather than
    // true, because readPropertiesInternal() calls this with the flag already off and needs it to
    // stay off.
    d->settingsDirty = false;
    d->letDirtySettings = oldLetDirtySettings;
}

bool ZMainWindow::settingsDirty() const
{
    Q_D(const ZMainWindow);
    return d->settingsDirty;
}

QString ZMainWindow::dbusName() const
{
    Q_D(const ZMainWindow);
    return d->dbusName;
}

void ZMainWindow::setCaption(const QString &caption)
{
    setPlainCaption(caption);
}

void ZMainWindow::setCaption(const QString &caption, bool modified)
{
    QString title = caption;
    // An empty caption gets no placeholder, so the title does not become a lone mark. "Notes"
    // becomes "Notes [*]", and Qt shows or removes the mark according to the modified state.
    if (!title.isEmpty() && !title.contains(QLatin1String("[*]"))) {
        title += QLatin1String(" [*]");
    }
    setPlainCaption(title);
    setWindowModified(modified);
}

void ZMainWindow::setPlainCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void ZMainWindow::setSettingsDirty()
{
    Q_D(ZMainWindow);
    // Without compression the save happens inside this call, not after the delay.
    d->setSettingsDirty(false);
}

void ZMainWindow::saveAutoSaveSettings()
{
    Q_D(ZMainWindow);
    if (!d->autoSaveGroup.isValid()) {
        return;
    }
    saveMainWindowSettings(d->autoSaveGroup);
    d->autoSaveGroup.sync();
    // With a separate state group the layout is spread over two configurations, and each needs its
    // own sync to reach the disk.
    ZConfigGroup sg = d->stateGroupFor(d->autoSaveGroup);
    sg.sync();
    d->settingsDirty = false;
}

bool ZMainWindow::event(QEvent *ev)
{
    Q_D(ZMainWindow);
    switch (ev->type()) {
    case QEvent::ChildPolished: {
        QObject *child = static_cast<QChildEvent *>(ev)->child();
        // Children are hooked up once polished, when their type can be told; on ChildAdded they
        // may still be under construction. A child can be polished again after reparenting, hence
        // the unique connections.
        if (QDockWidget *dock = qobject_cast<QDockWidget *>(child)) {
            connect(
                dock, &QDockWidget::dockLocationChanged, this, &ZMainWindow::setSettingsDirty, Qt::UniqueConnection);
            connect(dock, &QDockWidget::topLevelChanged, this, &ZMainWindow::setSettingsDirty, Qt::UniqueConnection);
            dock->installEventFilter(d->dockResizeListener);
        } else if (qobject_cast<ZToolBar *>(child) || qobject_cast<QMenuBar *>(child)) {
            child->installEventFilter(d->dockResizeListener);
        }
        break;
    }
    case QEvent::ChildRemoved: {
        QObject *child = static_cast<QChildEvent *>(ev)->child();
        // This undoes the setup for children that move to another parent. A child being destroyed
        // has already shrunk to a plain QObject, so the casts fail and Qt drops its connections
        // itself.
        if (QDockWidget *dock = qobject_cast<QDockWidget *>(child)) {
            disconnect(dock, &QDockWidget::dockLocationChanged, this, &ZMainWindow::setSettingsDirty);
            disconnect(dock, &QDockWidget::topLevelChanged, this, &ZMainWindow::setSettingsDirty);
            dock->removeEventFilter(d->dockResizeListener);
        } else if (qobject_cast<ZToolBar *>(child) || qobject_cast<QMenuBar *>(child)) {
            child->removeEventFilter(d->dockResizeListener);
        }
        break;
    }
    case QEvent::Resize:
        // Resizes arrive continuously while the user drags an edge. Each restarts the timer, so
        // the size is written once, 500 ms after the last.
        if (d->autoSaveWindowSize) {
            if (!d->sizeTimer) {
                d->sizeTimer = new QTimer(this);
                d->sizeTimer->setInterval(autoSaveDelayMs);
                d->sizeTimer->setSingleShot(true);
                connect(d->sizeTimer, &QTimer::timeout, this, &ZMainWindow::_z_slotSaveAutoSaveSize);
            }
            d->sizeTimer->start();
        }
        break;
    case QEvent::Polish:
        d->polish();
        break;
    case QEvent::StyleChange:
        _z_slotSettingsChanged(0);
        break;
    default:
        break;
    }
    return QMainWindow::event(ev);
}

void ZMainWindow::closeEvent(QCloseEvent *event)
{
    Q_D(ZMainWindow);
    // Set once a close was accepted during session saving, so a further close of this window does
    // not put the questions of queryClose() to the user again.
    if (d->acceptFurtherCloses) {
        event->accept();
        return;
    }

    // Pending delayed saves are carried out now, since the timers are children of the window and
    // would be deleted with it. This happens before queryClose(), so the layout is stored even if
    // the close is then refused.
    if (d->settingsTimer && d->settingsTimer->isActive()) {
        d->settingsTimer->stop();
        saveAutoSaveSettings();
    }
    if (d->sizeTimer && d->sizeTimer->isActive()) {
        d->sizeTimer->stop();
        d->saveAutoSaveSize();
    }
    if (d->autoSaveGroup.isValid()) {
        ZConfigGroup sg = d->stateGroupFor(d->autoSaveGroup);
        // A missing entry reads as true, so the next window may take over the position stored
        // right below.
        sg.deleteEntry("RestorePositionForNextInstance", ZConfigBase::Normal);
        d->saveAutoSavePosition();
        // the window is deleted next; what the close wrote must not wait for that
        sg.sync();
    }

    if (queryClose()) {
        // Closing hides docks and toolbars, which the event filter would report as changes. With
        // the flag off, the layout just saved is not overwritten by one with everything hidden.
        d->letDirtySettings = false;
        resetAutoSaveSettings();
        event->accept();
    } else {
        event->ignore();
    }

    if (event->isAccepted() && qApp->isSavingSession()) {
        d->acceptFurtherCloses = true;
    }
}

bool ZMainWindow::queryClose()
{
    return true;
}

void ZMainWindow::saveSessionProperties(ZConfigGroup &) { }

void ZMainWindow::readSessionProperties(const ZConfigGroup &) { }

void ZMainWindow::saveGlobalProperties(ZConfig *) { }

void ZMainWindow::readGlobalProperties(ZConfig *) { }

void ZMainWindow::showAboutApplication() { }

QMenu *ZMainWindow::helpMenu(const QString &aboutAppText, bool showWhatsThis)
{
    Q_D(ZMainWindow);
    // helpMenu(), customHelpMenu() and appHelpActivated() share one object. Whichever runs first
    // creates it, and its arguments hold from then on.
    if (!d->helpMenu) {
        if (aboutAppText.isEmpty()) {
            d->helpMenu = new ZHelpMenu(this, ZAboutData::applicationData(), showWhatsThis);
        } else {
            d->helpMenu = new ZHelpMenu(this, aboutAppText, showWhatsThis);
        }
    }
    return d->helpMenu->menu();
}

QMenu *ZMainWindow::customHelpMenu(bool showWhatsThis)
{
    Q_D(ZMainWindow);
    if (!d->helpMenu) {
        d->helpMenu = new ZHelpMenu(this, QString(), showWhatsThis);
        // The connection is made only when this call creates the menu object, not when it finds an
        // existing one.
        connect(d->helpMenu, &ZHelpMenu::showAboutApplication, this, &ZMainWindow::showAboutApplication);
    }
    return d->helpMenu->menu();
}

void ZMainWindow::appHelpActivated()
{
    Q_D(ZMainWindow);
    if (!d->helpMenu) {
        d->helpMenu = new ZHelpMenu(this, QString(), true);
    }
    d->helpMenu->appHelpActivated();
}

void ZMainWindow::savePropertiesInternal(ZConfig *sessionConfig, int number)
{
    Q_D(ZMainWindow);
    const bool oldAutoSaveWindowSize = d->autoSaveWindowSize;
    // Forced on so that saveMainWindowSettings() includes size and position even for a window
    // whose auto-save was set up without them. The old value is put back at the end.
    d->autoSaveWindowSize = true;

    ZConfigGroup cg(sessionConfig, QStringLiteral("WindowProperties") + QString::number(number));
    cg.writeEntry("ObjectName", objectName(), ZConfigBase::Normal);
    cg.writeEntry("ClassName", QString::fromLatin1(metaObject()->className()), ZConfigBase::Normal);
    saveMainWindowSettings(cg);

    // A window uses two groups, for number 3 "WindowProperties3" for the layout and "3" for the
    // subclass's data, so a subclass's keys cannot collide with the layout's.
    ZConfigGroup propertiesGroup(sessionConfig, QString::number(number));
    saveSessionProperties(propertiesGroup);

    d->autoSaveWindowSize = oldAutoSaveWindowSize;
}

bool ZMainWindow::readPropertiesInternal(ZConfig *sessionConfig, int number)
{
    Q_D(ZMainWindow);
    const bool oldLetDirtySettings = d->letDirtySettings;
    // Kept off over the whole restore, including readSessionProperties(), so nothing a subclass
    // changes there is taken for a user change.
    d->letDirtySettings = false;

    // Application-wide data is read once, with the first window, before any window's own
    // properties.
    if (number == 1) {
        readGlobalProperties(sessionConfig);
    }

    const ZConfigGroup cg(sessionConfig, QStringLiteral("WindowProperties") + QString::number(number));
    if (cg.hasKey("ObjectName")) {
        setObjectName(cg.readEntry("ObjectName"));
    }
    // The window may already have applied a size from its auto-save group; clearing the mark lets
    // the session's size replace it.
    d->sizeApplied = false;
    applyMainWindowSettings(cg);

    const ZConfigGroup propertiesGroup(sessionConfig, QString::number(number));
    readSessionProperties(propertiesGroup);

    d->letDirtySettings = oldLetDirtySettings;
    return true;
}

void ZMainWindow::restoreWindowSize(const ZConfigGroup &cg)
{
    // Creates the native window, without which windowHandle() below would be null.
    winId();
    ZWindowConfig::restoreWindowSize(windowHandle(), cg);
}

void ZMainWindow::saveWindowSize(ZConfigGroup &cg) const
{
    if (windowHandle()) {
        ZWindowConfig::saveWindowSize(windowHandle(), cg, ZConfigBase::Normal);
    }
}

void ZMainWindow::_z_slotSettingsChanged(int category)
{
    // The category is not used: the one thing refreshed is whether dock and toolbar moves are
    // animated, as the present style wants it.
    Q_UNUSED(category)
    setAnimated(style()->styleHint(QStyle::SH_Widget_Animate, nullptr, this));
}

void ZMainWindow::_z_slotSaveAutoSaveSize()
{
    Q_D(ZMainWindow);
    d->saveAutoSaveSize();
}

void ZMainWindow::_z_slotSaveAutoSavePosition()
{
    Q_D(ZMainWindow);
    d->saveAutoSavePosition();
}

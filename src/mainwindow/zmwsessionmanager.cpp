/*
 * Ties the application's main windows to the desktop's session management. One global object,
 * created on first use, listens to two application signals. On a save request it writes every
 * window into one session configuration and hands back a command that discards the file; on a
 * commit request it sends visible windows a close event in turn and cancels the shutdown at the
 * first refusal.
 */
#include "zmwsessionmanager_p.h"

#include "zmainwindow.h"
#include "zvelmdebug_p.h"

#include <zconfig.h>
#include <zconfiggroup.h>
#include <zconfiggui.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSessionManager>
#include <QStandardPaths>

Q_GLOBAL_STATIC(ZMWSessionManager, s_sessionManager)

ZMWSessionManager::ZMWSessionManager()
{
    // The application object must exist before the first call of self(), because both connections
    // are made on it.
    connect(qApp, &QGuiApplication::saveStateRequest, this, &ZMWSessionManager::saveState);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &ZMWSessionManager::commitData);
}

ZMWSessionManager::~ZMWSessionManager() = default;

ZMWSessionManager *ZMWSessionManager::self()
{
    return s_sessionManager();
}

QStringList ZMWSessionManager::saveSession(const QString &sessionId, const QString &sessionKey)
{
    ZConfigGui::setSessionConfig(sessionId, sessionKey);
    ZConfig *config = ZConfigGui::sessionConfig();
    if (!config) {
        qCWarning(ZVELM_LOG) << "No session configuration for session" << sessionId;
        return {};
    }

    int number = 0;
    const QList<ZMainWindow *> windows = ZMainWindow::memberList();
    if (!windows.isEmpty()) {
        // Global properties are written once, through the first window. Windows count from 1, so
        // three windows are saved as 1, 2 and 3 and the stored number is 3; without windows it is
        // 0.
        windows.first()->saveGlobalProperties(config);
        for (ZMainWindow *window : windows) {
            ++number;
            window->savePropertiesInternal(config, number);
        }
    }
    ZConfigGroup numberGroup(config, "Number");
    numberGroup.writeEntry("NumberOfWindows", number, ZConfigBase::Normal);
    config->sync();

    QString path = config->name();
    // The discard command needs a full path, so a relative name is resolved against the generic
    // configuration directory.
    if (!QDir::isAbsolutePath(path)) {
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + path;
    }
    if (QFile::exists(path)) {
        // a plain argument list: the path never passes through a shell
        return {QStringLiteral("rm"), path};
    }
    return {};
}

bool ZMWSessionManager::commitWindows()
{
    // a window's queryClose() may delete other windows
    QList<QPointer<ZMainWindow>> windows;
    const QList<ZMainWindow *> members = ZMainWindow::memberList();
    for (ZMainWindow *window : members) {
        windows.append(window);
    }
    for (const QPointer<ZMainWindow> &window : qAsConst(windows)) {
        if (!window || window->isHidden()) {
            continue;
        }
        QCloseEvent event;
        QApplication::sendEvent(window, &event);
        if (!event.isAccepted()) {
            return false;
        }
    }
    return true;
}

void ZMWSessionManager::saveState(QSessionManager &manager)
{
    const QStringList discard = saveSession(manager.sessionId(), manager.sessionKey());
    if (!discard.isEmpty()) {
        manager.setDiscardCommand(discard);
    }
}

void ZMWSessionManager::commitData(QSessionManager &manager)
{
    // Windows may have to question the user before closing, so none is asked when interaction is
    // not allowed.
    if (!manager.allowsInteraction()) {
        return;
    }
    if (!commitWindows()) {
        manager.cancel();
    }
}

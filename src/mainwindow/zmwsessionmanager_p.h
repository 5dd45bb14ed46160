// Not public API: saves and commits all main windows when the session manager asks.
#ifndef ZMWSESSIONMANAGER_P_H
#define ZMWSESSIONMANAGER_P_H

#include <zvelm_export.h>

#include <QObject>
#include <QStringList>

class QSessionManager;

class ZVELM_EXPORT ZMWSessionManager : public QObject
{
    Q_OBJECT
public:
    ZMWSessionManager();
    ~ZMWSessionManager() override;

    /// The process-wide instance, created with the first main window.
    static ZMWSessionManager *self();

    /**
     * Saves every main window into the configuration of session @p sessionId /
     * @p sessionKey. Returns the command that discards that session's file, or
     * an empty list when no file was written.
     */
    QStringList saveSession(const QString &sessionId, const QString &sessionKey);

    /**
     * Asks every shown main window whether it may close; false as soon as one
     * refuses (no further window is asked).
     */
    bool commitWindows();

private Q_SLOTS:
    void saveState(QSessionManager &manager);
    void commitData(QSessionManager &manager);
};

#endif

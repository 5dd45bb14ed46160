/*
 * Keeps one session configuration for the process. sessionConfig() opens it on demand for a
 * restored session, while setSessionConfig() replaces it by name; both go through open(). The
 * other two functions report the current state and open nothing.
 */
#include "zconfiggui.h"
#include "zconfig.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

namespace
{
struct SessionState
{
    std::unique_ptr<ZConfig> config;
    QString name;
};

SessionState &state()
{
    static SessionState s;
    return s;
}

void releaseSession()
{
    state().config.reset();
}

// ids and keys come from the session manager: keep them inside the session folder
QString fileSafe(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) {
            c = QLatin1Char('_');
        }
    }
    return text;
}

void open(const QString &id, const QString &key)
{
    const QString name = QLatin1String("session/") + fileSafe(QCoreApplication::applicationName()) + QLatin1Char('_')
        + fileSafe(id) + QLatin1Char('_') + fileSafe(key);
    // The same name keeps the object, so pointers from sessionConfig() stay valid; another name
    // destroys it. With application "ed", id "a/b" and key "1" the name is "session/ed_a_b_1".
    if (state().config && state().name == name) {
        return;
    }
    if (!state().config) {
        // Releases the configuration while QCoreApplication shuts down, before static objects are
        // destroyed.
        qAddPostRoutine(releaseSession);
    }
    state().config.reset(); // syncs the previous session's file
    state().config = std::make_unique<ZConfig>(name, ZConfig::SimpleConfig);
    state().name = name;
}
} // namespace

ZConfig *ZConfigGui::sessionConfig()
{
    if (!state().config) {
        auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        if (app && app->isSessionRestored()) {
            open(app->sessionId(), app->sessionKey());
        }
    }
    return state().config.get();
}

void ZConfigGui::setSessionConfig(const QString &id, const QString &key)
{
    open(id, key);
}

bool ZConfigGui::hasSessionConfig()
{
    return state().config != nullptr;
}

QString ZConfigGui::sessionConfigName()
{
    return state().name;
}

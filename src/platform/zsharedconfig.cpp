/*
 * Hands out shared configuration objects, so that matching opens meet in one object. The
 * constructor and destructor keep a registry of live objects, which openConfig() searches before
 * it creates another. Those registry pointers own nothing; only the application's main
 * configuration is also held by a counted handle.
 */
#include "zsharedconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QVector>

namespace
{
struct Registry
{
    QVector<ZSharedConfig *> open;
    // the application's main configuration lives as long as the application, so
    // handles opened one after another share its unsynced changes
    ZSharedConfig::Ptr main;
};

Registry &registry()
{
    static Registry r;
    return r;
}

void releaseMain()
{
    registry().main.reset();
}
} // namespace

ZSharedConfig::ZSharedConfig(const QString &file, OpenFlags mode, QStandardPaths::StandardLocation location)
    : ZConfig(file, mode, location)
{
    registry().open.append(this);
}

ZSharedConfig::~ZSharedConfig()
{
    registry().open.removeOne(this);
}

ZSharedConfig::Ptr ZSharedConfig::openConfig(
    const QString &file, OpenFlags mode, QStandardPaths::StandardLocation location)
{
    // Resolved before the search, so for an application "foo" an empty name and "foorc" find the
    // same object.
    const QString name = file.isEmpty() ? QCoreApplication::applicationName() + QLatin1String("rc") : file;
    for (ZSharedConfig *config : qAsConst(registry().open)) {
        // A count of zero means the object is still being built or already being deleted, and a
        // new handle could not keep it alive.
        if (config->name() == name && config->openFlags() == mode && config->locationType() == location
            && int(config->ref.loadRelaxed()) > 0) {
            return Ptr(config);
        }
    }
    Ptr config(new ZSharedConfig(name, mode, location));
    if (file.isEmpty() && mode == FullConfig && location == QStandardPaths::GenericConfigLocation
        && QCoreApplication::instance()) {
        // The routine is registered again only after releaseMain() has cleared the handle. If the
        // application name changed meanwhile, main is still set and is merely replaced.
        if (!registry().main) {
            qAddPostRoutine(releaseMain);
        }
        registry().main = config;
    }
    return config;
}

ZSharedConfig::Ptr ZSharedConfig::openStateConfig(const QString &file)
{
    const QString name = file.isEmpty() ? QCoreApplication::applicationName() + QLatin1String("staterc") : file;
    if (QDir::isAbsolutePath(name)) {
        return openConfig(name, SimpleConfig);
    }
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset or relative XDG_STATE_HOME is ignored in favour of ~/.local/state.
    if (!QDir::isAbsolutePath(stateHome)) {
        stateHome = QDir::homePath() + QLatin1String("/.local/state");
    }
    return openConfig(stateHome + QLatin1Char('/') + name, SimpleConfig);
}

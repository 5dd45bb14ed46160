#include "zauthorized.h"
#include "zconfig.h"
#include "zconfiggroup.h"

#include <QCoreApplication>
#include <QHash>

namespace
{
struct Restrictions
{
    bool loaded = false;
    QString application; // restrictions are per application file
    QHash<QString, bool> resources;
    QHash<QString, bool> actions;
};

Restrictions &restrictions()
{
    static Restrictions r;
    return r;
}

void readGroup(const ZConfig &config, const char *name, QHash<QString, bool> *out)
{
    out->clear();
    const ZConfigGroup group = config.group(name);
    const QStringList keys = group.keyList();
    for (const QString &key : keys) {
        out->insert(key, group.readEntry(key, true));
    }
}

Restrictions &ensureLoaded()
{
    Restrictions &r = restrictions();
    if (!r.loaded || r.application != QCoreApplication::applicationName()) {
        ZAuthorized::reloadRestrictions();
    }
    return r;
}
} // namespace

void ZAuthorized::reloadRestrictions()
{
    Restrictions &r = restrictions();
    // a fresh read from disk, independent of the application's unsynced changes
    const ZConfig config(QString(), ZConfig::FullConfig);
    readGroup(config, "Restrictions", &r.resources);
    readGroup(config, "Action Restrictions", &r.actions);
    r.application = QCoreApplication::applicationName();
    r.loaded = true;
}

bool ZAuthorized::authorize(const QString &key)
{
    return ensureLoaded().resources.value(key, true);
}

bool ZAuthorized::authorizeAction(const QString &action)
{
    return ensureLoaded().actions.value(action, true);
}

/*
 * Answers whether a resource or an action is allowed, from restrictions cached in one static
 * object. The first question loads the cache through ensureLoaded(), and a changed application
 * name loads it again. Only refusals are stored, so a key that is not in the hash is allowed.
 */
#include "zauthorized.h"
#include "zconfig.h"
#include "zconfiggroup.h"

#include <QCoreApplication>
#include <QHash>
#include <QStandardPaths>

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

// Every file counts on its own: a "false" anywhere refuses, so a user's file can add
// restrictions but never lift one that the administrator's files impose.
void readGroup(const ZConfig &config, const char *name, QHash<QString, bool> *out)
{
    const ZConfigGroup group = config.group(name);
    const QStringList keys = group.keyList();
    for (const QString &key : keys) {
        // An entry set to true is not stored and removes nothing, so the order in which files are
        // read does not matter.
        if (!group.readEntry(key, true)) {
            out->insert(key, false);
        }
    }
}

Restrictions &ensureLoaded()
{
    Restrictions &r = restrictions();
    // Edits to the files go unnoticed until reloadRestrictions() is called or the application name
    // changes.
    if (!r.loaded || r.application != QCoreApplication::applicationName()) {
        ZAuthorized::reloadRestrictions();
    }
    return r;
}
} // namespace

void ZAuthorized::reloadRestrictions()
{
    Restrictions &r = restrictions();
    r.resources.clear();
    r.actions.clear();
    const QString application = QCoreApplication::applicationName() + QLatin1String("rc");
    QStringList files
        = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, QStringLiteral("zvelmglobals"));
    files += QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, application);
    for (const QString &file : qAsConst(files)) {
        // Each file is opened alone by its full path, without cascading, so that no file can hide
        // another's entry.
        const ZConfig config(file, ZConfig::SimpleConfig);
        readGroup(config, "Restrictions", &r.resources);
        readGroup(config, "Action Restrictions", &r.actions);
    }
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

/*
 * Finds, names and writes the per-component files that hold shortcut schemes. Lookups and saving
 * build the same relative path and pass the scheme name through one check first, so a saved scheme
 * is found again under the same names. Saving groups the collections by component, turns each
 * group into a small XML document of action names and shortcuts, and then writes that file or
 * removes it when nothing is left to store.
 */
#include "zshortcutschemefiles_p.h"

#include "zactioncollection.h"
#include "zvelmclient.h"
#include "zvelmdebug_p.h"
#include "zvelmdocument_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QKeySequence>
#include <QMap>
#include <QStandardPaths>

namespace VeskoPrivate
{

// For component "calc" and scheme "Emacs" this gives "calc/shortcuts/Emacs"; the file has no
// extension.
static QString relativeSchemePath(const QString &componentName, const QString &schemeName)
{
    return componentName + QLatin1String("/shortcuts/") + schemeName;
}

static bool checkSchemeName(const QString &schemeName)
{
    if (ShortcutSchemeFiles::isSafeSchemeName(schemeName)) {
        return true;
    }
    qCWarning(ZVELM_LOG) << "Refusing shortcut scheme name that does not name a file in the scheme directory:"
                         << schemeName;
    return false;
}

bool ShortcutSchemeFiles::isSafeSchemeName(const QString &schemeName)
{
    // With "/" ruled out the name is a single path component, so only an exact "." or ".." has a
    // special meaning; "a..b" is accepted.
    return !schemeName.isEmpty() && schemeName != QLatin1String(".") && schemeName != QLatin1String("..")
        && !schemeName.contains(QLatin1Char('/')) && !schemeName.contains(QChar(0));
}

QString ShortcutSchemeFiles::currentSchemeName()
{
    return currentShortcutSchemeName();
}

QString ShortcutSchemeFiles::schemeFile(const QString &componentName, const QString &schemeName)
{
    if (!checkSchemeName(schemeName)) {
        return QString();
    }
    // An empty result therefore means either a refused name or that no data directory has the
    // file.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativeSchemePath(componentName, schemeName));
}

QString ShortcutSchemeFiles::applicationSchemeFile(const QString &schemeName)
{
    return schemeFile(QCoreApplication::applicationName(), schemeName);
}

// Only builds the path and does not touch the disk, so a result is no sign that the file exists.
QString ShortcutSchemeFiles::writableSchemeFile(const QString &componentName, const QString &schemeName)
{
    if (!checkSchemeName(schemeName)) {
        return QString();
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
        + relativeSchemePath(componentName, schemeName);
}

QString ShortcutSchemeFiles::writableApplicationSchemeFile(const QString &schemeName)
{
    return writableSchemeFile(QCoreApplication::applicationName(), schemeName);
}

// Works through the components in turn and stops at the first failure. Files of components handled
// before that keep their new contents; there is no rollback across components.
bool ShortcutSchemeFiles::saveSchemeFiles(const QList<ZActionCollection *> &collections, const QString &schemeName)
{
    if (!checkSchemeName(schemeName)) {
        return false;
    }

    QMap<QString, QList<ZActionCollection *>> byComponent; // ascending component names
    for (ZActionCollection *collection : collections) {
        // Null collections and those without a client have no component to be filed under and are
        // passed over without failing the save.
        const ZVelmClient *client = collection ? collection->parentGUIClient() : nullptr;
        if (client) {
            byComponent[client->componentName()].append(collection);
        }
    }

    for (auto it = byComponent.cbegin(); it != byComponent.cend(); ++it) {
        const QString &componentName = it.key();
        qCDebug(ZVELM_LOG) << "Considering component" << componentName;

        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("gui"));
        root.setAttribute(QStringLiteral("version"), QStringLiteral("1"));
        root.setAttribute(QStringLiteral("name"), componentName);
        document.appendChild(root);
        QDomElement properties = document.createElement(QStringLiteral("ActionProperties"));
        root.appendChild(properties);

        const QList<ZActionCollection *> &group = it.value();
        // Runs from the last collection to the first, so entries of later ones lead in the file.
        // Names are not merged: an action name found in two collections yields two entries.
        for (auto collection = group.crbegin(); collection != group.crend(); ++collection) {
            const QList<QAction *> actions = (*collection)->actions();
            qCDebug(ZVELM_LOG) << "Saving shortcut scheme for action collection with" << actions.count() << "actions";
            for (QAction *action : actions) {
                if (!action) {
                    continue;
                }
                // Portable text does not depend on language or platform, so the file can be read
                // under another locale. Several shortcuts share one attribute, as in "Ctrl+C;
                // Ctrl+Ins".
                const QString shortcuts = QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText);
                if (shortcuts.isEmpty()) {
                    continue;
                }
                QDomElement entry = document.createElement(QStringLiteral("Action"));
                entry.setAttribute(QStringLiteral("name"), action->objectName());
                entry.setAttribute(QStringLiteral("shortcut"), shortcuts);
                properties.appendChild(entry);
            }
        }

        const QString fileName = writableSchemeFile(componentName, schemeName);
        // Leaving the old file would bring back shortcuts that have since been cleared. Existence
        // is tested first because removing a missing file reports failure, though here it is the
        // wanted state.
        if (!properties.hasChildNodes()) {
            if (QFile::exists(fileName) && !QFile::remove(fileName)) {
                qCDebug(ZVELM_LOG) << "COULD NOT REMOVE" << fileName;
                return false;
            }
            continue;
        }

        qCDebug(ZVELM_LOG) << "saving to" << fileName;
        // Written in full beside the old file and renamed over it, so a failure never leaves a
        // half-written scheme; always UTF-8, whatever the locale, since that is how it is read.
        if (!writeFileAtomically(fileName, document.toString(2).toUtf8())) {
            qCDebug(ZVELM_LOG) << "COULD NOT WRITE" << fileName;
            return false;
        }
    }
    return true;
}

} // namespace VeskoPrivate

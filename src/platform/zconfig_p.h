// Not public API: file layers, parsing and atomic writing behind ZConfig.
#ifndef ZCONFIG_P_H
#define ZCONFIG_P_H

#include "zconfig.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

#include <optional>

namespace VeskoPrivate
{
struct ConfigEntry
{
    QString value;
    bool deleted = false; // the user deleted a key that a lower layer supplies
    bool operator==(const ConfigEntry &other) const { return value == other.value && deleted == other.deleted; }
    bool operator!=(const ConfigEntry &other) const { return !(*this == other); }
};
using ConfigEntryMap = QMap<QString, ConfigEntry>;
// Group paths join the names of nested groups with a unit separator.
using ConfigGroupMap = QMap<QString, ConfigEntryMap>;
using ConfigPendingMap = QMap<QString, QMap<QString, std::optional<ConfigEntry>>>;

inline QChar groupSeparator()
{
    return QChar(0x1d);
}

struct ConfigParseResult
{
    ConfigGroupMap groups;
    int badLines = 0;
    int firstBadLine = 0;
};

ConfigParseResult parseConfig(const QByteArray &data);
QByteArray serializeConfig(const ConfigGroupMap &groups);
QString escapeConfigText(const QString &text, char kind); // kind: 'k' key, 'v' value, 'g' group
QString unescapeConfigText(QStringView text);
QString joinConfigList(const QStringList &list);
QStringList splitConfigList(const QString &text);

/** Reads and parses @p path; a missing file is empty. False when it exists but cannot be read. */
bool readConfigFile(const QString &path, ConfigParseResult *result);
/**
 * Replaces @p path by @p data: a temporary file beside it, every write checked,
 * flushed to disk, then renamed over the old file. On any failure the old file is
 * untouched, the temporary file removed and @p error says why.
 */
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error);
/** The part between a file's name and the random suffix of its temporary files. */
const char *tempFileInfix();
/** Removes temporary files of @p path left by a writer that died; call under the file's lock. */
void removeStaleTempFiles(const QString &path);
void applyPending(ConfigGroupMap &groups, const ConfigPendingMap &pending);
} // namespace VeskoPrivate

class ZConfigPrivate
{
public:
    using ConfigEntry = VeskoPrivate::ConfigEntry;
    using ConfigGroupMap = VeskoPrivate::ConfigGroupMap;
    using ConfigPendingMap = VeskoPrivate::ConfigPendingMap;

    QString name;
    QString userPath;
    QString globalsPath;
    ZConfig::OpenFlags flags;
    QStandardPaths::StandardLocation location = QStandardPaths::GenericConfigLocation;
    QStringList systemPaths; // highest priority first
    QStringList globalSystemPaths;

    ConfigGroupMap user;
    ConfigPendingMap pending;
    ConfigGroupMap globalsUser;
    ConfigPendingMap pendingGlobals;
    QVector<ConfigGroupMap> system;
    QVector<ConfigGroupMap> globalSystem;

    bool includeGlobals() const { return !globalsPath.isEmpty(); }
    void load();
    // Layers in lookup order; with belowUser the user's own file is left out.
    QVector<const ConfigGroupMap *> layers(bool belowUser = false) const;
    std::optional<QString> value(const QString &group, const QString &key) const;
    bool hasDefault(const QString &group, const QString &key, bool global) const;
    void put(const QString &group, const QString &key, const std::optional<ConfigEntry> &entry, bool global);
    QStringList keyList(const QString &group) const;
    QStringList groupList(const QString &parent) const;
    bool groupExists(const QString &group) const;
    bool syncFile(const QString &path, ConfigPendingMap &pendingChanges, ConfigGroupMap &memory);
};

#endif

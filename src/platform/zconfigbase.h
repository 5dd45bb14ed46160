#ifndef ZCONFIGBASE_H
#define ZCONFIGBASE_H

#include <zvelm_export.h>

#include <QFlags>
#include <QString>
#include <QStringList>

class ZConfigGroup;

/**
 * Common base of configurations (ZConfig) and groups (ZConfigGroup): both can
 * hand out groups, so a group opened inside a group is a nested group.
 */
class ZVELM_EXPORT ZConfigBase
{
public:
    /** How a write is stored. */
    enum WriteConfigFlag {
        Persistent = 0x01, ///< write to the user's file on sync()
        Global = 0x02, ///< write to the user's global file "zvelmglobals" shared by all applications
        Normal = Persistent
    };
    Q_DECLARE_FLAGS(WriteConfigFlags, WriteConfigFlag)

    /// Destroys the configuration or group handle.
    virtual ~ZConfigBase();

    /** The group @p name inside this configuration or group. */
    ZConfigGroup group(const QString &name);
    /// @overload
    ZConfigGroup group(const char *name);
    /// @overload
    const ZConfigGroup group(const QString &name) const;
    /// @overload
    const ZConfigGroup group(const char *name) const;

    /** Names of the groups directly inside this configuration or group that hold entries. */
    virtual QStringList groupList() const = 0;
    /** Whether a group of that name exists (holds entries directly or in nested groups). */
    bool hasGroup(const QString &name) const;
    /** Deletes every entry of the group @p name and of its nested groups. */
    void deleteGroup(const QString &name, WriteConfigFlags flags = Normal);

    /** Writes pending changes to disk; false (with a warning logged) when that failed. */
    virtual bool sync() = 0;

protected:
    /// For subclasses only.
    ZConfigBase();
    /// For subclasses only.
    ZConfigBase(const ZConfigBase &) = default;
    /// For subclasses only.
    ZConfigBase &operator=(const ZConfigBase &) = default;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZConfigBase::WriteConfigFlags)

#endif

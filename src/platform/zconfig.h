#ifndef ZCONFIG_H
#define ZCONFIG_H

#include <zconfigbase.h>

#include <QStandardPaths>

#include <memory>

class ZConfigPrivate;
class ZConfigGroupPrivate;
class ZConfigGroup;

/**
 * A configuration: named groups of text entries kept in an INI-style file.
 *
 * File format (UTF-8 text, one entry per line):
 * @code
 * [Group]
 * key=value
 * [Group][Nested group]
 * other key=value
 * @endcode
 * Backslash escapes (\\\\, \\n, \\t, \\r, \\s for an edge space, \\xHH for
 * other control characters and for '[', ']', '=' where they would be read as
 * syntax) keep any group name, key and value intact. A line "key[$d]" marks a key
 * the user deleted although a system-wide default exists. Lines starting with
 * '#' or ';' are comments.
 *
 * Layers, highest priority first: the user's file in the writable directory of the
 * standard location; with CascadeConfig the files of the same name in the other
 * directories of that location (for GenericConfigLocation: $XDG_CONFIG_DIRS), in
 * their order; with IncludeGlobals the user's and then the system's "zvelmglobals".
 *
 * Writes go to memory; sync() takes a lock on the file, re-reads it, merges the
 * pending changes into what is on disk and replaces the file atomically, so other
 * processes' keys are never lost and a failed write leaves the old file intact.
 */
class ZVELM_EXPORT ZConfig : public ZConfigBase
{
public:
    /// Which files make up the configuration.
    enum OpenFlag {
        SimpleConfig = 0x00, ///< only the file itself
        IncludeGlobals = 0x01, ///< the global file "zvelmglobals" lies under it
        CascadeConfig = 0x02, ///< system-wide files of the same name supply defaults
        FullConfig = IncludeGlobals | CascadeConfig
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    /**
     * Opens @p file: an empty name means the application's file
     * "<applicationName>rc", a relative name lies in the writable directory of
     * @p location, an absolute name is used as is.
     */
    explicit ZConfig(const QString &file = QString(), OpenFlags mode = FullConfig,
        QStandardPaths::StandardLocation location = QStandardPaths::GenericConfigLocation);
    /** Writes pending changes (see sync()). */
    ~ZConfig() override;

    ZConfig(const ZConfig &) = delete;
    ZConfig &operator=(const ZConfig &) = delete;

    /** The file name as given (or "<applicationName>rc"); absolute only if given so. */
    QString name() const;
    /** The absolute path of the user's file. */
    QString filePath() const;
    /// The flags the configuration was opened with.
    OpenFlags openFlags() const;
    /// The standard location a relative file name is looked up in.
    QStandardPaths::StandardLocation locationType() const;

    bool sync() override;
    /** Whether changes are waiting for sync(). */
    bool isDirty() const;
    /** Drops pending changes. */
    void markAsClean();
    /** Re-reads every file from disk; pending changes stay and still apply. */
    void reparseConfiguration();

    QStringList groupList() const override;

private:
    friend class ZConfigGroup;
    friend class ZConfigGroupPrivate;
    friend class ZConfigBase;
    std::unique_ptr<ZConfigPrivate> d_ptr;
    Q_DECLARE_PRIVATE(ZConfig)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZConfig::OpenFlags)

#endif

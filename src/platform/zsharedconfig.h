#ifndef ZSHAREDCONFIG_H
#define ZSHAREDCONFIG_H

#include <zconfig.h>

#include <QExplicitlySharedDataPointer>
#include <QSharedData>

/**
 * A reference-counted configuration. Every open of the same file with the same
 * flags and location returns the same object while one is alive, so a value
 * written through one handle is read through every other.
 */
class ZVELM_EXPORT ZSharedConfig : public ZConfig, public QSharedData
{
public:
    /// The shared handle every user of the configuration holds.
    using Ptr = QExplicitlySharedDataPointer<ZSharedConfig>;

    /** The shared configuration of @p file (see ZConfig::ZConfig for the arguments). */
    static Ptr openConfig(const QString &file = QString(), OpenFlags mode = FullConfig,
        QStandardPaths::StandardLocation location = QStandardPaths::GenericConfigLocation);
    /**
     * The application's state configuration (window state and other data that is
     * not a setting): "<applicationName>staterc" in $XDG_STATE_HOME, or @p file there.
     */
    static Ptr openStateConfig(const QString &file = QString());

    ~ZSharedConfig() override;

private:
    ZSharedConfig(const QString &file, OpenFlags mode, QStandardPaths::StandardLocation location);
};

#endif

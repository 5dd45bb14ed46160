#ifndef ZICONLOADER_H
#define ZICONLOADER_H

#include <zvelm_export.h>

#include <QObject>

#include <memory>

class ZIconTheme;
class ZIconLoaderPrivate;

/**
 * @class ZIconLoader ziconloader.h <ziconloader.h>
 *
 * Knows the icon sizes the user chose for each kind of place where icons are
 * shown, and the current icon theme.
 *
 * The sizes are read from the configuration, group "<Group>Icons" (for
 * example "MainToolbarIcons"), key "Size"; a missing or unusable value gives
 * the built-in default of the group (22 pixels for toolbars). Call
 * reconfigure() after the settings changed: every listener of
 * iconLoaderSettingsChanged() then picks up the new values.
 */
class ZVELM_EXPORT ZIconLoader : public QObject
{
    Q_OBJECT

public:
    /// Where icons are shown.
    enum Group { NoGroup = -1, Desktop = 0, FirstGroup = 0, Toolbar, MainToolbar, Small, Panel, Dialog, LastGroup };
    Q_ENUM(Group)
    /// What an icon stands for; icon themes file their icons by it.
    enum Context {
        Any,
        Action,
        Application,
        Device,
        MimeType,
        Place,
        StatusIcon,
        Category,
        Emote,
        International,
        Emblem,
        Animation,
    };
    Q_ENUM(Context)

    /// A loader for the current icon theme; usually the shared global() one is used.
    explicit ZIconLoader(QObject *parent = nullptr);
    ~ZIconLoader() override;

    /// The loader shared by the whole process.
    static ZIconLoader *global();

    /// The icon size in pixels for @p group; 0 for an invalid group.
    int currentSize(Group group) const;

    /// The current icon theme, or null when no theme is installed under its name.
    ZIconTheme *theme() const;

    /// Re-reads the sizes and the theme, then emits iconLoaderSettingsChanged().
    void reconfigure();

Q_SIGNALS:
    /// The icon sizes or the theme may have changed.
    void iconLoaderSettingsChanged();

private:
    Q_DECLARE_PRIVATE(ZIconLoader)
    std::unique_ptr<ZIconLoaderPrivate> const d_ptr;
};

#endif

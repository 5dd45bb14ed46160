#ifndef ZICONTHEME_H
#define ZICONTHEME_H

#include <zvelm_export.h>

#include <ziconloader.h>

#include <QList>
#include <QString>

#include <memory>

class ZIconThemePrivate;

/**
 * @class ZIconTheme zicontheme.h <zicontheme.h>
 *
 * An installed icon theme, described by the "index.theme" file of its folder
 * in one of the icon theme search paths (QIcon::themeSearchPaths()).
 */
class ZVELM_EXPORT ZIconTheme
{
public:
    /// Finds the theme @p name; isValid() tells whether it was found.
    explicit ZIconTheme(const QString &name);
    ~ZIconTheme();

    ZIconTheme(const ZIconTheme &) = delete;
    ZIconTheme &operator=(const ZIconTheme &) = delete;

    /// The theme's internal name (its folder name).
    QString internalName() const;
    /// The name from the index file, else the internal name.
    QString name() const;
    /// The folder of the theme; empty when it was not found.
    QString dir() const;
    /// Whether an index file was found and read.
    bool isValid() const;

    /**
     * The icon sizes the theme offers for @p group, ascending, without
     * duplicates: the index file's "<Group>Sizes" list (e.g. "ToolbarSizes")
     * when it has one, else the sizes of all the theme's icon folders.
     * Empty for an invalid theme or group.
     */
    QList<int> querySizes(ZIconLoader::Group group) const;

private:
    std::unique_ptr<ZIconThemePrivate> const d;
};

#endif

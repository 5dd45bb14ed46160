#ifndef ZICONDIALOG_H
#define ZICONDIALOG_H

#include <zvelm_export.h>

#include <ziconloader.h>

#include <QDialog>

#include <memory>

class ZIconDialogPrivate;

/**
 * @class ZIconDialog zicondialog.h <zicondialog.h>
 *
 * Lets the user pick one of the current icon theme's icons from a searchable
 * grid. The usual entry point is getIcon().
 */
class ZVELM_EXPORT ZIconDialog : public QDialog
{
    Q_OBJECT

public:
    /// A dialog for choosing a theme icon or an icon file.
    explicit ZIconDialog(QWidget *parent = nullptr);
    ~ZIconDialog() override;

    /**
     * Chooses what the grid offers: the icons of @p context (every icon for
     * Any), shown at the size of @p group, or at @p iconSize when that is
     * positive. @p strictIconSize and @p user are accepted for compatibility;
     * icons are always scaled and no user folder is offered.
     */
    void setup(ZIconLoader::Group group, ZIconLoader::Context context = ZIconLoader::Application,
        bool strictIconSize = false, int iconSize = 0, bool user = false);

    /// Sets the icon size of the grid; 0 means the size of the group given to setup().
    void setIconSize(int size);
    /// The size in pixels the icons are shown at.
    int iconSize() const;

    /// The names offered by the grid, sorted.
    QStringList iconNames() const;

    /// Selects @p name in the grid; false when the grid does not offer it.
    bool selectIcon(const QString &name);

    /// The chosen icon's name; empty while nothing is chosen.
    QString selectedIcon() const;

    /// Runs the dialog; the chosen name, or an empty text when it was cancelled.
    QString openDialog();

    /**
     * Runs a dialog set up as with setup() and returns the chosen icon's
     * name, or an empty text when the user cancelled.
     */
    static QString getIcon(ZIconLoader::Group group = ZIconLoader::Desktop,
        ZIconLoader::Context context = ZIconLoader::Application, bool strictIconSize = false, int iconSize = 0,
        bool user = false, QWidget *parent = nullptr, const QString &caption = QString());

    /**
     * The names of the icons of @p themeName (and the themes it inherits)
     * filed under @p context, found in QIcon::themeSearchPaths().
     */
    static QStringList themeIconNames(const QString &themeName, ZIconLoader::Context context);

private:
    Q_DECLARE_PRIVATE(ZIconDialog)
    std::unique_ptr<ZIconDialogPrivate> const d_ptr;
};

#endif

/*
 * Builds a modal grid of icon names gathered from the theme folders on disk and hands back the
 * name the user picked. Names come from a recursive walk over index.theme files, pass through a
 * set that merges duplicates, and arrive sorted in fill(), which turns each into a list item. The
 * item's Qt::UserRole data carries the name, and the lookup and selection methods work from that.
 * Changes of group, context or size go through the shared private record and then fill(), which
 * rebuilds the whole grid, so a selection has to be made after them.
 */
#include "zicondialog.h"
#include "zicondialog_p.h"

#include "zicontheme.h"
#include "zicontheme_p.h"
#include "zlistwidgetsearchline.h"

#include <zlocalizedstring.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace
{
// the folder "Context" values that icon themes use in their index files
QString contextDirName(ZIconLoader::Context context)
{
    // Any ends in the empty string, which collectThemeIcons() takes as "do not filter". A context
    // added to the enum without a case here would end there too and list the icons of every
    // folder.
    switch (context) {
    case ZIconLoader::Action:
        return QStringLiteral("Actions");
    case ZIconLoader::Application:
        return QStringLiteral("Applications");
    case ZIconLoader::Device:
        return QStringLiteral("Devices");
    case ZIconLoader::MimeType:
        return QStringLiteral("MimeTypes");
    case ZIconLoader::Place:
        return QStringLiteral("Places");
    case ZIconLoader::StatusIcon:
        return QStringLiteral("Status");
    case ZIconLoader::Category:
        return QStringLiteral("Categories");
    case ZIconLoader::Emote:
        return QStringLiteral("Emotes");
    case ZIconLoader::International:
        return QStringLiteral("International");
    case ZIconLoader::Emblem:
        return QStringLiteral("Emblems");
    case ZIconLoader::Animation:
        return QStringLiteral("Animations");
    case ZIconLoader::Any:
        break;
    }
    return QString();
}

// Adds to names the base names of the icon files of one theme, then calls itself for the themes it
// inherits. The names and visited sets are shared by the whole recursion, so an icon present in
// several sizes or in both child and parent is kept once.
void collectThemeIcons(
    const QString &themeName, const QString &contextName, QSet<QString> &names, QSet<QString> &visited)
{
    // inheritance chains may loop in broken themes
    if (themeName.isEmpty() || visited.contains(themeName)) {
        return;
    }
    // Marked before the parents are walked: if A inherits B and B inherits A, the second call for
    // A returns at once instead of recursing without end.
    visited.insert(themeName);
    const QStringList searchPaths = QIcon::themeSearchPaths();
    QStringList inherits;
    // There is no stop at the first match: a theme may be spread over several search paths, for
    // example a user folder and a system folder, and the icons of each part that has its own index
    // are added.
    for (const QString &base : searchPaths) {
        const QString themeDir = base + QLatin1Char('/') + themeName;
        QFile index(themeDir + QStringLiteral("/index.theme"));
        if (!index.open(QIODevice::ReadOnly)) {
            continue;
        }
        const VeskoPrivate::IniSections sections = VeskoPrivate::parseIniText(index.readAll());
        const QHash<QString, QString> theme = sections.value(QStringLiteral("Icon Theme"));
        QStringList dirs = theme.value(QStringLiteral("Directories")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        dirs += theme.value(QStringLiteral("ScaledDirectories")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &rawDir : qAsConst(dirs)) {
            const QString dir = rawDir.trimmed();
            // a folder name must stay inside the theme
            if (dir.isEmpty() || dir.contains(QLatin1String(".."))) {
                continue;
            }
            // A folder without a section of its own has an empty Context, so it is skipped when
            // filtering by context but still read when contextName is empty.
            if (!contextName.isEmpty()
                && sections.value(dir).value(QStringLiteral("Context")).compare(contextName, Qt::CaseInsensitive)
                    != 0) {
                continue;
            }
            const QFileInfoList files = QDir(themeDir + QLatin1Char('/') + dir)
                                            .entryInfoList({QStringLiteral("*.png"), QStringLiteral("*.svg"),
                                                               QStringLiteral("*.svgz"), QStringLiteral("*.xpm")},
                                                QDir::Files);
            for (const QFileInfo &file : files) {
                // Only the last suffix is cut off, so "a.b.svg" gives "a.b".
                names.insert(file.completeBaseName());
            }
        }
        // The first search path whose index names parents decides the inheritance; later copies of
        // the index add icons but no further parents.
        if (inherits.isEmpty()) {
            inherits = theme.value(QStringLiteral("Inherits")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        }
    }
    // Parents come after all search paths of the child. The order has no effect on the result,
    // since names are only collected in a set.
    for (const QString &parent : qAsConst(inherits)) {
        collectThemeIcons(parent.trimmed(), contextName, names, visited);
    }
}
} // namespace

void ZIconDialogPrivate::fill()
{
    // Deletes the old items, so QListWidgetItem pointers obtained earlier are invalid after fill()
    // and the selection is gone.
    view->clear();
    // The lower bound of 16 covers groups without a size: currentSize() gives 0 for NoGroup, which
    // would otherwise make the icons invisible.
    const int size = iconSize > 0 ? iconSize : qMax(16, ZIconLoader::global()->currentSize(group));
    view->setIconSize(QSize(size, size));
    // The extra room in each cell is for the name under the icon: a size of 32 gives cells of 96
    // by 72 pixels.
    view->setGridSize(QSize(size + 64, size + 40));
    ZIconTheme *theme = ZIconLoader::global()->theme();
    // The loader has no theme object when the theme failed to load; Qt's own theme name is then
    // used for the search.
    const QString themeName = theme ? theme->internalName() : QIcon::themeName();
    const QStringList names = ZIconDialog::themeIconNames(themeName, context);
    for (const QString &name : names) {
        // Passing the view as parent appends the item and gives the view ownership, so the grid
        // keeps the sorted order of names.
        auto *item = new QListWidgetItem(QIcon::fromTheme(name), name, view);
        item->setData(Qt::UserRole, name);
        item->setToolTip(name);
    }
    // Must come last, when the new items are in the view.
    searchLine->updateSearch();
}

ZIconDialog::ZIconDialog(QWidget *parent)
    : QDialog(parent)
    , d_ptr(new ZIconDialogPrivate)
{
    Q_D(ZIconDialog);
    d->q = this;
    setWindowTitle(zi18ndc("zvelm5", "@title:window", "Select Icon").toString());
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    d->searchLine = new ZListWidgetSearchLine(this);
    d->searchLine->setPlaceholderText(zi18nd("zvelm5", "Search icons...").toString());
    layout->addWidget(d->searchLine);
    d->view = new QListWidget(this);
    d->view->setObjectName(QStringLiteral("iconView"));
    d->view->setViewMode(QListView::IconMode);
    d->view->setResizeMode(QListView::Adjust);
    d->view->setMovement(QListView::Static);
    d->view->setUniformItemSizes(true);
    d->view->setWordWrap(true);
    d->view->setSelectionMode(QAbstractItemView::SingleSelection);
    d->view->setMinimumSize(420, 300);
    // The search line is tied to the view before the first fill(), which ends by updating the
    // search.
    d->searchLine->setListWidget(d->view);
    layout->addWidget(d->view, 1);
    d->buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(d->buttons);
    connect(d->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(d->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Nothing is selected at the start. From here on the lambda below follows the selection,
    // including changes made by selectIcon().
    d->buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    connect(d->view, &QListWidget::itemSelectionChanged, this,
        [d]() { d->buttons->button(QDialogButtonBox::Ok)->setEnabled(!d->view->selectedItems().isEmpty()); });
    // Activating an item, for example by pressing Enter on it, accepts the dialog without the Ok
    // button.
    connect(d->view, &QListWidget::itemActivated, this, &QDialog::accept);
    // Fills the grid with the defaults of the private record, so the dialog is usable without
    // setup(). Needs view and searchLine to exist.
    d->fill();
}

// Defined here because unique_ptr needs the complete ZIconDialogPrivate to delete it, and the
// public header only declares that class.
ZIconDialog::~ZIconDialog() = default;

void ZIconDialog::setup(
    ZIconLoader::Group group, ZIconLoader::Context context, bool strictIconSize, int iconSize, bool user)
{
    Q_D(ZIconDialog);
    Q_UNUSED(strictIconSize)
    Q_UNUSED(user)
    d->group = group;
    d->context = context;
    // A negative size becomes 0, which fill() reads as "use the size of the group".
    d->iconSize = qMax(0, iconSize);
    d->fill();
}

void ZIconDialog::setIconSize(int size)
{
    Q_D(ZIconDialog);
    // Saves a rebuild, which would read the theme's index files again and drop the selection.
    if (d->iconSize == size) {
        return;
    }
    d->iconSize = qMax(0, size);
    d->fill();
}

int ZIconDialog::iconSize() const
{
    Q_D(const ZIconDialog);
    return d->iconSize;
}

QStringList ZIconDialog::iconNames() const
{
    Q_D(const ZIconDialog);
    QStringList names;
    // Goes over the items of the view, so rows hidden in the list are included.
    for (int row = 0; row < d->view->count(); ++row) {
        names << d->view->item(row)->data(Qt::UserRole).toString();
    }
    return names;
}

// Compares names exactly, with case. An unknown name leaves the present selection untouched.
bool ZIconDialog::selectIcon(const QString &name)
{
    Q_D(ZIconDialog);
    for (int row = 0; row < d->view->count(); ++row) {
        QListWidgetItem *item = d->view->item(row);
        if (item->data(Qt::UserRole).toString() == name) {
            d->view->setCurrentItem(item);
            item->setSelected(true);
            return true;
        }
    }
    return false;
}

QString ZIconDialog::selectedIcon() const
{
    Q_D(const ZIconDialog);
    const QList<QListWidgetItem *> selected = d->view->selectedItems();
    // The view is in single selection mode, so the first selected item is the only one.
    return selected.isEmpty() ? QString() : selected.first()->data(Qt::UserRole).toString();
}

QString ZIconDialog::openDialog()
{
    // The selection is read only after acceptance; a row still highlighted when the user cancels
    // is not returned.
    if (exec() != QDialog::Accepted) {
        return QString();
    }
    return selectedIcon();
}

QString ZIconDialog::getIcon(ZIconLoader::Group group, ZIconLoader::Context context, bool strictIconSize, int iconSize,
    bool user, QWidget *parent, const QString &caption)
{
    ZIconDialog dialog(parent);
    dialog.setup(group, context, strictIconSize, iconSize, user);
    if (!caption.isEmpty()) {
        dialog.setWindowTitle(caption);
    }
    return dialog.openDialog();
}

QStringList ZIconDialog::themeIconNames(const QString &themeName, ZIconLoader::Context context)
{
    QSet<QString> names;
    QSet<QString> visited;
    collectThemeIcons(themeName, contextDirName(context), names, visited);
    // A QSet has no defined order, so the names are sorted to give a stable result. The sort is by
    // character code: "Zoom" comes before "apple".
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

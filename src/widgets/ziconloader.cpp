/*
 * Keeps one icon size per group and the current theme in memory, both loaded together by
 * readSettings(). That runs once on construction and again on reconfigure(), which signals
 * listeners afterwards; the getters only return what was stored.
 */
#include "ziconloader.h"
#include "ziconloader_p.h"
#include "zicontheme.h"

#include <zconfiggroup.h>
#include <zsharedconfig.h>

#include <QCoreApplication>
#include <QIcon>
#include <QPointer>

namespace
{
struct GroupInfo
{
    const char *configGroup;
    int defaultSize;
};

// indexed by ZIconLoader::Group
const GroupInfo groupInfo[ZIconLoader::LastGroup] = {
    {"DesktopIcons", 32},
    {"ToolbarIcons", 22},
    {"MainToolbarIcons", 22},
    {"SmallIcons", 16},
    {"PanelIcons", 48},
    {"DialogIcons", 32},
};

// a stored size outside this range is a typo or a corrupt file, not a choice
constexpr int maxIconSize = 1024;
} // namespace

void ZIconLoaderPrivate::readSettings()
{
    ZSharedConfig::Ptr config
        = ZSharedConfig::openConfig(QString(), ZConfig::FullConfig, QStandardPaths::GenericConfigLocation);
    for (int group = ZIconLoader::FirstGroup; group < ZIconLoader::LastGroup; ++group) {
        const ZConfigGroup cg(config, groupInfo[group].configGroup);
        const int size = cg.readEntry("Size", groupInfo[group].defaultSize);
        // 1024 is still accepted; 0, -5 or 5000 give the group's default.
        sizes[group] = (size > 0 && size <= maxIconSize) ? size : groupInfo[group].defaultSize;
    }

    QString themeName = QIcon::themeName();
    // The fallback theme stands in only for an empty theme name, not for a named theme that turns
    // out to be invalid.
    if (themeName.isEmpty()) {
        themeName = QIcon::fallbackThemeName();
    }
    // Destroys the old theme, so a pointer from theme() must not be kept across reconfigure().
    theme.reset();
    if (!themeName.isEmpty()) {
        auto candidate = std::make_unique<ZIconTheme>(themeName);
        if (candidate->isValid()) {
            theme = std::move(candidate);
        }
    }
}

ZIconLoader::ZIconLoader(QObject *parent)
    : QObject(parent)
    , d_ptr(new ZIconLoaderPrivate)
{
    d_ptr->readSettings();
}

ZIconLoader::~ZIconLoader() = default;

ZIconLoader *ZIconLoader::global()
{
    // parented by the application so it goes before the configuration layer is torn down
    static QPointer<ZIconLoader> loader;
    // The QPointer turns null when the application deletes the loader, so a later call creates a
    // new one instead of returning a dangling pointer.
    if (!loader) {
        loader = new ZIconLoader(QCoreApplication::instance());
    }
    return loader;
}

int ZIconLoader::currentSize(Group group) const
{
    Q_D(const ZIconLoader);
    // Guards the array index: NoGroup is -1 and LastGroup is one past the end.
    if (group < FirstGroup || group >= LastGroup) {
        return 0;
    }
    return d->sizes[group];
}

ZIconTheme *ZIconLoader::theme() const
{
    Q_D(const ZIconLoader);
    return d->theme.get();
}

void ZIconLoader::reconfigure()
{
    Q_D(ZIconLoader);
    // Read before the signal, so that listeners asking for sizes in their slots get the new
    // values.
    d->readSettings();
    Q_EMIT iconLoaderSettingsChanged();
}

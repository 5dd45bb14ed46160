#ifndef ZWINDOWCONFIG_H
#define ZWINDOWCONFIG_H

#include <zconfiggroup.h>

class QWindow;

/**
 * Window size and position in a configuration group. Values are kept per screen
 * resolution, so a window opened on another screen does not take a size meant
 * for a larger one.
 */
namespace ZWindowConfig
{
/** Stores the window's size (or that it is maximized) in @p config. */
ZVELM_EXPORT void saveWindowSize(
    const QWindow *window, ZConfigGroup &config, ZConfigBase::WriteConfigFlags options = ZConfigBase::Normal);
/** Resizes the window to the stored size; leaves it unchanged when nothing is stored. */
ZVELM_EXPORT void restoreWindowSize(QWindow *window, const ZConfigGroup &config);
/** Stores the window's position in @p config. */
ZVELM_EXPORT void saveWindowPosition(
    const QWindow *window, ZConfigGroup &config, ZConfigBase::WriteConfigFlags options = ZConfigBase::Normal);
/** Moves the window to the stored position; leaves it unchanged when nothing is stored. */
ZVELM_EXPORT void restoreWindowPosition(QWindow *window, const ZConfigGroup &config);
} // namespace ZWindowConfig

#endif

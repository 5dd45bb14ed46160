/*
 * Saves a window's size, maximized state and position in a configuration group and applies them
 * again. The keys carry the size of the window's screen, so each resolution has its own values and
 * equally sized screens share them. Set the window's screen before restoring, since it selects the
 * keys.
 */
#include "zwindowconfig.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace
{
// The leading space separates the suffix from the name, as in "Width 1920x1080". With no screen at
// all the suffix is empty and the plain key is used.
QString screenText(const QWindow *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return QString();
    }
    const QSize size = screen->size();
    return QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
}

QString key(const char *name, const QWindow *window)
{
    return QString::fromLatin1(name) + screenText(window);
}
} // namespace

void ZWindowConfig::saveWindowSize(const QWindow *window, ZConfigGroup &config, ZConfigBase::WriteConfigFlags options)
{
    if (!window || !config.isValid()) {
        return;
    }
    const bool maximized = window->windowStates() & Qt::WindowMaximized;
    // Written when false as well, so that it overrides an earlier true.
    config.writeEntry(key("Window-Maximized", window), maximized, options);
    if (!maximized) {
        // a maximized window keeps the normal size it had before
        config.writeEntry(key("Width", window), window->width(), options);
        config.writeEntry(key("Height", window), window->height(), options);
    }
}

void ZWindowConfig::restoreWindowSize(QWindow *window, const ZConfigGroup &config)
{
    if (!window || !config.isValid()) {
        return;
    }
    // the plain keys let a default be given for every screen
    const auto read = [&](const char *name, int fallback) {
        // The key for this screen comes first, then the plain key, then the fallback.
        return config.readEntry(key(name, window), config.readEntry(name, fallback));
    };
    const int width = read("Width", -1);
    const int height = read("Height", -1);
    // -1 stands for a missing value; unless both are positive the window keeps its size.
    if (width > 0 && height > 0) {
        window->resize(width, height);
    }
    const QString maxKey = key("Window-Maximized", window);
    // Only ever adds the maximized state; a stored false leaves the window as it is.
    if (config.readEntry(maxKey, config.readEntry("Window-Maximized", false))) {
        window->setWindowStates(window->windowStates() | Qt::WindowMaximized);
    }
}

void ZWindowConfig::saveWindowPosition(
    const QWindow *window, ZConfigGroup &config, ZConfigBase::WriteConfigFlags options)
{
    if (!window || !config.isValid()) {
        return;
    }
    config.writeEntry(key("XPosition", window), window->x(), options);
    config.writeEntry(key("YPosition", window), window->y(), options);
}

void ZWindowConfig::restoreWindowPosition(QWindow *window, const ZConfigGroup &config)
{
    if (!window || !config.isValid()) {
        return;
    }
    const QString xKey = key("XPosition", window);
    const QString yKey = key("YPosition", window);
    // Both coordinates must be stored for this screen size. The test is for the keys, because zero
    // and negative positions are valid values.
    if (!config.hasKey(xKey) || !config.hasKey(yKey)) {
        return;
    }
    const int x = config.readEntry(xKey, window->x());
    const int y = config.readEntry(yKey, window->y());
    window->setPosition(x, y);
}

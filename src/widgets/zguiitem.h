#ifndef ZGUIITEM_H
#define ZGUIITEM_H

#include <zvelm_export.h>

#include <QIcon>
#include <QString>

#include <memory>

class QPushButton;
class ZGuiItemPrivate;

/**
 * @class ZGuiItem zguiitem.h <ZGuiItem>
 *
 * A value describing how a button looks: its text (with an accelerator
 * marker), the name of its theme icon, its tooltip and its what's-this text.
 * Dialogs take their buttons as ZGuiItem so that the standard ones
 * (ZStandardGuiItem) look the same everywhere.
 */
class ZVELM_EXPORT ZGuiItem
{
public:
    /// An empty item: no text, no icon, enabled.
    ZGuiItem();
    /// An item with text, theme icon name, tooltip and "What's This" help.
    explicit ZGuiItem(const QString &text, const QString &iconName = QString(), const QString &toolTip = QString(),
        const QString &whatsThis = QString());
    /// An item with text, icon, tooltip and "What's This" help.
    ZGuiItem(const QString &text, const QIcon &icon, const QString &toolTip = QString(),
        const QString &whatsThis = QString());
    /// Copies @p other.
    ZGuiItem(const ZGuiItem &other);
    /// Assigns @p other.
    ZGuiItem &operator=(const ZGuiItem &other);
    ~ZGuiItem();

    /// The text as given, with its accelerator marker.
    QString text() const;
    /// The text without accelerator marker, for places where it is shown outside a button.
    QString plainText() const;
    /// Sets the text, with its accelerator marker.
    void setText(const QString &text);

    /// The icon: the one given directly, else the theme icon of iconName(); null when neither is set.
    QIcon icon() const;
    /// Sets the icon, which takes precedence over the icon name.
    void setIcon(const QIcon &icon);
    /// The theme icon name.
    QString iconName() const;
    /// Sets the theme icon name.
    void setIconName(const QString &iconName);
    /// Whether the item has an icon or an icon name.
    bool hasIcon() const;

    /// The tooltip.
    QString toolTip() const;
    /// Sets the tooltip.
    void setToolTip(const QString &toolTip);
    /// The "What's This" help text.
    QString whatsThis() const;
    /// Sets the "What's This" help text.
    void setWhatsThis(const QString &whatsThis);

    /// Whether buttons made from the item are enabled.
    bool isEnabled() const;
    /// Sets whether buttons made from the item are enabled.
    void setEnabled(bool enabled);

    /// Gives the button the item's text, icon, tooltip, what's-this text and enabled state.
    static void assign(QPushButton *button, const ZGuiItem &item);

private:
    std::unique_ptr<ZGuiItemPrivate> d;
};

#endif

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
    explicit ZGuiItem(const QString &text, const QString &iconName = QString(), const QString &toolTip = QString(),
        const QString &whatsThis = QString());
    ZGuiItem(const QString &text, const QIcon &icon, const QString &toolTip = QString(),
        const QString &whatsThis = QString());
    ZGuiItem(const ZGuiItem &other);
    ZGuiItem &operator=(const ZGuiItem &other);
    ~ZGuiItem();

    /// The text as given, with its accelerator marker.
    QString text() const;
    /// The text without accelerator marker, for places where it is shown outside a button.
    QString plainText() const;
    void setText(const QString &text);

    /// The icon: the one given directly, else the theme icon of iconName(); null when neither is set.
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    QString iconName() const;
    void setIconName(const QString &iconName);
    bool hasIcon() const;

    QString toolTip() const;
    void setToolTip(const QString &toolTip);
    QString whatsThis() const;
    void setWhatsThis(const QString &whatsThis);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    /// Gives the button the item's text, icon, tooltip, what's-this text and enabled state.
    static void assign(QPushButton *button, const ZGuiItem &item);

private:
    std::unique_ptr<ZGuiItemPrivate> d;
};

#endif

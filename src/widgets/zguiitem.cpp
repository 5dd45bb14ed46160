/*
 * Holds the look of a button as a value and copies it onto a QPushButton on request. Each item
 * owns separate private data, so changing a copy leaves its source alone. A direct icon and a
 * theme icon name are alternatives: setting one clears the other, and the name is resolved only
 * when the icon is asked for.
 */
#include "zguiitem.h"

#include <zlocalizedstring.h>

#include <QPushButton>

class ZGuiItemPrivate
{
public:
    QString text;
    QString iconName;
    QIcon icon;
    QString toolTip;
    QString whatsThis;
    bool enabled = true;
};

ZGuiItem::ZGuiItem()
    : d(new ZGuiItemPrivate)
{ }

ZGuiItem::ZGuiItem(const QString &text, const QString &iconName, const QString &toolTip, const QString &whatsThis)
    : d(new ZGuiItemPrivate)
{
    d->text = text;
    d->iconName = iconName;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
}

ZGuiItem::ZGuiItem(const QString &text, const QIcon &icon, const QString &toolTip, const QString &whatsThis)
    : d(new ZGuiItemPrivate)
{
    d->text = text;
    d->icon = icon;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
}

// Declaring the copy operations suppresses implicit moves, so moving an item copies it too and the
// source keeps its data.
ZGuiItem::ZGuiItem(const ZGuiItem &other)
    : d(new ZGuiItemPrivate(*other.d))
{ }

ZGuiItem &ZGuiItem::operator=(const ZGuiItem &other)
{
    if (this != &other) {
        *d = *other.d;
    }
    return *this;
}

ZGuiItem::~ZGuiItem() = default;

QString ZGuiItem::text() const
{
    return d->text;
}

QString ZGuiItem::plainText() const
{
    return ZLocalizedString::removeAcceleratorMarker(d->text);
}

void ZGuiItem::setText(const QString &text)
{
    d->text = text;
}

QIcon ZGuiItem::icon() const
{
    if (!d->icon.isNull()) {
        return d->icon;
    }
    if (!d->iconName.isEmpty()) {
        return QIcon::fromTheme(d->iconName);
    }
    return QIcon();
}

void ZGuiItem::setIcon(const QIcon &icon)
{
    d->icon = icon;
    // Keeps iconName() and hasIcon() from reporting a replaced name; setting a null icon therefore
    // leaves the item with neither.
    d->iconName.clear();
}

QString ZGuiItem::iconName() const
{
    return d->iconName;
}

void ZGuiItem::setIconName(const QString &iconName)
{
    d->iconName = iconName;
    // icon() prefers a stored icon, which would otherwise hide the new name.
    d->icon = QIcon();
}

bool ZGuiItem::hasIcon() const
{
    // A name counts even if the theme lacks it, so icon() may still be null.
    return !d->icon.isNull() || !d->iconName.isEmpty();
}

QString ZGuiItem::toolTip() const
{
    return d->toolTip;
}

void ZGuiItem::setToolTip(const QString &toolTip)
{
    d->toolTip = toolTip;
}

QString ZGuiItem::whatsThis() const
{
    return d->whatsThis;
}

void ZGuiItem::setWhatsThis(const QString &whatsThis)
{
    d->whatsThis = whatsThis;
}

bool ZGuiItem::isEnabled() const
{
    return d->enabled;
}

void ZGuiItem::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

void ZGuiItem::assign(QPushButton *button, const ZGuiItem &item)
{
    if (!button) {
        return;
    }
    // Empty values are applied as well, so a reused button keeps nothing from an earlier item.
    button->setText(item.text());
    button->setIcon(item.icon());
    button->setToolTip(item.toolTip());
    button->setWhatsThis(item.whatsThis());
    button->setEnabled(item.isEnabled());
}

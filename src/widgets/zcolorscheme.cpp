/*
 * Resolves a palette, a colour group and a colour set into a few base colours, once, in the
 * ZColorSchemePrivate constructor. foreground(), background() and decoration() then return those
 * colours or blend them on request, with mix() doing the blending throughout. Status backgrounds
 * build on the matching foreground role, so changing a text colour also shifts its background. A
 * scheme is a snapshot: later palette changes do not reach it.
 */
#include "zcolorscheme.h"
#include "zcolorscheme_p.h"

#include <QGuiApplication>

#include <algorithm>

namespace
{
// perceived brightness, 0 (black) to 1 (white)
qreal luma(const QColor &c)
{
    // The weights add up to 1, so white gives 1. Pure green gives 0.7152 and counts as light in
    // tint(), pure blue gives 0.0722 and counts as dark.
    return (0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF());
}

// a signal colour (red, orange, green) tuned to stay readable on the background
QColor tint(const QColor &signal, const QColor &text, const QColor &background)
{
    // on dark backgrounds the signal colour is lightened towards the text colour
    const bool dark = luma(background) < 0.5;
    // On a light background a red channel of 218 drops by 15% to about 185; on a dark one it moves
    // 30% of the way to the text colour instead.
    return ZColorScheme::mix(signal, dark ? text : QColor(Qt::black), dark ? 0.3 : 0.15);
}
} // namespace

// The view set takes its alternate colour from the palette; the other sets derive theirs by moving
// the background slightly towards the text, so it contrasts on light and dark themes alike.
ZColorSchemePrivate::ZColorSchemePrivate(
    const QPalette &palette, QPalette::ColorGroup group, ZColorScheme::ColorSet colorSet)
    : set(colorSet)
    , state(group)
{
    link = palette.color(group, QPalette::Link);
    visited = palette.color(group, QPalette::LinkVisited);
    highlight = palette.color(group, QPalette::Highlight);
    switch (colorSet) {
    case ZColorScheme::View:
        background = palette.color(group, QPalette::Base);
        alternate = palette.color(group, QPalette::AlternateBase);
        text = palette.color(group, QPalette::Text);
        break;
    case ZColorScheme::Window:
    case ZColorScheme::Header:
        background = palette.color(group, QPalette::Window);
        text = palette.color(group, QPalette::WindowText);
        // With a white background and black text each channel becomes 1 + (0 - 1) * 0.05 = 0.95, a
        // faint grey.
        alternate = ZColorScheme::mix(background, text, 0.05);
        break;
    case ZColorScheme::Button:
        background = palette.color(group, QPalette::Button);
        text = palette.color(group, QPalette::ButtonText);
        alternate = ZColorScheme::mix(background, text, 0.05);
        break;
    case ZColorScheme::Selection:
        background = palette.color(group, QPalette::Highlight);
        text = palette.color(group, QPalette::HighlightedText);
        alternate = ZColorScheme::mix(background, text, 0.1);
        // links on a selection take the selected text colour, or they vanish
        link = ZColorScheme::mix(text, link, 0.3);
        // Only 30% of the link hue remains: with white text, a visited colour whose green is 0
        // ends up with green 0.7.
        visited = ZColorScheme::mix(text, visited, 0.3);
        break;
    case ZColorScheme::Tooltip:
        background = palette.color(group, QPalette::ToolTipBase);
        text = palette.color(group, QPalette::ToolTipText);
        alternate = ZColorScheme::mix(background, text, 0.05);
        break;
    case ZColorScheme::Complementary:
        background = palette.color(group, QPalette::WindowText);
        text = palette.color(group, QPalette::Window);
        alternate = ZColorScheme::mix(background, text, 0.05);
        break;
    }
}

ZColorScheme::ZColorScheme(QPalette::ColorGroup state, ColorSet set)
    : d(new ZColorSchemePrivate(QGuiApplication::palette(), state, set))
{ }

ZColorScheme::ZColorScheme(const QPalette &palette, QPalette::ColorGroup state, ColorSet set)
    : d(new ZColorSchemePrivate(palette, state, set))
{ }

// Defaulted here and not in the header because QSharedDataPointer needs the complete private
// class. Copies share one data object, which no method modifies.
ZColorScheme::ZColorScheme(const ZColorScheme &other) = default;
ZColorScheme &ZColorScheme::operator=(const ZColorScheme &other) = default;
ZColorScheme::~ZColorScheme() = default;

ZColorScheme::ColorSet ZColorScheme::colorSet() const
{
    return d->set;
}

QPalette::ColorGroup ZColorScheme::state() const
{
    return d->state;
}

// Blends each channel linearly, alpha included. A bias outside 0 to 1 is clamped, and both colours
// are converted to RGB first, since a QColor may be stored in another colour model.
QColor ZColorScheme::mix(const QColor &a, const QColor &b, qreal bias)
{
    bias = std::clamp(bias, 0.0, 1.0);
    const QColor ra = a.toRgb();
    const QColor rb = b.toRgb();
    const auto blend = [bias](qreal x, qreal y) { return x + (y - x) * bias; };
    return QColor::fromRgbF(blend(ra.redF(), rb.redF()), blend(ra.greenF(), rb.greenF()), blend(ra.blueF(), rb.blueF()),
        blend(ra.alphaF(), rb.alphaF()));
}

QBrush ZColorScheme::foreground(ForegroundRole role) const
{
    switch (role) {
    case NormalText:
        break;
    case InactiveText:
        // Black text on white becomes a grey of 0.45 per channel, weaker than normal text but
        // still nearer to it than to the background.
        return mix(d->text, d->background, 0.45);
    case ActiveText:
        return tint(QColor(0xff, 0x80, 0x00), d->text, d->background);
    case LinkText:
        return d->link;
    case VisitedText:
        return d->visited;
    case NegativeText:
        return tint(QColor(0xda, 0x44, 0x53), d->text, d->background);
    case NeutralText:
        return tint(QColor(0xf6, 0x74, 0x00), d->text, d->background);
    case PositiveText:
        return tint(QColor(0x27, 0xae, 0x60), d->text, d->background);
    }
    return d->text;
}

QBrush ZColorScheme::background(BackgroundRole role) const
{
    switch (role) {
    case NormalBackground:
        break;
    case AlternateBackground:
        return d->alternate;
    case ActiveBackground:
        // The background keeps 85% of itself, so normal text still stands out on it. White with
        // the negative colour gives roughly 0.96, 0.88, 0.89.
        return mix(d->background, foreground(ActiveText).color(), 0.15);
    case LinkBackground:
        return mix(d->background, d->link, 0.15);
    case VisitedBackground:
        return mix(d->background, d->visited, 0.15);
    case NegativeBackground:
        return mix(d->background, foreground(NegativeText).color(), 0.15);
    case NeutralBackground:
        return mix(d->background, foreground(NeutralText).color(), 0.15);
    case PositiveBackground:
        return mix(d->background, foreground(PositiveText).color(), 0.15);
    }
    return d->background;
}

QBrush ZColorScheme::decoration(DecorationRole role) const
{
    if (role == HoverColor) {
        return mix(d->highlight, d->text, 0.2);
    }
    return d->highlight;
}

#ifndef ZCOLORSCHEME_H
#define ZCOLORSCHEME_H

#include <zvelm_export.h>

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QSharedDataPointer>

class ZColorSchemePrivate;

/**
 * @class ZColorScheme zcolorscheme.h <zcolorscheme.h>
 *
 * Named colours for one colour set (view, window, tooltip, ...) and one palette state,
 * derived from a palette (by default the application palette).
 *
 * Foreground roles beyond the palette's own text colour are blended from the set's
 * text and background colours, so they stay readable on any colour theme.
 */
class ZVELM_EXPORT ZColorScheme
{
public:
    /// The sets of colours, each for one kind of area.
    enum ColorSet {
        View, ///< item views, text entry fields
        Window, ///< window backgrounds and labels
        Button, ///< push buttons and similar controls
        Selection, ///< selected items
        Tooltip, ///< tooltips and what's-this windows
        Complementary, ///< areas that contrast with the window (inverted window colours)
        Header, ///< headers of item views and title areas
    };

    /// Background colours of a set.
    enum BackgroundRole {
        NormalBackground,
        AlternateBackground,
        ActiveBackground,
        LinkBackground,
        VisitedBackground,
        NegativeBackground,
        NeutralBackground,
        PositiveBackground,
    };

    /// Text colours of a set.
    enum ForegroundRole {
        NormalText,
        InactiveText, ///< text that is less important, e.g. hints and comments
        ActiveText,
        LinkText,
        VisitedText,
        NegativeText,
        NeutralText,
        PositiveText,
    };

    /// Colours of focus and hover frames.
    enum DecorationRole {
        FocusColor,
        HoverColor,
    };

    /// Colours of @p set in @p state, taken from the application palette.
    explicit ZColorScheme(QPalette::ColorGroup state = QPalette::Normal, ColorSet set = View);
    /// Colours of @p set in @p state, taken from @p palette.
    ZColorScheme(const QPalette &palette, QPalette::ColorGroup state, ColorSet set);
    /// Copies @p other.
    ZColorScheme(const ZColorScheme &other);
    /// Assigns @p other.
    ZColorScheme &operator=(const ZColorScheme &other);
    ~ZColorScheme();

    /// The set the scheme was made for.
    ColorSet colorSet() const;
    /// The palette state the scheme was made for.
    QPalette::ColorGroup state() const;

    /// The background brush of @p role.
    QBrush background(BackgroundRole role = NormalBackground) const;
    /// The text brush of @p role.
    QBrush foreground(ForegroundRole role = NormalText) const;
    /// The frame brush of @p role.
    QBrush decoration(DecorationRole role) const;

    /// Colour between @p a (bias 0) and @p b (bias 1).
    static QColor mix(const QColor &a, const QColor &b, qreal bias);

private:
    QSharedDataPointer<ZColorSchemePrivate> d;
};

#endif

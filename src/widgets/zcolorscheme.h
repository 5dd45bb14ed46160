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
    enum ColorSet {
        View, ///< item views, text entry fields
        Window, ///< window backgrounds and labels
        Button, ///< push buttons and similar controls
        Selection, ///< selected items
        Tooltip, ///< tooltips and what's-this windows
        Complementary, ///< areas that contrast with the window (inverted window colours)
        Header, ///< headers of item views and title areas
    };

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

    enum DecorationRole {
        FocusColor,
        HoverColor,
    };

    /// Colours of @p set in @p state, taken from the application palette.
    explicit ZColorScheme(QPalette::ColorGroup state = QPalette::Normal, ColorSet set = View);
    /// Colours of @p set in @p state, taken from @p palette.
    ZColorScheme(const QPalette &palette, QPalette::ColorGroup state, ColorSet set);
    ZColorScheme(const ZColorScheme &other);
    ZColorScheme &operator=(const ZColorScheme &other);
    ~ZColorScheme();

    ColorSet colorSet() const;
    QPalette::ColorGroup state() const;

    QBrush background(BackgroundRole role = NormalBackground) const;
    QBrush foreground(ForegroundRole role = NormalText) const;
    QBrush decoration(DecorationRole role) const;

    /// Colour between @p a (bias 0) and @p b (bias 1).
    static QColor mix(const QColor &a, const QColor &b, qreal bias);

private:
    QSharedDataPointer<ZColorSchemePrivate> d;
};

#endif

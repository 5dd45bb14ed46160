// Not public API: internal to ZVelm, may change without notice.
#ifndef ZACCELERATORMANAGER_P_H
#define ZACCELERATORMANAGER_P_H

#include <zvelm_export.h>

#include <QSet>
#include <QString>
#include <QStringList>

namespace VeskoPrivate
{
/// A text split into what is shown and where its accelerator is.
struct ZVELM_EXPORT ZAccelText
{
    QString plain; ///< shown text before any tab, "&&" unescaped
    QString tail; ///< from the first tab on (menu shortcut column), kept as is
    int accel = -1; ///< index into plain, -1 for none

    static ZAccelText parse(const QString &text);
    /// The text with the accelerator at @p index of plain (-1: none).
    QString build(int index) const;
    /// Plain text as HTML with the accelerator letter underlined.
    QString toHtml() const;
};

/**
 * Gives every text in @p texts a distinct accelerator, also distinct from the
 * lower-case letters in @p used, which gets the letters now taken. Returns the new
 * texts (unchanged texts are returned as they were).
 */
ZVELM_EXPORT QStringList assignAccelerators(const QStringList &texts, QSet<QChar> *used);
} // namespace VeskoPrivate

#endif

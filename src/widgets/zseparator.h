#ifndef ZSEPARATOR_H
#define ZSEPARATOR_H

#include <zvelm_export.h>

#include <QFrame>

/**
 * @class ZSeparator zseparator.h <zseparator.h>
 *
 * A thin sunken line that separates groups of widgets in a dialog.
 */
class ZVELM_EXPORT ZSeparator : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)

public:
    /// A horizontal line.
    explicit ZSeparator(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    /// A separator line in @p orientation.
    explicit ZSeparator(
        Qt::Orientation orientation, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZSeparator() override;

    /// The line's orientation.
    Qt::Orientation orientation() const;
    /// Sets the line's orientation.
    void setOrientation(Qt::Orientation orientation);
};

#endif

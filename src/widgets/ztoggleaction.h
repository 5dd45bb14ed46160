#ifndef ZTOGGLEACTION_H
#define ZTOGGLEACTION_H

#include <zvelm_export.h>

#include <QAction>

#include <memory>

class ZToggleActionPrivate;

/**
 * @class ZToggleAction ztoggleaction.h <ztoggleaction.h>
 *
 * A checkable action. Every change of its checked state, by the user or by
 * code, runs the virtual slotToggled(), so subclasses react in one place.
 *
 * With setCheckedState() the action shows another text while it is checked,
 * as in "Show Toolbar" / "Hide Toolbar".
 */
class ZVELM_EXPORT ZToggleAction : public QAction
{
    Q_OBJECT

public:
    /// A checkable action.
    explicit ZToggleAction(QObject *parent);
    /// A checkable action with the text @p text.
    ZToggleAction(const QString &text, QObject *parent);
    /// A checkable action with icon and text.
    ZToggleAction(const QIcon &icon, const QString &text, QObject *parent);
    ~ZToggleAction() override;

    /**
     * The text shown while the action is checked; empty text shows the
     * normal text in both states.
     */
    void setCheckedState(const QString &checkedText);
    /// The text shown while checked, or empty text.
    QString checkedStateText() const;

protected Q_SLOTS:
    /// Runs on every change of the checked state; overrides call the base.
    virtual void slotToggled(bool checked);

private:
    Q_DECLARE_PRIVATE(ZToggleAction)
    std::unique_ptr<ZToggleActionPrivate> const d_ptr;
};

#endif

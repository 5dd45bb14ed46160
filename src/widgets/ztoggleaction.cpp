/*
 * Makes an action checkable and swaps its text with the checked state. The toggled signal leads to
 * slotToggled(), which calls updateText() to save or restore the normal text.
 */
#include "ztoggleaction.h"
#include "ztoggleaction_p.h"

void ZToggleActionPrivate::init(ZToggleAction *q)
{
    q_ptr = q;
    q->setCheckable(true);
    // Calling through the lambda keeps the call virtual, so a subclass's override runs.
    QObject::connect(q, &QAction::toggled, q, [q](bool checked) { q->slotToggled(checked); });
}

void ZToggleActionPrivate::updateText(bool checked)
{
    if (checkedText.isEmpty()) {
        return;
    }
    if (checked && !showsCheckedText) {
        // Saved at the moment of the switch, so a text set while unchecked is the one that
        // returns.
        uncheckedText = q_ptr->text();
        showsCheckedText = true;
        q_ptr->setText(checkedText);
    } else if (!checked && showsCheckedText) {
        showsCheckedText = false;
        q_ptr->setText(uncheckedText);
    }
}

ZToggleAction::ZToggleAction(QObject *parent)
    : QAction(parent)
    , d_ptr(new ZToggleActionPrivate)
{
    d_ptr->init(this);
}

ZToggleAction::ZToggleAction(const QString &text, QObject *parent)
    : QAction(text, parent)
    , d_ptr(new ZToggleActionPrivate)
{
    d_ptr->init(this);
}

ZToggleAction::ZToggleAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
    , d_ptr(new ZToggleActionPrivate)
{
    d_ptr->init(this);
}

ZToggleAction::~ZToggleAction() = default;

void ZToggleAction::setCheckedState(const QString &checkedText)
{
    Q_D(ZToggleAction);
    if (d->checkedText == checkedText) {
        return;
    }
    // go back to the normal text first, then show the new checked text if due
    if (d->showsCheckedText) {
        // Must happen before checkedText changes: with an empty new text updateText() returns at
        // once, and the old checked text would stay visible.
        setText(d->uncheckedText);
        d->showsCheckedText = false;
    }
    d->checkedText = checkedText;
    d->updateText(isChecked());
}

QString ZToggleAction::checkedStateText() const
{
    Q_D(const ZToggleAction);
    return d->checkedText;
}

void ZToggleAction::slotToggled(bool checked)
{
    Q_D(ZToggleAction);
    d->updateText(checked);
}

#ifndef ZCOMMANDBAR_H
#define ZCOMMANDBAR_H

#include <zvelm_export.h>

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

#include <memory>

class QAction;
class ZCommandBarPrivate;

/**
 * @class ZCommandBar zcommandbar.h <ZCommandBar>
 *
 * A searchable popup over a set of actions. The user types words; the list
 * keeps the actions whose text has a word matching each typed word
 * (case-insensitively, whole words before word starts before parts of
 * words), best matches first, and shows each action's group and shortcut.
 * Enter (or a click) closes the bar and triggers the chosen action, Escape
 * closes it without doing anything.
 *
 * Usually run modally with exec(); disabled actions are listed but cannot
 * be chosen, hidden actions and actions without text are left out.
 */
class ZVELM_EXPORT ZCommandBar : public QDialog
{
    Q_OBJECT
public:
    /// A named group of actions, shown beside each of its actions.
    struct ActionGroup
    {
        /// The group's name.
        QString name;
        /// The group's actions.
        QList<QAction *> actions;
    };

    /// A hidden command bar over @p parent; show() opens it.
    explicit ZCommandBar(QWidget *parent = nullptr);
    ~ZCommandBar() override;

    /// Replaces the offered actions; the groups are listed in this order while nothing is typed.
    void setActions(const QVector<ActionGroup> &actions);

    /// The typed text.
    QString filterText() const;
    /// Types @p text, as the user would.
    void setFilterText(const QString &text);

    /// The actions currently listed, best match first.
    QList<QAction *> matchingActions() const;
    /// The action that Enter would trigger, or null.
    QAction *currentAction() const;

protected:
    /// Follows the parent's size and forwards navigation keys to the list.
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// Places the bar over its parent and focuses the search line.
    void showEvent(QShowEvent *event) override;

private:
    Q_DECLARE_PRIVATE(ZCommandBar)
    std::unique_ptr<ZCommandBarPrivate> const d_ptr;
};

Q_DECLARE_TYPEINFO(ZCommandBar::ActionGroup, Q_MOVABLE_TYPE);

#endif

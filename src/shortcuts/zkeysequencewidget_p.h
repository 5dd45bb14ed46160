// Not public API: internal to ZVelm, may change without notice.
#ifndef ZKEYSEQUENCEWIDGET_P_H
#define ZKEYSEQUENCEWIDGET_P_H

#include "zkeysequencewidget.h"

#include <QAction>
#include <QPointer>

#include <zactioncollection.h>

class KeySequenceRecorder;
class QHBoxLayout;
class QPushButton;
class QToolButton;

// Holds the widgets, the recorder and the conflict state behind ZKeySequenceWidget. The buttons
// and the recorder are children of the public widget, which deletes them.
class ZKeySequenceWidgetPrivate
{
public:
    explicit ZKeySequenceWidgetPrivate(ZKeySequenceWidget *qq)
        : q_ptr(qq)
    { }

    void init();
    void updateShortcutDisplay();
    void recordingFinished();
    // Both conflict checks return true when the sequence must be refused; a collision the user
    // agreed to gives false.
    bool conflictWithLocalShortcuts(const QKeySequence &seq);
    bool conflictWithStandardShortcuts(const QKeySequence &seq);
    bool stealShortcuts(const QList<QAction *> &actions, const QKeySequence &seq);

    ZKeySequenceWidget *const q_ptr;
    Q_DECLARE_PUBLIC(ZKeySequenceWidget)

    KeySequenceRecorder *recorder = nullptr;
    QHBoxLayout *layout = nullptr;
    QPushButton *keyButton = nullptr;
    QToolButton *clearButton = nullptr;

    // The last accepted sequence; a recording in progress lives in the recorder until it passes
    // the check.
    QKeySequence keySequence;
    QString componentName;
    ZKeySequenceWidget::ShortcutTypes checkAgainst
        = ZKeySequenceWidget::LocalShortcuts | ZKeySequenceWidget::GlobalShortcuts;
    // guarded: the lists outlive neither the actions nor the collections they name
    QList<QPointer<QAction>> checkList;
    QList<QPointer<ZActionCollection>> checkActionCollections;
    // Actions waiting for applyStealShortcut(); cleared whenever a recording ends.
    QList<QPointer<QAction>> stealActions;
};

#endif

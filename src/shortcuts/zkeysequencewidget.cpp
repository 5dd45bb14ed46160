/*
 * Records a key sequence through a button and decides whether it may be used. captureKeySequence()
 * starts the recorder; when recording stops, recordingFinished() hands the result to
 * setKeySequence(), which checks it, stores it and emits keySequenceChanged(). The check looks
 * first at the actions given to the widget, then at the standard shortcuts, and may open dialogs
 * on the way. Actions the user agrees to take a shortcut from are kept in stealActions until
 * applyStealShortcut() empties their shortcuts and saves their collections; that has to happen
 * before the next recording ends, which clears the list.
 */
#include "zkeysequencewidget.h"
#include "zkeysequencewidget_p.h"

#include "keysequencerecorder.h"

#include <zacceleratormanager.h>
#include <zconfiggroup.h>
#include <zguiitem.h>
#include <zlocalizedstring.h>
#include <zmessagebox.h>
#include <zstandardguiitem.h>
#include <zstandardshortcut.h>

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

namespace
{
// Returns null while the top-level widget has no native window yet, which is common during
// construction. captureKeySequence() therefore asks again before each recording.
QWindow *nativeWindowOf(QWidget *widget)
{
    QWidget *top = widget->window();
    return top ? top->windowHandle() : nullptr;
}

QString shortcutText(const QKeySequence &seq)
{
    return seq.toString(QKeySequence::NativeText);
}
} // namespace

// Builds the two buttons and the recorder and wires them together. The recorder starts with
// multi-key sequences allowed and modifierless keys refused.
void ZKeySequenceWidgetPrivate::init()
{
    Q_Q(ZKeySequenceWidget);
    layout = new QHBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);

    keyButton = new QPushButton(q);
    keyButton->setFocusPolicy(Qt::StrongFocus);
    keyButton->setIcon(QIcon::fromTheme(QStringLiteral("configure")));
    // the button shows key names: an accelerator marker would change what it says
    ZAcceleratorManager::setNoAccel(keyButton);
    keyButton->setToolTip(zi18ndc("zvelm5", "@info:tooltip",
        "Click on the button, then enter the shortcut like you would in the program.\nExample for Ctrl+A: "
        "hold the Ctrl key and press A.")
                              .toString());
    layout->addWidget(keyButton);

    clearButton = new QToolButton(q);
    layout->addWidget(clearButton);
    clearButton->setIcon(
        QIcon::fromTheme(QApplication::isLeftToRight() ? QStringLiteral("edit-clear-locationbar-rtl")
                                                       : QStringLiteral("edit-clear-locationbar-ltr")));

    recorder = new KeySequenceRecorder(nativeWindowOf(q), q);
    recorder->setMultiKeyShortcutsAllowed(true);
    recorder->setModifierlessAllowed(false);
    // Needs both the recorder and keyButton, so it cannot move further up.
    updateShortcutDisplay();

    q->setFocusProxy(keyButton);
    QObject::connect(keyButton, &QPushButton::clicked, q, &ZKeySequenceWidget::captureKeySequence);
    QObject::connect(clearButton, &QToolButton::clicked, q, &ZKeySequenceWidget::clearKeySequence);
    QObject::connect(recorder, &KeySequenceRecorder::currentKeySequenceChanged, q, [this] { updateShortcutDisplay(); });
    // Only the end of a recording matters here; captureKeySequence() refreshes the button itself
    // after the start.
    QObject::connect(recorder, &KeySequenceRecorder::recordingChanged, q, [this] {
        if (!recorder->isRecording()) {
            recordingFinished();
        }
    });
}

// Shows the recorder's unfinished sequence while recording and the accepted one otherwise. With
// Ctrl+A stored, the button reads " Ctrl+A "; once recording starts with no key pressed it reads "
// Input ... ", and after Ctrl+K " Ctrl+K ... ".
void ZKeySequenceWidgetPrivate::updateShortcutDisplay()
{
    const bool recording = recorder->isRecording();
    const QKeySequence shown = recording ? recorder->currentKeySequence() : keySequence;
    QString text;
    if (shown.isEmpty()) {
        text = recording
            ? zi18ndc("zvelm5", "What the user inputs now will be taken as the new shortcut", "Input").toString()
            : zi18ndc("zvelm5", "No shortcut defined", "None").toString();
    } else {
        text = shortcutText(shown);
    }
    if (recording) {
        text += QLatin1String(" ...");
    }
    keyButton->setText(QLatin1Char(' ') + text + QLatin1Char(' '));
}

void ZKeySequenceWidgetPrivate::recordingFinished()
{
    Q_Q(ZKeySequenceWidget);
    keyButton->setDown(false);
    // Forget the actions of an earlier recording, or applyStealShortcut() would empty their
    // shortcuts although this recording did not collide with them.
    stealActions.clear();
    // drop the trailing " ..." now: validation dialogs may stay open for a while
    keyButton->setText(keyButton->text().chopped(qMin(4, keyButton->text().size())));
    q->setKeySequence(recorder->currentKeySequence(), ZKeySequenceWidget::CheckAvailability);
    // setKeySequence() returns without a refresh when the sequence is refused or unchanged; this
    // puts the stored sequence back on the button.
    updateShortcutDisplay();
}

// Returns true when seq must not be used: it belongs to an action with a fixed shortcut, or the
// user declined to reassign it. False means that nothing collided or that the user agreed, in
// which case stealActions is filled and stealShortcut() has been emitted.
bool ZKeySequenceWidgetPrivate::conflictWithLocalShortcuts(const QKeySequence &seq)
{
    Q_Q(ZKeySequenceWidget);
    if (!(checkAgainst & ZKeySequenceWidget::LocalShortcuts)) {
        return false;
    }
    QList<QAction *> candidates;
    for (const QPointer<QAction> &action : qAsConst(checkList)) {
        if (action) {
            candidates.append(action);
        }
    }
    for (const QPointer<ZActionCollection> &collection : qAsConst(checkActionCollections)) {
        if (collection) {
            candidates += collection->actions();
        }
    }

    QList<QAction *> conflicting;
    for (QAction *action : qAsConst(candidates)) {
        if (!action) {
            continue;
        }
        // Alternate shortcuts count too, not just the primary one.
        const QList<QKeySequence> shortcuts = action->shortcuts();
        for (const QKeySequence &shortcut : shortcuts) {
            // An empty entry would count as a prefix of seq and so as a collision.
            if (shortcut.isEmpty()) {
                continue;
            }
            // a sequence that is a prefix of the other collides too: one would hide the other
            if (shortcut.matches(seq) == QKeySequence::NoMatch && seq.matches(shortcut) == QKeySequence::NoMatch) {
                continue;
            }
            // matches() only finds the shorter sequence inside the longer one, hence the test in
            // both directions above: Ctrl+K collides with Ctrl+K, Ctrl+C whichever of them is new.
            // A fixed shortcut ends the search at once, since no reassignment could resolve the
            // collision.
            if (!ZActionCollection::isShortcutsConfigurable(action)) {
                const QString message = zi18nd("zvelm5",
                    "<qt>The '%1' key combination is already used by the <b>%2</b> action.<br>Please select a "
                    "different one.</qt>")
                                            .subs(shortcutText(seq))
                                            .subs(ZLocalizedString::removeAcceleratorMarker(action->text()))
                                            .toString();
                ZMessageBox::error(q, message, zi18ndc("zvelm5", "@title:window", "Shortcut conflict").toString());
                return true;
            }
            conflicting.append(action);
            break; // the first colliding shortcut of an action is enough
        }
    }
    if (conflicting.isEmpty()) {
        return false;
    }
    if (!stealShortcuts(conflicting, seq)) {
        return true;
    }
    // Filled before the signals go out, so a slot that calls applyStealShortcut() finds the
    // complete list. The emitting loop walks conflicting instead, which that call does not touch.
    stealActions.clear();
    for (QAction *action : qAsConst(conflicting)) {
        stealActions.append(action);
    }
    for (QAction *action : qAsConst(conflicting)) {
        Q_EMIT q->stealShortcut(seq, action);
    }
    return false;
}

// Only asks; no action is changed here. True means that the user chose to reassign.
bool ZKeySequenceWidgetPrivate::stealShortcuts(const QList<QAction *> &actions, const QKeySequence &seq)
{
    Q_Q(ZKeySequenceWidget);
    const int count = actions.size();
    const QString title = zi18ndcp("zvelm5", "%1 is the number of conflicts", "Shortcut Conflict", "Shortcut Conflicts")
                              .subs(count)
                              .toString();
    QString lines;
    for (QAction *action : actions) {
        lines += zi18nd("zvelm5", "Shortcut '%1' for action '%2'\n")
                     .subs(shortcutText(action->shortcut()))
                     .subs(ZLocalizedString::removeAcceleratorMarker(action->text()))
                     .toString();
    }
    // The count picks the singular or plural wording and takes up %1, which neither text displays;
    // seq and the list of actions therefore fill %2 and %3.
    const QString message = zi18ndcp("zvelm5", "%1 is the number of ambiguous shortcut clashes (hidden)",
        "The \"%2\" shortcut is ambiguous with the following shortcut.\nDo you want to assign an empty shortcut "
        "to this action?\n%3",
        "The \"%2\" shortcut is ambiguous with the following shortcuts.\nDo you want to assign an empty "
        "shortcut to these actions?\n%3")
                                .subs(count)
                                .subs(shortcutText(seq))
                                .subs(lines)
                                .toString();
    const ZGuiItem reassign(zi18ndc("zvelm5", "@action:button", "Reassign").toString());
    return ZMessageBox::warningContinueCancel(q, message, title, reassign, ZStandardGuiItem::cancel(), QString())
        == ZMessageBox::Continue;
}

// Returns true when the user declines to share seq with a standard shortcut. Unlike the local
// check it takes nothing away from anyone, so agreeing leaves stealActions as it was. The default
// value of checkAgainst leaves this check off.
bool ZKeySequenceWidgetPrivate::conflictWithStandardShortcuts(const QKeySequence &seq)
{
    Q_Q(ZKeySequenceWidget);
    if (!(checkAgainst & ZKeySequenceWidget::StandardShortcuts)) {
        return false;
    }
    const ZStandardShortcut::StandardShortcut id = ZStandardShortcut::find(seq);
    if (id == ZStandardShortcut::AccelNone) {
        return false;
    }
    const QString title = zi18ndc("zvelm5", "@title:window", "Conflict with Standard Application Shortcut").toString();
    const QString message = zi18nd("zvelm5",
        "The '%1' key combination is also used for the standard action \"%2\" that some "
        "applications use.\nDo you really want to use it as a global shortcut as well?")
                                .subs(shortcutText(seq))
                                .subs(ZStandardShortcut::label(id))
                                .toString();
    const ZGuiItem reassign(zi18ndc("zvelm5", "@action:button", "Reassign").toString());
    // Any answer other than Continue counts as a conflict, the reverse of the comparison in
    // stealShortcuts().
    return ZMessageBox::warningContinueCancel(q, message, title, reassign, ZStandardGuiItem::cancel(), QString())
        != ZMessageBox::Continue;
}

ZKeySequenceWidget::ZKeySequenceWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new ZKeySequenceWidgetPrivate(this))
{
    d_ptr->init();
}

// Defined here because the public header only declares the private class, and unique_ptr needs the
// complete type to delete it.
ZKeySequenceWidget::~ZKeySequenceWidget() = default;

void ZKeySequenceWidget::setMultiKeyShortcutsAllowed(bool allow)
{
    d_ptr->recorder->setMultiKeyShortcutsAllowed(allow);
}

bool ZKeySequenceWidget::multiKeyShortcutsAllowed() const
{
    return d_ptr->recorder->multiKeyShortcutsAllowed();
}

// Takes effect at the next check; the sequence already held is not examined again.
void ZKeySequenceWidget::setCheckForConflictsAgainst(ShortcutTypes types)
{
    d_ptr->checkAgainst = types;
}

ZKeySequenceWidget::ShortcutTypes ZKeySequenceWidget::checkForConflictsAgainst() const
{
    return d_ptr->checkAgainst;
}

void ZKeySequenceWidget::setModifierlessAllowed(bool allow)
{
    d_ptr->recorder->setModifierlessAllowed(allow);
}

bool ZKeySequenceWidget::isModifierlessAllowed() const
{
    return d_ptr->recorder->modifierlessAllowed();
}

void ZKeySequenceWidget::setClearButtonShown(bool show)
{
    d_ptr->clearButton->setVisible(show);
}

// An empty sequence collides with nothing and passes without a dialog. Otherwise the standard
// shortcuts are consulted only once the local check has passed, so a refusal there is not followed
// by a second question.
bool ZKeySequenceWidget::isKeySequenceAvailable(const QKeySequence &seq) const
{
    if (seq.isEmpty()) {
        return true;
    }
    // validation may ask the user and remember the actions to steal from
    auto *d = const_cast<ZKeySequenceWidgetPrivate *>(d_ptr.get());
    if (d->conflictWithLocalShortcuts(seq)) {
        return false;
    }
    return !d->conflictWithStandardShortcuts(seq);
}

QKeySequence ZKeySequenceWidget::keySequence() const
{
    return d_ptr->keySequence;
}

void ZKeySequenceWidget::setComponentName(const QString &componentName)
{
    d_ptr->componentName = componentName;
}

// Replaces the earlier collections. They are held through QPointer, so one deleted later is
// skipped by the conflict check and by applyStealShortcut().
void ZKeySequenceWidget::setCheckActionCollections(const QList<ZActionCollection *> &actionCollections)
{
    Q_D(ZKeySequenceWidget);
    d->checkActionCollections.clear();
    for (ZActionCollection *collection : actionCollections) {
        d->checkActionCollections.append(collection);
    }
}

void ZKeySequenceWidget::setCheckActionList(const QList<QAction *> &checkList)
{
    Q_D(ZKeySequenceWidget);
    d->checkList.clear();
    for (QAction *action : checkList) {
        d->checkList.append(action);
    }
}

void ZKeySequenceWidget::captureKeySequence()
{
    Q_D(ZKeySequenceWidget);
    // The native window may have been created, or the widget moved to another window, since init()
    // ran.
    d->recorder->setWindow(nativeWindowOf(this));
    d->recorder->startRecording();
    d->updateShortcutDisplay();
}

void ZKeySequenceWidget::setKeySequence(const QKeySequence &seq, Validation val)
{
    Q_D(ZKeySequenceWidget);
    // Comes before the check, so recording the sequence already held asks no question and emits no
    // signal.
    if (d->keySequence == seq) {
        return;
    }
    if (val == CheckAvailability && !isKeySequenceAvailable(seq)) {
        return;
    }
    // Stored before the signal, so that slots reading keySequence() get the new value.
    d->keySequence = seq;
    d->updateShortcutDisplay();
    Q_EMIT keySequenceChanged(seq);
}

// Skips the check, which an empty sequence would pass anyway. The signal is still emitted if a
// sequence was set.
void ZKeySequenceWidget::clearKeySequence()
{
    setKeySequence(QKeySequence(), SkipAvailabilityCheck);
}

void ZKeySequenceWidget::applyStealShortcut()
{
    Q_D(ZKeySequenceWidget);
    QList<ZActionCollection *> changedCollections;
    for (const QPointer<QAction> &action : qAsConst(d->stealActions)) {
        if (!action) {
            continue;
        }
        // Removes every shortcut of the action, alternates included, and not just the one that
        // collided.
        action->setShortcuts(QList<QKeySequence>());
        // Look for the collection to save. An action known only from checkList belongs to none of
        // these, so its shortcuts are emptied but not written.
        for (const QPointer<ZActionCollection> &collection : qAsConst(d->checkActionCollections)) {
            if (collection && collection->actions().contains(action)) {
                if (!changedCollections.contains(collection)) {
                    changedCollections.append(collection);
                }
                break;
            }
        }
    }
    // Written only after all actions are emptied, so a collection that lost several shortcuts is
    // saved once with its final state.
    for (ZActionCollection *collection : qAsConst(changedCollections)) {
        collection->writeSettings(nullptr, false, nullptr);
    }
    // A second call without a new conflict then does nothing.
    d->stealActions.clear();
}

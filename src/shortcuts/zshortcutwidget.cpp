/*
 * Combines two key sequence editors, main and alternate, into one widget that reports both as a
 * single list. Each editor's keySequenceChanged() updates its entry in the cached list cut and
 * then emits shortcutChanged(). Calls that change both editors raise holdChangedSignal meanwhile,
 * so that listeners get one signal with the finished list. Options such as the conflict checks are
 * passed to both editors alike.
 */
#include "zshortcutwidget.h"
#include "zshortcutwidget_p.h"

#include "zkeysequencewidget.h"

#include <zlocalizedstring.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

// Creates the editors that the constructor connects to and the other methods use without a null
// check, so it must run first.
void ZShortcutWidgetPrivate::setupUi()
{
    Q_Q(ZShortcutWidget);
    if (q->objectName().isEmpty()) {
        q->setObjectName(QStringLiteral("ZShortcutWidget"));
    }
    q->resize(180, 49);
    hboxLayout = new QHBoxLayout(q);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    hboxLayout->setContentsMargins(9, 9, 9, 9);

    priLabel = new QLabel(zi18nd("zvelm5", "Main:").toString(), q);
    priLabel->setObjectName(QStringLiteral("priLabel"));
    hboxLayout->addWidget(priLabel);

    priEditor = new ZKeySequenceWidget(q);
    priEditor->setObjectName(QStringLiteral("priEditor"));
    priEditor->setMinimumSize(QSize(0, 0));
    hboxLayout->addWidget(priEditor);

    // The only expanding spacer in the row, placed so that spare width can separate the main pair
    // from the alternate pair.
    hboxLayout->addItem(new QSpacerItem(50, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));

    altLabel = new QLabel(zi18nd("zvelm5", "Alternate:").toString(), q);
    altLabel->setObjectName(QStringLiteral("altLabel"));
    hboxLayout->addWidget(altLabel);

    altEditor = new ZKeySequenceWidget(q);
    altEditor->setObjectName(QStringLiteral("altEditor"));
    altEditor->setMinimumSize(QSize(0, 0));
    hboxLayout->addWidget(altEditor);
}

// Updates cut even while the signal is held, because setShortcut() and clearShortcut() rely on it
// being current when they emit.
void ZShortcutWidgetPrivate::priKeySequenceChanged(const QKeySequence &seq)
{
    Q_Q(ZShortcutWidget);
    if (cut.isEmpty()) {
        cut.append(seq);
    } else {
        cut[0] = seq;
    }
    if (!holdChangedSignal) {
        Q_EMIT q->shortcutChanged(cut);
    }
}

void ZShortcutWidgetPrivate::altKeySequenceChanged(const QKeySequence &seq)
{
    Q_Q(ZShortcutWidget);
    if (cut.size() < 2) {
        cut.append(seq);
    } else {
        cut[1] = seq;
    }
    if (!holdChangedSignal) {
        Q_EMIT q->shortcutChanged(cut);
    }
}

ZShortcutWidget::ZShortcutWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new ZShortcutWidgetPrivate(this))
{
    Q_D(ZShortcutWidget);
    d->setupUi();
    connect(d->priEditor, &ZKeySequenceWidget::keySequenceChanged, this,
        [d](const QKeySequence &seq) { d->priKeySequenceChanged(seq); });
    connect(d->altEditor, &ZKeySequenceWidget::keySequenceChanged, this,
        [d](const QKeySequence &seq) { d->altKeySequenceChanged(seq); });
}

ZShortcutWidget::~ZShortcutWidget() = default;

void ZShortcutWidget::setModifierlessAllowed(bool allow)
{
    Q_D(ZShortcutWidget);
    d->priEditor->setModifierlessAllowed(allow);
    d->altEditor->setModifierlessAllowed(allow);
}

// Asking one editor is enough, as setModifierlessAllowed() gives both the same value.
bool ZShortcutWidget::isModifierlessAllowed()
{
    return d_ptr->priEditor->isModifierlessAllowed();
}

void ZShortcutWidget::setClearButtonsShown(bool show)
{
    Q_D(ZShortcutWidget);
    d->priEditor->setClearButtonShown(show);
    d->altEditor->setClearButtonShown(show);
}

// Reads the editors, not cut, and returns exactly two entries, either of which may be empty: with
// only a main Ctrl+A the result is [Ctrl+A, empty].
QList<QKeySequence> ZShortcutWidget::shortcut() const
{
    Q_D(const ZShortcutWidget);
    return {d->priEditor->keySequence(), d->altEditor->keySequence()};
}

void ZShortcutWidget::setCheckActionList(const QList<QAction *> &checkList)
{
    Q_D(ZShortcutWidget);
    d->priEditor->setCheckActionList(checkList);
    d->altEditor->setCheckActionList(checkList);
}

void ZShortcutWidget::setCheckActionCollections(const QList<ZActionCollection *> &actionCollections)
{
    Q_D(ZShortcutWidget);
    d->priEditor->setCheckActionCollections(actionCollections);
    d->altEditor->setCheckActionCollections(actionCollections);
}

// Does nothing when the list equals cut. Otherwise cut is not assigned here but follows from the
// editors' change signals, and one shortcutChanged() is emitted at the end. Entries after the
// second are ignored.
void ZShortcutWidget::setShortcut(const QList<QKeySequence> &newSc)
{
    Q_D(ZShortcutWidget);
    if (newSc == d->cut) {
        return;
    }
    d->holdChangedSignal = true;
    if (!newSc.isEmpty()) {
        // Skips the availability check, so a sequence set by the program is not tested for
        // conflicts with other actions.
        d->priEditor->setKeySequence(newSc.first(), ZKeySequenceWidget::SkipAvailabilityCheck);
    }
    if (newSc.size() > 1) {
        d->altEditor->setKeySequence(newSc.at(1), ZKeySequenceWidget::SkipAvailabilityCheck);
    }
    d->holdChangedSignal = false;
    Q_EMIT shortcutChanged(d->cut);
}

// Empties both editors and emits at most one signal, and none if cut ends up as it was.
void ZShortcutWidget::clearShortcut()
{
    Q_D(ZShortcutWidget);
    // an empty list given to setShortcut() would leave both editors as they are
    const QList<QKeySequence> before = d->cut;
    d->holdChangedSignal = true;
    d->priEditor->clearKeySequence();
    d->altEditor->clearKeySequence();
    d->holdChangedSignal = false;
    if (d->cut != before) {
        Q_EMIT shortcutChanged(d->cut);
    }
}

// Forwarded to both editors, since either may hold a sequence taken from another action.
void ZShortcutWidget::applyStealShortcut()
{
    Q_D(ZShortcutWidget);
    d->priEditor->applyStealShortcut();
    d->altEditor->applyStealShortcut();
}

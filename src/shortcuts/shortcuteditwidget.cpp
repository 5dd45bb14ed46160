/*
 * Lets the user choose between an action's default shortcut and a custom one, in a widget with
 * highlight-coloured lines along two edges. Two radio buttons hold the choice, and a
 * ZKeySequenceWidget records the custom sequence and also answers whether the default is
 * available. User changes arrive through defaultToggled() or setCustom() and leave as
 * keySequenceChanged(). Both handlers raise m_isUpdating, because the buttons and the editor they
 * change would otherwise call them again.
 */
#include "zshortcutseditordelegate_p.h"

#include <zlocalizedstring.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QRadioButton>

void TabConnectedWidget::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    QPainter p(this);
    // The pen is centred on the widget's edge, so about 3 of its 6 pixels fall inside and show.
    QPen pen(QApplication::palette().highlight().color());
    pen.setWidth(6);
    p.setPen(pen);
    p.drawLine(0, 0, width(), 0);
    // The vertical line follows the leading side: left in left-to-right layouts, right otherwise.
    if (layoutDirection() == Qt::LeftToRight) {
        p.drawLine(0, 0, 0, height());
    } else {
        p.drawLine(width(), 0, width(), height());
    }
}

ShortcutEditWidget::ShortcutEditWidget(
    QWidget *viewport, const QKeySequence &defaultSeq, const QKeySequence &activeSeq, bool allowLetterShortcuts)
    : TabConnectedWidget(viewport)
    , m_defaultKeySequence(defaultSeq)
    , m_noneText(zi18ndc("zvelm5", "No shortcut defined", "None").toString())
{
    auto *layout = new QGridLayout(this);

    m_defaultRadio = new QRadioButton(zi18ndc("zvelm5", "@option:radio", "Default:").toString(), this);
    m_defaultLabel = new QLabel(m_noneText, this);
    const QString defaultText = defaultSeq.toString(QKeySequence::NativeText);
    if (!defaultText.isEmpty()) {
        m_defaultLabel->setText(defaultText);
    }

    m_customRadio = new QRadioButton(zi18ndc("zvelm5", "@option:radio", "Custom:").toString(), this);
    m_customEditor = new ZKeySequenceWidget(this);
    m_customEditor->setModifierlessAllowed(allowLetterShortcuts);

    layout->addWidget(m_defaultRadio, 0, 0);
    layout->addWidget(m_defaultLabel, 0, 1);
    layout->addWidget(m_customRadio, 1, 0);
    layout->addWidget(m_customEditor, 1, 1);
    layout->setColumnStretch(2, 1);

    // Done before the connections below, so that the initial selection emits nothing.
    setKeySequence(activeSeq);

    connect(m_defaultRadio, &QRadioButton::toggled, this, &ShortcutEditWidget::defaultToggled);
    connect(m_customEditor, &ZKeySequenceWidget::keySequenceChanged, this, &ShortcutEditWidget::setCustom);
    connect(m_customEditor, &ZKeySequenceWidget::stealShortcut, this, &ShortcutEditWidget::stealShortcut);
}

ZKeySequenceWidget::ShortcutTypes ShortcutEditWidget::checkForConflictsAgainst() const
{
    return m_customEditor->checkForConflictsAgainst();
}

// Governs the default sequence as well as recorded ones, since defaultToggled() asks the same
// editor.
void ShortcutEditWidget::setCheckForConflictsAgainst(ZKeySequenceWidget::ShortcutTypes types)
{
    m_customEditor->setCheckForConflictsAgainst(types);
}

void ShortcutEditWidget::setCheckActionCollections(const QList<ZActionCollection *> &checkActionCollections)
{
    m_customEditor->setCheckActionCollections(checkActionCollections);
}

void ShortcutEditWidget::setComponentName(const QString &componentName)
{
    m_customEditor->setComponentName(componentName);
}

void ShortcutEditWidget::setMultiKeyShortcutsAllowed(bool allowed)
{
    m_customEditor->setMultiKeyShortcutsAllowed(allowed);
}

bool ShortcutEditWidget::multiKeyShortcutsAllowed() const
{
    return m_customEditor->multiKeyShortcutsAllowed();
}

void ShortcutEditWidget::setAction(QObject *action)
{
    m_action = action;
}

// Listening to the default button alone covers both choices, as the two buttons exclude each
// other: checked means Default, unchecked means Custom.
void ShortcutEditWidget::defaultToggled(bool checked)
{
    if (m_isUpdating) {
        return;
    }
    m_isUpdating = true;
    if (checked) {
        // the default may collide with another action's shortcut just like a recorded one
        if (m_customEditor->isKeySequenceAvailable(m_defaultKeySequence)) {
            // The editor announces the clearing to setCustom(), where m_isUpdating drops it;
            // otherwise an empty sequence would be reported before the default.
            m_customEditor->clearKeySequence();
            Q_EMIT keySequenceChanged(m_defaultKeySequence);
        } else {
            // Refused: the choice goes back to Custom, the editor keeps its sequence and nothing
            // is emitted.
            m_customRadio->setChecked(true);
        }
    } else {
        // Custom chosen: the cell holds nothing until a sequence is recorded
        Q_EMIT keySequenceChanged(QKeySequence());
    }
    m_isUpdating = false;
}

void ShortcutEditWidget::setCustom(const QKeySequence &seq)
{
    if (m_isUpdating) {
        return;
    }
    m_isUpdating = true;
    // With default Ctrl+S, recording Ctrl+S selects the default button and empties the editor, yet
    // the signal below still carries Ctrl+S.
    setKeySequence(seq);
    Q_EMIT keySequenceChanged(seq);
    m_isUpdating = false;
}

void ShortcutEditWidget::setKeySequence(const QKeySequence &activeSeq)
{
    // Comparing the displayed text lets an empty sequence match an empty default, as both read as
    // m_noneText.
    const QString text = activeSeq.isEmpty() ? m_noneText : activeSeq.toString(QKeySequence::NativeText);
    if (text == m_defaultLabel->text()) {
        m_defaultRadio->setChecked(true);
        m_customEditor->clearKeySequence();
    } else {
        m_customRadio->setChecked(true);
        if (activeSeq != m_customEditor->keySequence()) {
            m_customEditor->setKeySequence(activeSeq, ZKeySequenceWidget::SkipAvailabilityCheck);
        }
    }
}

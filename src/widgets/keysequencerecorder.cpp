/*
 * Turns the key events of one window into a QKeySequence. startRecording() installs an event
 * filter on the application; eventFilter() picks out the events meant for the window, and
 * handleKeyPress() appends each accepted combination to keys and rebuilds sequence from them. A
 * full sequence, the pause timer, loss of focus, a change of window and an explicit stop or cancel
 * all lead to finish(), which undoes what startRecording() set up. The recording flag guards both
 * ends: without it finish() does nothing, and with it a second start merely empties the sequence.
 */
#include "keysequencerecorder.h"
#include "keysequencerecorder_p.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace
{
// Key_unknown and 0 are treated like modifiers, so a key without a usable code is swallowed
// instead of being recorded.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
    case Qt::Key_unknown:
    case 0:
        return true;
    default:
        return false;
    }
}

// Keys that type text: bound without a modifier they would steal ordinary typing.
bool typesText(int key)
{
    // Qt's codes for keys without a character start at 0x01000000, so letters, digits and Space
    // lie below that value, while F5 lies above it and may be bound alone.
    if (key < 0x01000000) {
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
        return true;
    default:
        return false;
    }
}
} // namespace

KeySequenceRecorderPrivate::KeySequenceRecorderPrivate(KeySequenceRecorder *qq)
    : q_ptr(qq)
{
    pauseTimer.setSingleShot(true);
    pauseTimer.setInterval(700);
    QObject::connect(&pauseTimer, &QTimer::timeout, qq, [this] { finish(true); });
}

bool KeySequenceRecorderPrivate::belongsToWindow(QObject *object) const
{
    if (!window || !object) {
        return false;
    }
    if (object == window) {
        return true;
    }
    if (object->isWidgetType()) {
        // A dialog opened from the window is a top-level widget of its own, so its keys are left
        // alone.
        const QWidget *top = static_cast<QWidget *>(object)->window();
        return top && top->windowHandle() == window;
    }
    return false;
}

bool KeySequenceRecorderPrivate::handleKeyPress(QKeyEvent *event)
{
    Q_Q(KeySequenceRecorder);
    int key = event->key();
    if (isModifierKey(key)) {
        pauseTimer.stop(); // the user is still composing a combination
        return true;
    }
    // The mask drops other bits such as KeypadModifier, so a keypad digit is recorded like the
    // same digit of the main block.
    Qt::KeyboardModifiers mods
        = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        mods |= Qt::ShiftModifier;
    }
    // A shifted symbol (e.g. '!') already carries the Shift in its key code.
    if ((mods & Qt::ShiftModifier) && key < 0x01000000 && key != Qt::Key_Space && !QChar(key).isLetter()) {
        // Letters keep their Shift because key() is the same for "a" and "A": Shift+A stays
        // Shift+A, whereas Shift+1 arriving as '!' is stored as '!' alone.
        mods &= ~Qt::ShiftModifier;
    }
    // Applies to the first combination only, so Ctrl+K may be followed by a plain C. Shift does
    // not count as a modifier here: Shift+A cannot open a sequence either.
    if (keys.isEmpty() && !modifierlessAllowed && (mods & ~Qt::ShiftModifier) == 0 && typesText(key)) {
        return true; // swallowed, so the key does not reach the widget either
    }
    keys.append(key | int(mods));
    // value() yields 0 for a missing entry, which QKeySequence takes as no key.
    sequence = QKeySequence(keys.value(0), keys.value(1), keys.value(2), keys.value(3));
    Q_EMIT q->currentKeySequenceChanged();
    const int maxKeys = multiKeyAllowed ? KeySequenceRecorder::MaxKeyCount : 1;
    // The comparison is >= because multi-key shortcuts may be switched off while several
    // combinations are already held.
    if (keys.size() >= maxKeys) {
        finish(true);
    } else {
        pauseTimer.start();
    }
    return true;
}

void KeySequenceRecorderPrivate::handleKeyRelease(QKeyEvent *event)
{
    Q_UNUSED(event)
    if (!keys.isEmpty()) {
        // Releasing a modifier counts too; its press had stopped the timer, which would otherwise
        // stay stopped.
        pauseTimer.start();
    }
}

void KeySequenceRecorderPrivate::finish(bool keep)
{
    Q_Q(KeySequenceRecorder);
    if (!recording) {
        return;
    }
    // Cleared before a signal goes out, so a slot that stops or cancels the recording again
    // returns at the check above.
    recording = false;
    pauseTimer.stop();
    QCoreApplication::instance()->removeEventFilter(q);
    // The pointer is null once the window has been destroyed, and then its connections are gone as
    // well.
    if (window) {
        QObject::disconnect(window, &QWindow::activeChanged, q, nullptr);
    }
    keys.clear();
    if (!keep && !sequence.isEmpty()) {
        sequence = QKeySequence();
        Q_EMIT q->currentKeySequenceChanged();
    }
    Q_EMIT q->recordingChanged();
}

KeySequenceRecorder::KeySequenceRecorder(QWindow *window, QObject *parent)
    : QObject(parent)
    , d_ptr(new KeySequenceRecorderPrivate(this))
{
    d_ptr->window = window;
}

KeySequenceRecorder::~KeySequenceRecorder()
{
    if (d_ptr->recording && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

void KeySequenceRecorder::setWindow(QWindow *window)
{
    Q_D(KeySequenceRecorder);
    if (d->window == window) {
        return;
    }
    // Has to precede the assignment, since finish() disconnects from the window that is still
    // stored.
    d->finish(true);
    d->window = window;
    Q_EMIT windowChanged();
}

QWindow *KeySequenceRecorder::window() const
{
    return d_ptr->window;
}

QKeySequence KeySequenceRecorder::currentKeySequence() const
{
    return d_ptr->sequence;
}

bool KeySequenceRecorder::isRecording() const
{
    return d_ptr->recording;
}

void KeySequenceRecorder::setModifierlessAllowed(bool allowed)
{
    Q_D(KeySequenceRecorder);
    if (d->modifierlessAllowed == allowed) {
        return;
    }
    d->modifierlessAllowed = allowed;
    Q_EMIT modifierlessAllowedChanged();
}

bool KeySequenceRecorder::modifierlessAllowed() const
{
    return d_ptr->modifierlessAllowed;
}

void KeySequenceRecorder::setMultiKeyShortcutsAllowed(bool allowed)
{
    Q_D(KeySequenceRecorder);
    if (d->multiKeyAllowed == allowed) {
        return;
    }
    d->multiKeyAllowed = allowed;
    Q_EMIT multiKeyShortcutsAllowedChanged();
}

bool KeySequenceRecorder::multiKeyShortcutsAllowed() const
{
    return d_ptr->multiKeyAllowed;
}

void KeySequenceRecorder::setTimeout(int msec)
{
    d_ptr->pauseTimer.setInterval(qMax(0, msec));
}

int KeySequenceRecorder::timeout() const
{
    return d_ptr->pauseTimer.interval();
}

void KeySequenceRecorder::startRecording()
{
    Q_D(KeySequenceRecorder);
    if (!d->window) {
        return;
    }
    d->keys.clear();
    const bool hadSequence = !d->sequence.isEmpty();
    d->sequence = QKeySequence();
    if (hadSequence) {
        Q_EMIT currentKeySequenceChanged();
    }
    // A restart keeps the filter and the focus connection; running on would connect activeChanged
    // a second time.
    if (d->recording) {
        d->pauseTimer.stop();
        return;
    }
    d->recording = true;
    // Watching the application sees the key events whichever way they reach the window:
    // through the window itself or sent straight to one of its widgets.
    QCoreApplication::instance()->installEventFilter(this);
    connect(d->window, &QWindow::activeChanged, this, [d] {
        if (d->window && !d->window->isActive()) {
            d->finish(true);
        }
    });
    Q_EMIT recordingChanged();
}

void KeySequenceRecorder::stopRecording()
{
    d_ptr->finish(true);
}

void KeySequenceRecorder::cancelRecording()
{
    d_ptr->finish(false);
}

bool KeySequenceRecorder::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(KeySequenceRecorder);
    if (!d->recording) {
        return false;
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (d->belongsToWindow(watched)) {
            // accepting the override keeps the window's shortcuts from firing while recording
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // The QWindow gets a key event before its widgets do. Consuming it there keeps the same
        // press from being recorded twice.
        if (d->belongsToWindow(watched)) {
            return d->handleKeyPress(static_cast<QKeyEvent *>(event));
        }
        break;
    case QEvent::KeyRelease:
        if (d->belongsToWindow(watched)) {
            d->handleKeyRelease(static_cast<QKeyEvent *>(event));
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

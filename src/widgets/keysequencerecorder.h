#ifndef KEYSEQUENCERECORDER_H
#define KEYSEQUENCERECORDER_H

#include <zvelm_export.h>

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <memory>

class KeySequenceRecorderPrivate;

/**
 * Records a key sequence from the key events of one window.
 *
 * While recording, every key press that reaches the window (or one of its widgets) is taken
 * out of normal delivery and added to the sequence; shortcuts of the window do not trigger.
 * A sequence has up to four key combinations (one when multi-key shortcuts are not allowed).
 * The recording ends when the maximum is reached, after a short pause once all keys are
 * released, when the window loses focus, or on stopRecording(). Presses of modifier keys
 * alone are not recorded.
 */
class ZVELM_EXPORT KeySequenceRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QKeySequence currentKeySequence READ currentKeySequence NOTIFY currentKeySequenceChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY recordingChanged)
    Q_PROPERTY(bool modifierlessAllowed READ modifierlessAllowed WRITE setModifierlessAllowed NOTIFY
            modifierlessAllowedChanged)
    Q_PROPERTY(bool multiKeyShortcutsAllowed READ multiKeyShortcutsAllowed WRITE setMultiKeyShortcutsAllowed NOTIFY
            multiKeyShortcutsAllowedChanged)

public:
    /// A recorder of the key events of @p window.
    explicit KeySequenceRecorder(QWindow *window, QObject *parent = nullptr);
    ~KeySequenceRecorder() override;

    /// The window whose key events are recorded; changing it during a recording ends the recording.
    void setWindow(QWindow *window);
    /// The window whose key events are recorded.
    QWindow *window() const;

    /// While recording, the part recorded so far; afterwards the final sequence.
    QKeySequence currentKeySequence() const;
    /// Whether a recording is running.
    bool isRecording() const;

    /// Whether a sequence may start with a key that has no modifier (letters, digits, Space...).
    void setModifierlessAllowed(bool allowed);
    /// Whether a sequence may start with a key that has no modifier.
    bool modifierlessAllowed() const;

    /// Whether a sequence may hold more than one key combination.
    void setMultiKeyShortcutsAllowed(bool allowed);
    /// Whether a sequence may hold more than one key combination.
    bool multiKeyShortcutsAllowed() const;

    /// How long the recorder waits after the last key release before it ends a recording.
    void setTimeout(int msec);
    /// The pause in milliseconds after which a recording ends.
    int timeout() const;

    /// Largest number of key combinations in one sequence.
    static constexpr int MaxKeyCount = 4;

public Q_SLOTS:
    /// Starts a new recording with an empty sequence; does nothing without a window.
    void startRecording();
    /// Ends the recording, keeping what was recorded so far.
    void stopRecording();
    /// Ends the recording and drops what was recorded.
    void cancelRecording();

Q_SIGNALS:
    /// Emitted whenever the recorded sequence changes.
    void currentKeySequenceChanged();
    /// Emitted when a recording starts or ends.
    void recordingChanged();
    /// Emitted when the window changes.
    void windowChanged();
    /// Emitted when modifierlessAllowed() changes.
    void modifierlessAllowedChanged();
    /// Emitted when multiKeyShortcutsAllowed() changes.
    void multiKeyShortcutsAllowedChanged();

protected:
    /// Takes the window's key events while recording.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KeySequenceRecorder)
    std::unique_ptr<KeySequenceRecorderPrivate> const d_ptr;
};

#endif

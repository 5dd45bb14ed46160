// Not public API: internal to ZVelm, may change without notice.
#ifndef KEYSEQUENCERECORDER_P_H
#define KEYSEQUENCERECORDER_P_H

#include "keysequencerecorder.h"

#include <QTimer>
#include <QVector>

class KeySequenceRecorderPrivate
{
public:
    explicit KeySequenceRecorderPrivate(KeySequenceRecorder *qq);

    bool belongsToWindow(QObject *object) const;
    bool handleKeyPress(QKeyEvent *event);
    void handleKeyRelease(QKeyEvent *event);
    // Without a running recording this does nothing; otherwise keep = false also empties sequence.
    void finish(bool keep);

    KeySequenceRecorder *const q_ptr;
    Q_DECLARE_PUBLIC(KeySequenceRecorder)

    QPointer<QWindow> window;
    // Key codes combined with their modifier bits, one per combination; emptied when a recording
    // ends, while sequence keeps the result.
    QVector<int> keys;
    QKeySequence sequence;
    QTimer pauseTimer;
    bool recording = false;
    bool modifierlessAllowed = false;
    bool multiKeyAllowed = true;
};

#endif

// Shared by the shortcut tests: answering message boxes without running them.
#ifndef SHORTCUTSTESTUTIL_H
#define SHORTCUTSTESTUTIL_H

#include "zmessagebox_p.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QString>

// Records every message box and answers it with the next queued answer
// (Cancel when the queue is empty).
class MessageBoxRecorder
{
public:
    struct Box {
        QString title;
        QString text;
    };

    MessageBoxRecorder()
    {
        VeskoPrivate::setMessageBoxHook([this](QDialog *box) {
            const auto *label = box->findChild<QLabel *>(QStringLiteral("messageText"));
            boxes.append({box->windowTitle(), label ? label->text() : QString()});
            return answers.isEmpty() ? ZMessageBox::Cancel : answers.takeFirst();
        });
    }
    ~MessageBoxRecorder() { VeskoPrivate::setMessageBoxHook({}); }

    QList<Box> boxes;
    QList<ZMessageBox::ButtonCode> answers;
};

#endif

// Shared by the shortcut tests: answering message boxes without running them.
#ifndef SHORTCUTSTESTUTIL_H
#define SHORTCUTSTESTUTIL_H

#include "zmessagebox_p.h"

#include "zvelmtest.h"

#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QString>

// Records every message box and answers it with the next queued answer
// (Cancel when the queue is empty).
class MessageBoxRecorder
{
public:
    struct Box
    {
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

// A tiny icon theme in the sandbox, so that themed icons keep their names.
inline bool installTestIconTheme(const QStringList &names)
{
    const QString themeDir = ZVelmTest::sandboxRoot() + QStringLiteral("/icons/testtheme");
    if (!QDir().mkpath(themeDir + QStringLiteral("/16"))
        || !ZVelmTest::writeFile(themeDir + QStringLiteral("/index.theme"),
            "[Icon Theme]\nName=testtheme\nDirectories=16\n[16]\nSize=16\n")) {
        return false;
    }
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    for (const QString &name : names) {
        if (!image.save(themeDir + QStringLiteral("/16/") + name + QStringLiteral(".png"))) {
            return false;
        }
    }
    QIcon::setThemeSearchPaths({ZVelmTest::sandboxRoot() + QStringLiteral("/icons")});
    QIcon::setThemeName(QStringLiteral("testtheme"));
    return true;
}

#endif

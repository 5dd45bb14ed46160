// Shared by the shortcut tests: answering message boxes without running them.
#ifndef SHORTCUTSTESTUTIL_H
#define SHORTCUTSTESTUTIL_H

#include "zmessagebox_p.h"

#include "zvelmtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QList>
#include <QPrintDialog>
#include <QProcess>
#include <QString>
#include <QTimer>

// Key sequences written the way the tests read them: portable text such as "Ctrl+Shift+K".
inline QKeySequence ks(const char *text)
{
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
}

// A shortcut list, as actions and editors hold them.
using Cut = QList<QKeySequence>;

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

// Runs @p action for the first modal widget of type T that opens (polled from the event loop).
template<typename T, typename Action> void whenModalOpens(Action action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
}

// Answers the next print dialog with "print to file" into @p pdfPath.
inline void printNextDialogTo(const QString &pdfPath)
{
    whenModalOpens<QPrintDialog>([pdfPath](QPrintDialog *dialog) {
        if (auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"))) {
            // the file printer is the last entry of the list
            printers->setCurrentIndex(printers->count() - 1);
        }
        if (auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"))) {
            file->setText(pdfPath);
        }
        dialog->accept();
    });
}

// The text of a PDF file, as pdftotext reads it.
inline QString pdfText(const QString &pdfPath)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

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

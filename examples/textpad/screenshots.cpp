/*
 * Takes a picture of the main window and then of a list of dialogs, one after another, driven by
 * timers instead of a blocking loop. next() handles one entry, triggers its action and schedules
 * itself for the following index until the list is used up, then calls done(). The window is the
 * context of the picture timers, so destroying it stops the sequence and done() is not called.
 */
#include "screenshots.h"

#include "textpadwindow.h"

#include <zactioncollection.h>
#include <zvelmfactory.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace
{
// action is the name findAction() looks up; file is the picture's name inside the output
// directory.
struct Shot {
    const char *action;
    const char *file;
};

// Searches the clients in the factory's order and returns the first match, or null if no client
// has the action.
QAction *findAction(TextPadWindow *window, const QString &name)
{
    const auto clients = window->guiFactory()->clients();
    for (ZVelmClient *client : clients) {
        if (QAction *a = client->actionCollection()->action(name)) {
            return a;
        }
    }
    return nullptr;
}

// The newest visible dialog that was not there before.
QDialog *newDialog(const QList<QWidget *> &before)
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        auto *dialog = qobject_cast<QDialog *>(w);
        if (dialog && dialog->isVisible() && !before.contains(w)) {
            return dialog;
        }
    }
    return nullptr;
}

// A failure is reported on stderr and the sequence goes on.
void save(QWidget *widget, const QString &path)
{
    if (!widget->grab().save(path, "PNG")) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
    } else {
        std::printf("%s\n", qPrintable(path));
    }
}

void next(TextPadWindow *window, const QString &dir, const QList<Shot> &shots, int i, std::function<void()> done)
{
    if (i >= shots.size()) {
        done();
        return;
    }
    QAction *action = findAction(window, QString::fromLatin1(shots.at(i).action));
    if (!action) {
        // An action that is not found is skipped without a picture.
        next(window, dir, shots, i + 1, done);
        return;
    }
    // Taken before the trigger, so that newDialog() can tell the dialog from windows already open.
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(shots.at(i).file);
    // the dialog may run its own event loop: take the picture from a timer that runs inside it
    QTimer::singleShot(600, window, [window, dir, shots, i, done, before, path] {
        if (QDialog *dialog = newDialog(before)) {
            save(dialog, path);
            dialog->reject();
        }
        // The pause lets the rejected dialog's event loop return before the next action is
        // triggered.
        QTimer::singleShot(200, window, [window, dir, shots, i, done] { next(window, dir, shots, i + 1, done); });
    });
    // Queued after the picture timer was armed: trigger() may not return until the dialog closes,
    // and that takes the reject() above.
    QTimer::singleShot(0, action, &QAction::trigger);
}
}

void saveScreenshots(TextPadWindow *window, const QString &dir, std::function<void()> done)
{
    QDir().mkpath(dir);
    const QList<Shot> shots = {{"options_configure_keybinding", "shortcuts-dialog.png"},
        {"options_configure_toolbars", "toolbar-editor.png"}, {"help_about_app", "about-dialog.png"}};
    // Gives the window 300 ms to appear and settle before its own picture.
    QTimer::singleShot(300, window, [window, dir, shots, done] {
        save(window, dir + QStringLiteral("/window.png"));
        next(window, dir, shots, 0, done);
    });
}

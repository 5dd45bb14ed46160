/*
 * Turns an ambiguous shortcut into an explanation for the user. A startup function hangs one
 * filter on the application object, so shortcut events pass it before they reach their receiver.
 * An ambiguous one is answered with a message box and consumed; other events go on to the base
 * class.
 */
#include "zactionconflictdetector_p.h"

#include <zlocalizedstring.h>
#include <zmessagebox.h>

#include <QAction>
#include <QCoreApplication>
#include <QShortcutEvent>

ZActionConflictDetector::ZActionConflictDetector(QObject *parent)
    : QObject(parent)
{ }

bool ZActionConflictDetector::eventFilter(QObject *watched, QEvent *event)
{
    // Shortcut events also go to widgets and QShortcut objects; those are left to their receivers.
    if (event->type() == QEvent::Shortcut && qobject_cast<QAction *>(watched)) {
        auto *se = static_cast<QShortcutEvent *>(event);
        if (se->isAmbiguous()) {
            const QString text = zi18nd("zvelm5",
                "The key sequence '%1' is ambiguous. Use 'Configure Keyboard Shortcuts'\n"
                "from the 'Settings' menu to solve the ambiguity.\n"
                "No action will be triggered.")
                                     .subs(se->key().toString(QKeySequence::NativeText))
                                     .toString();
            const QString caption = zi18ndc("zvelm5", "@title:window", "Ambiguous shortcut detected").toString();
            ZMessageBox::information(nullptr, text, caption, QString(), ZMessageBox::Notify);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace
{
// before any application code runs, so every window's shortcuts are covered
void installActionConflictDetector()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    // The application is the parent, so the filter is deleted together with it.
    app->installEventFilter(new ZActionConflictDetector(app));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installActionConflictDetector)

/*
 * Writes a text description of the running window to a file whenever SIGUSR1 arrives. The signal
 * handler just sends a byte through a socket pair; a notifier on the other end wakes the event
 * loop, where describeState() can use Qt freely. The description is collected from the window, its
 * GUI clients and the application's visible widgets.
 */
#include "testhooks.h"

#include "documentcomponent.h"
#include "textpadwindow.h"

#include <zactioncollection.h>
#include <zvelmfactory.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// The handler writes to element 0 and the notifier reads from element 1. They are global because a
// signal handler receives no user data.
int s_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    // only async-signal-safe work here: wake the event loop
    [[maybe_unused]] const ssize_t n = ::write(s_signalPipe[0], &c, 1);
}
} // namespace

namespace
{
// Maps just the corner, as moving to screen coordinates leaves the size alone. A 80 by 24
// rectangle at 10,5 in a widget whose origin is at 100,200 gives "110,205,80,24".
QString rectText(const QWidget *w, QRect r)
{
    const QPoint topLeft = w->mapToGlobal(r.topLeft());
    return QStringLiteral("%1,%2,%3,%4").arg(topLeft.x()).arg(topLeft.y()).arg(r.width()).arg(r.height());
}

// Where a test can click: every visible button, edit, tab and tree row of every window, in screen coordinates.
void describeWidgets(QTextStream &out)
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (!top->isVisible()) {
            continue;
        }
        out << "Window " << top->metaObject()->className() << " \"" << top->windowTitle() << "\" "
            << rectText(top, top->rect()) << (top == QApplication::activeWindow() ? " (active)" : "") << "\n";
        // Menu entries are actions, not child widgets, so the search through the children below
        // would not find them.
        if (auto *menu = qobject_cast<QMenu *>(top)) {
            const auto actions = menu->actions();
            for (QAction *a : actions) {
                if (a->isVisible() && !a->isSeparator()) {
                    out << "  MenuItem \"" << a->text() << "\" " << rectText(menu, menu->actionGeometry(a)) << "\n";
                }
            }
        }
        const auto children = top->findChildren<QWidget *>();
        for (QWidget *w : children) {
            if (!w->isVisible()) {
                continue;
            }
            // Tabs have no widget of their own either; their rectangles come from the bar.
            if (auto *tabs = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    out << "  Tab \"" << tabs->tabText(i) << "\" " << rectText(tabs, tabs->tabRect(i)) << "\n";
                }
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                out << "  Button " << w->metaObject()->className() << " \"" << button->text() << "\" name=\""
                    << w->objectName()
                    << "\" parent=" << (w->parentWidget() ? w->parentWidget()->metaObject()->className() : "") << " "
                    << rectText(w, w->rect()) << "\n";
            } else if (qobject_cast<QLineEdit *>(w)) {
                out << "  Edit name=\"" << w->objectName() << "\" " << rectText(w, w->rect())
                    << (w->hasFocus() ? " (focus)" : "") << "\n";
            } else if (auto *bar = qobject_cast<QToolBar *>(w)) {
                out << "  ToolBar " << bar->objectName() << " " << rectText(bar, bar->rect()) << "\n";
            } else if (auto *tree = qobject_cast<QTreeView *>(w)) {
                QAbstractItemModel *model = tree->model();
                const int columns = model ? model->columnCount() : 0;
                // Starts from the row at the top of the viewport, which need not be the model's
                // first when the view is scrolled.
                QModelIndex index = model ? tree->indexAt(QPoint(1, 1)) : QModelIndex();
                // indexBelow() walks through expanded children as well. The limit of 60 keeps a
                // long tree from flooding the trace.
                for (int n = 0; index.isValid() && n < 60; ++n, index = tree->indexBelow(index)) {
                    out << "  Row";
                    for (int c = 0; c < columns; ++c) {
                        const QModelIndex cell = index.sibling(index.row(), c);
                        // visualRect() is relative to the viewport, not to the tree with its
                        // header, so the viewport does the mapping.
                        out << " \"" << cell.data().toString() << "\" "
                            << rectText(tree->viewport(), tree->visualRect(cell));
                    }
                    out << "\n";
                }
            }
        }
    }
}
} // namespace

QString describeState(TextPadWindow *window)
{
    QString text;
    QTextStream out(&text);
    out << window->dumpGui();
    QTabWidget *tabs = window->tabWidget();
    out << "Tabs: " << tabs->count() << "\n";
    for (int i = 0; i < tabs->count(); ++i) {
        out << "Tab " << i << ": " << tabs->tabText(i) << (i == tabs->currentIndex() ? " (current)" : "") << "\n";
    }
    if (DocumentComponent *doc = window->currentDocument()) {
        QString body;
        // The shown components return a container from widget(), so their text comes from the
        // search for a child below. For Markdown that is the source view, even while the preview
        // is on top.
        if (auto *edit = qobject_cast<QPlainTextEdit *>(doc->widget())) {
            body = edit->toPlainText();
        } else if (auto *browser = doc->widget()->findChild<QPlainTextEdit *>()) {
            body = browser->toPlainText();
        }
        // Escaping the line breaks keeps the text on one line of the trace: "a" and "b" on two
        // lines become a\nb.
        out << "Text: " << body.replace(QLatin1Char('\n'), QStringLiteral("\\n")) << "\n";
    }
    const auto clients = window->guiFactory()->clients();
    for (ZVelmClient *client : clients) {
        const auto actions = client->actionCollection()->actions();
        for (QAction *action : actions) {
            out << "Shortcut " << action->objectName() << ": "
                << QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText) << "\n";
        }
    }
    describeWidgets(out);
    out.flush();
    return text;
}

void installTestHooks(TextPadWindow *window, const QString &traceFile)
{
    // Without the pair no handler is installed and no first trace is written.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_signalPipe) != 0) {
        return;
    }
    auto *notifier = new QSocketNotifier(s_signalPipe[1], QSocketNotifier::Read, window);
    // Becomes null when the window is destroyed, which writeTrace checks before using it.
    QPointer<TextPadWindow> guard(window);
    // Captures copies, since the lambda is used long after this function has returned.
    const auto writeTrace = [guard, traceFile] {
        if (!guard) {
            return;
        }
        QSaveFile file(traceFile);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(describeState(guard).toUtf8());
            file.commit();
        }
    };
    QObject::connect(notifier, &QSocketNotifier::activated, window, [writeTrace] {
        char c;
        // Takes one byte per activation. If two are waiting, the notifier fires again for the
        // second, so that one gets its trace as well.
        [[maybe_unused]] const ssize_t n = ::read(s_signalPipe[1], &c, 1);
        writeTrace();
    });
    // Installed after the pair and the notifier exist, so the handler never sees the initial -1
    // descriptors. Until then SIGUSR1 has its default action, which ends the process.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are restarted where the system supports it, instead
    // of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
    // the first trace tells the test that signals are safe to send
    QTimer::singleShot(0, window, writeTrace);
}

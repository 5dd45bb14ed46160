// Answering popups and modal dialogs from inside their own event loops, shared by the aids tests.
#ifndef POPUPWAITER_H
#define POPUPWAITER_H

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

namespace AidsTest
{
// Polls until the callback reports success (or gives up after three seconds); stops when
// destroyed, so a wait that expected nothing cannot catch a later test's window.
class Waiter
{
public:
    explicit Waiter(std::function<bool()> poll)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, poll] {
            if (poll() || ++m_tries > 300) {
                m_timer.stop();
            }
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
    int m_tries = 0;
};

// Hands the first popup other than @p under to @p f.
inline std::unique_ptr<Waiter> whenContextMenuShows(QMenu *under, std::function<void(QMenu *)> f)
{
    return std::make_unique<Waiter>([under, f] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (popup && popup != under) {
            f(popup);
            return true;
        }
        return false;
    });
}

// Hands the first modal dialog to @p f.
inline std::unique_ptr<Waiter> whenDialogShows(std::function<void(QDialog *)> f)
{
    return std::make_unique<Waiter>([f] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            f(dialog);
            return true;
        }
        return false;
    });
}

// A right-click as the window system delivers it, so the toolkit makes the context-menu event.
inline void rightClick(QMenu *menu, const QPoint &pos)
{
    QTest::mousePress(menu->windowHandle(), Qt::RightButton, {}, pos);
    QTest::mouseRelease(menu->windowHandle(), Qt::RightButton, {}, pos);
}
} // namespace AidsTest

#endif

// Ambiguous shortcuts: the user is told why nothing happened, once per key press.
#include "zvelmtest.h"

#include "zactionconflictdetector_p.h"
#include "zmessagebox_p.h"

#include <QAction>
#include <QLabel>
#include <QShortcutEvent>

namespace
{
// Plain values copied out of the dialog inside the hook, so the checks after the key press never
// touch a dialog that may be gone by then.
struct ShownBox
{
    QString title;
    QString text;
    bool hasParent;
    bool hasDontShowAgain;
};
} // namespace

class ActionConflictDetectorTest : public QObject
{
    Q_OBJECT
    QList<ShownBox> m_boxes;

private Q_SLOTS:
    // Runs before each test function. The hook records every box handed to it and answers Ok
    // itself, so no test waits for a user, and the size of m_boxes is the number of boxes shown.
    void init()
    {
        m_boxes.clear();
        VeskoPrivate::setMessageBoxHook([this](QDialog *box) {
            auto *label = box->findChild<QLabel *>(QStringLiteral("messageText"));
            // A missing label is recorded as empty text, so a changed dialog fails the text
            // comparison instead of crashing here.
            m_boxes.append({box->windowTitle(), label ? label->text() : QString(), box->parentWidget() != nullptr,
                box->findChild<QWidget *>(QStringLiteral("dontShowAgain")) != nullptr});
            return ZMessageBox::Ok;
        });
    }
    // Qt Test calls this even after a failed check has left the test function early, so neither
    // the hook, which captures this, nor the German setting reaches the next test.
    void cleanup()
    {
        VeskoPrivate::setMessageBoxHook({});
        qunsetenv("LANGUAGE");
    }

    void installedWithTheApplication()
    {
        // Searching direct children only counts detectors owned by the application object itself.
        // A second one there would fail the test as well as none.
        const auto detectors = qApp->findChildren<ZActionConflictDetector *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(detectors.size(), 1);
    }

    void ambiguousShortcutInOneWindow()
    {
        QWidget window;
        auto *first = new QAction(QStringLiteral("First"), &window);
        auto *second = new QAction(QStringLiteral("Second"), &window);
        for (QAction *a : {first, second}) {
            // Two enabled actions in one window with the same sequence make Qt send a
            // QShortcutEvent flagged as ambiguous. No detector is created here, so the
            // application's own one has to catch it.
            a->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
            window.addAction(a);
        }
        QSignalSpy firstSpy(first, &QAction::triggered);
        QSignalSpy secondSpy(second, &QAction::triggered);
        window.show();
        window.activateWindow();
        // Window shortcuts match only in the active window, so the key click has to wait for
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.at(0).title, QStringLiteral("Ambiguous shortcut detected"));
        const QString expected
            = QStringLiteral("The key sequence '%1' is ambiguous. Use 'Configure Keyboard Shortcuts'\n"
                             "from the 'Settings' menu to solve the ambiguity.\n"
                             "No action will be triggered.")
                  .arg(QKeySequence(QStringLiteral("Ctrl+K")).toString(QKeySequence::NativeText));
        QCOMPARE(m_boxes.at(0).text, expected);
        QVERIFY(!m_boxes.at(0).hasParent);
        // shown every time: no "don't show again" choice
        QVERIFY(!m_boxes.at(0).hasDontShowAgain);

        // The second press must raise the count from 1 to 2, while both spies stay at 0.
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(firstSpy.count(), 0);
        QCOMPARE(secondSpy.count(), 0);
    }

    void unambiguousShortcutTriggers()
    {
        QWidget window;
        auto *action = new QAction(QStringLiteral("Only"), &window);
        action->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
        window.addAction(action);
        QSignalSpy spy(action, &QAction::triggered);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(spy.count(), 1);
        QVERIFY(m_boxes.isEmpty());
    }

    void onlyActionsAreConcerned()
    {
        // This detector is called directly, without being installed; a true result means the event
        // is consumed.
        ZActionConflictDetector detector;
        QObject notAnAction;
        QShortcutEvent ambiguous(QKeySequence(QStringLiteral("Ctrl+K")), 1, true);
        // Each rejected call breaks one condition: the receiver is no action, the shortcut event
        // is not ambiguous, or the event is a bare key press.
        QVERIFY(!detector.eventFilter(&notAnAction, &ambiguous));
        QAction action;
        QShortcutEvent plain(QKeySequence(QStringLiteral("Ctrl+K")), 1, false);
        QVERIFY(!detector.eventFilter(&action, &plain));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(!detector.eventFilter(&action, &key));
        // Checked before the accepted call, so the single box counted below can only come from
        // that call.
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(detector.eventFilter(&action, &ambiguous));
        QCOMPARE(m_boxes.size(), 1);
    }

    void germanMessage()
    {
        // Set before the detector exists and before the event, so the language is in place
        // whenever the text is looked up.
        qputenv("LANGUAGE", "de");
        ZActionConflictDetector detector;
        QAction action;
        QShortcutEvent ambiguous(QKeySequence(QStringLiteral("Ctrl+K")), 1, true);
        QVERIFY(detector.eventFilter(&action, &ambiguous));
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.at(0).title, QStringLiteral("Mehrdeutiges Tastenkürzel erkannt"));
        QVERIFY2(m_boxes.at(0).text.startsWith(QStringLiteral("Das Tastenkürzel „")), qPrintable(m_boxes.at(0).text));
    }
};

ZVELM_TEST_MAIN(ActionConflictDetectorTest)
#include "tst_zactionconflictdetector.moc"

// Recording key sequences from real key events of a window.
#include "zvelmtest.h"

#include <keysequencerecorder.h>

#include <QAction>
#include <QLineEdit>
#include <QWidget>

struct KeyPress
{
    int key;
    Qt::KeyboardModifiers mods;
};
// Makes the list usable as a test data column, so that addColumn can store it and QFETCH can read
// it back. It has to stay at namespace scope, ahead of the class that uses the type.
Q_DECLARE_METATYPE(QList<KeyPress>)

class KeySequenceRecorderTest : public QObject
{
    Q_OBJECT

    // A shown window with a focused line edit, as the recorder meets it in a dialog.
    struct Fixture
    {
        // Must stay declared before edit, whose initializer passes its address as the parent. The
        // window then owns the line edit and deletes it.
        QWidget window;
        QLineEdit *edit = new QLineEdit(&window);
        KeySequenceRecorder *recorder = nullptr;
        Fixture()
        {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.activateWindow();
            edit->setFocus();
            // A top-level widget has no window handle until its native window is created, so the
            // recorder is built here after show() and not in a member initializer.
            recorder = new KeySequenceRecorder(window.windowHandle(), &window);
            recorder->setTimeout(30);
        }
    };

    // Sends the key either to the native window or straight to the widget. By the window route the
    // key depends on keyboard focus to find the line edit, which is why Fixture activates the
    // window and sets the focus.
    static void press(QWidget *target, bool viaWindow, const KeyPress &k)
    {
        if (viaWindow) {
            QTest::keyClick(target->window()->windowHandle(), Qt::Key(k.key), k.mods);
        } else {
            QTest::keyClick(target, Qt::Key(k.key), k.mods);
        }
    }

private Q_SLOTS:
    // Qt Test pairs this table with records() by the _data suffix and runs that test once per row.
    // An empty expected string marks a row whose keys must be refused.
    void records_data()
    {
        // The column names and types must match the QFETCH calls in records(), and each row
        // streams its values in this order.
        QTest::addColumn<QList<KeyPress>>("keys");
        QTest::addColumn<bool>("multiKey");
        QTest::addColumn<bool>("modifierless");
        QTest::addColumn<QString>("expected");

        const auto ctrl = Qt::ControlModifier;
        QTest::newRow("ctrl+shift+k") << QList<KeyPress>{{Qt::Key_K, ctrl | Qt::ShiftModifier}} << true << false
                                      << QStringLiteral("Ctrl+Shift+K");
        QTest::newRow("letter refused") << QList<KeyPress>{{Qt::Key_K, Qt::NoModifier}} << true << false << QString();
        // Shift alone does not count as a modifier for a letter, so Shift+A is refused just like a
        // bare K.
        QTest::newRow("shift+letter refused")
            << QList<KeyPress>{{Qt::Key_A, Qt::ShiftModifier}} << true << false << QString();
        QTest::newRow("letter allowed") << QList<KeyPress>{{Qt::Key_K, Qt::NoModifier}} << true << true
                                        << QStringLiteral("K");
        QTest::newRow("function key needs no modifier")
            << QList<KeyPress>{{Qt::Key_F5, Qt::NoModifier}} << true << false << QStringLiteral("F5");
        QTest::newRow("modifier-only presses ignored")
            << QList<KeyPress>{{Qt::Key_Control, ctrl}, {Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_X, ctrl}} << true
            << false << QStringLiteral("Ctrl+X");
        // The exclamation mark already implies Shift, so the result is "Ctrl+!" and not
        // "Ctrl+Shift+!".
        QTest::newRow("shifted symbol keeps no shift")
            << QList<KeyPress>{{Qt::Key_Exclam, ctrl | Qt::ShiftModifier}} << true << false << QStringLiteral("Ctrl+!");
        // Here Shift has to survive, unlike in the row above: Backtab is turned back into Tab, and
        // only the kept Shift tells the two apart.
        QTest::newRow("backtab is shift+tab") << QList<KeyPress>{{Qt::Key_Backtab, ctrl | Qt::ShiftModifier}} << true
                                              << false << QStringLiteral("Ctrl+Shift+Tab");
        // The bare S is accepted although modifierless is false, because the modifier is demanded
        // of the first combination only.
        QTest::newRow("two combinations") << QList<KeyPress>{{Qt::Key_X, ctrl}, {Qt::Key_S, Qt::NoModifier}} << true
                                          << false << QStringLiteral("Ctrl+X, S");
        // The recording closes after Ctrl+X, so Ctrl+S must not be appended.
        QTest::newRow("single combination when multi-key is off")
            << QList<KeyPress>{{Qt::Key_X, ctrl}, {Qt::Key_S, ctrl}} << false << false << QStringLiteral("Ctrl+X");
    }
    void records()
    {
        QFETCH(QList<KeyPress>, keys);
        QFETCH(bool, multiKey);
        QFETCH(bool, modifierless);
        QFETCH(QString, expected);

        // Each row runs once per delivery route, with a new Fixture so that no recorder state or
        // typed text carries over.
        for (bool viaWindow : {false, true}) {
            Fixture f;
            f.recorder->setMultiKeyShortcutsAllowed(multiKey);
            f.recorder->setModifierlessAllowed(modifierless);
            f.recorder->setTimeout(200); // both keys of a two-key row must fit in one recording
            // Created before startRecording() so that it counts both changes, the start and the
            // end, which gives the 2 checked below.
            QSignalSpy recording(f.recorder, &KeySequenceRecorder::recordingChanged);
            f.recorder->startRecording();
            QVERIFY(f.recorder->isRecording());
            for (const KeyPress &k : keys) {
                press(f.edit, viaWindow, k);
            }
            // Rows that expect a refusal skip the wait for an end and check only that the sequence
            // and the line edit stayed empty.
            if (!expected.isEmpty()) {
                QTRY_VERIFY(!f.recorder->isRecording());
                QCOMPARE(recording.count(), 2);
            }
            // PortableText keeps the comparison independent of platform and language. An empty
            // sequence gives an empty string, which matches the refused rows.
            QCOMPARE(f.recorder->currentKeySequence().toString(QKeySequence::PortableText), expected);
            // the keys went to the recorder, not to the focused widget
            QCOMPARE(f.edit->text(), QString());
        }
    }

    void endsAtTheMaximumWithoutWaiting()
    {
        Fixture f;
        // Long enough that the timeout cannot be what ends this recording; only reaching four
        // combinations, the most a QKeySequence holds, can.
        f.recorder->setTimeout(60000);
        QSignalSpy changed(f.recorder, &KeySequenceRecorder::currentKeySequenceChanged);
        f.recorder->startRecording();
        for (int key : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) {
            QTest::keyClick(f.edit, Qt::Key(key), Qt::ControlModifier);
            QVERIFY(f.recorder->isRecording());
        }
        QTest::keyClick(f.edit, Qt::Key_D, Qt::ControlModifier);
        // A plain QVERIFY without waiting, since the recording must already be over when the
        // fourth key click returns.
        QVERIFY(!f.recorder->isRecording());
        // One change per accepted combination; starting with an already empty sequence adds none.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(f.recorder->currentKeySequence(),
            QKeySequence(QStringLiteral("Ctrl+A, Ctrl+B, Ctrl+C, Ctrl+D"), QKeySequence::PortableText));
        // a fifth key is typed normally again
        QTest::keyClick(f.edit, Qt::Key_E);
        QCOMPARE(f.edit->text(), QStringLiteral("e"));
    }

    void windowShortcutsDoNotFire()
    {
        Fixture f;
        QAction action(QStringLiteral("Save"), &f.window);
        action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        f.window.addAction(&action);
        QSignalSpy triggered(&action, &QAction::triggered);
        f.recorder->startRecording();
        QTest::keyClick(f.edit, Qt::Key_S, Qt::ControlModifier);
        // Ctrl+S alone could still be followed by another combination, so the recording ends only
        // when the short Fixture timeout runs out.
        QTRY_VERIFY(!f.recorder->isRecording());
        QCOMPARE(f.recorder->currentKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(triggered.count(), 0);
        // once the recording is over the shortcut works again
        QTest::keyClick(f.edit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);
    }

    void otherWindowsAreNotRecorded()
    {
        Fixture f;
        QLineEdit other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        f.recorder->startRecording();
        QTest::keyClick(&other, Qt::Key_Q, Qt::ControlModifier);
        QTest::keyClick(&other, Qt::Key_Z);
        QVERIFY(f.recorder->isRecording());
        QVERIFY(f.recorder->currentKeySequence().isEmpty());
        // Ctrl+Q inserts no text, so a lone "z" shows that typing in the other window still
        // arrives there.
        QCOMPARE(other.text(), QStringLiteral("z"));
        f.recorder->stopRecording();
    }

    void stopCancelAndRestart()
    {
        Fixture f;
        // Keeps the timeout out of play, so that only the explicit calls below end a recording.
        f.recorder->setTimeout(60000);
        QSignalSpy recording(f.recorder, &KeySequenceRecorder::recordingChanged);
        QSignalSpy changed(f.recorder, &KeySequenceRecorder::currentKeySequenceChanged);

        f.recorder->startRecording();
        QTest::keyClick(f.edit, Qt::Key_J, Qt::AltModifier);
        f.recorder->stopRecording();
        QCOMPARE(f.recorder->currentKeySequence(), QKeySequence(Qt::ALT | Qt::Key_J));
        QCOMPARE(recording.count(), 2);
        f.recorder->stopRecording(); // not recording: nothing to report
        QCOMPARE(recording.count(), 2);

        // a new recording starts empty
        f.recorder->startRecording();
        QVERIFY(f.recorder->currentKeySequence().isEmpty());
        QTest::keyClick(f.edit, Qt::Key_J, Qt::ControlModifier);
        // Drops the changes counted so far, so that the count of 1 below belongs to
        // cancelRecording() alone.
        changed.clear();
        f.recorder->cancelRecording();
        // Cancelling discards Ctrl+J and does not bring back Alt+J from the recording before.
        QVERIFY(f.recorder->currentKeySequence().isEmpty());
        QCOMPARE(changed.count(), 1);
        QVERIFY(!f.recorder->isRecording());

        // changing the window ends a recording
        f.recorder->startRecording();
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        f.recorder->setWindow(other.windowHandle());
        QVERIFY(!f.recorder->isRecording());
    }

    void withoutWindowNothingRecords()
    {
        KeySequenceRecorder recorder(nullptr);
        QSignalSpy recording(&recorder, &KeySequenceRecorder::recordingChanged);
        recorder.startRecording();
        // With a null window startRecording() does nothing and emits no signal.
        QVERIFY(!recorder.isRecording());
        QCOMPARE(recording.count(), 0);
    }

    void settersEmitOnChangeOnly()
    {
        KeySequenceRecorder recorder(nullptr);
        QVERIFY(recorder.multiKeyShortcutsAllowed());
        QVERIFY(!recorder.modifierlessAllowed());
        QSignalSpy multi(&recorder, &KeySequenceRecorder::multiKeyShortcutsAllowedChanged);
        QSignalSpy modless(&recorder, &KeySequenceRecorder::modifierlessAllowedChanged);
        // Both calls repeat the defaults checked above, so neither may emit.
        recorder.setMultiKeyShortcutsAllowed(true);
        recorder.setModifierlessAllowed(false);
        QCOMPARE(multi.count() + modless.count(), 0);
        recorder.setMultiKeyShortcutsAllowed(false);
        // The value is already false from the line before, so the count stays at 1.
        recorder.setMultiKeyShortcutsAllowed(false);
        recorder.setModifierlessAllowed(true);
        recorder.setModifierlessAllowed(true);
        QCOMPARE(multi.count(), 1);
        QCOMPARE(modless.count(), 1);
    }
};

ZVELM_TEST_MAIN(KeySequenceRecorderTest)
#include "tst_keysequencerecorder.moc"

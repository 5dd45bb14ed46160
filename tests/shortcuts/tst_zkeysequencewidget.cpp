// Recording, displaying and validating key sequences.
#include "zvelmtest.h"

#include "shortcutstestutil.h"

#include <keysequencerecorder.h>
#include <zactioncollection.h>
#include <zconfiggroup.h>
#include <zkeysequencewidget.h>
#include <zsharedconfig.h>

#include <QAction>
#include <QPushButton>
#include <QToolButton>

// Checks which key sequences ZKeySequenceWidget accepts, how it displays them and what it reports
// on a conflict. Sequences come in through setKeySequence(), through isKeySequenceAvailable() or
// as real key events, and are compared with the actions of a small fixture collection while
// MessageBoxRecorder answers the questions. An agreed conflict is announced by stealShortcut and
// stays pending until applyStealShortcut() empties the other action and saves that. The metatype
// declared here lets the data tables carry button codes, since QFETCH columns are stored as
// variants.
Q_DECLARE_METATYPE(ZMessageBox::ButtonCode)

class ZKeySequenceWidgetTest : public QObject
{
    Q_OBJECT

    // A collection "Edit" with Cut (Ctrl+X), Copy (Ctrl+C / alt Ctrl+Ins), Paste (Ctrl+V)
    // and a fixed, not configurable Quit (Ctrl+Q).
    struct Fixture
    {
        // Has to come before widget, whose initializer takes the window as parent. The window
        // thereby owns the widget, so the fixture needs no delete.
        QWidget window;
        ZActionCollection collection{nullptr, QStringLiteral("testapp")};
        ZKeySequenceWidget *widget = new ZKeySequenceWidget(&window);
        // The parameter cut holds the shortcuts of whichever action is being added: the first is
        // the primary one, the next an alternate. The object name is what the stolenFrom column
        // compares with.
        QAction *add(const char *name, const char *text, const QList<QKeySequence> &cut, bool configurable = true)
        {
            QAction *a = collection.addAction(QString::fromLatin1(name));
            a->setText(QString::fromLatin1(text));
            ZActionCollection::setDefaultShortcuts(a, cut);
            if (!configurable) {
                // A conflict with such an action is refused outright instead of being offered for
                // reassignment.
                ZActionCollection::setShortcutsConfigurable(a, false);
            }
            return a;
        }
        Fixture()
        {
            add("edit_cut", "Cu&t", {ks("Ctrl+X")});
            add("edit_copy", "&Copy", {ks("Ctrl+C"), ks("Ctrl+Ins")});
            add("edit_paste", "&Paste", {ks("Ctrl+V")});
            add("file_quit", "&Quit", {ks("Ctrl+Q")}, false);
            widget->setCheckActionCollections({&collection});
        }
        QPushButton *keyButton() const { return widget->findChild<QPushButton *>(); }
    };

private Q_SLOTS:
    // Runs once before the other slots. The pointer type is registered so that QSignalSpy can
    // store the action carried by stealShortcut. The test theme supplies the icon names that the
    // clear button is checked for.
    void initTestCase()
    {
        qRegisterMetaType<QAction *>();
        QVERIFY(installTestIconTheme({QStringLiteral("edit-clear-locationbar-rtl"),
            QStringLiteral("edit-clear-locationbar-ltr"), QStringLiteral("configure")}));
    }

    void defaults()
    {
        Fixture f;
        // Local and global shortcuts are checked from the start, standard ones are not.
        // standardShortcuts() has to switch those on explicitly.
        QCOMPARE(f.widget->checkForConflictsAgainst(),
            ZKeySequenceWidget::LocalShortcuts | ZKeySequenceWidget::GlobalShortcuts);
        QVERIFY(f.widget->multiKeyShortcutsAllowed());
        QVERIFY(!f.widget->isModifierlessAllowed());
        QVERIFY(f.widget->keySequence().isEmpty());
        QCOMPARE(f.keyButton()->text(), QStringLiteral(" None "));
        QCOMPARE(f.widget->focusProxy(), f.keyButton());
        QVERIFY(f.keyButton()->toolTip().startsWith(QLatin1String("Click on the button")));
        QCOMPARE(f.widget->findChild<QToolButton *>()->icon().name(), QStringLiteral("edit-clear-locationbar-rtl"));

        // flags go straight to the recorder
        auto *recorder = f.widget->findChild<KeySequenceRecorder *>();
        f.widget->setModifierlessAllowed(true);
        f.widget->setMultiKeyShortcutsAllowed(false);
        QVERIFY(recorder->modifierlessAllowed());
        QVERIFY(!recorder->multiKeyShortcutsAllowed());
        f.widget->setCheckForConflictsAgainst(ZKeySequenceWidget::GlobalShortcuts);
        // Reads the value through the Qt property, so the setter and the property are shown to
        // agree.
        QCOMPARE(f.widget->property("checkForConflictsAgainst").toInt(), int(ZKeySequenceWidget::GlobalShortcuts));
    }

    void rightToLeftClearIcon()
    {
        // The icon is chosen while the widget is constructed, so the direction matters just for
        // that line. It is set back before the check, because a failing QCOMPARE returns at once
        // and would leave later tests running right to left.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        ZKeySequenceWidget widget;
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(widget.findChild<QToolButton *>()->icon().name(), QStringLiteral("edit-clear-locationbar-ltr"));
    }

    void settingSequence()
    {
        Fixture f;
        MessageBoxRecorder boxes;
        QSignalSpy changed(f.widget, &ZKeySequenceWidget::keySequenceChanged);
        // no check by default, even against a colliding action
        f.widget->setKeySequence(ks("Ctrl+X"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.keyButton()->text(),
            QLatin1Char(' ') + ks("Ctrl+X").toString(QKeySequence::NativeText) + QLatin1Char(' '));
        // the current sequence again: nothing, not even with a check
        f.widget->setKeySequence(ks("Ctrl+X"), ZKeySequenceWidget::CheckAvailability);
        f.widget->setKeySequence(ks("Ctrl+X"));
        // Setting the current sequence again emits nothing, even with CheckAvailability and
        // although Ctrl+X belongs to Cut. The count stays at 1.
        QCOMPARE(changed.count(), 1);
        QVERIFY(boxes.boxes.isEmpty());
        // clearing never asks
        f.widget->clearKeySequence();
        QCOMPARE(changed.count(), 2);
        // Clearing is reported like any other change, with an empty sequence as the argument.
        QVERIFY(changed.last().at(0).value<QKeySequence>().isEmpty());
        QVERIFY(f.widget->isKeySequenceAvailable(QKeySequence()));
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(f.keyButton()->text(), QStringLiteral(" None "));
    }

    // An empty title means that no box may appear. stolenFrom lists object names in the order the
    // signals arrive, and textParts holds fragments that the box text must contain. An empty
    // textParts leaves the text unchecked.
    void localConflicts_data()
    {
        QTest::addColumn<QKeySequence>("candidate");
        QTest::addColumn<QList<QKeySequence>>("pasteShortcuts"); // edited into the fixture
        QTest::addColumn<ZMessageBox::ButtonCode>("answer");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("stolenFrom");
        QTest::addColumn<QStringList>("textParts");

        const QList<QKeySequence> paste{ks("Ctrl+V")};
        QTest::newRow("free") << ks("Ctrl+J") << paste << ZMessageBox::Cancel << true << QString() << QStringList()
                              << QStringList();
        // Ctrl+X belongs to Cut alone, so the singular wording is expected. The action set up as
        // "Cu&t" is named without its ampersand.
        QTest::newRow("collision reassigned")
            << ks("Ctrl+X") << paste << ZMessageBox::Continue << true << QStringLiteral("Shortcut Conflict")
            << QStringList{QStringLiteral("edit_cut")}
            << QStringList{QStringLiteral("ambiguous with the following shortcut.\n"),
                   QStringLiteral("Shortcut 'Ctrl+X' for action 'Cut'\n")};
        QTest::newRow("collision cancelled") << ks("Ctrl+X") << paste << ZMessageBox::Cancel << false
                                             << QStringLiteral("Shortcut Conflict") << QStringList() << QStringList();
        // No action has exactly Ctrl+P, but it is the first key of Ctrl+P, Ctrl+S. With both
        // assigned, a press of Ctrl+P could not be told from the start of the longer one.
        QTest::newRow("prefix of a two-key shortcut")
            << ks("Ctrl+P") << QList<QKeySequence>{ks("Ctrl+P, Ctrl+S")} << ZMessageBox::Continue << true
            << QStringLiteral("Shortcut Conflict") << QStringList{QStringLiteral("edit_paste")} << QStringList();
        // The reverse case: Paste's complete shortcut, Ctrl+V, is the beginning of the two-key
        // candidate.
        QTest::newRow("two-key sequence starting with a shortcut")
            << ks("Ctrl+V, Ctrl+S") << paste << ZMessageBox::Continue << true << QStringLiteral("Shortcut Conflict")
            << QStringList{QStringLiteral("edit_paste")} << QStringList();
        QTest::newRow("alternate collides, primary listed")
            << ks("Ctrl+Ins") << paste << ZMessageBox::Continue << true << QStringLiteral("Shortcut Conflict")
            << QStringList{QStringLiteral("edit_copy")}
            << QStringList{QStringLiteral("Shortcut 'Ctrl+C' for action 'Copy'")};
        // Ctrl+M is not in the fixture. localConflicts() recognises this row by its tag and gives
        // the sequence to Cut, Copy and Paste, which replaces the paste column. One box then
        // covers all three, with plural wording.
        QTest::newRow("three collisions")
            << ks("Ctrl+M") << paste << ZMessageBox::Continue << true << QStringLiteral("Shortcut Conflicts")
            << QStringList{QStringLiteral("edit_cut"), QStringLiteral("edit_copy"), QStringLiteral("edit_paste")}
            << QStringList{QStringLiteral("ambiguous with the following shortcuts.\nDo you want to assign an empty "
                                          "shortcut to these actions?")};
        // Continue is queued, yet the result is false: the user's answer cannot free the shortcut
        // of a fixed action. The title also differs from the reassignable case, with a small "c"
        // in "conflict".
        QTest::newRow("not configurable")
            << ks("Ctrl+Q") << paste << ZMessageBox::Continue << false << QStringLiteral("Shortcut conflict")
            << QStringList() << QStringList{QStringLiteral("already used by the <b>Quit</b> action")};
        // Paste, which can be changed, holds Ctrl+Q as well and was added before Quit. The fixed
        // action still decides: one box, no steal from Paste, and a refusal.
        QTest::newRow("not configurable after configurable")
            << ks("Ctrl+Q") << QList<QKeySequence>{ks("Ctrl+Q")} << ZMessageBox::Continue << false
            << QStringLiteral("Shortcut conflict") << QStringList() << QStringList();
    }
    void localConflicts()
    {
        QFETCH(QKeySequence, candidate);
        QFETCH(QList<QKeySequence>, pasteShortcuts);
        QFETCH(ZMessageBox::ButtonCode, answer);
        QFETCH(bool, available);
        QFETCH(QString, title);
        QFETCH(QStringList, stolenFrom);
        QFETCH(QStringList, textParts);

        Fixture f;
        f.collection.action(QStringLiteral("edit_paste"))->setShortcuts(pasteShortcuts);
        // Depends on the row's tag, so renaming the row in the table means changing the name here.
        // Ctrl+M is placed second, behind Alt+A, so the match has to be found among the
        // alternates.
        if (QTest::currentDataTag() == QByteArray("three collisions")) {
            for (const char *name : {"edit_cut", "edit_copy", "edit_paste"}) {
                f.collection.action(QString::fromLatin1(name))->setShortcuts({ks("Alt+A"), ks("Ctrl+M")});
            }
        }
        MessageBoxRecorder boxes;
        boxes.answers << answer;
        QSignalSpy steal(f.widget, &ZKeySequenceWidget::stealShortcut);

        QCOMPARE(f.widget->isKeySequenceAvailable(candidate), available);
        // The title doubles as the expected count. Even three colliding actions are put into a
        // single question.
        QCOMPARE(boxes.boxes.size(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty()) {
            QCOMPARE(boxes.boxes.first().title, title);
            for (const QString &part : qAsConst(textParts)) {
                QVERIFY2(boxes.boxes.first().text.contains(part), qPrintable(boxes.boxes.first().text));
            }
        }
        QStringList stolen;
        // One signal is expected for each robbed action, and it carries the candidate, not the
        // action's own shortcut. For "Ctrl+V, Ctrl+S" the argument is the two-key sequence
        // although Paste holds just Ctrl+V.
        for (const QList<QVariant> &args : qAsConst(steal)) {
            QCOMPARE(args.at(0).value<QKeySequence>(), candidate);
            stolen << args.at(1).value<QAction *>()->objectName();
        }
        QCOMPARE(stolen, stolenFrom);
        // validation alone changes no action
        QCOMPARE(f.collection.action(QStringLiteral("edit_cut"))->shortcuts().isEmpty(), false);
    }

    void germanPlurals()
    {
        qputenv("LANGUAGE", "de");
        // Runs on every way out, including the early return of a failed check, so the tests that
        // follow see English texts again.
        const auto restore = qScopeGuard([] { qunsetenv("LANGUAGE"); });
        Fixture f;
        MessageBoxRecorder boxes;
        // No answer is queued here, and the conflict then counts as refused. The box is recorded
        // all the same, which is what this test needs.
        QVERIFY(!f.widget->isKeySequenceAvailable(ks("Ctrl+X")));
        for (const char *name : {"edit_cut", "edit_copy", "edit_paste"}) {
            // setShortcut() replaces the whole list, so Ctrl+M becomes the one shortcut of each of
            // these actions. Three holders bring out the German plural forms.
            f.collection.action(QString::fromLatin1(name))->setShortcut(ks("Ctrl+M"));
        }
        QVERIFY(!f.widget->isKeySequenceAvailable(ks("Ctrl+M")));
        QCOMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("Tastenkürzel-Konflikt"));
        QVERIFY(boxes.boxes.at(0).text.contains(QStringLiteral("mit dem folgenden Tastenkürzel")));
        QCOMPARE(boxes.boxes.at(1).title, QStringLiteral("Tastenkürzel-Konflikte"));
        QVERIFY(boxes.boxes.at(1).text.contains(QStringLiteral("diesen Aktionen")));
    }

    void checkListAndTypes()
    {
        Fixture f;
        MessageBoxRecorder boxes;
        // Belongs to no collection, so the conflict below can be found only through the separate
        // check list.
        QAction loose(QStringLiteral("Loose"), nullptr);
        loose.setShortcut(ks("Ctrl+L"));
        f.widget->setCheckActionList({&loose});
        boxes.answers << ZMessageBox::Cancel;
        QVERIFY(!f.widget->isKeySequenceAvailable(ks("Ctrl+L")));
        QCOMPARE(boxes.boxes.size(), 1);

        // without local checks nothing collides
        f.widget->setCheckForConflictsAgainst(ZKeySequenceWidget::GlobalShortcuts);
        QVERIFY(f.widget->isKeySequenceAvailable(ks("Ctrl+X")));
        // Cut still holds Ctrl+X, but with just GlobalShortcuts selected the collection is not
        // consulted, so the count does not grow.
        QCOMPARE(boxes.boxes.size(), 1);
    }

    void standardShortcuts_data()
    {
        QTest::addColumn<bool>("checkStandard");
        QTest::addColumn<ZMessageBox::ButtonCode>("answer");
        QTest::addColumn<bool>("available");
        QTest::newRow("not checked by default") << false << ZMessageBox::Cancel << true;
        QTest::newRow("checked, reassigned") << true << ZMessageBox::Continue << true;
        QTest::newRow("checked, cancelled") << true << ZMessageBox::Cancel << false;
    }
    void standardShortcuts()
    {
        QFETCH(bool, checkStandard);
        QFETCH(ZMessageBox::ButtonCode, answer);
        QFETCH(bool, available);
        Fixture f;
        // The fixture's Copy action also uses Ctrl+C. With the collections removed, a box can come
        // just from the check against standard shortcuts.
        f.widget->setCheckActionCollections({});
        if (checkStandard) {
            // Replaces the set of checks as a whole, so global shortcuts are no longer among them.
            f.widget->setCheckForConflictsAgainst(
                ZKeySequenceWidget::LocalShortcuts | ZKeySequenceWidget::StandardShortcuts);
        }
        MessageBoxRecorder boxes;
        boxes.answers << answer;
        QCOMPARE(f.widget->isKeySequenceAvailable(ks("Ctrl+C")), available);
        QCOMPARE(boxes.boxes.size(), checkStandard ? 1 : 0);
        if (checkStandard) {
            QCOMPARE(boxes.boxes.first().title, QStringLiteral("Conflict with Standard Application Shortcut"));
            QVERIFY(boxes.boxes.first().text.contains(QLatin1String("standard action \"Copy\"")));
        }
        // a sequence no standard shortcut uses passes without a box
        QVERIFY(f.widget->isKeySequenceAvailable(ks("Ctrl+Alt+Shift+J")));
        QCOMPARE(boxes.boxes.size(), checkStandard ? 1 : 0);
    }

    // The whole path a user takes: click, keys, pause, validation, steal.
    void recordingWithRealEvents()
    {
        Fixture f;
        MessageBoxRecorder boxes;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        auto *recorder = f.widget->findChild<KeySequenceRecorder *>();
        // A pause of 50 ms ends a recording quickly and keeps the test short.
        recorder->setTimeout(50);
        QSignalSpy changed(f.widget, &ZKeySequenceWidget::keySequenceChanged);
        QSignalSpy steal(f.widget, &ZKeySequenceWidget::stealShortcut);

        QTest::mouseClick(f.keyButton(), Qt::LeftButton);
        QVERIFY(recorder->isRecording());
        QCOMPARE(f.keyButton()->text(), QStringLiteral(" Input ... "));
        // Set before the key is struck, so that the recording cannot end while the intermediate
        // text is being examined.
        recorder->setTimeout(60000); // hold the recording open to look at it
        QTest::keyClick(f.keyButton(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.keyButton()->text(), QStringLiteral(" Ctrl+Shift+K ... "));
        QVERIFY(f.widget->keySequence().isEmpty()); // not accepted yet
        // Shortened again before Shift is released, because the pause that ends the recording is
        // expected after the release.
        recorder->setTimeout(50);
        QTest::keyRelease(f.keyButton(), Qt::Key_Shift);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(f.widget->keySequence(), ks("Ctrl+Shift+K"));
        QCOMPARE(f.keyButton()->text(), QStringLiteral(" Ctrl+Shift+K "));

        // a colliding recording refused by the user leaves the previous sequence
        boxes.answers << ZMessageBox::Cancel;
        QTest::mouseClick(f.keyButton(), Qt::LeftButton);
        QTest::keyClick(f.keyButton(), Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(boxes.boxes.size(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.keyButton()->text(), QStringLiteral(" Ctrl+Shift+K "));
        f.widget->applyStealShortcut(); // nothing was agreed: nothing is taken
        QCOMPARE(f.collection.action(QStringLiteral("edit_cut"))->shortcut(), ks("Ctrl+X"));

        // accepted this time: the steal is reported and applied on request, and saved
        boxes.answers << ZMessageBox::Continue;
        QTest::mouseClick(f.keyButton(), Qt::LeftButton);
        QTest::keyClick(f.keyButton(), Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(f.widget->keySequence(), ks("Ctrl+X"));
        QCOMPARE(steal.count(), 1);
        // Agreeing in the box takes nothing yet. Cut keeps Ctrl+X until applyStealShortcut() is
        // called, so the owner of the widget decides when the change happens.
        QCOMPARE(f.collection.action(QStringLiteral("edit_cut"))->shortcut(), ks("Ctrl+X"));
        f.widget->applyStealShortcut();
        QVERIFY(f.collection.action(QStringLiteral("edit_cut"))->shortcuts().isEmpty());
        const ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
        // "none" records a shortcut that was emptied on purpose. A missing entry would read as an
        // empty string here, so the two can be told apart.
        QCOMPARE(group.readEntry("edit_cut", QString()), QStringLiteral("none"));
        // the list is used up
        f.collection.action(QStringLiteral("edit_cut"))->setShortcut(ks("Ctrl+X"));
        f.widget->applyStealShortcut();
        QCOMPARE(f.collection.action(QStringLiteral("edit_cut"))->shortcut(), ks("Ctrl+X"));
    }

    void stealFromActionOutsideCollections()
    {
        // recordingWithRealEvents() leaves an edit_cut entry in this group. It has to go first, or
        // the exists() check further down would find that entry.
        ZSharedConfig::openConfig()->deleteGroup(QStringLiteral("Shortcuts"));
        Fixture f;
        MessageBoxRecorder boxes;
        auto *loose = new QAction(QStringLiteral("Loose"), &f.window);
        loose->setShortcut(ks("Ctrl+L"));
        f.widget->setCheckActionList({loose});
        boxes.answers << ZMessageBox::Continue;
        QVERIFY(f.widget->isKeySequenceAvailable(ks("Ctrl+L")));
        f.widget->applyStealShortcut();
        QVERIFY(loose->shortcuts().isEmpty());
        // The action is emptied, but nothing is written for it, as it belongs to no collection
        // that could save it.
        QVERIFY(!ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Shortcuts")).exists());
        // a deleted action on the check list is skipped, not dereferenced
        auto *gone = new QAction(QStringLiteral("Gone"), nullptr);
        gone->setShortcut(ks("Ctrl+G"));
        f.widget->setCheckActionList({gone});
        delete gone;
        QVERIFY(f.widget->isKeySequenceAvailable(ks("Ctrl+G")));
    }
};

ZVELM_TEST_MAIN(ZKeySequenceWidgetTest)
#include "tst_zkeysequencewidget.moc"

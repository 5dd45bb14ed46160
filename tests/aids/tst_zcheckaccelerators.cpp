// The accelerator checker as a developer meets it: set up from the "Development"
// group, fixing accelerators after layout changes, the report key, middle-click copying.
#include "zvelmtest.h"

#include "zcheckaccelerators_p.h"

#include <zconfiggroup.h>
#include <zsharedconfig.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{
// Gives access to the group that configures the checker. Tests that write to it delete it at the
// end, so that later tests start from the defaults again.
ZConfigGroup development()
{
    return ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Development"));
}

// Finds checkers by parent: those made at start-up and those made by a test with qApp as parent
// both count. The empty name matches any object name.
QList<ZCheckAccelerators *> checkers()
{
    return qApp->findChildren<ZCheckAccelerators *>(QString(), Qt::FindDirectChildrenOnly);
}

// Records mouse presses that get past the application's filters.
class PressSpy : public QObject
{
public:
    int presses = 0;
    // Counts without consuming, so the press still reaches the widget. Qt runs the filters of the
    // application object before those of the target, so a press swallowed by the checker is not
    // counted here.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            ++presses;
        }
        return false;
    }
};

// A window whose buttons all want the same accelerator.
class ClashWindow : public QWidget
{
public:
    // The default texts all claim S. The buttons are children of the window and are deleted with
    // it.
    explicit ClashWindow(
        const QStringList &texts = {QStringLiteral("&Save"), QStringLiteral("&Send"), QStringLiteral("&Search")})
    {
        auto *layout = new QVBoxLayout(this);
        for (const QString &t : texts) {
            buttons.append(new QPushButton(t, this));
            layout->addWidget(buttons.last());
        }
    }
    // True only if each button has an accelerator and no two share one, ignoring case. "&Save",
    // "&Send" and "&Search" all give 's', so the set holds one key for three buttons and the
    // result is false.
    bool distinct() const
    {
        QSet<QChar> keys;
        for (QPushButton *b : buttons) {
            const int i = b->text().indexOf(QLatin1Char('&'));
            // Covers a text without an ampersand as well as one that ends in it; neither names a
            // key.
            if (i < 0 || i + 1 >= b->text().size()) {
                return false;
            }
            keys.insert(b->text().at(i + 1).toLower());
        }
        return keys.size() == buttons.size();
    }
    // Showing is not enough: the checker works on the active window, and key presses are meant for
    // it too.
    void showActive()
    {
        show();
        activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }
    QList<QPushButton *> buttons;
};
} // namespace

// Tests share the application object, its checkers, the "Development" group and the clipboard, so
// each has to tidy up what it changes. Order matters at the start: initTestCase() expects the
// checker made at start-up, and the first test then takes it over and deletes it. Later tests
// create their own, either through the initializer or directly with the constructor's key,
// automatic check and copy settings.
class CheckAcceleratorsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // made by the start-up routine once the event loop ran, with the defaults
        QTRY_COMPARE(checkers().size(), 1);
        QCOMPARE(checkers().first()->objectName(), QStringLiteral("zapp_accel_filter"));
        // The initializer has no further use once it has made the checker, and it disappears
        // through the event loop, so this polls.
        QTRY_VERIFY(qApp->findChildren<ZCheckAcceleratorsInitializer *>().isEmpty());
    }

    void defaultsFixAcceleratorsWithoutReport()
    {
        // the start-up checker would interfere with the instances made by later tests
        const std::unique_ptr<ZCheckAccelerators> startup(checkers().first());
        ClashWindow window;
        window.showActive();
        // Still clashing right after activation, which shows that the change seen next comes from
        // the delayed check.
        QVERIFY(!window.distinct());
        QTRY_VERIFY(window.distinct());
        // The first button keeps its letter; the later ones have to give way.
        QCOMPARE(window.buttons.at(0)->text(), QStringLiteral("&Save"));
        QVERIFY(!startup->reportDialog());
        QVERIFY(!qApp->findChild<QDialog *>(QStringLiteral("zapp_accel_check_dlg")));

        // a later layout change is picked up again
        auto *extra = new QPushButton(QStringLiteral("&Save copy"), &window);
        window.layout()->addWidget(extra);
        // S already belongs to the first button, so the new button gets the start of its second
        // word.
        QTRY_COMPARE(extra->text(), QStringLiteral("Save &copy"));
    }

    // A checker is expected as soon as one of the three settings is on. A key made of blanks
    // counts as no key.
    void initializerFollowsConfiguration_data()
    {
        QTest::addColumn<bool>("autoCheck");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("created");
        QTest::newRow("all off") << false << "" << false << false;
        QTest::newRow("blank key") << false << "   " << false << false;
        QTest::newRow("auto check") << true << "" << false << true;
        QTest::newRow("key") << false << "F12" << false << true;
        QTest::newRow("copying") << false << "" << true << true;
    }
    void initializerFollowsConfiguration()
    {
        QFETCH(bool, autoCheck);
        QFETCH(QString, key);
        QFETCH(bool, copy);
        QFETCH(bool, created);
        ZConfigGroup cg = development();
        cg.writeEntry(QStringLiteral("AutoCheckAccelerators"), autoCheck);
        cg.writeEntry(QStringLiteral("CheckAccelerators"), key);
        cg.writeEntry(QStringLiteral("CopyWidgetText"), copy);
        // QPointer turns null when the object is deleted, which lets the test see the initializer
        // remove itself.
        QPointer<ZCheckAcceleratorsInitializer> initializer = new ZCheckAcceleratorsInitializer(qApp);
        initializer->initiateIfNeeded();
        // Compared without polling: a checker, if wanted, exists by the time initiateIfNeeded()
        // returns.
        QCOMPARE(checkers().size(), created ? 1 : 0);
        QTRY_VERIFY(!initializer);
        // Leftover checkers would be counted in the next row, since they live as long as qApp
        // does.
        qDeleteAll(checkers());
        cg.deleteGroup();
    }

    void reportKey_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("report");
        QTest::newRow("F12") << "F12" << int(Qt::Key_F12) << int(Qt::NoModifier) << true;
        QTest::newRow("spaces around") << "  F12 " << int(Qt::Key_F12) << int(Qt::NoModifier) << true;
        // Of several keys separated by semicolons, the first one is used.
        QTest::newRow("first of a list") << "F11; F12" << int(Qt::Key_F11) << int(Qt::NoModifier) << true;
        QTest::newRow("other key") << "F12" << int(Qt::Key_F11) << int(Qt::NoModifier) << false;
        QTest::newRow("with modifier") << "Ctrl+F12" << int(Qt::Key_F12) << int(Qt::ControlModifier) << true;
        // Modifiers have to match as well: with Ctrl+F12 configured, F12 alone does nothing.
        QTest::newRow("modifier missing") << "Ctrl+F12" << int(Qt::Key_F12) << int(Qt::NoModifier) << false;
    }
    void reportKey()
    {
        QFETCH(QString, configured);
        QFETCH(int, pressed);
        QFETCH(int, modifiers);
        QFETCH(bool, report);
        ZConfigGroup cg = development();
        // With automatic checks on, the window would be fixed before the key is pressed, and the
        // key could not be shown to do it.
        cg.writeEntry(QStringLiteral("AutoCheckAccelerators"), false);
        cg.writeEntry(QStringLiteral("CheckAccelerators"), configured);
        (new ZCheckAcceleratorsInitializer(qApp))->initiateIfNeeded();
        QCOMPARE(checkers().size(), 1);
        ZCheckAccelerators *checker = checkers().first();

        ClashWindow window;
        window.showActive();
        // Gives an automatic check time to happen, so that its absence means something.
        QTest::qWait(50);
        QVERIFY2(!window.distinct(), "automatic checking is off");
        QTest::keyClick(&window, Qt::Key(pressed), Qt::KeyboardModifiers(modifiers));
        // One value serves both checks: the right key fixes the window and opens the report, any
        // other does neither. Both are done when keyClick() returns.
        QCOMPARE(window.distinct(), report);
        QCOMPARE(checker->reportDialog() != nullptr, report);
        if (report) {
            QDialog *dialog = checker->reportDialog();
            QCOMPARE(dialog->objectName(), QStringLiteral("zapp_accel_check_dlg"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Dr. Zlash' Accelerator Diagnosis"));
            // The report belongs to the window it describes, so it also goes away with that
            // window.
            QCOMPARE(dialog->parentWidget(), &window);
            QVERIFY(dialog->isVisible());
            // asked for, not automatic: no way to switch automatic checks off here
            QVERIFY(!dialog->findChild<QCheckBox *>());
            const QString html = dialog->findChild<QTextBrowser *>()->toPlainText();
            QVERIFY2(html.contains(QStringLiteral("Accelerators changed")), qPrintable(html));
            QVERIFY(html.contains(QStringLiteral("Old Text")));
            QVERIFY(html.contains(QStringLiteral("New Text")));
            QVERIFY(html.contains(QStringLiteral("Search")));
            QVERIFY(!html.contains(QStringLiteral("Accelerators removed")));
            // pressing again with nothing left to change keeps the dialog and adds none
            QTest::keyClick(&window, Qt::Key(pressed), Qt::KeyboardModifiers(modifiers));
            // Counts dialogs below the window, so a second report would be noticed even if the
            // checker pointed to just one.
            QCOMPARE(window.findChildren<QDialog *>().size(), 1);
            dialog->close();
            // The dialog is removed after closing by way of the event loop, not within close().
            QTRY_VERIFY(!checker->reportDialog());
        }
        // The checker belongs to qApp and would otherwise break the count of one in the next row.
        delete checker;
        cg.deleteGroup();
    }

    // each kind of change has its own heading and table columns
    void reportSections_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QString changed = QStringLiteral("Accelerators changed");
        const QString removed = QStringLiteral("Accelerators removed");
        const QString added = QStringLiteral("Accelerators added (just for your info)");
        const QString oldText = QStringLiteral("Old Text");
        const QString newText = QStringLiteral("New Text");
        // Both want S; "Save" keeps it and "Send" gets another letter, which makes it a change
        // with an old and a new text.
        QTest::newRow("changed") << QStringList{"&Save", "&Send"} << QStringList{changed, oldText, newText, "Send"}
                                 << QStringList{removed, added};
        // There was no accelerator to begin with, so the table has no column for the old text.
        QTest::newRow("added") << QStringList{"Print"} << QStringList{added, newText, "Print"}
                               << QStringList{changed, removed, oldText};
        // The digit is the only character to choose from. The first button holds it, so the second
        // loses its accelerator and has no new text to show.
        QTest::newRow("removed") << QStringList{"&1", "&1"} << QStringList{removed, oldText, "1"}
                                 << QStringList{changed, added, newText};
    }
    void reportSections()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // an automatic checker would fix the window before the key asks for the report
        qDeleteAll(checkers());
        // Reacts to F12 only: the last two arguments leave automatic checks and copying off.
        ZCheckAccelerators checker(qApp, Qt::Key_F12, false, false);
        ClashWindow window(texts);
        window.showActive();
        QTest::keyClick(&window, Qt::Key_F12);
        QVERIFY(checker.reportDialog());
        // Plain text leaves out the markup, so headings and cells can be searched for directly.
        const QString report = checker.reportDialog()->findChild<QTextBrowser *>()->toPlainText();
        for (const QString &text : qAsConst(present)) {
            QVERIFY2(report.contains(text), qPrintable(text + QLatin1String(" missing in: ") + report));
        }
        for (const QString &text : qAsConst(absent)) {
            QVERIFY2(!report.contains(text), qPrintable(text + QLatin1String(" unexpected in: ") + report));
        }
        checker.reportDialog()->close();
    }

    void reportKeyIsConsumed()
    {
        ZCheckAccelerators checker(qApp, Qt::Key_F12, false, false);
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Qt sends this event before the key press itself; accepting it keeps the key from being
        // used as a shortcut elsewhere.
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_F12, Qt::NoModifier);
        // Key events start out accepted, so the flag is cleared first to show that the filter sets
        // it.
        override.ignore();
        QVERIFY(checker.eventFilter(&window, &override));
        QVERIFY(override.isAccepted());
        QKeyEvent other(QEvent::ShortcutOverride, Qt::Key_F11, Qt::NoModifier);
        QVERIFY(!checker.eventFilter(&window, &other));
    }

    void alwaysShowOffersToDisable()
    {
        ZConfigGroup cg = development();
        // Written before the checker is created, so it is in force from its first check.
        cg.writeEntry(QStringLiteral("AlwaysShowCheckAccelerators"), true);
        // Key 0 means no report key, so a report can come only from the automatic check.
        ZCheckAccelerators checker(qApp, 0, true, false);

        ClashWindow window;
        window.showActive();
        QTRY_VERIFY(checker.reportDialog());
        QVERIFY(window.distinct());
        QDialog *dialog = checker.reportDialog();
        auto *disable = dialog->findChild<QCheckBox *>();
        QVERIFY(disable);
        QCOMPARE(disable->text(), QStringLiteral("Disable automatic checking"));
        // The check box has the focus when the report opens, so the space bar alone can switch the
        // checks off.
        QCOMPARE(dialog->focusWidget(), disable);
        const QString shown = dialog->findChild<QTextBrowser *>()->toPlainText();

        disable->setChecked(true);
        // The report may have become the active window. The test window must be active again, or
        // the unchanged text below would prove nothing.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *extra = new QPushButton(QStringLiteral("&Save copy"), &window);
        window.layout()->addWidget(extra);
        // Nothing is expected to happen, so there is no condition to poll for; the wait just gives
        // a check the chance to run.
        QTest::qWait(100);
        QCOMPARE(extra->text(), QStringLiteral("&Save copy"));
        // the report is not rewritten by checks of itself
        QCOMPARE(dialog->findChild<QTextBrowser *>()->toPlainText(), shown);

        // switching back on checks at once
        disable->setChecked(false);
        // No polling here: the check has to run while the box is being toggled.
        QCOMPARE(extra->text(), QStringLiteral("Save &copy"));
        dialog->close();
        cg.deleteGroup();
    }

    void middleClickCopies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("button") << "button" << int(Qt::NoModifier) << "&Open";
        // Control alone strips the accelerator marker, turning "&Open" into "Open". With Shift
        // added, the text is copied as it stands.
        QTest::newRow("button, control") << "button" << int(Qt::ControlModifier) << "Open";
        QTest::newRow("button, control+shift") << "button" << int(Qt::ControlModifier | Qt::ShiftModifier) << "&Open";
        QTest::newRow("label") << "label" << int(Qt::NoModifier) << "&Name:";
        QTest::newRow("combo") << "combo" << int(Qt::NoModifier) << "second";
        QTest::newRow("group box") << "group" << int(Qt::NoModifier) << "&Options";
        QTest::newRow("tab") << "tab" << int(Qt::NoModifier) << "T&wo";
    }
    void middleClickCopies()
    {
        QFETCH(QString, kind);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        // Copying is the only function switched on, so nothing changes the accelerators while the
        // texts are compared.
        ZCheckAccelerators checker(qApp, 0, false, true);
        // The previous row may have left the same text, which would hide a copy that did not
        // happen.
        QGuiApplication::clipboard()->clear();

        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QWidget *target = nullptr;
        // Stays null for most kinds, and QTest then clicks the centre of the widget.
        QPoint at;
        if (kind == QLatin1String("button")) {
            target = new QPushButton(QStringLiteral("&Open"), &window);
        } else if (kind == QLatin1String("label")) {
            target = new QLabel(QStringLiteral("&Name:"), &window);
        } else if (kind == QLatin1String("combo")) {
            auto *combo = new QComboBox(&window);
            combo->addItems({QStringLiteral("first"), QStringLiteral("second")});
            // The second entry is made current, so the result shows that the chosen text is copied
            // and not simply the first.
            combo->setCurrentIndex(1);
            target = combo;
        } else if (kind == QLatin1String("group")) {
            auto *box = new QGroupBox(QStringLiteral("&Options"), &window);
            box->setMinimumSize(200, 100);
            target = box;
            // A point well below the title, so a press on the empty body must copy the title too.
            at = QPoint(100, 60);
        } else {
            auto *tabs = new QTabBar(&window);
            tabs->addTab(QStringLiteral("&One"));
            tabs->addTab(QStringLiteral("T&wo"));
            target = tabs;
        }
        layout->addWidget(target);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (auto *tabs = qobject_cast<QTabBar *>(target)) {
            // Tab rectangles are taken after the window is shown, once the layout has given the
            // tab bar its size. Tab 1 is not the current one, so the text must come from the tab
            // under the mouse.
            at = tabs->tabRect(1).center();
        }
        PressSpy spy;
        target->installEventFilter(&spy);
        QTest::mousePress(target, Qt::MiddleButton, Qt::KeyboardModifiers(modifiers), at);
        // The copy is made on the press, before the button is released.
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        // Zero means that the checker consumed the press and the widget did not react to it.
        QCOMPARE(spy.presses, 0);
        QTest::mouseRelease(target, Qt::MiddleButton, Qt::KeyboardModifiers(modifiers), at);

        // only the middle button copies
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        // The left press gets through and is the first one the spy sees.
        QCOMPARE(spy.presses, 1);
    }

    // Menu entries are not widgets, so the text has to come from the action under the mouse.
    void middleClickInMenu()
    {
        ZCheckAccelerators checker(qApp, 0, false, true);
        QMenu menu;
        QAction *text = menu.addAction(QStringLiteral("&Print"));
        QAction *separator = menu.addSeparator();
        QAction *iconOnly = menu.addAction(QString());
        // Used as the fallback when the action's own text is empty.
        iconOnly->setIconText(QStringLiteral("Icon text"));
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        PressSpy spy;
        menu.installEventFilter(&spy);

        QGuiApplication::clipboard()->clear();
        QTest::mousePress(&menu, Qt::MiddleButton, Qt::NoModifier, menu.actionGeometry(text).center());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("&Print"));
        QTest::mousePress(&menu, Qt::MiddleButton, Qt::NoModifier, menu.actionGeometry(iconOnly).center());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Icon text"));
        // Both presses so far hit an entry with something to copy, so neither reached the menu.
        QCOMPARE(spy.presses, 0);

        // a separator has no text: the press reaches the menu
        QGuiApplication::clipboard()->clear();
        QTest::mousePress(&menu, Qt::MiddleButton, Qt::NoModifier, menu.actionGeometry(separator).center());
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QCOMPARE(spy.presses, 1);
        // so does the frame around the entries
        QTest::mousePress(&menu, Qt::MiddleButton, Qt::NoModifier, QPoint(0, 0));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        // One press on the separator and one on the frame, where there is no action at all.
        QCOMPARE(spy.presses, 2);
        menu.close();
    }

    void copyCommandMissing()
    {
        ZConfigGroup cg = development();
        cg.writeEntry(QStringLiteral("CopyWidgetTextCommand"), QStringLiteral("zvelm-no-such-program %1"));
        ZCheckAccelerators checker(qApp, 0, false, true);
        QPushButton button(QStringLiteral("&Open"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        PressSpy spy;
        button.installEventFilter(&spy);
        QGuiApplication::clipboard()->clear();
        // Must be announced before the press. QTest also fails the test if the warning does not
        // appear.
        QTest::ignoreMessage(QtWarningMsg, "Could not find executable: zvelm-no-such-program");
        QTest::mousePress(&button, Qt::MiddleButton);
        // A command that cannot be started leaves the press to the button.
        QCOMPARE(spy.presses, 1);
        // The clipboard is not used as a substitute when a command is configured.
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QTest::mouseRelease(&button, Qt::MiddleButton);
        cg.deleteGroup();
    }

    void copyCommandGetsArgumentsWithoutShell()
    {
        // the program records its arguments one per line
        const QString bin = ZVelmTest::sandboxRoot() + QStringLiteral("/bin");
        const QString out = ZVelmTest::sandboxRoot() + QStringLiteral("/copied.txt");
        const QString script = bin + QStringLiteral("/zvelm-record-args");
        // Writes to a temporary name and renames it at the end, so the output file appears in one
        // piece and the wait for it cannot catch it half written.
        QVERIFY(ZVelmTest::writeFile(script,
            "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"" + out.toUtf8() + ".tmp\"\nmv \""
                + out.toUtf8() + ".tmp\" \"" + out.toUtf8() + "\"\n"));
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray oldPath = qgetenv("PATH");
        // Puts the script's directory first, so the command can name the program without a path.
        qputenv("PATH", QFile::encodeName(bin) + ':' + oldPath);

        ZConfigGroup cg = development();
        cg.writeEntry(QStringLiteral("CopyWidgetTextCommand"), QStringLiteral("zvelm-record-args --text=%1 %2"));
        ZCheckAccelerators checker(qApp, 0, false, true);
        // Full of characters that a shell would interpret, plus a "%2" of its own. That one must
        // survive, so placeholders may be replaced only in the command and not in text already
        // inserted.
        const QString nasty = QStringLiteral("a $(touch pwned) & \"b\"; %2");
        QPushButton button(nasty);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        PressSpy spy;
        button.installEventFilter(&spy);
        QTest::mousePress(&button, Qt::MiddleButton);
        // Here the command starts, so the press is consumed, unlike with a missing program.
        QCOMPARE(spy.presses, 0);
        QTRY_VERIFY(QFile::exists(out));
        // Two lines for two arguments: the whole text, spaces included, stays in the first, and
        // the second is there but empty.
        QCOMPARE(QString::fromUtf8(ZVelmTest::readFile(out)),
            QStringLiteral("[--text=") + nasty + QStringLiteral("]\n[]\n"));
        // This file would exist if a shell had carried out the command inside the text.
        QVERIFY(!QFile::exists(QDir::currentPath() + QStringLiteral("/pwned")));
        // the finished process cleans up after itself
        QTRY_VERIFY(checker.findChildren<QProcess *>().isEmpty());
        QTest::mouseRelease(&button, Qt::MiddleButton);
        // The environment belongs to the whole process, so the old search path is put back.
        qputenv("PATH", oldPath);
        cg.deleteGroup();
    }
};

ZVELM_TEST_MAIN(CheckAcceleratorsTest)
#include "tst_zcheckaccelerators.moc"

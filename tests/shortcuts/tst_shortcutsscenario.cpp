// A user configuring shortcuts in a window: opening the dialog from the Settings action,
// recording with real key events, conflicts, cancel, schemes, export/import and printing.
#include "zvelmtest.h"

#include "shortcutstestutil.h"

#include <keysequencerecorder.h>
#include <zactioncollection.h>
#include <zconfiggroup.h>
#include <zkeysequencewidget.h>
#include <zsharedconfig.h>
#include <zshortcutsdialog.h>
#include <zshortcutseditor.h>
#include <zvelmfactory.h>
#include <zvelmwindow.h>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTreeWidget>

namespace
{
// The name feeds documentPath() and the window's component name. It is spelled out again in
// documentText() and in the check on the printed PDF, so a rename has to reach those places too.
const QString component = QStringLiteral("scenariowin");


// Yields zvelm5/scenariowin/scenariowinui.rc below the generic data directory. init() writes the
// starting document to this path, and the scenarios read it again to see what the dialog stored or
// left alone.
QString documentPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zvelm5/")
        + component + QLatin1Char('/') + component + QStringLiteral("ui.rc");
}

// The action names must match the object names that Window passes to add(), because a menu entry
// refers to its action by name.
QByteArray documentText()
{
    return "<!DOCTYPE gui>\n<gui name=\"scenariowin\" version=\"1\">\n<MenuBar>\n"
           "<Menu name=\"file\"><text>File</text><Action name=\"file_save_all\"/></Menu>\n"
           "<Menu name=\"edit\"><text>Edit</text><Action name=\"edit_find\"/><Action name=\"edit_kill\"/></Menu>\n"
           "</MenuBar>\n</gui>\n";
}

class Window : public ZVelmWindow
{
public:
    Window()
    {
        // The component name ties the window to the document at documentPath(), so it is set
        // before setupGUI() builds the menus. The actions are added in between, because the
        // document refers to them.
        setComponentName(component, QStringLiteral("Scenario Window"));
        find = add("edit_find", "&Find...", "Ctrl+F");
        kill = add("edit_kill", "&Kill Line", "Ctrl+Shift+K");
        save = add("file_save_all", "Save &All", "Ctrl+L");
        setupGUI();
    }
    // The object name serves as the key for the action: the menus use it, and the exported scheme
    // lists Find as edit_find. The visible text keeps its ampersand here, while the dialog shows
    // it without one.
    QAction *add(const char *name, const char *text, const char *seq)
    {
        QAction *a = actionCollection()->addAction(QString::fromLatin1(name));
        a->setText(QString::fromLatin1(text));
        // printToPdf() looks for this text: for edit_kill it becomes "What edit_kill does".
        a->setWhatsThis(QStringLiteral("What %1 does").arg(QString::fromLatin1(name)));
        // Setting a default also makes the sequence active, and it gives the Default scheme
        // something to return to. A plain setShortcut() would leave no default behind.
        ZActionCollection::setDefaultShortcuts(a, {ks(seq)});
        return a;
    }
    QAction *find;
    QAction *kill;
    QAction *save;
};

// Helpers that act on the open dialog the way a user does.
struct DialogUser
{
    ZShortcutsDialog *dialog;

    QTreeWidget *tree() const { return dialog->findChild<QTreeWidget *>(QStringLiteral("list")); }
    // Walks the whole tree, nested items included, and compares the first column with the text as
    // displayed, so "Find..." matches and "&Find..." does not. Items whose type() is not 1 are
    // passed over even if their text fits. Returns null when nothing matches.
    QTreeWidgetItem *row(const QString &name) const
    {
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            if ((*it)->type() == 1 && (*it)->text(0) == name) {
                return *it;
            }
        }
        return nullptr;
    }
    // Clicks halfway across the column and 8 pixels below the top of the row, in viewport
    // coordinates. A column starting at 200 with a width of 100 is hit at x = 250. The row has to
    // be laid out in the tree, since visualItemRect() supplies the height.
    void clickCell(const QString &name, int column) const
    {
        QTreeWidgetItem *item = row(name);
        QVERIFY2(item, qPrintable(name));
        const QRect r = tree()->visualItemRect(item);
        const int x = tree()->header()->sectionViewportPosition(column) + tree()->header()->sectionSize(column) / 2;
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, r.top() + 8));
    }
    // Editors can stay children of the viewport while hidden, so the visible one is picked. Null
    // means that no editor is open, which is why callers poll this with QTRY_VERIFY after
    // clickCell().
    ZKeySequenceWidget *customEditor() const
    {
        const auto editors = tree()->viewport()->findChildren<ZKeySequenceWidget *>();
        for (ZKeySequenceWidget *e : editors) {
            if (e->isVisible()) {
                return e;
            }
        }
        return nullptr;
    }
    // Plays a complete recording on the open editor: click the button, hold Ctrl, strike the key,
    // let go of Ctrl, then wait for the recorder to stop. Ctrl is pressed in every case, so mods
    // should contain ControlModifier. Shift and Alt travel as modifiers of the key and get no
    // events of their own.
    void record(int key, Qt::KeyboardModifiers mods) const
    {
        ZKeySequenceWidget *editor = customEditor();
        QVERIFY(editor);
        auto *recorder = editor->findChild<KeySequenceRecorder *>();
        auto *button = editor->findChild<QPushButton *>();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(recorder->isRecording());
        QTest::keyPress(button, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(button, Qt::Key(key), mods);
        QTest::keyRelease(button, Qt::Key_Control, Qt::NoModifier);
        // the recording ends by itself after a short pause
        QTRY_VERIFY(!recorder->isRecording());
    }
    void press(QDialogButtonBox::StandardButton which) const
    {
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which), Qt::LeftButton);
    }
    // Menu entries are addressed by position: 0 saves to the scheme, 1 exports and 2 imports. at()
    // needs a valid index, so reordering the menu breaks the callers.
    QAction *schemeAction(int i) const
    {
        return dialog->findChild<QPushButton *>(QStringLiteral("moreActions"))->menu()->actions().at(i);
    }
    // setCurrentIndex() does not emit textActivated, which Qt reserves for a choice made by the
    // user, so the signal is sent by hand. An unknown name gives index -1 and leaves the list
    // without a selection.
    void chooseScheme(const QString &name) const
    {
        auto *list = dialog->findChild<QComboBox *>(QStringLiteral("schemeList"));
        list->setCurrentIndex(list->findText(name));
        Q_EMIT list->textActivated(name);
    }
};

// Opens the dialog through the window's Settings action and runs @p user on it.
template<typename F> void configure(Window &w, F user)
{
    // Guards against a dialog that does not open: without this flag the checks inside the callback
    // would be skipped and the test would still pass.
    bool ran = false;
    // Registered before the action is triggered, because trigger() blocks until the dialog closes.
    // For the same reason capturing ran by reference is fine. The callback must end by closing the
    // dialog.
    whenModalOpens<ZShortcutsDialog>([&ran, user](ZShortcutsDialog *d) {
        ran = true;
        user(DialogUser{d});
    });
    // Window adds no action of this name itself, so finding it also shows that the window class
    // supplied the Settings entry.
    QAction *open = w.actionCollection()->action(QStringLiteral("options_configure_keybinding"));
    QVERIFY(open);
    open->trigger(); // runs the modal dialog
    QVERIFY(ran);
}
} // namespace

class ShortcutsScenarioTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and restores both places a scenario can change: the window's
    // document and the application's data directory. Shortcuts or schemes saved by one scenario
    // therefore do not reach the next.
    void init()
    {
        QVERIFY(ZVelmTest::writeFile(documentPath(), documentText()));
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
            + QCoreApplication::applicationName())
            .removeRecursively();
    }

    void reassignThroughConflict()
    {
        MessageBoxRecorder boxes;
        {
            // The inner scope destroys this window before the second one is built, so the later
            // checks see what was stored and not what is still in memory.
            Window w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            configure(w, [&boxes](DialogUser u) {
                QCOMPARE(u.dialog->windowTitle(), QStringLiteral("Configure Keyboard Shortcuts"));
                u.clickCell(QStringLiteral("Find..."), 1);
                QTRY_VERIFY(u.customEditor());
                // Queued ahead of the recording, because the conflict box appears while record()
                // is still waiting for the recorder to finish.
                boxes.answers << ZMessageBox::Continue; // "Reassign"
                u.record(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
                QCOMPARE(boxes.boxes.size(), 1);
                QCOMPARE(boxes.boxes.first().title, QStringLiteral("Shortcut Conflict"));
                QVERIFY(boxes.boxes.first().text.contains(QLatin1String("'Kill Line'")));
                QCOMPARE(
                    u.row(QStringLiteral("Find..."))->text(1), ks("Ctrl+Shift+K").toString(QKeySequence::NativeText));
                u.press(QDialogButtonBox::Ok);
            });
            QCOMPARE(w.find->shortcut(), ks("Ctrl+Shift+K"));
            QVERIFY(w.kill->shortcuts().isEmpty());
            // saved into the window's own document
            const QByteArray doc = ZVelmTest::readFile(documentPath());
            // The document holds the portable spelling of the sequence, whereas the dialog cell is
            // compared with the platform's native text.
            QVERIFY2(doc.contains("shortcut=\"Ctrl+Shift+K\""), doc.constData());
        }
        // a new window reads them back
        Window again;
        QCOMPARE(again.find->shortcut(), ks("Ctrl+Shift+K"));
        QVERIFY(again.kill->shortcuts().isEmpty());
        QCOMPARE(again.save->shortcut(), ks("Ctrl+L"));
    }

    void cancelRestoresEverything()
    {
        MessageBoxRecorder boxes;
        Window w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        configure(w, [](DialogUser u) {
            u.clickCell(QStringLiteral("Save All"), 1);
            QTRY_VERIFY(u.customEditor());
            // Custom on its own empties the shortcut
            QTest::mouseClick(u.customEditor()->parentWidget()->findChildren<QRadioButton *>().at(1), Qt::LeftButton);
            u.clickCell(QStringLiteral("Find..."), 2);
            QTRY_VERIFY(u.customEditor());
            // None of the window's three actions uses Ctrl+J, so this edit raises no conflict box,
            // and the list of boxes must still be empty afterwards.
            u.record(Qt::Key_J, Qt::ControlModifier);
            u.press(QDialogButtonBox::Cancel);
        });
        QVERIFY(boxes.boxes.isEmpty());
        // Whole lists are compared, not just the primary shortcut, so an alternate left over from
        // the cancelled edit would be noticed.
        QCOMPARE(w.save->shortcuts(), QList<QKeySequence>{ks("Ctrl+L")});
        QCOMPARE(w.find->shortcuts(), QList<QKeySequence>{ks("Ctrl+F")});
        QVERIFY(!ZVelmTest::readFile(documentPath()).contains("Ctrl+J"));
    }

    void schemesExportAndImport()
    {
        MessageBoxRecorder boxes;
        const QString exported = ZVelmTest::sandboxRoot() + QStringLiteral("/scenario.shortcuts");
        {
            Window w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            configure(w, [&](DialogUser u) {
                QTest::mouseClick(u.dialog->findChild<QPushButton *>(QStringLiteral("detailsButton")), Qt::LeftButton);
                // The answer is prepared before the click, since the click does not return until
                // the name dialog has closed.
                whenModalOpens<QInputDialog>([](QInputDialog *input) {
                    input->setTextValue(QStringLiteral("Emacs"));
                    input->accept();
                });
                QTest::mouseClick(u.dialog->findChild<QPushButton *>(QStringLiteral("newScheme")), Qt::LeftButton);
                // a new scheme starts empty
                QVERIFY(w.find->shortcuts().isEmpty());
                u.clickCell(QStringLiteral("Find..."), 1);
                QTRY_VERIFY(u.customEditor());
                u.record(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
                u.schemeAction(0)->trigger(); // save shortcuts to scheme
                QCOMPARE(boxes.boxes.last().text, QStringLiteral("Shortcut scheme successfully saved."));
                // still listed, although the application's own client has nothing to save
                u.dialog->refreshSchemes();
                QVERIFY(
                    u.dialog->findChild<QComboBox *>(QStringLiteral("schemeList"))->findText(QStringLiteral("Emacs"))
                    > 0);

                boxes.answers << ZMessageBox::SecondaryAction; // not saving: already in the scheme
                u.chooseScheme(QStringLiteral("Default"));
                QCOMPARE(w.find->shortcut(), ks("Ctrl+F"));
                QCOMPARE(w.kill->shortcut(), ks("Ctrl+Shift+K"));
                u.chooseScheme(QStringLiteral("Emacs"));
                QCOMPARE(w.find->shortcut(), ks("Ctrl+Alt+S"));
                // Kill Line was emptied by the new scheme and not recorded again before saving, so
                // it comes back empty although its default is Ctrl+Shift+K.
                QVERIFY(w.kill->shortcuts().isEmpty());

                // QFileDialog::accept() is protected, so it is invoked by name through the
                // meta-object.
                whenModalOpens<QFileDialog>([exported](QFileDialog *fd) {
                    fd->selectFile(exported);
                    QMetaObject::invokeMethod(fd, "accept");
                });
                u.schemeAction(1)->trigger(); // export
                u.press(QDialogButtonBox::Ok);
            });
            QVERIFY(ZVelmTest::readFile(exported).contains("edit_find=Ctrl+Alt+S"));
        }
        // a fresh window on the Default scheme imports the exported file
        ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"))
            .writeEntry("Current Scheme", QStringLiteral("Default"));
        // The first window was accepted with OK, so its document may carry the Emacs shortcuts.
        // Writing the starting text again, along with the scheme entry, lets the next window begin
        // at Ctrl+F.
        QVERIFY(ZVelmTest::writeFile(documentPath(), documentText()));
        Window fresh;
        QCOMPARE(fresh.find->shortcut(), ks("Ctrl+F"));
        configure(fresh, [exported](DialogUser u) {
            whenModalOpens<QFileDialog>([exported](QFileDialog *fd) {
                fd->selectFile(exported);
                QMetaObject::invokeMethod(fd, "accept");
            });
            u.schemeAction(2)->trigger(); // import
            u.press(QDialogButtonBox::Ok);
        });
        QCOMPARE(fresh.find->shortcut(), ks("Ctrl+Alt+S"));
        // Import also takes shortcuts away: Kill Line had its default in this window until the
        // file was read.
        QVERIFY(fresh.kill->shortcuts().isEmpty());
    }

    void printToPdf()
    {
        Window w;
        const QString pdf = ZVelmTest::sandboxRoot() + QStringLiteral("/scenario.pdf");
        configure(w, [pdf](DialogUser u) {
            // The print dialog is arranged for before the button is clicked. Cancel then closes
            // the shortcuts dialog so that configure() can return.
            printNextDialogTo(pdf);
            QTest::mouseClick(u.dialog->findChild<QPushButton *>(QStringLiteral("printButton")), Qt::LeftButton);
            u.press(QDialogButtonBox::Cancel);
        });
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QLatin1String("scenariowin")), qPrintable(text));
        // The printout shows the texts without ampersands, each action's shortcut and its What's
        // This text.
        for (const char *expected :
            {"Find...", "Kill Line", "Save All", "Ctrl+Shift+K", "Ctrl+L", "What edit_kill does"}) {
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        }
    }
};

ZVELM_TEST_MAIN(ShortcutsScenarioTest)
#include "tst_shortcutsscenario.moc"

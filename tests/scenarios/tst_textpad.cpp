// The demo application: tabs swap the document clients in and out of the window.
#include "zvelmtest.h"

#include "documentcomponent.h"
#include "texteditorcomponent.h"
#include "textpadwindow.h"

#include <zactioncollection.h>
#include <zcommandbar.h>
#include <ztoolbar.h>
#include <zvelmfactory.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>

namespace
{
// Entries without a submenu are skipped, and the order of the bar is kept so that callers can
// compare positions with indexOf(). The texts keep their mnemonic ampersand, which is why the
// tests ask for "F&ormat" and not "Format".
QStringList menuTitles(QMenuBar *bar)
{
    QStringList titles;
    for (QAction *a : bar->actions()) {
        if (a->menu()) {
            titles << a->text();
        }
    }
    return titles;
}

// The title has to match exactly, ampersand included, and the first match wins. Without a match
// the result is null, which actionNames() accepts.
QMenu *menu(QMenuBar *bar, const QString &title)
{
    for (QAction *a : bar->actions()) {
        if (a->menu() && a->text() == title) {
            return a->menu();
        }
    }
    return nullptr;
}

// Gives the object names in menu order and leaves separators out. A null menu gives an empty list,
// so a missing menu shows up as a failed comparison with the expected names instead of a crash.
QStringList actionNames(QMenu *menu)
{
    QStringList names;
    if (menu) {
        for (QAction *a : menu->actions()) {
            if (!a->isSeparator()) {
                names << a->objectName();
            }
        }
    }
    return names;
}

// Object names in the order in which the window reports its toolbars. The tests compare the whole
// list, so both an extra toolbar and a changed order fail.
QStringList toolBarNames(ZVelmWindow *window)
{
    QStringList names;
    for (ZToolBar *bar : window->toolBars()) {
        names << bar->objectName();
    }
    return names;
}
} // namespace

// Each test builds its own TextPadWindow, opens the shared files through openFile() and deletes
// the window at its end. The files are written once for the whole run, so a test that saves one of
// them has to put the old content back.
class TextPadTest : public QObject
{
    Q_OBJECT
private:
    QString m_textFile;
    QString m_markdownFile;

private Q_SLOTS:
    // Runs once, before the first test. The two suffixes stand for two kinds of client: the tests
    // expect the editor's menus for the .txt file and the preview's for the .md file. The text
    // "hello world\n" is relied on later, where its upper case form is compared.
    void initTestCase()
    {
        m_textFile = ZVelmTest::sandboxRoot() + QStringLiteral("/docs/notes.txt");
        m_markdownFile = ZVelmTest::sandboxRoot() + QStringLiteral("/docs/README.md");
        QVERIFY(ZVelmTest::writeFile(m_textFile, "hello world\n"));
        QVERIFY(ZVelmTest::writeFile(m_markdownFile, "# Title\n\nSome *text*.\n"));
    }
    // Runs after every test function. A window that is still alive, also one left by a check that
    // returned early, is reported here rather than disturbing the next test. The retrying macro
    // keeps the event loop going, so deferred deletions can still finish.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // The menus and toolbars are exactly the window's plus those of the current tab's client.
    void switchingTabsSwapsClients()
    {
        auto *window = new TextPadWindow;
        QVERIFY(window->openFile(m_textFile));
        QVERIFY(window->openFile(m_markdownFile));
        QCOMPARE(window->documents().count(), 2);
        DocumentComponent *text = window->documents().at(0);
        DocumentComponent *markdown = window->documents().at(1);
        // These lists fix the order as well as the names. Both clients have edit_copy and
        // edit_select_all, so items left over from the other client would show as extra or
        // repeated names.
        const QStringList editorEdit{QStringLiteral("edit_undo"), QStringLiteral("edit_redo"),
            QStringLiteral("edit_cut"), QStringLiteral("edit_copy"), QStringLiteral("edit_paste"),
            QStringLiteral("edit_select_all"), QStringLiteral("edit_find"), QStringLiteral("edit_find_next")};
        const QStringList previewEdit{QStringLiteral("edit_copy"), QStringLiteral("edit_select_all")};

        // One round would prove little: what a removal leaves behind may show only when the same
        // client is added again. Three rounds put each document through several removals and
        // additions.
        for (int round = 0; round < 3; ++round) {
            window->tabWidget()->setCurrentIndex(0);
            QCOMPARE(window->currentDocument(), text);
            QCOMPARE(window->guiFactory()->clients().contains(text), true);
            QCOMPARE(window->guiFactory()->clients().contains(markdown), false);
            QStringList titles = menuTitles(window->menuBar());
            QVERIFY2(titles.contains(QStringLiteral("F&ormat")), qPrintable(titles.join(QLatin1Char(','))));
            QVERIFY(!titles.contains(QStringLiteral("&View")));
            QCOMPARE(actionNames(menu(window->menuBar(), QStringLiteral("&Edit"))), editorEdit);
            // The window's own toolbar comes first, followed by the one of the current client.
            QCOMPARE(toolBarNames(window), (QStringList{QStringLiteral("mainToolBar"), QStringLiteral("editToolBar")}));
            // the document menus sit between File and Settings
            QVERIFY(titles.indexOf(QStringLiteral("&File")) < titles.indexOf(QStringLiteral("&Edit")));
            QVERIFY(titles.indexOf(QStringLiteral("F&ormat")) < titles.indexOf(QStringLiteral("&Settings")));

            window->tabWidget()->setCurrentIndex(1);
            QCOMPARE(window->currentDocument(), markdown);
            QCOMPARE(window->guiFactory()->clients().contains(text), false);
            QCOMPARE(window->guiFactory()->clients().contains(markdown), true);
            titles = menuTitles(window->menuBar());
            QVERIFY(!titles.contains(QStringLiteral("F&ormat")));
            QVERIFY(titles.contains(QStringLiteral("&View")));
            QCOMPARE(actionNames(menu(window->menuBar(), QStringLiteral("&Edit"))), previewEdit);
            QCOMPARE(
                toolBarNames(window), (QStringList{QStringLiteral("mainToolBar"), QStringLiteral("previewToolBar")}));
            // Both clients bring an Edit menu with the same title, so a menu left by the text
            // client would make this count 2.
            QCOMPARE(titles.count(QStringLiteral("&Edit")), 1);
        }
        delete window;
    }

    void closingTheCurrentTabActivatesTheNext()
    {
        auto *window = new TextPadWindow;
        QVERIFY(window->openFile(m_textFile));
        QVERIFY(window->openFile(m_markdownFile));
        // The file opened last is the current tab, so this closes README.md and leaves notes.txt,
        // whose Format menu is checked below.
        window->actionCollection()->action(QStringLiteral("file_close"))->trigger();
        QCOMPARE(window->documents().count(), 1);
        QCOMPARE(window->currentDocument(), window->documents().first());
        QVERIFY(menuTitles(window->menuBar()).contains(QStringLiteral("F&ormat")));
        window->actionCollection()->action(QStringLiteral("file_close"))->trigger();
        // With the last tab closed there is no current document: the client's menus and toolbar
        // must be gone, the window's own toolbar stays, and closing is disabled because nothing is
        // left to close.
        QCOMPARE(window->currentDocument(), nullptr);
        QVERIFY(!menuTitles(window->menuBar()).contains(QStringLiteral("&Edit")));
        QCOMPARE(toolBarNames(window), QStringList{QStringLiteral("mainToolBar")});
        QVERIFY(!window->actionCollection()->action(QStringLiteral("file_close"))->isEnabled());
        delete window;
    }

    void statesFollowSelectionAndModification()
    {
        auto *window = new TextPadWindow;
        QVERIFY(window->openFile(m_textFile));
        // The cast is unchecked. It holds because the current tab shows the .txt file, which opens
        // in a TextEditorComponent.
        auto *editor = static_cast<TextEditorComponent *>(window->currentDocument());
        QAction *cut = editor->actionCollection()->action(QStringLiteral("edit_cut"));
        QAction *save = window->actionCollection()->action(QStringLiteral("file_save"));
        QVERIFY(!cut->isEnabled());
        QVERIFY(!save->isEnabled());
        editor->editor()->selectAll();
        QVERIFY(cut->isEnabled());
        // The inserted text replaces the whole selection, so one call changes both states: nothing
        // is selected any more, which disables Cut, and the document is modified, which enables
        // Save. The content is now exactly "changed", without a newline, as the file comparison
        // below expects.
        editor->editor()->insertPlainText(QStringLiteral("changed"));
        QVERIFY(!cut->isEnabled());
        QVERIFY(save->isEnabled());
        QVERIFY(window->windowTitle().contains(QStringLiteral("notes.txt")));
        QVERIFY(window->isWindowModified());

        save->trigger();
        QVERIFY(!save->isEnabled());
        QCOMPARE(ZVelmTest::readFile(m_textFile), QByteArray("changed"));
        // Puts back the shared file, since commandBarRunsTheEditorsAction() reads it later and
        // expects "hello world\n" in it.
        QVERIFY(ZVelmTest::writeFile(m_textFile, "hello world\n"));
        delete window;
    }

    void recentFilesAreAnActionList()
    {
        auto *window = new TextPadWindow;
        QVERIFY(window->openFile(m_textFile));
        QVERIFY(window->openFile(m_markdownFile));
        QMenu *file = menu(window->menuBar(), QStringLiteral("&File"));
        QMenu *recent = nullptr;
        for (QAction *a : file->actions()) {
            if (a->menu() && a->objectName() == QStringLiteral("file_recent")) {
                recent = a->menu();
            }
        }
        QVERIFY(recent);
        QStringList texts;
        for (QAction *a : recent->actions()) {
            texts << a->text();
        }
        // The newest file comes first: notes.txt was opened before README.md, so README.md gets
        // number 1. Just the first two entries are compared, which leaves room for older ones.
        QCOMPARE(texts.mid(0, 2), (QStringList{QStringLiteral("&1 README.md"), QStringLiteral("&2 notes.txt")}));
        delete window;

        // remembered for the next start
        auto *again = new TextPadWindow;
        // This window has opened nothing, so its list can come only from what the earlier window
        // stored. Here the entries are full paths, not the numbered menu texts.
        QCOMPARE(again->recentFiles().mid(0, 2), (QStringList{m_markdownFile, m_textFile}));
        delete again;
    }

    void commandBarRunsTheEditorsAction()
    {
        auto *window = new TextPadWindow;
        QVERIFY(window->openFile(m_textFile));
        auto *editor = static_cast<TextEditorComponent *>(window->currentDocument());
        // The upper case action needs a selection; dumpShowsTheCurrentClient() shows it disabled
        // without one.
        editor->editor()->selectAll();
        // Has to be queued before the trigger below, which does not return until the command bar
        // is closed. The lambda runs inside the bar's own event loop, types "upper" to find the
        // action and runs it with Return.
        QTimer::singleShot(0, this, [] {
            auto *bar = qobject_cast<ZCommandBar *>(QApplication::activeModalWidget());
            QVERIFY(bar);
            auto *edit = bar->findChild<QLineEdit *>();
            QTest::keyClicks(edit, QStringLiteral("upper"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        window->actionCollection()->action(QStringLiteral("open_zcommand_bar"))->trigger();
        QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("HELLO WORLD\n"));
        delete window;
    }

    void dumpShowsTheCurrentClient()
    {
        auto *window = new TextPadWindow;
        QVERIFY(window->openFile(m_textFile));
        const QString dump = window->dumpGui();
        // The dump writes titles without their ampersand and indents entries by depth: two spaces
        // for the Format menu, four for an action inside it. The action is marked as disabled
        // because nothing is selected in the fresh document.
        QVERIFY2(dump.contains(QStringLiteral("\n  Format >\n")), qPrintable(dump));
        QVERIFY(dump.contains(QStringLiteral("Toolbar editToolBar \"Edit Toolbar\"")));
        QVERIFY(dump.contains(QStringLiteral("    Upper Case [Ctrl+U] (disabled)\n")));
        delete window;
    }
};

ZVELM_TEST_MAIN(TextPadTest)
#include "tst_textpad.moc"

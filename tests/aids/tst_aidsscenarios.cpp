// The interaction aids in a real GUI window built from a document, used as a user would.
#include "zvelmtest.h"

#include "popupwaiter.h"

#include "zmessagebox_p.h"

#include <zactioncollection.h>
#include <zselectaction.h>
#include <zshortcutwidget.h>
#include <ztoolbar.h>
#include <zvelmwindow.h>

#include <QDialogButtonBox>
#include <QDomDocument>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using AidsTest::whenContextMenuShows;
using AidsTest::whenDialogShows;

namespace
{
// Names both the per-user directory and the window's component. The two have to agree, or
// localDocument() would point at a file the window does not write.
const QString component = QStringLiteral("aidsapp");

// Path of the per-user copy of the document, where the tests look for what the user changed. It is
// built anew on each call and does not check that the file exists.
QString localDocument()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zvelm5/")
        + component + QStringLiteral("/aidsappui.rc");
}

// The toolbar starts with clash_one alone, so an added button shows up as a second entry. None of
// the action texts come from here; they are set in AppWindow.
const char document[]
    = "<!DOCTYPE gui>\n"
      "<gui name=\"aidsapp\" version=\"1\">\n"
      " <MenuBar>\n"
      "  <Menu name=\"file\"><text>&amp;File</text>\n"
      "   <Action name=\"open_document\"/>\n"
      "   <Action name=\"clash_one\"/>\n"
      "   <Action name=\"clash_two\"/>\n"
      "  </Menu>\n"
      " </MenuBar>\n"
      " <ToolBar name=\"mainToolBar\"><text>Main Toolbar</text><Action name=\"clash_one\"/></ToolBar>\n"
      "</gui>\n";

class AppWindow : public ZVelmWindow
{
public:
    AppWindow()
    {
        // The component name and the actions come before setupGUI(), because the document refers
        // to the actions by name.
        setComponentName(component, QStringLiteral("Aids App"));
        add("open_document", "&Open Document", QKeySequence());
        // two actions of one window that want the same key
        add("clash_one", "Clash One", QKeySequence(QStringLiteral("Ctrl+K")));
        // With Ctrl+K on two enabled actions of one window, Qt reports the key as ambiguous
        // instead of triggering either of them.
        add("clash_two", "Clash Two", QKeySequence(QStringLiteral("Ctrl+K")));
        setupGUI(Default, QStringLiteral("aidsappui.rc"));
    }
    QAction *named(const char *name) const { return actionCollection()->action(QString::fromLatin1(name)); }
    // Finds the menu by the name attribute in the document; the result is null if no such menu was
    // built.
    QMenu *fileMenu() const { return findChild<QMenu *>(QStringLiteral("file")); }

private:
    void add(const char *name, const char *text, const QKeySequence &key)
    {
        QAction *a = actionCollection()->addAction(QString::fromLatin1(name));
        a->setText(QString::fromLatin1(text));
        ZActionCollection::setDefaultShortcut(a, key);
    }
};

// Clicks the centre of the entry's rectangle. The menu must already be shown, since the click is
// sent to its window handle.
void rightClick(QMenu *menu, QAction *entry)
{
    AidsTest::rightClick(menu, menu->actionGeometry(entry).center());
}

// Opens the menu and waits until it is on screen. Returns null if the menu is missing or does not
// appear in time, so callers check the result before clicking.
QMenu *openFileMenu(AppWindow &window)
{
    QMenu *menu = window.fileMenu();
    if (!menu) {
        return nullptr;
    }
    // popup() returns at once, unlike exec(), so the test can go on to click in the open menu.
    menu->popup(window.mapToGlobal(QPoint(10, 30)));
    return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}
} // namespace

// Drives the window through real mouse and key events. Context menus and dialogs run their own
// event loops, so a test sets up its waiters first and then clicks; the waiters' timers fire
// inside those loops and answer what has opened. Message boxes go through a hook instead, which
// notes their titles in m_boxTitles.
class AidsScenariosTest : public QObject
{
    Q_OBJECT
    QStringList m_boxTitles;

private Q_SLOTS:
    void initTestCase()
    {
        // Qt lists these directories by falling priority, so the last one stands for a system-wide
        // installation.
        const QString installed = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).last()
            + QStringLiteral("/zvelm5/aidsapp/aidsappui.rc");
        QVERIFY(ZVelmTest::writeFile(installed, document));
    }
    void init()
    {
        m_boxTitles.clear();
        // Answers each box with Ok instead of leaving it open, which would block the test.
        VeskoPrivate::setMessageBoxHook([this](QDialog *box) {
            m_boxTitles.append(box->windowTitle());
            return ZMessageBox::Ok;
        });
    }
    void cleanup()
    {
        // The hook captures this test object, so it is taken out again after each test.
        VeskoPrivate::setMessageBoxHook({});
        // Otherwise a shortcut or button saved by one test would already be there in the next.
        QFile::remove(localDocument());
        // Popups can be stacked, such as a context menu over the file menu; closing one brings up
        // the next until none is left.
        while (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    void setShortcutFromTheMenu()
    {
        const QKeySequence wanted(QStringLiteral("Ctrl+Alt+O"));
        {
            // The inner scope destroys this window before the second one is made, so the shortcut
            // can reach the second only through what was saved.
            AppWindow window;
            window.show();
            QMenu *menu = openFileMenu(window);
            QVERIFY(menu);
            QStringList offered;
            // Has to exist before the menu entry is triggered below, because the dialog then
            // blocks in its own loop. The result is kept in a variable, as destroying a waiter
            // stops it.
            const auto waitDialog = whenDialogShows([&](QDialog *dialog) {
                dialog->findChild<ZShortcutWidget *>()->setShortcut({wanted});
                QTest::mouseClick(
                    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            const auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
                for (QAction *a : context->actions()) {
                    offered.append(a->text());
                }
                context->actions().at(0)->trigger();
            });
            rightClick(menu, window.named("open_document"));
            QCOMPARE(offered, (QStringList{QStringLiteral("Configure Shortcut..."), QStringLiteral("Add to Toolbar")}));
            QCOMPARE(window.named("open_document")->shortcut(), wanted);
            menu->close();
        }
        QVERIFY(ZVelmTest::readFile(localDocument()).contains("Ctrl+Alt+O"));
        // the next start finds it again
        AppWindow again;
        QCOMPARE(again.named("open_document")->shortcut(), wanted);
    }

    void addToToolBarFromTheMenu()
    {
        AppWindow window;
        window.show();
        QMenu *menu = openFileMenu(window);
        QVERIFY(menu);
        ZToolBar *bar = window.toolBar(QStringLiteral("mainToolBar"));
        QVERIFY(bar);
        // The position among the window's toolbars is also the position expected in the list of
        // the "Add to Toolbar" entry.
        const int index = window.toolBars().indexOf(bar);
        const auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
            auto *select = qobject_cast<ZSelectAction *>(context->actions().at(1));
            QCOMPARE(select->items().value(index), QStringLiteral("Main Toolbar"));
            select->itemAction(index)->trigger();
            // Triggering an item from code is not a click and does not close the menu around it,
            // so that is done here.
            context->close();
        });
        rightClick(menu, window.named("open_document"));
        menu->close();
        QVERIFY(bar->actions().contains(window.named("open_document")));

        QDomDocument doc;
        QVERIFY(doc.setContent(ZVelmTest::readFile(localDocument())));
        QStringList names;
        const QDomElement toolBar = doc.documentElement().firstChildElement(QStringLiteral("ToolBar"));
        QCOMPARE(toolBar.attribute(QStringLiteral("name")), QStringLiteral("mainToolBar"));
        for (QDomElement a = toolBar.firstChildElement(QStringLiteral("Action")); !a.isNull();
             a = a.nextSiblingElement(QStringLiteral("Action"))) {
            names.append(a.attribute(QStringLiteral("name")));
        }
        // Order matters: the new button goes after the one the document already had.
        QCOMPARE(names, (QStringList{QStringLiteral("clash_one"), QStringLiteral("open_document")}));

        // rebuilt from the per-user document, the button is there
        window.createGUI(QStringLiteral("aidsappui.rc"));
        // Looked up again, since building the GUI anew may have replaced the toolbar that bar
        // points to.
        ZToolBar *rebuilt = window.toolBar(QStringLiteral("mainToolBar"));
        QVERIFY(rebuilt->actions().contains(window.named("open_document")));
    }

    void ambiguousShortcutOncePerPress()
    {
        AppWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Drops titles noted while the window was starting, so the counts below come from the key
        // presses alone.
        m_boxTitles.clear();
        QSignalSpy one(window.named("clash_one"), &QAction::triggered);
        QSignalSpy two(window.named("clash_two"), &QAction::triggered);
        const QString title = QStringLiteral("Ambiguous shortcut detected");

        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        // Two actions share the key, yet one press must give one box, not one per action.
        QCOMPARE(m_boxTitles, QStringList{title});
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(m_boxTitles, (QStringList{title, title}));
        QCOMPARE(one.count(), 0);
        QCOMPARE(two.count(), 0);
    }

    void acceleratorsInTheWindowBecomeDistinct()
    {
        // the checker works on whatever window is active
        AppWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Returns the letter after the first ampersand in lower case: "&Open Document" gives 'o'.
        // Without an ampersand, or with one at the very end, the result is a null character.
        const auto accel = [](const QString &text) {
            const int i = text.indexOf(QLatin1Char('&'));
            return i >= 0 && i + 1 < text.size() ? text.at(i + 1).toLower() : QChar();
        };
        // "Clash One" starts without an ampersand, so a letter here shows that the checker has
        // run. It works with a delay, hence the polling.
        QTRY_VERIFY(!accel(window.named("clash_one")->text()).isNull());
        QSet<QChar> keys;
        for (const char *name : {"open_document", "clash_one", "clash_two"}) {
            const QChar k = accel(window.named(name)->text());
            QVERIFY2(!k.isNull(), name);
            keys.insert(k);
        }
        // The set drops duplicates, so three entries mean that the three letters differ.
        QCOMPARE(keys.size(), 3);
    }
};

ZVELM_TEST_MAIN(AidsScenariosTest)
#include "tst_aidsscenarios.moc"

// The toolbar editor used on a real window: editing, saving and rebuilding,
// restarting, upgrading the installed document, restoring the defaults, and
// dragging buttons between toolbars while the editor is open.
#include "editorlists.h"
#include "toolbarfixture.h"
#include "zedittoolbar_p.h"
#include "ztoolbar_p.h"

#include <zconfiggroup.h>
#include <zedittoolbar.h>
#include <zmessagebox.h>
#include <zmessagebox_p.h>
#include <zsharedconfig.h>
#include <zvelmfactory.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using namespace ToolBarFixture;
using namespace EditorLists;
using VeskoPrivate::ToolBarItem;
using VeskoPrivate::ToolBarListWidget;
using VeskoPrivate::ZEditToolBarWidget;

namespace
{
// The toolbar's actions with separators written as "|".
QStringList layout(QWidget *toolBar)
{
    // objectName() is the name under which the action is registered, so the result can be compared
    // with the names in the document.
    QStringList names;
    for (QAction *action : toolBar->actions()) {
        names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    }
    return names;
}

QStringList userToolBar(const QString &name)
{
    // Reads the saved file and not the window, to show what a restart would find. A missing or
    // broken file gives "<unreadable>", while a readable file without such a toolbar gives an
    // empty list, so the two failures look different in the test output.
    QDomDocument doc;
    if (!doc.setContent(ZVelmTest::readFile(userPath()))) {
        return {QStringLiteral("<unreadable>")};
    }
    for (QDomElement bar = doc.documentElement().firstChildElement(QStringLiteral("ToolBar")); !bar.isNull();
         bar = bar.nextSiblingElement(QStringLiteral("ToolBar"))) {
        if (bar.attribute(QStringLiteral("name")) != name) {
            continue;
        }
        QStringList names;
        for (QDomElement e = bar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            // Other children, such as a toolbar's title text, are passed over, which makes the
            // result comparable with layout().
            if (e.tagName() == QLatin1String("Action")) {
                names << e.attribute(QStringLiteral("name"));
            } else if (e.tagName() == QLatin1String("Separator")) {
                names << QStringLiteral("|");
            }
        }
        return names;
    }
    return {};
}

ZEditToolBar *openEditor(Window &window)
{
    // The call returns while the dialog stays open, so the dialog can be looked up among the
    // window's children. The window owns it. Null means that no dialog exists or that it is not
    // visible, and callers check for that.
    window.configureToolbars();
    auto *dialog = window.findChild<ZEditToolBar *>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

QPushButton *button(ZEditToolBar *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}
} // namespace

// Each test plays a user's session on a real Window. The toolbars become editable while the dialog
// is open, and that flag and the message box hook are global, so cleanup() checks the one and
// clears the other.
class ToolBarEditorScenarioTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QFile::remove(userPath());
        // Written before each test and not once, because editSaveRestartUpgradeReset replaces the
        // installed document with a version 2.
        QVERIFY(ZVelmTest::writeFile(installedPath(), document(QStringLiteral("1"))));
        ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("MainWindow")).deleteGroup();
    }
    void cleanup()
    {
        // The hook set in the first test captures a local variable by reference. If a check fails
        // before the test ends, the hook must not outlive that variable.
        VeskoPrivate::setMessageBoxHook({});
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
        // Checked after the windows are gone: closing or destroying an editor has to end the
        // editing mode, whichever way the test ended.
        QVERIFY(!ZToolBar::toolBarsEditable());
    }

    // The inner blocks stand for separate runs of the application. Each Window is destroyed before
    // the next is built, so what carries over is on disk: the installed document and the user's
    // copy.
    void editSaveRestartUpgradeReset()
    {
        {
            Window window;
            window.show();
            // Item rectangles and mouse events need a window that is really shown and laid out.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            ZEditToolBar *dialog = openEditor(window);
            QVERIFY(dialog);
            QVERIFY(ZToolBar::toolBarsEditable());
            auto *editor = dialog->findChild<ZEditToolBarWidget *>();
            QCOMPARE(editor->toolBarCombo()->count(), 2);
            QCOMPARE(editor->toolBarCombo()->currentText(), QStringLiteral("Main Toolbar <tbapp>"));
            QCOMPARE(
                itemNames(editor->activeList()), (QStringList{QStringLiteral("act_open"), QStringLiteral("act_save")}));

            // insert the spare action after "Open" with a double click
            ToolBarListWidget *available = editor->inactiveList();
            // The current item decides where an added action goes, which is right after it. With
            // "Open" current at row 0, the spare action lands at row 1.
            editor->activeList()->setCurrentItem(findItem(editor->activeList(), QStringLiteral("act_open")));
            const QPoint sparePos
                = available->visualItemRect(findItem(available, QStringLiteral("act_spare"))).center();
            // The single click selects the item as a user would, and the double click then adds
            // it.
            QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, sparePos);
            QTest::mouseDClick(available->viewport(), Qt::LeftButton, {}, sparePos);
            QCOMPARE(itemNames(editor->activeList()),
                (QStringList{QStringLiteral("act_open"), QStringLiteral("act_spare"), QStringLiteral("act_save")}));
            // The added item becomes current, and the click on the up button further down depends
            // on that.
            QCOMPARE(editor->activeList()->currentItem()->internalName(), QStringLiteral("act_spare"));
            QVERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());

            // move it to the front
            editor->upButton()->click();
            QCOMPARE(itemNames(editor->activeList()).first(), QStringLiteral("act_spare"));

            // drag a separator in after it
            const QModelIndex separator = available->model()->index(0, 0);
            // The model hands over ownership of the mime data, and dropMimeData() just reads it.
            std::unique_ptr<QMimeData> data(available->model()->mimeData({separator}));
            // Row 1 is the gap after the spare action. The editor gives the separator a name of
            // its own, separator_0, while the toolbar and the saved file know it just as a
            // separator.
            QVERIFY(editor->activeList()->model()->dropMimeData(data.get(), Qt::MoveAction, 1, 0, QModelIndex()));
            QCOMPARE(itemNames(editor->activeList()),
                (QStringList{QStringLiteral("act_spare"), QStringLiteral("separator_0"), QStringLiteral("act_open"),
                    QStringLiteral("act_save")}));

            // change the icon text of "Open"
            editor->activeList()->setCurrentItem(findItem(editor->activeList(), QStringLiteral("act_open")));
            // Queued before the click, because the click opens a modal dialog and does not return
            // until that is closed. The timer fires inside the dialog's event loop, fills in the
            // text and accepts it.
            QTimer::singleShot(0, this, []() {
                auto *textDialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                QVERIFY(textDialog);
                textDialog->findChild<QLineEdit *>()->setText(QStringLiteral("Open It"));
                textDialog->accept();
            });
            editor->changeTextButton()->click();

            QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
            // The dialog is deleted some time after it is accepted, so its absence has to be
            // waited for.
            QTRY_VERIFY(!window.findChild<ZEditToolBar *>());
            QVERIFY(!ZToolBar::toolBarsEditable());

            // Looked up after saving, since saving rebuilds the toolbars and a pointer taken
            // earlier might no longer be valid.
            ZToolBar *main = window.bar(QStringLiteral("mainToolBar"));
            QVERIFY(main);
            QCOMPARE(layout(main),
                (QStringList{QStringLiteral("act_spare"), QStringLiteral("|"), QStringLiteral("act_open"),
                    QStringLiteral("act_save")}));
            QCOMPARE(
                window.actionCollection()->action(QStringLiteral("act_open"))->iconText(), QStringLiteral("Open It"));
            // The same order has to be in the file, or the edit would last just as long as this
            // window.
            QCOMPARE(userToolBar(QStringLiteral("mainToolBar")),
                (QStringList{QStringLiteral("act_spare"), QStringLiteral("|"), QStringLiteral("act_open"),
                    QStringLiteral("act_save")}));
            QVERIFY(ZVelmTest::readFile(userPath()).contains("iconText=\"Open It\""));
            QCOMPARE(layout(window.bar(QStringLiteral("extraToolBar"))), QStringList{QStringLiteral("act_extra")});
        }
        {
            // a restart reads the user's copy
            Window window;
            // The window is not shown here, because its toolbars are already built when the
            // constructor returns.
            QCOMPARE(layout(window.bar(QStringLiteral("mainToolBar"))),
                (QStringList{QStringLiteral("act_spare"), QStringLiteral("|"), QStringLiteral("act_open"),
                    QStringLiteral("act_save")}));
            QCOMPARE(
                window.actionCollection()->action(QStringLiteral("act_open"))->iconText(), QStringLiteral("Open It"));
        }
        // a newer installed document keeps the user's toolbar
        QVERIFY(ZVelmTest::writeFile(installedPath(),
            document(QStringLiteral("2"), QStringLiteral("<Action name=\"act_save\"/><Action name=\"act_extra\"/>"))));
        {
            // The installed document now lists act_save and act_extra for the main toolbar, while
            // the user's copy still holds the edited layout made from version 1.
            Window window;
            window.show();
            QCOMPARE(layout(window.bar(QStringLiteral("mainToolBar"))),
                (QStringList{QStringLiteral("act_spare"), QStringLiteral("|"), QStringLiteral("act_open"),
                    QStringLiteral("act_save")}));
            // The user's copy has taken over the new version number, so it was brought up to date
            // and not just read. The edited toolbar had to survive that step.
            QVERIFY(ZVelmTest::readFile(userPath()).contains("version=\"2\""));

            // Restore Defaults goes back to the installed document
            ZEditToolBar *dialog = openEditor(window);
            QVERIFY(dialog);
            QStringList asked;
            // Answers the question in the user's place and notes its title, so the comparison
            // below also proves that it was asked exactly once.
            VeskoPrivate::setMessageBoxHook([&asked](QDialog *box) {
                asked << box->windowTitle();
                return ZMessageBox::Continue;
            });
            button(dialog, QDialogButtonBox::RestoreDefaults)->click();
            QCOMPARE(asked, QStringList{QStringLiteral("Reset Toolbars")});
            // Restoring deletes the user's copy. A copy of the defaults left in its place would
            // hide later changes to the installed document.
            QVERIFY(!QFile::exists(userPath()));
            // These are the actions of version 2, not the ones from the start of the test, and the
            // open window shows them without a restart.
            QCOMPARE(layout(window.bar(QStringLiteral("mainToolBar"))),
                (QStringList{QStringLiteral("act_save"), QStringLiteral("act_extra")}));
            // Looked up after the reset, which may have put a new editor widget into the dialog.
            auto *editor = dialog->findChild<ZEditToolBarWidget *>();
            QCOMPARE(itemNames(editor->activeList()),
                (QStringList{QStringLiteral("act_save"), QStringLiteral("act_extra")}));
            button(dialog, QDialogButtonBox::Cancel)->click();
            QTRY_VERIFY(!window.findChild<ZEditToolBar *>());
        }
    }

    void dialogOpensOnRightClickedToolBar()
    {
        Window window;
        window.show();
        ZToolBar *extra = window.bar(QStringLiteral("extraToolBar"));
        // A point near the right edge lies past the last button, so the toolbar itself is what was
        // clicked.
        QVERIFY(runContextMenu(extra, QPoint(extra->width() - 2, 2), [](QMenu *menu) {
            QAction *configure = entry(menu, QString::fromUtf8("Configure Tool&bars\u2026"));
            QVERIFY(configure);
            configure->trigger();
        }));
        // The dialog may appear after the menu has closed, so both its existence and its
        // visibility are waited for.
        QTRY_VERIFY(window.findChild<ZEditToolBar *>());
        auto *dialog = window.findChild<ZEditToolBar *>();
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QComboBox *>()->currentText(), QStringLiteral("Extra Toolbar <tbapp>"));
        // asking again shows the same dialog
        window.configureToolbars();
        QCOMPARE(window.findChildren<ZEditToolBar *>().size(), 1);
        dialog->close();
        QTRY_VERIFY(!window.findChild<ZEditToolBar *>());

        // Opened from the window and not from a toolbar's menu, the editor starts at the first
        // toolbar. The toolbar clicked earlier must not be remembered.
        ZEditToolBar *next = openEditor(window);
        QVERIFY(next);
        QCOMPARE(next->findChild<QComboBox *>()->currentIndex(), 0);
        next->close();
    }

    // rightEdge picks the half of the target button that is hit. On the left the dragged button
    // goes before the target, as in the first row, and on the right after it, as in the second.
    // Both rows list both toolbars, so a button that is copied instead of moved is noticed.
    void dragButtons_data()
    {
        QTest::addColumn<QString>("targetBar");
        QTest::addColumn<QString>("onto");
        QTest::addColumn<bool>("rightEdge");
        QTest::addColumn<QStringList>("main");
        QTest::addColumn<QStringList>("extra");
        QTest::newRow("onto the other toolbar") << QStringLiteral("extraToolBar") << QStringLiteral("act_extra")
                                                << false << QStringList{QStringLiteral("act_save")}
                                                << QStringList{QStringLiteral("act_open"), QStringLiteral("act_extra")};
        QTest::newRow("within its own toolbar") << QStringLiteral("mainToolBar") << QStringLiteral("act_save") << true
                                                << QStringList{QStringLiteral("act_save"), QStringLiteral("act_open")}
                                                << QStringList{QStringLiteral("act_extra")};
    }
    void dragButtons()
    {
        QFETCH(QString, targetBar);
        QFETCH(QString, onto);
        QFETCH(bool, rightEdge);
        QFETCH(QStringList, main);
        QFETCH(QStringList, extra);
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ZToolBar *mainBar = window.bar(QStringLiteral("mainToolBar"));
        ZEditToolBar *dialog = openEditor(window);
        QVERIFY(dialog);

        QWidget *openButton = mainBar->widgetForAction(window.actionCollection()->action(QStringLiteral("act_open")));
        ZToolBar *dropBar = window.bar(targetBar);
        QWidget *ontoButton = dropBar->widgetForAction(window.actionCollection()->action(onto));
        // Both points are in window coordinates, because the mouse events go to the window's
        // handle and the hook searches from the window down.
        const QPoint start = openButton->mapTo(&window, openButton->rect().center());
        const QPoint dropPos
            = ontoButton->mapTo(&window, QPoint(rightEdge ? ontoButton->width() - 2 : 1, ontoButton->height() / 2));

        // the offscreen platform cannot run drags: play its part and deliver the drag to the toolbar under the cursor
        bool dragged = false;
        // Stands in for QDrag::exec(): it reports the drop target and returns the action that was
        // carried out, which tells the source how the drag ended.
        VeskoPrivate::setToolBarDragHook([&](QDrag *drag, Qt::DropActions actions, QObject **target) {
            dragged = actions == Qt::MoveAction;
            ZToolBar *bar = nullptr;
            // childAt() finds the innermost widget, normally a tool button, so the loop climbs
            // through the parents until it meets a toolbar.
            for (QWidget *w = window.childAt(dropPos); w && !bar; w = w->parentWidget()) {
                bar = qobject_cast<ZToolBar *>(w);
            }
            if (!bar) {
                return Qt::IgnoreAction;
            }
            const QPoint pos = bar->mapFrom(&window, dropPos);
            QDragEnterEvent enter(pos, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &enter);
            // As in a real drag, a toolbar that refuses the enter event gets neither moves nor a
            // drop.
            if (!enter.isAccepted()) {
                return Qt::IgnoreAction;
            }
            QDragMoveEvent move(pos, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            QDropEvent drop(pos, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &drop);
            *target = bar;
            return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
        });
        QWindow *handle = window.windowHandle();
        // Sent to the window and not to the button, so that Qt finds the widget under the cursor
        // and keeps it as the receiver while the button is held.
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        // Two pixels beyond the start distance, enough to begin the drag. The hook runs during
        // this call, and the drop point comes from dropPos and not from the mouse.
        QTest::mouseMove(handle, start + QPoint(QApplication::startDragDistance() + 2, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(QApplication::startDragDistance() + 2, 0));
        // Cleared before the checks, because the hook refers to local variables and a failing
        // check would leave the function with it still set.
        VeskoPrivate::setToolBarDragHook({});
        // Also fails if the drag offered anything other than a plain move.
        QVERIFY(dragged);
        QCOMPARE(actionNames(mainBar), main);
        QCOMPARE(actionNames(window.bar(QStringLiteral("extraToolBar"))), extra);
        // the drop indicator is gone
        QCOMPARE(dropBar->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
        dialog->close();
    }
};

ZVELM_TEST_MAIN(ToolBarEditorScenarioTest)
#include "tst_toolbareditorscenario.moc"

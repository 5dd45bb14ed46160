// The toolbar's context menu (text position, icon size, orientation, the
// show-text toggle, locking) and dragging buttons between toolbars.
#include "toolbarfixture.h"
#include "ztoolbar_p.h"

#include <zconfiggroup.h>
#include <zedittoolbar.h>
#include <ziconloader.h>
#include <zsharedconfig.h>
#include <zvelmfactory.h>

#include <QDir>
#include <QDomDocument>
#include <QDrag>
#include <QMimeData>
#include <QToolButton>

using namespace ToolBarFixture;

namespace
{
// An icon theme whose toolbar group offers @p sizes.
void installTheme(const QString &name, const QString &sizes)
{
    // Writes just the theme's index file, with no icons. Both size keys receive the same list
    // through %2, so a toolbar reading either key is offered the same sizes. The multi-argument
    // arg() fills both placeholders in one pass, so text inside the name or the sizes is not
    // substituted again.
    const QString dir = ZVelmTest::sandboxRoot() + QStringLiteral("/themes/") + name;
    ZVelmTest::writeFile(dir + QStringLiteral("/index.theme"),
        QStringLiteral("[Icon Theme]\nName=%1\nDirectories=22x22/actions\nToolbarSizes=%2\nMainToolbarSizes=%2\n\n"
                       "[22x22/actions]\nSize=22\nContext=Actions\nType=Fixed\n")
            .arg(name, sizes)
            .toUtf8());
}

void useTheme(const QString &name)
{
    // The name is set before the loader is reconfigured, so that the loader reads the new theme
    // and not the one left by the previous test row.
    QIcon::setThemeName(name);
    ZIconLoader::global()->reconfigure();
}

QMimeData *namesData(const QStringList &names)
{
    // The caller owns the returned object, because drag and drop events only borrow their mime
    // data. dragEnterNeedsKnownNames keeps it in a unique_ptr that outlives the enter and drop
    // events.
    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/x-vesko-action-list"), VeskoPrivate::encodeActionNames(names));
    return data;
}
} // namespace

// The menu tests build a fixture Window, open the context menu with runContextMenu, and read or
// trigger entries inside the callback, while the menu is open. Whatever is compared afterwards is
// copied out as text. The locked and editable flags are static on ZToolBar, so they carry over
// from one window and one test to the next unless they are reset. A new test that changes either
// can rely on init() and cleanup() to put it back.
class ToolBarContextMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Replaces the search path, so that themes installed on the machine cannot add sizes to
        // the menus under test.
        QIcon::setThemeSearchPaths({ZVelmTest::sandboxRoot() + QStringLiteral("/themes")});
        installTheme(QStringLiteral("eight"), QStringLiteral("8,16,22,32,48,64,128,256"));
        installTheme(QStringLiteral("twelve"), QStringLiteral("8,12,16,22,24,32,36,48,64,128,192,256"));
        // Written once for the whole run, because the tests in this class do not change the
        // installed document. What they may change is the user's copy, and init() removes that.
        QVERIFY(ZVelmTest::writeFile(installedPath(), document(QStringLiteral("1"))));
    }
    void init()
    {
        // showTextWritesPriority saves a copy here. Left in place, it would be the document that
        // the next test's window starts from.
        QFile::remove(userPath());
        // Settings stored by an earlier window would otherwise decide the style, icon size and
        // lock state of the next one.
        ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("MainWindow")).deleteGroup();
        ZToolBar::setToolBarsLocked(false);
        ZToolBar::setToolBarsEditable(false);
        // No theme of this name is installed, so the Icon Size menu holds just "Default". Tests
        // that need real sizes switch to "eight" or "twelve" themselves, before they create a
        // window.
        useTheme(QStringLiteral("none"));
    }
    void cleanup()
    {
        // Repeated here because a failed check returns from the test at once and can leave either
        // flag set. shortDragDoesNotStart, for one, turns editing on and does not turn it off.
        ZToolBar::setToolBarsEditable(false);
        ZToolBar::setToolBarsLocked(false);
        // A window, menu or dialog that survives its test fails here instead of disturbing a later
        // one. The check retries because objects released with deleteLater() need a turn of the
        // event loop to go away.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The rows show two ways of listing. Short lists come back whole and sorted: 48, 16, 22 gives
    // 16, 22, 48. Long lists are thinned to a progression: of the twelve sizes 8, 12, 24 and 36
    // are dropped, and 128 appears twice because repeats are kept. The change lies between eight
    // and ten offered sizes, since ten sizes from 1 to 9 plus 20 leave just 20.
    void sizeProgression_data()
    {
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<QList<int>>("entries");
        QTest::newRow("eight sizes, all listed")
            << QList<int>{8, 16, 22, 32, 48, 64, 128, 256} << QList<int>{8, 16, 22, 32, 48, 64, 128, 256};
        QTest::newRow("twelve sizes follow the progression") << QList<int>{
            8, 12, 16, 22, 24, 32, 36, 48, 64, 128, 192, 256} << QList<int>{16, 22, 32, 48, 64, 128, 128, 192, 256};
        QTest::newRow("unsorted input") << QList<int>{48, 16, 22} << QList<int>{16, 22, 48};
        QTest::newRow("ten small sizes stop early") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 20} << QList<int>{20};
        QTest::newRow("none") << QList<int>() << QList<int>();
    }
    void sizeProgression()
    {
        QFETCH(QList<int>, offered);
        QFETCH(QList<int>, entries);
        QCOMPARE(VeskoPrivate::toolBarMenuIconSizes(offered), entries);
    }

    // 18 and 19 sit on either side of the step from Small to Medium, 34 and 35 on either side of
    // the step from Large to Huge. A change to one of these limits moves a label here and perhaps
    // in menuIconSizes_data, which spells out whole menus.
    void sizeLabels_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("label");
        QTest::newRow("18") << 18 << QStringLiteral("Small (18x18)");
        QTest::newRow("19") << 19 << QStringLiteral("Medium (19x19)");
        QTest::newRow("24") << 24 << QStringLiteral("Medium (24x24)");
        QTest::newRow("34") << 34 << QStringLiteral("Large (34x34)");
        QTest::newRow("35") << 35 << QStringLiteral("Huge (35x35)");
    }
    void sizeLabels()
    {
        QFETCH(int, size);
        QFETCH(QString, label);
        QCOMPARE(VeskoPrivate::toolBarIconSizeLabel(size), label);
    }

    // "Default" comes first in each row and is the whole menu when the theme offers no sizes. The
    // "twelve" row lists "Huge (128x128)" twice, matching the repeated 128 in
    // sizeProgression_data, so the menu does not merge equal sizes.
    void menuIconSizes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("eight") << QStringLiteral("eight")
                               << QStringList{QStringLiteral("Default"), QStringLiteral("Small (8x8)"),
                                      QStringLiteral("Small (16x16)"), QStringLiteral("Medium (22x22)"),
                                      QStringLiteral("Large (32x32)"), QStringLiteral("Huge (48x48)"),
                                      QStringLiteral("Huge (64x64)"), QStringLiteral("Huge (128x128)"),
                                      QStringLiteral("Huge (256x256)")};
        QTest::newRow("twelve") << QStringLiteral("twelve")
                                << QStringList{QStringLiteral("Default"), QStringLiteral("Small (16x16)"),
                                       QStringLiteral("Medium (22x22)"), QStringLiteral("Large (32x32)"),
                                       QStringLiteral("Huge (48x48)"), QStringLiteral("Huge (64x64)"),
                                       QStringLiteral("Huge (128x128)"), QStringLiteral("Huge (128x128)"),
                                       QStringLiteral("Huge (192x192)"), QStringLiteral("Huge (256x256)")};
        QTest::newRow("no theme") << QStringLiteral("none") << QStringList{QStringLiteral("Default")};
    }
    void menuIconSizes()
    {
        QFETCH(QString, theme);
        QFETCH(QStringList, entries);
        // Chosen before the window exists, so the sizes come from this theme whether the toolbar
        // reads them when it is built or when its menu opens.
        useTheme(theme);
        Window window;
        window.show();
        ZToolBar *main = window.bar(QStringLiteral("mainToolBar"));
        QStringList sizes;
        QStringList top;
        // The strings are copied out because the menu need not exist once runContextMenu has
        // returned. The comparisons run outside the callback, where a failing QCOMPARE leaves the
        // test function itself and not just the lambda.
        QVERIFY(runContextMenu(main, QPoint(1, 1), [&](QMenu *menu) {
            top = entryTexts(menu);
            sizes = entryTexts(subMenu(menu, QStringLiteral("Icon Size")));
        }));
        QCOMPARE(sizes, entries);
        // a window with no stored settings locks the toolbars, which hides the orientation
        QCOMPARE(top,
            (QStringList{QStringLiteral("Toolbar Settings"), QStringLiteral("Text Position"),
                QStringLiteral("Icon Size"), QString(), QString::fromUtf8("Configure Tool&bars\u2026"),
                QStringLiteral("Lock Toolbar Positions")}));
    }

    void textPositionAndIconSizeSaved()
    {
        // This theme's menu has an entry for 32 but none for 40, and the steps below need both
        // facts.
        useTheme(QStringLiteral("twelve"));
        Window window;
        window.show();
        ZToolBar *main = window.bar(QStringLiteral("mainToolBar"));
        QVERIFY(runContextMenu(main, QPoint(1, 1), [&](QMenu *menu) {
            QMenu *mode = subMenu(menu, QStringLiteral("Text Position"));
            // The starting state is checked before it is changed, so that the later check on "Text
            // Under Icons" proves a change and not a default.
            QVERIFY(entry(mode, QStringLiteral("Text Alongside Icons"))->isChecked());
            entry(mode, QStringLiteral("Text Under Icons"))->trigger();
        }));
        QCOMPARE(main->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // A second opening of the same toolbar's menu. The check marks have to follow the
        // toolbar's present style, not the one it had when the menu was first opened.
        QVERIFY(runContextMenu(main, QPoint(1, 1), [&](QMenu *menu) {
            QMenu *sizes = subMenu(menu, QStringLiteral("Icon Size"));
            QVERIFY(entry(sizes, QStringLiteral("Default"))->isChecked());
            QVERIFY(
                entry(subMenu(menu, QStringLiteral("Text Position")), QStringLiteral("Text Under Icons"))->isChecked());
            entry(sizes, QStringLiteral("Large (32x32)"))->trigger();
        }));
        QCOMPARE(main->iconSize(), QSize(32, 32));
        // a size the menu does not offer checks no entry
        main->setIconDimensions(40);
        QVERIFY(runContextMenu(main, QPoint(1, 1), [&](QMenu *menu) {
            // The loop covers "Default" as well, so an unlisted size must not fall back to
            // checking that entry.
            for (QAction *size : subMenu(menu, QStringLiteral("Icon Size"))->actions()) {
                QVERIFY2(!size->isChecked(), qPrintable(size->text()));
            }
        }));
        // Returning to a listed size must bring its check mark back, even though the size was set
        // in code and not through the menu.
        main->setIconDimensions(32);
        QVERIFY(runContextMenu(main, QPoint(1, 1), [&](QMenu *menu) {
            QVERIFY(entry(subMenu(menu, QStringLiteral("Icon Size")), QStringLiteral("Large (32x32)"))->isChecked());
            QVERIFY(entry(subMenu(menu, QStringLiteral("Orientation")), QStringLiteral("Top"))->isChecked());
            entry(subMenu(menu, QStringLiteral("Orientation")), QStringLiteral("Left"))->trigger();
        }));
        QCOMPARE(window.toolBarArea(main), Qt::LeftToolBarArea);

        // A group of its own keeps this test apart from "MainWindow", which new windows read.
        ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Saved"));
        window.saveMainWindowSettings(group);
        const ZConfigGroup toolBarGroup(&group, QStringLiteral("Toolbar mainToolBar"));
        // The style is stored by name and not as the enum's number, so the written word is part of
        // the settings format. Changing it would make existing settings unreadable.
        QCOMPARE(toolBarGroup.readEntry("ToolButtonStyle", QString()), QStringLiteral("TextUnderIcon"));
        // The fallback of 0 differs from the expected 32, so a missing key fails the comparison
        // instead of passing unnoticed.
        QCOMPARE(toolBarGroup.readEntry("IconSize", 0), 32);
        // and a window made from these settings shows them
        Window second;
        second.applyMainWindowSettings(group);
        QCOMPARE(second.bar(QStringLiteral("mainToolBar"))->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(second.bar(QStringLiteral("mainToolBar"))->iconSize(), QSize(32, 32));
        // init() clears just the "MainWindow" group, so this one has to be removed here.
        group.deleteGroup();
    }

    void lockedMenu()
    {
        Window window;
        window.setStandardToolBarMenuEnabled(true);
        window.show();
        ZToolBar::setToolBarsLocked(false);
        ZToolBar *extra = window.bar(QStringLiteral("extraToolBar"));
        ZToolBar *main = window.bar(QStringLiteral("mainToolBar"));
        QStringList unlocked;
        QVERIFY(runContextMenu(extra, QPoint(1, 1), [&](QMenu *menu) { unlocked = entryTexts(menu); }));
        QVERIFY(unlocked.contains(QStringLiteral("Orientation")));
        // The action is checked for null before its text is used on the following line and again
        // after locking.
        QVERIFY(window.toolBarMenuAction());
        QVERIFY(unlocked.contains(window.toolBarMenuAction()->text()));

        // The lock is switched from the extra toolbar's menu and then observed on the main
        // toolbar, because the flag is shared by the toolbars and does not belong to the one that
        // was clicked.
        QVERIFY(runContextMenu(extra, QPoint(1, 1),
            [&](QMenu *menu) { entry(menu, QStringLiteral("Lock Toolbar Positions"))->trigger(); }));
        QVERIFY(ZToolBar::toolBarsLocked());
        QVERIFY(!main->isMovable());
        QStringList locked;
        QVERIFY(runContextMenu(extra, QPoint(1, 1), [&](QMenu *menu) {
            locked = entryTexts(menu);
            QVERIFY(entry(menu, QStringLiteral("Lock Toolbar Positions"))->isChecked());
        }));
        // Locking hides the entries that would move or switch toolbars, while the lock entry
        // itself stays so that the user can undo it.
        QVERIFY(!locked.contains(QStringLiteral("Orientation")));
        QVERIFY(!locked.contains(window.toolBarMenuAction()->text()));

        // a toolbar made unmovable by its application stays so when unlocking
        ZToolBar::setToolBarsLocked(false);
        // Set while unlocked, so it is the application's own wish and not an effect of the lock.
        // The lock then goes on through this toolbar's menu and off through the other one's.
        // Afterwards the extra toolbar can move again and the main one still cannot, so unlocking
        // must not simply make every toolbar movable.
        main->setMovable(false);
        QVERIFY(runContextMenu(main, QPoint(1, 1),
            [&](QMenu *menu) { entry(menu, QStringLiteral("Lock Toolbar Positions"))->trigger(); }));
        QVERIFY(ZToolBar::toolBarsLocked());
        QVERIFY(runContextMenu(extra, QPoint(1, 1),
            [&](QMenu *menu) { entry(menu, QStringLiteral("Lock Toolbar Positions"))->trigger(); }));
        QVERIFY(!ZToolBar::toolBarsLocked());
        QVERIFY(extra->isMovable());
        QVERIFY(!main->isMovable());
    }

    // the lock can change elsewhere (another toolbar's menu, the window restoring
    // its settings) after a toolbar's menu was built
    void lockToggleFollowsLock()
    {
        Window window;
        window.show();
        // the window's settings lock the toolbars when they hold no entry
        ZToolBar::setToolBarsLocked(false);
        ZToolBar *extra = window.bar(QStringLiteral("extraToolBar"));
        // Opening the menu once, while unlocked, gives the toggle a chance to be created and
        // remembered as unchecked. Without this step the second opening could not show a stale
        // state.
        QVERIFY(runContextMenu(extra, QPoint(1, 1),
            [](QMenu *menu) { QVERIFY(!entry(menu, QStringLiteral("Lock Toolbar Positions"))->isChecked()); }));

        // Changed through the static call and not through this toolbar's menu, which is what
        // leaves a remembered toggle out of date.
        ZToolBar::setToolBarsLocked(true);
        QVERIFY(runContextMenu(extra, QPoint(1, 1), [&](QMenu *menu) {
            QAction *lock = entry(menu, QStringLiteral("Lock Toolbar Positions"));
            QVERIFY(lock);
            QVERIFY(lock->isChecked());
            // Triggering flips the check state. From checked it goes to unchecked and unlocks. A
            // stale unchecked toggle would flip to checked and lock again, which the check on
            // toolBarsLocked() after the menu closes would catch.
            lock->trigger();
        }));
        QVERIFY(!ZToolBar::toolBarsLocked());
        QVERIFY(extra->isMovable());
    }

    void nullClientIgnored()
    {
        Window window;
        window.show();
        ZToolBar *main = window.bar(QStringLiteral("mainToolBar"));
        QAction *configure = window.actionCollection()->action(QStringLiteral("options_configure_toolbars"));
        QVERIFY(configure);
        // Adding a null client must leave the existing ones in place, so the configure action is
        // still found in the menu.
        main->addVelmClient(nullptr);
        QVERIFY(runContextMenu(main, QPoint(1, 1), [&](QMenu *menu) { QVERIFY(menu->actions().contains(configure)); }));
        // clears the clients; the window's own collection still offers the action
        main->setVelmClient(nullptr);
        QVERIFY(runContextMenu(main, QPoint(1, 1), [&](QMenu *menu) { QVERIFY(menu->actions().contains(configure)); }));
    }

    // The section is visible in just one of the four rows: the style must put text beside the icon
    // and the action must have a text. The other rows break one of these conditions at a time.
    void showTextSection_data()
    {
        QTest::addColumn<Qt::ToolButtonStyle>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        QTest::newRow("text beside icon") << Qt::ToolButtonTextBesideIcon << QStringLiteral("&Open") << true;
        QTest::newRow("text under icon") << Qt::ToolButtonTextUnderIcon << QStringLiteral("&Open") << false;
        QTest::newRow("icons only") << Qt::ToolButtonIconOnly << QStringLiteral("&Open") << false;
        QTest::newRow("empty text") << Qt::ToolButtonTextBesideIcon << QString() << false;
    }
    void showTextSection()
    {
        QFETCH(Qt::ToolButtonStyle, style);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        Window window;
        window.show();
        ZToolBar *main = window.bar(QStringLiteral("mainToolBar"));
        // Style and text are both set before the button's position is taken, since either can
        // change the button's width and move its centre.
        main->setToolButtonStyle(style);
        window.actionCollection()->action(QStringLiteral("act_open"))->setText(text);
        const QPoint pos = buttonCenter(main, QStringLiteral("act_open"));
        // A negative x would place the request off the button, and the menu would then be tested
        // for the wrong spot.
        QVERIFY(pos.x() >= 0);
        QVERIFY(runContextMenu(main, pos, [&](QMenu *menu) {
            QAction *section = entry(menu, QStringLiteral("Show Text"));
            // The entry has to exist in every row. When it does not apply it is hidden and not
            // left out, so the test looks at isVisible() and not at whether the entry is found.
            QVERIFY(section);
            QCOMPARE(section->isVisible(), visible);
            if (visible) {
                // The toggle under the section carries the action's own text, so it is looked up
                // by that text. It starts checked because the action has not been given low
                // priority yet.
                QAction *toggle = entry(menu, text);
                QVERIFY(toggle);
                QVERIFY(toggle->isVisible());
                QVERIFY(toggle->isChecked());
            }
        }));
        // on the empty part of the toolbar there is no button to show text for
        QVERIFY(runContextMenu(main, QPoint(main->width() - 2, 2),
            [&](QMenu *menu) { QVERIFY(!entry(menu, QStringLiteral("Show Text"))->isVisible()); }));
    }

    // Delayed and menu-button popups have their menu joined to the context menu. An instant popup
    // already shows its menu on a plain click, and there the toolbar's usual menu appears alone.
    void buttonMenuJoinsContextMenu_data()
    {
        QTest::addColumn<int>("popupMode");
        QTest::addColumn<bool>("joined");
        QTest::newRow("delayed popup") << int(QToolButton::DelayedPopup) << true;
        QTest::newRow("menu button popup") << int(QToolButton::MenuButtonPopup) << true;
        QTest::newRow("instant popup") << int(QToolButton::InstantPopup) << false;
    }
    void buttonMenuJoinsContextMenu()
    {
        QFETCH(int, popupMode);
        QFETCH(bool, joined);
        Window window;
        ZToolBar *extra = window.bar(QStringLiteral("extraToolBar"));
        QAction *recent = window.actionCollection()->addAction(QStringLiteral("act_recent"));
        recent->setText(QStringLiteral("Recent"));
        // The window is the parent because QAction::setMenu() does not take ownership of the menu.
        auto *buttonMenu = new QMenu(&window);
        recent->setMenu(buttonMenu);
        // the menu fills itself when it is about to show
        connect(buttonMenu, &QMenu::aboutToShow, buttonMenu, [buttonMenu]() {
            // The signal can come more than once for the same menu. The guard keeps "first.txt"
            // from being added again, and the expected list holds it once.
            if (buttonMenu->isEmpty()) {
                buttonMenu->addAction(QStringLiteral("first.txt"));
            }
        });
        // value(0) yields null for a toolbar without actions, and insertAction() then appends, so
        // this line does not depend on the toolbar's contents.
        extra->insertAction(extra->actions().value(0), recent);
        window.show();
        // The tool button is created by the toolbar when the action is inserted, so it can be
        // looked up only after that, and the popup mode is set on the button and not on the
        // action.
        auto *button = qobject_cast<QToolButton *>(extra->widgetForAction(recent));
        QVERIFY(button);
        button->setPopupMode(QToolButton::ToolButtonPopupMode(popupMode));
        // Until the layout has run, the button's geometry is not its final one, and a request at
        // its centre could land on another action or on none.
        QTRY_COMPARE(extra->actionAt(button->geometry().center()), recent);
        QStringList texts;
        QVERIFY(runContextMenu(extra, button->geometry().center(), [&](QMenu *menu) { texts = entryTexts(menu); }));
        if (joined) {
            // The button's entries come first, then an entry without text, then a single "Toolbar
            // Settings". "Lock Toolbar Positions" and the rest no longer stand at the top level.
            // That "first.txt" is there shows that the button menu was told it is about to show
            // before its entries were taken.
            QCOMPARE(texts, (QStringList{QStringLiteral("first.txt"), QString(), QStringLiteral("Toolbar Settings")}));
        } else {
            QVERIFY(texts.contains(QStringLiteral("Lock Toolbar Positions")));
            // Still empty means aboutToShow was not emitted, so a menu that is not joined is not
            // filled needlessly either.
            QVERIFY(buttonMenu->isEmpty());
        }
    }

    void showTextWritesPriority()
    {
        Window window;
        window.show();
        ZToolBar *main = window.bar(QStringLiteral("mainToolBar"));
        main->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QAction *open = window.actionCollection()->action(QStringLiteral("act_open"));
        const QPoint pos = buttonCenter(main, QStringLiteral("act_open"));
        // Two rounds on the same button. The first turns the text off and gives
        // QAction::LowPriority, which is 0. The second turns it on again and gives
        // QAction::NormalPriority, which is 128.
        for (const QString &expected : {QStringLiteral("0"), QStringLiteral("128")}) {
            QVERIFY(runContextMenu(main, pos, [&](QMenu *menu) { entry(menu, QStringLiteral("&Open"))->trigger(); }));
            QCOMPARE(QString::number(open->priority()), expected);
            QDomDocument saved;
            // Read back from disk in each round, right after the menu closes, so the change must
            // be saved at once and not when the window is destroyed.
            QVERIFY(saved.setContent(ZVelmTest::readFile(userPath())));
            QDomElement props = ZVelmFactory::actionPropertiesElement(saved);
            // A missing element would be null and its attribute an empty string, which matches
            // neither "0" nor "128".
            QCOMPARE(ZVelmFactory::findActionByName(props, QStringLiteral("act_open"), false)
                         .attribute(QStringLiteral("priority")),
                expected);
            // the rest of the document is the application's
            QVERIFY(!saved.documentElement().firstChildElement(QStringLiteral("ToolBar")).isNull());
        }
    }

    void disabledButtonOpensMenu()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ZToolBar *main = window.bar(QStringLiteral("mainToolBar"));
        QAction *open = window.actionCollection()->action(QStringLiteral("act_open"));
        // QWidget drops mouse events while it is disabled, so the menu has to be opened by
        // something other than the button's own handling.
        open->setEnabled(false);
        QWidget *button = main->widgetForAction(open);
        bool shown = false;
        // the menu opens from a posted event, so look for it until it is there
        QTimer poll;
        connect(&poll, &QTimer::timeout, main, [&]() {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                // The result is stored before the menu is closed. If the popup were some other
                // menu, the entry would not be found, shown would stay false and the final wait
                // would time out.
                shown = entry(menu, QStringLiteral("Lock Toolbar Positions")) != nullptr;
                menu->close();
                poll.stop();
            }
        });
        poll.start(10);
        // The global position has to match the button, because a menu is placed and its target
        // looked up from screen coordinates.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(button->mapToGlobal(QPoint(3, 3))),
            Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(button, &press);
        QTRY_VERIFY(shown);
    }

    // Acceptance needs both an editable toolbar and at least one name that the window knows. The
    // same known name is refused as soon as editing is off.
    void dragEnterNeedsKnownNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("known") << QStringList{QStringLiteral("act_spare")} << true << true;
        QTest::newRow("unknown only") << QStringList{QStringLiteral("no_such_action")} << true << false;
        QTest::newRow("not editable") << QStringList{QStringLiteral("act_spare")} << false << false;
        QTest::newRow("empty list") << QStringList() << true << false;
    }
    void dragEnterNeedsKnownNames()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, editable);
        QFETCH(bool, accepted);
        Window window;
        window.show();
        ZToolBar *extra = window.bar(QStringLiteral("extraToolBar"));
        ZToolBar::setToolBarsEditable(editable);
        std::unique_ptr<QMimeData> data(namesData(names));
        const QPoint pos = buttonCenter(extra, QStringLiteral("act_extra"));
        QDragEnterEvent enter(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Cleared explicitly so that an accepted event can only be the toolbar's doing.
        enter.setAccepted(false);
        QApplication::sendEvent(extra, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        if (accepted) {
            QDropEvent drop(QPointF(pos), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(extra, &drop);
            QVERIFY(drop.isAccepted());
            // The spare action has no place on a toolbar at first, so the drop adds it. At the
            // centre of act_extra it lands before that button.
            QCOMPARE(actionNames(extra), (QStringList{QStringLiteral("act_spare"), QStringLiteral("act_extra")}));
        }
        // an editor record is not a list of names
        QDragLeaveEvent leave;
        // Sent in the accepted rows too, where the drop has already ended the drag. A leave that
        // follows a drop must be harmless, and in no row may a marker frame stay behind in the
        // toolbar.
        QApplication::sendEvent(extra, &leave);
        QCOMPARE(extra->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
    }

    void payloadFormat()
    {
        const QByteArray data = VeskoPrivate::encodeActionNames({QStringLiteral("ab")});
        // The bytes are those of a QStringList in a big-endian QDataStream: one string, 4 bytes
        // long, then "a" and "b" as two bytes each. Spelling them out pins the format, which a
        // round trip through encode and decode would not.
        QCOMPARE(data.toHex(),
            QByteArray("00000001"
                       "00000004"
                       "00610062"));
        QCOMPARE(VeskoPrivate::decodeActionNames(data), QStringList{QStringLiteral("ab")});
        // The count announces two strings and the first claims 4 bytes, but two bytes follow.
        // Truncated data must give an empty list and not the part that could be read.
        QCOMPARE(VeskoPrivate::decodeActionNames(QByteArray::fromHex("00000002000000040061")), QStringList());
    }

    void shortDragDoesNotStart()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ZToolBar *main = window.bar(QStringLiteral("mainToolBar"));
        ZToolBar::setToolBarsEditable(true);
        QWidget *button = main->widgetForAction(window.actionCollection()->action(QStringLiteral("act_open")));
        const QPoint start = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, {}, start);
        // One pixel short of the distance at which a drag starts. The event names no button as its
        // cause but reports the left one as held, as a real move during a press does.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(QApplication::startDragDistance() - 1, 0),
            button->mapToGlobal(start + QPoint(QApplication::startDragDistance() - 1, 0)), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        QTest::mouseRelease(button, Qt::LeftButton, {}, start);
        QCOMPARE(actionNames(main), (QStringList{QStringLiteral("act_open"), QStringLiteral("act_save")}));
        // while editable a click does not trigger the button
        QSignalSpy triggered(window.actionCollection()->action(QStringLiteral("act_open")), &QAction::triggered);
        QTest::mouseClick(button, Qt::LeftButton, {}, start);
        QCOMPARE(triggered.count(), 0);
    }
};

ZVELM_TEST_MAIN(ToolBarContextMenuTest)
#include "tst_toolbarcontextmenu.moc"

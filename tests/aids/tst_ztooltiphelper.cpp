// Tooltips that lead to the what's-this help, on widgets, tool buttons and menu entries.
#include "zvelmtest.h"

#include "ztooltiphelper.h"

#include <zcolorscheme.h>
#include <zmainwindow.h>

#include <QDesktopServices>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <QWhatsThisClickedEvent>

namespace
{
// Looked up in the colour scheme at run time rather than fixed, so the expected texts hold under
// any theme.
QString hintColor()
{
    return ZColorScheme(QPalette::Active, ZColorScheme::Tooltip).foreground(ZColorScheme::InactiveText).color().name();
}

// The comparisons are for exact equality, so this has to follow the helper's markup character by
// character. Both values go into a single arg() call, which keeps a percent sign in the tip from
// being taken for a placeholder.
QString expandable(const QString &tip)
{
    return QStringLiteral("<qt>%1<br/><small><font color=\"%2\">Press <b>Shift</b> for more.</font></small></qt>")
        .arg(tip, hintColor());
}

// The form for an entry or widget that has help but no tooltip text of its own. Its wording
// differs from the hint in expandable().
QString hintOnly()
{
    return QStringLiteral("<small><font color=\"%1\">Press <b>Shift</b> for more Info.</font></small>")
        .arg(hintColor());
}

// Finds windows by class name because the toolkit's tooltip and what's this windows are private
// classes with no public header. Hidden ones are skipped, since the toolkit may keep them for a
// while.
QWidget *visibleTopLevel(const char *className)
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all) {
        if (w->isVisible() && w->inherits(className)) {
            return w;
        }
    }
    return nullptr;
}

// The text of the visible tooltip, empty when none shows.
QString shownToolTip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Leaves no help window on screen, so a later check cannot mistake an old one for its own.
void hideToolTips()
{
    QToolTip::hideText();
    // hideText() hides the tooltip only after a short delay, so the label is hidden directly as
    // well.
    if (QWidget *tip = visibleTopLevel("QTipLabel")) {
        tip->hide();
    }
    QWhatsThis::hideText();
}

// Asks @p w for its tooltip the way the toolkit does after the pointer rests.
void requestToolTip(QWidget *w, const QPoint &pos)
{
    QHelpEvent event(QEvent::ToolTip, pos, w->mapToGlobal(pos));
    // Sending it through the application lets filters installed on the application see the event
    // before the widget does.
    QCoreApplication::sendEvent(w, &event);
}

// Counts the key presses that get as far as the watched object. Filters on the application run
// before those on the object, so a key the helper consumes is not counted.
class KeySpy : public QObject
{
public:
    int keys = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            ++keys;
        }
        // Only watches; the event continues on its way.
        return false;
    }
};
} // namespace

// initTestCase() has to come first, since it gets the helper installed for the whole application.
// Tests that send events depend on that installation, while others call eventFilter() directly to
// see whether the helper consumed the event.
class ToolTipHelperTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A single instance, owned by the application object and therefore destroyed along with
        // it.
        ZToolTipHelper *helper = ZToolTipHelper::instance();
        QCOMPARE(helper, ZToolTipHelper::instance());
        QCOMPARE(helper->parent(), qApp);
        QCOMPARE(ZToolTipHelper::whatsThisHintOnly(), QStringLiteral("tooltip bug"));

        // a main window installs the helper for the whole application, for good
        delete new ZMainWindow;
        // This widget has nothing to do with the main window, which is already deleted. An
        // expanded tooltip here proves that the helper outlived it and covers the whole
        // application.
        QWidget w;
        w.resize(100, 50);
        w.setToolTip(QStringLiteral("Open a file"));
        w.setWhatsThis(QStringLiteral("Opens a file from disk."));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        requestToolTip(&w, QPoint(10, 10));
        QCOMPARE(shownToolTip(), expandable(QStringLiteral("Open a file")));
        hideToolTips();
    }
    // Runs after each data row as well, because a tooltip still visible would spoil the next one.
    void cleanup() { hideToolTips(); }

    void widgetToolTips_data()
    {
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("whatsThis");
        QTest::addColumn<QString>("shown");
        // The hint is added only if the what's this text says more than the tooltip.
        QTest::newRow("says more") << "Open a file"
                                   << "Opens a file from disk." << expandable("Open a file");
        // Without the ampersand and the dots both texts are "Open", so there is nothing more to
        // offer and the tooltip appears unchanged.
        QTest::newRow("same but markers") << "&Open..."
                                          << "Open"
                                          << "&Open...";
        QTest::newRow("no what's this") << "Open a file"
                                        << ""
                                        << "Open a file";
        QTest::newRow("marker with what's this")
            << ZToolTipHelper::whatsThisHintOnly() << "Opens a file." << hintOnly();
        // The marker asks for the hint alone. With no help text behind it nothing is shown, and
        // the marker string itself must not appear.
        QTest::newRow("marker alone") << ZToolTipHelper::whatsThisHintOnly() << ""
                                      << "";
    }
    void widgetToolTips()
    {
        QFETCH(QString, toolTip);
        QFETCH(QString, whatsThis);
        QFETCH(QString, shown);
        QWidget w;
        w.resize(100, 50);
        w.setToolTip(toolTip);
        w.setWhatsThis(whatsThis);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        requestToolTip(&w, QPoint(10, 10));
        QCOMPARE(shownToolTip(), shown);
    }

    // The what's this text is the parent's too, so whether the hint appears depends on the widget
    // that supplied the tooltip.
    void childWithoutToolTipUsesParents_data()
    {
        QTest::addColumn<QString>("parentWhatsThis");
        QTest::addColumn<QString>("shown");
        QTest::newRow("expandable parent") << "The parent explains more." << expandable("Parent tip");
        QTest::newRow("plain parent") << ""
                                      << "Parent tip";
    }
    void childWithoutToolTipUsesParents()
    {
        QFETCH(QString, parentWhatsThis);
        QFETCH(QString, shown);
        QWidget parent;
        parent.resize(200, 100);
        parent.setToolTip(QStringLiteral("Parent tip"));
        parent.setWhatsThis(parentWhatsThis);
        auto *child = new QWidget(&parent);
        child->setGeometry(10, 10, 50, 50);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // The request goes to the child, which has neither text.
        requestToolTip(child, QPoint(5, 5));
        QCOMPARE(shownToolTip(), shown);
    }

    void noToolTipAnywhere()
    {
        QWidget w;
        w.resize(100, 50);
        w.setWhatsThis(QStringLiteral("Only what's this"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Called directly for its return value: false leaves the event to the toolkit's normal
        // handling. The temporary event lives until the end of the full expression, so the pointer
        // stays valid during the call.
        QVERIFY(!ZToolTipHelper::instance()->eventFilter(
            &w, std::make_unique<QHelpEvent>(QEvent::ToolTip, QPoint(1, 1), w.mapToGlobal(QPoint(1, 1))).get()));
        QVERIFY(!QToolTip::isVisible());
    }

    void shiftShowsWhatsThis()
    {
        QWidget w;
        w.resize(100, 50);
        w.setToolTip(QStringLiteral("Open a file"));
        w.setWhatsThis(QStringLiteral("Opens a file from disk."));
        w.show();
        w.activateWindow();
        // Waits for the window to be active and not merely exposed, because a key press follows.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        KeySpy spy;
        w.installEventFilter(&spy);

        requestToolTip(&w, QPoint(10, 10));
        QVERIFY(QToolTip::isVisible());
        QTest::keyPress(&w, Qt::Key_Shift);
        // The helper keeps the Shift press for itself when it turns the tooltip into what's this.
        QCOMPARE(spy.keys, 0);
        QVERIFY(!QToolTip::isVisible());
        QVERIFY(visibleTopLevel("QWhatsThat"));
        QWhatsThis::hideText();
        QTest::keyRelease(&w, Qt::Key_Shift);
    }

    void shiftWithoutExpandableToolTipPasses_data()
    {
        QTest::addColumn<bool>("showPlainToolTip");
        QTest::newRow("no tooltip") << false;
        QTest::newRow("plain tooltip") << true;
    }
    // The counterpart of shiftShowsWhatsThis(): with no hint on screen Shift belongs to the
    // application, so the widget must receive it.
    void shiftWithoutExpandableToolTipPasses()
    {
        QFETCH(bool, showPlainToolTip);
        QWidget w;
        w.resize(100, 50);
        w.setToolTip(QStringLiteral("Plain"));
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        KeySpy spy;
        w.installEventFilter(&spy);
        if (showPlainToolTip) {
            requestToolTip(&w, QPoint(10, 10));
            QCOMPARE(shownToolTip(), QStringLiteral("Plain"));
        }
        QTest::keyPress(&w, Qt::Key_Shift);
        QCOMPARE(spy.keys, 1);
        QVERIFY(!visibleTopLevel("QWhatsThat"));
        // The key neither opens nor closes anything, so the tooltip is visible exactly if it was
        // before.
        QCOMPARE(QToolTip::isVisible(), showPlainToolTip);
        QTest::keyRelease(&w, Qt::Key_Shift);
    }

    void toolButtonShowsShortcut_data()
    {
        QTest::addColumn<QString>("whatsThis");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("buttonTip");
        QTest::addColumn<bool>("expandableTip");
        // Shortcuts are spelled differently from platform to platform, so the expected text is
        // formed by the toolkit. Where the native form is Ctrl+O, the button's tip becomes "Open
        // document (Ctrl+O)".
        const QString native = QKeySequence(QStringLiteral("Ctrl+O")).toString(QKeySequence::NativeText);
        QTest::newRow("plain") << ""
                               << "Ctrl+O" << QStringLiteral("Open document (%1)").arg(native) << false;
        QTest::newRow("what's this") << "Opens a document from disk."
                                     << "Ctrl+O" << QStringLiteral("Open document (%1)").arg(native) << true;
        // Without a shortcut there must be no empty parentheses either.
        QTest::newRow("no shortcut") << ""
                                     << ""
                                     << "Open document" << false;
    }
    void toolButtonShowsShortcut()
    {
        QFETCH(QString, whatsThis);
        QFETCH(QString, shortcut);
        QFETCH(QString, buttonTip);
        QFETCH(bool, expandableTip);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *action = new QAction(QStringLiteral("&Open..."), &window);
        action->setToolTip(QStringLiteral("Open document"));
        action->setWhatsThis(whatsThis);
        action->setShortcut(QKeySequence(shortcut));
        auto *button = new QToolButton(&window);
        // The button takes its tooltip and what's this text from the action.
        button->setDefaultAction(action);
        layout->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        requestToolTip(button, QPoint(3, 3));
        // The shortcut goes into the button's own tooltip property, and the hint does not: it is
        // only part of what is displayed.
        QCOMPARE(button->toolTip(), buttonTip);
        QCOMPARE(shownToolTip(), expandableTip ? expandable(buttonTip) : buttonTip);
        // asking again does not stack the shortcut
        hideToolTips();
        // The button now carries the extended text. Appending to that again would give the
        // shortcut twice.
        requestToolTip(button, QPoint(3, 3));
        QCOMPARE(button->toolTip(), buttonTip);
    }

    // The consumed column is the expected result of the filter. It can be true with nothing shown,
    // as in the marker row, where the event is taken just to keep the marker off the screen.
    void menuEntries_data()
    {
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("whatsThis");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("consumed");
        // an action's tooltip defaults to its text
        QTest::newRow("tooltip is the text") << ""
                                             << ""
                                             << "" << false;
        // The tooltip only repeats the entry, so the hint appears without it.
        QTest::newRow("text plus what's this") << ""
                                               << "Prints the document." << hintOnly() << true;
        QTest::newRow("own tooltip") << "Send to the printer"
                                     << ""
                                     << "Send to the printer" << true;
        QTest::newRow("own tooltip, what's this says more")
            << "Send to the printer"
            << "Prints the document on paper." << expandable("Send to the printer") << true;
        QTest::newRow("marker") << ZToolTipHelper::whatsThisHintOnly() << ""
                                << "" << true;
    }
    void menuEntries()
    {
        QFETCH(QString, toolTip);
        QFETCH(QString, whatsThis);
        QFETCH(QString, shown);
        QFETCH(bool, consumed);
        QMenu menu;
        menu.addAction(QStringLiteral("First"));
        QAction *action = menu.addAction(QStringLiteral("&Print..."));
        // An empty column leaves the action its default tooltip, derived from its text
        // "&Print...".
        if (!toolTip.isEmpty()) {
            action->setToolTip(toolTip);
        }
        action->setWhatsThis(whatsThis);
        menu.popup(QPoint(20, 20));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QRect rect = menu.actionGeometry(action);
        // Built by hand for a direct call to the filter, whose result is the point here.
        QHelpEvent event(QEvent::ToolTip, rect.center(), menu.mapToGlobal(rect.center()));
        QCOMPARE(ZToolTipHelper::instance()->eventFilter(&menu, &event), consumed);
        QCOMPARE(shownToolTip(), shown);
        if (!shown.isEmpty()) {
            // beside the entry rather than over the entries below the pointer
            QWidget *tip = visibleTopLevel("QTipLabel");
            QVERIFY(tip);
            // The left edge of the tooltip has to be at or beyond the right edge of the entry.
            // With the menu at x = 20 and an entry 100 wide, that is 120 or more.
            QVERIFY2(tip->x() >= menu.mapToGlobal(QPoint(rect.width(), 0)).x(), qPrintable(QString::number(tip->x())));
        }
        menu.close();
    }

    // An entry that opens a submenu gets no tooltip, even with texts that would otherwise give an
    // expandable one.
    void menuEntryWithSubmenu()
    {
        QMenu menu;
        QMenu *sub = menu.addMenu(QStringLiteral("Recent"));
        QAction *entry = sub->menuAction();
        entry->setToolTip(QStringLiteral("Recently opened"));
        entry->setWhatsThis(QStringLiteral("Files you opened lately."));
        QMenu *emptySub = menu.addMenu(QStringLiteral("Empty"));
        emptySub->menuAction()->setToolTip(QStringLiteral("Nothing in here"));
        // This single entry is what makes the first submenu count as one. The other stays empty on
        // purpose.
        sub->addAction(QStringLiteral("a.txt"));
        menu.popup(QPoint(20, 20));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));

        QRect rect = menu.actionGeometry(entry);
        QHelpEvent event(QEvent::ToolTip, rect.center(), menu.mapToGlobal(rect.center()));
        QVERIFY(!ZToolTipHelper::instance()->eventFilter(&menu, &event));
        QVERIFY(!QToolTip::isVisible());

        // an empty submenu is just an entry
        rect = menu.actionGeometry(emptySub->menuAction());
        QHelpEvent second(QEvent::ToolTip, rect.center(), menu.mapToGlobal(rect.center()));
        QVERIFY(ZToolTipHelper::instance()->eventFilter(&menu, &second));
        QCOMPARE(shownToolTip(), QStringLiteral("Nothing in here"));
        menu.close();
    }

    void shiftInMenuShowsEntryWhatsThis()
    {
        QMenu menu;
        QAction *action = menu.addAction(QStringLiteral("Print"));
        action->setToolTip(QStringLiteral("Send to the printer"));
        action->setWhatsThis(QStringLiteral("Prints the document on paper."));
        menu.popup(QPoint(20, 20));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QRect rect = menu.actionGeometry(action);
        QHelpEvent event(QEvent::ToolTip, rect.center(), menu.mapToGlobal(rect.center()));
        // The tooltip has to be up first, since the Shift press below acts on the one being shown.
        QCoreApplication::sendEvent(&menu, &event);
        QCOMPARE(shownToolTip(), expandable(QStringLiteral("Send to the printer")));

        QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(ZToolTipHelper::instance()->eventFilter(&menu, &shift));
        QVERIFY(!QToolTip::isVisible());
        QVERIFY(visibleTopLevel("QWhatsThat"));
        // what's this belongs to a stand-in for the entry, gone with the menu
        QWidget *placeholder = nullptr;
        for (QWidget *w : menu.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->geometry() == rect) {
                placeholder = w;
            }
        }
        QVERIFY(placeholder);
        // Becomes null when the widget is deleted, so the deletion can be observed without
        // touching freed memory.
        QPointer<QWidget> guard(placeholder);
        QWhatsThis::hideText();
        menu.close();
        // Retried while events are processed, because the deletion need not happen within close().
        QTRY_VERIFY(!guard);
    }

    // Uses the real pointer and the toolkit's own delay instead of sending events, since the
    // helper has to notice by itself that the submenu closed over a resting pointer.
    void toolTipReturnsWhenSubmenuCloses()
    {
        QMenu menu;
        QAction *print = menu.addAction(QStringLiteral("Print"));
        print->setToolTip(QStringLiteral("Send to the printer"));
        QMenu *sub = menu.addMenu(QStringLiteral("More"));
        sub->addAction(QStringLiteral("Other"));
        menu.popup(QPoint(20, 20));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QPoint over = menu.mapToGlobal(menu.actionGeometry(print).center());
        // the resting pointer shows the tooltip once; it is gone when the submenu opens
        QCursor::setPos(over);
        QTRY_COMPARE(shownToolTip(), QStringLiteral("Send to the printer"));
        hideToolTips();
        sub->popup(menu.mapToGlobal(menu.actionGeometry(sub->menuAction()).topRight()));
        QVERIFY(QTest::qWaitForWindowExposed(sub));
        // Waits 100 ms longer than the style's tooltip delay, so 800 ms for a delay of 700. A
        // tooltip due while the submenu is open would have appeared by then.
        QTest::qWait(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) + 100);
        QVERIFY(!QToolTip::isVisible());
        sub->hide();
        // Nothing has moved the pointer, so the tooltip comes back only because the submenu
        // closed.
        QTRY_COMPARE(shownToolTip(), QStringLiteral("Send to the printer"));
        hideToolTips();

        // moving the pointer meanwhile shows nothing
        sub->popup(menu.mapToGlobal(menu.actionGeometry(sub->menuAction()).topRight()));
        QVERIFY(QTest::qWaitForWindowExposed(sub));
        sub->hide();
        // Moved right after the submenu closes and before the delay is over, to a point far from
        // the menu at (20, 20). A tooltip already scheduled has to be dropped.
        QCursor::setPos(QPoint(700, 550));
        QTest::qWait(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) + 100);
        QVERIFY(!QToolTip::isVisible());
        menu.close();
    }

    void whatsThisLinksOpen()
    {
        // Receives links with this scheme, so that the test can see which one was opened without
        // starting another program.
        ZVelmTest::UrlCatcher receiver({QStringLiteral("zvelmtest")});
        QWidget w;
        QWhatsThisClickedEvent event(QStringLiteral("zvelmtest://help/page"));
        // Cleared first, so that the accepted flag afterwards comes from the helper.
        event.ignore();
        QVERIFY(ZToolTipHelper::instance()->eventFilter(&w, &event));
        QVERIFY(event.isAccepted());
        QCOMPARE(receiver.urls, QList<QUrl>{QUrl(QStringLiteral("zvelmtest://help/page"))});
    }
};

ZVELM_TEST_MAIN(ToolTipHelperTest)
#include "tst_ztooltiphelper.moc"

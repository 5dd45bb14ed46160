// The builder on its own: containers and custom elements made from single elements.
#include "zvelmtest.h"

#include <zauthorized.h>
#include <zconfiggroup.h>
#include <zmainwindow.h>
#include <ztoolbar.h>
#include <zvelmbuilder.h>
#include <zvelmwindow.h>

#include <QDomDocument>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTextCodec>
#include <QToolBar>
#include <QWidgetAction>

namespace
{
// Parses xml into the caller's document and returns its root. setContent() replaces what the
// document held before, so one QDomDocument serves several calls in a row as long as the earlier
// element is no longer needed.
QDomElement element(QDomDocument &doc, const QString &xml)
{
    QString error;
    const bool ok = doc.setContent(xml, &error);
    // Malformed XML does not stop the test here: the error is logged and the caller gets whatever
    // root the document has, normally a null element, so a later comparison fails and this warning
    // tells why.
    if (!ok) {
        qWarning() << "bad fixture" << error;
    }
    return doc.documentElement();
}

// Flattens a widget's actions, in order, into one list that can be compared as a whole. The
// separator check comes first, so a section title, which is a separator with text, would also show
// up as "|" and lose its text.
QStringList actionTexts(QWidget *w)
{
    QStringList texts;
    const auto actions = w->actions();
    for (QAction *a : actions) {
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    }
    return texts;
}

// The actions are labelled "0" to count - 1, so a label tells the position an action had before
// the builder inserted something: after an insertion at 1, three actions read "0", new, "1", "2".
// The menu belongs to parent.
QMenu *menuWith(QWidget *parent, int count)
{
    auto *menu = new QMenu(parent);
    for (int i = 0; i < count; ++i) {
        menu->addAction(QString::number(i));
    }
    return menu;
}
} // namespace

class VelmBuilderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so actions and bars
    // left in the window by one row can't shift the positions or counts expected by the next.
    void init()
    {
        m_window = new ZMainWindow;
        m_builder.reset(new ZVelmBuilder(m_window));
    }
    void cleanup()
    {
        // The builder was made with a pointer to the window, so it goes first, while that pointer
        // is still valid. m_window itself dangles after the delete until the next init() assigns
        // it again.
        m_builder.reset();
        delete m_window;
    }

    void tagLists()
    {
        // Both lists are compared with their order, and the tags are lower case. The fixtures
        // below write MenuBar or Separator and are still recognised, so the builder matches
        // element names without regard to case.
        QCOMPARE(m_builder->containerTags(),
            QStringList({QStringLiteral("menu"), QStringLiteral("toolbar"), QStringLiteral("mainwindow"),
                QStringLiteral("menubar"), QStringLiteral("statusbar")}));
        QCOMPARE(m_builder->customTags(),
            QStringList({QStringLiteral("separator"), QStringLiteral("spacer"), QStringLiteral("tearoffhandle"),
                QStringLiteral("title")}));
        QCOMPARE(m_builder->widget(), m_window);
    }

    // The builder declines an element by returning null. The first two rows do so through the
    // deleted attribute, whose value counts in mixed and in upper case; the last one has a tag
    // that is in neither list.
    void declinedContainers_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("deleted menu, capital T") << "<Menu name='file' deleted='True'><text>File</text></Menu>";
        QTest::newRow("deleted toolbar, capitals") << "<ToolBar name='main' deleted='TRUE'/>";
        QTest::newRow("unknown container") << "<Frame name='x'/>";
    }
    void declinedContainers()
    {
        QFETCH(QString, xml);
        QDomDocument doc;
        auto *bar = m_window->menuBar();
        // The out parameter starts as a real action, so a builder that returns early without
        // clearing it is caught. That same action is already in the bar, which is why a count of 1
        // below means that nothing was inserted.
        QAction *representing = bar->addAction(QStringLiteral("stale"));
        QCOMPARE(m_builder->createContainer(bar, -1, element(doc, xml), representing), nullptr);
        QCOMPARE(representing, nullptr);
        QCOMPARE(bar->actions().count(), 1);
    }

    // Inside a main window these three elements create nothing of their own: the builder hands out
    // the window and the bars the window itself returns. None of them is shown through an action
    // in a parent, so representing stays null.
    void mainWindowAndBars()
    {
        QDomDocument doc;
        QAction *representing = nullptr;
        QCOMPARE(m_builder->createContainer(nullptr, -1, element(doc, QStringLiteral("<MainWindow/>")), representing),
            m_window);
        QWidget *bar
            = m_builder->createContainer(nullptr, -1, element(doc, QStringLiteral("<MenuBar/>")), representing);
        QCOMPARE(bar, m_window->menuBar());
        // The window is not shown here, so isVisible() would be false for the bar in any case.
        // isHidden() looks at the bar's own state and not at its parents', which makes it the
        // check that works.
        QVERIFY(!bar->isHidden());
        QWidget *status
            = m_builder->createContainer(nullptr, -1, element(doc, QStringLiteral("<StatusBar/>")), representing);
        QCOMPARE(status, m_window->statusBar());
        QCOMPARE(representing, nullptr);
    }

    // With a plain widget there is no main window to return, so that element is declined. The bars
    // are still made, as children of the builder's widget even though the parent passed in is
    // null.
    void barsOutsideMainWindow()
    {
        QWidget plain;
        ZVelmBuilder builder(&plain);
        QDomDocument doc;
        QAction *representing = nullptr;
        QCOMPARE(
            builder.createContainer(nullptr, -1, element(doc, QStringLiteral("<MainWindow/>")), representing), nullptr);
        auto *bar = qobject_cast<QMenuBar *>(
            builder.createContainer(nullptr, -1, element(doc, QStringLiteral("<MenuBar/>")), representing));
        QVERIFY(bar);
        QCOMPARE(bar->parent(), &plain);
        // QPointer turns null when the object is destroyed. The check right after
        // removeContainer() runs without returning to the event loop, so the bar has to be deleted
        // at once and not through deleteLater().
        QPointer<QStatusBar> status = qobject_cast<QStatusBar *>(
            builder.createContainer(nullptr, -1, element(doc, QStringLiteral("<StatusBar/>")), representing));
        QVERIFY(status);
        QCOMPARE(status->parent(), &plain);
        // outside a main window the status bar is not reused, so removal deletes it
        QDomElement e;
        builder.removeContainer(status, nullptr, e, nullptr);
        QVERIFY(!status);
    }

    // The index is the position in front of which the menu goes. With three actions, 1 gives "0",
    // "&Sub", "1", "2", while -1 and 7 are outside the list and append. Here 0 is a real position
    // and puts the menu first.
    void menuPlacement_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("append with -1") << -1 << QStringList({"0", "1", "2", "&Sub"});
        QTest::newRow("0 inserts first") << 0 << QStringList({"&Sub", "0", "1", "2"});
        QTest::newRow("1 before second") << 1 << QStringList({"0", "&Sub", "1", "2"});
        QTest::newRow("past the end appends") << 7 << QStringList({"0", "1", "2", "&Sub"});
    }
    void menuPlacement()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        QMenu *outer = menuWith(m_window, 3);
        QDomDocument doc;
        QAction *representing = nullptr;
        auto *menu = qobject_cast<QMenu *>(m_builder->createContainer(outer, index,
            element(doc, QStringLiteral("<Menu name='sub' icon='document-new'><text>&amp;Sub</text></Menu>")),
            representing));
        QVERIFY(menu);
        // The name attribute ends up as the object name of the menu and of its action. Both are
        // checked because a caller may hold either one: the menu as return value, the action
        // through representing.
        QCOMPARE(menu->objectName(), QStringLiteral("sub"));
        // never the Qt child of another menu, so deleting the outer menu leaves it alone
        QCOMPARE(menu->parent(), m_window);
        // The action handed back is the menu's own menuAction(), the entry that was inserted into
        // the outer menu. removeContainer() takes it back later to clear that entry, as
        // removingContainers() shows.
        QCOMPARE(representing, menu->menuAction());
        QCOMPARE(representing->objectName(), QStringLiteral("sub"));
        QCOMPARE(actionTexts(outer), expected);
    }

    // The title comes from a child element spelled "text" or, failing that, "Text". Unlike the
    // container tags these names are case sensitive, so "TEXT" does not count. A missing or empty
    // title becomes "No text".
    void menuTitles_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("title");
        QTest::newRow("text") << "<Menu name='m'><text>&amp;Edit</text></Menu>"
                              << "&Edit";
        QTest::newRow("Text") << "<Menu name='m'><Text>Tools</Text></Menu>"
                              << "Tools";
        // The "Text" element stands first in this document and still loses, so the spelling
        // decides and not the order of the children.
        QTest::newRow("text wins over Text") << "<Menu name='m'><Text>B</Text><text>A</text></Menu>"
                                             << "A";
        QTest::newRow("TEXT is not a title") << "<Menu name='m'><TEXT>Ignored</TEXT></Menu>"
                                             << "No text";
        QTest::newRow("empty") << "<Menu name='m'><text></text></Menu>"
                               << "No text";
        QTest::newRow("with context") << "<Menu name='m'><text context='@title:menu'>Go</text></Menu>"
                                      << "Go";
    }
    void menuTitles()
    {
        QFETCH(QString, xml);
        QFETCH(QString, title);
        QDomDocument doc;
        QAction *representing = nullptr;
        // The menu bar is passed as parent because the title is read through the representing
        // action, which a menu created without a parent does not get.
        QWidget *menu = m_builder->createContainer(m_window->menuBar(), -1, element(doc, xml), representing);
        QVERIFY(menu);
        QCOMPARE(representing->text(), title);
    }

    // Titles reach the catalog lookup as UTF-8 whatever the locale's encoding.
    void titlesUnderANonUtf8Locale_data()
    {
        // The first letter is U+00DC, two bytes in UTF-8 (C3 9C) but one in ISO-8859-1 (DC). If
        // UTF-8 bytes were read back with the locale's codec, the four-character title would come
        // out with five characters, so the comparison shows a wrong conversion on either path.
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("section");
        QTest::newRow("menu title") << QStringLiteral("<Menu name='m'><text>Über</text></Menu>") << false;
        QTest::newRow("section title") << QStringLiteral("<title>Über</title>") << true;
    }
    void titlesUnderANonUtf8Locale()
    {
        QFETCH(QString, xml);
        QFETCH(bool, section);
        // The locale codec is global to the process. It is put back before the first check,
        // because a failing QVERIFY or QCOMPARE returns from the function at once and would leave
        // later tests running with ISO-8859-1.
        QTextCodec *previous = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        QDomDocument doc;
        QAction *action = nullptr;
        // The two kinds of title take different ways through the builder: a section is a custom
        // element whose action is the return value, a menu is a container whose action arrives
        // through the out parameter. Both end in the same variable for the checks.
        if (section) {
            QMenu *menu = menuWith(m_window, 1);
            action = m_builder->createCustomElement(menu, -1, element(doc, xml));
        } else {
            m_builder->createContainer(m_window->menuBar(), -1, element(doc, xml), action);
        }
        QTextCodec::setCodecForLocale(previous);
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Über"));
    }

    // A menu whose name has the value "false" in the restrictions is declined like an unknown
    // element: null is returned and no entry is left in the bar. The name 'open' has no such entry
    // and is built.
    void refusedMenuName()
    {
        ZConfigGroup restrictions(ZSharedConfig::openConfig(), QStringLiteral("Action Restrictions"));
        restrictions.writeEntry(QStringLiteral("secret"), QStringLiteral("false"));
        // The entry is written out before the reload, so that the reload finds it, and both have
        // to happen before the builder is asked for the menu.
        restrictions.sync();
        ZAuthorized::reloadRestrictions();
        QDomDocument doc;
        QAction *representing = nullptr;
        QMenuBar *bar = m_window->menuBar();
        QCOMPARE(
            m_builder->createContainer(bar, -1, element(doc, QStringLiteral("<Menu name='secret'/>")), representing),
            nullptr);
        QVERIFY(bar->actions().isEmpty());
        QVERIFY(m_builder->createContainer(bar, -1, element(doc, QStringLiteral("<Menu name='open'/>")), representing));
        // The configuration outlives this test, so the entry is removed and the restrictions are
        // loaded again; otherwise later tests would run with 'secret' still refused.
        restrictions.deleteEntry(QStringLiteral("secret"));
        restrictions.sync();
        ZAuthorized::reloadRestrictions();
    }

    // Without a parent there is no menu or bar to insert into, so no representing action comes
    // back and the text element is left unused. The menu still becomes a child of the window,
    // which deletes it in the end.
    void topLevelMenuHasNoTitle()
    {
        QDomDocument doc;
        QAction *representing = nullptr;
        auto *menu = qobject_cast<QMenu *>(m_builder->createContainer(
            nullptr, -1, element(doc, QStringLiteral("<Menu name='popup'><text>Popup</text></Menu>")), representing));
        QVERIFY(menu);
        QCOMPARE(menu->parent(), m_window);
        QCOMPARE(representing, nullptr);
        QVERIFY(menu->title().isEmpty());
    }

    // A toolbar with the requested name that already exists in the window is returned as it is,
    // even though the builder did not make it. Another name gives a new toolbar that is attached
    // to the same main window.
    void toolBarsAreReusedByName()
    {
        auto *existing = new ZToolBar(QStringLiteral("extra"), m_window, false);
        QDomDocument doc;
        QAction *representing = nullptr;
        QCOMPARE(m_builder->createContainer(
                     nullptr, -1, element(doc, QStringLiteral("<ToolBar name='extra'/>")), representing),
            existing);
        auto *fresh = qobject_cast<ZToolBar *>(m_builder->createContainer(
            nullptr, -1, element(doc, QStringLiteral("<ToolBar name='other'/>")), representing));
        QVERIFY(fresh);
        QVERIFY(fresh != existing);
        QCOMPARE(fresh->objectName(), QStringLiteral("other"));
        QCOMPARE(fresh->mainWindow(), m_window);
    }

    void removingToolBarSavesStateFirst()
    {
        QDomDocument doc;
        // The element has to be a named variable, since removeContainer() takes it by reference
        // and writes the toolbar's state into it. The check after creation makes sure that noMerge
        // comes from the removal and was not there before.
        QDomElement e = element(doc, QStringLiteral("<ToolBar name='mainToolBar'/>"));
        QAction *representing = nullptr;
        QPointer<QWidget> toolBar = m_builder->createContainer(nullptr, -1, e, representing);
        QVERIFY(toolBar);
        QVERIFY(!e.hasAttribute(QStringLiteral("noMerge")));
        m_builder->removeContainer(toolBar, nullptr, e, nullptr);
        QCOMPARE(e.attribute(QStringLiteral("noMerge")), QStringLiteral("1"));
        QVERIFY(e.hasAttribute(QStringLiteral("position")));
        QVERIFY(!toolBar); // inside a main window it goes
    }

    // The counterpart of the previous test: without a main window the removed toolbar is emptied
    // and hidden but survives, and the position saved in its element is "none".
    void toolBarOutsideMainWindowStaysForReuse()
    {
        QWidget plain;
        ZVelmBuilder builder(&plain);
        QDomDocument doc;
        QDomElement e = element(doc, QStringLiteral("<ToolBar name='loose'/>"));
        QAction *representing = nullptr;
        QPointer<ZToolBar> toolBar = qobject_cast<ZToolBar *>(builder.createContainer(nullptr, -1, e, representing));
        QVERIFY(toolBar);
        // The toolbar needs some content, otherwise the later check for an empty one would pass
        // without the removal having cleared anything.
        toolBar->addAction(QStringLiteral("a"));
        builder.removeContainer(toolBar, nullptr, e, nullptr);
        QVERIFY(toolBar);
        QVERIFY(toolBar->isHidden());
        QVERIFY(toolBar->actions().isEmpty());
        QCOMPARE(e.attribute(QStringLiteral("position")), QStringLiteral("none"));
    }

    void removingContainers()
    {
        QDomDocument doc;
        QDomElement e;
        QAction *representing = nullptr;
        QMenuBar *bar = m_window->menuBar();
        QPointer<QWidget> menu
            = m_builder->createContainer(bar, -1, element(doc, QStringLiteral("<Menu name='file'/>")), representing);
        QCOMPARE(bar->actions().count(), 1);
        // Passing the representing action lets the builder take the menu's entry out of the bar as
        // well as delete the menu. The element is null here, as this removal has no toolbar state
        // to store.
        m_builder->removeContainer(menu, bar, e, representing);
        QVERIFY(!menu);
        QVERIFY(bar->actions().isEmpty());

        // bars of a main window are hidden and reused, never deleted
        m_builder->removeContainer(bar, nullptr, e, nullptr);
        QVERIFY(bar->isHidden());
        QStatusBar *status = m_window->statusBar();
        // Shown explicitly first, so that the hidden state checked below is the work of
        // removeContainer(). Getting the same pointer from statusBar() afterwards shows that the
        // bar was kept and not replaced.
        status->show();
        m_builder->removeContainer(status, nullptr, e, nullptr);
        QVERIFY(status->isHidden());
        QCOMPARE(m_window->statusBar(), status);
    }

    void unknownContainerIsLeftInPlace()
    {
        QPointer<QLabel> label = new QLabel(m_window);
        QDomElement e;
        // The expected message has to be announced before the call that prints it, and Qt Test
        // fails the function if it does not arrive. The text carries the class name of the widget.
        QTest::ignoreMessage(QtWarningMsg, "Unhandled container to remove : QLabel");
        m_builder->removeContainer(label, nullptr, e, nullptr);
        QVERIFY(label);
    }

    // With three actions, only 1 and 2 are insert positions: 2 gives "0", "1", "|", "2". Zero,
    // negative values and the count itself append.
    void separatorPositions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        // 0 appends, unlike createContainer: custom elements follow something
        QTest::newRow("0 appends") << 0 << QStringList({"0", "1", "2", "|"});
        QTest::newRow("1 before second") << 1 << QStringList({"0", "|", "1", "2"});
        QTest::newRow("2 before third") << 2 << QStringList({"0", "1", "|", "2"});
        QTest::newRow("at count appends") << 3 << QStringList({"0", "1", "2", "|"});
        QTest::newRow("negative appends") << -1 << QStringList({"0", "1", "2", "|"});
    }
    void separatorPositions()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        QMenu *menu = menuWith(m_window, 3);
        QDomDocument doc;
        QAction *separator = m_builder->createCustomElement(menu, index, element(doc, QStringLiteral("<Separator/>")));
        QVERIFY(separator && separator->isSeparator());
        QCOMPARE(actionTexts(menu), expected);
    }

    // The kind names the group of checks to run. The same element differs by container: a
    // separator is real in a ZToolBar but a placeholder in a plain QToolBar, a spacer works in
    // both of those but not in a menu, and a title needs a menu.
    void customElementKinds_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("kind");
        QTest::newRow("separator in menu bar") << "menubar"
                                               << "<Separator/>"
                                               << "separator";
        QTest::newRow("separator in toolbar") << "toolbar"
                                              << "<Separator/>"
                                              << "separator";
        QTest::newRow("separator in plain toolbar") << "qtoolbar"
                                                    << "<Separator/>"
                                                    << "placeholder";
        QTest::newRow("spacer in toolbar") << "toolbar"
                                           << "<Spacer/>"
                                           << "spacer";
        QTest::newRow("spacer in plain toolbar") << "qtoolbar"
                                                 << "<spacer/>"
                                                 << "spacer";
        QTest::newRow("spacer in menu") << "menu"
                                        << "<Spacer/>"
                                        << "placeholder";
        QTest::newRow("title in menu") << "menu"
                                       << "<title>Section</title>"
                                       << "section";
        QTest::newRow("empty title in menu") << "menu"
                                             << "<title/>"
                                             << "section";
        QTest::newRow("title in toolbar") << "toolbar"
                                          << "<title>Section</title>"
                                          << "placeholder";
        QTest::newRow("tear-off handle") << "menu"
                                         << "<tearoffhandle/>"
                                         << "tearoff";
        QTest::newRow("unknown element") << "menu"
                                         << "<Gadget/>"
                                         << "placeholder";
    }
    void customElementKinds()
    {
        QFETCH(QString, container);
        QFETCH(QString, xml);
        QFETCH(QString, kind);
        QWidget *parent = nullptr;
        if (container == QLatin1String("menubar")) {
            parent = m_window->menuBar();
        } else if (container == QLatin1String("toolbar")) {
            parent = new ZToolBar(QStringLiteral("t"), m_window, false);
        } else if (container == QLatin1String("qtoolbar")) {
            parent = new QToolBar(m_window);
        } else {
            parent = new QMenu(m_window);
        }
        // One action is put in beforehand, so a count of 2 afterwards means exactly one new
        // action, and comparing it with the last one shows that -1 appended it.
        parent->addAction(new QAction(QStringLiteral("first"), parent));
        QDomDocument doc;
        QAction *action = m_builder->createCustomElement(parent, -1, element(doc, xml));
        QVERIFY(action);
        // every custom element is exactly one action in its container
        QCOMPARE(parent->actions().count(), 2);
        QCOMPARE(parent->actions().last(), action);
        if (kind == QLatin1String("separator")) {
            QVERIFY(action->isSeparator());
        } else if (kind == QLatin1String("placeholder") || kind == QLatin1String("tearoff")) {
            // An element that the container can't show still yields an action, invisible and owned
            // by the container, so it takes up one position like the others. A tear-off handle is
            // such a placeholder too, plus a switch set on the menu.
            QVERIFY(!action->isVisible());
            QVERIFY(!qobject_cast<QWidgetAction *>(action));
            QCOMPARE(action->parent(), parent);
            if (kind == QLatin1String("tearoff")) {
                QVERIFY(static_cast<QMenu *>(parent)->isTearOffEnabled());
            }
        } else if (kind == QLatin1String("spacer")) {
            auto *widgetAction = qobject_cast<QWidgetAction *>(action);
            QVERIFY(widgetAction);
            // The spacer's size policy is on the widget the toolbar made for the action, not on
            // the action itself, so it has to be fetched through the toolbar.
            QWidget *spacer = static_cast<QToolBar *>(parent)->widgetForAction(action);
            QVERIFY(spacer);
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
            QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
        } else if (kind == QLatin1String("section")) {
            QVERIFY(action->isSeparator());
            // An empty title element still makes a section and falls back to "No text", the same
            // text that untitled menus get.
            QCOMPARE(action->text(),
                xml.contains(QLatin1String("Section")) ? QStringLiteral("Section") : QStringLiteral("No text"));
        }
    }

    // finalizeGUI() has to apply the window's saved settings again. The saved state disables the
    // status bar; show() then contradicts it on purpose, and the bar must be hidden once more
    // afterwards.
    void finalizeAppliesTheWindowSettings()
    {
        ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("FinalizeTest"));
        group.writeEntry(QStringLiteral("StatusBar"), QStringLiteral("Disabled"));
        ZVelmWindow window;
        // The status bar is fetched before the settings are applied, so that it exists when they
        // are and can be hidden by them.
        QStatusBar *status = window.statusBar();
        window.setAutoSaveSettings(QStringLiteral("FinalizeTest"), false);
        QVERIFY(status->isHidden());
        status->show();
        ZVelmBuilder builder(&window);
        builder.finalizeGUI(nullptr);
        QVERIFY(status->isHidden());

        // any other widget: nothing to finalize
        m_window->statusBar()->show();
        m_builder->finalizeGUI(nullptr);
        QVERIFY(!m_window->statusBar()->isHidden());
        window.resetAutoSaveSettings();
    }

    // Removal takes the action out of the menu, leaving the two original ones, but does not delete
    // it. The caller still holds a valid pointer, and the action lives on until its owner goes.
    void removeCustomElementKeepsTheAction()
    {
        QMenu *menu = menuWith(m_window, 2);
        QDomDocument doc;
        QPointer<QAction> separator
            = m_builder->createCustomElement(menu, -1, element(doc, QStringLiteral("<Separator/>")));
        m_builder->removeCustomElement(menu, separator);
        QVERIFY(separator);
        QCOMPARE(menu->actions().count(), 2);
    }

private:
    // Created in init() and deleted by hand in cleanup(), so that it outlives m_builder, which
    // works on it.
    ZMainWindow *m_window = nullptr;
    std::unique_ptr<ZVelmBuilder> m_builder;
};

ZVELM_TEST_MAIN(VelmBuilderTest)
#include "tst_velmbuilder.moc"

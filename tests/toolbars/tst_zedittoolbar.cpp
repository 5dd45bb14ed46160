// The toolbar editor: which toolbars it lists, how it shows them as two lists,
// the document edits of every operation, saving, and the dialog around it.
#include "zvelmtest.h"
#include "editorlists.h"

#include "zedittoolbar_p.h"
#include "zseparator.h"

#include <zactioncollection.h>
#include <zedittoolbar.h>
#include <zmessagebox.h>
#include <zmessagebox_p.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

using VeskoPrivate::IconTextEditDialog;
using namespace EditorLists;
using VeskoPrivate::ToolBarItem;
using VeskoPrivate::ToolBarListWidget;
using VeskoPrivate::XmlData;
using VeskoPrivate::ZEditToolBarWidget;

namespace
{
QString docPath(const QString &name)
{
    return ZVelmTest::sandboxRoot() + QStringLiteral("/docs/") + name;
}

// Both values go into one arg() call, which substitutes in a single pass, so a "%1" or "%2" inside
// the body would stay as it is.
QString wrap(const QString &body, const QString &name = QStringLiteral("app"))
{
    return QStringLiteral("<!DOCTYPE gui>\n<gui name=\"%1\" version=\"2\">\n%2\n</gui>\n").arg(name, body);
}

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// "Action:a Separator:separator_0 ..." of the element's children
QString childTags(const QDomElement &toolBar)
{
    QStringList parts;
    for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The text element holds the toolbar's title and is not an item, so it is left out
        // whatever the case of its tag.
        if (e.tagName().compare(QLatin1String("text"), Qt::CaseInsensitive) == 0) {
            continue;
        }
        parts << e.tagName() + QLatin1Char(':') + e.attribute(QStringLiteral("name"));
    }
    return parts.join(QLatin1Char(' '));
}

// Drops the record of @p item into @p target at @p row the way a drag does.
bool dropItem(ToolBarListWidget *source, ToolBarItem *item, ToolBarListWidget *target, int row)
{
    const QModelIndex index = source->model()->index(source->row(item), 0);
    // The caller owns what mimeData() returns, hence the smart pointer. A null result is reported
    // as a failed drop.
    std::unique_ptr<QMimeData> data(source->model()->mimeData({index}));
    if (!data) {
        return false;
    }
    // The invalid parent index stands for the list itself, and a row of -1 means the drop did not
    // hit a row, which the list takes as its end.
    return target->model()->dropMimeData(data.get(), Qt::MoveAction, row, 0, QModelIndex());
}

// An action collection with actions a, b, c and d (texts "Alpha" … "Delta").
struct Actions
{
    Actions()
        : collection(new ZActionCollection(static_cast<QObject *>(nullptr)))
    {
        // The actions are added in the order d, a, c, b, so a list that merely kept insertion
        // order would fail the sorting checks. The accelerator marker sits inside "B&ravo" to show
        // that it is removed anywhere in the text.
        const QStringList texts = {
            QStringLiteral("&Delta"), QStringLiteral("&Alpha"), QStringLiteral("&Charlie"), QStringLiteral("B&ravo")};
        const QStringList names = {QStringLiteral("d"), QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b")};
        for (int i = 0; i < names.size(); ++i) {
            QAction *action = collection->addAction(names.at(i));
            action->setText(texts.at(i));
            action->setToolTip(texts.at(i) + QStringLiteral(" tip"));
        }
        // Only "c" has an icon text that differs from its text, so seeing "Char" proves that the
        // list shows the icon text. The low priority of "b" is what textHiddenFlag looks for.
        collection->action(QStringLiteral("c"))->setIconText(QStringLiteral("Char"));
        collection->action(QStringLiteral("b"))->setPriority(QAction::LowPriority);
    }
    // The collection is created without a parent, so this pointer is its sole owner.
    std::unique_ptr<ZActionCollection> collection;
};

// An editor in collection mode on a document file.
struct Editor
{
    // The document is written to disk before load() reads it, so each test starts from exactly the
    // given body. Tests that use the default file name overwrite the same edit.rc.
    explicit Editor(
        const QString &body, const QString &defaultToolBar = QString(), const QString &file = QStringLiteral("edit.rc"))
        : path(docPath(file))
    {
        ZVelmTest::writeFile(path, wrap(body).toUtf8());
        widget.reset(new ZEditToolBarWidget(actions.collection.get()));
        widget->load(path, false, defaultToolBar);
    }
    QDomElement toolBar() const { return widget->currentToolBarElement(); }
    // In collection mode entry 0 is the document loaded from the file and the one edits go to.
    // Entry 1 is the merged one, as saveCollectionMode checks.
    const XmlData &local() const { return widget->entries().at(0); }

    // Declared before the widget on purpose: members are destroyed in reverse order, so the widget
    // goes first while the action collection it was given still exists.
    Actions actions;
    QString path;
    std::unique_ptr<ZEditToolBarWidget> widget;
};

// One toolbar with a title, two unnamed separators and an unnamed spacer. Loading has to number
// those three, which lets tests tell a change in memory from a change in the file.
const QString standardToolBar
    = QStringLiteral("<ToolBar name=\"mainToolBar\"><text>Main</text>"
                     "<Action name=\"a\"/><Separator/><Action name=\"b\"/><Separator/><Spacer/></ToolBar>");

// A client of a factory with its own document and actions.
class Client : public ZVelmClient
{
public:
    // The order matters: the component name comes first, then the document is put where installed
    // documents are looked up, then the actions are added, and setXMLFile() comes last, when the
    // file it names exists.
    Client(const QString &component, const QString &body)
    {
        setComponentName(component, component);
        ZVelmTest::writeFile(ZVelmTest::sandboxRoot() + QStringLiteral("/usr/share/zvelm5/") + component
                + QLatin1Char('/') + component + QStringLiteral("ui.rc"),
            wrap(body, component).toUtf8());
        // Action names carry the component as a prefix, for example shell_a and part_a, so two
        // clients in one factory do not share names. A body passed in has to use the prefixed
        // form.
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")}) {
            actionCollection()->addAction(component + QLatin1Char('_') + name)->setText(name);
        }
        setXMLFile(component + QStringLiteral("ui.rc"));
    }
};
} // namespace

// Most tests build an Editor, act on its widget and then compare three things: the document, the
// refilled lists and the modified flag. The later ones drive ZEditToolBar and check its buttons,
// signals and files. Editors without a factory work on a single document, while factoryMode covers
// several clients.
class EditToolBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and every data row. The message box hook and the default
    // toolbar are process-wide, and a hook may refer to locals of the finished test, so both are
    // reset even when a test failed early.
    void cleanup()
    {
        VeskoPrivate::setMessageBoxHook({});
        ZEditToolBar::setGlobalDefaultToolBar(nullptr);
        // topLevelWidgets() also lists hidden windows, so a leaked dialog is caught. The retrying
        // check processes events, which gives deferred deletions time to finish.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void listedToolBars_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("defaultToolBar");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("current");

        QTest::newRow("noEdit and menu bar toolbars skipped")
            << QStringLiteral("<MenuBar><ToolBar name=\"inmenu\"/></MenuBar>"
                              "<ToolBar name=\"fixed\" noEdit=\"true\"/><ToolBar name=\"free\"/>")
            << QString() << QStringList{QStringLiteral("free")} << 0;
        // The comparison with "true" is case-sensitive, so "TRUE" does not lock the toolbar. The
        // default is matched by the name "two" although the combo box shows the title "Second",
        // which gives index 1.
        QTest::newRow("noEdit other than true is editable")
            << QStringLiteral(
                   "<ToolBar name=\"one\" noEdit=\"TRUE\"/><ToolBar name=\"two\"><text>Second</text></ToolBar>")
            << QStringLiteral("two") << QStringList{QStringLiteral("one"), QStringLiteral("Second")} << 1;
        // Toolbars are found at any depth and listed in document order. A default name that
        // matches none selects the first entry.
        QTest::newRow("nested in other elements")
            << QStringLiteral("<Menu name=\"m\"><ToolBar name=\"deep\"/></Menu><ToolBar name=\"top\"/>")
            << QStringLiteral("nosuch") << QStringList{QStringLiteral("deep"), QStringLiteral("top")} << 0;
        // An empty combo box has the current index -1.
        QTest::newRow("no toolbars") << QStringLiteral("<MenuBar/>") << QString() << QStringList() << -1;
    }
    void listedToolBars()
    {
        QFETCH(QString, body);
        QFETCH(QString, defaultToolBar);
        QFETCH(QStringList, titles);
        QFETCH(int, current);
        Editor editor(body, defaultToolBar);
        QComboBox *combo = editor.widget->toolBarCombo();
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) {
            shown << combo->itemText(i);
        }
        QCOMPARE(shown, titles);
        QCOMPARE(combo->currentIndex(), current);
        // A choice between toolbars makes sense from two upwards, so the combo box, its label and
        // the separator appear together. The checks use isHidden() because the editor is not shown
        // here, and isVisible() would then be false for every child.
        const bool visible = titles.size() > 1;
        QCOMPARE(!combo->isHidden(), visible);
        QCOMPARE(!editor.widget->comboLabel()->isHidden(), visible);
        QCOMPARE(!editor.widget->comboSeparator()->isHidden(), visible);
    }

    void listsOfToolBar()
    {
        // One element of each kind. "ghost" has no action in the collection, so it must be missing
        // from the list and yet survive in the document.
        Editor editor(QStringLiteral("<ToolBar name=\"mainToolBar\"><Action name=\"a\"/><Separator/><Action "
                                     "name=\"c\"/><Separator/><Spacer/><Action name=\"ghost\"/>"
                                     "<Merge/><Merge name=\"part\"/><ActionList name=\"dyn\"/></ToolBar>"));
        ZEditToolBarWidget *w = editor.widget.get();
        QCOMPARE(itemNames(w->activeList()),
            (QStringList{QStringLiteral("a"), QStringLiteral("separator_0"), QStringLiteral("c"),
                QStringLiteral("separator_1"), QStringLiteral("spacer_0"), QString(), QStringLiteral("part"),
                QStringLiteral("dyn")}));
        // icon text without its accelerator marker; the unknown action is not shown
        QCOMPARE(itemTexts(w->activeList()),
            (QStringList{QStringLiteral("Alpha"), QStringLiteral("--- separator ---"), QStringLiteral("Char"),
                QStringLiteral("--- separator ---"), QStringLiteral("--- expanding spacer ---"),
                QStringLiteral("<Merge>"), QStringLiteral("<Merge part>"), QStringLiteral("ActionList: dyn")}));
        // The spare separator and spacer take the next free numbers. The toolbar already uses
        // separator_0, separator_1 and spacer_0, so the available ones are separator_2 and
        // spacer_1. After them come the unused actions sorted by text.
        QCOMPARE(itemNames(w->inactiveList()),
            (QStringList{
                QStringLiteral("separator_2"), QStringLiteral("spacer_1"), QStringLiteral("b"), QStringLiteral("d")}));
        QCOMPARE(itemTexts(w->inactiveList()).mid(2), (QStringList{QStringLiteral("Bravo"), QStringLiteral("Delta")}));
        // The status text is taken from the tool tip and keeps its accelerator marker, unlike the
        // item's own text.
        QVERIFY(findItem(w->activeList(), QStringLiteral("a"))->statusText() == QStringLiteral("&Alpha tip"));
        // the names written onto separators and spacers find them later, and the unknown element stays
        QCOMPARE(childTags(editor.toolBar()),
            QStringLiteral("Action:a Separator:separator_0 Action:c Separator:separator_1 Spacer:spacer_0 "
                           "Action:ghost Merge: Merge:part ActionList:dyn"));
        // Numbering the separators and spacers changes the document in memory but does not count
        // as a user's edit. Otherwise merely opening the editor would lead to a save.
        QVERIFY(!editor.local().m_modified);
        QVERIFY(!w->insertButton()->isEnabled());
        QVERIFY(!w->removeButton()->isEnabled());
    }

    void textHiddenFlag()
    {
        // Hiding the text next to the icon follows the action's priority. Actions gives "b" a low
        // priority and leaves "a" at its default.
        Editor editor(QStringLiteral("<ToolBar name=\"t\"><Action name=\"a\"/><Action name=\"b\"/></ToolBar>"));
        QVERIFY(!findItem(editor.widget->activeList(), QStringLiteral("a"))->isTextAlongsideIconHidden());
        QVERIFY(findItem(editor.widget->activeList(), QStringLiteral("b"))->isTextAlongsideIconHidden());
    }

    void insert_data()
    {
        QTest::addColumn<QString>("selectedCurrent");
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no current item appends")
            << QString() << QStringLiteral("d") << QStringLiteral("Action:a Action:c Action:d");
        QTest::newRow("after the selected item")
            << QStringLiteral("a") << QStringLiteral("d") << QStringLiteral("Action:a Action:d Action:c");
        // The toolbar has no separators yet, so the spare one is separator_0. It has to land
        // behind "a", the current item.
        QTest::newRow("a separator") << QStringLiteral("a") << QStringLiteral("separator_0")
                                     << QStringLiteral("Action:a Separator:separator_0 Action:c");
        QTest::newRow("a spacer") << QString() << QStringLiteral("spacer_0")
                                  << QStringLiteral("Action:a Action:c Spacer:spacer_0");
    }
    void insert()
    {
        QFETCH(QString, selectedCurrent);
        QFETCH(QString, available);
        QFETCH(QString, expected);
        Editor editor(QStringLiteral("<ToolBar name=\"t\"><Action name=\"a\"/><Action name=\"c\"/></ToolBar>"));
        ZEditToolBarWidget *w = editor.widget.get();
        w->show();
        // The clicks below are sent to positions taken from the item rectangles, so the window has
        // to be laid out and on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QSignalSpy ok(w, &ZEditToolBarWidget::enableOk);
        if (!selectedCurrent.isEmpty()) {
            // Without a current item the new one is appended at the end, which is the case when
            // the column is empty.
            w->activeList()->setCurrentItem(findItem(w->activeList(), selectedCurrent));
        }
        ToolBarItem *item = findItem(w->inactiveList(), available);
        QVERIFY(item);
        const QRect rect = w->inactiveList()->visualItemRect(item);
        // double click: the item becomes current with the first click
        QTest::mouseClick(w->inactiveList()->viewport(), Qt::LeftButton, {}, rect.center());
        QVERIFY(w->insertButton()->isEnabled());
        QTest::mouseDClick(w->inactiveList()->viewport(), Qt::LeftButton, {}, rect.center());
        // Number suffixes are stripped on both sides, so "Separator:separator_0" becomes
        // "Separator:separator". The comparison is about kind and position and not about
        // numbering.
        QCOMPARE(childTags(editor.toolBar()).remove(QRegularExpression(QStringLiteral("_\\d+"))),
            QString(expected).remove(QRegularExpression(QStringLiteral("_\\d+"))));
        // An edited toolbar is marked noMerge in the document.
        QCOMPARE(editor.toolBar().attribute(QStringLiteral("noMerge")), QStringLiteral("1"));
        QVERIFY(editor.local().m_modified);
        QVERIFY(!ok.isEmpty());
        // The number of signals is left open because one double click may cause several. What
        // counts is that the last one enables Ok.
        QCOMPARE(ok.last().at(0).toBool(), true);
        // the inserted item is selected in the refilled list
        ToolBarItem *current = w->activeList()->currentItem();
        QVERIFY(current);
        // The inserted item keeps the name it had in the available list, separators included, and
        // that name is how it is found again after the refill.
        QCOMPARE(current->internalName(), available);
    }

    void removeItems()
    {
        Editor editor(QStringLiteral("<ToolBar name=\"t\"><Action name=\"a\"/><Separator/></ToolBar>"));
        ZEditToolBarWidget *w = editor.widget.get();
        QSignalSpy ok(w, &ZEditToolBarWidget::enableOk);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        ToolBarItem *item = findItem(w->activeList(), QStringLiteral("a"));
        const QPoint pos = w->activeList()->visualItemRect(item).center();
        // Like a real double click: the first click makes the item current and the second event
        // removes it.
        QTest::mouseClick(w->activeList()->viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseDClick(w->activeList()->viewport(), Qt::LeftButton, {}, pos);
        QCOMPARE(childTags(editor.toolBar()), QStringLiteral("Separator:separator_0"));
        QCOMPARE(editor.toolBar().attribute(QStringLiteral("noMerge")), QStringLiteral("1"));
        QVERIFY(editor.local().m_modified);
        QVERIFY(!ok.isEmpty());
        // the removed action is available again
        QVERIFY(findItem(w->inactiveList(), QStringLiteral("a")));

        // The separator is now the only item left, so row 0 refers to it. This time removal goes
        // through the button.
        w->activeList()->setCurrentRow(0);
        w->removeButton()->click();
        QCOMPARE(childTags(editor.toolBar()), QString());
        // Removing the last item must leave the ToolBar element itself in place, otherwise the
        // toolbar could not be filled again.
        QCOMPARE(editor.toolBar().tagName(), QStringLiteral("ToolBar"));
        QCOMPARE(w->activeList()->count(), 0);
    }

    void moveButtons()
    {
        Editor editor(QStringLiteral(
            "<ToolBar name=\"t\"><Action name=\"a\"/><Action name=\"b\"/><Action name=\"c\"/></ToolBar>"));
        ZEditToolBarWidget *w = editor.widget.get();
        w->activeList()->setCurrentRow(0);
        QVERIFY(!w->upButton()->isEnabled());
        QVERIFY(w->downButton()->isEnabled());
        // The order goes from a b c to b a c and then b c a, and two steps up restore a b c. The
        // moved item has to stay current after each refill, or the next click would move another
        // item or hit a disabled button, which ignores click().
        w->downButton()->click();
        QCOMPARE(childTags(editor.toolBar()), QStringLiteral("Action:b Action:a Action:c"));
        QCOMPARE(
            itemNames(w->activeList()), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
        QCOMPARE(w->activeList()->currentRow(), 1);
        w->downButton()->click();
        QCOMPARE(childTags(editor.toolBar()), QStringLiteral("Action:b Action:c Action:a"));
        QCOMPARE(w->activeList()->currentRow(), 2);
        QVERIFY(!w->downButton()->isEnabled());
        QVERIFY(w->upButton()->isEnabled());
        w->upButton()->click();
        w->upButton()->click();
        QCOMPARE(childTags(editor.toolBar()), QStringLiteral("Action:a Action:b Action:c"));
        QCOMPARE(w->activeList()->currentRow(), 0);
        QVERIFY(!w->upButton()->isEnabled());
        // The modified flag records that edits took place. Ending in the original order does not
        // clear it.
        QVERIFY(editor.local().m_modified);
    }

    // The row is the position in front of which the item goes: "d" onto row 2 of a b c gives a b d
    // c. A row of -1 means the end. For a drop onto the available list the item is simply removed,
    // since that list is rebuilt anyway.
    void drops_data()
    {
        QTest::addColumn<bool>("fromActive");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("toActive");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("available onto row 0")
            << false << QStringLiteral("d") << true << 0 << QStringLiteral("Action:d Action:a Action:b Action:c");
        QTest::newRow("available onto row 2")
            << false << QStringLiteral("d") << true << 2 << QStringLiteral("Action:a Action:b Action:d Action:c");
        QTest::newRow("separator at the end") << false << QStringLiteral("separator_0") << true << -1
                                              << QStringLiteral("Action:a Action:b Action:c Separator:separator_0");
        QTest::newRow("within the current list to the front")
            << true << QStringLiteral("c") << true << 0 << QStringLiteral("Action:c Action:a Action:b");
        QTest::newRow("within the current list to the end")
            << true << QStringLiteral("a") << true << -1 << QStringLiteral("Action:b Action:c Action:a");
        QTest::newRow("current onto available removes")
            << true << QStringLiteral("b") << false << 0 << QStringLiteral("Action:a Action:c");
    }
    void drops()
    {
        QFETCH(bool, fromActive);
        QFETCH(QString, name);
        QFETCH(bool, toActive);
        QFETCH(int, row);
        QFETCH(QString, expected);
        Editor editor(QStringLiteral(
            "<ToolBar name=\"t\"><Action name=\"a\"/><Action name=\"b\"/><Action name=\"c\"/></ToolBar>"));
        ZEditToolBarWidget *w = editor.widget.get();
        QSignalSpy ok(w, &ZEditToolBarWidget::enableOk);
        ToolBarListWidget *source = fromActive ? w->activeList() : w->inactiveList();
        ToolBarListWidget *target = toActive ? w->activeList() : w->inactiveList();
        ToolBarItem *item = findItem(source, name);
        QVERIFY(item);
        QVERIFY(dropItem(source, item, target, row));
        QCOMPARE(childTags(editor.toolBar()), expected);
        // Dragging a current item onto the available list announces the change twice, while an
        // insertion or a move announces it once. A change in how often enableOk is emitted will
        // show up here.
        QCOMPARE(ok.count(), fromActive && !toActive ? 2 : 1);
        // both lists are refilled from the document
        QCOMPARE(itemNames(w->activeList()).join(QLatin1Char(' ')),
            QString(expected).remove(QRegularExpression(QStringLiteral("\\w+:"))));
        QVERIFY(editor.local().m_modified);
    }

    void dragFormat()
    {
        // The items belong to this list. They are declared after it and so destroyed first, and
        // each one takes itself out of the list, which would otherwise delete objects that live on
        // the stack.
        QListWidget dummy;
        // A null status text is used on purpose, because it is encoded differently from an empty
        // string, which would have the length 0.
        ToolBarItem item(&dummy, QStringLiteral("Action"), QStringLiteral("file_open"), QString());
        item.setSeparator(false);
        item.setTextAlongsideIconHidden(true);
        const QByteArray data = item.toDragData();
        // big-endian lengths, UTF-16BE text, 0xFFFFFFFF for the null status text, one byte per flag
        QByteArray expected;
        // The lengths count bytes, not characters: "Action" has 6 characters of two bytes each, so
        // 12 or 0x0c, and "file_open" has 9, so 18 or 0x12. The explicit sizes are needed because
        // the literals begin with a zero byte.
        expected += QByteArray::fromHex("0000000c") + QByteArray("\0A\0c\0t\0i\0o\0n", 12);
        expected += QByteArray::fromHex("00000012") + QByteArray("\0f\0i\0l\0e\0_\0o\0p\0e\0n", 18);
        expected += QByteArray::fromHex("ffffffff") + QByteArray::fromHex("000001");
        QCOMPARE(data.toHex(), expected.toHex());

        ToolBarItem copy(&dummy);
        QVERIFY(copy.fromDragData(data));
        QCOMPARE(copy.internalName(), QStringLiteral("file_open"));
        QVERIFY(copy.isTextAlongsideIconHidden());
        // Ten bytes end inside the first string: 4 for its length and 6 of its 12. Decoding has to
        // fail and leave the item as it was, which the next line checks through the name.
        QVERIFY(!copy.fromDragData(data.left(10)));
        QCOMPARE(copy.internalName(), QStringLiteral("file_open"));

        Editor editor(standardToolBar);
        ToolBarListWidget *available = editor.widget->inactiveList();
        std::unique_ptr<QMimeData> mime(available->model()->mimeData({available->model()->index(0, 0)}));
        // The drag data names the list it came from in a separate format. The list accepts drops
        // by the other format alone, which holds the item itself.
        QCOMPARE(mime->data(QStringLiteral("application/x-vesko-source-treewidget")), QByteArray("inactive"));
        QCOMPARE(available->model()->mimeTypes(), QStringList{QStringLiteral("application/x-vesko-action-list")});
        // data of another format is refused
        QMimeData other;
        other.setText(QStringLiteral("a"));
        QVERIFY(!available->model()->dropMimeData(&other, Qt::MoveAction, 0, 0, QModelIndex()));
    }

    // The row numbers follow the order of the children in the body below, so both have to be
    // changed together.
    void changeButtonsFollowTag_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("action") << 0 << true;
        QTest::newRow("separator") << 1 << false;
        QTest::newRow("spacer") << 2 << false;
        QTest::newRow("merge") << 3 << false;
        QTest::newRow("action list") << 4 << false;
    }
    void changeButtonsFollowTag()
    {
        QFETCH(int, row);
        QFETCH(bool, enabled);
        Editor editor(QStringLiteral("<ToolBar name=\"t\"><Action name=\"a\"/><Separator/><Spacer/><Merge/>"
                                     "<ActionList name=\"l\"/></ToolBar>"));
        ZEditToolBarWidget *w = editor.widget.get();
        w->activeList()->setCurrentRow(row);
        QCOMPARE(w->changeIconButton()->isEnabled(), enabled);
        QCOMPARE(w->changeTextButton()->isEnabled(), enabled);
        QVERIFY(w->removeButton()->isEnabled());
        // Merge and action list items, rows 3 and 4, must explain themselves in the help area. For
        // rows 0 to 2 the text may be empty and is not checked.
        QVERIFY(!w->helpArea()->text().isEmpty() || row < 3);
        // Losing the selection has to disable the buttons and clear the help text, so that no
        // button acts on an item that is no longer selected.
        w->activeList()->clearSelection();
        QVERIFY(!w->changeIconButton()->isEnabled());
        QVERIFY(!w->removeButton()->isEnabled());
        QVERIFY(w->helpArea()->text().isEmpty());
    }

    void changeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("iconText");
        QTest::addColumn<QString>("priority");
        // "Alpha" is the text already shown, so entering it again is no text change and no
        // iconText attribute is written. The priority "0" is the numeric value of
        // QAction::LowPriority.
        QTest::newRow("only the flag") << QStringLiteral("Alpha") << true << QString() << QStringLiteral("0");
        QTest::newRow("only the text") << QStringLiteral("First") << false << QStringLiteral("First") << QString();
        QTest::newRow("both") << QStringLiteral("First") << true << QStringLiteral("First") << QStringLiteral("0");
        // Accepting the dialog without a difference must not create an action element or mark the
        // document as modified.
        QTest::newRow("nothing") << QStringLiteral("Alpha") << false << QString() << QString();
    }
    void changeText()
    {
        QFETCH(QString, text);
        QFETCH(bool, hidden);
        QFETCH(QString, iconText);
        QFETCH(QString, priority);
        Editor editor(QStringLiteral("<ToolBar name=\"t\"><Action name=\"a\"/></ToolBar>"));
        ZEditToolBarWidget *w = editor.widget.get();
        QSignalSpy ok(w, &ZEditToolBarWidget::enableOk);
        w->activeList()->setCurrentRow(0);
        // The click further down does not return until the modal dialog is closed. The timer
        // therefore has to be started first, so that it fires inside the dialog's event loop. For
        // the same reason the captured locals are still alive when the lambda runs.
        QTimer::singleShot(0, this, [&]() {
            auto *dialog = qobject_cast<IconTextEditDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->iconText(), QStringLiteral("Alpha"));
            auto *edit = dialog->findChild<QLineEdit *>();
            // The padding checks that surrounding blanks are trimmed: "  Alpha " still counts as
            // unchanged.
            edit->setText(QStringLiteral("  ") + text + QStringLiteral(" "));
            dialog->findChild<QCheckBox *>()->setChecked(hidden);
            dialog->accept();
        });
        w->changeTextButton()->click();
        // Copying a QDomDocument copies a handle to the same tree, so this looks at the editor's
        // own document through a non-const object.
        QDomDocument document = editor.local().m_document;
        QDomElement props = ZVelmFactory::actionPropertiesElement(document);
        // The lookup must not create a missing element, because the test for "nothing" expects a
        // null one.
        const QDomElement action = ZVelmFactory::findActionByName(props, QStringLiteral("a"), false);
        const bool changed = !iconText.isEmpty() || !priority.isEmpty();
        QCOMPARE(editor.local().m_modified, changed);
        QCOMPARE(ok.count(), changed ? 1 : 0);
        QCOMPARE(action.isNull(), !changed);
        QCOMPARE(action.hasAttribute(QStringLiteral("iconText")), !iconText.isEmpty());
        QCOMPARE(action.attribute(QStringLiteral("iconText")), iconText);
        QCOMPARE(action.attribute(QStringLiteral("priority")), priority);
        // The list shows the trimmed text at once, without a save or a reload.
        QCOMPARE(w->activeList()->currentItem()->text(), text);
    }

    void changeTextCancelled()
    {
        Editor editor(QStringLiteral("<ToolBar name=\"t\"><Action name=\"a\"/></ToolBar>"));
        ZEditToolBarWidget *w = editor.widget.get();
        w->activeList()->setCurrentRow(0);
        QTimer::singleShot(0, this, []() {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // A different text is entered before rejecting, so the test proves that the input is
            // thrown away and not merely that nothing was typed.
            dialog->findChild<QLineEdit *>()->setText(QStringLiteral("Other"));
            dialog->reject();
        });
        w->changeTextButton()->click();
        QVERIFY(!editor.local().m_modified);
        QCOMPARE(w->activeList()->currentItem()->text(), QStringLiteral("Alpha"));
    }

    void iconTextDialogOk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("text") << QStringLiteral("Go") << true;
        QTest::newRow("blanks only") << QStringLiteral("   ") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("padded") << QStringLiteral(" Go ") << true;
    }
    void iconTextDialogOk()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        IconTextEditDialog dialog;
        // QLineEdit reports only real changes. Starting from "x" makes every row a change,
        // including the empty text, so the state of the Ok button is computed anew.
        dialog.setIconText(QStringLiteral("x"));
        dialog.setIconText(text);
        QCOMPARE(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled(), enabled);
        QCOMPARE(dialog.iconText(), text.trimmed());
        QVERIFY(dialog.isModal());
    }

    void changeIcon()
    {
        Editor editor(QStringLiteral("<ToolBar name=\"t\"><Action name=\"a\"/></ToolBar>"));
        ZEditToolBarWidget *w = editor.widget.get();
        QSignalSpy ok(w, &ZEditToolBarWidget::enableOk);
        // Three calls of which only the last may have an effect: the first has no current item and
        // the second has an empty icon name. This is why exactly one enableOk is expected below.
        w->changeIcon(QStringLiteral("go-home"));
        QVERIFY(!editor.local().m_modified); // no current item
        w->activeList()->setCurrentRow(0);
        w->changeIcon(QString());
        QVERIFY(!editor.local().m_modified);
        QCOMPARE(ok.count(), 0);
        w->changeIcon(QStringLiteral("go-home"));
        QVERIFY(editor.local().m_modified);
        QCOMPARE(ok.count(), 1);
        QDomDocument document = editor.local().m_document;
        QDomElement props = ZVelmFactory::actionPropertiesElement(document);
        QCOMPARE(ZVelmFactory::findActionByName(props, QStringLiteral("a"), false).attribute(QStringLiteral("icon")),
            QStringLiteral("go-home"));
    }

    void saveCollectionMode()
    {
        // A menu is placed beside the toolbar to show what saving does to parts of the document
        // that were not edited.
        Editor editor(
            QStringLiteral("<MenuBar><Menu name=\"file\"><Action name=\"a\"/></Menu></MenuBar>") + standardToolBar);
        ZEditToolBarWidget *w = editor.widget.get();
        QCOMPARE(w->entries().size(), size_t(2));
        QCOMPARE(w->entries().at(1).m_type, XmlData::Merged);
        w->activeList()->setCurrentRow(0);
        w->removeButton()->click();
        QVERIFY(w->save());
        QDomDocument saved;
        QVERIFY(saved.setContent(ZVelmTest::readFile(editor.path)));
        const QDomElement toolBar = saved.documentElement().firstChildElement(QStringLiteral("ToolBar"));
        QCOMPARE(
            childTags(toolBar), QStringLiteral("Separator:separator_0 Action:b Separator:separator_1 Spacer:spacer_0"));
        QCOMPARE(toolBar.attribute(QStringLiteral("noMerge")), QStringLiteral("1"));
        // Saving also marks the menu noMerge, although the edit concerned only the toolbar.
        QCOMPARE(saved.documentElement()
                     .firstChildElement(QStringLiteral("MenuBar"))
                     .firstChildElement(QStringLiteral("Menu"))
                     .attribute(QStringLiteral("noMerge")),
            QStringLiteral("1"));
        // the merged entry is neither marked nor written
        QVERIFY(!w->entries().at(1).m_modified);
        // Saving does not reset the modified flag of the edited entry.
        QVERIFY(w->entries().at(0).m_modified);
    }

    void unchangedNotSaved()
    {
        Editor editor(standardToolBar);
        const QByteArray before = ZVelmTest::readFile(editor.path);
        // Loading has already numbered the separators in memory. save() still reports success
        // without writing, so the file keeps its unnumbered ones byte for byte.
        QVERIFY(editor.widget->save());
        QCOMPARE(ZVelmTest::readFile(editor.path), before);
    }

    void missingFileShowsNothing()
    {
        Actions actions;
        // The message is expected from load(), and its text must match exactly, path included.
        QTest::ignoreMessage(QtCriticalMsg,
            QStringLiteral("No such XML file %1").arg(docPath(QStringLiteral("missing.rc"))).toUtf8().constData());
        ZEditToolBarWidget w(actions.collection.get());
        w.load(docPath(QStringLiteral("missing.rc")), false);
        QCOMPARE(w.toolBarCombo()->count(), 0);
        QCOMPARE(w.activeList()->count(), 0);
        // There is no current toolbar to insert into, so the call has to do nothing and leave the
        // entry unmodified.
        w.insertActive(static_cast<ToolBarItem *>(w.inactiveList()->item(0)), nullptr);
        QVERIFY(!w.entries().at(0).m_modified);
    }

    void factoryMode()
    {
        // Two clients with one toolbar each, so it can be told which document an edit goes to.
        Client shell(QStringLiteral("shell"),
            QStringLiteral("<ToolBar name=\"mainToolBar\"><text>Main</text><Action name=\"shell_a\"/></ToolBar>"));
        Client part(QStringLiteral("part"),
            QStringLiteral("<ToolBar name=\"partBar\"><text>Part Bar</text><Action name=\"part_a\"/></ToolBar>"));
        ZVelmFactory factory(nullptr);
        factory.addClient(&shell);
        factory.addClient(&part);

        ZEditToolBarWidget w;
        w.load(&factory, QStringLiteral("partBar"));
        // The first load wins. If this one took effect, the combo box would show index 0 below.
        w.load(&factory, QStringLiteral("mainToolBar")); // ignored
        QCOMPARE(w.toolBarCombo()->count(), 2);
        // With a factory each title is followed by the component name in angle brackets, which
        // tells the toolbars of different clients apart.
        QCOMPARE(w.toolBarCombo()->itemText(0), QStringLiteral("Main <shell>"));
        QCOMPARE(w.toolBarCombo()->itemText(1), QStringLiteral("Part Bar <part>"));
        QCOMPARE(w.toolBarCombo()->currentIndex(), 1);
        QVERIFY(!w.toolBarCombo()->isHidden());
        QCOMPARE(w.entries().at(0).m_type, XmlData::Shell);
        QCOMPARE(w.entries().at(1).m_type, XmlData::Part);
        QCOMPARE(itemNames(w.activeList()), QStringList{QStringLiteral("part_a")});
        // The available list offers the actions of the client that owns the toolbar, here the
        // unused part_b.
        QVERIFY(findItem(w.inactiveList(), QStringLiteral("part_b")));

        w.inactiveList()->setCurrentItem(findItem(w.inactiveList(), QStringLiteral("part_b")));
        w.insertButton()->click();
        QVERIFY(w.entries().at(1).m_modified);
        QVERIFY(!w.entries().at(0).m_modified);

        // The signals are connected after both clients were added, so the list records just what
        // save() does. Clients are taken out last one first and put back in their original order,
        // which gives -part, -shell, +shell, +part.
        QStringList order;
        connect(&factory, &ZVelmFactory::clientRemoved, this,
            [&](ZVelmClient *c) { order << QLatin1Char('-') + c->componentName(); });
        connect(&factory, &ZVelmFactory::clientAdded, this,
            [&](ZVelmClient *c) { order << QLatin1Char('+') + c->componentName(); });
        QVERIFY(w.save());
        QCOMPARE(order,
            (QStringList{
                QStringLiteral("-part"), QStringLiteral("-shell"), QStringLiteral("+shell"), QStringLiteral("+part")}));
        // only the part's per-user document is written, and the client reads it back
        QVERIFY(QFile::exists(part.localXMLFile()));
        QVERIFY(!QFile::exists(shell.localXMLFile()));
        QCOMPARE(childTags(part.domDocument().documentElement().firstChildElement(QStringLiteral("ToolBar"))),
            QStringLiteral("Action:part_a Action:part_b"));

        // The per-user document is deleted and the client goes back to its installed one, so the
        // inserted part_b is gone again.
        w.resetFactoryDocuments();
        QVERIFY(!QFile::exists(part.localXMLFile()));
        QCOMPARE(childTags(part.domDocument().documentElement().firstChildElement(QStringLiteral("ToolBar"))),
            QStringLiteral("Action:part_a"));
        // The clients are removed while "order" still exists. The lambdas write to it by
        // reference, and as a later local it is destroyed before the factory.
        factory.removeClient(&part);
        factory.removeClient(&shell);
    }

    // ---- the dialog ----

    void okWithoutChangeRejects()
    {
        Actions actions;
        const QString path = docPath(QStringLiteral("dialog.rc"));
        ZVelmTest::writeFile(path, wrap(standardToolBar).toUtf8());
        ZEditToolBar dialog(actions.collection.get());
        dialog.setResourceFile(path, false);
        QSignalSpy config(&dialog, &ZEditToolBar::newToolBarConfig);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        // Ok is enabled from the start so the dialog can be closed, while Apply waits for a
        // change. Pressing Ok without one counts as a rejection: no signal is sent and nothing is
        // written.
        QVERIFY(buttons->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(!buttons->button(QDialogButtonBox::Apply)->isEnabled());
        QVERIFY(!dialog.isModal());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Toolbars"));
        dialog.show();
        buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(config.count(), 0);
        QCOMPARE(ZVelmTest::readFile(path), wrap(standardToolBar).toUtf8());
    }

    void applyThenOk()
    {
        Actions actions;
        const QString path = docPath(QStringLiteral("apply.rc"));
        ZVelmTest::writeFile(path, wrap(standardToolBar).toUtf8());
        ZEditToolBar dialog(actions.collection.get());
        dialog.setResourceFile(path, false);
        auto *w = dialog.findChild<ZEditToolBarWidget *>();
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QSignalSpy config(&dialog, &ZEditToolBar::newToolBarConfig);
        // The two signals differ only in the case of one letter, and connections to either have to
        // be served.
        QSignalSpy oldConfig(&dialog, &ZEditToolBar::newToolbarConfig);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        // Showing the dialog makes toolbars editable throughout the application, and closing it
        // must turn that off again, as the last check confirms.
        QVERIFY(ZToolBar_editable());
        w->activeList()->setCurrentRow(0);
        w->removeButton()->click();
        QVERIFY(buttons->button(QDialogButtonBox::Apply)->isEnabled());
        buttons->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(config.count(), 1);
        QCOMPARE(oldConfig.count(), 1);
        QVERIFY(!buttons->button(QDialogButtonBox::Apply)->isEnabled());
        QVERIFY(!ZVelmTest::readFile(path).contains("name=\"a\""));
        // Overwrites what Apply saved. If Ok saved a second time without a new change, the marker
        // would be lost. Ok still has to accept and not reject, because a change was applied
        // earlier.
        ZVelmTest::writeFile(path, "marker");
        buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(config.count(), 1);
        QCOMPARE(ZVelmTest::readFile(path), QByteArray("marker"));
        QVERIFY(!ZToolBar_editable());
    }

    void restoreDefaultsCollectionMode()
    {
        Actions actions;
        // The installed document and the user's copy differ in their first action, "a" against
        // "d", so the list shows which one was loaded.
        const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/zvelm5/") + QCoreApplication::applicationName() + QStringLiteral("/reset.rc");
        const QString installed = ZVelmTest::sandboxRoot() + QStringLiteral("/usr/share/zvelm5/")
            + QCoreApplication::applicationName() + QStringLiteral("/reset.rc");
        ZVelmTest::writeFile(installed, wrap(standardToolBar).toUtf8());
        ZVelmTest::writeFile(
            user, wrap(QStringLiteral("<ToolBar name=\"mainToolBar\"><Action name=\"d\"/></ToolBar>")).toUtf8());
        ZEditToolBar dialog(actions.collection.get());
        // the reset removes the user's copy of the file's last path part
        dialog.setResourceFile(installed, false);
        QCOMPARE(itemNames(dialog.findChild<ZEditToolBarWidget *>()->activeList()).first(), QStringLiteral("a"));
        QSignalSpy config(&dialog, &ZEditToolBar::newToolBarConfig);
        QStringList asked;
        // Stands in for the message boxes: the first question is answered with Cancel and later
        // ones with Continue. The lambda refers to the local list, and cleanup() removes it after
        // the test.
        VeskoPrivate::setMessageBoxHook([&](QDialog *box) {
            asked << box->windowTitle();
            return asked.size() == 1 ? ZMessageBox::Cancel : ZMessageBox::Continue;
        });
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        buttons->button(QDialogButtonBox::RestoreDefaults)->click();
        QCOMPARE(asked, QStringList{QStringLiteral("Reset Toolbars")});
        // Cancelling must leave the user's file alone and send no signal.
        QVERIFY(QFile::exists(user));
        QCOMPARE(config.count(), 0);

        ZEditToolBarWidget *old = dialog.findChild<ZEditToolBarWidget *>();
        buttons->button(QDialogButtonBox::RestoreDefaults)->click();
        QCOMPARE(asked.size(), 2);
        QVERIFY(!QFile::exists(user));
        QCOMPARE(config.count(), 1);
        const QList<ZEditToolBarWidget *> widgets = dialog.findChildren<ZEditToolBarWidget *>();
        // Exactly one editor may be left right after the click, so the old one has to be gone by
        // then. The old pointer is compared but not dereferenced, since its object no longer
        // exists.
        QCOMPARE(widgets.size(), 1);
        QVERIFY(widgets.first() != old);
        QCOMPARE(itemNames(widgets.first()->activeList()).first(), QStringLiteral("a"));
        QVERIFY(!buttons->button(QDialogButtonBox::Apply)->isEnabled());
        // the new editor is wired to the buttons
        widgets.first()->activeList()->setCurrentRow(0);
        widgets.first()->removeButton()->click();
        QVERIFY(buttons->button(QDialogButtonBox::Apply)->isEnabled());
    }

    void restoreDefaultsPastUndeletableFile()
    {
        Actions actions;
        // a directory where the user's copy would be cannot be removed
        const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/zvelm5/") + QCoreApplication::applicationName() + QStringLiteral("/stuck.rc");
        // QFile::remove() does not delete directories, so the reset runs into a failure at this
        // path.
        QVERIFY(QDir().mkpath(user));
        const QString installed = ZVelmTest::sandboxRoot() + QStringLiteral("/usr/share/zvelm5/")
            + QCoreApplication::applicationName() + QStringLiteral("/stuck.rc");
        ZVelmTest::writeFile(installed, wrap(standardToolBar).toUtf8());
        ZEditToolBar dialog(actions.collection.get());
        dialog.setResourceFile(installed, false);
        QSignalSpy config(&dialog, &ZEditToolBar::newToolBarConfig);
        VeskoPrivate::setMessageBoxHook([](QDialog *) { return ZMessageBox::Continue; });
        ZEditToolBarWidget *old = dialog.findChild<ZEditToolBarWidget *>();

        // The warning is required as well as silenced: without it Qt Test fails the test.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Could not delete ") + user));
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::RestoreDefaults)->click();
        // the reset goes on with a fresh editor
        QCOMPARE(config.count(), 1);
        const QList<ZEditToolBarWidget *> widgets = dialog.findChildren<ZEditToolBarWidget *>();
        QCOMPARE(widgets.size(), 1);
        QVERIFY(widgets.first() != old);
        QCOMPARE(itemNames(widgets.first()->activeList()).first(), QStringLiteral("a"));
        // The directory is of no use to later tests and has to go by this route, as the dialog
        // could not remove it.
        QDir(user).removeRecursively();
    }

    void globalDefaultToolBar()
    {
        Actions actions;
        const QString path = docPath(QStringLiteral("two.rc"));
        ZVelmTest::writeFile(
            path, wrap(QStringLiteral("<ToolBar name=\"first\"/><ToolBar name=\"second\"/>")).toUtf8());
        // The inner scope ends the first dialog's life before the second is built. The second then
        // finds no global default and opens the first toolbar.
        ZEditToolBar::setGlobalDefaultToolBar("second");
        {
            ZEditToolBar dialog(actions.collection.get());
            dialog.setResourceFile(path, false);
            QCOMPARE(dialog.findChild<QComboBox *>()->currentIndex(), 1);
        }
        // a destroyed dialog resets the global default
        ZEditToolBar dialog(actions.collection.get());
        dialog.setResourceFile(path, false);
        QCOMPARE(dialog.findChild<QComboBox *>()->currentIndex(), 0);
        ZEditToolBar named(actions.collection.get());
        // The default has to be set before setResourceFile(), which loads the document and picks
        // the toolbar. It applies to this dialog alone.
        named.setDefaultToolBar(QStringLiteral("second"));
        named.setResourceFile(path, false);
        QCOMPARE(named.findChild<QComboBox *>()->currentIndex(), 1);
    }

private:
    // Declared here but defined below, after ztoolbar.h is included, since the body needs
    // ZToolBar.
    static bool ZToolBar_editable();
};

#include <ztoolbar.h>
bool EditToolBarTest::ZToolBar_editable()
{
    return ZToolBar::toolBarsEditable();
}

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file and not in a header.
ZVELM_TEST_MAIN(EditToolBarTest)
#include "tst_zedittoolbar.moc"

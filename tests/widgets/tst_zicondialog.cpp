// The stand-in widgets of the toolbar editor: the icon chooser, the list
// search line and the separator line.
#include "zvelmtest.h"

#include <zicondialog.h>
#include <zlistwidgetsearchline.h>
#include <zseparator.h>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace
{
// Only the signature of a PNG file, with no image after it. The same bytes are also written to
// edit-copy.svg, so the name lists expected below cannot depend on valid picture data.
const char png[] = "\x89PNG\r\n\x1a\n";

// A theme "fixture" with action and application icons, inheriting "base".
void installThemes()
{
    const QString root = ZVelmTest::sandboxRoot() + QStringLiteral("/icons/");
    // The theme names itself among its parents, and base inherits fixture in turn, so a search
    // that did not remember visited themes would run in circles. The last folder, ../escape, leads
    // from fixture to icons/escape, outside the theme.
    ZVelmTest::writeFile(root + QStringLiteral("fixture/index.theme"),
        "[Icon Theme]\nName=Fixture\nInherits=base,fixture\nDirectories=22x22/actions,22x22/apps,../escape\n\n"
        "[22x22/actions]\nSize=22\nContext=Actions\n\n[22x22/apps]\nSize=22\nContext=Applications\n\n"
        "[../escape]\nSize=22\nContext=Actions\n");
    ZVelmTest::writeFile(root + QStringLiteral("fixture/22x22/actions/go-home.png"), png);
    ZVelmTest::writeFile(root + QStringLiteral("fixture/22x22/actions/edit-copy.svg"), png);
    ZVelmTest::writeFile(root + QStringLiteral("fixture/22x22/actions/readme.txt"), "not an icon");
    ZVelmTest::writeFile(root + QStringLiteral("fixture/22x22/apps/calculator.png"), png);
    ZVelmTest::writeFile(root + QStringLiteral("base/index.theme"),
        "[Icon Theme]\nName=Base\nInherits=fixture\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\n"
        "Context=Actions\n");
    ZVelmTest::writeFile(root + QStringLiteral("base/16x16/actions/edit-paste.png"), png);
    // This file really exists where ../escape points, so its absence from the expected names shows
    // that the folder was refused and not just empty.
    ZVelmTest::writeFile(root + QStringLiteral("escape/go-away.png"), png);
}
} // namespace

// Tests the icon chooser against a small theme written into the sandbox, then the list search line
// and the separator. initTestCase() writes the theme once and the tests only read it, while the
// widgets are created anew in the tests that use them.
class IconWidgetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installThemes();
        // Replaces the search paths, so that icon themes installed on the machine play no part.
        QIcon::setThemeSearchPaths({ZVelmTest::sandboxRoot() + QStringLiteral("/icons")});
        QIcon::setThemeName(QStringLiteral("fixture"));
    }
    // Runs after each test and each data row. It waits for top-level widgets that are still to be
    // deleted, and fails if one stays.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void themeIconNames_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QStringList>("names");
        // inherited themes count, loops end, folders outside the theme and other files are ignored
        QTest::newRow("actions") << int(ZIconLoader::Action)
                                 << QStringList{QStringLiteral("edit-copy"), QStringLiteral("edit-paste"),
                                        QStringLiteral("go-home")};
        QTest::newRow("applications") << int(ZIconLoader::Application) << QStringList{QStringLiteral("calculator")};
        QTest::newRow("any") << int(ZIconLoader::Any)
                             << QStringList{QStringLiteral("calculator"), QStringLiteral("edit-copy"),
                                    QStringLiteral("edit-paste"), QStringLiteral("go-home")};
        QTest::newRow("none filed") << int(ZIconLoader::Emote) << QStringList();
    }
    void themeIconNames()
    {
        QFETCH(int, context);
        QFETCH(QStringList, names);
        // The lists are compared in order, so the names must come back sorted even though
        // edit-paste is from base and its neighbours are from fixture.
        QCOMPARE(ZIconDialog::themeIconNames(QStringLiteral("fixture"), ZIconLoader::Context(context)), names);
    }

    void getIconChoosesOrCancels_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("result");
        QTest::newRow("chosen") << true << QStringLiteral("go-home");
        QTest::newRow("cancelled") << false << QString();
    }
    void getIconChoosesOrCancels()
    {
        QFETCH(bool, accept);
        QFETCH(QString, result);
        QString title;
        // getIcon() blocks in its own event loop, so the answer has to be queued first. The timer
        // fires inside that loop, while the captured locals are still alive.
        QTimer::singleShot(0, this, [&]() {
            auto *dialog = qobject_cast<ZIconDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            QVERIFY(!dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
            QVERIFY(dialog->selectIcon(QStringLiteral("go-home")));
            // The calculator is an application icon and the dialog was opened for actions. The
            // refused choice must leave the OK button enabled for go-home.
            QVERIFY(!dialog->selectIcon(QStringLiteral("calculator")));
            QVERIFY(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
            // One of the two calls must end the dialog, or getIcon() would not return. On reject()
            // the result is empty although go-home is selected.
            if (accept) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        const QString icon = ZIconDialog::getIcon(
            ZIconLoader::Toolbar, ZIconLoader::Action, false, 0, false, nullptr, QStringLiteral("Pick One"));
        QCOMPARE(icon, result);
        QCOMPARE(title, QStringLiteral("Pick One"));
    }

    void searchLineFilters()
    {
        QListWidget list;
        list.addItems({QStringLiteral("Open File"), QStringLiteral("Save"), QStringLiteral("open folder")});
        ZListWidgetSearchLine line(nullptr, &list);
        line.setText(QStringLiteral("open"));
        QVERIFY(!list.item(0)->isHidden());
        QVERIFY(list.item(1)->isHidden());
        QVERIFY(!list.item(2)->isHidden());
        // The new setting applies at once, without a change of text: "Open File" no longer
        // contains "open", but "open folder" does.
        line.setCaseSensitivity(Qt::CaseSensitive);
        QVERIFY(list.item(0)->isHidden());
        QVERIFY(!list.item(2)->isHidden());
        // items added later are filtered as well
        list.addItem(QStringLiteral("reopen"));
        QVERIFY(!list.item(3)->isHidden());
        list.addItem(QStringLiteral("Close"));
        QVERIFY(list.item(4)->isHidden());
        // a hidden current item is no longer current
        list.setCurrentRow(1);
        line.setText(QStringLiteral("zzz"));
        QVERIFY(!list.currentItem());
        line.clear();
        for (int row = 0; row < list.count(); ++row) {
            QVERIFY(!list.item(row)->isHidden());
        }
    }

    void searchLineListChange()
    {
        // On the heap, because the test deletes this list while the search line still exists.
        auto *first = new QListWidget;
        first->addItems({QStringLiteral("a"), QStringLiteral("b")});
        QListWidget second;
        second.addItems({QStringLiteral("a"), QStringLiteral("b")});
        ZListWidgetSearchLine line(nullptr, first);
        line.setText(QStringLiteral("a"));
        QVERIFY(first->item(1)->isHidden());
        line.setListWidget(&second);
        // A list that is let go gets its hidden rows back, and the new one is filtered with the
        // text already entered.
        QVERIFY(!first->item(1)->isHidden());
        QVERIFY(second.item(1)->isHidden());
        // Goes back to the first list, so that the one deleted next is the one in use.
        line.setListWidget(first);
        delete first;
        QVERIFY(!line.listWidget());
        line.setText(QStringLiteral("b")); // nothing to filter, nothing breaks
        QVERIFY(!line.isEnabled());
    }

    void separatorOrientation()
    {
        ZSeparator line;
        QCOMPARE(line.orientation(), Qt::Horizontal);
        QCOMPARE(line.frameShape(), QFrame::HLine);
        line.setOrientation(Qt::Vertical);
        QCOMPARE(line.frameShape(), QFrame::VLine);
        QCOMPARE(line.orientation(), Qt::Vertical);
    }
};

ZVELM_TEST_MAIN(IconWidgetsTest)
#include "tst_zicondialog.moc"

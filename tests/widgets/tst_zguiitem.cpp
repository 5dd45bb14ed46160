// Button descriptions: what assign() puts on a button, and the standard items.
#include "zvelmtest.h"

#include <zguiitem.h>
#include <zstandardguiitem.h>

#include <QPushButton>

// Checks ZGuiItem as a value, what assign() writes from it to a QPushButton, and the items that
// ZStandardGuiItem hands out. The tests with a _data partner run once per table row: the partner
// declares typed columns, and the test reads them back by name with QFETCH. The standard items are
// checked twice, first a selection against exact texts and icon names, then the whole range of
// identifiers for texts that are present and different. The macro makes the enum known to the
// meta-type system, so that it can serve as a column type.
Q_DECLARE_METATYPE(ZStandardGuiItem::StandardItem)

class GuiItemTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void assignCopiesEverything()
    {
        QPushButton button;
        // The button starts enabled and the item is disabled, so the check below can only pass if
        // assign() carried the state over.
        button.setEnabled(true);
        ZGuiItem item(
            QStringLiteral("&Reset"), QStringLiteral("edit-undo"), QStringLiteral("tip"), QStringLiteral("what"));
        item.setEnabled(false);
        ZGuiItem::assign(&button, item);
        QCOMPARE(button.text(), QStringLiteral("&Reset"));
        QCOMPARE(button.toolTip(), QStringLiteral("tip"));
        QCOMPARE(button.whatsThis(), QStringLiteral("what"));
        QVERIFY(!button.isEnabled());

        // a second item replaces the first completely, also with empty fields
        ZGuiItem::assign(&button, ZGuiItem(QStringLiteral("Other")));
        QCOMPARE(button.text(), QStringLiteral("Other"));
        QVERIFY(button.toolTip().isEmpty());
        QVERIFY(button.whatsThis().isEmpty());
        // An item built from a text alone is enabled, so assigning it also undoes the disabled
        // state left by the first item.
        QVERIFY(button.isEnabled());
        QVERIFY(button.icon().isNull());
    }

    // There is nothing to compare here: the test passes when the call returns.
    void assignToNullButtonIsHarmless() { ZGuiItem::assign(nullptr, ZStandardGuiItem::ok()); }

    void plainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("marker") << QStringLiteral("&Save") << QStringLiteral("Save");
        QTest::newRow("inner marker") << QStringLiteral("Save &As") << QStringLiteral("Save As");
        // A doubled ampersand stands for one literal ampersand, so plainText() cannot simply drop
        // them all: "Copy && Paste" becomes "Copy & Paste".
        QTest::newRow("literal ampersand") << QStringLiteral("Copy && Paste") << QStringLiteral("Copy & Paste");
        QTest::newRow("none") << QStringLiteral("Plain") << QStringLiteral("Plain");
    }
    void plainText()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(ZGuiItem(text).plainText(), plain);
    }

    void iconSources()
    {
        ZGuiItem item;
        QVERIFY(!item.hasIcon());
        item.setIconName(QStringLiteral("document-save"));
        // A name is enough for hasIcon(), although this test sets up no icon theme that could
        // supply the picture.
        QVERIFY(item.hasIcon());
        QCOMPARE(item.iconName(), QStringLiteral("document-save"));
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        item.setIcon(QIcon(pixmap));
        // a direct icon replaces the name, so the two never disagree
        QVERIFY(item.iconName().isEmpty());
        QVERIFY(!item.icon().isNull());
    }

    void copiesAreIndependent()
    {
        ZGuiItem a(QStringLiteral("A"));
        // b comes from the copy constructor and c from the assignment operator. Both are changed
        // afterwards, and a must keep its text "A" and its empty tool tip.
        ZGuiItem b(a);
        b.setText(QStringLiteral("B"));
        ZGuiItem c;
        c = a;
        c.setToolTip(QStringLiteral("tip"));
        QCOMPARE(a.text(), QStringLiteral("A"));
        QVERIFY(a.toolTip().isEmpty());
        QCOMPARE(b.text(), QStringLiteral("B"));
        QCOMPARE(c.text(), QStringLiteral("A"));
    }

    void standardItems_data()
    {
        // The column type has to be the same type that QFETCH names in standardItems().
        QTest::addColumn<ZStandardGuiItem::StandardItem>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("iconName");
        QTest::newRow("ok") << ZStandardGuiItem::Ok << QStringLiteral("&OK") << QStringLiteral("dialog-ok");
        QTest::newRow("cancel") << ZStandardGuiItem::Cancel << QStringLiteral("&Cancel")
                                << QStringLiteral("dialog-cancel");
        QTest::newRow("apply") << ZStandardGuiItem::Apply << QStringLiteral("&Apply")
                               << QStringLiteral("dialog-ok-apply");
        QTest::newRow("close") << ZStandardGuiItem::Close << QStringLiteral("&Close") << QStringLiteral("window-close");
        QTest::newRow("defaults") << ZStandardGuiItem::Defaults << QStringLiteral("&Defaults")
                                  << QStringLiteral("document-revert");
        QTest::newRow("continue") << ZStandardGuiItem::Continue << QStringLiteral("C&ontinue")
                                  << QStringLiteral("arrow-right");
        QTest::newRow("discard") << ZStandardGuiItem::Discard << QStringLiteral("&Discard")
                                 << QStringLiteral("edit-delete");
        QTest::newRow("save") << ZStandardGuiItem::Save << QStringLiteral("&Save") << QStringLiteral("document-save");
        // Delete shares the icon "edit-delete" with Discard, so the text is what tells the two
        // apart.
        QTest::newRow("delete") << ZStandardGuiItem::Delete << QStringLiteral("&Delete")
                                << QStringLiteral("edit-delete");
        // The text ends in the single ellipsis character, not in three dots, and the comparison is
        // exact.
        QTest::newRow("print") << ZStandardGuiItem::Print << QStringLiteral("&Print…")
                               << QStringLiteral("document-print");
    }
    void standardItems()
    {
        QFETCH(ZStandardGuiItem::StandardItem, id);
        QFETCH(QString, text);
        QFETCH(QString, iconName);
        const ZGuiItem item = ZStandardGuiItem::guiItem(id);
        QCOMPARE(item.text(), text);
        QCOMPARE(item.iconName(), iconName);
        QVERIFY(item.isEnabled());
    }

    // Every identifier has its own item, so guiItem() cannot silently map two ids to one button.
    void everyIdentifierHasADistinctItem()
    {
        QSet<QString> texts;
        // The loop steps through plain integers, so the identifiers from Ok to CloseDocument must
        // have no gaps: a number without an item would give an empty text. An identifier added
        // after CloseDocument is tested only if this bound moves with it.
        for (int id = ZStandardGuiItem::Ok; id <= ZStandardGuiItem::CloseDocument; ++id) {
            const ZGuiItem item = ZStandardGuiItem::guiItem(ZStandardGuiItem::StandardItem(id));
            QVERIFY2(!item.text().isEmpty(), qPrintable(QString::number(id)));
            // Texts are compared with their markers, and on failure the repeated text is printed.
            QVERIFY2(!texts.contains(item.text()), qPrintable(item.text()));
            texts.insert(item.text());
        }
        // None lies outside the distinctness check and must give an item without text.
        QVERIFY(ZStandardGuiItem::guiItem(ZStandardGuiItem::None).text().isEmpty());
    }
};

ZVELM_TEST_MAIN(GuiItemTest)
#include "tst_zguiitem.moc"

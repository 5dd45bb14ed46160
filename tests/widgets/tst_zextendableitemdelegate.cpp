// Widgets shown below rows of an item view.
#include "zvelmtest.h"

#include <zextendableitemdelegate.h>

#include <QLabel>
#include <QTreeWidget>

// Puts widgets below the rows of a shown QTreeWidget through ZExtendableItemDelegate and checks
// how they get there and how they go away. Each test builds its own Fixture, so rows and extenders
// do not carry over from one test to the next. A widget goes in with extendItem() and is looked up
// with isExtended() and extender(). It leaves through contractItem(), contractAll(), a
// replacement, the deletion of its row or its own deletion. The QTRY_ macros run the event loop
// while they wait, for effects that may come only after the call has returned.
class ZExtendableItemDelegateTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Declared before the delegate because the delegate's initializer takes the address of the
        // tree.
        QTreeWidget tree;
        ZExtendableItemDelegate *delegate = new ZExtendableItemDelegate(&tree);
        // The tree owns these items. Whoever deletes one must also take its pointer out of this
        // list.
        QList<QTreeWidgetItem *> rows;
        Fixture()
        {
            tree.setColumnCount(2);
            tree.setItemDelegate(delegate);
            for (int i = 0; i < 5; ++i) {
                auto *item = new QTreeWidgetItem(&tree, {QStringLiteral("row %1").arg(i), QStringLiteral("x")});
                rows << item;
            }
            tree.resize(300, 300);
            tree.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tree));
        }
        QModelIndex index(int row, int column = 0) const { return tree.model()->index(row, column); }
        // Returns a widget without a parent, so the caller owns it until a delegate accepts it.
        static QWidget *makeExtender(int height)
        {
            auto *w = new QLabel(QStringLiteral("extender"));
            w->setFixedHeight(height);
            return w;
        }
    };

private Q_SLOTS:
    void extendShowsWidgetBelowRow()
    {
        Fixture f;
        // The plain height and the next row's top are measured before extending, as the checks
        // below add 40 to them.
        const int plainHeight = f.tree.visualRect(f.index(1)).height();
        const int nextTop = f.tree.visualRect(f.index(2)).top();
        QPointer<QWidget> w = Fixture::makeExtender(40);
        QSignalSpy created(f.delegate, &ZExtendableItemDelegate::extenderCreated);
        f.delegate->extendItem(w, f.index(1, 1)); // any cell of the row extends the row
        QCOMPARE(created.count(), 1);
        QVERIFY(f.delegate->isExtended(f.index(1, 0)));
        QVERIFY(f.delegate->isExtended(f.index(1, 1)));
        QVERIFY(!f.delegate->isExtended(f.index(2)));
        QCOMPARE(f.delegate->extender(f.index(1)), w.data());
        // As a child of the viewport, the widget has its geometry in the same coordinates as
        // visualRect(), which the comparisons below need.
        QCOMPARE(w->parentWidget(), f.tree.viewport());

        QTRY_COMPARE(f.tree.visualRect(f.index(1)).height(), plainHeight + 40);
        QTRY_VERIFY(w->isVisible());
        const QRect row = f.tree.visualRect(f.index(1));
        // The extender fills the lower part of the row. With a plain height of 20 and a row top of
        // 20, the row covers 20 to 79 and the extender 40 to 79.
        QCOMPARE(w->geometry().bottom(), row.bottom());
        QCOMPARE(w->geometry().top(), row.top() + plainHeight);
        QCOMPARE(w->width(), f.tree.viewport()->width());
        QCOMPARE(f.tree.visualRect(f.index(2)).top(), nextTop + 40);
    }

    void contractDeletesWidget()
    {
        Fixture f;
        QPointer<QWidget> w = Fixture::makeExtender(30);
        f.delegate->extendItem(w, f.index(0));
        QSignalSpy destroyed(f.delegate, &ZExtendableItemDelegate::extenderDestroyed);
        f.delegate->contractItem(f.index(3)); // another row: nothing happens
        QCOMPARE(destroyed.count(), 0);
        f.delegate->contractItem(f.index(0, 1));
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(!f.delegate->isExtended(f.index(0)));
        // The QPointer turns null once the widget is destroyed, and the wait allows for a deletion
        // that is only scheduled.
        QTRY_VERIFY(!w);
    }

    void replaceAndContractAll()
    {
        Fixture f;
        QPointer<QWidget> first = Fixture::makeExtender(20);
        QPointer<QWidget> second = Fixture::makeExtender(20);
        QPointer<QWidget> third = Fixture::makeExtender(20);
        f.delegate->extendItem(first, f.index(0));
        f.delegate->extendItem(second, f.index(0));
        QCOMPARE(f.delegate->extender(f.index(0)), second.data());
        QTRY_VERIFY(!first);
        f.delegate->extendItem(third, f.index(4));
        f.delegate->contractAll();
        QVERIFY(!f.delegate->isExtended(f.index(0)));
        QVERIFY(!f.delegate->isExtended(f.index(4)));
        QTRY_VERIFY(!second && !third);
    }

    void rowChangesFollowTheExtender()
    {
        Fixture f;
        QPointer<QWidget> w = Fixture::makeExtender(30);
        f.delegate->extendItem(w, f.index(2));
        QTRY_VERIFY(w->isVisible());
        // Hiding the row only hides the extender. The widget must stay alive, because the same
        // pointer is used again after the row comes back.
        f.rows.at(2)->setHidden(true);
        QTRY_VERIFY(!w->isVisible());
        f.rows.at(2)->setHidden(false);
        QTRY_VERIFY(w->isVisible());
        // the row goes away: so does its extender
        delete f.rows.takeAt(2);
        f.tree.viewport()->update();
        QTRY_VERIFY(!w);
        // Index 2 now names the former row 3, so this also checks that the extension did not pass
        // to the row that moved up.
        QVERIFY(!f.delegate->isExtended(f.index(2)));
    }

    void extenderDeletedFromOutside()
    {
        Fixture f;
        QWidget *w = Fixture::makeExtender(30);
        f.delegate->extendItem(w, f.index(1));
        delete w;
        QVERIFY(!f.delegate->isExtended(f.index(1)));
        f.delegate->contractAll(); // nothing left to contract, nothing to crash on
    }

    void indicatorMakesRoom()
    {
        Fixture f;
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        f.delegate->setExtendPixmap(pixmap);
        f.delegate->setContractPixmap(pixmap);
        const QStyleOptionViewItem option;
        // Measured after the pixmaps are set but before the role, so that only the role can
        // explain the extra 16 pixels.
        const int plain = f.delegate->sizeHint(option, f.index(0, 1)).width();
        f.rows.at(0)->setData(1, ZExtendableItemDelegate::ShowExtensionIndicatorRole, true);
        QVERIFY(f.delegate->sizeHint(option, f.index(0, 1)).width() >= plain + 16);
        // Column 0 did not get the role, so its width must match that of the same column in an
        // unmarked row.
        QCOMPARE(
            f.delegate->sizeHint(option, f.index(0, 0)).width(), f.delegate->sizeHint(option, f.index(1, 0)).width());
        // the indicator is painted into the cell
        const QRect cell = f.tree.visualRect(f.index(0, 1));
        QTRY_VERIFY(
            f.tree.viewport()->grab().toImage().pixelColor(cell.left() + 10, cell.center().y()) == QColor(Qt::red));
    }

    void nullArgumentsAreIgnored()
    {
        Fixture f;
        f.delegate->extendItem(nullptr, f.index(0));
        QVERIFY(!f.delegate->isExtended(f.index(0)));
        QWidget *w = Fixture::makeExtender(10);
        f.delegate->extendItem(w, QModelIndex());
        // With an invalid index the widget is not adopted, so the test still owns it and deletes
        // it.
        QVERIFY(!w->parent());
        delete w;
        QVERIFY(!f.delegate->isExtended(QModelIndex()));
    }
};

ZVELM_TEST_MAIN(ZExtendableItemDelegateTest)
#include "tst_zextendableitemdelegate.moc"

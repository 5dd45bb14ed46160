// Filtering tree rows by typed text and by shortcut.
#include "zvelmtest.h"

#include <ztreewidgetsearchline.h>
#include <ztreewidgetsearchlinewidget.h>

#include <QAction>
#include <QTreeWidget>

// Lets a QVariant hold the row pointer, which the signal spy's arguments need. It must stand at
// global scope and before the first value<QTreeWidgetItem *>().
Q_DECLARE_METATYPE(QTreeWidgetItem *)

class ZTreeWidgetSearchLineTest : public QObject
{
    Q_OBJECT

    // File { Open [Ctrl+O], Save [Ctrl+S], Save As [Ctrl+Shift+S] }, Edit { Copy [Ctrl+C], Select All }
    struct Fixture
    {
        QTreeWidget tree;
        // Declared after the tree because it is built with its address; destruction runs in
        // reverse, so the line goes before the tree.
        ZTreeWidgetSearchLine line{nullptr, &tree};
        // Finds rows by name without owning them; the tree deletes them. Names must be unique, as
        // a second insert would replace the first entry.
        QHash<QString, QTreeWidgetItem *> items;
        Fixture()
        {
            tree.setColumnCount(2);
            // A null parent name makes a top-level row. Parents come before their children because
            // add() looks them up by name.
            add(QStringLiteral("File"), nullptr, QString());
            add(QStringLiteral("Open"), QStringLiteral("File"), QStringLiteral("Ctrl+O"));
            add(QStringLiteral("Save"), QStringLiteral("File"), QStringLiteral("Ctrl+S"));
            add(QStringLiteral("Save As"), QStringLiteral("File"), QStringLiteral("Ctrl+Shift+S"));
            add(QStringLiteral("Edit"), nullptr, QString());
            add(QStringLiteral("Copy"), QStringLiteral("Edit"), QStringLiteral("Ctrl+C"));
            add(QStringLiteral("Select All"), QStringLiteral("Edit"), QString());
        }
        void add(const QString &name, const QString &parent, const QString &shortcut)
        {
            // An unknown parent name yields a null pointer, and the new row would then belong to
            // no tree.
            auto *item = parent.isNull() ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(items.value(parent));
            item->setText(0, name);
            // shortcut cells hold key sequences, as the shortcuts editor's items do
            item->setData(1, Qt::DisplayRole, QKeySequence(shortcut, QKeySequence::PortableText));
            items.insert(name, item);
        }
        // Lists the rows depth first, each parent before its children. isHidden() tells only a
        // row's own flag, so a shown child under a hidden parent would still be listed; that is
        // why the expected lists name the parents too.
        QStringList visible() const
        {
            QStringList names;
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it) {
                if (!(*it)->isHidden()) {
                    names << (*it)->text(0);
                }
            }
            return names;
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        // The signal spy can store arguments of these types only once they are registered.
        qRegisterMetaType<QTreeWidgetItem *>();
        qRegisterMetaType<Qt::CaseSensitivity>();
    }

    void filters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("visible");
        const QStringList all{QStringLiteral("File"), QStringLiteral("Open"), QStringLiteral("Save"),
            QStringLiteral("Save As"), QStringLiteral("Edit"), QStringLiteral("Copy"), QStringLiteral("Select All")};
        QTest::newRow("empty shows all") << QString() << all;
        QTest::newRow("case-insensitive name, parents kept")
            << QStringLiteral("cOPy") << QStringList{QStringLiteral("Edit"), QStringLiteral("Copy")};
        // Only the parent contains "file"; Open, Save and Save As stay because their parent
        // matches.
        QTest::newRow("matching parent keeps its children")
            << QStringLiteral("file")
            << QStringList{
                   QStringLiteral("File"), QStringLiteral("Open"), QStringLiteral("Save"), QStringLiteral("Save As")};
        // As plain text "Ctrl+S" is also the beginning of "Ctrl+Shift+S". A complete key sequence
        // must match the whole shortcut, so Save As is hidden.
        QTest::newRow("shortcut typed exactly")
            << QStringLiteral("Ctrl+S") << QStringList{QStringLiteral("File"), QStringLiteral("Save")};
        QTest::newRow("shortcut in lower case")
            << QStringLiteral("ctrl+shift+s") << QStringList{QStringLiteral("File"), QStringLiteral("Save As")};
        // Not a complete shortcut, so it is matched as text against the shortcut column. Select
        // All has no shortcut and is the one row hidden.
        QTest::newRow("partial shortcut by text")
            << QStringLiteral("Ctrl+")
            << QStringList{QStringLiteral("File"), QStringLiteral("Open"), QStringLiteral("Save"),
                   QStringLiteral("Save As"), QStringLiteral("Edit"), QStringLiteral("Copy")};
        QTest::newRow("no match hides everything") << QStringLiteral("zzz") << QStringList();
    }
    void filters()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, visible);
        Fixture f;
        f.line.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.line));
        // The keys arrive one by one, so "file" passes through "f", "fi" and "fil". The rows are
        // compared right after the last key, without waiting, so filtering has to happen at once.
        QTest::keyClicks(&f.line, typed);
        QCOMPARE(f.visible(), visible);
    }

    void reportsEveryChangeOnce()
    {
        Fixture f;
        QSignalSpy hidden(&f.line, &ZTreeWidgetSearchLine::hiddenChanged);
        f.line.setText(QStringLiteral("copy"));
        QCOMPARE(hidden.count(), 5); // File and its three children, Select All
        // Each record holds the row and its new hidden state. qAsConst keeps the loop from
        // detaching the spy's list.
        for (const QList<QVariant> &args : qAsConst(hidden)) {
            QVERIFY(args.at(1).toBool());
            QVERIFY(args.at(0).value<QTreeWidgetItem *>() != f.items.value(QStringLiteral("Copy")));
        }
        hidden.clear();
        f.line.setText(QStringLiteral("cop")); // the same rows stay hidden: nothing to report
        QCOMPARE(hidden.count(), 0);
        // Clearing shows the same five rows again, one signal each, now with false.
        f.line.clear();
        QCOMPARE(hidden.count(), 5);
        QVERIFY(!hidden.first().at(1).toBool());
    }

    void clearAction()
    {
        Fixture f;
        // Found by its object name, so renaming "clearSearch" breaks this lookup. The action is
        // visible only while there is text to clear.
        auto *clear = f.line.findChild<QAction *>(QStringLiteral("clearSearch"));
        QVERIFY(clear);
        QVERIFY(!clear->isVisible());
        f.line.setText(QStringLiteral("copy"));
        QVERIFY(clear->isVisible());
        clear->trigger();
        QVERIFY(f.line.text().isEmpty());
        QVERIFY(!clear->isVisible());
        // All rows are back: two parents and five children.
        QCOMPARE(f.visible().size(), 7);
    }

    void hiddenColumnsAndSearchColumns()
    {
        Fixture f;
        // By default a hidden column is not searched, and "Ctrl+C" occurs only in column 1, so
        // nothing is left.
        f.tree.setColumnHidden(1, true);
        f.line.setText(QStringLiteral("Ctrl+C"));
        QCOMPARE(f.visible(), QStringList());
        // Columns named explicitly are searched even when hidden, and the rows are filtered again
        // without retyping.
        f.line.setSearchColumns({1});
        QCOMPARE(f.visible(), (QStringList{QStringLiteral("Edit"), QStringLiteral("Copy")}));
    }

    void caseSensitivity()
    {
        Fixture f;
        QSignalSpy changed(&f.line, &ZTreeWidgetSearchLine::caseSensitivityChanged);
        f.line.setText(QStringLiteral("open"));
        QCOMPARE(f.visible(), (QStringList{QStringLiteral("File"), QStringLiteral("Open")}));
        // Filters again at once: "open" no longer matches "Open". The second, equal call emits
        // nothing, so the count stays at 1.
        f.line.setCaseSensitivity(Qt::CaseSensitive);
        f.line.setCaseSensitivity(Qt::CaseSensitive);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.visible(), QStringList());
    }

    void rowsAddedLaterAreFiltered()
    {
        Fixture f;
        f.line.setText(QStringLiteral("copy"));
        // add() puts the row into the tree before setting its text, so the filter has to take
        // account of the text that arrives later.
        f.add(QStringLiteral("Paste"), QStringLiteral("Edit"), QStringLiteral("Ctrl+V"));
        f.add(QStringLiteral("Copy Location"), QStringLiteral("File"), QString());
        // Runs the event loop until the condition holds or the wait times out, so the filter may
        // catch up after the insertion.
        QTRY_VERIFY(f.items.value(QStringLiteral("Paste"))->isHidden());
        QVERIFY(!f.items.value(QStringLiteral("Copy Location"))->isHidden());
        // "copy" had hidden File; its new matching child must bring it back.
        QVERIFY(!f.items.value(QStringLiteral("File"))->isHidden());
    }

    void treeChangeAndDestruction()
    {
        Fixture f;
        f.line.setText(QStringLiteral("copy"));
        QTreeWidget other;
        auto *row = new QTreeWidgetItem(&other, {QStringLiteral("Paste")});
        // The text already typed applies to the new tree at once, so "copy" hides Paste.
        f.line.setTreeWidget(&other);
        QVERIFY(row->isHidden());
        {
            ZTreeWidgetSearchLine line(nullptr, new QTreeWidget);
            // Deletes the tree while the line still refers to it; the line must notice and return
            // null from then on.
            delete line.treeWidget();
            QVERIFY(!line.treeWidget());
            line.setText(QStringLiteral("x")); // must not touch the deleted tree
        }
        // Without a tree there is nothing to filter, so the line starts disabled.
        ZTreeWidgetSearchLine noTree;
        QVERIFY(!noTree.isEnabled());
    }

    void widgetHoldsLineForTree()
    {
        QTreeWidget tree;
        new QTreeWidgetItem(&tree, {QStringLiteral("Alpha")});
        auto *beta = new QTreeWidgetItem(&tree, {QStringLiteral("Beta")});
        ZTreeWidgetSearchLineWidget widget(nullptr, &tree);
        ZTreeWidgetSearchLine *line = widget.searchLine();
        QVERIFY(line);
        // Asking again must return the same line, not create a second one.
        QCOMPARE(line, widget.searchLine());
        QCOMPARE(line->treeWidget(), &tree);
        QCOMPARE(line->parentWidget(), &widget);
        // "alp" is part of "Alpha" but not of "Beta", which shows that the line held by the widget
        // really filters this tree.
        line->setText(QStringLiteral("alp"));
        QVERIFY(beta->isHidden());
    }
};

ZVELM_TEST_MAIN(ZTreeWidgetSearchLineTest)
#include "tst_ztreewidgetsearchline.moc"

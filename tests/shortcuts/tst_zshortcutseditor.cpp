// The tree of actions and shortcuts, its change steps, import, export and printing.
#include "zvelmtest.h"

#include "shortcutstestutil.h"

#include <zactioncategory.h>
#include <zactioncollection.h>
#include <zconfig.h>
#include <zconfiggroup.h>
#include <zextendableitemdelegate.h>
#include <zshortcutseditor.h>

#include <QAction>
#include <QHeaderView>
#include <QTreeWidget>

namespace
{

// Drives a ZShortcutsEditor through its public calls and checks the outcome in its tree widget, in
// the QAction objects, in config files and in the text of printed PDFs. Many tests build a
// Fixture, whose editor starts without a collection, so a test can still alter actions or the
// editor before it calls addCollection. Edits reach the actions at once; commit only makes the
// present state the new starting point, and undo returns to the last one. Tests find an action's
// tree item by the object stored under ObjectRole, so these role numbers have to agree with the
// ones the editor's items answer to.
enum { CurrentRole = Qt::UserRole, DefaultRole, ObjectRole, IndicatorRole = Qt::UserRole + 200 };
} // namespace

// Qt Test runs the private slots one by one, and a slot with the suffix _data supplies the rows
// for its namesake. Tests build their own collections and editors, so no action carries over. The
// default locale, the application names and the sandbox directory belong to the whole process, so
// changes to them can reach later tests.
class ZShortcutsEditorTest : public QObject
{
    Q_OBJECT

    // "Editor" collection: category "File" (Save [Ctrl+S], Open [Ctrl+O, Alt+O]), Cut [Ctrl+X] without category,
    // a fixed Quit, an unnamed action.
    struct Fixture
    {
        ZActionCollection collection{nullptr, QStringLiteral("editorapp")};
        // Needs the collection as its parent, so it has to stay below that member: members are
        // initialised in the order of declaration.
        ZActionCategory *file = new ZActionCategory(QStringLiteral("File"), &collection);
        QAction *save = nullptr;
        QAction *open = nullptr;
        QAction *cut = nullptr;
        // Declared last and therefore destroyed first, while the collection and the actions its
        // items refer to still exist.
        std::unique_ptr<ZShortcutsEditor> editor;

        // Adds the action through the category if there is one, otherwise straight to the
        // collection, which puts its item directly below the program item. The defaults also
        // become the active shortcuts: the tests read Ctrl+S from save without setting it anywhere
        // else.
        QAction *make(const QString &name, const QString &text, const Cut &defaults, ZActionCategory *category)
        {
            QAction *a = category ? category->addAction(name) : collection.addAction(name);
            a->setText(text);
            ZActionCollection::setDefaultShortcuts(a, defaults);
            return a;
        }
        explicit Fixture(ZShortcutsEditor::ActionTypes types = ZShortcutsEditor::AllActionTypes)
        {
            // Becomes the title of the top-level item when addCollection is called without a title
            // of its own.
            collection.setComponentDisplayName(QStringLiteral("Editor"));
            // The ampersands mark mnemonics and must not show up in the tree: "&Save" is listed as
            // "Save" and "Cu&t" as "Cut".
            save = make(QStringLiteral("file_save"), QStringLiteral("&Save"), {ks("Ctrl+S")}, file);
            open = make(QStringLiteral("file_open"), QStringLiteral("&Open"), {ks("Ctrl+O"), ks("Alt+O")}, file);
            cut = make(QStringLiteral("edit_cut"), QStringLiteral("Cu&t"), {ks("Ctrl+X")}, nullptr);
            QAction *quit = make(QStringLiteral("file_quit"), QStringLiteral("Quit"), {ks("Ctrl+Q")}, nullptr);
            // Keeps Quit out of the tree and out of exported files, and clearConfiguration leaves
            // its Ctrl+Q alone.
            ZActionCollection::setShortcutsConfigurable(quit, false);
            editor.reset(new ZShortcutsEditor(nullptr, types));
        }
        QTreeWidget *tree() const { return editor->findChild<QTreeWidget *>(QStringLiteral("list")); }
        // Walks the whole tree and compares object pointers, so equal texts cannot confuse it.
        // Returns null for an action that has no item, such as Quit, or before the collection is
        // added; callers dereference the result, so they have to add the collection first.
        QTreeWidgetItem *itemOf(const QAction *action) const
        {
            for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
                if ((*it)->data(0, ObjectRole).value<QObject *>() == action) {
                    return *it;
                }
            }
            return nullptr;
        }
        // Flattens the tree in display order, parents before children, with two spaces for each
        // ancestor. File below Editor becomes "  File", and Open below File becomes "    Open", so
        // one list comparison checks texts, nesting and sorting together.
        QStringList outline() const
        {
            QStringList lines;
            for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
                QString indent;
                for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent()) {
                    indent += QLatin1String("  ");
                }
                lines << indent + (*it)->text(0);
            }
            return lines;
        }
    };

private Q_SLOTS:
    void form()
    {
        Fixture f;
        QCOMPARE(f.editor->objectName(), QStringLiteral("ZShortcutsDialog"));
        QTreeWidget *tree = f.tree();
        QVERIFY(tree->isSortingEnabled());
        QVERIFY(tree->rootIsDecorated());
        QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(tree->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Shortcut"));
        QCOMPARE(tree->headerItem()->text(4), QStringLiteral("Global Alternate"));
        // Columns 3 and 4 are the global ones. They start hidden although this editor was made for
        // all action types; only an explicit setActionTypes call shows them, see
        // actionTypesAndColumns.
        for (int column : {3, 4, 5, 6, 7}) {
            QVERIFY2(tree->isColumnHidden(column), qPrintable(QString::number(column)));
        }
        QVERIFY(!tree->isColumnHidden(1));
        QVERIFY(f.editor->findChild<QWidget *>(QStringLiteral("searchFilter")));
    }

    void treeStructure()
    {
        Fixture f;
        auto *unnamed = new QAction(QStringLiteral("Nameless"), &f.collection);
        f.collection.addAction(QString(), unnamed);
        // Has to be registered before addCollection logs the message. It also works as a check,
        // since Qt Test fails the test if the expected message never arrives.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Skipping action without name ")));
        f.editor->addCollection(&f.collection);
        // Actions and categories are sorted together by text, so Cut comes before File. Neither
        // Quit nor the nameless action is listed.
        QCOMPARE(f.outline(),
            (QStringList{QStringLiteral("Editor"), QStringLiteral("  Cut"), QStringLiteral("  File"),
                QStringLiteral("    Open"), QStringLiteral("    Save")}));

        // same title: one program item; same category text: one category item
        ZActionCollection second(nullptr, QStringLiteral("plugin"));
        auto *file2 = new ZActionCategory(QStringLiteral("File"), &second);
        file2->addAction(QStringLiteral("file_print"))->setText(QStringLiteral("&Print"));
        second.addAction(QStringLiteral("edit_paste"))->setText(QStringLiteral("Paste"));
        // The explicit title equals the first collection's display name, so Print and Paste join
        // the existing items instead of opening a second "Editor" branch.
        f.editor->addCollection(&second, QStringLiteral("Editor"));
        QCOMPARE(f.outline(),
            (QStringList{QStringLiteral("Editor"), QStringLiteral("  Cut"), QStringLiteral("  File"),
                QStringLiteral("    Open"), QStringLiteral("    Print"), QStringLiteral("    Save"),
                QStringLiteral("  Paste")}));
        QTreeWidgetItem *program = f.tree()->topLevelItem(0);
        // Index 1 follows from the sorted order checked above: Cut is 0, File is 1 and Paste is 2.
        QTreeWidgetItem *category = program->child(1);
        for (QTreeWidgetItem *plain : {program, category}) {
            // Type 0 is the plain QTreeWidgetItem type. Items for actions report 1, as itemData
            // checks, which tells headings and actions apart.
            QCOMPARE(plain->type(), 0);
            QVERIFY(plain->isExpanded());
            QVERIFY(!(plain->flags() & Qt::ItemIsSelectable));
        }

        // an empty collection adds nothing, not even its title
        ZActionCollection empty(nullptr, QStringLiteral("empty"));
        f.editor->addCollection(&empty, QStringLiteral("Nothing"));
        QCOMPARE(f.tree()->topLevelItemCount(), 1);

        f.editor->clearCollections();
        QCOMPARE(f.tree()->topLevelItemCount(), 0);
        // Removing the collections only empties the tree; the actions keep their shortcuts.
        QCOMPARE(f.save->shortcut(), ks("Ctrl+S"));
    }

    void sortsNaturally()
    {
        const QLocale before;
        // Sorting depends on the locale, so it is fixed here to get the same order on any machine.
        // The guard below puts the old default back even when a failing QCOMPARE returns early.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        ZActionCollection collection(nullptr, QStringLiteral("app"));
        // Plain character order would give "Tab 1", "Tab 10", "Tab 2", "tab 3". The expected order
        // needs numbers compared by value and case ignored, so 10 comes after 3 and the lower-case
        // entry sits between its neighbours.
        for (const char *text : {"Tab 10", "Tab 2", "tab 3", "Tab 1"}) {
            collection.addAction(QString::fromLatin1(text).replace(QLatin1Char(' '), QLatin1Char('_')))
                ->setText(QString::fromLatin1(text));
        }
        // This constructor adds the collection by itself, so no addCollection call is needed.
        ZShortcutsEditor editor(&collection, nullptr);
        QTreeWidgetItem *program = editor.findChild<QTreeWidget *>()->topLevelItem(0);
        QStringList order;
        for (int i = 0; i < program->childCount(); ++i) {
            order << program->child(i)->text(0);
        }
        QCOMPARE(order,
            (QStringList{
                QStringLiteral("Tab 1"), QStringLiteral("Tab 2"), QStringLiteral("tab 3"), QStringLiteral("Tab 10")}));
    }

    void actionWithoutText()
    {
        ZActionCollection collection(nullptr, QStringLiteral("app"));
        collection.addAction(QStringLiteral("no_text"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Action without text!")));
        ZShortcutsEditor editor(&collection, nullptr);
        // Without a text the item shows the action's name instead, and the warning expected above
        // is logged.
        QCOMPARE(editor.findChild<QTreeWidget *>()->topLevelItem(0)->child(0)->text(0), QStringLiteral("no_text"));
    }

    void itemData_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("name") << 0 << int(Qt::DisplayRole) << QVariant(QStringLiteral("Open"));
        QTest::newRow("id") << 7 << int(Qt::DisplayRole) << QVariant(QStringLiteral("file_open"));
        QTest::newRow("main") << 1 << int(Qt::DisplayRole) << QVariant::fromValue(ks("Ctrl+O"));
        QTest::newRow("alternate current") << 2 << int(CurrentRole) << QVariant::fromValue(ks("Alt+O"));
        // A valid variant holding an empty sequence: the column can take a shortcut but has none.
        // The rows expecting QVariant() mean that the column has no such value at all.
        QTest::newRow("global is empty") << 3 << int(Qt::DisplayRole) << QVariant::fromValue(QKeySequence());
        QTest::newRow("default main") << 1 << int(DefaultRole) << QVariant::fromValue(ks("Ctrl+O"));
        QTest::newRow("default alternate") << 2 << int(DefaultRole) << QVariant::fromValue(ks("Alt+O"));
        QTest::newRow("no default on name") << 0 << int(DefaultRole) << QVariant();
        // The indicator is on for the two local shortcut columns and off for the name and the
        // global column, where the answer is a valid false and not an invalid variant.
        QTest::newRow("indicator on main") << 1 << int(IndicatorRole) << QVariant(true);
        QTest::newRow("indicator on alternate") << 2 << int(IndicatorRole) << QVariant(true);
        QTest::newRow("no indicator on name") << 0 << int(IndicatorRole) << QVariant(false);
        QTest::newRow("no indicator on global") << 3 << int(IndicatorRole) << QVariant(false);
        QTest::newRow("what's this") << 1 << int(Qt::WhatsThisRole) << QVariant(QStringLiteral("Opens a file"));
        QTest::newRow("other role") << 1 << int(Qt::ToolTipRole) << QVariant();
        QTest::newRow("name column current") << 0 << int(CurrentRole) << QVariant();
    }
    void itemData()
    {
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        Fixture f;
        f.open->setWhatsThis(QStringLiteral("Opens a file"));
        f.editor->addCollection(&f.collection);
        QTreeWidgetItem *item = f.itemOf(f.open);
        QVERIFY(item);
        QCOMPARE(item->type(), 1);
        const QVariant actual = item->data(column, role);
        // Validity is compared first because value<QKeySequence>() turns an invalid variant into
        // an empty sequence. Without this check "global is empty" would also pass for a column
        // that returns nothing.
        QCOMPARE(actual.isValid(), expected.isValid());
        if (expected.userType() == qMetaTypeId<QKeySequence>()) {
            QCOMPARE(actual.value<QKeySequence>(), expected.value<QKeySequence>());
        } else if (expected.isValid()) {
            QCOMPARE(actual, expected);
        }
    }

    void changesUndoCommit()
    {
        Fixture f;
        f.editor->addCollection(&f.collection);
        // Created after the collection is added, so only signals from the changes below are
        // counted.
        QSignalSpy keyChange(f.editor.get(), &ZShortcutsEditor::keyChange);
        QVERIFY(!f.editor->isModified());

        // clearing changes every shortcut; the fixed Quit is not listed and keeps its own
        f.editor->clearConfiguration();
        QVERIFY(f.editor->isModified());
        QVERIFY(f.save->shortcuts().isEmpty());
        QVERIFY(f.open->shortcuts().isEmpty());
        QCOMPARE(f.collection.action(QStringLiteral("file_quit"))->shortcut(), ks("Ctrl+Q"));
        const int afterClear = keyChange.count();
        // The signal comes once for each changed sequence and not once for each action: 1 for
        // Save, 2 for Open and 1 for Cut.
        QCOMPARE(afterClear, 4); // save, open main, open alternate, cut
        f.editor->clearConfiguration(); // nothing left to change
        QCOMPARE(keyChange.count(), afterClear);

        f.editor->allDefault();
        QCOMPARE(f.open->shortcuts(), (Cut{ks("Ctrl+O"), ks("Alt+O")}));
        QCOMPARE(f.save->shortcuts(), Cut{ks("Ctrl+S")});
        // back to where it started by hand: not modified
        QVERIFY(!f.editor->isModified());

        f.editor->clearConfiguration();
        // A single undo takes back the whole clearing, both sequences of Open included, and the
        // editor counts as unmodified again.
        f.editor->undo();
        QCOMPARE(f.open->shortcuts(), (Cut{ks("Ctrl+O"), ks("Alt+O")}));
        QVERIFY(!f.editor->isModified());

        f.editor->clearConfiguration();
        // The cleared shortcuts become the new starting point, so both undo calls below must leave
        // Open empty instead of bringing Ctrl+O back.
        f.editor->commit();
        QVERIFY(!f.editor->isModified());
        f.editor->undo(); // nothing remembered any more
        QVERIFY(f.open->shortcuts().isEmpty());
        f.editor->undoChanges();
        QVERIFY(f.open->shortcuts().isEmpty());
    }

    void importConfiguration_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("types");
        QTest::addColumn<Cut>("open");
        QTest::addColumn<Cut>("save");
        const int all = int(ZShortcutsEditor::AllActionTypes);
        // Sequences are separated by semicolons. The first becomes the main shortcut and the
        // second the alternate; the third has no column and is dropped. Save has no entry in the
        // file and keeps Ctrl+S.
        QTest::newRow("two of three sequences") << QByteArray("[Shortcuts]\nfile_open=Ctrl+1; Ctrl+2; Ctrl+3\n") << all
                                                << Cut{ks("Ctrl+1"), ks("Ctrl+2")} << Cut{ks("Ctrl+S")};
        // An entry replaces both sequences together, so Alt+O is gone although the file does not
        // mention an alternate.
        QTest::newRow("only main: alternate emptied")
            << QByteArray("[Shortcuts]\nfile_open=Ctrl+1\n") << all << Cut{ks("Ctrl+1")} << Cut{ks("Ctrl+S")};
        // The word "none" empties the shortcuts, while a missing entry leaves them as they are, as
        // Open shows in this row.
        QTest::newRow("none clears") << QByteArray("[Shortcuts]\nfile_save=none\n") << all
                                     << Cut{ks("Ctrl+O"), ks("Alt+O")} << Cut();
        QTest::newRow("unknown names ignored") << QByteArray("[Shortcuts]\nno_such_action=Ctrl+1\n") << all
                                               << Cut{ks("Ctrl+O"), ks("Alt+O")} << Cut{ks("Ctrl+S")};
        // With all types both groups are read, and [Shortcuts] decides where they disagree: Ctrl+L
        // is kept, not Ctrl+G.
        QTest::newRow("local entry wins over global")
            << QByteArray("[Global Shortcuts]\nfile_save=Ctrl+G\n[Shortcuts]\nfile_save=Ctrl+L\n") << all
            << Cut{ks("Ctrl+O"), ks("Alt+O")} << Cut{ks("Ctrl+L")};
        // The same file as in the row before. With only global types the [Shortcuts] group is
        // passed over, so Ctrl+G stays.
        QTest::newRow("global only with global types")
            << QByteArray("[Global Shortcuts]\nfile_save=Ctrl+G\n[Shortcuts]\nfile_save=Ctrl+L\n")
            << int(ZShortcutsEditor::GlobalAction) << Cut{ks("Ctrl+O"), ks("Alt+O")} << Cut{ks("Ctrl+G")};
        QTest::newRow("global ignored without global types")
            << QByteArray("[Global Shortcuts]\nfile_save=Ctrl+G\n") << int(ZShortcutsEditor::LocalAction)
            << Cut{ks("Ctrl+O"), ks("Alt+O")} << Cut{ks("Ctrl+S")};
    }
    void importConfiguration()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, types);
        QFETCH(Cut, open);
        QFETCH(Cut, save);
        Fixture f{ZShortcutsEditor::ActionTypes(types)};
        f.editor->addCollection(&f.collection);
        // The row's tag goes into the file name, for example "none clears" gives
        // import-none-clears.shortcuts, so no row reads a file written for another.
        const QString path = ZVelmTest::sandboxRoot() + QStringLiteral("/import-")
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))
            + QStringLiteral(".shortcuts");
        QVERIFY(ZVelmTest::writeFile(path, file));
        ZConfig config(path, ZConfig::SimpleConfig);
        f.editor->importConfiguration(&config);
        QCOMPARE(f.open->shortcuts(), open);
        QCOMPARE(f.save->shortcuts(), save);
        // A null config must be tolerated by both calls; getting past these two lines is the whole
        // check.
        f.editor->importConfiguration(static_cast<ZConfig *>(nullptr));
        f.editor->exportConfiguration(static_cast<ZConfig *>(nullptr));
    }

    void exportWritesDefaultsToo()
    {
        Fixture f;
        f.editor->addCollection(&f.collection);
        // Changed on the action itself after the collection was added, so the export has to pick
        // up the action's present shortcut. The default stays Ctrl+X, which makes Cut the one
        // action that differs from its defaults.
        f.cut->setShortcut(ks("Ctrl+Shift+X"));
        const QString path = ZVelmTest::sandboxRoot() + QStringLiteral("/export.shortcuts");
        {
            // The block ends this config's life before readBack opens the same path, so the values
            // below come from the file.
            ZConfig config(path, ZConfig::SimpleConfig);
            f.editor->exportConfiguration(&config);
        }
        ZConfig readBack(path, ZConfig::SimpleConfig);
        const ZConfigGroup group(&readBack, QStringLiteral("Shortcuts"));
        QCOMPARE(group.readEntry("edit_cut", QString()), QStringLiteral("Ctrl+Shift+X"));
        QCOMPARE(group.readEntry("file_save", QString()), QStringLiteral("Ctrl+S"));
        // Main and alternate are joined by "; ", the same form that importConfiguration reads.
        QCOMPARE(group.readEntry("file_open", QString()), QStringLiteral("Ctrl+O; Alt+O"));
        QVERIFY(!group.hasKey(QStringLiteral("file_quit")));

        // writeConfiguration leaves out what equals the defaults
        ZConfig mine(ZVelmTest::sandboxRoot() + QStringLiteral("/mine.rc"), ZConfig::SimpleConfig);
        ZConfigGroup target(&mine, QStringLiteral("Mine"));
        f.editor->writeConfiguration(&target);
        QCOMPARE(target.readEntry("edit_cut", QString()), QStringLiteral("Ctrl+Shift+X"));
        QVERIFY(!target.hasKey(QStringLiteral("file_save")));
    }

    void actionTypesAndColumns()
    {
        // With only global actions wanted, the main and alternate columns for local shortcuts are
        // hidden from the start.
        Fixture f{ZShortcutsEditor::GlobalAction};
        QTreeWidget *tree = f.tree();
        QVERIFY(tree->isColumnHidden(1));
        QVERIFY(tree->isColumnHidden(2));
        f.editor->setActionTypes(ZShortcutsEditor::AllActionTypes);
        QCOMPARE(f.editor->actionTypes(), ZShortcutsEditor::ActionTypes(ZShortcutsEditor::AllActionTypes));
        QVERIFY(!tree->isColumnHidden(1));
        QVERIFY(!tree->isColumnHidden(3));
        QVERIFY(!tree->isColumnHidden(4));
        // a collection added later hides the global columns again
        f.editor->addCollection(&f.collection);
        QVERIFY(tree->isColumnHidden(3));
        QVERIFY(tree->isColumnHidden(4));
        // Window actions use the local columns, so those stay visible while the global ones stay
        // hidden.
        f.editor->setActionTypes(ZShortcutsEditor::WindowAction);
        QVERIFY(tree->isColumnHidden(3));
        QVERIFY(!tree->isColumnHidden(1));
    }

    void searchFindsShortcuts()
    {
        Fixture f;
        f.editor->addCollection(&f.collection);
        auto *line = f.editor->findChild<QLineEdit *>();
        QVERIFY(line);
        // The items are checked right after setText, with no return to the event loop, so the
        // filter has to be applied synchronously.
        line->setText(QStringLiteral("Ctrl+S"));
        QVERIFY(!f.itemOf(f.save)->isHidden());
        QVERIFY(f.itemOf(f.open)->isHidden());
        QVERIFY(f.itemOf(f.cut)->isHidden());
        // Matches although the case differs, and it matches the alternate shortcut: the main one
        // of Open is Ctrl+O.
        line->setText(QStringLiteral("alt+o"));
        QVERIFY(!f.itemOf(f.open)->isHidden());
        QVERIFY(f.itemOf(f.save)->isHidden());
    }

    void printing()
    {
        Fixture f;
        // The markup must not reach the paper; the printed description is expected as "Saves the
        // document".
        f.save->setWhatsThis(QStringLiteral("Saves the <b>document</b>"));
        // The empty first entry holds the place of the main shortcut, so Shift+Del lands in the
        // alternate position.
        f.cut->setShortcuts({QKeySequence(), ks("Shift+Del")}); // alternate only
        f.editor->addCollection(&f.collection);
        QCoreApplication::setApplicationName(QStringLiteral("editorapp"));
        // The printed title uses this display name and not the application name set above.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Editor App"));
        const QString pdf = ZVelmTest::sandboxRoot() + QStringLiteral("/shortcuts.pdf");
        // Has to come before printShortcuts, since it decides where that printout goes.
        printNextDialogTo(pdf);
        f.editor->printShortcuts();
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QLatin1String("Shortcuts for Editor App")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Action Name")));
        QVERIFY(text.contains(QLatin1String("Description")));
        QVERIFY(text.contains(QLatin1String("Saves the document")));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Returns the first line containing the text, with runs of white space reduced to single
        // spaces, or an empty string if there is none.
        const auto lineWith = [&lines](const QString &what) {
            for (const QString &l : lines) {
                if (l.contains(what)) {
                    return l.simplified();
                }
            }
            return QString();
        };
        // The space after "Save" keeps the search from matching "Saves the document". Sections 0
        // to 2 are the first three words, so a description on the same line is cut off.
        QCOMPARE(
            lineWith(QStringLiteral("Save ")).section(QLatin1Char(' '), 0, 2), QStringLiteral("Save Main: Ctrl+S"));
        QVERIFY2(lineWith(QStringLiteral("Cut")).contains(QLatin1String("Alternate: Shift+Del")), qPrintable(text));
        // An empty line would pass this negative check as well; the check before it has already
        // made sure that the Cut line exists.
        QVERIFY(!lineWith(QStringLiteral("Cut")).contains(QLatin1String("Main:")));
        QVERIFY(lineWith(QStringLiteral("Alt+O")).contains(QLatin1String("Alternate:")));
    }

    void printingKeepsComponentsApart()
    {
        // each component's table lists its own actions only, not those of the components after it
        Fixture f;
        ZActionCollection viewer(nullptr, QStringLiteral("viewerapp"));
        viewer.setComponentDisplayName(QStringLiteral("Viewer"));
        QAction *zoom = viewer.addAction(QStringLiteral("view_zoom"));
        zoom->setText(QStringLiteral("Zoomify"));
        zoom->setShortcut(ks("Ctrl+Shift+Z"));
        f.editor->addCollection(&f.collection);
        f.editor->addCollection(&viewer);
        // The titles "Editor" and "Viewer" differ, so the collections get separate top-level
        // items, unlike the merged ones in treeStructure.
        QCOMPARE(f.tree()->topLevelItemCount(), 2);
        const QString pdf = ZVelmTest::sandboxRoot() + QStringLiteral("/components.pdf");
        printNextDialogTo(pdf);
        f.editor->printShortcuts();
        const QString text = pdfText(pdf);
        // If the table for Editor ran on into the next component, Zoomify and its shortcut would
        // be printed twice.
        QCOMPARE(text.count(QLatin1String("Zoomify")), 1);
        QCOMPARE(text.count(QLatin1String("Ctrl+Shift+Z")), 1);
        const int viewerTitle = text.indexOf(QLatin1String("Viewer"));
        QVERIFY2(viewerTitle > text.indexOf(QLatin1String("Editor")), qPrintable(text));
        // Position in the text stands for the table: what follows the "Viewer" title belongs to
        // Viewer, and what comes before it belongs to Editor.
        QVERIFY2(text.indexOf(QLatin1String("Zoomify")) > viewerTitle, qPrintable(text));
        QVERIFY2(text.indexOf(QLatin1String("Save")) < viewerTitle, qPrintable(text));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class definition.
ZVELM_TEST_MAIN(ZShortcutsEditorTest)
#include "tst_zshortcutseditor.moc"

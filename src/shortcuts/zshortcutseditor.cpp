/*
 * Shows the actions of one or more collections as a tree of program, category and action rows, and
 * lets their shortcuts be edited, imported, exported, reset and printed. New keys arrive from the
 * delegate, from a file or from the defaults, and go through changeKeyShortcut(), which updates
 * the row and emits keyChange(). Bulk operations such as save, undo and reset walk the action
 * rows, while writing and exporting walk the list of collections. initGUI() has to run before
 * anything else, since it creates the tree and the delegate the rest relies on.
 */
#include "zshortcutseditor.h"
#include "zshortcutseditor_p.h"

#include "zshortcutseditordelegate_p.h"
#include "ztreewidgetsearchline.h"
#include "ztreewidgetsearchlinewidget.h"
#include "zvelmdebug_p.h"

#include <zactioncategory.h>
#include <zactioncollection.h>
#include <zconfig.h>
#include <zconfiggroup.h>
#include <zlocalizedstring.h>

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace
{
bool hasGlobal(ZShortcutsEditor::ActionTypes types)
{
    return types & ZShortcutsEditor::GlobalAction;
}

// True when any flag besides GlobalAction is set. GlobalAction alone leaves no bits after the mask
// and gives false; GlobalAction together with another type gives true for both helpers.
bool hasLocal(ZShortcutsEditor::ActionTypes types)
{
    return types & ~ZShortcutsEditor::ActionTypes(ZShortcutsEditor::GlobalAction);
}
} // namespace

// Runs once from each constructor. The types are stored first because the column setup below reads
// them.
void ZShortcutsEditorPrivate::initGUI(
    ZShortcutsEditor::ActionTypes types, ZShortcutsEditor::LetterShortcuts allowLetterShortcuts)
{
    Q_Q(ZShortcutsEditor);
    actionTypes = types;

    if (q->objectName().isEmpty()) {
        q->setObjectName(QStringLiteral("ZShortcutsDialog"));
    }
    q->resize(761, 549);
    auto *verticalLayout = new QVBoxLayout(q);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    searchFilter = new ZTreeWidgetSearchLineWidget(q);
    searchFilter->setObjectName(QStringLiteral("searchFilter"));
    verticalLayout->addWidget(searchFilter);
    list = new QTreeWidget(q);
    list->setObjectName(QStringLiteral("list"));
    list->setRootIsDecorated(true);
    list->setSortingEnabled(true);
    verticalLayout->addWidget(list);

    list->setColumnCount(ColumnCount);
    list->setHeaderLabels({
        zi18nd("zvelm5", "Action").toString(),
        zi18nd("zvelm5", "Shortcut").toString(),
        zi18nd("zvelm5", "Alternate").toString(),
        zi18nd("zvelm5", "Global").toString(),
        zi18nd("zvelm5", "Global Alternate").toString(),
        zi18nd("zvelm5", "Mouse Button Gesture").toString(),
        zi18nd("zvelm5", "Mouse Shape Gesture").toString(),
        QString(),
    });
    searchFilter->setWhatsThis(zi18nd("zvelm5",
        "Search interactively for shortcut names (e.g. Copy) or combination of keys "
        "(e.g. Ctrl+C) by typing them here.")
                                   .toString());
    list->setWhatsThis(zi18nd("zvelm5",
        "Here you can see a list of key bindings, i.e. associations between actions (e.g. "
        "'Copy') shown in the left column and keys or combination of keys (e.g. Ctrl+V) shown "
        "in the right column.")
                           .toString());

    verticalLayout->setContentsMargins(0, 0, 0, 0);

    searchFilter->searchLine()->setTreeWidget(list);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->hideSection(ShapeGestureColumn);
    list->header()->hideSection(ButtonGestureColumn);
    list->header()->hideSection(GlobalPrimaryColumn);
    list->header()->hideSection(GlobalAlternateColumn);
    list->header()->hideSection(ActionIdColumn); // a data column only
    // An editor for global actions alone has no use for the two local shortcut columns.
    if (!hasLocal(actionTypes)) {
        list->header()->hideSection(PrimaryShortcutColumn);
        list->header()->hideSection(AlternateShortcutColumn);
    }

    delegate = new ZShortcutsEditorDelegate(list, allowLetterShortcuts == ZShortcutsEditor::AllowLetterShortcuts);
    list->setItemDelegate(delegate);
    list->setSelectionBehavior(QAbstractItemView::SelectItems);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view's own edit triggers stay off; key changes come in through the delegate's
    // shortcutChanged signal, connected below.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAlternatingRowColors(true);

    QObject::connect(delegate, &ZShortcutsEditorDelegate::shortcutChanged, q,
        [this](const QVariant &value, const QModelIndex &index) { capturedShortcut(value, index); });
    QObject::connect(searchFilter->searchLine(), &ZTreeWidgetSearchLine::hiddenChanged, delegate,
        &ZShortcutsEditorDelegate::hiddenBySearchLine);
    searchFilter->setFocus();
}

// Looks at direct children only and compares the text of column 0. Two collections added under the
// same title therefore share one program node, and two categories with the same text under that
// program share one category node.
QTreeWidgetItem *ZShortcutsEditorPrivate::findOrMakeItem(QTreeWidgetItem *parent, const QString &name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem *child = parent->child(i);
        if (child->text(0) == name) {
            return child;
        }
    }
    // Made with its parent at once, because expandItem() works only on an item that is already in
    // the tree.
    auto *ret = new QTreeWidgetItem(parent, NonActionItem);
    ret->setText(0, name);
    list->expandItem(ret);
    // Group nodes are headings, not actions, so they can't be selected.
    ret->setFlags(ret->flags() & ~Qt::ItemIsSelectable);
    return ret;
}

// Returns null for an action that must not get a row, so callers have to test the result before
// adding it.
ZShortcutsEditorItem *ZShortcutsEditorPrivate::makeActionItem(QAction *action) const
{
    const QString actionName = action->objectName();
    // A generated name such as "unnamed-3" counts as no name at all.
    if (actionName.isEmpty() || actionName.startsWith(QLatin1String("unnamed-"))) {
        qCCritical(ZVELM_LOG) << "Skipping action without name " << action->text() << "," << actionName << "!";
        return nullptr;
    }
    // A missing property counts as configurable; only an explicit false keeps the action out of
    // the list.
    const QVariant configurable = action->property("isShortcutConfigurable");
    if (configurable.isValid() && !configurable.toBool()) {
        return nullptr;
    }
    // made without parent: the caller adds a whole batch of rows at once
    return new ZShortcutsEditorItem(nullptr, action);
}

// Captured keys, imports, clearing and resetting to defaults all come through here, so keyChange()
// is emitted once per shortcut that really changes. An empty sequence clears the shortcut.
void ZShortcutsEditorPrivate::changeKeyShortcut(ZShortcutsEditorItem *item, int column, const QKeySequence &capture)
{
    Q_Q(ZShortcutsEditor);
    // An equal value stops here, so bulk callers can pass both columns of a row without checking
    // which one differs.
    if (capture == item->keySequence(column)) {
        return;
    }
    item->setKeySequence(column, capture);
    Q_EMIT q->keyChange();
    // the text itself is served by the item; setting it makes the view repaint the row
    item->setText(column, capture.toString(QKeySequence::NativeText));
}

void ZShortcutsEditorPrivate::capturedShortcut(const QVariant &newShortcut, const QModelIndex &index)
{
    if (!index.isValid()) {
        return;
    }
    const int column = index.column();
    // Relies on the four shortcut columns being contiguous in the enum, from PrimaryShortcutColumn
    // to GlobalAlternateColumn.
    if (column < PrimaryShortcutColumn || column > GlobalAlternateColumn) {
        return;
    }
    // For a QTreeWidget's own model the internal pointer is the item itself. An index from a proxy
    // model would not fit here.
    QTreeWidgetItem *item = static_cast<QTreeWidgetItem *>(index.internalPointer());
    // Program and category nodes are plain tree items; the type check is what makes the cast below
    // valid.
    if (!item || item->type() != ActionItemType) {
        return;
    }
    changeKeyShortcut(static_cast<ZShortcutsEditorItem *>(item), column, newShortcut.value<QKeySequence>());
}

// Collects the action rows into a separate list, so callers can change rows while looping even if
// sorting moves them. Rows hidden by the search line are included, which means save, undo and
// reset also reach rows the user can't currently see.
QList<ZShortcutsEditorItem *> ZShortcutsEditorPrivate::actionItems() const
{
    QList<ZShortcutsEditorItem *> items;
    for (QTreeWidgetItemIterator it(list, QTreeWidgetItemIterator::NoChildren); *it; ++it) {
        // A category without any rows is a leaf too, so having no children doesn't prove that an
        // item is an action.
        if ((*it)->type() == ActionItemType) {
            items.append(static_cast<ZShortcutsEditorItem *>(*it));
        }
    }
    return items;
}

void ZShortcutsEditorPrivate::importConfiguration(ZConfigBase *config)
{
    if (!config) {
        return;
    }
    // Applies one config group to a pair of neighbouring columns: firstColumn takes the main
    // shortcut and the column after it the alternate. This depends on each alternate column
    // directly following its main one.
    const auto apply = [this](const ZConfigGroup &group, int firstColumn) {
        for (ZShortcutsEditorItem *item : actionItems()) {
            const QString actionId = item->data(ActionIdColumn, Qt::DisplayRole).toString();
            // An action the file doesn't mention keeps its present shortcuts, unlike one stored as
            // "none", which loses both.
            if (!group.hasKey(actionId)) {
                continue;
            }
            const QString entry = group.readEntry(actionId, QString());
            // "none" is how a cleared shortcut is stored; parsed, it would become a bogus key
            const QList<QKeySequence> cut = entry == QLatin1String("none")
                ? QList<QKeySequence>()
                : QKeySequence::listFromString(entry, QKeySequence::PortableText);
            // value() returns an empty sequence past the end of the list. "Ctrl+C; Ctrl+Ins" fills
            // both columns, while "Ctrl+C" alone sets the first and clears the second; a third
            // sequence would be ignored.
            changeKeyShortcut(item, firstColumn, cut.value(0));
            changeKeyShortcut(item, firstColumn + 1, cut.value(1));
        }
    };
    if (hasGlobal(actionTypes)) {
        const ZConfigGroup globalShortcutsGroup(config, QStringLiteral("Global Shortcuts"));
        if (globalShortcutsGroup.exists()) {
            apply(globalShortcutsGroup, GlobalPrimaryColumn);
        }
    }
    if (hasLocal(actionTypes)) {
        // No exists() test is needed: in a missing group hasKey() fails for each row and nothing
        // changes.
        const ZConfigGroup localShortcutsGroup(config, QStringLiteral("Shortcuts"));
        apply(localShortcutsGroup, PrimaryShortcutColumn);
    }
}

// Lays out one section per top-level item: a heading, then a table with name, shortcuts and
// description of each action. The caller owns the returned document.
QTextDocument *ZShortcutsEditorPrivate::makePrintDocument() const
{
    auto *doc = new QTextDocument;
    doc->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    QTextCursor cursor(doc);
    // Groups all insertions into one edit, so the document is not laid out again after each of
    // them; endEditBlock() below must match it.
    cursor.beginEditBlock();

    QTextCharFormat headerFormat;
    headerFormat.setProperty(QTextFormat::FontSizeAdjustment, 3);
    headerFormat.setFontWeight(QFont::Bold);
    cursor.insertText(zi18ndc("zvelm5", "header for an applications shortcut list", "Shortcuts for %1")
                          .subs(QGuiApplication::applicationDisplayName())
                          .toString(),
        headerFormat);

    QTextCharFormat componentFormat;
    componentFormat.setProperty(QTextFormat::FontSizeAdjustment, 2);
    componentFormat.setFontWeight(QFont::Bold);
    QTextBlockFormat componentBlockFormat = cursor.blockFormat();
    componentBlockFormat.setTopMargin(16);
    componentBlockFormat.setBottomMargin(16);

    QTextTableFormat tableformat;
    // The first row is repeated at the top of each page the table runs on to.
    tableformat.setHeaderRowCount(1);
    tableformat.setCellPadding(4.0);
    tableformat.setCellSpacing(0);
    tableformat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tableformat.setBorder(0.5);

    const QList<QPair<QString, ColumnDesignation>> shortcutTitleToColumn{
        {zi18nd("zvelm5", "Main:").toString(), PrimaryShortcutColumn},
        {zi18nd("zvelm5", "Alternate:").toString(), AlternateShortcutColumn},
        {zi18nd("zvelm5", "Global:").toString(), GlobalPrimaryColumn},
        {zi18nd("zvelm5", "Global alternate:").toString(), GlobalAlternateColumn},
    };

    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        cursor.insertBlock(componentBlockFormat, componentFormat);
        cursor.insertText(item->text(0));

        QTextTable *table = cursor.insertTable(1, 3);
        table->setFormat(tableformat);
        // Index of the row being filled. Row 0 is the header, so after it currow is 1 and equals
        // table->rows(); the first action appends a row, making 2 rows, and fills row 1.
        int currow = 0;

        QTextTableCell cell = table->cellAt(currow, 0);
        QTextCharFormat format = cell.format();
        format.setFontWeight(QFont::Bold);
        cell.setFormat(format);
        cell.firstCursorPosition().insertText(zi18nd("zvelm5", "Action Name").toString());

        cell = table->cellAt(currow, 1);
        cell.setFormat(format);
        cell.firstCursorPosition().insertText(zi18nd("zvelm5", "Shortcuts").toString());

        cell = table->cellAt(currow, 2);
        cell.setFormat(format);
        cell.firstCursorPosition().insertText(zi18nd("zvelm5", "Description").toString());
        currow++;

        // the iterator runs on past this subtree into the next top-level item: stop there
        for (QTreeWidgetItemIterator it(item); *it && (*it == item || (*it)->parent()); ++it) {
            // Category nodes are skipped but their actions are not, so a program's actions end up
            // in one flat table.
            if ((*it)->type() != ActionItemType) {
                continue;
            }
            auto *editoritem = static_cast<ZShortcutsEditorItem *>(*it);
            table->insertRows(table->rows(), 1);
            const QVariant data = editoritem->data(ActionNameColumn, Qt::DisplayRole);
            table->cellAt(currow, 0).firstCursorPosition().insertText(data.toString());

            // Created on the first shortcut that isn't empty, so an action without any leaves its
            // cell blank.
            QTextTable *shortcutTable = nullptr;
            for (const auto &entry : shortcutTitleToColumn) {
                const QString key = editoritem->data(entry.second, Qt::DisplayRole)
                                        .value<QKeySequence>()
                                        .toString(QKeySequence::PortableText);
                if (key.isEmpty()) {
                    continue;
                }
                // With a main and a global key, the first makes a table of one row and fills row
                // 0; the second appends a row and fills row 1.
                if (!shortcutTable) {
                    QTextTableFormat nested = tableformat;
                    nested.setCellSpacing(0);
                    nested.setHeaderRowCount(0);
                    nested.setBorder(0);
                    shortcutTable = table->cellAt(currow, 1).firstCursorPosition().insertTable(1, 2, nested);
                } else {
                    shortcutTable->insertRows(shortcutTable->rows(), 1);
                }
                const int row = shortcutTable->rows() - 1;
                shortcutTable->cellAt(row, 0).firstCursorPosition().insertText(entry.first);
                shortcutTable->cellAt(row, 1).firstCursorPosition().insertText(key);
            }

            QAction *action = editoritem->action();
            cell = table->cellAt(currow, 2);
            format = cell.format();
            format.setProperty(QTextFormat::FontSizeAdjustment, -1);
            cell.setFormat(format);
            if (action) {
                cell.firstCursorPosition().insertHtml(action->whatsThis());
            }
            currow++;
        }
        // insertTable() left the cursor inside the table. Without this move the next component's
        // heading would be inserted into a cell.
        cursor.movePosition(QTextCursor::End);
    }
    cursor.endEditBlock();
    return doc;
}

void ZShortcutsEditorPrivate::printShortcuts(QPrinter *printer) const
{
    const std::unique_ptr<QTextDocument> doc(makePrintDocument());
    doc->print(printer);
}

ZShortcutsEditor::ZShortcutsEditor(QWidget *parent, ActionTypes actionTypes, LetterShortcuts allowLetterShortcuts)
    : QWidget(parent)
    , d_ptr(new ZShortcutsEditorPrivate(this))
{
    d_ptr->initGUI(actionTypes, allowLetterShortcuts);
}

ZShortcutsEditor::ZShortcutsEditor(
    ZActionCollection *collection, QWidget *parent, ActionTypes actionTypes, LetterShortcuts allowLetterShortcuts)
    : QWidget(parent)
    , d_ptr(new ZShortcutsEditorPrivate(this))
{
    d_ptr->initGUI(actionTypes, allowLetterShortcuts);
    addCollection(collection);
}

ZShortcutsEditor::~ZShortcutsEditor()
{
    // close the row editor while the tree and its items still exist
    d_ptr->delegate->contractAll();
}

// An editor without action rows counts as unmodified.
bool ZShortcutsEditor::isModified() const
{
    const QList<ZShortcutsEditorItem *> items = d_ptr->actionItems();
    return std::any_of(items.cbegin(), items.cend(), [](ZShortcutsEditorItem *item) { return item->isModified(); });
}

// Callers that care about pending edits must save() or undo() first, since the rows are destroyed
// here and neither call can reach them afterwards.
void ZShortcutsEditor::clearCollections()
{
    Q_D(ZShortcutsEditor);
    // The open row editor has to close before clear() deletes the items it belongs to.
    d->delegate->contractAll();
    d->list->clear();
    d->actionCollections.clear();
    // A zero timer delays the resize until control returns to the event loop. Having the editor as
    // context drops the call if the editor is destroyed first.
    QTimer::singleShot(0, this, &ZShortcutsEditor::resizeColumns);
}

void ZShortcutsEditor::addCollection(ZActionCollection *collection, const QString &title)
{
    Q_D(ZShortcutsEditor);
    // Returning before updates are switched off keeps them from staying off. The skipped
    // collection isn't recorded either, so saving and exporting pass it over.
    if (!collection || collection->isEmpty()) {
        return;
    }
    setUpdatesEnabled(false);
    // one sort after the whole collection, not one per inserted row
    d->list->setSortingEnabled(false);

    // This list, not the tree, decides which collections are written and exported.
    d->actionCollections.append(collection);
    d->delegate->setCheckActionCollections(d->actionCollections);
    const QString displayTitle = title.isEmpty() ? collection->componentDisplayName() : title;

    QTreeWidgetItem *programItem = d->findOrMakeItem(d->list->invisibleRootItem(), displayTitle);

    // Actions already met in a category, so that the second pass doesn't list them again directly
    // under the program. Those refused by makeActionItem() are recorded too, which keeps an
    // unnamed one from being logged twice.
    QSet<QAction *> actionsSeen;
    const QList<ZActionCategory *> categories = collection->findChildren<ZActionCategory *>();
    for (ZActionCategory *category : categories) {
        QTreeWidgetItem *categoryItem = d->findOrMakeItem(programItem, category->text());
        QList<QTreeWidgetItem *> rows;
        const QList<QAction *> categoryActions = category->actions();
        for (QAction *action : categoryActions) {
            actionsSeen.insert(action);
            if (ZShortcutsEditorItem *item = d->makeActionItem(action)) {
                rows.append(item);
            }
        }
        categoryItem->addChildren(rows);
    }

    QList<QTreeWidgetItem *> rows;
    const QList<QAction *> actions = collection->actions();
    for (QAction *action : actions) {
        if (actionsSeen.contains(action)) {
            continue;
        }
        if (ZShortcutsEditorItem *item = d->makeActionItem(action)) {
            rows.append(item);
        }
    }
    programItem->addChildren(rows);

    // Adding a collection puts the whole tree back into ascending order by action name, whichever
    // column it was sorted by before.
    d->list->sortItems(ActionNameColumn, Qt::AscendingOrder);
    d->list->setSortingEnabled(true);
    d->list->header()->hideSection(GlobalPrimaryColumn);
    d->list->header()->hideSection(GlobalAlternateColumn);
    setUpdatesEnabled(true);

    QTimer::singleShot(0, this, &ZShortcutsEditor::resizeColumns);
}

// Empties all four shortcut columns, global ones included, whatever action types are set. No
// collection is written until save().
void ZShortcutsEditor::clearConfiguration()
{
    Q_D(ZShortcutsEditor);
    for (ZShortcutsEditorItem *item : d->actionItems()) {
        for (int column :
            {PrimaryShortcutColumn, AlternateShortcutColumn, GlobalPrimaryColumn, GlobalAlternateColumn}) {
            d->changeKeyShortcut(item, column, QKeySequence());
        }
    }
}

void ZShortcutsEditor::importConfiguration(ZConfigBase *config)
{
    d_ptr->importConfiguration(config);
}

void ZShortcutsEditor::importConfiguration(ZConfig *config)
{
    d_ptr->importConfiguration(config);
}

// Works from the collections rather than the rows and uses the same two group names that
// importConfiguration() reads. The action types decide which of the groups are written.
void ZShortcutsEditor::exportConfiguration(ZConfigBase *config) const
{
    Q_D(const ZShortcutsEditor);
    if (!config) {
        return;
    }
    if (hasGlobal(d->actionTypes)) {
        ZConfigGroup group(config, QStringLiteral("Global Shortcuts"));
        for (ZActionCollection *collection : d->actionCollections) {
            collection->exportGlobalShortcuts(&group, true);
        }
    }
    if (hasLocal(d->actionTypes)) {
        ZConfigGroup group(config, QStringLiteral("Shortcuts"));
        for (ZActionCollection *collection : d->actionCollections) {
            collection->writeSettings(&group, true, nullptr);
        }
    }
}

void ZShortcutsEditor::exportConfiguration(ZConfig *config) const
{
    // The cast selects the ZConfigBase overload; without it this function would call itself
    // forever.
    exportConfiguration(static_cast<ZConfigBase *>(config));
}

void ZShortcutsEditor::writeConfiguration(ZConfigGroup *config) const
{
    for (ZActionCollection *collection : d_ptr->actionCollections) {
        collection->writeSettings(config, false, nullptr);
    }
}

void ZShortcutsEditor::resizeColumns()
{
    for (int i = 0; i < d_ptr->list->columnCount(); ++i) {
        d_ptr->list->resizeColumnToContents(i);
    }
}

void ZShortcutsEditor::commit()
{
    for (ZShortcutsEditorItem *item : d_ptr->actionItems()) {
        item->commit();
    }
}

// Both steps are needed: writeConfiguration() passes the collections' settings on, and commit()
// deals with the rows alone.
void ZShortcutsEditor::save()
{
    writeConfiguration();
    commit();
}

// Goes through the items directly instead of changeKeyShortcut(), so this loop emits no
// keyChange() itself.
void ZShortcutsEditor::undo()
{
    for (ZShortcutsEditorItem *item : d_ptr->actionItems()) {
        item->undo();
    }
}

void ZShortcutsEditor::undoChanges()
{
    undo();
}

// Resets the main and alternate shortcuts only; the global columns are left alone.
void ZShortcutsEditor::allDefault()
{
    Q_D(ZShortcutsEditor);
    for (ZShortcutsEditorItem *item : d->actionItems()) {
        QAction *action = item->action();
        if (!action) {
            continue;
        }
        const QList<QKeySequence> defaults = ZActionCollection::defaultShortcuts(action);
        // If an action has Ctrl+Q and F4 but its default is Ctrl+Q alone, the lists differ: the
        // main column already matches and is passed over, and the alternate gets an empty
        // sequence.
        if (actionShortcutList(action) != defaults) {
            d->changeKeyShortcut(item, PrimaryShortcutColumn, defaults.value(0));
            d->changeKeyShortcut(item, AlternateShortcutColumn, defaults.value(1));
        }
    }
}

void ZShortcutsEditor::printShortcuts() const
{
    Q_D(const ZShortcutsEditor);
    QPrinter printer;
    // The dialog needs a parent that isn't const, hence the cast in this const method. If it is
    // cancelled, no document is built.
    QPrintDialog dlg(&printer, const_cast<ZShortcutsEditor *>(this));
    if (dlg.exec() == QDialog::Accepted) {
        d->printShortcuts(&printer);
    }
}

ZShortcutsEditor::ActionTypes ZShortcutsEditor::actionTypes() const
{
    return d_ptr->actionTypes;
}

// Changes which columns are visible and which groups import and export handle. The rows themselves
// are neither rebuilt nor filtered.
void ZShortcutsEditor::setActionTypes(ActionTypes actionTypes)
{
    Q_D(ZShortcutsEditor);
    if (d->actionTypes == actionTypes) {
        return;
    }
    d->actionTypes = actionTypes;
    QHeaderView *header = d->list->header();
    // Each pair of columns follows its own test, so GlobalAction alone shows the global pair and
    // hides the local one.
    header->setSectionHidden(GlobalPrimaryColumn, !hasGlobal(actionTypes));
    header->setSectionHidden(GlobalAlternateColumn, !hasGlobal(actionTypes));
    header->setSectionHidden(PrimaryShortcutColumn, !hasLocal(actionTypes));
    header->setSectionHidden(AlternateShortcutColumn, !hasLocal(actionTypes));
}

/*
 * Puts a plain text editor and a hidden find bar into one widget and connects both to the
 * component's actions. The editor's QTextDocument holds the text and the modified flag; load() and
 * save() clear that flag, and its changes are passed on as modifiedChanged(). Edit commands go
 * straight to the editor, while searching, case changes and trimming work through text cursors
 * here.
 */
#include "texteditorcomponent.h"

#include <zactioncollection.h>
#include <zlocalizedstring.h>
#include <zstandardaction.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QVBoxLayout>

TextEditorComponent::TextEditorComponent(QObject *parent)
    : DocumentComponent(parent)
{
    setComponentName(QStringLiteral("textpad"), zi18nc("@title", "Text Editor").toString());

    // Has no parent here; the destructor deletes it, and the layout, editor and find bar go with
    // it.
    m_widget = new QWidget;
    auto *layout = new QVBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_editor = new QPlainTextEdit(m_widget);
    m_editor->setObjectName(QStringLiteral("editor"));
    layout->addWidget(m_editor);
    m_findBar = new QLineEdit(m_widget);
    m_findBar->setObjectName(QStringLiteral("findBar"));
    m_findBar->setPlaceholderText(zi18nc("@info:placeholder", "Find…").toString());
    m_findBar->setClearButtonEnabled(true);
    m_findBar->hide();
    layout->addWidget(m_findBar);

    ZActionCollection *ac = actionCollection();
    QAction *undo = ZStandardAction::create(ZStandardAction::Undo, m_editor, &QPlainTextEdit::undo, ac);
    QAction *redo = ZStandardAction::create(ZStandardAction::Redo, m_editor, &QPlainTextEdit::redo, ac);
    QAction *cut = ZStandardAction::create(ZStandardAction::Cut, m_editor, &QPlainTextEdit::cut, ac);
    QAction *copy = ZStandardAction::create(ZStandardAction::Copy, m_editor, &QPlainTextEdit::copy, ac);
    ZStandardAction::create(ZStandardAction::Paste, m_editor, &QPlainTextEdit::paste, ac);
    ZStandardAction::create(ZStandardAction::SelectAll, m_editor, &QPlainTextEdit::selectAll, ac);
    ZStandardAction::create(ZStandardAction::Find, this, &TextEditorComponent::find, ac);
    ZStandardAction::create(ZStandardAction::FindNext, this, &TextEditorComponent::findNext, ac);

    QAction *wrap = ac->addAction(QStringLiteral("format_word_wrap"));
    wrap->setText(zi18nc("@action", "&Word Wrap").toString());
    wrap->setCheckable(true);
    // Set before the connection below, so the handler does not run. This matches QPlainTextEdit,
    // which wraps at the widget's width by default.
    wrap->setChecked(true);
    connect(wrap, &QAction::toggled, this,
        [this](bool on) { m_editor->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); });

    QAction *upper = ac->addAction(QStringLiteral("format_upper_case"), this, [this] { transformSelection(true); });
    upper->setText(zi18nc("@action", "&Upper Case").toString());
    ZActionCollection::setDefaultShortcut(upper, QKeySequence(Qt::CTRL | Qt::Key_U));
    QAction *lower = ac->addAction(QStringLiteral("format_lower_case"), this, [this] { transformSelection(false); });
    lower->setText(zi18nc("@action", "&Lower Case").toString());
    ZActionCollection::setDefaultShortcut(lower, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    QAction *trim = ac->addAction(QStringLiteral("format_trim_spaces"), this, &TextEditorComponent::trimTrailingSpaces);
    trim->setText(zi18nc("@action", "&Trim Trailing Spaces").toString());

    setXMLFile(QStringLiteral("textpad_editorui.rc"));

    // the selection state drives cut, copy and the case commands through the document's state
    for (QAction *action : {cut, copy, upper, lower}) {
        action->setEnabled(false);
    }
    // The editor's signals report changes, so the initial state has to be set by hand: a new
    // document has nothing to undo or redo.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(m_editor, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::copyAvailable, this,
        [this](bool yes) { stateChanged(QStringLiteral("has_selection"), yes ? StateApply : StateRevert); });
    // Forwards one signal to the other; the flag in the document remains the single source for
    // isModified().
    connect(m_editor->document(), &QTextDocument::modificationChanged, this, &DocumentComponent::modifiedChanged);
    // Return in the find bar repeats the search, so pressing it again moves to the next match.
    connect(m_findBar, &QLineEdit::returnPressed, this, &TextEditorComponent::findNext);
}

TextEditorComponent::~TextEditorComponent()
{
    delete m_widget;
}

QWidget *TextEditorComponent::widget() const
{
    return m_widget;
}

bool TextEditorComponent::isEditable() const
{
    return true;
}

QPlainTextEdit *TextEditorComponent::editor() const
{
    return m_editor;
}

bool TextEditorComponent::load(const QString &path, QString *errorMessage)
{
    QString text;
    // A failed read leaves the current text, path and modified flag as they were.
    if (!readText(path, &text, errorMessage)) {
        return false;
    }
    // Also clears the undo history, so Undo cannot bring back the text from before the load.
    m_editor->setPlainText(text);
    m_editor->document()->setModified(false);
    setFilePath(path);
    return true;
}

bool TextEditorComponent::save(const QString &path, QString *errorMessage)
{
    // On failure the document stays modified, so the unsaved changes remain visible to callers of
    // isModified().
    if (!writeText(path, m_editor->toPlainText(), errorMessage)) {
        return false;
    }
    // Cleared before the path is set, so modifiedChanged(false) goes out ahead of any
    // titleChanged().
    m_editor->document()->setModified(false);
    setFilePath(path);
    return true;
}

bool TextEditorComponent::isModified() const
{
    return m_editor->document()->isModified();
}

void TextEditorComponent::find()
{
    m_findBar->show();
    m_findBar->setFocus();
    // Selects the previous search text, so typing replaces it and Return searches for it again.
    m_findBar->selectAll();
}

void TextEditorComponent::findNext()
{
    const QString wanted = m_findBar->text();
    // With nothing to search for, Find Next opens the find bar instead.
    if (wanted.isEmpty()) {
        find();
        return;
    }
    // Searches forward from the cursor, ignoring case as no flags are passed. In "cat dog cat"
    // with the cursor at the end this finds nothing; the second search then starts at 0 and
    // selects the first "cat". If the text does not occur at all, the cursor stays at the start.
    if (!m_editor->find(wanted)) {
        // wrap around once from the start
        QTextCursor cursor = m_editor->textCursor();
        cursor.movePosition(QTextCursor::Start);
        // textCursor() returns a copy, so moving it has no effect on the editor until it is set
        // back.
        m_editor->setTextCursor(cursor);
        m_editor->find(wanted);
    }
}

void TextEditorComponent::transformSelection(bool upper)
{
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection()) {
        return;
    }
    // Line breaks come as U+2029 paragraph separators. Case conversion leaves them alone, and
    // insertText() turns them back into new blocks.
    const QString text = cursor.selectedText();
    // Replaces the whole selection, so the result may differ in length: "straße" becomes
    // "STRASSE".
    cursor.insertText(upper ? text.toUpper() : text.toLower());
}

void TextEditorComponent::trimTrailingSpaces()
{
    // A cursor of its own, so the user's cursor is not used to make the selections.
    QTextCursor cursor(m_editor->document());
    // Groups the removals into a single undo step for the whole document.
    cursor.beginEditBlock();
    // Applied to one block at a time, so $ means the end of that line. Static, so the pattern is
    // set up once.
    static const QRegularExpression trailing(QStringLiteral("[ \\t]+$"));
    for (QTextBlock block = m_editor->document()->begin(); block.isValid(); block = block.next()) {
        const QRegularExpressionMatch match = trailing.match(block.text());
        if (match.hasMatch()) {
            // Match offsets count from the start of the block. For "ab" plus three spaces in a
            // block at position 10, the match runs from 2 to 5, so 12 to 15 is selected and
            // removed. block.position() is read anew for each line and so already accounts for
            // earlier removals.
            cursor.setPosition(block.position() + match.capturedStart());
            cursor.setPosition(block.position() + match.capturedEnd(), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    }
    cursor.endEditBlock();
}

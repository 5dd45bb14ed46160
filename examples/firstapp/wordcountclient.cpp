/*
 * Adds a Count Words action that splits the editor's plain text on whitespace and emits the number
 * of pieces through counted(). The editor is borrowed and must outlive the client, since count()
 * reads it afresh on each call.
 */
#include "wordcountclient.h"

#include <zactioncollection.h>
#include <zlocalizedstring.h>

#include <QPlainTextEdit>
#include <QRegularExpression>

WordCountClient::WordCountClient(QPlainTextEdit *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    // the same component name as the window: its document is looked up under "firstapp" too
    setComponentName(QStringLiteral("firstapp"), zi18nc("@title", "Word Count").toString());

    QAction *count = actionCollection()->addAction(QStringLiteral("tools_word_count"), this, &WordCountClient::report);
    count->setText(zi18nc("@action", "&Count Words").toString());
    count->setIcon(QIcon::fromTheme(QStringLiteral("accessories-text-editor")));
    ZActionCollection::setDefaultShortcut(count, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));

    setXMLFile(QStringLiteral("firstapp_wordcountui.rc"));
}

int WordCountClient::count() const
{
    static const QRegularExpression separators(QStringLiteral("\\s+"));
    // Leading or trailing whitespace would give empty pieces, so these are skipped: " one two\n"
    // gives 2, and an empty text gives 0.
    return m_editor->toPlainText().split(separators, Qt::SkipEmptyParts).size();
}

void WordCountClient::report()
{
    Q_EMIT counted(count());
}

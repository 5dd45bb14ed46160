/*
 * Shows a Markdown file in two stacked read-only views, rendered and source, that are filled
 * together by load(). Copy and Select All go to whichever view is on top, while zooming changes
 * both. The text as read is kept in m_text, and save() writes that rather than asking a widget for
 * it.
 */
#include "markdowncomponent.h"

#include <zactioncollection.h>
#include <zlocalizedstring.h>
#include <zstandardaction.h>

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextBrowser>

MarkdownComponent::MarkdownComponent(QObject *parent)
    : DocumentComponent(parent)
{
    setComponentName(QStringLiteral("textpad"), zi18nc("@title", "Markdown Preview").toString());

    // Created without a parent; the destructor deletes it, and the two views go with it as its
    // children.
    m_stack = new QStackedWidget;
    m_preview = new QTextBrowser(m_stack);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setOpenExternalLinks(true);
    m_source = new QPlainTextEdit(m_stack);
    m_source->setObjectName(QStringLiteral("source"));
    m_source->setReadOnly(true);
    m_stack->addWidget(m_preview);
    m_stack->addWidget(m_source);

    ZActionCollection *ac = actionCollection();
    QAction *copy = ZStandardAction::create(
        ZStandardAction::Copy, this,
        [this] {
            // The view is looked up when the action is triggered, so one action serves both pages.
            if (m_stack->currentWidget() == m_preview) {
                m_preview->copy();
            } else {
                m_source->copy();
            }
        },
        ac);
    ZStandardAction::create(
        ZStandardAction::SelectAll, this,
        [this] {
            if (m_stack->currentWidget() == m_preview) {
                m_preview->selectAll();
            } else {
                m_source->selectAll();
            }
        },
        ac);
    ZStandardAction::create(
        ZStandardAction::ZoomIn, this,
        [this] {
            // Both views are zoomed so that switching pages keeps the chosen size.
            m_preview->zoomIn(2);
            m_source->zoomIn(2);
        },
        ac);
    ZStandardAction::create(
        ZStandardAction::ZoomOut, this,
        [this] {
            m_preview->zoomOut(2);
            m_source->zoomOut(2);
        },
        ac);

    QAction *showSource = ac->addAction(QStringLiteral("preview_show_source"));
    showSource->setText(zi18nc("@action", "Show &Source").toString());
    showSource->setIcon(QIcon::fromTheme(QStringLiteral("text-x-generic")));
    showSource->setCheckable(true);
    // The cast gives both branches of the conditional a common type, QWidget pointer.
    connect(showSource, &QAction::toggled, this,
        [this](bool on) { m_stack->setCurrentWidget(on ? static_cast<QWidget *>(m_source) : m_preview); });

    setXMLFile(QStringLiteral("textpad_previewui.rc"));

    // copyAvailable is emitted on changes, not for the initial state, so Copy has to start out
    // disabled here.
    copy->setEnabled(false);
    auto selectionChanged
        = [this](bool yes) { stateChanged(QStringLiteral("has_selection"), yes ? StateApply : StateRevert); };
    connect(m_preview, &QTextBrowser::copyAvailable, this, selectionChanged);
    connect(m_source, &QPlainTextEdit::copyAvailable, this, selectionChanged);
}

MarkdownComponent::~MarkdownComponent()
{
    delete m_stack;
}

QWidget *MarkdownComponent::widget() const
{
    return m_stack;
}

bool MarkdownComponent::isEditable() const
{
    return false;
}

bool MarkdownComponent::handles(const QString &path)
{
    // Lower-casing makes README.MD match too. suffix() takes what follows the last dot, so
    // "notes.md.txt" gives "txt" and is not handled.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("md") || suffix == QLatin1String("markdown");
}

bool MarkdownComponent::load(const QString &path, QString *errorMessage)
{
    QString text;
    // A failed read returns before anything is touched, so the previous text, views and path
    // remain.
    if (!readText(path, &text, errorMessage)) {
        return false;
    }
    // Keeps details a text widget would normalise, such as "\r\n" line ends, so that a save writes
    // them back.
    m_text = text;
    m_preview->setMarkdown(text);
    m_source->setPlainText(text);
    setFilePath(path);
    return true;
}

bool MarkdownComponent::save(const QString &path, QString *errorMessage)
{
    if (!writeText(path, m_text, errorMessage)) {
        return false;
    }
    // Saving under another name makes that the document's path, and so its title.
    setFilePath(path);
    return true;
}

bool MarkdownComponent::isModified() const
{
    return false;
}

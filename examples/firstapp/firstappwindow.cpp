#include "firstappwindow.h"

#include "wordcountclient.h"

#include <zactioncollection.h>
#include <zlocalizedstring.h>
#include <zstandardaction.h>
#include <ztoggleaction.h>
#include <zvelmfactory.h>

#include <QDate>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStatusBar>

FirstAppWindow::FirstAppWindow(QWidget *parent)
    : ZVelmWindow(parent)
{
    // the name the documents and settings are filed under, whatever the program file is called
    setComponentName(QStringLiteral("firstapp"), zi18nc("@title", "FirstApp").toString());

    m_editor = new QPlainTextEdit(this);
    m_editor->setObjectName(QStringLiteral("editor"));
    setCentralWidget(m_editor);

    // every command is a named action in the window's collection; the names are the ones
    // the GUI description documents (the standards document and firstappui.rc) refer to
    ZActionCollection *ac = actionCollection();
    ZStandardAction::create(ZStandardAction::New, m_editor, &QPlainTextEdit::clear, ac);
    ZStandardAction::create(ZStandardAction::SelectAll, m_editor, &QPlainTextEdit::selectAll, ac);
    ZStandardAction::create(ZStandardAction::Clear, m_editor, &QPlainTextEdit::clear, ac);
    ZStandardAction::create(ZStandardAction::Quit, this, &QWidget::close, ac);

    QAction *insertDate = ac->addAction(QStringLiteral("edit_insert_date"), this, &FirstAppWindow::insertDate);
    insertDate->setText(zi18nc("@action", "Insert &Date").toString());
    insertDate->setIcon(QIcon::fromTheme(QStringLiteral("view-calendar")));
    // a default shortcut, which the user may change in the shortcut dialog
    ZActionCollection::setDefaultShortcut(insertDate, QKeySequence(Qt::CTRL | Qt::Key_D));

    auto *showWordCount = new ZToggleAction(zi18nc("@action", "Show &Word Count").toString(), this);
    showWordCount->setChecked(true);
    ac->addAction(QStringLiteral("tools_show_word_count"), showWordCount);
    connect(showWordCount, &QAction::toggled, this, &FirstAppWindow::setWordCountEnabled);

    // builds the menus and toolbars from firstappui.rc merged into the standards document,
    // adds the Settings and Help entries and restores the saved window layout
    setupGUI(QSize(640, 480));

    // the Clear action is disabled while there is nothing to clear
    connect(m_editor, &QPlainTextEdit::textChanged, this,
        [this] { slotStateChanged(QStringLiteral("empty_document"), !m_editor->document()->isEmpty()); });
    slotStateChanged(QStringLiteral("empty_document"));

    setWordCountEnabled(true);
    statusBar()->showMessage(zi18nc("@info:status", "Ready").toString());
}

FirstAppWindow::~FirstAppWindow()
{
    // a client leaves the factory before it is destroyed
    setWordCountEnabled(false);
}

QPlainTextEdit *FirstAppWindow::editor() const
{
    return m_editor;
}

WordCountClient *FirstAppWindow::wordCount() const
{
    return m_wordCount;
}

void FirstAppWindow::setWordCountEnabled(bool enabled)
{
    if (enabled == (m_wordCount != nullptr)) {
        return;
    }
    if (enabled) {
        m_wordCount = new WordCountClient(m_editor, this);
        connect(m_wordCount, &WordCountClient::counted, this, [this](int words) {
            statusBar()->showMessage(zi18ncp("@info:status", "%1 word", "%1 words").subs(words).toString());
        });
        // merges its document at the <Merge/> points of the window's document
        guiFactory()->addClient(m_wordCount);
    } else {
        // takes out exactly what the component put in
        guiFactory()->removeClient(m_wordCount);
        delete m_wordCount;
        m_wordCount = nullptr;
    }
}

void FirstAppWindow::insertDate()
{
    m_editor->insertPlainText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

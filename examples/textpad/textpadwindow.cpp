/*
 * Keeps a tab widget and a list of documents in step, and merges the GUI client of the current
 * document into the window's menus and toolbars. Tab changes drive activate(), which swaps clients
 * in the factory and refreshes the caption and action states. Position i in m_documents must match
 * tab i, so adding, moving and closing update both. Saving works on m_active, and closing a
 * modified document goes through the same save path. The recent files live in the shared
 * configuration and are plugged into the menus as an action list that is rebuilt after each
 * change.
 */
#include "textpadwindow.h"

#include "documentcomponent.h"
#include "markdowncomponent.h"
#include "texteditorcomponent.h"

#include <zactioncollection.h>
#include <zconfiggroup.h>
#include <zlocalizedstring.h>
#include <zmessagebox.h>
#include <zsharedconfig.h>
#include <zstandardaction.h>
#include <ztoolbar.h>
#include <zvelmfactory.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>

namespace
{
// Applied by addRecentFile(), which drops the oldest entries beyond this number.
const int maxRecentFiles = 8;

ZConfigGroup recentGroup()
{
    return ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Recent Files"));
}

// Writes one line per visible action, indented by two spaces per level, and recurses into
// submenus. A menu "&File" at depth 1 gives "  File >", and its entries follow at depth 2 with
// four spaces.
void dumpActions(QTextStream &out, const QList<QAction *> &actions, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    for (QAction *action : actions) {
        // Skipping a hidden menu action also skips everything below it.
        if (!action->isVisible()) {
            continue;
        }
        if (action->isSeparator()) {
            out << indent << "----\n";
            continue;
        }
        out << indent << ZLocalizedString::removeAcceleratorMarker(action->text());
        if (!action->shortcut().isEmpty()) {
            // PortableText keeps the output independent of the platform and the user's language.
            out << " [" << action->shortcut().toString(QKeySequence::PortableText) << "]";
        }
        if (action->isCheckable()) {
            out << (action->isChecked() ? " (on)" : " (off)");
        }
        if (!action->isEnabled()) {
            out << " (disabled)";
        }
        if (action->menu()) {
            out << " >\n";
            dumpActions(out, action->menu()->actions(), depth + 1);
        } else {
            out << "\n";
        }
    }
}
} // namespace

TextPadWindow::TextPadWindow(QWidget *parent)
    : ZVelmWindow(parent)
{
    setComponentName(QStringLiteral("textpad"), zi18nc("@title", "TextPad").toString());

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("documents"));
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(true);
    m_tabs->setMovable(true);
    setCentralWidget(m_tabs);

    ZActionCollection *ac = actionCollection();
    ZStandardAction::create(ZStandardAction::New, this, &TextPadWindow::fileNew, ac);
    ZStandardAction::create(ZStandardAction::Open, this, &TextPadWindow::fileOpen, ac);
    ZStandardAction::create(ZStandardAction::Save, this, &TextPadWindow::fileSave, ac);
    ZStandardAction::create(ZStandardAction::SaveAs, this, &TextPadWindow::fileSaveAs, ac);
    ZStandardAction::create(ZStandardAction::Close, this, &TextPadWindow::fileClose, ac);
    ZStandardAction::create(ZStandardAction::Quit, this, &QWidget::close, ac);

    m_recentFiles = recentGroup().readEntry("Files", QStringList());

    setupGUI();

    // The index is -1 once the last tab is gone, which activates no document. QList::value() also
    // yields null for an index outside the list.
    connect(m_tabs, &QTabWidget::currentChanged, this,
        [this](int index) { activate(index < 0 ? nullptr : m_documents.value(index)); });
    connect(
        m_tabs, &QTabWidget::tabCloseRequested, this, [this](int index) { closeDocument(m_documents.value(index)); });
    // Tabs can be dragged, so the list repeats the move to keep both orders equal.
    connect(m_tabs->tabBar(), &QTabBar::tabMoved, this, [this](int from, int to) { m_documents.move(from, to); });

    plugRecentFiles();
    // m_active is already null, so this leaves the factory alone and only disables the document
    // actions and sets an empty caption.
    activate(nullptr);
    statusBar()->showMessage(zi18nc("@info:status", "Ready").toString());
}

TextPadWindow::~TextPadWindow()
{
    // the tabs empty out below; that is no reason to switch clients any more
    disconnect(m_tabs, nullptr, this, nullptr);
    // clients must leave the factory before they go
    if (m_active) {
        guiFactory()->removeClient(m_active);
        m_active = nullptr;
    }
    qDeleteAll(m_documents);
    m_documents.clear();
}

QList<DocumentComponent *> TextPadWindow::documents() const
{
    return m_documents;
}

DocumentComponent *TextPadWindow::currentDocument() const
{
    return m_active;
}

QTabWidget *TextPadWindow::tabWidget() const
{
    return m_tabs;
}

QStringList TextPadWindow::recentFiles() const
{
    return m_recentFiles;
}

// A file that is already open only gets its tab raised: it is not loaded again and the recent list
// stays as it is. Otherwise the document is loaded before it is added, so a failed load leaves no
// tab behind.
bool TextPadWindow::openFile(const QString &path, QString *errorMessage)
{
    // Makes relative and absolute spellings of a path compare equal. Symbolic links are not
    // resolved, so a link and its target count as two files.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < m_documents.size(); ++i) {
        if (m_documents.at(i)->filePath() == absolute) {
            m_tabs->setCurrentIndex(i);
            return true;
        }
    }
    DocumentComponent *document = nullptr;
    if (MarkdownComponent::handles(absolute)) {
        document = new MarkdownComponent(this);
    } else {
        document = new TextEditorComponent(this);
    }
    QString error;
    if (!document->load(absolute, &error)) {
        delete document;
        if (errorMessage) {
            *errorMessage = error;
        }
        return false;
    }
    addDocument(document);
    addRecentFile(absolute);
    return true;
}

DocumentComponent *TextPadWindow::newDocument()
{
    auto *document = new TextEditorComponent(this);
    // The number is set before addDocument() reads the title for the tab. The counter starts at 0
    // and only grows, so the first document gets 1 and numbers are not reused after a close.
    document->setUntitledNumber(++m_untitledCount);
    addDocument(document);
    return document;
}

void TextPadWindow::addDocument(DocumentComponent *document)
{
    // Must come before addTab(): the first tab becomes current at once, and the currentChanged
    // handler then looks the document up in this list.
    m_documents.append(document);
    connect(document, &DocumentComponent::modifiedChanged, this, [this, document](bool modified) {
        // Looked up on each signal instead of being captured, because tabs may have moved or
        // closed since the connection was made.
        const int index = m_documents.indexOf(document);
        if (index >= 0) {
            m_tabs->setTabText(index, document->title() + (modified ? QStringLiteral(" *") : QString()));
        }
        if (document == m_active) {
            updateCaption();
        }
    });
    connect(document, &DocumentComponent::titleChanged, this, [this, document] {
        const int index = m_documents.indexOf(document);
        if (index >= 0) {
            m_tabs->setTabText(index, document->title());
        }
        if (document == m_active) {
            updateCaption();
        }
    });
    const int index = m_tabs->addTab(document->widget(), document->title());
    m_tabs->setTabToolTip(index, document->filePath());
    // For a second or later tab this is what triggers activate(); the first one was already made
    // current by addTab().
    m_tabs->setCurrentIndex(index);
}

// Makes the given document, or none, the active one. The previous client is removed before the
// next is added, so the menus carry the entries of one document at a time.
void TextPadWindow::activate(DocumentComponent *document)
{
    // The second test lets a document that is already active be merged again when it has no
    // factory.
    if (document != m_active || (document && !document->factory())) {
        ZVelmFactory *factory = guiFactory();
        if (m_active) {
            factory->removeClient(m_active);
        }
        m_active = document;
        if (document) {
            factory->addClient(document);
            document->widget()->setFocus();
        }
    }
    const bool hasDocument = document != nullptr;
    // Save is not listed here because its state follows the modified flag, which updateCaption()
    // handles.
    for (const char *name : {"file_save_as", "file_close"}) {
        if (QAction *action = actionCollection()->action(QString::fromLatin1(name))) {
            action->setEnabled(hasDocument);
        }
    }
    updateCaption();
}

void TextPadWindow::updateCaption()
{
    // Without an active document this is false, so the window is treated as unmodified.
    const bool modified = m_active && m_active->isModified();
    setCaption(m_active ? m_active->title() : QString(), modified);
    // the window's document enables "Save" in this state
    slotStateChanged(QStringLiteral("document_modified"), !modified);
}

void TextPadWindow::fileNew()
{
    newDocument();
}

void TextPadWindow::fileOpen()
{
    const QStringList paths
        = QFileDialog::getOpenFileNames(this, zi18nc("@title:window", "Open Files").toString(), QString(),
            zi18nc("@item:inlistbox",
                "Text files (*.txt *.md "
                "*.markdown);;All files (*)")
                .toString());
    // A cancelled dialog returns an empty list. A file that fails shows its own message and the
    // remaining ones are still tried.
    for (const QString &path : paths) {
        QString error;
        if (!openFile(path, &error)) {
            ZMessageBox::error(this, error);
        }
    }
}

// Returns true only when the document was written. A cancelled Save As also gives false, and
// closeDocument() relies on that to keep the document open.
bool TextPadWindow::fileSave()
{
    if (!m_active) {
        return false;
    }
    if (m_active->filePath().isEmpty()) {
        return fileSaveAs();
    }
    return saveDocument(m_active, m_active->filePath());
}

bool TextPadWindow::fileSaveAs()
{
    if (!m_active) {
        return false;
    }
    const QString path
        = QFileDialog::getSaveFileName(this, zi18nc("@title:window", "Save As").toString(), m_active->filePath());
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
        return false;
    }
    if (!saveDocument(m_active, path)) {
        return false;
    }
    addRecentFile(path);
    return true;
}

bool TextPadWindow::saveDocument(DocumentComponent *document, const QString &path)
{
    QString error;
    if (!document->save(path, &error)) {
        ZMessageBox::error(this, error);
        return false;
    }
    updateCaption();
    return true;
}

void TextPadWindow::fileClose()
{
    closeDocument(m_active);
}

// Returns false when the document stays open, whether by Cancel or by an unsuccessful save;
// queryClose() uses this to stop the window from closing.
bool TextPadWindow::closeDocument(DocumentComponent *document)
{
    if (!document) {
        return false;
    }
    if (document->isModified()) {
        const ZMessageBox::ButtonCode answer = ZMessageBox::warningTwoActionsCancel(this,
            zi18nc("@info", "The document \"%1\" has been modified.\nDo you want to save your changes or discard them?")
                .subs(document->title())
                .toString(),
            zi18nc("@title:window", "Close Document").toString(), ZStandardGuiItem::save(),
            ZStandardGuiItem::discard());
        if (answer == ZMessageBox::Cancel) {
            return false;
        }
        if (answer == ZMessageBox::PrimaryAction) {
            DocumentComponent *previous = m_active;
            // fileSave() works on m_active, so the document being closed takes that place for the
            // call, even if its tab is not the current one. The pointer is restored before the
            // result is checked, so both outcomes leave it as it was.
            m_active = document;
            const bool saved = fileSave();
            m_active = previous;
            if (!saved) {
                return false;
            }
        }
    }
    // The client leaves the factory while the document still exists. Clearing m_active keeps the
    // activate() call triggered by removeTab() from removing it a second time.
    if (document == m_active) {
        guiFactory()->removeClient(document);
        m_active = nullptr;
    }
    const int index = m_documents.indexOf(document);
    // The list shrinks before the tab goes, so that a currentChanged signal from removeTab() finds
    // matching positions. With A, B, C and B closed, the list is already A, C when the handler
    // looks up the new index.
    m_documents.removeAt(index);
    m_tabs->removeTab(index);
    delete document;
    // removing the current tab may not change the index, so make sure the new current one is active
    activate(m_documents.value(m_tabs->currentIndex()));
    return true;
}

bool TextPadWindow::queryClose()
{
    // Iterates over a copy because closeDocument() removes entries from m_documents.
    const auto documents = m_documents;
    for (DocumentComponent *document : documents) {
        if (document->isModified()) {
            // Brings up the document the question is about. The index comes from the live list,
            // since earlier closes have shifted the positions.
            m_tabs->setCurrentIndex(m_documents.indexOf(document));
            if (!closeDocument(document)) {
                // Documents closed earlier in the loop stay closed even though the window remains
                // open.
                return false;
            }
        }
    }
    return true;
}

void TextPadWindow::addRecentFile(const QString &path)
{
    // Removing first means a known path moves to the front instead of appearing twice.
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > maxRecentFiles) {
        m_recentFiles.removeLast();
    }
    ZConfigGroup group = recentGroup();
    group.writeEntry("Files", m_recentFiles);
    // Writes the list out now instead of waiting for the window to close.
    group.sync();
    plugRecentFiles();
}

void TextPadWindow::plugRecentFiles()
{
    // The old actions are unplugged while they still exist, and only then deleted.
    unplugActionList(QStringLiteral("recent_files"));
    qDeleteAll(m_recentActions);
    m_recentActions.clear();
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        const QString path = m_recentFiles.at(i);
        // The number becomes the mnemonic: the first file, notes.txt, reads "&1 notes.txt". The
        // file name is substituted last, so a "%1" inside it stays as it is.
        auto *action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), this);
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] {
            QString error;
            if (!openFile(path, &error)) {
                ZMessageBox::error(this, error);
            }
        });
        m_recentActions.append(action);
    }
    if (m_recentActions.isEmpty()) {
        auto *none = new QAction(zi18nc("@action:inmenu", "No Recent Files").toString(), this);
        none->setEnabled(false);
        // The placeholder joins the list so that the next rebuild deletes it like the others.
        m_recentActions.append(none);
    }
    plugActionList(QStringLiteral("recent_files"), m_recentActions);
}

QString TextPadWindow::dumpGui()
{
    QString result;
    QTextStream out(&result);
    out << "Menu bar:\n";
    dumpActions(out, menuBar()->actions(), 1);
    const auto bars = toolBars();
    for (ZToolBar *bar : bars) {
        // isHidden() reports an explicit hide, so toolbars are not marked merely because the
        // window has not been shown yet.
        out << "Toolbar " << bar->objectName() << " \"" << bar->windowTitle() << "\""
            << (bar->isHidden() ? " (hidden)" : "") << ":\n";
        dumpActions(out, bar->actions(), 1);
    }
    // Pushes buffered text into the string before it is returned.
    out.flush();
    return result;
}

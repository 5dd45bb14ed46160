// The TextPad main window: tabs of documents, each bringing its own GUI client.
#ifndef TEXTPADWINDOW_H
#define TEXTPADWINDOW_H

#include <zvelmwindow.h>

#include <QList>
#include <QPointer>
#include <QStringList>

class QTabWidget;
class DocumentComponent;

class TextPadWindow : public ZVelmWindow
{
    Q_OBJECT
public:
    explicit TextPadWindow(QWidget *parent = nullptr);
    ~TextPadWindow() override;

    /// Opens @p path in a new tab (Markdown files in the preview); false when it cannot be read.
    bool openFile(const QString &path, QString *errorMessage = nullptr);
    /// Opens an empty text document in a new tab.
    DocumentComponent *newDocument();

    QList<DocumentComponent *> documents() const;
    /// The document of the current tab, whose client is in the window's factory.
    DocumentComponent *currentDocument() const;
    QTabWidget *tabWidget() const;

    /// The recent files, most recent first.
    QStringList recentFiles() const;

    /// The menus and toolbars as text: one line per entry, indented by nesting.
    QString dumpGui();

protected:
    bool queryClose() override;

private:
    void fileNew();
    void fileOpen();
    bool fileSave();
    bool fileSaveAs();
    void fileClose();
    bool saveDocument(DocumentComponent *document, const QString &path);
    bool closeDocument(DocumentComponent *document);
    void addDocument(DocumentComponent *document);
    void activate(DocumentComponent *document);
    void updateCaption();
    void addRecentFile(const QString &path);
    void plugRecentFiles();

    QTabWidget *m_tabs = nullptr;
    QList<DocumentComponent *> m_documents;
    QPointer<DocumentComponent> m_active;
    QStringList m_recentFiles;
    QList<QAction *> m_recentActions;
    int m_untitledCount = 0;
};

#endif

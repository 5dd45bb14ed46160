// A read-only Markdown preview that can also show the source.
#ifndef MARKDOWNCOMPONENT_H
#define MARKDOWNCOMPONENT_H

#include "documentcomponent.h"

class QPlainTextEdit;
class QStackedWidget;
class QTextBrowser;

class MarkdownComponent : public DocumentComponent
{
    Q_OBJECT
public:
    explicit MarkdownComponent(QObject *parent);
    ~MarkdownComponent() override;

    QWidget *widget() const override;
    bool isEditable() const override;
    bool load(const QString &path, QString *errorMessage) override;
    bool save(const QString &path, QString *errorMessage) override;
    bool isModified() const override;

    /// Whether the file is read (.md, .markdown) by this component rather than the text editor.
    static bool handles(const QString &path);

private:
    QStackedWidget *m_stack = nullptr;
    QTextBrowser *m_preview = nullptr;
    QPlainTextEdit *m_source = nullptr;
    QString m_text;
};

#endif

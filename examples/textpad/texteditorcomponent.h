// A plain text editor with undo, clipboard, find and a few formatting commands.
#ifndef TEXTEDITORCOMPONENT_H
#define TEXTEDITORCOMPONENT_H

#include "documentcomponent.h"

// Forward declarations are enough here because only pointers to these types appear. Code that
// calls through editor() must include QPlainTextEdit itself.
class QLineEdit;
class QPlainTextEdit;

class TextEditorComponent : public DocumentComponent
{
    Q_OBJECT
public:
    explicit TextEditorComponent(QObject *parent);
    ~TextEditorComponent() override;

    // Must be non-null straight after construction: the window puts an untitled document into a
    // tab without calling load() first.
    QWidget *widget() const override;
    bool isEditable() const override;
    bool load(const QString &path, QString *errorMessage) override;
    bool save(const QString &path, QString *errorMessage) override;
    bool isModified() const override;

    QPlainTextEdit *editor() const;

private:
    void find();
    void findNext();
    void transformSelection(bool upper);
    void trimTrailingSpaces();

    QWidget *m_widget = nullptr;
    QPlainTextEdit *m_editor = nullptr;
    QLineEdit *m_findBar = nullptr;
};

#endif

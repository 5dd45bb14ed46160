// The FirstApp main window: a text editor whose menus and toolbar come from firstappui.rc.
#ifndef FIRSTAPPWINDOW_H
#define FIRSTAPPWINDOW_H

#include <zvelmwindow.h>

class QPlainTextEdit;
class WordCountClient;

class FirstAppWindow : public ZVelmWindow
{
    Q_OBJECT
public:
    explicit FirstAppWindow(QWidget *parent = nullptr);
    ~FirstAppWindow() override;

    QPlainTextEdit *editor() const;
    /// The word count component, or null while it is switched off.
    WordCountClient *wordCount() const;
    /// Adds the word count component to the window, or takes it out again.
    void setWordCountEnabled(bool enabled);

private:
    void insertDate();

    QPlainTextEdit *m_editor = nullptr;
    WordCountClient *m_wordCount = nullptr;
};

#endif

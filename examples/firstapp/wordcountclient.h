// A small component: its own actions and document, merged into the window while it is on.
#ifndef WORDCOUNTCLIENT_H
#define WORDCOUNTCLIENT_H

#include <zvelmclient.h>

#include <QObject>

class QPlainTextEdit;

class WordCountClient : public QObject, public ZVelmClient
{
    Q_OBJECT
public:
    WordCountClient(QPlainTextEdit *editor, QObject *parent = nullptr);

    /// The number of words in the editor.
    int count() const;

Q_SIGNALS:
    /// Emitted when the word count action reports @p words.
    void counted(int words);

private:
    void report();

    QPlainTextEdit *m_editor;
};

#endif

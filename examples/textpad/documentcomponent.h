// One open document: its widget and its GUI client (menus, toolbar, actions).
#ifndef DOCUMENTCOMPONENT_H
#define DOCUMENTCOMPONENT_H

#include <zvelmclient.h>

#include <QObject>
#include <QString>

class QWidget;

class DocumentComponent : public QObject, public ZVelmClient
{
    Q_OBJECT
public:
    explicit DocumentComponent(QObject *parent);
    ~DocumentComponent() override;

    /// The widget shown in the document's tab.
    virtual QWidget *widget() const = 0;
    /// Whether the document can be changed (and so needs saving).
    virtual bool isEditable() const = 0;

    virtual bool load(const QString &path, QString *errorMessage) = 0;
    virtual bool save(const QString &path, QString *errorMessage) = 0;
    virtual bool isModified() const = 0;

    QString filePath() const;
    void setFilePath(const QString &path);
    /// The file name, or "Untitled N" for a new document.
    QString title() const;
    void setUntitledNumber(int number);

Q_SIGNALS:
    void modifiedChanged(bool modified);
    void titleChanged();

protected:
    // Reads a whole file as UTF-8; false with a message when it cannot be read.
    static bool readText(const QString &path, QString *text, QString *errorMessage);
    // Writes atomically, so a failed save never leaves half a file behind.
    static bool writeText(const QString &path, const QString &text, QString *errorMessage);

private:
    QString m_filePath;
    int m_untitledNumber = 0;
};

#endif

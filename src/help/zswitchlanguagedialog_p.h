// Not public API: internal to ZVelm, may change without notice.
#ifndef ZSWITCHLANGUAGEDIALOG_P_H
#define ZSWITCHLANGUAGEDIALOG_P_H

#include <zvelm_export.h>

#include <QDialog>
#include <QMap>

#include <memory>

class QGridLayout;
class QLabel;
class QPushButton;
class ZLanguageButton;

namespace VeskoPrivate
{
class ZSwitchLanguageDialogPrivate;

/// Chooses the languages of this application: a primary one and any number of fallbacks.
class ZVELM_EXPORT ZSwitchLanguageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZSwitchLanguageDialog(QWidget *parent = nullptr);
    ~ZSwitchLanguageDialog() override;

    /// The application's languages as the dialog starts from them, preferred first.
    static QStringList applicationLanguageList();

    /// The codes chosen in the rows, primary first.
    QStringList chosenLanguages() const;

protected Q_SLOTS:
    /// Stores the chosen languages when they changed and closes the dialog.
    virtual void slotOk();
    /// Forgets the application's choice and closes the dialog.
    void slotDefault();
    virtual void languageOnButtonChanged(const QString &languageCode);
    /// Adds a fallback row (a primary one when there are no rows).
    virtual void slotAddLanguageButton();
    /// Removes the row of the Remove button that sent the signal.
    virtual void removeButtonClicked();

private:
    friend class ZSwitchLanguageDialogPrivate;
    std::unique_ptr<ZSwitchLanguageDialogPrivate> const d_ptr;
    Q_DECLARE_PRIVATE(ZSwitchLanguageDialog)
};

class ZSwitchLanguageDialogPrivate
{
public:
    explicit ZSwitchLanguageDialogPrivate(ZSwitchLanguageDialog *q)
        : q_ptr(q)
    { }

    struct LanguageRowData
    {
        QLabel *label = nullptr;
        ZLanguageButton *languageButton = nullptr;
    };

    void fillApplicationLanguages(ZLanguageButton *button);
    void addLanguageButton(const QString &languageCode, bool primaryLanguage);

    ZSwitchLanguageDialog *const q_ptr;
    QMap<QPushButton *, LanguageRowData> languageRows;
    QList<ZLanguageButton *> languageButtons;
    QGridLayout *languagesLayout = nullptr;
    Q_DECLARE_PUBLIC(ZSwitchLanguageDialog)
};
} // namespace VeskoPrivate

#endif

// Not public API: internal to ZVelm, may change without notice.
#ifndef ZSHORTCUTSDIALOG_P_H
#define ZSHORTCUTSDIALOG_P_H

#include "zshortcutsdialog.h"

#include <QGroupBox>
#include <QPointer>

class QComboBox;
class QMenu;
class QPushButton;
class ZShortcutsEditor;

// The foldable editor of named shortcut schemes inside the shortcuts dialog.
class ZShortcutSchemesEditor : public QGroupBox
{
    Q_OBJECT
public:
    explicit ZShortcutSchemesEditor(ZShortcutsDialog *parent);

    void refreshSchemes();
    void addMoreMenuAction(QAction *action);
    QString selectedSchemeName() const;

    QComboBox *schemeList() const { return m_defaultSchemes; }

Q_SIGNALS:
    // The dialog answers this with changeShortcutScheme(), which may ask about unsaved edits and
    // then rebuilds the editor's rows.
    void shortcutsSchemeChanged(const QString &);

private Q_SLOTS:
    void newScheme();
    void deleteScheme();
    void exportShortcutsScheme();
    void importShortcutsScheme();
    void saveAsDefaultsForScheme();

private:
    void updateDeleteButton();

    QPushButton *m_newScheme;
    QPushButton *m_deleteScheme;
    QComboBox *m_defaultSchemes;
    QMenu *m_moreActionsMenu;
    ZShortcutsDialog *m_dialog;
};

// The widget pointers are set in the dialog's constructor and belong to the dialog through Qt's
// parent ownership, so nothing is deleted here.
class ZShortcutsDialogPrivate
{
public:
    explicit ZShortcutsDialogPrivate(ZShortcutsDialog *qq)
        : q_ptr(qq)
    { }

    // In the order added. The first entry's client supplies the factory that switches schemes.
    QList<ZActionCollection *> m_collections;
    void changeShortcutScheme(const QString &scheme);
    void toggleDetails();

    ZShortcutsDialog *const q_ptr;
    Q_DECLARE_PUBLIC(ZShortcutsDialog)

    ZShortcutsEditor *m_shortcutsEditor = nullptr;
    QPushButton *m_detailsButton = nullptr;
    // Decides whether accept() saves; set by configure() and showDialog() before the dialog opens.
    bool m_saveSettings = false;
    ZShortcutSchemesEditor *m_schemeEditor = nullptr;
};

#endif

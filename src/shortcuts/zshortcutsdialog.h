#ifndef ZSHORTCUTSDIALOG_H
#define ZSHORTCUTSDIALOG_H

#include <zvelm_export.h>

#include <zshortcutseditor.h>

#include <QDialog>

#include <memory>

class QAction;
class ZActionCollection;
class ZShortcutsDialogPrivate;

/**
 * The standard dialog for configuring keyboard shortcuts: a ZShortcutsEditor with OK, Cancel,
 * Restore Defaults and Print buttons, and a foldable editor of named shortcut schemes.
 *
 * Cancel undoes every change made in the dialog. With save settings on (configure(true)),
 * OK saves the shortcuts through the collections and emits saved().
 */
class ZVELM_EXPORT ZShortcutsDialog : public QDialog
{
    Q_OBJECT
public:
    /// A dialog listing actions of @p types; add collections with addCollection().
    explicit ZShortcutsDialog(ZShortcutsEditor::ActionTypes types = ZShortcutsEditor::AllActionTypes,
        ZShortcutsEditor::LetterShortcuts allowLetterShortcuts = ZShortcutsEditor::AllowLetterShortcuts,
        QWidget *parent = nullptr);
    /// All action types, letters allowed.
    explicit ZShortcutsDialog(QWidget *parent);
    ~ZShortcutsDialog() override;

    /// Adds the actions of @p collection under @p title (empty: its component display name).
    void addCollection(ZActionCollection *collection, const QString &title = QString());
    /// The collections shown, in the order they were added.
    QList<ZActionCollection *> actionCollections() const;

    /// Runs a modal dialog and returns whether it was accepted; shows a modeless one and
    /// returns false at once.
    bool configure(bool saveSettings = true);

    /// A size that fits the editor's columns.
    QSize sizeHint() const override;

    /// Creates a dialog for @p collection that deletes itself when closed, and configures it.
    static int configure(ZActionCollection *collection,
        ZShortcutsEditor::LetterShortcuts allowLetterShortcuts = ZShortcutsEditor::AllowLetterShortcuts,
        QWidget *parent = nullptr, bool saveSettings = true);
    /// Shows such a dialog without waiting; it saves the shortcuts when accepted.
    static void showDialog(ZActionCollection *collection,
        ZShortcutsEditor::LetterShortcuts allowLetterShortcuts = ZShortcutsEditor::AllowLetterShortcuts,
        QWidget *parent = nullptr);

    /// Applies the shortcuts of a shortcuts file.
    void importConfiguration(const QString &path);
    /// Writes all shortcuts into a shortcuts file.
    void exportConfiguration(const QString &path) const;

    /// Reads the list of shortcut schemes again.
    void refreshSchemes();
    /// Adds @p action to the scheme editor's More Actions menu.
    void addActionToSchemesMoreButton(QAction *action);

public Q_SLOTS:
    /// Saves the shortcuts and closes the dialog.
    void accept() override;

Q_SIGNALS:
    /// The shortcuts were saved when the dialog was accepted.
    void saved();

private:
    friend class ZShortcutSchemesEditor;
    Q_DECLARE_PRIVATE(ZShortcutsDialog)
    std::unique_ptr<ZShortcutsDialogPrivate> const d_ptr;
};

#endif

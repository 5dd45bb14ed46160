/*
 * Lets the user pick, create, delete, save, export and import named sets of shortcuts. The combo
 * box holds the selection, and its entries are the built-in "Default" plus the files found in the
 * application's shortcuts directories. A scheme consists of a file for the application, which puts
 * its name in the list, and files for the individual clients. The class handles the list and these
 * files, while the dialog supplies the action collections and carries out export and import. A
 * change of scheme is announced with shortcutsSchemeChanged(), both when the user picks an entry
 * and after one is created or deleted.
 */
#include "zshortcutsdialog_p.h"

#include "zvelmdebug_p.h"

#include <zactioncollection.h>
#include <zlocalizedstring.h>
#include <zmessagebox.h>
#include <zstandardguiitem.h>
#include <zvelmclient.h>

#include "zshortcutschemefiles_p.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextStream>

using VeskoPrivate::ShortcutSchemeFiles;

// The parent dialog is also kept as m_dialog, because the delete, save, export and import actions
// work through it.
ZShortcutSchemesEditor::ZShortcutSchemesEditor(ZShortcutsDialog *parent)
    : QGroupBox(parent)
    , m_dialog(parent)
{
    setObjectName(QStringLiteral("schemesEditor"));
    setTitle(zi18ndc("zvelm5", "@title:group", "Shortcut Schemes").toString());

    auto *l = new QHBoxLayout(this);

    auto *schemesLabel = new QLabel(zi18nd("zvelm5", "Current scheme:").toString(), this);
    l->addWidget(schemesLabel);

    m_defaultSchemes = new QComboBox(this);
    m_defaultSchemes->setObjectName(QStringLiteral("schemeList"));
    m_defaultSchemes->setEditable(false);
    m_defaultSchemes->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    schemesLabel->setBuddy(m_defaultSchemes);
    l->addWidget(m_defaultSchemes);

    m_newScheme = new QPushButton(QIcon::fromTheme(QStringLiteral("document-new")),
        zi18ndc("zvelm5", "@action:button", "New...").toString(), this);
    m_newScheme->setObjectName(QStringLiteral("newScheme"));
    l->addWidget(m_newScheme);

    m_deleteScheme = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-delete")),
        zi18ndc("zvelm5", "@action:button", "Delete").toString(), this);
    m_deleteScheme->setObjectName(QStringLiteral("deleteScheme"));
    l->addWidget(m_deleteScheme);

    auto *moreActions = new QPushButton(QIcon::fromTheme(QStringLiteral("view-more-symbolic")),
        zi18ndc("zvelm5", "@action:button", "More Actions").toString(), this);
    moreActions->setObjectName(QStringLiteral("moreActions"));
    l->addWidget(moreActions);

    m_moreActionsMenu = new QMenu(this);
    m_moreActionsMenu->addAction(QIcon::fromTheme(QStringLiteral("document-save")),
        zi18ndc("zvelm5", "@action:inmenu", "Save shortcuts to scheme").toString(), this,
        &ZShortcutSchemesEditor::saveAsDefaultsForScheme);
    m_moreActionsMenu->addAction(QIcon::fromTheme(QStringLiteral("document-export")),
        zi18ndc("zvelm5", "@action:inmenu", "Export Scheme...").toString(), this,
        &ZShortcutSchemesEditor::exportShortcutsScheme);
    m_moreActionsMenu->addAction(QIcon::fromTheme(QStringLiteral("document-import")),
        zi18ndc("zvelm5", "@action:inmenu", "Import Scheme...").toString(), this,
        &ZShortcutSchemesEditor::importShortcutsScheme);
    moreActions->setMenu(m_moreActionsMenu);

    l->addStretch(1);

    // Fills the combo box, which has to exist by now, and selects the scheme in use.
    refreshSchemes();

    // textActivated fires only for a choice made by the user. Code that changes the selection,
    // such as newScheme() and deleteScheme(), therefore emits shortcutsSchemeChanged() itself.
    connect(m_defaultSchemes, &QComboBox::textActivated, this, &ZShortcutSchemesEditor::shortcutsSchemeChanged);
    connect(m_newScheme, &QPushButton::clicked, this, &ZShortcutSchemesEditor::newScheme);
    connect(m_deleteScheme, &QPushButton::clicked, this, &ZShortcutSchemesEditor::deleteScheme);
    updateDeleteButton();
}

// Rebuilds the list from disk and selects the current scheme. Adding entries to the emptied combo
// box selects the first one, so "Default" stays selected when the current scheme has no entry.
void ZShortcutSchemesEditor::refreshSchemes()
{
    QStringList schemes;
    // Listed without looking for a file, so there is an entry even when no directory is found.
    schemes << QStringLiteral("Default");
    // locateAll() returns the user's directory as well as the system-wide ones, so installed
    // schemes are offered too.
    const QStringList shortcutsDirs = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
        QCoreApplication::applicationName() + QLatin1String("/shortcuts"), QStandardPaths::LocateDirectory);
    qCDebug(ZVELM_LOG) << "shortcut scheme dirs:" << shortcutsDirs;
    for (const QString &dir : shortcutsDirs) {
        const QStringList files = QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString &file : files) {
            qCDebug(ZVELM_LOG) << "shortcut scheme file:" << file;
            // The bare file name is the scheme name; for example, a file named Work in one of
            // these directories appears as "Work".
            schemes << file;
        }
    }

    m_defaultSchemes->clear();
    m_defaultSchemes->addItems(schemes);

    const QString currentScheme = ShortcutSchemeFiles::currentSchemeName();
    qCDebug(ZVELM_LOG) << "Current Scheme" << currentScheme;
    const int schemeIdx = m_defaultSchemes->findText(currentScheme, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (schemeIdx > -1) {
        m_defaultSchemes->setCurrentIndex(schemeIdx);
    } else {
        // The selected entry now differs from the configured name, for instance after the scheme's
        // file was removed outside the application.
        qCWarning(ZVELM_LOG) << "Current scheme" << currentScheme << "not found in" << shortcutsDirs;
    }
}

// The menu does not take ownership of the action; it has to be kept alive by its creator.
void ZShortcutSchemesEditor::addMoreMenuAction(QAction *action)
{
    m_moreActionsMenu->addAction(action);
}

// Gives what the combo box shows, which can differ from the configured scheme; see
// refreshSchemes().
QString ZShortcutSchemesEditor::selectedSchemeName() const
{
    return m_defaultSchemes->currentText();
}

void ZShortcutSchemesEditor::updateDeleteButton()
{
    m_deleteScheme->setEnabled(m_defaultSchemes->count() >= 1);
}

namespace
{
// The application's file of a scheme: it names the scheme in the list, even while empty.
bool writeEmptyScheme(const QString &name)
{
    const QString fileName = ShortcutSchemeFiles::writableApplicationSchemeFile(name);
    // The user's directory may not exist before the first scheme is written, and open() does not
    // create it.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile schemeFile(fileName);
    if (!schemeFile.open(QFile::WriteOnly | QFile::Truncate)) {
        qCWarning(ZVELM_LOG) << "Couldn't write to" << fileName;
        return false;
    }
    QDomDocument doc;
    // The result is a gui root element holding one empty ActionProperties element, a scheme that
    // lists no shortcuts.
    QDomElement docElem = doc.createElement(QStringLiteral("gui"));
    doc.appendChild(docElem);
    QDomElement elem = doc.createElement(QStringLiteral("ActionProperties"));
    docElem.appendChild(elem);
    QTextStream out(&schemeFile);
    out << doc.toString(4);
    out.flush();
    return true;
}
} // namespace

// Asks for a name, writes the scheme's file, then selects and announces the new entry. Each step
// that fails returns before the list is touched, so no entry appears for a scheme without a file.
void ZShortcutSchemesEditor::newScheme()
{
    bool ok = false;
    const QString newName
        = QInputDialog::getText(this, zi18ndc("zvelm5", "@title:window", "Name for New Scheme").toString(),
            zi18nd("zvelm5", "Name for new scheme:").toString(), QLineEdit::Normal,
            zi18nd("zvelm5", "New Scheme").toString(), &ok);
    if (!ok) {
        return;
    }
    // the name becomes a file name: refuse what would leave the scheme directory or name no file
    if (!ShortcutSchemeFiles::isSafeSchemeName(newName)) {
        ZMessageBox::error(this, zi18nd("zvelm5", "A scheme cannot be named \"%1\".").subs(newName).toString());
        return;
    }
    // Must come before the write: writeEmptyScheme() truncates an existing file, which would wipe
    // the shortcuts of the scheme already using that name.
    if (m_defaultSchemes->findText(newName, Qt::MatchExactly | Qt::MatchCaseSensitive) != -1) {
        ZMessageBox::error(this, zi18nd("zvelm5", "A scheme with this name already exists.").toString());
        return;
    }

    if (!writeEmptyScheme(newName)) {
        return;
    }

    m_defaultSchemes->addItem(newName);
    // Selecting by code does not fire textActivated, hence the explicit signal below.
    m_defaultSchemes->setCurrentIndex(m_defaultSchemes->findText(newName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    updateDeleteButton();
    Q_EMIT shortcutsSchemeChanged(newName);
}

// Removes the scheme's files from the user's writable location after a confirmation, then its
// entry from the list. A system-wide file of the same name stays in place, so refreshSchemes()
// would list the scheme again.
void ZShortcutSchemesEditor::deleteScheme()
{
    const QString scheme = m_defaultSchemes->currentText();
    const int answer = ZMessageBox::questionTwoActions(this,
        zi18nd("zvelm5",
            "Do you really want to delete the scheme %1?\nNote that this will not remove any system wide shortcut "
            "schemes.")
            .subs(scheme)
            .toString(),
        QString(), ZStandardGuiItem::del(), ZStandardGuiItem::cancel());
    if (answer != ZMessageBox::PrimaryAction) {
        return;
    }

    // This file puts the scheme in the list; the loop below removes the ones that belong to the
    // individual clients.
    QFile::remove(ShortcutSchemeFiles::writableApplicationSchemeFile(scheme));
    const QList<ZActionCollection *> collections = m_dialog->actionCollections();
    for (ZActionCollection *collection : collections) {
        // The file name is built from the client's component name, so a collection without a
        // client has no file to remove. QFile::remove() merely returns false for a file that does
        // not exist, so no test is needed first.
        if (const ZVelmClient *client = collection->parentGUIClient()) {
            QFile::remove(ShortcutSchemeFiles::writableSchemeFile(client->componentName(), scheme));
        }
    }

    m_defaultSchemes->removeItem(m_defaultSchemes->findText(scheme, Qt::MatchExactly | Qt::MatchCaseSensitive));
    updateDeleteButton();
    // Removing the selected entry makes the combo box move to another one. Listeners are told
    // about that entry, not the deleted one.
    Q_EMIT shortcutsSchemeChanged(m_defaultSchemes->currentText());
}

void ZShortcutSchemesEditor::exportShortcutsScheme()
{
    const QString path
        = QFileDialog::getSaveFileName(this, zi18ndc("zvelm5", "@title:window", "Export Shortcuts").toString(),
            QDir::currentPath(), zi18nd("zvelm5", "Shortcuts (*.shortcuts)").toString());
    // The path is empty when the user cancels the file dialog.
    if (!path.isEmpty()) {
        m_dialog->exportConfiguration(path);
    }
}

// Only passes the chosen file to the dialog; the list of schemes is not refreshed here.
void ZShortcutSchemesEditor::importShortcutsScheme()
{
    const QString path
        = QFileDialog::getOpenFileName(this, zi18ndc("zvelm5", "@title:window", "Import Shortcuts").toString(),
            QDir::currentPath(), zi18nd("zvelm5", "Shortcuts (*.shortcuts)").toString());
    if (!path.isEmpty()) {
        m_dialog->importConfiguration(path);
    }
}

// Writes the shortcuts of the dialog's collections into the files of the selected scheme and
// reports the outcome to the user.
void ZShortcutSchemesEditor::saveAsDefaultsForScheme()
{
    const QString scheme = m_defaultSchemes->currentText();
    if (ShortcutSchemeFiles::saveSchemeFiles(m_dialog->actionCollections(), scheme)) {
        // a client filed under the application's name and without shortcuts removes the
        // application's file; without it the scheme would vanish from the list
        if (scheme != QLatin1String("Default") && ShortcutSchemeFiles::applicationSchemeFile(scheme).isEmpty()) {
            writeEmptyScheme(scheme);
        }
        ZMessageBox::information(this, zi18nd("zvelm5", "Shortcut scheme successfully saved.").toString());
    } else {
        ZMessageBox::error(this, zi18nd("zvelm5", "Error saving the shortcut scheme.").toString());
    }
}

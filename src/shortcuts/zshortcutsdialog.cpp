/*
 * Builds the shortcuts dialog around one ZShortcutsEditor, with a scheme editor that starts folded
 * away, and wires the buttons to both. Edits live in the shortcuts editor: OK runs through
 * accept(), which saves when m_saveSettings is set, and Cancel undoes before it closes. The dialog
 * keeps its own list of collections beside the editor's, because a scheme change empties the
 * editor and fills it again from that list. The dialog's size is read in the constructor and
 * stored in the destructor.
 */
#include "zshortcutsdialog.h"
#include "zshortcutsdialog_p.h"

#include "zshortcutseditor_p.h"

#include <zactioncollection.h>
#include <zconfig.h>
#include <zconfiggroup.h>
#include <zguiitem.h>
#include <zlocalizedstring.h>
#include <zmessagebox.h>
#include <zsharedconfig.h>
#include <zstandardguiitem.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const char dialogGroup[] = "ZShortcutsDialog Settings";
const char dialogSizeKey[] = "Dialog Size";

// The arrows show what a click will do: a folded scheme editor (false) gives "Manage &Schemes >>",
// an open one "Manage &Schemes <<". The ampersand marks the mnemonic key.
QString detailsText(bool visible)
{
    return zi18nd("zvelm5", "Manage &Schemes").toString() + (visible ? QLatin1String(" <<") : QLatin1String(" >>"));
}
} // namespace

// Pending edits are saved or undone first, because clearing the editor destroys the rows that
// undo() and commit() work on. The rows are rebuilt only after the factory has switched schemes.
void ZShortcutsDialogPrivate::changeShortcutScheme(const QString &schemeName)
{
    Q_Q(ZShortcutsDialog);
    if (m_shortcutsEditor->isModified()) {
        const int result = ZMessageBox::questionTwoActions(q,
            zi18nd("zvelm5", "The current shortcut scheme is modified. Save before switching to the new one?")
                .toString(),
            QString(), ZStandardGuiItem::save(), ZStandardGuiItem::discard());
        // Any result other than the primary action, not just the discard button, ends in undo().
        if (result == ZMessageBox::PrimaryAction) {
            m_shortcutsEditor->save();
        } else {
            m_shortcutsEditor->undo();
        }
    } else {
        m_shortcutsEditor->undo();
    }

    // Override cursors stack, so this call needs the matching restoreOverrideCursor() at the end.
    // It comes after the question box, which is therefore shown with the normal cursor.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // This also empties the editor's own list of collections; m_collections is separate and
    // survives to refill it below.
    m_shortcutsEditor->clearCollections();

    for (ZActionCollection *collection : qAsConst(m_collections)) {
        // the next build reads the documents again, with the new scheme's shortcuts
        if (const ZVelmClient *client = collection->parentGUIClient()) {
            const_cast<ZVelmClient *>(client)->setVelmBuildDocument(QDomDocument());
        }
    }
    if (!m_collections.isEmpty()) {
        // The switch is requested once, through the first collection's client. Without a client or
        // factory no switch is requested and the editor is just refilled.
        const ZVelmClient *client = m_collections.first()->parentGUIClient();
        if (client && client->factory()) {
            client->factory()->changeShortcutScheme(schemeName);
        }
    }
    for (ZActionCollection *collection : qAsConst(m_collections)) {
        m_shortcutsEditor->addCollection(collection);
    }
    QApplication::restoreOverrideCursor();
}

void ZShortcutsDialogPrivate::toggleDetails()
{
    // isVisible() is also false while the dialog itself is hidden, so the toggle relies on being
    // triggered by a click in the open dialog.
    const bool show = !m_schemeEditor->isVisible();
    m_schemeEditor->setVisible(show);
    m_detailsButton->setText(detailsText(show));
}

ZShortcutsDialog::ZShortcutsDialog(
    ZShortcutsEditor::ActionTypes types, ZShortcutsEditor::LetterShortcuts allowLetterShortcuts, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new ZShortcutsDialogPrivate(this))
{
    Q_D(ZShortcutsDialog);
    setWindowTitle(zi18ndc("zvelm5", "@title:window", "Configure Keyboard Shortcuts").toString());
    setModal(true);

    auto *layout = new QVBoxLayout(this);

    d->m_shortcutsEditor = new ZShortcutsEditor(this, types, allowLetterShortcuts);
    layout->addWidget(d->m_shortcutsEditor);

    d->m_schemeEditor = new ZShortcutSchemesEditor(this);
    layout->addWidget(d->m_schemeEditor);
    // The hidden start state must agree with detailsText(false), used for the button below.
    d->m_schemeEditor->hide();

    auto *buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    d->m_detailsButton = new QPushButton(detailsText(false), this);
    d->m_detailsButton->setObjectName(QStringLiteral("detailsButton"));
    buttonBox->addButton(d->m_detailsButton, QDialogButtonBox::ActionRole);

    auto *printButton = new QPushButton(this);
    printButton->setObjectName(QStringLiteral("printButton"));
    ZGuiItem::assign(printButton, ZStandardGuiItem::print());
    buttonBox->addButton(printButton, QDialogButtonBox::ActionRole);

    // The standard buttons exist only from this call on; button() returns null for them before it,
    // so the texts and the Restore Defaults connection have to follow.
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults);
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), ZStandardGuiItem::ok());
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), ZStandardGuiItem::cancel());
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::RestoreDefaults), ZStandardGuiItem::defaults());

    connect(buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, d->m_shortcutsEditor,
        &ZShortcutsEditor::allDefault);
    connect(d->m_detailsButton, &QPushButton::clicked, this, [d] { d->toggleDetails(); });
    connect(printButton, &QPushButton::clicked, d->m_shortcutsEditor, &ZShortcutsEditor::printShortcuts);
    // Cancel undoes first, then closes; Escape and the window's close button only close
    connect(buttonBox, &QDialogButtonBox::rejected, d->m_shortcutsEditor, &ZShortcutsEditor::undo);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ZShortcutsDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(d->m_schemeEditor, &ZShortcutSchemesEditor::shortcutsSchemeChanged, this,
        [d](const QString &name) { d->changeShortcutScheme(name); });

    const ZConfigGroup group(ZSharedConfig::openConfig(), QString::fromLatin1(dialogGroup));
    // Until a size has been stored, the default is sizeHint(), that is 600 by 480.
    resize(group.readEntry(dialogSizeKey, sizeHint()));
}

ZShortcutsDialog::ZShortcutsDialog(QWidget *parent)
    : ZShortcutsDialog(ZShortcutsEditor::AllActionTypes, ZShortcutsEditor::AllowLetterShortcuts, parent)
{ }

// The size is stored however the dialog was closed, so a cancelled dialog keeps its new size too.
ZShortcutsDialog::~ZShortcutsDialog()
{
    ZConfigGroup group(ZSharedConfig::openConfig(), QString::fromLatin1(dialogGroup));
    group.writeEntry(dialogSizeKey, size(), ZConfigBase::Persistent | ZConfigBase::Global);
    group.sync();
}

void ZShortcutsDialog::addCollection(ZActionCollection *collection, const QString &title)
{
    Q_D(ZShortcutsDialog);
    d->m_shortcutsEditor->addCollection(collection, title);
    d->m_collections.append(collection);
}

QList<ZActionCollection *> ZShortcutsDialog::actionCollections() const
{
    return d_ptr->m_collections;
}

// The flag is set before the dialog opens because accept() reads it. The constructor makes the
// dialog modal, so show() is reached only if modality was turned off in between; the outcome then
// arrives through saved(), not the return value.
bool ZShortcutsDialog::configure(bool saveSettings)
{
    Q_D(ZShortcutsDialog);
    d->m_saveSettings = saveSettings;
    if (isModal()) {
        // exec() deletes a dialog that has WA_DeleteOnClose before it returns, as happens with the
        // static configure(). Nothing after this line may touch a member, so only the local result
        // is used.
        const int retcode = exec();
        return retcode;
    }
    show();
    return false;
}

// saved() is emitted after the shortcuts are written but before the dialog closes, so directly
// connected slots run before exec() returns. With m_saveSettings off, the edits are neither saved
// nor undone here.
void ZShortcutsDialog::accept()
{
    Q_D(ZShortcutsDialog);
    if (d->m_saveSettings) {
        d->m_shortcutsEditor->save();
        Q_EMIT saved();
    }
    QDialog::accept();
}

QSize ZShortcutsDialog::sizeHint() const
{
    return QSize(600, 480);
}

int ZShortcutsDialog::configure(ZActionCollection *collection, ZShortcutsEditor::LetterShortcuts allowLetterShortcuts,
    QWidget *parent, bool saveSettings)
{
    auto *dlg = new ZShortcutsDialog(ZShortcutsEditor::AllActionTypes, allowLetterShortcuts, parent);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->d_ptr->m_shortcutsEditor->addCollection(collection);
    dlg->d_ptr->m_collections.append(collection);
    return dlg->configure(saveSettings);
}

void ZShortcutsDialog::showDialog(
    ZActionCollection *collection, ZShortcutsEditor::LetterShortcuts allowLetterShortcuts, QWidget *parent)
{
    auto *dlg = new ZShortcutsDialog(ZShortcutsEditor::AllActionTypes, allowLetterShortcuts, parent);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    // show() is called directly here, bypassing configure(), so the flag has to be set by hand; it
    // defaults to false.
    dlg->d_ptr->m_saveSettings = true;
    dlg->addCollection(collection);
    dlg->show();
}

// The imported shortcuts only go into the editor's rows; nothing is written to the collections'
// settings until the editor's save() runs.
void ZShortcutsDialog::importConfiguration(const QString &path)
{
    ZConfig config(path, ZConfig::SimpleConfig);
    d_ptr->m_shortcutsEditor->importConfiguration(static_cast<ZConfigBase *>(&config));
}

void ZShortcutsDialog::exportConfiguration(const QString &path) const
{
    ZConfig config(path, ZConfig::SimpleConfig);
    d_ptr->m_shortcutsEditor->exportConfiguration(static_cast<ZConfigBase *>(&config));
}

void ZShortcutsDialog::refreshSchemes()
{
    d_ptr->m_schemeEditor->refreshSchemes();
}

void ZShortcutsDialog::addActionToSchemesMoreButton(QAction *action)
{
    d_ptr->m_schemeEditor->addMoreMenuAction(action);
}

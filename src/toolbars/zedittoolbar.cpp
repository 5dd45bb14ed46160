/*
 * Runs the toolbar dialog around an embedded editor widget: the editor holds and saves the
 * documents, the dialog tracks whether there is something to save and announces saved or reset
 * documents. Each constructor creates the editor first and then calls init(), which lays it out
 * and connects it. The editor loads in setResourceFile() or at the latest when the dialog is
 * shown. A change reported by the editor enables Apply and sets accept, and these two decide what
 * OK does. Restoring the defaults replaces the whole editor, because one editor loads just once.
 */
#include "zedittoolbar.h"
#include "zedittoolbar_p.h"

#include "zguiitem.h"
#include "zmessagebox.h"
#include "zstandardguiitem.h"
#include "ztoolbar.h"
#include "zvelmdebug_p.h"

#include <zlocalizedstring.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

using VeskoPrivate::ZEditToolBarWidget;

QString ZEditToolBarPrivate::s_defaultToolBarName;

// Needs widget to be set already. It also clears factory, so the factory constructor stores its
// pointer after this call.
void ZEditToolBarPrivate::init()
{
    Q_Q(ZEditToolBar);
    accept = false;
    factory = nullptr;
    // An empty name picks up the name left by setGlobalDefaultToolBar().
    q->setDefaultToolBar(QString());

    q->setWindowTitle(zi18ndc("zvelm5", "@title:window", "Configure Toolbars").toString());
    q->setModal(false);

    layout = new QVBoxLayout(q);
    layout->addWidget(widget);

    buttonBox = new QDialogButtonBox(q);
    buttonBox->setStandardButtons(
        QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel);
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), ZStandardGuiItem::ok());
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::Apply), ZStandardGuiItem::apply());
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), ZStandardGuiItem::cancel());
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::RestoreDefaults), ZStandardGuiItem::defaults());
    QObject::connect(
        buttonBox, &QDialogButtonBox::clicked, q, [this](QAbstractButton *button) { slotButtonClicked(button); });
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &QDialog::reject);
    layout->addWidget(buttonBox);

    connectWidget();
    enableApply(false);
    q->setMinimumSize(q->sizeHint());
}

// Connects the current editor; called again after defaultClicked() has put a new one in place,
// since connections end with the old editor.
void ZEditToolBarPrivate::connectWidget()
{
    Q_Q(ZEditToolBar);
    QObject::connect(widget, &ZEditToolBarWidget::enableOk, q, [this](bool enable) {
        acceptOk(enable);
        enableApply(enable);
    });
}

void ZEditToolBarPrivate::acceptOk(bool b)
{
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(b);
    accept = b;
}

void ZEditToolBarPrivate::enableApply(bool b)
{
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(b);
}

void ZEditToolBarPrivate::emitNewConfig()
{
    Q_Q(ZEditToolBar);
    Q_EMIT q->newToolBarConfig();
    Q_EMIT q->newToolbarConfig();
}

void ZEditToolBarPrivate::slotButtonClicked(QAbstractButton *button)
{
    switch (buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        okClicked();
        break;
    case QDialogButtonBox::Apply:
        applyClicked();
        break;
    case QDialogButtonBox::RestoreDefaults:
        defaultClicked();
        break;
    // Cancel needs no case: the box also emits rejected(), which is connected to reject().
    default:
        break;
    }
}

// Without a reported change OK just rejects. After Apply, accept is still true but the Apply
// button is disabled, so OK closes the dialog as accepted without saving a second time.
void ZEditToolBarPrivate::okClicked()
{
    Q_Q(ZEditToolBar);
    if (!accept) {
        q->reject();
        return;
    }
    // Apply is enabled exactly while changes wait to be saved
    if (buttonBox->button(QDialogButtonBox::Apply)->isEnabled()) {
        widget->save();
        emitNewConfig();
    }
    q->accept();
}

void ZEditToolBarPrivate::applyClicked()
{
    widget->save();
    enableApply(false);
    emitNewConfig();
}

void ZEditToolBarPrivate::defaultClicked()
{
    Q_Q(ZEditToolBar);
    const int answer = ZMessageBox::warningContinueCancel(q,
        zi18nd("zvelm5",
            "Do you really want to reset all toolbars of this application to their default? The changes will be "
            "applied immediately.")
            .toString(),
        zi18nd("zvelm5", "Reset Toolbars").toString(), ZGuiItem(zi18nd("zvelm5", "Reset").toString()),
        ZStandardGuiItem::cancel(), QString(), ZMessageBox::Notify);
    if (answer != ZMessageBox::Continue) {
        return;
    }

    ZEditToolBarWidget *oldWidget = widget;
    widget = nullptr;
    accept = false;

    if (factory) {
        // The files go first: the new editor copies the clients' documents, which must be reloaded
        // by then.
        oldWidget->resetFactoryDocuments();
        widget = new ZEditToolBarWidget(q);
        widget->load(factory, defaultToolBar);
    } else {
        const int slash = file.lastIndexOf(QLatin1Char('/'));
        // Reduced to the bare name, so "/a/b/demoui.rc" becomes "demoui.rc" and is looked up below
        // the application's own data directory.
        if (slash != -1) {
            file = file.mid(slash + 1);
        }
        const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QLatin1String("/zvelm5/") + QCoreApplication::applicationName() + QLatin1Char('/') + file;
        if (QFile::exists(path) && !QFile::remove(path)) {
            qCWarning(ZVELM_LOG).noquote().nospace() << "Could not delete " << path;
        }
        widget = new ZEditToolBarWidget(collection, q);
        // Loads through the widget member, so the new editor must be assigned before.
        q->setResourceFile(file, global);
    }

    widget->setGeometry(oldWidget->geometry());
    delete oldWidget;
    // Index 0 puts the new editor above the button box.
    layout->insertWidget(0, widget);
    connectWidget();
    enableApply(false);
    emitNewConfig();
}

ZEditToolBar::ZEditToolBar(ZActionCollection *collection, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new ZEditToolBarPrivate(this))
{
    Q_D(ZEditToolBar);
    d->collection = collection;
    d->widget = new ZEditToolBarWidget(collection, this);
    d->init();
}

ZEditToolBar::ZEditToolBar(ZVelmFactory *factory, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new ZEditToolBarPrivate(this))
{
    Q_D(ZEditToolBar);
    d->widget = new ZEditToolBarWidget(this);
    d->init();
    d->factory = factory;
}

ZEditToolBar::~ZEditToolBar()
{
    // a dialog deleted while shown gets no hide event of ours
    if (isVisible()) {
        ZToolBar::setToolBarsEditable(false);
    }
    ZEditToolBarPrivate::s_defaultToolBarName = QString();
}

void ZEditToolBar::setResourceFile(const QString &file, bool global)
{
    Q_D(ZEditToolBar);
    d->file = file;
    d->global = global;
    d->widget->load(d->file, d->global, d->defaultToolBar);
}

// Takes effect at the next load of an editor, so it has to be called before the dialog is shown or
// setResourceFile() runs.
void ZEditToolBar::setDefaultToolBar(const QString &toolBarName)
{
    Q_D(ZEditToolBar);
    d->defaultToolBar = toolBarName.isEmpty() ? ZEditToolBarPrivate::s_defaultToolBarName : toolBarName;
}

void ZEditToolBar::setGlobalDefaultToolBar(const char *toolBarName)
{
    ZEditToolBarPrivate::s_defaultToolBarName = toolBarName ? QString::fromLatin1(toolBarName) : QString();
}

void ZEditToolBar::showEvent(QShowEvent *event)
{
    Q_D(ZEditToolBar);
    // Spontaneous events come from the window system, for instance after minimizing. Loading here
    // does nothing when setResourceFile() has already filled the editor.
    if (!event->spontaneous()) {
        if (d->factory) {
            d->widget->load(d->factory, d->defaultToolBar);
        } else {
            d->widget->load(d->file, d->global, d->defaultToolBar);
        }
        ZToolBar::setToolBarsEditable(true);
    }
    QDialog::showEvent(event);
}

void ZEditToolBar::hideEvent(QHideEvent *event)
{
    ZToolBar::setToolBarsEditable(false);
    QDialog::hideEvent(event);
}

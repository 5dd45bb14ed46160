/*
 * Builds the about dialog of a plug-in from its metadata. Both constructors end in the one that
 * creates the private object and runs init(), which obtains the title and the tab pages from the
 * helpers in ZAbstractAboutDialogPrivate and lets createForm() arrange them last. Authors, other
 * contributors and translators get a tab only if there are some. The destructor removes the item
 * delegates of the lists before the widgets go.
 */
#include "zaboutplugindialog.h"
#include "zaboutplugindialog_p.h"

#include "zabstractaboutdialog_p.h"

#include <zlocalizedstring.h>
#include <zwidgetitemdelegate.h>

#include <QApplication>
#include <QPointer>
#include <QTabWidget>

using VeskoPrivate::ZAbstractAboutDialogPrivate;

ZAboutPluginDialog::ZAboutPluginDialog(const ZPluginMetaData &pluginMetaData, QWidget *parent)
    : ZAboutPluginDialog(pluginMetaData, NoOptions, parent)
{ }

ZAboutPluginDialog::ZAboutPluginDialog(const ZPluginMetaData &pluginMetaData, Options options, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new ZAboutPluginDialogPrivate(pluginMetaData, this))
{
    Q_D(ZAboutPluginDialog);
    // Called only now because init() adds children to the dialog, whose QDialog base has to exist
    // by then.
    d->init(options);
}

void ZAboutPluginDialogPrivate::init(ZAboutPluginDialog::Options options)
{
    q->setWindowTitle(zi18ndc("zvelm5", "@title:window", "About %1").subs(pluginMetaData.name()).toString());

    // A plug-in that names no icon is shown with the application's window icon.
    const QIcon pluginIcon
        = !pluginMetaData.iconName().isEmpty() ? QIcon::fromTheme(pluginMetaData.iconName()) : qApp->windowIcon();
    QWidget *titleWidget = ZAbstractAboutDialogPrivate::createTitleWidget(
        pluginIcon, pluginMetaData.name(), pluginMetaData.version(), q);

    auto *tabWidget = new QTabWidget(q);
    tabWidget->setUsesScrollButtons(false);

    // The single licence goes in as a list of one, which gives one licence link on the page.
    QWidget *aboutWidget = ZAbstractAboutDialogPrivate::createAboutWidget(pluginMetaData.description(),
        pluginMetaData.extraInformation(), pluginMetaData.copyrightText(), pluginMetaData.website(), {pluginLicense},
        q);
    tabWidget->addTab(aboutWidget, zi18ndc("zvelm5", "@title:tab", "About").toString());

    const QList<ZAboutPerson> authors = pluginMetaData.authors();
    if (!authors.isEmpty()) {
        // plug-ins have no bug address of their own: point at the tracker
        QWidget *authorWidget
            = ZAbstractAboutDialogPrivate::createAuthorsWidget(authors, false, QString(), QString(), q);
        // The count selects the form: "Author" for 1, "Authors" for 2.
        tabWidget->addTab(
            authorWidget, zi18ndcp("zvelm5", "@title:tab", "Author", "Authors").subs(authors.count()).toString());
    }

    const QList<ZAboutPerson> otherContributors = pluginMetaData.otherContributors();
    if (!otherContributors.isEmpty()) {
        QWidget *creditWidget = ZAbstractAboutDialogPrivate::createCreditWidget(otherContributors, q);
        tabWidget->addTab(creditWidget, zi18ndc("zvelm5", "@title:tab", "Thanks To").toString());
    }

    const QList<ZAboutPerson> translators = pluginMetaData.translators();
    if (!(options & ZAboutPluginDialog::HideTranslators) && !translators.isEmpty()) {
        QWidget *translatorWidget = ZAbstractAboutDialogPrivate::createTranslatorsWidget(translators, q);
        tabWidget->addTab(translatorWidget, zi18ndc("zvelm5", "@title:tab", "Translation").toString());
    }

    ZAbstractAboutDialogPrivate::createForm(titleWidget, tabWidget, q);
}

ZAboutPluginDialog::~ZAboutPluginDialog()
{
    // Runs while the child widgets still exist, since QDialog's destructor deletes them only
    // afterwards.
    const auto delegates = findChildren<ZWidgetItemDelegate *>();
    // Deleting one delegate may take another in the list with it; its QPointer then turns null,
    // and deleting null does nothing.
    QList<QPointer<ZWidgetItemDelegate>> guarded(delegates.cbegin(), delegates.cend());
    for (const auto &delegate : guarded) {
        delete delegate.data();
    }
}

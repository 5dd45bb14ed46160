/*
 * Builds the application's about dialog from its about data. The constructors hand over to init(),
 * which picks a logo, makes the title widget and fills a tab widget, leaving out tabs that the
 * options hide or that would have no people to list. The pages themselves come from the static
 * helpers of ZAbstractAboutDialogPrivate. The destructor removes the item delegates before the
 * base classes take down the views.
 */
#include "zaboutapplicationdialog.h"
#include "zaboutapplicationdialog_p.h"

#include "zabstractaboutdialog_p.h"

#include <zlocalizedstring.h>
#include <zwidgetitemdelegate.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>

using VeskoPrivate::ZAbstractAboutDialogPrivate;

ZAboutApplicationDialog::ZAboutApplicationDialog(const ZAboutData &aboutData, QWidget *parent)
    : ZAboutApplicationDialog(aboutData, NoOptions, parent)
{ }

ZAboutApplicationDialog::ZAboutApplicationDialog(const ZAboutData &aboutData, Options opts, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new ZAboutApplicationDialogPrivate(aboutData, this))
{
    Q_D(ZAboutApplicationDialog);
    // Runs in the constructor's body, once d_ptr is set and the QDialog base exists, because the
    // widgets made there take the dialog as parent.
    d->init(opts);
}

void ZAboutApplicationDialogPrivate::init(ZAboutApplicationDialog::Options opt)
{
    q->setWindowTitle(zi18ndc("zvelm5", "@title:window", "About %1").subs(aboutData.displayName()).toString());

    // the logo may come as anything that makes a pixmap, an image or an icon (a QBitmap, say)
    QIcon titleIcon;
    const QVariant logo = aboutData.programLogo();
    if (logo.canConvert<QPixmap>()) {
        titleIcon = QIcon(logo.value<QPixmap>());
    } else if (logo.canConvert<QImage>()) {
        titleIcon = QIcon(QPixmap::fromImage(logo.value<QImage>()));
    } else if (logo.canConvert<QIcon>()) {
        titleIcon = logo.value<QIcon>();
    } else {
        // Reached when the logo is unset or of another type. The application's window icon comes
        // first, and the themed icon is tried only if that is null and a name is given.
        titleIcon = qApp->windowIcon();
        if (titleIcon.isNull() && !aboutData.programIconName().isEmpty()) {
            titleIcon = QIcon::fromTheme(aboutData.programIconName());
        }
    }

    QWidget *titleWidget
        = ZAbstractAboutDialogPrivate::createTitleWidget(titleIcon, aboutData.displayName(), aboutData.version(), q);

    auto *tabWidget = new QTabWidget(q);
    tabWidget->setUsesScrollButtons(false);

    QWidget *aboutWidget = ZAbstractAboutDialogPrivate::createAboutWidget(aboutData.shortDescription(),
        aboutData.otherText(), aboutData.copyrightStatement(), aboutData.homepage(), aboutData.licenses(), q);
    tabWidget->addTab(aboutWidget, zi18ndc("zvelm5", "@title:tab", "About").toString());

    // Depends on the option alone; unlike the tabs for people, this one is added even when the
    // component list is empty.
    if (!(opt & ZAboutApplicationDialog::HideLibraries)) {
        QWidget *componentPage = ZAbstractAboutDialogPrivate::createComponentWidget(aboutData.components(), q);
        tabWidget->addTab(componentPage, zi18ndc("zvelm5", "@title:tab", "Components").toString());
    }

    // The count decides whether the tab exists and also picks the singular or plural title: 1
    // gives "Author", 2 gives "Authors".
    const auto authorCount = aboutData.authors().count();
    if (authorCount) {
        QWidget *authorWidget = ZAbstractAboutDialogPrivate::createAuthorsWidget(aboutData.authors(),
            aboutData.customAuthorTextEnabled(), aboutData.customAuthorRichText(), aboutData.bugAddress(), q);
        tabWidget->addTab(
            authorWidget, zi18ndcp("zvelm5", "@title:tab", "Author", "Authors").subs(authorCount).toString());
    }

    if (!aboutData.credits().isEmpty()) {
        QWidget *creditWidget = ZAbstractAboutDialogPrivate::createCreditWidget(aboutData.credits(), q);
        tabWidget->addTab(creditWidget, zi18ndc("zvelm5", "@title:tab", "Thanks To").toString());
    }

    // Needs both conditions: the option must not hide the tab and there must be at least one
    // translator.
    if (!(opt & ZAboutApplicationDialog::HideTranslators) && !aboutData.translators().isEmpty()) {
        QWidget *translatorWidget = ZAbstractAboutDialogPrivate::createTranslatorsWidget(aboutData.translators(), q);
        tabWidget->addTab(translatorWidget, zi18ndc("zvelm5", "@title:tab", "Translation").toString());
    }

    // Comes last, when the tab widget already holds its pages.
    ZAbstractAboutDialogPrivate::createForm(titleWidget, tabWidget, q);
}

ZAboutApplicationDialog::~ZAboutApplicationDialog()
{
    // the delegates' widgets live in views that are torn down with the dialog: delete them first
    const auto delegates = findChildren<ZWidgetItemDelegate *>();
    // Deleting one delegate may destroy another that is its child. The guarded pointer then
    // becomes null, and deleting null does nothing, so no delegate is deleted twice.
    QList<QPointer<ZWidgetItemDelegate>> guarded(delegates.cbegin(), delegates.cend());
    for (const auto &delegate : guarded) {
        delete delegate.data();
    }
}

/*
 * Provides the parts that about dialogs are assembled from: the title, the about page, the
 * component list, the pages of people and the final layout. Each page function returns a widget
 * parented to the one it was given, and the caller puts it into a tab; createForm() comes last and
 * stacks title, tabs and Close button. The pages of people share two helpers that tie together a
 * view, its model and the switch for photos. Nothing is stored here between calls, as all state
 * lives in the widgets and models.
 */
#include "zabstractaboutdialog_p.h"

#include "zaboutapplicationdelegates_p.h"
#include "zaboutapplicationmodels_p.h"
#include "zhelpaddresses_p.h"
#include "zlicensedialog_p.h"

#include <zguiitem.h>
#include <zlocalizedstring.h>
#include <zstandardguiitem.h>
#include <ztitlewidget.h>
#include <zvelmversion.h>

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace VeskoPrivate
{
namespace
{
// The photo switch above a list of contributors; only shown when some of them have photos.
QWidget *createAvatarCheckBox(ZAboutApplicationPersonModel *model, QWidget *parent)
{
    auto *checkBox = new QCheckBox(parent);
    checkBox->setText(zi18ndc("zvelm5", "@option:check", "Show author photos").toString());
    checkBox->setToolTip(
        zi18ndc("zvelm5", "@info:tooltip", "Enabling this will fetch images from an online location").toString());
    // Hidden if nobody in the list has a user name to fetch a photo by. Making it visible opens no
    // window of its own: as a child it appears together with its parent.
    checkBox->setVisible(model->hasAnyAvatars());
    // The check box is the context object, so the connection ends with it and the lambda cannot
    // touch a deleted box.
    QObject::connect(model, &ZAboutApplicationPersonModel::hasAnyAvatarsChanged, checkBox,
        [checkBox, model] { checkBox->setVisible(model->hasAnyAvatars()); });
    // stateChanged() is not emitted for the initial unchecked state, so the model downloads
    // nothing until the user ticks the box.
    QObject::connect(checkBox, &QCheckBox::stateChanged, model,
        [model](int state) { model->setShowRemoteAvatars(state != Qt::Unchecked); });
    return checkBox;
}

// Returns the view and passes its model out through modelOut, which must not be null. The model
// belongs to the view, so the caller may use it only while the view lives.
QWidget *createPersonList(const QList<ZAboutPerson> &persons, QWidget *parent, ZAboutApplicationPersonModel **modelOut)
{
    auto *view = new ZAboutApplicationListView(parent);
    auto *model = new ZAboutApplicationPersonModel(persons, view);
    // A view does not take ownership of its model; it is the parent given above that gets the
    // model deleted.
    view->setModel(model);
    view->setItemDelegate(new ZAboutApplicationPersonListDelegate(view, view));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    *modelOut = model;
    return view;
}
} // namespace

QWidget *ZAbstractAboutDialogPrivate::createTitleWidget(
    const QIcon &icon, const QString &displayName, const QString &version, QWidget *parent)
{
    auto *titleWidget = new ZTitleWidget(parent);
    titleWidget->setIconSize(QSize(48, 48));
    titleWidget->setIcon(icon, ZTitleWidget::ImageLeft);
    // Passing both values in one arg() call fills the placeholders in a single pass, so a display
    // name containing "%2" is not mistaken for the place of the version.
    titleWidget->setText(
        QStringLiteral("<html><font size=\"5\">%1</font><br />%2</html>")
            .arg(displayName, zi18ndc("zvelm5", "Version version-number", "Version %1").subs(version).toString()),
        Qt::AlignLeft | Qt::AlignVCenter);
    return titleWidget;
}

QWidget *ZAbstractAboutDialogPrivate::createAboutWidget(const QString &shortDescription, const QString &otherText,
    const QString &copyrightStatement, const QString &homepage, const QList<ZAboutLicense> &licenses, QWidget *parent)
{
    auto *aboutWidget = new QWidget(parent);
    auto *aboutLayout = new QVBoxLayout(aboutWidget);

    QString aboutPageText = shortDescription + QLatin1Char('\n');
    if (!otherText.isEmpty()) {
        aboutPageText += QLatin1Char('\n') + otherText + QLatin1Char('\n');
    }
    if (!copyrightStatement.isEmpty()) {
        aboutPageText += QLatin1Char('\n') + copyrightStatement + QLatin1Char('\n');
    }
    if (!homepage.isEmpty()) {
        aboutPageText += QLatin1Char('\n') + QStringLiteral("<a href=\"%1\">%1</a>").arg(homepage) + QLatin1Char('\n');
    }
    // Trimming has to precede the replacement, because trimmed() removes newlines but not the tags
    // they turn into. It also removes the blank start left by an empty description.
    aboutPageText = aboutPageText.trimmed();
    aboutPageText.replace(QLatin1Char('\n'), QStringLiteral("<br />"));

    auto *aboutLabel = new QLabel(aboutWidget);
    aboutLabel->setWordWrap(true);
    aboutLabel->setOpenExternalLinks(true);
    aboutLabel->setText(aboutPageText);
    aboutLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);

    // Together with the stretch at the end, this centres the text and the licence links
    // vertically.
    aboutLayout->addStretch();
    aboutLayout->addWidget(aboutLabel);

    for (int i = 0; i < licenses.count(); ++i) {
        const ZAboutLicense &license = licenses.at(i);
        auto *showLicenseLabel = new QLabel(aboutWidget);
        // The href is just the index of the licence, not an address. Since this label does not
        // open external links, a click arrives as linkActivated().
        showLicenseLabel->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                      .arg(QString::number(i),
                                          zi18ndc("zvelm5", "@action:button", "License: %1")
                                              .subs(license.name(ZAboutLicense::FullName))
                                              .toString()));
        showLicenseLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
        // The licence is captured by value: the reference points into the caller's list, which may
        // be gone by the time someone clicks.
        QObject::connect(showLicenseLabel, &QLabel::linkActivated, aboutWidget, [license, aboutWidget] {
            // window() is asked at the time of the click, when the page sits inside the finished
            // dialog. show() does not block, so the about dialog stays usable.
            auto *dialog = new ZLicenseDialog(license, aboutWidget->window());
            dialog->show();
        });
        aboutLayout->addWidget(showLicenseLabel);
    }
    aboutLayout->addStretch();
    return aboutWidget;
}

QWidget *ZAbstractAboutDialogPrivate::createComponentWidget(const QList<ZAboutComponent> &components, QWidget *parent)
{
    auto *componentWidget = new QWidget(parent);
    auto *componentLayout = new QVBoxLayout(componentWidget);
    componentLayout->setContentsMargins(0, 0, 0, 0);

    // The caller's list is constant, so the entries for the windowing system, Qt and the
    // frameworks are added to a copy, after the application's own components.
    QList<ZAboutComponent> allComponents = components;
    // The platform name is known only once a QGuiApplication exists.
    allComponents.append(ZAboutComponent(
        zi18nd("zvelm5", "The <em>%1</em> windowing system").subs(QGuiApplication::platformName()).toString(),
        QString(), QString(), QString(), ZAboutLicense::Unknown));
    // qVersion() reports the Qt library loaded at run time, QT_VERSION_STR the one this code was
    // compiled with; the two differ after Qt is updated without a rebuild.
    allComponents.append(ZAboutComponent(QStringLiteral("Qt"), QString(),
        zi18nd("zvelm5", "%1 (built against %2)")
            .subs(QString::fromLatin1(qVersion()))
            .subs(QStringLiteral(QT_VERSION_STR))
            .toString(),
        VeskoPrivate::HelpAddresses::toolkitHomepage().toString(), ZAboutLicense::Unknown));
    allComponents.append(ZAboutComponent(zi18nd("zvelm5", "Vesko Frameworks").toString(), QString(),
        QStringLiteral(ZVELM_VERSION_STRING), VeskoPrivate::HelpAddresses::frameworkHomepage().toString(),
        ZAboutLicense::Unknown));

    auto *view = new ZAboutApplicationListView(componentWidget);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Created after the list is complete, because the model builds its rows once, in its
    // constructor.
    auto *model = new ZAboutApplicationComponentModel(allComponents, view);
    view->setModel(model);
    view->setItemDelegate(new ZAboutApplicationComponentListDelegate(view, view));
    componentLayout->addWidget(view);
    return componentWidget;
}

QWidget *ZAbstractAboutDialogPrivate::createAuthorsWidget(const QList<ZAboutPerson> &authors,
    bool customAuthorTextEnabled, const QString &customAuthorRichText, const QString &bugAddress, QWidget *parent)
{
    auto *authorWidget = new QWidget(parent);
    auto *authorLayout = new QVBoxLayout(authorWidget);
    authorLayout->setContentsMargins(0, 0, 0, 0);

    // The label is left out only if custom text is enabled but empty. Enabled with text shows that
    // text; disabled shows where to report bugs, whatever the custom text says.
    if (!customAuthorTextEnabled || !customAuthorRichText.isEmpty()) {
        auto *bugsLabel = new QLabel(authorWidget);
        bugsLabel->setContentsMargins(4, 2, 0, 4);
        bugsLabel->setOpenExternalLinks(true);
        bugsLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        if (!customAuthorTextEnabled) {
            // An empty address and the default one both lead to the public tracker.
            if (bugAddress.isEmpty() || VeskoPrivate::HelpAddresses::isDefaultBugAddress(bugAddress)) {
                const QString tracker = VeskoPrivate::HelpAddresses::bugTrackerBase();
                bugsLabel->setText(zi18ndc("zvelm5", "Reference to website", "Please use %1 to report bugs.\n")
                                       .subs(QStringLiteral("<a href=\"%1\">%1</a>").arg(tracker))
                                       .toString());
            } else {
                QUrl bugUrl(bugAddress);
                // A bare mail address has no scheme and becomes a mailto: link; one that brings
                // its own, such as https, is left as it is.
                if (bugUrl.scheme().isEmpty()) {
                    bugUrl.setScheme(QStringLiteral("mailto"));
                }
                // Both values end up in rich text and are escaped for it. The single arg() call
                // matters too: chained calls would take the "%2" of an encoded "%2F" in the
                // address for the second placeholder.
                bugsLabel->setText(zi18ndc("zvelm5", "Reference to email address", "Please report bugs to %1.\n")
                                       .subs(QStringLiteral("<a href=\"%1\">%2</a>")
                                                 .arg(bugUrl.toString().toHtmlEscaped(), bugAddress.toHtmlEscaped()))
                                       .toString());
            }
        } else {
            // Shown as given, since the caller supplies finished rich text.
            bugsLabel->setText(customAuthorRichText);
        }
        bugsLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
        authorLayout->addWidget(bugsLabel);
    }

    ZAboutApplicationPersonModel *model = nullptr;
    // The list is created before the check box, which needs its model, although the box is placed
    // above it.
    QWidget *view = createPersonList(authors, authorWidget, &model);
    authorLayout->addWidget(createAvatarCheckBox(model, authorWidget));
    authorLayout->addWidget(view);
    return authorWidget;
}

// Like the authors' page but without the line about reporting bugs. Each page has its own model,
// so its photo switch affects that page alone.
QWidget *ZAbstractAboutDialogPrivate::createCreditWidget(const QList<ZAboutPerson> &credits, QWidget *parent)
{
    auto *creditWidget = new QWidget(parent);
    auto *creditLayout = new QVBoxLayout(creditWidget);
    creditLayout->setContentsMargins(0, 0, 0, 0);
    ZAboutApplicationPersonModel *model = nullptr;
    QWidget *view = createPersonList(credits, creditWidget, &model);
    creditLayout->addWidget(createAvatarCheckBox(model, creditWidget));
    creditLayout->addWidget(view);
    return creditWidget;
}

QWidget *ZAbstractAboutDialogPrivate::createTranslatorsWidget(const QList<ZAboutPerson> &translators, QWidget *parent)
{
    auto *translatorWidget = new QWidget(parent);
    auto *translatorLayout = new QVBoxLayout(translatorWidget);
    translatorLayout->setContentsMargins(0, 0, 0, 0);
    ZAboutApplicationPersonModel *model = nullptr;
    QWidget *view = createPersonList(translators, translatorWidget, &model);
    translatorLayout->addWidget(createAvatarCheckBox(model, translatorWidget));
    translatorLayout->addWidget(view);

    // This text comes from a static function and does not depend on the list of translators; if it
    // is empty, the page ends with the list.
    const QString aboutTranslationTeam = ZAboutData::aboutTranslationTeam();
    if (!aboutTranslationTeam.isEmpty()) {
        auto *translationTeamLabel = new QLabel(translatorWidget);
        translationTeamLabel->setContentsMargins(4, 2, 4, 4);
        translationTeamLabel->setOpenExternalLinks(true);
        translationTeamLabel->setWordWrap(true);
        translationTeamLabel->setText(aboutTranslationTeam);
        translationTeamLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
        translatorLayout->addWidget(translationTeamLabel);
    }
    return translatorWidget;
}

// Call this once per dialog, after title and tabs exist: a widget accepts only one layout, and Qt
// refuses a second with a warning.
void ZAbstractAboutDialogPrivate::createForm(QWidget *titleWidget, QWidget *tabWidget, QDialog *dialog)
{
    auto *buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setStandardButtons(QDialogButtonBox::Close);
    // Qt's own button texts stay English without Qt's catalogs
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::Close), ZStandardGuiItem::close());
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    // Close has the reject role, so its click arrives here and ends the dialog as rejected.
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto *mainLayout = new QVBoxLayout(dialog);
    // The layout takes over placement and makes the widgets children of the dialog if they are not
    // already.
    mainLayout->addWidget(titleWidget);
    mainLayout->addWidget(tabWidget);
    mainLayout->addWidget(buttonBox);
}
} // namespace VeskoPrivate

/*
 * Keeps a language choice per program, applies it at startup and offers a dialog to edit it. While
 * the application object is constructed, the stored codes are put in front of LANGUAGE and Qt's
 * translations are loaded after that. The dialog shows one row per language from
 * applicationLanguageList(); OK joins the rows' codes and stores them, Restore Defaults removes
 * the entry. The settings file is the only link between the two halves: the dialog leaves the
 * environment of the running program alone.
 */
#include "zqttranslations_p.h"
#include "zswitchlanguagedialog_p.h"

#include "zlanguageoverride.h"
#include "zvelmdebug_p.h"

#include <zguiitem.h>
#include <zlanguagebutton.h>
#include <zlocalizedstring.h>
#include <zmessagebox.h>
#include <zstandardguiitem.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace
{
// The program's file name, which keys its entry: an application may rename
// itself with setApplicationName(), its executable stays the same.
QString programName()
{
    // The arguments are available only through an application object. Without one, or without a
    // first argument, the name is empty; then reading yields the default and storing does nothing.
    if (!QCoreApplication::instance()) {
        return QString();
    }
    return QFileInfo(QCoreApplication::arguments().value(0)).fileName();
}

std::unique_ptr<QSettings> openOverrideFile()
{
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // mkpath() also succeeds when the directory exists. A failure is only logged, and the settings
    // object is returned regardless; setApplicationSpecificLanguage() reports a failed write
    // through its status.
    if (!QDir().mkpath(configDir)) {
        qCWarning(ZVELM_LOG) << "Could not create" << configDir;
    }
    return std::make_unique<QSettings>(configDir + QStringLiteral("/zlanguageoverridesrc"), QSettings::IniFormat);
}

// Qt's startup hook: the override must be in place before the first translated text.
void initializeLanguagesPreRoutine()
{
    VeskoPrivate::initializeLanguages();
    // Qt's own texts follow the languages chosen above
    VeskoPrivate::loadQtTranslations();
}
} // namespace

// The hook runs with the application instance already set, which programName() needs to find the
// entry.
Q_COREAPP_STARTUP_FUNCTION(initializeLanguagesPreRoutine)

namespace VeskoPrivate
{
QByteArray applicationSpecificLanguage(const QByteArray &defaultCode)
{
    const QString program = programName();
    if (program.isEmpty()) {
        return defaultCode;
    }
    auto settings = openOverrideFile();
    settings->beginGroup(QStringLiteral("Language"));
    // stored as a byte array, but a hand-written plain value counts as well
    const QVariant value = settings->value(program);
    // Only a missing entry gives the default; an entry that exists but is empty is returned as an
    // empty array.
    if (!value.isValid()) {
        return defaultCode;
    }
    return value.toByteArray();
}

void setApplicationSpecificLanguage(const QByteArray &languageCode)
{
    const QString program = programName();
    if (program.isEmpty()) {
        return;
    }
    auto settings = openOverrideFile();
    settings->beginGroup(QStringLiteral("Language"));
    // The key is removed rather than stored empty, so that later reads find no entry and return
    // their default.
    if (languageCode.isEmpty()) {
        settings->remove(program);
    } else {
        settings->setValue(program, languageCode);
    }
    settings->endGroup();
    // Writes the file now; otherwise the status checked below would not yet tell of a failed
    // write.
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        qCWarning(ZVELM_LOG) << "Could not write the language override file" << settings->fileName();
    }
}

void initializeLanguages()
{
    const QByteArray languageCode = applicationSpecificLanguage();
    if (languageCode.isEmpty()) {
        return;
    }
    const QByteArray languages = qgetenv("LANGUAGE");
    // The separator is added only if something follows it. With "de:es" stored, an empty LANGUAGE
    // becomes "de:es" and "fr" becomes "de:es:fr".
    if (languages.isEmpty()) {
        qputenv("LANGUAGE", languageCode);
    } else {
        qputenv("LANGUAGE", languageCode + ':' + languages);
    }
}

// Takes the stored codes, or the locale's languages when nothing is stored, and reduces them to
// those the application is translated into, keeping their order. The result can be empty. The
// dialog fills its rows from it, and slotOk() and slotDefault() call it again to detect a change.
QStringList ZSwitchLanguageDialog::applicationLanguageList()
{
    QStringList languagesList;
    const QByteArray languageCode = applicationSpecificLanguage();
    if (!languageCode.isEmpty()) {
        languagesList = QString::fromLatin1(languageCode).split(QLatin1Char(':'));
    }
    if (languagesList.isEmpty()) {
        const QStringList uiLanguages = QLocale().uiLanguages();
        for (QString language : uiLanguages) {
            // The locale's names use "-", the translation codes "_": "de-AT" becomes "de_AT".
            languagesList.append(language.replace(QLatin1Char('-'), QLatin1Char('_')));
        }
    }

    // The index advances only when an entry stays, since removal moves the next one into its
    // place. If only "de" and "fr" are translated, "de_AT:xx:fr" becomes "de", "fr": the first is
    // shortened, the second removed.
    for (int i = 0; i < languagesList.count();) {
        const QString &languageCode = languagesList.at(i);
        if (ZLocalizedString::isApplicationTranslatedInto(languageCode)) {
            ++i;
            continue;
        }
        if (languageCode.contains(QLatin1Char('_'))) {
            const QString shortCode = languageCode.section(QLatin1Char('_'), 0, 0);
            if (ZLocalizedString::isApplicationTranslatedInto(shortCode)) {
                languagesList[i] = shortCode;
                ++i;
                continue;
            }
        }
        languagesList.removeAt(i);
    }
    return languagesList;
}

ZSwitchLanguageDialog::ZSwitchLanguageDialog(QWidget *parent)
    : QDialog(parent)
    , d_ptr(new ZSwitchLanguageDialogPrivate(this))
{
    Q_D(ZSwitchLanguageDialog);
    setWindowTitle(zi18ndc("zvelm5", "@title:window", "Configure Language").toString());

    auto *topLayout = new QVBoxLayout(this);

    auto *label = new QLabel(
        zi18nd("zvelm5", "Please choose the language which should be used for this application:").toString(), this);
    topLayout->addWidget(label);

    auto *languageHorizontalLayout = new QHBoxLayout();
    topLayout->addLayout(languageHorizontalLayout);

    // Must exist before the first addLanguageButton() call, which places its widgets in it.
    d->languagesLayout = new QGridLayout();
    languageHorizontalLayout->addLayout(d->languagesLayout);
    languageHorizontalLayout->addStretch();

    const QStringList defaultLanguages = applicationLanguageList();
    int count = defaultLanguages.count();
    for (int i = 0; i < count; ++i) {
        d->addLanguageButton(defaultLanguages.at(i), i == 0);
    }
    // With no usable language the dialog still gets a primary row, so there is always one language
    // to choose.
    if (!count) {
        d->addLanguageButton(QLocale().name(), true);
    }

    auto *addButtonHorizontalLayout = new QHBoxLayout();
    topLayout->addLayout(addButtonHorizontalLayout);

    auto *addLangButton
        = new QPushButton(zi18ndc("zvelm5", "@action:button", "Add Fallback Language").toString(), this);
    addLangButton->setObjectName(QStringLiteral("addFallbackLanguage"));
    addLangButton->setToolTip(zi18ndc("zvelm5", "@info:tooltip",
        "Adds one more language which will be used if other translations do not "
        "contain a proper translation.")
                                  .toString());
    connect(addLangButton, &QPushButton::clicked, this, &ZSwitchLanguageDialog::slotAddLanguageButton);
    addButtonHorizontalLayout->addWidget(addLangButton);
    addButtonHorizontalLayout->addStretch();

    topLayout->addStretch(10);

    auto *buttonBox = new QDialogButtonBox(this);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults);
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), ZStandardGuiItem::ok());
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), ZStandardGuiItem::cancel());
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::RestoreDefaults), ZStandardGuiItem::defaults());
    topLayout->addWidget(buttonBox);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &ZSwitchLanguageDialog::slotOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This button has the reset role, which triggers neither accepted() nor rejected(), so it
    // needs a connection of its own.
    connect(buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
        &ZSwitchLanguageDialog::slotDefault);
}

ZSwitchLanguageDialog::~ZSwitchLanguageDialog() = default;

// The order is that in which the rows were added, primary language first, and this becomes the
// stored order of preference.
QStringList ZSwitchLanguageDialog::chosenLanguages() const
{
    Q_D(const ZSwitchLanguageDialog);
    QStringList languages;
    for (const ZLanguageButton *button : d->languageButtons) {
        languages.append(button->current());
    }
    return languages;
}

// Nothing is recorded when a selection changes; chosenLanguages() reads the buttons when OK is
// pressed.
void ZSwitchLanguageDialog::languageOnButtonChanged(const QString &languageCode)
{
    Q_UNUSED(languageCode)
}

void ZSwitchLanguageDialog::slotAddLanguageButton()
{
    Q_D(ZSwitchLanguageDialog);
    // every application has its texts in American English
    d->addLanguageButton(QStringLiteral("en_US"), d->languageButtons.isEmpty());
}

// Finds the row through the button that sent the signal, so it works only as a slot of a Remove
// button. The primary row has no such button and therefore cannot be removed.
void ZSwitchLanguageDialog::removeButtonClicked()
{
    Q_D(ZSwitchLanguageDialog);
    QObject const *signalSender = sender();
    if (!signalSender) {
        qCCritical(ZVELM_LOG) << "ZSwitchLanguageDialog::removeButtonClicked() called directly, not using signal";
        return;
    }
    auto *removeButton = const_cast<QPushButton *>(qobject_cast<const QPushButton *>(signalSender));
    if (!removeButton) {
        qCCritical(ZVELM_LOG)
            << "ZSwitchLanguageDialog::removeButtonClicked() called from something else than QPushButton";
        return;
    }
    const auto it = d->languageRows.find(removeButton);
    if (it == d->languageRows.end()) {
        qCCritical(ZVELM_LOG) << "ZSwitchLanguageDialog::removeButtonClicked called from unknown QPushButton";
        return;
    }
    // A copy, because the map entry is erased below.
    const ZSwitchLanguageDialogPrivate::LanguageRowData languageRowData = it.value();
    // Has to happen at once: the widget is deleted later, and chosenLanguages() must neither count
    // it nor follow a dangling pointer.
    d->languageButtons.removeAll(languageRowData.languageButton);
    languageRowData.label->deleteLater();
    languageRowData.languageButton->deleteLater();
    // The button is still emitting clicked(), so it may only be deleted once control is back in
    // the event loop.
    removeButton->deleteLater();
    d->languageRows.erase(it);
}

void ZSwitchLanguageDialog::slotOk()
{
    const QStringList languages = chosenLanguages();
    // The list is computed afresh from the stored entry, so pressing OK with the same languages in
    // the same order writes nothing and shows no message.
    if (languages != applicationLanguageList()) {
        const QString languageString = languages.join(QLatin1Char(':'));
        setApplicationSpecificLanguage(languageString.toLatin1());
        ZMessageBox::information(this,
            zi18nd("zvelm5",
                "The language for this application has been changed. The change will take "
                "effect the next time the application is started.")
                .toString(),
            zi18ndc("zvelm5", "@title:window", "Application Language Changed").toString(),
            QStringLiteral("ApplicationLanguageChangedWarning"));
    }
    accept();
}

void ZSwitchLanguageDialog::slotDefault()
{
    // Read before the entry is removed, as the removal changes what this function returns.
    const QStringList defaultLanguages = applicationLanguageList();

    setApplicationSpecificLanguage(QByteArray());

    // another writer may have stored a value meanwhile
    const QString language = QString::fromLatin1(applicationSpecificLanguage("en_US"));
    if (defaultLanguages != QStringList(language)) {
        ZMessageBox::information(this,
            zi18nd("zvelm5",
                "The language for this application has been changed. The change will take "
                "effect the next time the application is started.")
                .toString(),
            zi18nd("zvelm5", "Application Language Changed").toString(),
            QStringLiteral("ApplicationLanguageChangedWarning"));
    }
    accept();
}

// Offers each translated language once, by its full code if that is translated, else by the part
// before "_". If only "de" is translated, the first German locale with a country adds "de" and the
// others find it in insertedLanguages.
void ZSwitchLanguageDialogPrivate::fillApplicationLanguages(ZLanguageButton *button)
{
    const QList<QLocale> allLocales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
    QStringList insertedLanguages;
    for (const QLocale &l : allLocales) {
        // The C locale stands for no language.
        if (l.language() == QLocale::C) {
            continue;
        }
        QString languageCode = l.name();
        if (!insertedLanguages.contains(languageCode) && ZLocalizedString::isApplicationTranslatedInto(languageCode)) {
            button->insertLanguage(languageCode, QString(), -1);
            // The short code is also tried when the full code was already inserted, so a language
            // can appear both as "pt_BR" and as "pt".
            insertedLanguages << languageCode;
        } else if (languageCode.contains(QLatin1Char('_'))) {
            languageCode = languageCode.section(QLatin1Char('_'), 0, 0);
            if (!insertedLanguages.contains(languageCode)
                && ZLocalizedString::isApplicationTranslatedInto(languageCode)) {
                button->insertLanguage(languageCode, QString(), -1);
                insertedLanguages << languageCode;
            }
        }
    }
}

// Adds a row of label, language button and, for a fallback language, a Remove button. The dialog
// is the widgets' parent; the private object only keeps pointers to them, which
// removeButtonClicked() has to drop when a row goes.
void ZSwitchLanguageDialogPrivate::addLanguageButton(const QString &languageCode, bool primaryLanguage)
{
    Q_Q(ZSwitchLanguageDialog);
    QString labelText = primaryLanguage ? zi18nd("zvelm5", "Primary language:").toString()
                                        : zi18nd("zvelm5", "Fallback language:").toString();

    auto *languageButton = new ZLanguageButton(q);
    languageButton->showLanguageCodes(true);

    // The list has to be filled before the current item is selected from it.
    fillApplicationLanguages(languageButton);

    languageButton->setCurrentItem(languageCode);

    QObject::connect(languageButton, &ZLanguageButton::activated, q, &ZSwitchLanguageDialog::languageOnButtonChanged);

    LanguageRowData languageRowData;
    QPushButton *removeButton = nullptr;

    if (!primaryLanguage) {
        removeButton = new QPushButton(zi18ndc("zvelm5", "@action:button", "Remove").toString(), q);
        QObject::connect(removeButton, &QPushButton::clicked, q, &ZSwitchLanguageDialog::removeButtonClicked);
    }

    languageButton->setToolTip(primaryLanguage
            ? zi18ndc("zvelm5", "@info:tooltip",
                "This is the main application language which will be used first, before any other "
                "languages.")
                  .toString()
            : zi18ndc("zvelm5", "@info:tooltip",
                "This is the language which will be used if any previous languages do not contain a "
                "proper translation.")
                  .toString());

    // The grid's row count does not shrink when a row is removed, so a new row always lands below
    // the existing ones.
    int numRows = languagesLayout->rowCount();

    auto *languageLabel = new QLabel(labelText, q);
    languagesLayout->addWidget(languageLabel, numRows + 1, 1, Qt::AlignLeft);
    languagesLayout->addWidget(languageButton, numRows + 1, 2, Qt::AlignLeft);

    if (!primaryLanguage) {
        languagesLayout->addWidget(removeButton, numRows + 1, 3, Qt::AlignLeft);
        languageRowData.label = languageLabel;
        languageRowData.languageButton = languageButton;
        // Only fallback rows are registered; the Remove button is the key by which
        // removeButtonClicked() finds the other two widgets.
        languageRows.insert(removeButton, languageRowData);
        removeButton->show();
    }

    // Appending keeps the order of preference: a newly added language ranks last.
    languageButtons.append(languageButton);

    // Needed for rows added while the dialog is on screen, since a child added to a visible widget
    // starts out hidden.
    languageLabel->show();
    languageButton->show();
}
} // namespace VeskoPrivate

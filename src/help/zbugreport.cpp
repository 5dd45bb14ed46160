/*
 * Runs a bug report dialog in one of three modes, picked once in the constructor from the bug
 * address and kept in bugDestination. In the two web modes it shows facts about the program, and
 * accept() opens the address prepared in url. In mail mode it also creates severity, subject and
 * description widgets; accept() checks them, then sendBugReport() pipes the result of text() into
 * an external mailer. Those widgets stay null in the web modes, so code touching them must test
 * bugDestination first. The private object keeps appname and m_strVersion because both the report
 * and the tracker address are built from them.
 */
#include "zbugreport.h"
#include "zbugreport_p.h"

#include "zhelpaddresses_p.h"
#include "zvelmdebug_p.h"

#include <zemailsettings.h>
#include <zguiitem.h>
#include <zlocalizedstring.h>
#include <zmessagebox.h>
#include <zmessagedialog.h>
#include <zstandardguiitem.h>
#include <ztitlewidget.h>
#include <zvelmversion.h>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <pwd.h>
#include <unistd.h>

// Build settings; the build may define them, these are the fallbacks.
#ifndef ZVELM_DISTRIBUTION_TEXT
#define ZVELM_DISTRIBUTION_TEXT ""
#endif
#ifndef ZVELM_LIBEXEC_DIR
// Must be a string literal, because sendBugReport() joins it to the rest of the mailer's path at
// compile time.
#define ZVELM_LIBEXEC_DIR "/usr/libexec"
#endif
#ifndef ZVELM_OS_NAME
#if defined(Q_OS_ANDROID)
// Android has to be tested before Linux: Qt defines Q_OS_LINUX on Android as well, so the other
// order would report Android systems as "Linux".
#define ZVELM_OS_NAME "Android"
#elif defined(Q_OS_LINUX)
#define ZVELM_OS_NAME "Linux"
#elif defined(Q_OS_FREEBSD)
#define ZVELM_OS_NAME "FreeBSD"
#elif defined(Q_OS_MACOS)
#define ZVELM_OS_NAME "macOS"
#elif defined(Q_OS_WIN)
#define ZVELM_OS_NAME "Windows"
#else
#define ZVELM_OS_NAME "Unix"
#endif
#endif

namespace
{
// In milliseconds, so 30 seconds. It limits the waits for a program to start and for the mailer to
// finish; these waits block the user interface, so a larger value means a longer possible freeze.
constexpr int ProcessTimeout = 30000;

// Pairs the fixed word that goes into the report with the text shown to the user. Keeping them
// apart means that translating the label cannot change what the report says or what accept() and
// text() compare against.
struct Severity
{
    // Becomes the object name of the radio button, from which severity() reads it back.
    const char *key;
    // Untranslated source text; the constructor translates it when it creates the button.
    const char *label;
};

// the order of the radio buttons; the key goes into the report
const Severity severities[] = {
    {"critical", "Critical"},
    {"grave", "Grave"},
    {"normal", "Normal"},
    {"wishlist", "Wishlist"},
    {"i18n", "Translation"},
};

// Gives slotSetFrom() a sender to show when no mail address is set. The user database is asked
// first, by real user id, and the USER variable serves only if there is no entry or its name is
// null or empty. The result can be empty if USER is unset too.
QString loginName()
{
    if (const passwd *pw = getpwuid(getuid())) {
        if (pw->pw_name && *pw->pw_name) {
            // Copies the name at once, since getpwuid() returns static storage that a later call
            // may overwrite.
            return QString::fromLocal8Bit(pw->pw_name);
        }
    }
    return qEnvironmentVariable("USER");
}
} // namespace

QString ZBugReportPrivate::libraryVersionLine()
{
    return QStringLiteral(ZVELM_VERSION_STRING) + QStringLiteral(", ") + QString::fromUtf8(ZVELM_DISTRIBUTION_TEXT);
}

QString ZBugReportPrivate::osDescription()
{
    // Qt answers "unknown" when it cannot determine a version. That word is kept out of the text
    // by a separate message without a version placeholder, rather than by an empty value that
    // would leave a stray space.
    if (QSysInfo::productVersion() == QLatin1String("unknown")) {
        return zi18ndc("zvelm5",
            "%1 is the operating system name, e.g. 'Fedora Linux', %2 is the CPU architecture, e.g. 'x86_64'",
            "%1 (%2)")
            .subs(QSysInfo::prettyProductName())
            .subs(QSysInfo::currentCpuArchitecture())
            .toString();
    }
    return zi18ndc("zvelm5",
        "%1 is the operating system name, e.g. 'Fedora Linux', %2 is the operating system version, e.g. "
        "'35', %3 is the CPU architecture, e.g. 'x86_64'",
        "%1 %2 (%3)")
        .subs(QSysInfo::prettyProductName())
        .subs(QSysInfo::productVersion())
        .subs(QSysInfo::currentCpuArchitecture())
        .toString();
}

ZBugReport::ZBugReport(const ZAboutData &aboutData, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new ZBugReportPrivate(this))
{
    Q_D(ZBugReport);
    setWindowTitle(zi18ndc("zvelm5", "@title:window", "Submit Bug Report").toString());

    d->m_buttonBox = new QDialogButtonBox(this);
    d->m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Goes to the override of accept(), which decides itself whether the dialog closes: in the web
    // modes and after a failed check or sending it stays open.
    connect(d->m_buttonBox, &QDialogButtonBox::accepted, this, &ZBugReport::accept);
    connect(d->m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    d->m_aboutData = aboutData;
    d->m_process = nullptr;
    const QString bugAddress = d->m_aboutData.bugAddress();
    // The order matters: a default address is recognised first, whatever its form. Otherwise a
    // scheme decides, so "https:" or even "mailto:" in front selects CustomUrl, while a bare mail
    // address has none and selects CustomEmail. An empty address is not a default one and has no
    // scheme, so it also ends in CustomEmail, where sendBugReport() substitutes the default
    // recipient.
    if (VeskoPrivate::HelpAddresses::isDefaultBugAddress(bugAddress)) {
        d->bugDestination = ZBugReportPrivate::BugsVeskoOrg;
    } else if (!QUrl(bugAddress).scheme().isEmpty()) {
        d->bugDestination = ZBugReportPrivate::CustomUrl;
    } else {
        d->bugDestination = ZBugReportPrivate::CustomEmail;
    }

    // In the web modes accept() opens the browser and leaves the dialog open, so there is nothing
    // to cancel and the second button reads as a plain close.
    if (d->bugDestination != ZBugReportPrivate::CustomEmail) {
        ZGuiItem::assign(d->m_buttonBox->button(QDialogButtonBox::Cancel), ZStandardGuiItem::close());
    } else {
        ZGuiItem::assign(d->m_buttonBox->button(QDialogButtonBox::Cancel), ZStandardGuiItem::cancel());
    }

    auto *lay = new QVBoxLayout(this);

    auto *title = new ZTitleWidget(this);
    title->setText(zi18nd("zvelm5", "Submit Bug Report").toString());
    title->setIconSize(QSize(32, 32));
    title->setIcon(QIcon::fromTheme(QStringLiteral("tools-report-bug")));
    lay->addWidget(title);

    auto *glay = new QGridLayout();
    lay->addLayout(glay);

    // Counts the grid rows for both layouts. In mail mode From is row 0, To row 1, the application
    // row 2, the version row 3 and the OS row 4; in the web modes the last three take rows 0, 1
    // and 2.
    int row = 0;
    if (d->bugDestination == ZBugReportPrivate::CustomEmail) {
        // From
        QString qwtstr
            = zi18nd("zvelm5", "Your email address. If incorrect, use the Configure Email button to change it")
                  .toString();
        auto *tmpLabel = new QLabel(zi18ndc("zvelm5", "Email sender address", "From:").toString(), this);
        glay->addWidget(tmpLabel, row, 0);
        tmpLabel->setWhatsThis(qwtstr);
        d->m_from = new QLabel(this);
        d->m_from->setObjectName(QStringLiteral("sender"));
        glay->addWidget(d->m_from, row, 1);
        d->m_from->setWhatsThis(qwtstr);

        // Configure email button
        d->m_configureEmail
            = new QPushButton(zi18ndc("zvelm5", "@action:button", "Configure Email...").toString(), this);
        connect(d->m_configureEmail, &QPushButton::clicked, this, [d] { d->slotConfigureEmail(); });
        // Spans rows 0 to 2 of column 2, beside From, To and the application name. The version and
        // OS labels below may therefore stretch over columns 1 and 2, but a label in the first
        // three rows may not.
        glay->addWidget(d->m_configureEmail, 0, 2, 3, 1, Qt::AlignTop | Qt::AlignRight);

        // To
        qwtstr = zi18nd("zvelm5", "The email address this bug report is sent to.").toString();
        tmpLabel = new QLabel(zi18ndc("zvelm5", "Email receiver address", "To:").toString(), this);
        glay->addWidget(tmpLabel, ++row, 0);
        tmpLabel->setWhatsThis(qwtstr);
        tmpLabel = new QLabel(d->m_aboutData.bugAddress(), this);
        tmpLabel->setObjectName(QStringLiteral("recipient"));
        tmpLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
        glay->addWidget(tmpLabel, row, 1);
        tmpLabel->setWhatsThis(qwtstr);

        ZGuiItem::assign(d->m_buttonBox->button(QDialogButtonBox::Ok),
            ZGuiItem(zi18ndc("zvelm5", "@action:button", "&Send").toString(), QStringLiteral("mail-send"),
                zi18ndc("zvelm5", "@info:tooltip", "Send bug report.").toString(),
                zi18ndc("zvelm5", "@info:whatsthis", "Send this bug report to %1.")
                    .subs(d->m_aboutData.bugAddress())
                    .toString()));
        // The To row used its number without moving on, so this step keeps the application label
        // from landing on top of it.
        row++;
    }

    // Program name
    QString qwtstr = zi18nd("zvelm5",
        "The application for which you wish to submit a bug report - if incorrect, please use "
        "the Report Bug menu item of the correct application")
                         .toString();
    auto *tmpLabel = new QLabel(zi18nd("zvelm5", "Application: ").toString(), this);
    glay->addWidget(tmpLabel, row, 0);
    tmpLabel->setWhatsThis(qwtstr);
    // Kept unchanged, because its users need different forms: bugTrackerUrl() splits it at a slash
    // and text() replaces underscores in a copy.
    d->appname = d->m_aboutData.productName();
    auto *appLabel = new QLabel(d->appname, this);
    appLabel->setObjectName(QStringLiteral("application"));
    glay->addWidget(appLabel, row, 1);
    appLabel->setWhatsThis(qwtstr);

    // Version
    qwtstr = zi18nd("zvelm5",
        "The version of this application - please make sure that no newer version is available before "
        "sending a bug report")
                 .toString();
    tmpLabel = new QLabel(zi18nd("zvelm5", "Version:").toString(), this);
    glay->addWidget(tmpLabel, ++row, 0);
    tmpLabel->setWhatsThis(qwtstr);
    d->m_strVersion = d->m_aboutData.version();
    if (d->m_strVersion.isEmpty()) {
        d->m_strVersion = zi18nd("zvelm5", "no version set (programmer error)").toString();
    }
    // The tracker form receives the version as a field of its own, so there it stays bare. For the
    // other destinations the library's version line is added, so that a program version "2.1"
    // becomes "2.1", a space and that line.
    if (d->bugDestination != ZBugReportPrivate::BugsVeskoOrg) {
        d->m_strVersion += QLatin1Char(' ') + ZBugReportPrivate::libraryVersionLine();
    }
    d->m_version = new QLabel(d->m_strVersion, this);
    d->m_version->setObjectName(QStringLiteral("version"));
    d->m_version->setTextInteractionFlags(Qt::TextBrowserInteraction);
    glay->addWidget(d->m_version, row, 1, 1, 2);
    d->m_version->setWhatsThis(qwtstr);

    // OS
    tmpLabel = new QLabel(zi18nd("zvelm5", "OS:").toString(), this);
    glay->addWidget(tmpLabel, ++row, 0);
    d->os = ZBugReportPrivate::osDescription();
    tmpLabel = new QLabel(d->os, this);
    tmpLabel->setObjectName(QStringLiteral("os"));
    tmpLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    glay->addWidget(tmpLabel, row, 1, 1, 2);

    if (d->bugDestination == ZBugReportPrivate::CustomEmail) {
        // Severity
        d->m_bgSeverity = new QGroupBox(zi18ndc("zvelm5", "@title:group", "Se&verity").toString(), this);
        auto *severityLayout = new QHBoxLayout(d->m_bgSeverity);
        // The buttons exclude each other because they share the group box as parent. Checking
        // "normal" here guarantees that severity() finds a checked button in mail mode, even if
        // the user never touches the group.
        for (const Severity &severity : severities) {
            auto *rb = new QRadioButton(zi18ndc("zvelm5", "bug severity", severity.label).toString(), d->m_bgSeverity);
            rb->setObjectName(QString::fromLatin1(severity.key));
            d->severityButtons.append(rb);
            severityLayout->addWidget(rb);
            if (qstrcmp(severity.key, "normal") == 0) {
                rb->setChecked(true);
            }
        }
        lay->addWidget(d->m_bgSeverity);

        // Subject
        auto *hlay = new QHBoxLayout();
        lay->addLayout(hlay);
        tmpLabel = new QLabel(zi18nd("zvelm5", "S&ubject: ").toString(), this);
        hlay->addWidget(tmpLabel);
        d->m_subject = new QLineEdit(this);
        d->m_subject->setObjectName(QStringLiteral("subject"));
        d->m_subject->setClearButtonEnabled(true);
        d->m_subject->setFocus();
        tmpLabel->setBuddy(d->m_subject);
        hlay->addWidget(d->m_subject);

        const QString text = zi18nd("zvelm5",
            "Enter the text (in English if possible) that you wish to submit for the bug "
            "report.\nIf you press \"Send\", a mail message will be sent to the maintainer "
            "of this program.\n")
                                 .toString();
        auto *label = new QLabel(this);
        label->setText(text);
        lay->addWidget(label);

        // The multiline-edit
        d->m_lineedit = new QPlainTextEdit(this);
        d->m_lineedit->setObjectName(QStringLiteral("description"));
        d->m_lineedit->setMinimumHeight(180);
        d->m_lineedit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        d->m_lineedit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        lay->addWidget(d->m_lineedit, 10 /*stretch*/);

        // Must come after m_from and m_configureEmail exist, since it fills the one and enables
        // the other; it skips a null pointer without a word, which would leave the sender blank.
        d->slotSetFrom();
    } else {
        // The web destinations: explain and offer to open the browser
        lay->addSpacing(10);
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("explanation"));
        label->setOpenExternalLinks(true);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        label->setWordWrap(true);
        lay->addWidget(label);
        lay->addSpacing(10);

        QPushButton *okButton = d->m_buttonBox->button(QDialogButtonBox::Ok);
        if (d->bugDestination == ZBugReportPrivate::CustomUrl) {
            // The address comes from the program's data and is placed in rich text, once inside a
            // quoted attribute. Escaping keeps characters such as a quote, "<" or "&" from being
            // read as markup.
            label->setText(zi18nd("zvelm5",
                "<qt>To submit a bug report, click on the button below. This will open a web "
                "browser window on <a href=\"%1\">%2</a>.</qt>")
                               .subs(bugAddress.toHtmlEscaped())
                               .subs(bugAddress.toHtmlEscaped())
                               .toString());
            d->url = QUrl(bugAddress);
            okButton->setText(zi18ndc("zvelm5", "@action:button", "&Submit Bug Report").toString());
        } else {
            const QString tracker = VeskoPrivate::HelpAddresses::bugTrackerBase();
            label->setText(zi18nd("zvelm5",
                "<qt>To submit a bug report, click on the button below. This will open a web "
                "browser window on <a href=\"%1\">%2</a> where you will find a form to fill in. "
                "The information displayed above will be transferred to that server.</qt>")
                               .subs(tracker)
                               .subs(tracker)
                               .toString());
            // Reads appname and m_strVersion, so both must have their final values by now. The
            // address is computed once and accept() merely opens it.
            d->url = d->bugTrackerUrl();
            okButton->setText(zi18ndc("zvelm5", "@action:button", "&Launch Bug Report Wizard").toString());
        }
        okButton->setIcon(QIcon::fromTheme(QStringLiteral("tools-report-bug")));
    }

    lay->addWidget(d->m_buttonBox);
    // Taken last, because the size hint only covers widgets already in the layout; the 20 extra
    // pixels leave some room below that minimum.
    setMinimumHeight(sizeHint().height() + 20);
}

ZBugReport::~ZBugReport()
{
    Q_D(ZBugReport);
    // a settings program still running ends with the dialog: its end must not reach us half destroyed
    if (d->m_process) {
        // The process is a child of the dialog and is deleted by the QObject base class, after
        // d_ptr has already freed the private object. Without this, a finished() signal sent at
        // that point would run slotSetFrom() on freed memory.
        d->m_process->disconnect(this);
    }
}

QString ZBugReport::messageBody() const
{
    Q_D(const ZBugReport);
    // m_lineedit exists only in mail mode, so this test also prevents a null access.
    return d->bugDestination == ZBugReportPrivate::CustomEmail ? d->m_lineedit->toPlainText() : QString();
}

void ZBugReport::setMessageBody(const QString &messageBody)
{
    Q_D(ZBugReport);
    if (d->bugDestination == ZBugReportPrivate::CustomEmail) {
        d->m_lineedit->setPlainText(messageBody);
    }
}

QUrl ZBugReportPrivate::bugTrackerUrl() const
{
    QUrl url(VeskoPrivate::HelpAddresses::bugTrackerBase() + QStringLiteral("/enter_bug.cgi"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("guided"));
    // A name of the form "product/component" fills both fields: "suite/editor" gives product
    // "suite" and component "editor". A plain "editor" gives only the product, and with two or
    // more slashes only the first part is used.
    const QStringList list = appname.split(QLatin1Char('/'));
    query.addQueryItem(QStringLiteral("product"), list.first());
    if (list.size() == 2) {
        query.addQueryItem(QStringLiteral("component"), list.at(1));
    }
    query.addQueryItem(QStringLiteral("version"), m_strVersion);
    // The query is already percent-encoded, which strict mode requires: every percent sign has to
    // start a valid escape. Passing the QUrlQuery itself would leave a "+" in a version as it is,
    // and a web form handler reads that as a space.
    url.setQuery(VeskoPrivate::HelpAddresses::encodedQuery(query), QUrl::StrictMode);
    return url;
}

QString ZBugReportPrivate::severity() const
{
    // Returns the object name, which is the untranslated key, and not the visible label. In the
    // web modes the list is empty and so is the result.
    for (const QRadioButton *button : severityButtons) {
        if (button->isChecked()) {
            return button->objectName();
        }
    }
    return QString();
}

void ZBugReportPrivate::slotConfigureEmail()
{
    Q_Q(ZBugReport);
    // Allows one settings program at a time. m_process is set only after a successful start and
    // cleared by slotSetFrom() when the program ends.
    if (m_process) {
        return;
    }
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("zmodlaunch5"));
    if (launcher.isEmpty()) {
        auto *dialog = new ZMessageDialog(ZMessageDialog::Information,
            zi18ndc("zvelm5",
                "The second arg is 'vesko-cli-tools' which is the package that contains zmodlaunch5 (the first arg)",
                "Could not find <application>%1</application> executable (usually it's part of the \"%2\" "
                "package).")
                .subs(QStringLiteral("zmodlaunch5"))
                .subs(QStringLiteral("vesko-cli-tools"))
                .toString(),
            q);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setModal(true);
        dialog->show();
        return;
    }
    auto *process = new QProcess(q);
    // finished() is also sent when the program crashes, so the button disabled below becomes
    // usable again in that case too. The new sender is read from the settings afterwards, not from
    // the program's output or exit code.
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), q, [this] { slotSetFrom(); });
    process->start(launcher, {QStringLiteral("zmod_users")});
    if (!process->waitForStarted(ProcessTimeout)) {
        // A failed start leaves m_process null and the button enabled, so the user can try again.
        // Disconnecting first keeps a late finished() of this abandoned process from calling
        // slotSetFrom().
        process->disconnect(q);
        process->deleteLater();
        return;
    }
    m_process = process;
    m_configureEmail->setEnabled(false);
}

// Runs once from the constructor, when m_process is still null, and again each time the settings
// program ends. It resets the state for the next start and then refreshes the sender label.
void ZBugReportPrivate::slotSetFrom()
{
    if (m_process) {
        // released after its own finished() handling is over
        m_process->deleteLater();
        m_process = nullptr;
    }
    if (m_configureEmail) {
        m_configureEmail->setEnabled(true);
    }

    ZEMailSettings emailSettings;
    QString fromaddr = emailSettings.getSetting(ZEMailSettings::EmailAddress);
    // With both settings present the label shows the name followed by the address in angle
    // brackets; with no name it shows the address alone, and with no address the login name. The
    // label is for display: sendBugReport() does not pass it to the mailer.
    if (fromaddr.isEmpty()) {
        fromaddr = loginName();
    } else {
        const QString name = emailSettings.getSetting(ZEMailSettings::RealName);
        if (!name.isEmpty()) {
            fromaddr = name + QStringLiteral(" <") + fromaddr + QLatin1Char('>');
        }
    }
    if (m_from) {
        m_from->setText(fromaddr);
    }
}

void ZBugReport::accept()
{
    Q_D(ZBugReport);
    // Returns without calling QDialog::accept(), so the facts shown stay visible while the user
    // fills in the web form.
    if (d->bugDestination != ZBugReportPrivate::CustomEmail) {
        QDesktopServices::openUrl(d->url);
        return;
    }

    if (d->m_lineedit->toPlainText().isEmpty() || d->m_subject->text().isEmpty()) {
        const QString msg = zi18nd("zvelm5",
            "You must specify both a subject and a description "
            "before the report can be sent.")
                                .toString();
        ZMessageBox::error(this, msg);
        return;
    }

    const QString severity = d->severity();
    // Only the two highest levels need a confirmation. Declining returns to the dialog with
    // everything typed still in place, so a lower level can be chosen.
    if (severity == QLatin1String("critical") || severity == QLatin1String("grave")) {
        const QString question = severity == QLatin1String("critical")
            ? zi18nd("zvelm5",
                "<p>You chose the severity <b>Critical</b>. "
                "Please note that this severity is intended only for bugs that:</p>"
                "<ul><li>break unrelated software on the system (or the whole system)</li>"
                "<li>cause serious data loss</li>"
                "<li>introduce a security hole on the system where the affected package is installed</li></ul>\n"
                "<p>Does the bug you are reporting cause any of the above damage? "
                "If it does not, please select a lower severity. Thank you.</p>")
                  .toString()
            : zi18nd("zvelm5",
                "<p>You chose the severity <b>Grave</b>. "
                "Please note that this severity is intended only for bugs that:</p>"
                "<ul><li>make the package in question unusable or mostly so</li>"
                "<li>cause data loss</li>"
                "<li>introduce a security hole allowing access to the accounts of users who use the affected "
                "package</li></ul>\n"
                "<p>Does the bug you are reporting cause any of the above damage? "
                "If it does not, please select a lower severity. Thank you.</p>")
                  .toString();
        const auto result = ZMessageBox::questionTwoActions(
            this, question, QString(), ZStandardGuiItem::cont(), ZStandardGuiItem::cancel());
        if (result == ZMessageBox::SecondaryAction) {
            return;
        }
    }

    // Each failing path of sendBugReport() sets lastError before it returns false, so the text
    // added below belongs to this attempt. The dialog stays open and keeps the report.
    if (!sendBugReport()) {
        const QString msg = zi18nd("zvelm5",
            "Unable to send the bug report.\n"
            "Please submit a bug report manually....\n"
            "See %1 for instructions.")
                                .subs(VeskoPrivate::HelpAddresses::bugTrackerBase())
                                .toString();
        ZMessageBox::error(this, msg + QStringLiteral("\n\n") + d->lastError);
        return;
    }

    ZMessageBox::information(this, zi18nd("zvelm5", "Bug report sent, thank you for your input.").toString());
    QDialog::accept();
}

void ZBugReport::closeEvent(QCloseEvent *e)
{
    Q_D(ZBugReport);
    // The two fields are judged differently: a description counts whenever it is not empty, even
    // if it was set through setMessageBody(), while the subject counts once the user has edited
    // it, even if it is empty again.
    if (d->bugDestination == ZBugReportPrivate::CustomEmail
        && (!d->m_lineedit->toPlainText().isEmpty() || d->m_subject->isModified())) {
        const auto rc
            = ZMessageBox::warningTwoActions(this, zi18nd("zvelm5", "Close and discard\nedited message?").toString(),
                zi18ndc("zvelm5", "@title:window", "Close Message").toString(), ZStandardGuiItem::discard(),
                ZStandardGuiItem::cont(), QString(), ZMessageBox::Notify | ZMessageBox::Dangerous);
        if (rc == ZMessageBox::SecondaryAction) {
            // Ignoring the event is what keeps the window open; the base class must not see it in
            // this case.
            e->ignore();
            return;
        }
    }
    QDialog::closeEvent(e);
}

QString ZBugReport::text() const
{
    Q_D(const ZBugReport);
    const QString severity = d->severity();
    QString body = d->bugDestination == ZBugReportPrivate::CustomEmail ? d->m_lineedit->toPlainText() : QString();
    // Ends the last line of a report that has text, without doubling a newline the user already
    // typed. An empty description stays empty.
    if (!body.isEmpty() && !body.endsWith(QLatin1Char('\n'))) {
        body += QLatin1Char('\n');
    }
    // Passing both values in one arg() call fills them in a single pass, so a "%1" or "%2" inside
    // a value is not taken for a placeholder.
    const QString osLine = QStringLiteral("OS: %1 (%2)\n")
                               .arg(QStringLiteral(ZVELM_OS_NAME), QString::fromUtf8(ZVELM_DISTRIBUTION_TEXT));

    // Applies only if the program runs in another language than the system. With German as the
    // program's language, the package becomes "i18n-German", the program moves to an Application
    // line and no Severity line is written. If the languages are equal, the normal header below is
    // used, with severity "i18n".
    if (severity == QLatin1String("i18n") && QLocale().language() != QLocale::system().language()) {
        // translation bugs go to the team of the language in use
        QString package = QStringLiteral("i18n_") + QLocale::languageToString(QLocale().language());
        package.replace(QLatin1Char('_'), QLatin1Char('-'));
        return QStringLiteral("Package: ") + package + QStringLiteral("\nApplication: ") + d->appname
            + QStringLiteral("\nVersion: ") + d->m_strVersion + QLatin1Char('\n') + osLine + QLatin1Char('\n') + body;
    }
    // Works on a copy, so that the shown name stays intact: "my_app" is reported as package
    // "my-app".
    QString appname = d->appname;
    appname.replace(QLatin1Char('_'), QLatin1Char('-'));
    return QStringLiteral("Package: ") + appname + QStringLiteral("\nVersion: ") + d->m_strVersion
        + QStringLiteral("\nSeverity: ") + severity + QLatin1Char('\n') + osLine + QLatin1Char('\n') + body;
}

bool ZBugReport::sendBugReport()
{
    Q_D(ZBugReport);
    QString recipient = d->m_aboutData.bugAddress();
    // Reached with an empty address when the program set none, as the constructor treats that case
    // as mail mode.
    if (recipient.isEmpty()) {
        recipient = VeskoPrivate::HelpAddresses::defaultBugAddress();
    }

    // A mailer on the search path wins over the one in the library's own directory. If neither
    // exists, the start below fails and is reported like any other start error.
    QString command = QStandardPaths::findExecutable(QStringLiteral("zbugmailer"));
    if (command.isEmpty()) {
        command = QStringLiteral(ZVELM_LIBEXEC_DIR "/zf5/zbugmailer");
    }

    // an argument list, never a shell: the subject is the user's text
    QProcess proc;
    proc.setProcessChannelMode(QProcess::SeparateChannels);
    proc.start(command, {QStringLiteral("--subject"), d->m_subject->text(), QStringLiteral("--recipient"), recipient},
        QIODevice::ReadWrite);
    if (!proc.waitForStarted(ProcessTimeout)) {
        qCCritical(ZVELM_LOG, "Unable to open a pipe to %s", qPrintable(command));
        d->lastError = proc.errorString();
        return false;
    }
    proc.write(text().toUtf8());
    // Signals the end of the input once the buffered report is written. A mailer that reads to the
    // end of its input would otherwise keep waiting until the time limit.
    proc.closeWriteChannel();
    if (!proc.waitForFinished(ProcessTimeout)) {
        // still running: nothing says the report got through
        proc.kill();
        // Gives the killed process up to one second to end before proc is destroyed on return.
        proc.waitForFinished(1000);
        d->lastError = zi18nd("zvelm5", "The mail program did not finish in time.").toString();
        return false;
    }

    if (proc.exitStatus() == QProcess::NormalExit && proc.exitCode() != 0) {
        QString line;
        // Reduces the mailer's standard output to its last non-empty line, on the assumption that
        // it names the cause. Output of "connecting", an empty line and "refused" yields
        // "refused".
        while (proc.canReadLine()) {
            const QString next = QString::fromUtf8(proc.readLine()).trimmed();
            if (!next.isEmpty()) {
                line = next;
            }
        }
        // Picks up a final piece without a newline, which canReadLine() does not report; being the
        // latest output, it replaces the line found so far.
        const QString rest = QString::fromUtf8(proc.readAll()).trimmed();
        if (!rest.isEmpty()) {
            line = rest;
        }
        d->lastError = line;
        return false;
    }
    return true;
}

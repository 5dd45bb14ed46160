// The bug report dialog: its three destinations, the report text and sending it.
#include "zvelmtest.h"

#include "zmessagebox_p.h"

#include <zaboutdata.h>
#include <zbugreport.h>
#include <zemailsettings.h>
#include <zmessagedialog.h>

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUrlQuery>

namespace
{
// The using-declarations make text() and sendBugReport() callable from the tests and inherit the
// constructors. A test can then read the report or send it directly, without going through the OK
// button and the message boxes around it.
class BugReport : public ZBugReport
{
public:
    using ZBugReport::sendBugReport;
    using ZBugReport::text;
    using ZBugReport::ZBugReport;
};

// Holds copies of the strings of a message box, so a test can inspect them after the box itself is
// gone.
struct Box
{
    QString title;
    QString text;
};

// The default product name has an underscore on purpose: the "application" label shows it as
// my_app, while the Package line of the report must turn it into my-app.
ZAboutData appData(const QString &bugAddress, const QString &productName = QStringLiteral("my_app"),
    const QString &version = QStringLiteral("1.0"))
{
    ZAboutData data(QStringLiteral("bugapp"), QStringLiteral("Bug App"), version);
    data.setBugAddress(bugAddress.toUtf8());
    data.setProductName(productName.toUtf8());
    return data;
}

// Looks the button up by its role because its text differs between destinations. The dialog must
// contain a button box, as the result of findChild is used unchecked.
QPushButton *okButton(QDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// A missing label gives a null string, which compares equal to an empty one. A test that needs to
// know whether the label exists has to ask findChild itself.
QString labelText(const QDialog &dialog, const char *name)
{
    const auto *label = dialog.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}
} // namespace

class TestBugReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void destinations_data();
    void destinations();
    void trackerAddress_data();
    void trackerAddress();
    void customAddressOpensIt();
    void versionText_data();
    void versionText();
    void reportText_data();
    void reportText();
    void translationReportGoesToTheTeam();
    void sender_data();
    void sender();

    void sendSuccess();
    void sendFailureKeepsDialogOpen();
    void sendMissingProgram();
    void emptyBugAddressSendsToDefault();
    void incompleteReportIsRefused_data();
    void incompleteReportIsRefused();
    void severeReportsAskFirst_data();
    void severeReportsAskFirst();
    void closeAsksOnlyWithEditedText_data();
    void closeAsksOnlyWithEditedText();
    void configureEmail();

private:
    // Call it from the test itself, since init() empties the program directory before each one.
    void installFakeMailer();
    QStringList recordedArgs() const;

    // Put in front of PATH by init(), so programs written here win over installed ones of the same
    // name.
    QString m_bin;
    QString m_record;
    // PATH as it was before the tests. init() extends it and cleanup() restores it, so a test may
    // overwrite the variable freely.
    QByteArray m_path;
    // Filled by the message box hook in the order the boxes appear, so first() is the earliest box
    // of the current test.
    QList<Box> m_boxes;
    // Replies for the coming boxes, taken from the front. Once the list is empty the hook answers
    // Ok, so only boxes that need another reply have to be queued for.
    QList<ZMessageBox::ButtonCode> m_answers;
};

void TestBugReport::initTestCase()
{
    m_bin = ZVelmTest::sandboxRoot() + QStringLiteral("/bin");
    m_record = ZVelmTest::sandboxRoot() + QStringLiteral("/record");
    QDir().mkpath(m_bin);
    QDir().mkpath(m_record);
    m_path = qgetenv("PATH");
    qputenv("ZBUG_RECORD", QFile::encodeName(m_record));
    // The hook notes title and text, then returns the button to act on, so a test can go through a
    // whole click without a user. It captures this, so it relies on the test object still existing
    // when a box comes up.
    VeskoPrivate::setMessageBoxHook([this](QDialog *box) {
        const auto *text = box->findChild<QLabel *>(QStringLiteral("messageText"));
        m_boxes.append({box->windowTitle(), text ? text->text() : QString()});
        return m_answers.isEmpty() ? ZMessageBox::Ok : m_answers.takeFirst();
    });
}

void TestBugReport::init()
{
    // only the test's programs, then the system's for sh and cat
    qputenv("PATH", QFile::encodeName(m_bin) + ':' + m_path);
    m_boxes.clear();
    m_answers.clear();
    // Scripts and records of the previous row must go. Otherwise an old "args" file would look
    // like a sent report, and an old "fail" file would make the mailer fail again.
    QDir(m_bin).removeRecursively();
    QDir(m_record).removeRecursively();
    QDir().mkpath(m_bin);
    QDir().mkpath(m_record);
}

// Runs after the test function has returned, also when a check failed, so the environment is
// restored here and not at the end of each test.
void TestBugReport::cleanup()
{
    qputenv("PATH", m_path);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // Dialogs created on a test's stack are already destroyed by now. This removes windows
        // that were left behind, so they can't disturb the next row.
        delete w;
    }
    // The identity written by sender() or configureEmail() would otherwise show up as the sender
    // in later dialogs.
    QFile::remove(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zemailsettingsrc"));
}

// The mailer fails if a file named "fail" exists in the record directory. Its output then ends
// with a blank line, so sendFailureKeepsDialogOpen() can check that the last line with text is the
// one reported.
void TestBugReport::installFakeMailer()
{
    // records its arguments (one a line) and input; fails on request after two lines of output
    const QByteArray script = "#!/bin/sh\n"
                              "printf '%s\\n' \"$@\" > \"$ZBUG_RECORD/args\"\n"
                              "cat > \"$ZBUG_RECORD/stdin\"\n"
                              "if [ -e \"$ZBUG_RECORD/fail\" ]; then\n"
                              "  echo 'connecting to the mail server'\n"
                              "  echo '550 mailbox unavailable'\n"
                              "  echo\n"
                              "  exit 1\n"
                              "fi\n"
                              "exit 0\n";
    const QString path = m_bin + QStringLiteral("/zbugmailer");
    QVERIFY(ZVelmTest::writeFile(path, script));
    // Without the execute bit the script could not be started as a program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList TestBugReport::recordedArgs() const
{
    // The script ends every argument with a line break. Dropping the last one keeps split() from
    // adding an empty entry: "--subject\nS\n" becomes two entries, not three. An argument that
    // itself contains a line break would appear as several.
    QString args = QString::fromUtf8(ZVelmTest::readFile(m_record + QStringLiteral("/args")));
    args.chop(1);
    return args.split(QLatin1Char('\n'));
}

// The mail composer is expected only for a bare mail address or an empty one. With a mailto:
// scheme the address counts as a URL, and the dialog offers a button to open it instead.
void TestBugReport::destinations_data()
{
    QTest::addColumn<QString>("bugAddress");
    QTest::addColumn<QString>("okText"); // empty: the mail composer
    QTest::newRow("default address") << ZAboutData::defaultBugAddress() << "&Launch Bug Report Wizard";
    QTest::newRow("web address") << "https://example.org/bugs"
                                 << "&Submit Bug Report";
    QTest::newRow("mail URL with scheme") << "mailto:bugs@example.org"
                                          << "&Submit Bug Report";
    QTest::newRow("mail address") << "bugs@example.org" << QString();
    QTest::newRow("empty address") << QString() << QString();
}

void TestBugReport::destinations()
{
    QFETCH(QString, bugAddress);
    QFETCH(QString, okText);
    BugReport dialog(appData(bugAddress));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Submit Bug Report"));
    // An empty okText selects the composer branch, and its button text is then checked against
    // "&Send".
    const bool composer = okText.isEmpty();
    QCOMPARE(bool(dialog.findChild<QPlainTextEdit *>()), composer);
    QCOMPARE(bool(dialog.findChild<QLabel *>(QStringLiteral("sender"))), composer);
    // The five buttons are the severities: critical, grave, normal, wishlist and i18n.
    QCOMPARE(dialog.findChildren<QRadioButton *>().size(), composer ? 5 : 0);
    QCOMPARE(labelText(dialog, "application"), QStringLiteral("my_app"));
    QVERIFY(!labelText(dialog, "os").isEmpty());
    if (composer) {
        QCOMPARE(okButton(dialog)->text(), QStringLiteral("&Send"));
        // For the empty address the recipient shown stays empty too. The default address comes in
        // only when sending, see emptyBugAddressSendsToDefault().
        QCOMPARE(labelText(dialog, "recipient"), bugAddress);
        QCOMPARE(dialog.messageBody(), QString());
        dialog.setMessageBody(QStringLiteral("body"));
        QCOMPARE(dialog.messageBody(), QStringLiteral("body"));
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("normal"))->isChecked());
    } else {
        QCOMPARE(okButton(dialog)->text(), okText);
        QVERIFY(labelText(dialog, "explanation").startsWith(QStringLiteral("<qt>To submit a bug report")));
        // Without an editor there is nowhere to keep the text, so setting it must do nothing and
        // reading it must give an empty string.
        dialog.setMessageBody(QStringLiteral("ignored"));
        QCOMPARE(dialog.messageBody(), QString());
        QCOMPARE(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text(),
            ZStandardGuiItem::close().text());
    }
    // The minimum height has to leave at least 20 pixels beyond the size hint.
    QVERIFY(dialog.minimumHeight() >= dialog.sizeHint().height() + 20);
}

// A product name is split at the slash, but only two parts give product and component: "app/core"
// becomes app and core, while "a/b/c" keeps just a. The last row uses characters that have a
// meaning of their own in a query string and so must be escaped.
void TestBugReport::trackerAddress_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("component"); // empty: none
    QTest::newRow("product and component") << "app/core"
                                           << "app"
                                           << "core";
    QTest::newRow("three parts") << "a/b/c"
                                 << "a" << QString();
    QTest::newRow("plain") << "plain"
                           << "plain" << QString();
    QTest::newRow("form characters") << "c++ & co/x=y"
                                     << "c++ & co"
                                     << "x=y";
}

void TestBugReport::trackerAddress()
{
    QFETCH(QString, productName);
    QFETCH(QString, product);
    QFETCH(QString, component);
    // Must exist before the click. It collects the https addresses the dialog opens, so that they
    // can be compared here.
    ZVelmTest::UrlCatcher catcher({QStringLiteral("https")});
    BugReport dialog(appData(ZAboutData::defaultBugAddress(), productName));
    dialog.show();
    okButton(dialog)->click();
    QVERIFY(dialog.isVisible()); // stays open for the user to close

    QCOMPARE(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.first();
    QCOMPARE(url.toString(QUrl::RemoveQuery), QStringLiteral("https://bugs.zvelm.org/enter_bug.cgi"));
    const QUrlQuery query(url);
    QStringList keys;
    for (const auto &item : query.queryItems(QUrl::FullyDecoded)) {
        keys.append(item.first);
    }
    // Comparing the key list checks the order and also that "component" is left out entirely. The
    // value check further down can't tell that, as queryItemValue() returns an empty string for a
    // missing key as well.
    QCOMPARE(keys,
        component.isEmpty() ? (QStringList{"format", "product", "version"})
                            : (QStringList{"format", "product", "component", "version"}));
    QCOMPARE(query.queryItemValue(QStringLiteral("format")), QStringLiteral("guided"));
    // a "+" must not turn into a blank on the server
    QVERIFY(!url.query(QUrl::FullyEncoded).contains(QLatin1Char('+')));
    // Fully decoded, so that "c++ & co" is compared as the user would read it and not in its
    // escaped form.
    QCOMPARE(query.queryItemValue(QStringLiteral("product"), QUrl::FullyDecoded), product);
    QCOMPARE(query.queryItemValue(QStringLiteral("component"), QUrl::FullyDecoded), component);
    QCOMPARE(query.queryItemValue(QStringLiteral("version")), QStringLiteral("1.0"));
}

// A custom web address is opened exactly as given. Its own query stays, and no product or version
// is added as for the default tracker.
void TestBugReport::customAddressOpensIt()
{
    ZVelmTest::UrlCatcher catcher({QStringLiteral("https")});
    BugReport dialog(appData(QStringLiteral("https://example.org/issues?new=1")));
    okButton(dialog)->click();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/issues?new=1"))});
    QVERIFY(labelText(dialog, "explanation").contains(QStringLiteral("<a href=\"https://example.org/issues?new=1\">")));
}

// The tracker gets the bare version, the other destinations a longer text. The comparison is
// exact, so the comma and blank at its end count. An empty version is replaced by a visible
// notice.
void TestBugReport::versionText_data()
{
    QTest::addColumn<QString>("bugAddress");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mail") << "bugs@example.org"
                          << "1.0"
                          << "1.0 5.110.0, ";
    QTest::newRow("custom web") << "https://example.org/bugs"
                                << "1.0"
                                << "1.0 5.110.0, ";
    QTest::newRow("tracker") << ZAboutData::defaultBugAddress() << "1.0"
                             << "1.0";
    QTest::newRow("no version") << "bugs@example.org" << QString() << "no version set (programmer error) 5.110.0, ";
}

void TestBugReport::versionText()
{
    QFETCH(QString, bugAddress);
    QFETCH(QString, version);
    QFETCH(QString, expected);
    BugReport dialog(appData(bugAddress, QStringLiteral("my_app"), version));
    QCOMPARE(labelText(dialog, "version"), expected);
}

void TestBugReport::reportText_data()
{
    QTest::addColumn<QString>("severity");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");
    // Every row fills %1 with its severity. The head ends in a blank line, which is why an empty
    // description adds nothing after it, while "It crashes" gets a closing line break and "More\n"
    // no second one.
    const QString head = QStringLiteral("Package: my-app\nVersion: 1.0 5.110.0, \nSeverity: %1\nOS: Linux ()\n\n");
    QTest::newRow("normal, line break added") << "normal"
                                              << "It crashes" << head.arg("normal") + "It crashes\n";
    QTest::newRow("line break kept") << "wishlist"
                                     << "More\n"
                                     << head.arg("wishlist") + "More\n";
    QTest::newRow("empty stays empty") << "grave"
                                       << "" << head.arg("grave");
    QTest::newRow("translation, same language") << "i18n"
                                                << "typo" << head.arg("i18n") + "typo\n";
}

void TestBugReport::reportText()
{
    QFETCH(QString, severity);
    QFETCH(QString, description);
    QFETCH(QString, expected);
    BugReport dialog(appData(QStringLiteral("bugs@example.org")));
    // The radio buttons carry the severity words as object names, so the table can select them
    // directly. A word without a button would give a null pointer here.
    dialog.findChild<QRadioButton *>(severity)->setChecked(true);
    dialog.setMessageBody(description);
    QCOMPARE(dialog.text(), expected);
}

void TestBugReport::translationReportGoesToTheTeam()
{
    // A default-constructed QLocale is the current default, so this remembers what to restore.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    BugReport dialog(appData(QStringLiteral("bugs@example.org")));
    dialog.findChild<QRadioButton *>(QStringLiteral("i18n"))->setChecked(true);
    dialog.setMessageBody(QStringLiteral("faute"));
    const QString text = dialog.text();
    // Restored before the comparison because a failing QCOMPARE leaves the function at once, and
    // the following tests would then run in French.
    QLocale::setDefault(before);
    // With another language the i18n severity changes the layout: the package becomes i18n-French,
    // the application gets its own line and the Severity line is dropped. In reportText() the same
    // severity keeps the usual head.
    QCOMPARE(text,
        QStringLiteral("Package: i18n-French\nApplication: my_app\nVersion: 1.0 5.110.0, \nOS: Linux ()\n\nfaute\n"));
}

// A name without an address is not enough for a sender, so that row expects the same fallback as
// empty settings.
void TestBugReport::sender_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name and address") << QByteArray("FullName=Erika Muster\nEmailAddress=erika@example.org\n")
                                      << "Erika Muster <erika@example.org>";
    QTest::newRow("address only") << QByteArray("EmailAddress=erika@example.org\n") << "erika@example.org";
    QTest::newRow("name only") << QByteArray("FullName=Erika Muster\n") << QString();
    QTest::newRow("nothing") << QByteArray() << QString();
}

void TestBugReport::sender()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, expected);
    // Has to be written before the dialog is constructed, as the label is read right afterwards.
    QVERIFY(ZVelmTest::writeFile(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zemailsettingsrc"),
        "[Identity]\n" + settings));
    BugReport dialog(appData(QStringLiteral("bugs@example.org")));
    const QString shown = labelText(dialog, "sender");
    if (expected.isEmpty()) {
        // no address: the login name of the user
        QVERIFY(!shown.isEmpty());
        // The login name differs between machines, so only its form is checked: not empty and
        // without the marks of a mail address.
        QVERIFY(!shown.contains(QLatin1Char('<')));
        QVERIFY(!shown.contains(QLatin1Char('@')));
    } else {
        QCOMPARE(shown, expected);
    }
}

void TestBugReport::sendSuccess()
{
    installFakeMailer();
    BugReport dialog(appData(QStringLiteral("bugs@example.org")));
    dialog.show();
    // If a shell evaluated this subject, it would create the file "pwned" in the record directory.
    // The quotes and the non-ASCII letters also check that the text reaches the mailer unchanged.
    const QString subject = QStringLiteral("Crash \"$(touch %1/pwned)\"; echo ünïcode").arg(m_record);
    dialog.findChild<QLineEdit *>(QStringLiteral("subject"))->setText(subject);
    dialog.setMessageBody(QStringLiteral("Steps:\n1. open\n2. crash"));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    okButton(dialog)->click();

    // The whole list is compared, so an argument that was split, reordered or added would be
    // noticed.
    QCOMPARE(recordedArgs(),
        (QStringList{
            QStringLiteral("--subject"), subject, QStringLiteral("--recipient"), QStringLiteral("bugs@example.org")}));
    QVERIFY(!QFile::exists(m_record + QStringLiteral("/pwned"))); // no shell saw the subject
    QCOMPARE(QString::fromUtf8(ZVelmTest::readFile(m_record + QStringLiteral("/stdin"))), dialog.text());
    QVERIFY(dialog.text().endsWith(QStringLiteral("\n\nSteps:\n1. open\n2. crash\n")));
    // Normal severity asks nothing first, so the only box is the thank-you note, which the hook
    // answers with Ok.
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().text, QStringLiteral("Bug report sent, thank you for your input."));
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestBugReport::sendFailureKeepsDialogOpen()
{
    installFakeMailer();
    // The script tests only whether the file exists, so its content doesn't matter.
    QVERIFY(ZVelmTest::writeFile(m_record + QStringLiteral("/fail"), "1"));
    BugReport dialog(appData(QStringLiteral("bugs@example.org")));
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("subject"))->setText(QStringLiteral("Subject"));
    dialog.setMessageBody(QStringLiteral("Body"));
    okButton(dialog)->click();

    QCOMPARE(m_boxes.size(), 1);
    // Of the mailer's output only "550 mailbox unavailable" is passed on. The line before it and
    // the blank line after it are left out.
    QCOMPARE(m_boxes.first().text,
        QStringLiteral("Unable to send the bug report.\nPlease submit a bug report manually....\n"
                       "See https://bugs.zvelm.org for instructions.\n\n550 mailbox unavailable"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.messageBody(), QStringLiteral("Body")); // nothing lost
}

void TestBugReport::sendMissingProgram()
{
    qputenv("PATH", QFile::encodeName(m_bin)); // no zbugmailer anywhere on it
    BugReport dialog(appData(QStringLiteral("bugs@example.org")));
    dialog.findChild<QLineEdit *>(QStringLiteral("subject"))->setText(QStringLiteral("Subject"));
    dialog.setMessageBody(QStringLiteral("Body"));
    // Has to be announced before the call. Qt Test also fails the test if the message does not
    // appear, so this checks that the error is logged with the full path of the program.
    QTest::ignoreMessage(
        QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to open a pipe to /.*/zf5/zbugmailer$")));
    QVERIFY(!dialog.sendBugReport());
}

void TestBugReport::emptyBugAddressSendsToDefault()
{
    installFakeMailer();
    BugReport dialog(appData(QString()));
    dialog.findChild<QLineEdit *>(QStringLiteral("subject"))->setText(QStringLiteral("Subject"));
    dialog.setMessageBody(QStringLiteral("Body"));
    QVERIFY(dialog.sendBugReport());
    // The arguments are --subject, the subject, --recipient and the address, so the recipient has
    // index 3. value() gives an empty string instead of asserting if the list is shorter.
    QCOMPARE(recordedArgs().value(3), ZAboutData::defaultBugAddress());
}

void TestBugReport::incompleteReportIsRefused_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("description");
    QTest::newRow("no subject") << QString() << "Body";
    QTest::newRow("no description") << "Subject" << QString();
}

void TestBugReport::incompleteReportIsRefused()
{
    QFETCH(QString, subject);
    QFETCH(QString, description);
    // The mailer is installed although nothing may be sent: only then does a missing "args" file
    // show that the dialog refused, and not that the program wasn't found.
    installFakeMailer();
    BugReport dialog(appData(QStringLiteral("bugs@example.org")));
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("subject"))->setText(subject);
    dialog.setMessageBody(description);
    okButton(dialog)->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().text,
        QStringLiteral("You must specify both a subject and a description before the report can be sent."));
    QVERIFY(!QFile::exists(m_record + QStringLiteral("/args")));
    QVERIFY(dialog.isVisible());
}

// An answer of -1 means that no question is expected and nothing is queued. Leaving the question
// with Cancel must count as a refusal, just like the secondary button.
void TestBugReport::severeReportsAskFirst_data()
{
    QTest::addColumn<QString>("severity");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("critical, continue") << "critical" << int(ZMessageBox::PrimaryAction) << true;
    QTest::newRow("critical, cancel") << "critical" << int(ZMessageBox::SecondaryAction) << false;
    QTest::newRow("grave, cancel") << "grave" << int(ZMessageBox::SecondaryAction) << false;
    QTest::newRow("grave, escape") << "grave" << int(ZMessageBox::Cancel) << false;
    QTest::newRow("wishlist asks nothing") << "wishlist" << -1 << true;
}

void TestBugReport::severeReportsAskFirst()
{
    QFETCH(QString, severity);
    QFETCH(int, answer);
    QFETCH(bool, sent);
    installFakeMailer();
    BugReport dialog(appData(QStringLiteral("bugs@example.org")));
    dialog.show();
    dialog.findChild<QRadioButton *>(severity)->setChecked(true);
    dialog.findChild<QLineEdit *>(QStringLiteral("subject"))->setText(QStringLiteral("Subject"));
    dialog.setMessageBody(QStringLiteral("Body"));
    if (answer >= 0) {
        // Only the question needs a queued answer. When the report is then sent, the list is empty
        // and the thank-you box gets Ok.
        m_answers.append(ZMessageBox::ButtonCode(answer));
    }
    okButton(dialog)->click();
    QCOMPARE(QFile::exists(m_record + QStringLiteral("/args")), sent);
    if (answer >= 0) {
        // The question comes before the sending, so it is the first box even in the row where the
        // thank-you box follows.
        QVERIFY(
            m_boxes.first().text.startsWith(QStringLiteral("<p>You chose the severity <b>%1</b>.")
                                                .arg(severity == QLatin1String("critical") ? "Critical" : "Grave")));
    }
    // A sent report closes the dialog, and a refused question leaves it open so that the severity
    // can be changed.
    QCOMPARE(dialog.isVisible(), !sent);
}

// Rows that expect no question still queue "keep". If a question did come up, the dialog would
// stay open and the row would fail.
void TestBugReport::closeAsksOnlyWithEditedText_data()
{
    QTest::addColumn<QString>("bugAddress");
    QTest::addColumn<QString>("typedSubject");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    const int discard = int(ZMessageBox::PrimaryAction);
    const int keep = int(ZMessageBox::SecondaryAction);
    QTest::newRow("untouched") << "bugs@example.org" << QString() << QString() << keep << false << true;
    QTest::newRow("description, keep") << "bugs@example.org" << QString() << "text" << keep << true << false;
    QTest::newRow("description, discard") << "bugs@example.org" << QString() << "text" << discard << true << true;
    QTest::newRow("typed subject, keep") << "bugs@example.org"
                                         << "S" << QString() << keep << true << false;
    QTest::newRow("web destination") << ZAboutData::defaultBugAddress() << QString() << QString() << keep << false
                                     << true;
}

void TestBugReport::closeAsksOnlyWithEditedText()
{
    QFETCH(QString, bugAddress);
    QFETCH(QString, typedSubject);
    QFETCH(QString, description);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    BugReport dialog(appData(bugAddress));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (!typedSubject.isEmpty()) {
        // Typed key by key, because setText() clears the modified mark of a QLineEdit and would
        // not count as an edit by the user. Text given to setMessageBody() does count, as the
        // description rows show.
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("subject")), typedSubject);
    }
    if (!description.isEmpty()) {
        dialog.setMessageBody(description);
    }
    m_answers.append(ZMessageBox::ButtonCode(answer));
    // close() can be refused by the dialog, which is what the "keep" answers rely on.
    dialog.close();
    QCOMPARE(m_boxes.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(m_boxes.first().title, QStringLiteral("Close Message"));
        QCOMPARE(m_boxes.first().text, QStringLiteral("Close and discard\nedited message?"));
    }
    QCOMPARE(!dialog.isVisible(), closed);
}

void TestBugReport::configureEmail()
{
    BugReport dialog(appData(QStringLiteral("bugs@example.org")));
    dialog.show();
    // Starts with some button, so if none has the wanted text, the comparison below fails with a
    // readable message and no null pointer is used.
    auto *button = dialog.findChild<QPushButton *>();
    const auto buttons = dialog.findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->text() == QStringLiteral("Configure Email...")) {
            button = b;
        }
    }
    QCOMPARE(button->text(), QStringLiteral("Configure Email..."));

    // without the launcher: a note that does not block and goes away when closed
    qputenv("PATH", QFile::encodeName(m_bin));
    button->click();
    // The guarded pointer becomes null when the note is deleted, which the test waits for after
    // closing it. The note is modal, yet click() has already returned, so it was shown without
    // blocking.
    QPointer<ZMessageDialog> note = dialog.findChild<ZMessageDialog *>();
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QVERIFY(note->isModal());
    QVERIFY(note->text().contains(QStringLiteral("<application>zmodlaunch5</application>")));
    QVERIFY(note->text().contains(QStringLiteral("\"vesko-cli-tools\"")));
    note->close();
    QTRY_VERIFY(!note);
    // No process was started, so the button must be usable for another attempt.
    QVERIFY(button->isEnabled());

    // with a launcher that writes the address: the sender follows once it ends
    const QString launcher = m_bin + QStringLiteral("/zmodlaunch5");
    const QString rc
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zemailsettingsrc");
    // The script refuses any first argument but zmod_users, so the address appears only if the
    // right module was requested. The short sleep keeps it running long enough to see the button
    // disabled.
    QVERIFY(ZVelmTest::writeFile(launcher,
        "#!/bin/sh\n[ \"$1\" = zmod_users ] || exit 3\nsleep 0.2\n"
        "printf '[Identity]\\nEmailAddress=new@example.org\\n' > \""
            + QFile::encodeName(rc) + "\"\n"));
    QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The system's directories are needed again, as the script calls sleep.
    qputenv("PATH", QFile::encodeName(m_bin) + ':' + m_path);
    button->click();
    QVERIFY(!button->isEnabled());
    // Waiting runs the event loop, through which the dialog learns that the launcher has ended.
    // The sender is compared right after this, so it has to be updated by the time the button is
    // enabled again.
    QTRY_VERIFY(button->isEnabled());
    QCOMPARE(labelText(dialog, "sender"), QStringLiteral("new@example.org"));
}

// The moc include that follows is needed because a class with Q_OBJECT is declared in a source
// file and not in a header.
ZVELM_TEST_MAIN(TestBugReport)
#include "tst_bugreport.moc"

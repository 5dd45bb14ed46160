// Choosing the application's languages: the override file, its use at start-up and the dialog.
#include "zvelmtest.h"

#include "zmessagebox_p.h"
#include "zswitchlanguagedialog_p.h"

#include <zlanguagebutton.h>
#include <zlanguageoverride.h>
#include <zlocalizedstring.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

using VeskoPrivate::ZSwitchLanguageDialog;

namespace
{
// Checks how an application's language choice is stored, applied and edited, with a catalog
// directory and override file that init() resets before each test row. One group starts a child
// process to see the override take effect, one reads the stored file as raw text, and the rest
// drive ZSwitchLanguageDialog through its own buttons. The widget helpers find rows and buttons by
// type, position and label, so the tests act as a user would and then compare chosenLanguages() or
// the stored value. Message boxes are answered by a hook and collected in m_boxes, which lets a
// test tell whether the user was informed.
QString overrideFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/zlanguageoverridesrc");
}

// The override file keys its entries by the bare file name of the executable, so the directory
// part of the first argument is cut off: "/build/bin/tst_languages" gives "tst_languages".
QString programName()
{
    return QFileInfo(QCoreApplication::arguments().first()).fileName();
}

QList<ZLanguageButton *> rowButtons(const ZSwitchLanguageDialog &dialog)
{
    // in row order: the grid fills top to bottom
    QList<ZLanguageButton *> buttons = dialog.findChildren<ZLanguageButton *>();
    // findChildren() follows the object tree, not the screen, hence the sort. y() is relative to
    // the parent widget, so it gives the row order only as long as the buttons share one parent.
    std::sort(buttons.begin(), buttons.end(), [](ZLanguageButton *a, ZLanguageButton *b) { return a->y() < b->y(); });
    return buttons;
}

// Matches on the visible label, so it depends on the untranslated English text. The result is a
// snapshot: a removed row's button can still be found until its deferred deletion has run, which
// addAndRemoveFallbacks() waits for.
QList<QPushButton *> removeButtons(const ZSwitchLanguageDialog &dialog)
{
    QList<QPushButton *> found;
    const auto buttons = dialog.findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->text() == QStringLiteral("Remove")) {
            found.append(b);
        }
    }
    return found;
}

// Expects the dialog to have a button box. The returned button belongs to that box, and is null if
// the box was built without the standard button asked for.
QPushButton *boxButton(const ZSwitchLanguageDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}
} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void overrideAppliedAtStartup_data();
    void overrideAppliedAtStartup();
    void overrideFileFormat();

    void languageList_data();
    void languageList();

    void dialogRows();
    void okWithoutChangesWritesNothing();
    void okStoresChangedPrimary();
    void addAndRemoveFallbacks();
    void removeButtonMisuseOnlyLogs();
    void restoreDefaults_data();
    void restoreDefaults();

private:
    void setCatalogs(const QStringList &languages);

    // Root of the catalog tree, set once before the first init(). setCatalogs() deletes it
    // recursively, so it has to stay a directory of its own inside the sandbox.
    QString m_catalogDir;
    // One "title: text" string for each message box since the last init(). An empty list means
    // that the user was told nothing.
    QStringList m_boxes;
};

void TestLanguages::initTestCase()
{
    m_catalogDir = ZVelmTest::sandboxRoot() + QStringLiteral("/catalogs");
    // The hook stands in for the user and answers Ok, recording the box first. It is installed
    // once for the whole run, which is why init() has to empty the list.
    VeskoPrivate::setMessageBoxHook([this](QDialog *box) {
        m_boxes.append(box->windowTitle() + QStringLiteral(": ")
            + box->findChild<QLabel *>(QStringLiteral("messageText"))->text());
        return ZMessageBox::Ok;
    });
}

void TestLanguages::init()
{
    m_boxes.clear();
    // The file is usually absent here already. remove() then just returns false, and that is
    // ignored on purpose of the same end state: no override.
    QFile::remove(overrideFile());
    setCatalogs({QStringLiteral("de")});
}

void TestLanguages::cleanup()
{
    // languageList() and restoreDefaults() change the process-wide default locale. Without this
    // reset the next row would start with the previous row's languages.
    QLocale::setDefault(QLocale::c());
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        delete w;
    }
}

// The application "langtest" has catalogs for exactly these languages (and en_US, its own).
void TestLanguages::setCatalogs(const QStringList &languages)
{
    // Starting from an empty tree makes the given list exact. The "de" catalog from init() would
    // otherwise still be found in a row that asks for pt_BR only.
    QDir(m_catalogDir).removeRecursively();
    for (const QString &language : languages) {
        // The content is a single "x" and no real catalog, so in these tests only the path of the
        // file can count, not what is in it.
        QVERIFY(ZVelmTest::writeFile(
            m_catalogDir + QLatin1Char('/') + language + QStringLiteral("/LC_MESSAGES/langtest.mo"), "x"));
    }
    ZLocalizedString::setApplicationDomain("langtest");
    ZLocalizedString::addDomainLocaleDir("langtest", m_catalogDir);
}

// Each expected value is the override put in front of the LANGUAGE the child was given: "de:fr"
// before "en_GB:en" gives "de:fr:en_GB:en". With LANGUAGE unset the override stands alone, with no
// trailing colon.
void TestLanguages::overrideAppliedAtStartup_data()
{
    QTest::addColumn<QByteArray>("stored"); // the file's line for the child, empty: none
    QTest::addColumn<QByteArray>("language"); // LANGUAGE the child is started with
    QTest::addColumn<QByteArray>("expectedLanguage");
    QTest::addColumn<QString>("expectedText");

    const QString german = QStringLiteral("Fehlerbericht senden");
    const QString english = QStringLiteral("Submit Bug Report");
    QTest::newRow("prefixed") << QByteArray("@ByteArray(de:fr)") << QByteArray("en_GB:en")
                              << QByteArray("de:fr:en_GB:en") << german;
    QTest::newRow("unset") << QByteArray("@ByteArray(de:fr)") << QByteArray() << QByteArray("de:fr") << german;
    QTest::newRow("plain text value") << QByteArray("de") << QByteArray() << QByteArray("de") << german;
    // French comes first but the text still appears in German: a language without a translation
    // for it is passed over and the next one in the list is used.
    QTest::newRow("untranslated first") << QByteArray("@ByteArray(fr:de)") << QByteArray("en") << QByteArray("fr:de:en")
                                        << german;
    QTest::newRow("no override") << QByteArray() << QByteArray("en_GB") << QByteArray("en_GB") << english;
    // Here the child does have a line in the file, but with an empty value. It must act like no
    // line at all and leave LANGUAGE empty.
    QTest::newRow("empty override") << QByteArray("@ByteArray()") << QByteArray() << QByteArray() << english;
}

// The override is applied while a program starts, so it takes a fresh process to see it. The child
// prints its LANGUAGE on the first line and a translated text on the second.
void TestLanguages::overrideAppliedAtStartup()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, expectedLanguage);
    QFETCH(QString, expectedText);

    const QString child = QStringLiteral(ZVELM_LANGUAGE_CHILD);
    // The entry of another program is always present. If the lookup ignored the program name, "ja"
    // would turn up in the child's LANGUAGE.
    QByteArray file = "[Language]\nsomeotherprogram=@ByteArray(ja)\n";
    if (!stored.isEmpty()) {
        file += QFileInfo(child).fileName().toUtf8() + '=' + stored + '\n';
    }
    QVERIFY(ZVelmTest::writeFile(overrideFile(), file));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (language.isEmpty()) {
        // The environment is copied from the test's own, so LANGUAGE must be taken out explicitly
        // or the tester's setting would reach the child.
        env.remove(QStringLiteral("LANGUAGE"));
    } else {
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    }
    env.insert(QStringLiteral("ZVELM_LOCALEDIR"), QStringLiteral(ZVELM_BUILD_DIR "/locale"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(child, QStringList());
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    // value() yields an empty string for a missing line, so output that is too short ends in a
    // failed comparison and not in an access out of range.
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0).toLatin1(), expectedLanguage);
    QCOMPARE(lines.value(1), expectedText);
}

// Goes once through the life of an entry: no file, stored, read back, erased. The raw text is
// checked too, because reading back alone would not notice a changed format.
void TestLanguages::overrideFileFormat()
{
    // The argument is the fallback, returned unchanged when nothing is stored for this program.
    QCOMPARE(VeskoPrivate::applicationSpecificLanguage("en_US"), QByteArray("en_US")); // no file
    QDir(QFileInfo(overrideFile()).absolutePath()).removeRecursively(); // the directory is made when needed
    VeskoPrivate::setApplicationSpecificLanguage("de:fr:en_US");
    const QByteArray text = ZVelmTest::readFile(overrideFile());
    // Group header and entry are matched as one piece, so the entry has to follow directly under
    // [Language], with the whole colon-separated list as a single byte array.
    QVERIFY2(text.contains("[Language]\n" + programName().toUtf8() + "=@ByteArray(de:fr:en_US)\n"), text.constData());
    QCOMPARE(VeskoPrivate::applicationSpecificLanguage(), QByteArray("de:fr:en_US"));

    // An empty list erases the entry instead of storing an empty value, which is why the fallback
    // is returned again below.
    VeskoPrivate::setApplicationSpecificLanguage(QByteArray());
    QVERIFY(!ZVelmTest::readFile(overrideFile()).contains(programName().toUtf8()));
    QCOMPARE(VeskoPrivate::applicationSpecificLanguage("en_US"), QByteArray("en_US"));
}

void TestLanguages::languageList_data()
{
    QTest::addColumn<QStringList>("catalogs");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<QStringList>("expected");

    // "fr" has no catalog and drops out. "en_US" has none either but stays, being the language the
    // application is written in.
    QTest::newRow("override filtered") << QStringList{"de"} << "C" << QByteArray("de:fr:en_US")
                                       << QStringList{"de", "en_US"};
    // There is no catalog for de_AT, so the country is cut off and the catalog of "de" is found.
    QTest::newRow("override shortened") << QStringList{"de"} << "C" << QByteArray("de_AT") << QStringList{"de"};
    QTest::newRow("override empty parts dropped")
        << QStringList{"de"} << "C" << QByteArray("de::") << QStringList{"de"};
    QTest::newRow("override without catalogs") << QStringList{"de"} << "C" << QByteArray("ja:ko") << QStringList{};
    // An override that leaves nothing usable gives an empty list. The German locale does not step
    // in, although its catalog exists.
    QTest::newRow("override without catalogs, German locale")
        << QStringList{"de"} << "de_DE" << QByteArray("ja") << QStringList{};
    QTest::newRow("country and language, both catalogs")
        << QStringList{"pt_BR", "pt"} << "C" << QByteArray("pt_BR:pt") << QStringList{"pt_BR", "pt"};
    // pt_BR becomes pt, and the pt after it stays: no duplicates are dropped
    QTest::newRow("country and language, short catalog only")
        << QStringList{"pt"} << "C" << QByteArray("pt_BR:pt") << QStringList{"pt", "pt"};
    // without an override the locale's UI languages (here pt, pt-BR, pt-Latn-BR) are the start
    QTest::newRow("locale") << QStringList{"pt_BR"} << "pt_BR" << QByteArray() << QStringList{"pt_BR"};
    // The expected list is computed from Qt's own answer, cutting each name at its first "-" or
    // "_", so "de-AT" becomes "de". The number of entries stays as Qt returns it, since duplicates
    // are kept.
    QTest::newRow("locale, short catalog")
        << QStringList{"de"} << "de_AT" << QByteArray()
        << QLocale(QStringLiteral("de_AT"))
               .uiLanguages()
               .replaceInStrings(QRegularExpression(QStringLiteral("[-_].*")), QStringLiteral(""));
}

void TestLanguages::languageList()
{
    QFETCH(QStringList, catalogs);
    QFETCH(QString, locale);
    QFETCH(QByteArray, override);
    QFETCH(QStringList, expected);
    setCatalogs(catalogs);
    QLocale::setDefault(QLocale(locale));
    // An empty column means no override at all: nothing is written and the file stays absent, as
    // init() left it.
    if (!override.isEmpty()) {
        VeskoPrivate::setApplicationSpecificLanguage(override);
    }
    QCOMPARE(ZSwitchLanguageDialog::applicationLanguageList(), expected);

    ZSwitchLanguageDialog dialog;
    const auto buttons = rowButtons(dialog);
    if (expected.isEmpty()) {
        // nothing usable left: one row with the current locale
        QCOMPARE(buttons.size(), 1);
        if (locale == QLatin1String("de_DE")) {
            QCOMPARE(buttons.first()->current(), QStringLiteral("de")); // de_DE has the catalog of de
        }
    } else {
        QCOMPARE(buttons.size(), expected.size());
        // The dialog shows the list unaltered, one row per entry, so even the doubled "pt" must
        // come back from it twice.
        QCOMPARE(dialog.chosenLanguages(), expected);
    }
}

void TestLanguages::dialogRows()
{
    setCatalogs({QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("pt")});
    // The order is deliberately not alphabetical, so the rows can match only if they follow the
    // override.
    VeskoPrivate::setApplicationSpecificLanguage("fr:de");
    ZSwitchLanguageDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Language"));
    const auto buttons = rowButtons(dialog);
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->current(), QStringLiteral("fr"));
    QCOMPARE(buttons.at(1)->current(), QStringLiteral("de"));
    QVERIFY(buttons.at(0)->toolTip().startsWith(QStringLiteral("This is the main application language")));
    QVERIFY(buttons.at(1)->toolTip().startsWith(QStringLiteral("This is the language which will be used if")));
    QCOMPARE(removeButtons(dialog).size(), 1); // the primary row has none
    // each button offers every language with a catalog once, and the application's own
    QCOMPARE(buttons.at(0)->count(), 4);
    for (const char *code : {"de", "fr", "pt", "en_US"}) {
        QVERIFY2(buttons.at(0)->contains(QString::fromLatin1(code)), code);
    }
    // A catalog for "pt" does not make its country variants selectable.
    QVERIFY(!buttons.at(0)->contains(QStringLiteral("pt_BR")));
}

void TestLanguages::okWithoutChangesWritesNothing()
{
    VeskoPrivate::setApplicationSpecificLanguage("de");
    // Taken before the dialog exists, so a write by its constructor would show up as well as one
    // by the Ok button.
    const QByteArray before = ZVelmTest::readFile(overrideFile());
    ZSwitchLanguageDialog dialog;
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    boxButton(dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(ZVelmTest::readFile(overrideFile()), before);
}

void TestLanguages::okStoresChangedPrimary()
{
    VeskoPrivate::setApplicationSpecificLanguage("de:en_US");
    ZSwitchLanguageDialog dialog;
    dialog.show();
    // The list is fetched once, before the first click. Removed rows are deleted later, so its
    // pointers stay valid during the loop.
    for (QPushButton *remove : removeButtons(dialog)) {
        remove->click();
    }
    rowButtons(dialog).first()->setCurrentItem(QStringLiteral("en_US"));
    // "de:en_US" loses its fallback row and the primary changes from de to en_US. The removal
    // counts at once, even while the row's widgets still exist.
    QCOMPARE(dialog.chosenLanguages(), QStringList{QStringLiteral("en_US")});
    boxButton(dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(VeskoPrivate::applicationSpecificLanguage(), QByteArray("en_US"));
    QCOMPARE(m_boxes,
        QStringList{QStringLiteral("Application Language Changed: The language for this application has "
                                   "been changed. The change will take effect the next time the "
                                   "application is started.")});
}

void TestLanguages::addAndRemoveFallbacks()
{
    VeskoPrivate::setApplicationSpecificLanguage("de");
    ZSwitchLanguageDialog dialog;
    dialog.show();
    auto *add = dialog.findChild<QPushButton *>(QStringLiteral("addFallbackLanguage"));
    add->click();
    add->click();
    QCOMPARE(dialog.chosenLanguages(), (QStringList{"de", "en_US", "en_US"}));
    QCOMPARE(removeButtons(dialog).size(), 2);
    // Both fallback rows hold en_US at this point, so the result is the same whichever of them is
    // removed.
    removeButtons(dialog).first()->click();
    QCOMPARE(dialog.chosenLanguages(), (QStringList{"de", "en_US"}));
    // QTRY_COMPARE keeps the event loop running between its attempts, and the deferred deletion
    // needs that to happen.
    QTRY_COMPARE(removeButtons(dialog).size(), 1); // the row's widgets go after the click
    QTRY_COMPARE(rowButtons(dialog).size(), 2);
    boxButton(dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(VeskoPrivate::applicationSpecificLanguage(), QByteArray("de:en_US"));
}

// The slot finds its row through the sender of the signal. The three cases are no sender, a sender
// that is no button, and a button of no row. Each expected message is announced before its call,
// and an announced message that does not come fails the test.
void TestLanguages::removeButtonMisuseOnlyLogs()
{
    ZSwitchLanguageDialog dialog;
    const QStringList before = dialog.chosenLanguages();
    QTest::ignoreMessage(
        QtCriticalMsg, "ZSwitchLanguageDialog::removeButtonClicked() called directly, not using signal");
    QVERIFY(QMetaObject::invokeMethod(&dialog, "removeButtonClicked"));

    QTimer notAButton;
    connect(&notAButton, SIGNAL(timeout()), &dialog, SLOT(removeButtonClicked()));
    QTest::ignoreMessage(
        QtCriticalMsg, "ZSwitchLanguageDialog::removeButtonClicked() called from something else than QPushButton");
    // Invoking the signal by name emits it without running the timer, which makes the timer the
    // sender.
    QMetaObject::invokeMethod(&notAButton, "timeout");

    QPushButton stranger;
    connect(&stranger, SIGNAL(clicked()), &dialog, SLOT(removeButtonClicked()));
    QTest::ignoreMessage(QtCriticalMsg, "ZSwitchLanguageDialog::removeButtonClicked called from unknown QPushButton");
    stranger.click();
    QCOMPARE(dialog.chosenLanguages(), before);
}

void TestLanguages::restoreDefaults_data()
{
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<bool>("message");
    QTest::newRow("had a choice") << QByteArray("de") << true;
    QTest::newRow("had none") << QByteArray() << false; // C locale: the list was exactly en_US
    // The override is erased here too, but the language is en_US before and after, so there is no
    // change to report.
    QTest::newRow("was en_US") << QByteArray("en_US") << false;
}

void TestLanguages::restoreDefaults()
{
    QFETCH(QByteArray, override);
    QFETCH(bool, message);
    // Makes en_US the default that remains once the override is gone. The two rows without a
    // message rely on it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!override.isEmpty()) {
        VeskoPrivate::setApplicationSpecificLanguage(override);
    }
    ZSwitchLanguageDialog dialog;
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    boxButton(dialog, QDialogButtonBox::RestoreDefaults)->click();
    // Restoring closes the dialog by itself; no click on Ok follows.
    QCOMPARE(accepted.count(), 1);
    // "none" can only come back as the fallback, so it proves that no entry is left. A stored
    // en_US would be returned instead.
    QCOMPARE(VeskoPrivate::applicationSpecificLanguage("none"), QByteArray("none"));
    QCOMPARE(m_boxes.size(), message ? 1 : 0);
    if (message) {
        QVERIFY(m_boxes.first().startsWith(QStringLiteral("Application Language Changed: ")));
    }
}

// The test class is declared in a .cpp file, so the moc output has to be included below it.
ZVELM_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"

// Access restrictions from the administrator's and the user's global files.
#include "zvelmtest.h"

#include <zauthorized.h>

#include <QStandardPaths>

// One slot writes restriction groups into a system-wide zvelmglobals, the user's zvelmglobals and
// the application's own rc file, then checks what ZAuthorized answers for resources and for
// actions. The answers are kept between queries, so a changed file counts after
// reloadRestrictions(). The last steps remove the system file and reload once more, to show that a
// refusal goes away with the file that made it.
class AuthorizedTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void restrictions()
    {
        const QString system = ZVelmTest::sandboxRoot() + QStringLiteral("/etc/xdg/zvelmglobals");
        const QString user
            = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zvelmglobals");
        // Nothing is restricted yet, so both queries allow; they also make the first read happen
        // before any file exists.
        QVERIFY(ZAuthorized::authorize(QStringLiteral("movable_toolbars")));
        QVERIFY(ZAuthorized::authorizeAction(QStringLiteral("options_show_toolbar")));

        QVERIFY(ZVelmTest::writeFile(system,
            "[Restrictions]\nmovable_toolbars=false\nshell_access=true\n"
            "[Action Restrictions]\noptions_show_toolbar=false\nhelp_donate=FALSE\n"));
        QVERIFY(ZVelmTest::writeFile(user, "[Action Restrictions]\nfile_print=false\n"));
        // the user's own files cannot lift what the system refuses
        const QString userApp = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("rc");
        // movable_toolbars=true contradicts the system's false and loses, while file_save=false
        // adds a refusal and counts.
        QVERIFY(ZVelmTest::writeFile(
            userApp, "[Restrictions]\nmovable_toolbars=true\n[Action Restrictions]\nfile_save=false\n"));
        // read once; a change shows after a reload
        QVERIFY(ZAuthorized::authorize(QStringLiteral("movable_toolbars")));
        ZAuthorized::reloadRestrictions();

        QVERIFY(!ZAuthorized::authorize(QStringLiteral("movable_toolbars")));
        QVERIFY(ZAuthorized::authorize(QStringLiteral("shell_access")));
        QVERIFY(ZAuthorized::authorize(QStringLiteral("unlisted")));
        QVERIFY(!ZAuthorized::authorizeAction(QStringLiteral("options_show_toolbar")));
        // The file spells this value FALSE, so the case of the word does not matter.
        QVERIFY(!ZAuthorized::authorizeAction(QStringLiteral("help_donate")));
        QVERIFY(!ZAuthorized::authorizeAction(QStringLiteral("file_print")));
        QVERIFY(ZAuthorized::authorizeAction(QStringLiteral("file_open")));
        QVERIFY(!ZAuthorized::authorizeAction(QStringLiteral("file_save")));
        // resources and actions are separate name spaces
        QVERIFY(ZAuthorized::authorizeAction(QStringLiteral("movable_toolbars")));
        QVERIFY(ZAuthorized::authorize(QStringLiteral("options_show_toolbar")));

        QVERIFY(QFile::remove(system));
        ZAuthorized::reloadRestrictions();
        QVERIFY(ZAuthorized::authorize(QStringLiteral("movable_toolbars")));
        // This refusal comes from the user's zvelmglobals, which is still there.
        QVERIFY(!ZAuthorized::authorizeAction(QStringLiteral("file_print")));
    }
};

ZVELM_TEST_MAIN(AuthorizedTest)
#include "tst_authorized.moc"

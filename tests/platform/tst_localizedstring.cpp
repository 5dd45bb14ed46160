// Translation through gettext: domains, contexts, plurals and the language switch.
#include "zvelmtest.h"

#include <zlocalizedstring.h>
#include <zstandardshortcut.h>

class LocalizedStringTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("LANGUAGE"); }

    void untranslatedFallsBack()
    {
        QCOMPARE(zi18ndc("zvelm5", "@action", "No Such Text %1").subs(3).toString(), QStringLiteral("No Such Text 3"));
        QCOMPARE(zi18nd("nosuchdomain", "Plain").toString(), QStringLiteral("Plain"));
    }

    void germanCatalog()
    {
        qputenv("LANGUAGE", "de");
        QCOMPARE(ZStandardShortcut::label(ZStandardShortcut::ShowToolbar), QStringLiteral("Werkzeugleiste anzeigen"));
        qputenv("LANGUAGE", "en_US");
        QCOMPARE(ZStandardShortcut::label(ZStandardShortcut::ShowToolbar), QStringLiteral("Show Toolbar"));
    }
};

ZVELM_TEST_MAIN(LocalizedStringTest)
#include "tst_localizedstring.moc"

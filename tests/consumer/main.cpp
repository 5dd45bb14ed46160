// Uses the installed library the way an application does: configuration that
// survives a reopen, and the library's German catalog found where it was installed.
#include <zconfig.h>
#include <zconfiggroup.h>
#include <zlocalizedstring.h>
#include <zsharedconfig.h>
#include <zstandardshortcut.h>

#include <QCoreApplication>
#include <QTextStream>

// Stores a number in the configuration, syncs it and reads it back through a separately built
// ZConfig, then fetches one library text before and after LANGUAGE becomes "de". Each step that
// fails prints its reason to stderr and returns 1. The fallback of 0 in the read makes a missing
// entry differ from 42.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("zvelmconsumer"));
    QTextStream err(stderr);
    {
        ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Consumer"));
        group.writeEntry("Answer", 42);
        if (!group.sync()) {
            err << "consumer: sync failed" << Qt::endl;
            return 1;
        }
    }
    ZConfig reopened;
    if (reopened.group("Consumer").readEntry("Answer", 0) != 42) {
        err << "consumer: the value did not reach the file" << Qt::endl;
        return 1;
    }
    const QString english = zi18ndc("zvelm5", "@action", "Show Toolbar").toString();
    // Has to come after the English text was taken and before label() is called, so that one
    // process sees both languages.
    qputenv("LANGUAGE", "de");
    const QString german = ZStandardShortcut::label(ZStandardShortcut::ShowToolbar);
    if (english != QLatin1String("Show Toolbar") || german != QStringLiteral("Werkzeugleiste anzeigen")) {
        err << "consumer: the installed catalog was not used (" << english << " / " << german << ")" << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "consumer ok: " << english << " / " << german << Qt::endl;
    return 0;
}

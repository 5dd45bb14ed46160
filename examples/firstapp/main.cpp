// FirstApp: a plain text editor with a word count component, the example of the getting-started guide.
#include "firstappwindow.h"

#include <zaboutdata.h>
#include <zlocalizedstring.h>

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // the component name: the window's documents and settings are filed under it
    QApplication::setApplicationName(QStringLiteral("firstapp"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));

    // the application's own texts come from the "firstapp" catalog
    ZLocalizedString::setApplicationDomain("firstapp");
    ZLocalizedString::addDomainLocaleDir("firstapp", QStringLiteral(FIRSTAPP_LOCALEDIR));

    // what Help > About FirstApp shows
    ZAboutData about(QStringLiteral("firstapp"), zi18nc("@title", "FirstApp").toString(), QStringLiteral("1.0"),
        zi18nc("@info", "A first ZVelm application.").toString(), ZAboutLicense::LGPL_V2_1,
        QStringLiteral("© 2026 The ZVelm developers"));
    ZAboutData::setApplicationData(about);

    // main windows delete themselves when closed
    auto *window = new FirstAppWindow;
    window->show();
    return app.exec();
}

#include "zqttranslations_p.h"

#include <zlocalizedstring.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace VeskoPrivate
{
bool loadQtTranslations()
{
    static QPointer<QTranslator> installed;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        return false;
    }
    delete installed; // removes itself from the application
    const QString dir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QStringList languages = ZLocalizedString::languages();
    for (const QString &language : languages) {
        // the texts are written in English: no catalog, and none of a later language either
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))) {
            return false;
        }
        auto *translator = new QTranslator(app);
        // "qt_de_AT" falls back to "qt_de"
        if (translator->load(QLatin1String("qt_") + language, dir)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return true;
        }
        delete translator;
    }
    return false;
}
} // namespace VeskoPrivate

#include <zconfiggroup.h>
#include <zlocalizedstring.h>
#include <zsharedconfig.h>

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("zvelmconsumer"));
    ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Consumer"));
    group.writeEntry("Answer", 42);
    if (!group.sync() || group.readEntry("Answer", 0) != 42) {
        return 1;
    }
    const QString text = zi18ndc("zvelm5", "@action:button", "Close").toString();
    QTextStream(stdout) << "consumer ok: " << text << Qt::endl;
    return text.isEmpty() ? 1 : 0;
}

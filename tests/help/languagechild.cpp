// Started by the language tests: prints what the library made of LANGUAGE at
// start-up and one library text translated with it.
#include <zlocalizedstring.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray language = qgetenv("LANGUAGE");
    const QByteArray text = zi18nd("zvelm5", "Submit Bug Report").toString().toUtf8();
    std::printf("%s\n%s\n", language.constData(), text.constData());
    return 0;
}

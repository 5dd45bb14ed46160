// A second process for the configuration tests: reads, writes, and writes under
// conditions (a small file size limit, endless rewriting) the test process imposes.
#include <zconfig.h>
#include <zconfiggroup.h>

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        return 64;
    }
    const QString mode = args.at(0);
    ZConfig config(args.at(1), ZConfig::SimpleConfig);
    ZConfigGroup group(&config, QStringLiteral("Child"));
    if (mode == QLatin1String("read") && args.size() == 3) {
        QTextStream(stdout) << group.readEntry(args.at(2), QStringLiteral("<absent>"));
        return 0;
    }
    if (mode == QLatin1String("write") && args.size() == 4) {
        // one sync per key, so that two writers interleave as much as possible
        const int count = args.at(3).toInt();
        for (int i = 0; i < count; ++i) {
            group.writeEntry(args.at(2) + QString::number(i), i);
            if (!config.sync()) {
                return 2;
            }
        }
        return 0;
    }
    if (mode == QLatin1String("rewrite") && args.size() == 3) {
        const int size = args.at(2).toInt();
        for (int round = 0;; ++round) {
            group.writeEntry("Big", QString(size, QLatin1Char(round % 2 ? 'a' : 'b')));
            config.sync();
        }
    }
    if (mode == QLatin1String("limited") && args.size() == 4) {
        // writes past the limit fail with EFBIG instead of killing the process
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        limit.rlim_cur = limit.rlim_max = args.at(3).toULong();
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 3;
        }
        group.writeEntry("Big", QString(args.at(2).toInt(), QLatin1Char('y')));
        const bool ok = config.sync();
        config.markAsClean(); // nothing left for the destructor to retry
        return ok ? 1 : 0;
    }
    return 64;
}

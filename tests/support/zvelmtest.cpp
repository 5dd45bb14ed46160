/*
 * Gives a test process a private directory tree and environment, and runs its test object with a
 * message handler that turns unexpected log output into failures. setupEnvironment() creates the
 * tree that sandboxRoot() reports, and an exit handler removes it. strictHandler() passes messages
 * on to the handler it replaced, so it depends on the pointer saved when it was installed.
 * FileSizeLimit and UrlCatcher change process-wide state on construction and restore it on
 * destruction.
 */
#include "zvelmtest.h"

#include <QDesktopServices>

#include <QtTest/private/qtestlog_p.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

namespace
{
QTemporaryDir *s_sandbox = nullptr;
QtMessageHandler s_qtestHandler = nullptr;

void strictHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool ours = context.category && qstrcmp(context.category, "zf.velm") == 0;
    if (!ours || (type != QtWarningMsg && type != QtCriticalMsg)) {
        s_qtestHandler(type, context, message);
        return;
    }
    // Counts the messages declared with ignoreMessage that have not arrived yet. If one is pending
    // and this message matches it, the count drops from 1 to 0 and the test goes on; if it stays
    // at 1, the message was not declared and the test fails.
    const int pendingBefore = QTestLog::unhandledIgnoreMessages();
    s_qtestHandler(type, context, message);
    if (QTestLog::unhandledIgnoreMessages() == pendingBefore) {
        // not consumed by QTest::ignoreMessage: the log text was not expected
        const QByteArray text = "Unexpected zf.velm message: " + message.toUtf8();
        // The context has no file name when message locations are not compiled in, so this source
        // file stands in for it.
        QTest::qFail(text.constData(), context.file ? context.file : __FILE__, context.line);
    }
}
} // namespace

namespace ZVelmTest
{
void setupEnvironment()
{
    s_sandbox = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/zvelm-test-XXXXXX"));
    const QString root = s_sandbox->path();
    const auto setDir = [&root](const char *var, const QString &sub) {
        const QString dir = root + QLatin1Char('/') + sub;
        QDir().mkpath(dir);
        qputenv(var, QFile::encodeName(dir));
    };
    setDir("HOME", QStringLiteral("home"));
    setDir("XDG_CONFIG_HOME", QStringLiteral("home/.config"));
    setDir("XDG_DATA_HOME", QStringLiteral("home/.local/share"));
    setDir("XDG_STATE_HOME", QStringLiteral("home/.local/state"));
    setDir("XDG_CACHE_HOME", QStringLiteral("home/.cache"));
    setDir("XDG_CONFIG_DIRS", QStringLiteral("etc/xdg"));
    setDir("XDG_DATA_DIRS", QStringLiteral("usr/share"));
    setDir("XDG_RUNTIME_DIR", QStringLiteral("run"));
    // The XDG rules ask for a runtime directory that only its owner can access, and Qt warns about
    // one with other permissions.
    QFile::setPermissions(root + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (qEnvironmentVariableIsEmpty("ZVELM_TEST_KEEP_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("LANG", "C.UTF-8");
    // LC_ALL and LC_MESSAGES win over LANG, and LANGUAGE can still choose other translations, so
    // the locale set above needs all of them gone.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    qunsetenv("SESSION_MANAGER");
    // Runs after main() has returned, when its local application and test object are already
    // destroyed. Deleting the QTemporaryDir removes the tree, and sandboxRoot() is empty from then
    // on.
    std::atexit([] {
        delete s_sandbox;
        s_sandbox = nullptr;
    });
}

QString sandboxRoot()
{
    return s_sandbox ? s_sandbox->path() : QString();
}

void installStrictMessageHandler()
{
    s_qtestHandler = qInstallMessageHandler(strictHandler);
}

int exec(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    // Comes after qInit(), which installs Qt Test's own handler, so that is the one saved and
    // called. It is put back before qCleanup() takes it down.
    installStrictMessageHandler();
    const int ret = QTest::qRun();
    qInstallMessageHandler(s_qtestHandler);
    QTest::qCleanup();
    return ret;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes)
{
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    m_oldLimit = limit.rlim_cur;
    // Only the soft limit is lowered. A process may raise it again up to the unchanged hard limit,
    // which the destructor relies on.
    limit.rlim_cur = bytes;
    // without this the first write past the limit kills the test instead of failing
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_oldLimit;
    // The limit is lifted before the old signal handler returns, so a write in between cannot meet
    // both the limit and a deadly signal.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_oldHandler);
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return f.write(contents) == contents.size();
}

// A file that cannot be opened and an empty file both give an empty array.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
UrlCatcher::UrlCatcher(const QStringList &schemes)
    : m_schemes(schemes)
{
    for (const QString &scheme : schemes) {
        // The slot is called by its name, so renaming open() means changing this string as well.
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
}

UrlCatcher::~UrlCatcher()
{
    for (const QString &scheme : qAsConst(m_schemes)) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void UrlCatcher::open(const QUrl &url)
{
    urls.append(url);
}
} // namespace ZVelmTest

// Shared set-up for every ZVelm test executable.
#ifndef ZVELMTEST_H
#define ZVELMTEST_H

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtTest/QtTest>

namespace ZVelmTest
{
/// Points HOME and every XDG directory at a fresh temporary tree, forces the
/// offscreen platform and a UTF-8 C locale. Runs before the application object exists.
void setupEnvironment();

/// Root of the temporary tree made by setupEnvironment().
QString sandboxRoot();

/// Makes unexpected warnings and critical messages of "zf.velm" fail the running test;
/// expected ones are declared with QTest::ignoreMessage.
void installStrictMessageHandler();

/// Runs the tests the way QTest::qExec does, with the strict handler in place.
int exec(QObject *testObject, int argc, char **argv);

/// Makes every file write of this process beyond @p bytes fail, as on a full disk, while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    unsigned long m_oldLimit;
    void (*m_oldHandler)(int);
};

/// Receives what the code under test hands to the desktop's URL handler for @p schemes, while it lives;
/// the handlers go with it, so a test that fails half-way leaves none pointing at a dead object.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(const QStringList &schemes);
    ~UrlCatcher() override;

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url);

private:
    QStringList m_schemes;
};

/// Writes a file, creating its directories; returns false on any failure.
bool writeFile(const QString &path, const QByteArray &contents);
QByteArray readFile(const QString &path);
} // namespace ZVelmTest

#define ZVELM_TEST_MAIN(TestObject)                                                                                    \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        ZVelmTest::setupEnvironment();                                                                                 \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        return ZVelmTest::exec(&tc, argc, argv);                                                                       \
    }

#endif

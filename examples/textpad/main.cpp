// TextPad: a small multi-document editor showing what a ZVelm window does.
//
//   textpad [files...]                 opens the files in tabs
//   textpad --screenshot out.png [..]  opens two documents, saves a picture of the window, quits
//   textpad --dump-gui [files...]      prints the menus and toolbars as text, quits
#include "screenshots.h"
#include "testhooks.h"
#include "textpadwindow.h"

#include <zaboutdata.h>
#include <zlocalizedstring.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStandardPaths>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace
{
// Sample documents for the screenshot when none are given: one of each kind.
QStringList writeSamples(const QString &dir)
{
    // Both files are flushed and closed when a and b go out of scope, so they are complete by the
    // time main() opens them.
    const QString notes = dir + QStringLiteral("/notes.txt");
    const QString readme = dir + QStringLiteral("/README.md");
    QFile a(notes);
    if (a.open(QIODevice::WriteOnly)) {
        a.write("Shopping list\n\n- bread\n- cheese\n- apples\n\nCall the plumber on Monday.\n");
    }
    QFile b(readme);
    if (b.open(QIODevice::WriteOnly)) {
        b.write("# TextPad\n\nA *small* editor built on **ZVelm**.\n\n"
                "- menus and toolbars come from GUI description documents\n"
                "- each tab brings its own client\n\n"
                "| Kind | Component |\n|---|---|\n| .txt | Text Editor |\n| .md | Markdown Preview |\n");
    }
    // The order decides which sample is opened first. Both paths are returned even if a file could
    // not be opened for writing.
    return {readme, notes};
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("textpad"));
    QApplication::setApplicationDisplayName(QStringLiteral("TextPad"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    ZLocalizedString::setApplicationDomain("textpad");
    // our catalogs: the build tree's while we run from there, else beside the installed program
    const QString buildDir = QStringLiteral(TEXTPAD_BUILD_DIR);
    // applicationDirPath() needs the QApplication object, so this cannot move above its
    // construction.
    const QString programDir = QCoreApplication::applicationDirPath();
    // With a build directory of /b, a program in /b/bin uses /b/locale, while one in /usr/bin
    // looks in ../TEXTPAD_LOCALEDIR from there. The added slash keeps a sibling such as /b-old
    // from passing as the build tree.
    ZLocalizedString::addDomainLocaleDir("textpad",
        programDir.startsWith(buildDir + QLatin1Char('/'))
            ? buildDir + QStringLiteral("/locale")
            : QDir(programDir).absoluteFilePath(QStringLiteral("../" TEXTPAD_LOCALEDIR)));
    // outside a desktop session there is no icon theme; use an installed one when there is
    if (!QIcon::hasThemeIcon(QStringLiteral("document-new"))) {
        // The current search paths stay in front; the "icons" directories found under the system's
        // data locations are appended to them.
        QStringList paths = QIcon::themeSearchPaths();
        paths += QStandardPaths::locateAll(
            QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory);
        QIcon::setThemeSearchPaths(paths);
        // The first theme that has the icon wins. If none has it, the last name tried stays set
        // and the loop simply ends.
        for (const char *theme : {"Tango", "Adwaita", "breeze"}) {
            QIcon::setThemeName(QString::fromLatin1(theme));
            if (QIcon::hasThemeIcon(QStringLiteral("document-new"))) {
                break;
            }
        }
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A small multi-document text editor."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the window to <png> and quit."), QStringLiteral("png"));
    const QCommandLineOption dumpOption(
        QStringLiteral("dump-gui"), QStringLiteral("Print the menus and toolbars as text and quit."));
    const QCommandLineOption tabOption(QStringLiteral("tab"),
        QStringLiteral("Make tab <index> (from 0) current before --dump-gui or --screenshot."),
        QStringLiteral("index"));
    const QCommandLineOption screenshotsOption(QStringLiteral("screenshots"),
        QStringLiteral("Save pictures of the window and its main dialogs into <dir> and quit."), QStringLiteral("dir"));
    parser.addOption(screenshotOption);
    parser.addOption(screenshotsOption);
    parser.addOption(dumpOption);
    parser.addOption(tabOption);
    parser.addPositionalArgument(
        QStringLiteral("files"), QStringLiteral("Files to open."), QStringLiteral("[files...]"));
    // Exits the process itself for --help, --version and unknown options, so nothing below runs in
    // those cases.
    parser.process(app);

    QStringList files = parser.positionalArguments();
    // Declared at function level because the directory is removed with this object: the samples
    // must exist while the window has them open.
    std::unique_ptr<QTemporaryDir> samples;
    // Samples stand in for missing arguments in the two picture modes alone; --dump-gui without
    // files passes none to the window.
    if (files.isEmpty() && (parser.isSet(screenshotOption) || parser.isSet(screenshotsOption))) {
        samples = std::make_unique<QTemporaryDir>();
        files = writeSamples(samples->path());
    }

    // what the Help menu's about and bug-report entries show
    ZAboutData about(QStringLiteral("textpad"), QStringLiteral("TextPad"), QStringLiteral("1.0"),
        zi18nc("@info", "A small multi-document text editor.").toString(), ZAboutLicense::LGPL_V2_1,
        QStringLiteral("© 2026 The ZVelm developers"), QString(), QStringLiteral("https://zvelm.org/textpad"),
        QStringLiteral("https://bugs.zvelm.org/enter_bug.cgi?product=textpad"));
    about.addAuthor(QStringLiteral("The ZVelm developers"), zi18nc("@info:credit", "Development").toString(), QString(),
        QStringLiteral("https://zvelm.org"));
    ZAboutData::setApplicationData(about);

    // deleted on close, like every main window
    auto *window = new TextPadWindow;
    // Becomes 1 when a file fails to open, without stopping the others. With one good and one
    // missing file, --dump-gui prints the window holding the good one and exits with 1.
    int status = 0;
    for (const QString &file : qAsConst(files)) {
        QString error;
        if (!window->openFile(file, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            status = 1;
        }
    }
    // Runs after the loop so that the index can refer to any of the opened files. Text that is no
    // number converts to 0, the first tab, and QTabWidget ignores an index out of range.
    if (parser.isSet(tabOption)) {
        window->tabWidget()->setCurrentIndex(parser.value(tabOption).toInt());
    }

    // The modes are tested in a fixed order: --dump-gui wins over --screenshots, which wins over
    // --screenshot.
    if (parser.isSet(dumpOption)) {
        std::fputs(window->dumpGui().toUtf8().constData(), stdout);
        // The window was never shown, so no close will delete it. It has to go before app does,
        // because widgets may not outlive the QApplication.
        delete window;
        return status;
    }

    if (parser.isSet(screenshotsOption)) {
        window->resize(960, 640);
        window->show();
        // Only schedules the first step on a timer; the pictures are taken inside app.exec(), and
        // the callback ends that loop after the last one.
        saveScreenshots(window, parser.value(screenshotsOption), [&app] { app.quit(); });
        return app.exec();
    }

    if (parser.isSet(screenshotOption)) {
        const QString target = parser.value(screenshotOption);
        window->resize(960, 640);
        window->show();
        // one turn of the event loop lays the window out before it is painted
        QTimer::singleShot(0, window, [window, target, &status] {
            // The format is given explicitly, so the picture is a PNG whatever suffix the target
            // has. Writing to status by reference works because main() is still waiting in
            // app.exec().
            const QPixmap shot = window->grab();
            if (shot.isNull() || !shot.save(target, "PNG")) {
                std::fprintf(stderr, "cannot save the screenshot to %s\n", qPrintable(target));
                status = 1;
            }
            // Closing the last visible window makes QApplication leave its event loop, which lets
            // app.exec() below return.
            window->close();
        });
        const int loop = app.exec();
        // A file that failed to open or a picture that failed to save takes precedence over the
        // event loop's own result.
        return status ? status : loop;
    }

    // The hooks queue their first trace on a zero timer. It runs once app.exec() starts, after the
    // window has been shown.
    if (qEnvironmentVariableIsSet("TEXTPAD_TRACE")) {
        installTestHooks(window, qEnvironmentVariable("TEXTPAD_TRACE"));
    }
    window->show();
    return app.exec();
}

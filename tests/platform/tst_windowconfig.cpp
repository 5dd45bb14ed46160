// Window geometry and the session configuration.
#include "zvelmtest.h"

#include <zconfig.h>
#include <zconfiggroup.h>
#include <zconfiggui.h>
#include <zwindowconfig.h>

#include <QStandardPaths>
#include <QWindow>

// Saves window geometry to configuration groups and restores it into other windows, then checks
// how the session configuration is named, kept and replaced. The geometry slots each use a
// configuration name of their own, so they do not affect one another. sessionConfig() works on
// process-wide state and needs to find no session set when it starts.
class WindowConfigTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizeAndPosition()
    {
        ZConfig config(QStringLiteral("windowrc"), ZConfig::SimpleConfig);
        ZConfigGroup group = config.group("MainWindow");
        {
            // Nothing has been saved to the group yet, so both restore calls must leave the
            // window's size and position as they are.
            QWindow untouched;
            untouched.resize(123, 45);
            untouched.setPosition(7, 8);
            ZWindowConfig::restoreWindowSize(&untouched, group);
            ZWindowConfig::restoreWindowPosition(&untouched, group);
            QCOMPARE(untouched.size(), QSize(123, 45));
            QCOMPARE(untouched.position(), QPoint(7, 8));
        }
        {
            QWindow window;
            window.resize(640, 480);
            window.setPosition(30, 40);
            ZWindowConfig::saveWindowSize(&window, group);
            ZWindowConfig::saveWindowPosition(&window, group);
        }
        // Writes the entries to disk, so that the second ZConfig object below can read them from
        // the file.
        QVERIFY(config.sync());
        ZConfig reread(QStringLiteral("windowrc"), ZConfig::SimpleConfig);
        const ZConfigGroup stored = reread.group("MainWindow");
        QWindow window;
        // Starts with a size unlike the saved 640 by 480, so the comparison can only pass if the
        // restore took effect.
        window.resize(100, 100);
        ZWindowConfig::restoreWindowSize(&window, stored);
        ZWindowConfig::restoreWindowPosition(&window, stored);
        QCOMPARE(window.size(), QSize(640, 480));
        QCOMPARE(window.position(), QPoint(30, 40));
        QVERIFY(!(window.windowStates() & Qt::WindowMaximized));
    }

    // a maximized window keeps its normal size and comes back maximized
    void maximized()
    {
        ZConfig config(QStringLiteral("maximizedrc"), ZConfig::SimpleConfig);
        ZConfigGroup group = config.group("MainWindow");
        QWindow window;
        window.resize(500, 400);
        ZWindowConfig::saveWindowSize(&window, group);
        window.setWindowStates(Qt::WindowMaximized);
        // Stands for the size a window has while maximized. The second save must record the
        // maximized state but leave the 500 by 400 of the first save in place, as the restored
        // window shows.
        window.resize(900, 700);
        ZWindowConfig::saveWindowSize(&window, group);
        QWindow restored;
        ZWindowConfig::restoreWindowSize(&restored, group);
        QCOMPARE(restored.size(), QSize(500, 400));
        QVERIFY(restored.windowStates() & Qt::WindowMaximized);
    }

    // a default without screen resolution applies on every screen
    void plainDefault()
    {
        // The file goes into the sandbox's system configuration directory, not the user's, so its
        // values act as defaults. Its Width and Height keys name no screen size.
        QVERIFY(ZVelmTest::writeFile(ZVelmTest::sandboxRoot() + QStringLiteral("/etc/xdg/defaultwindowrc"),
            "[MainWindow]\nWidth=320\nHeight=240\n"));
        ZConfig config(QStringLiteral("defaultwindowrc"));
        QWindow window;
        ZWindowConfig::restoreWindowSize(&window, config.group("MainWindow"));
        QCOMPARE(window.size(), QSize(320, 240));
    }

    void sessionConfig()
    {
        // Has to run before the first setSessionConfig() call in the process, as it expects no
        // session configuration and a null pointer.
        QVERIFY(!ZConfigGui::hasSessionConfig());
        QCOMPARE(ZConfigGui::sessionConfig(), static_cast<ZConfig *>(nullptr));
        // The slashes in the id become underscores: "10a/../b" turns into "10a_.._b", and the key
        // follows after another underscore. The dots remain but no longer form a path step.
        ZConfigGui::setSessionConfig(QStringLiteral("10a/../b"), QStringLiteral("key1"));
        ZConfig *config = ZConfigGui::sessionConfig();
        QVERIFY(config);
        QVERIFY(ZConfigGui::hasSessionConfig());
        // the id cannot lead out of the session folder
        const QString expected
            = QStringLiteral("session/") + QCoreApplication::applicationName() + QStringLiteral("_10a_.._b_key1");
        QCOMPARE(config->name(), expected);
        QCOMPARE(ZConfigGui::sessionConfigName(), expected);
        config->group("Window 1").writeEntry("State", QByteArray("abc"));
        QVERIFY(config->sync());
        const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
            + config->name();
        QVERIFY(ZVelmTest::readFile(path).contains("State=abc"));
        // The same id and key must keep the existing object, so the pointer taken above is still
        // the current one.
        ZConfigGui::setSessionConfig(QStringLiteral("10a/../b"), QStringLiteral("key1"));
        QCOMPARE(ZConfigGui::sessionConfig(), config);
        // A different id and key switch to another configuration. From here on the test asks
        // sessionConfig() again and no longer uses the old pointer. The missing "Window 1" group
        // shows that nothing was carried over from the first session.
        ZConfigGui::setSessionConfig(QStringLiteral("other"), QStringLiteral("key2"));
        QVERIFY(ZConfigGui::sessionConfig()->name().endsWith(QStringLiteral("_other_key2")));
        QVERIFY(!ZConfigGui::sessionConfig()->group("Window 1").exists());
    }
};

ZVELM_TEST_MAIN(WindowConfigTest)
#include "tst_windowconfig.moc"

// Session save, commit and restore of main windows through the session
// manager's own code paths, with a real session configuration file.
#include "zvelmtest.h"

#include "zmwsessionmanager_p.h"

#include <zconfig.h>
#include <zconfiggroup.h>
#include <zconfiggui.h>
#include <zmainwindow.h>
#include <zsharedconfig.h>
#include <ztoolbar.h>

#include <QPointer>

#include <QStatusBar>
#include <algorithm>

namespace
{
// Saves a session with real windows, reads the resulting file as another process would, and
// restores new windows from it. DocumentWindow supplies the application's side: it stores one
// document name per window and one global marker, and counts how often it is asked to save, read
// or close. The tests call ZMWSessionManager directly, then inspect the file, the counters and the
// restored windows. Windows are numbered from 1 in the session, so cleanup() must leave none
// behind for the next test.
class DocumentWindow : public ZMainWindow
{
    Q_OBJECT
public:
    QString document;
    // The answer of queryClose(), switched by a test to play a user who cancels.
    bool refuseClose = false;
    // Counted before the answer is given, so a refusal counts as well. Zero means the window was
    // passed over.
    int closeAsked = 0;
    int globalSaves = 0;
    int globalReads = 0;

protected:
    bool queryClose() override
    {
        ++closeAsked;
        return !refuseClose;
    }
    // The group belongs to this window alone, so each window can use the same key. In the file
    // these are the groups "1", "2" and so on.
    void saveSessionProperties(ZConfigGroup &cg) override { cg.writeEntry("Document", document); }
    void readSessionProperties(const ZConfigGroup &cg) override { document = cg.readEntry("Document", QString()); }
    void saveGlobalProperties(ZConfig *config) override
    {
        ++globalSaves;
        ZConfigGroup(config, "Global").writeEntry("Marker", "saved");
    }
    void readGlobalProperties(ZConfig *config) override
    {
        ++globalReads;
        // The marker must already have been written by saveGlobalProperties(), so this fails if
        // global data is read from the wrong place.
        QCOMPARE(ZConfigGroup(config, "Global").readEntry("Marker", QString()), QStringLiteral("saved"));
    }
};

// The tests ask for this path after saveSession() has run, so the name is that of the session just
// saved.
QString sessionFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + ZConfigGui::sessionConfigName();
}
} // namespace

class MainWindowSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Windows on the heap, including those a failed test left behind, are removed here, and
        // the check below makes sure that nothing else stays open.
        qDeleteAll(ZMainWindow::memberList());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void saveThreeWindowsAndRestore()
    {
        QList<DocumentWindow *> windows;
        for (int i = 1; i <= 3; ++i) {
            auto *window = new DocumentWindow;
            window->setObjectName(QStringLiteral("doc#%1").arg(i));
            window->document = QStringLiteral("/tmp/file%1.txt").arg(i);
            // Only the second window hides its status bar, and the sizes run from 310x210 to
            // 330x230, so a mix-up between windows would show after restoring.
            window->statusBar()->setHidden(i == 2);
            window->resize(300 + 10 * i, 200 + 10 * i);
            // Asking for the id creates the native window without showing it.
            window->winId();
            windows.append(window);
        }
        ZToolBar::setToolBarsLocked(false);

        const QStringList discard
            = ZMWSessionManager::self()->saveSession(QStringLiteral("id3"), QStringLiteral("key3"));
        // Global data is written once for the whole session, by the first window, and not once per
        // window.
        QCOMPARE(windows.first()->globalSaves, 1);
        QCOMPARE(windows.last()->globalSaves, 0);
        const QString path = sessionFilePath();
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // The discard command is the program and its argument as separate strings, and deletes
        // just this session's file.
        QCOMPARE(discard, (QStringList{QStringLiteral("rm"), path}));

        {
            // what another process will read
            ZConfig onDisk(path, ZConfig::SimpleConfig);
            QCOMPARE(ZConfigGroup(&onDisk, "Number").readEntry("NumberOfWindows", 0), 3);
            for (int i = 1; i <= 3; ++i) {
                const ZConfigGroup props(&onDisk, QStringLiteral("WindowProperties%1").arg(i));
                QCOMPARE(props.readEntry("ObjectName", QString()), QStringLiteral("doc#%1").arg(i));
                QCOMPARE(props.readEntry("ClassName", QString()), QStringLiteral("DocumentWindow"));
                QVERIFY(props.hasKey("State"));
                // Window 2 reads "Disabled"; for the other two the entry reads as empty.
                QCOMPARE(props.readEntry("StatusBar", QString()), i == 2 ? QStringLiteral("Disabled") : QString());
                QCOMPARE(ZConfigGroup(&onDisk, QString::number(i)).readEntry("Document", QString()),
                    QStringLiteral("/tmp/file%1.txt").arg(i));
            }
        }
        // The originals go first, so what the new windows show can come only from the saved
        // session.
        qDeleteAll(windows);

        // Numbers start at 1 and end at the number of saved windows: with three saved, 0 and 4 are
        // both refused.
        QVERIFY(!ZMainWindow::canBeRestored(0));
        QVERIFY(ZMainWindow::canBeRestored(1));
        QVERIFY(ZMainWindow::canBeRestored(3));
        QVERIFY(!ZMainWindow::canBeRestored(4));
        QCOMPARE(ZMainWindow::classNameOfToplevel(2), QStringLiteral("DocumentWindow"));
        QVERIFY(ZMainWindow::classNameOfToplevel(4).isEmpty());

        for (int n = 1; n <= 3; ++n) {
            auto *restored = new DocumentWindow;
            // Creates the status bar before restoring, so that the saved hidden state has a widget
            // to apply to.
            restored->statusBar();
            // With false as second argument the window is restored but stays hidden.
            QVERIFY(restored->restore(n, false));
            QVERIFY(!restored->isVisible());
            QCOMPARE(restored->objectName(), QStringLiteral("doc#%1").arg(n));
            QCOMPARE(restored->document, QStringLiteral("/tmp/file%1.txt").arg(n));
            QCOMPARE(restored->statusBar()->isHidden(), n == 2);
            QCOMPARE(restored->size(), QSize(300 + 10 * n, 200 + 10 * n));
            // As with saving, only the first window handles the global data.
            QCOMPARE(restored->globalReads, n == 1 ? 1 : 0);
            // restoring is not a change of the layout
            QVERIFY(!restored->settingsDirty());
        }
        auto *extra = new DocumentWindow;
        // A number past the end returns false and leaves the window hidden, even though showing is
        // the default.
        QVERIFY(!extra->restore(4));
        QVERIFY(!extra->isVisible());
    }

    void restoreShows()
    {
        auto *window = new DocumentWindow;
        window->document = QStringLiteral("shown");
        ZMWSessionManager::self()->saveSession(QStringLiteral("idshow"), QStringLiteral("key"));
        delete window;
        auto *restored = new DocumentWindow;
        QVERIFY(restored->restore(1));
        QVERIFY(restored->isVisible());
        QCOMPARE(restored->document, QStringLiteral("shown"));
    }

    void emptySession()
    {
        ZMWSessionManager::self()->saveSession(QStringLiteral("idempty"), QStringLiteral("keyempty"));
        ZConfig onDisk(sessionFilePath(), ZConfig::SimpleConfig);
        const ZConfigGroup number(&onDisk, "Number");
        QVERIFY(number.hasKey("NumberOfWindows"));
        // The fallback of -1 tells a stored zero from a missing entry.
        QCOMPARE(number.readEntry("NumberOfWindows", -1), 0);
        QVERIFY(!ZMainWindow::canBeRestored(1));
        QVERIFY(ZMainWindow::classNameOfToplevel(1).isEmpty());
    }

    void sessionSaveForcesWindowSize()
    {
        auto *window = new DocumentWindow;
        // The second argument turns off saving of the window size for this window, the setting the
        // session save has to override for its own purpose.
        window->setAutoSaveSettings(QStringLiteral("MainWindow"), false);
        window->resize(333, 222);
        window->winId();
        ZMWSessionManager::self()->saveSession(QStringLiteral("idsize"), QStringLiteral("key"));
        ZConfig onDisk(sessionFilePath(), ZConfig::SimpleConfig);
        const ZConfigGroup props(&onDisk, "WindowProperties1");
        const QStringList keys = props.keyList();
        // Only the start of the key is compared, so a key with more text after "Width" is accepted
        // too.
        QVERIFY2(std::any_of(
                     keys.begin(), keys.end(), [](const QString &k) { return k.startsWith(QLatin1String("Width")); }),
            qPrintable(keys.join(QLatin1Char(','))));
        window->resetAutoSaveSettings();
        // the window's own choice is back afterwards
        ZConfigGroup cg(ZSharedConfig::openConfig(), "Elsewhere");
        // Saved to an unrelated group after the session: no width may appear there, or the forced
        // size saving would have outlived the session save.
        window->saveMainWindowSettings(cg);
        const QStringList ownKeys = cg.keyList();
        QVERIFY2(std::none_of(ownKeys.begin(), ownKeys.end(),
                     [](const QString &k) { return k.startsWith(QLatin1String("Width")); }),
            qPrintable(ownKeys.join(QLatin1Char(','))));
    }

    void commitAsksShownWindowsUntilOneRefuses()
    {
        auto *first = new DocumentWindow;
        auto *refusing = new DocumentWindow;
        auto *hidden = new DocumentWindow;
        auto *last = new DocumentWindow;
        refusing->refuseClose = true;
        first->show();
        refusing->show();
        last->show();

        // The round stops at the second window: first and refusing are asked once, last not at
        // all. The hidden window is skipped in any case.
        QVERIFY(!ZMWSessionManager::self()->commitWindows());
        QCOMPARE(first->closeAsked, 1);
        QCOMPARE(refusing->closeAsked, 1);
        QCOMPARE(hidden->closeAsked, 0);
        QCOMPARE(last->closeAsked, 0);

        refusing->refuseClose = false;
        QVERIFY(ZMWSessionManager::self()->commitWindows());
        // The count of 1 comes from the second round alone, since the first never got this far.
        QCOMPARE(last->closeAsked, 1);
        QCOMPARE(hidden->closeAsked, 0);
    }
};

ZVELM_TEST_MAIN(MainWindowSessionTest)
#include "tst_mainwindowsession.moc"

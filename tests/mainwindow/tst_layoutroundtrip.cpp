// A rearranged window comes back the same in the next process.
#include "zvelmtest.h"

#include <QProcess>

namespace
{
// Runs the layout application in separate processes and compares what they print, so the only link
// between the runs is what the first one saved. An empty string stands for any failure, whether a
// timeout, a crash or a nonzero exit code, and the reason goes to the log.
QString runLayoutApp(const QString &mode)
{
    QProcess app;
    app.setProgram(QStringLiteral(ZVELM_LAYOUTAPP));
    app.setArguments({mode});
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.start();
    if (!app.waitForFinished(30000)) {
        app.kill();
        // After the kill the process still has to be waited for, so that it has ended before the
        // QProcess object is destroyed.
        app.waitForFinished();
        qWarning("layout application did not finish");
        return QString();
    }
    if (app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0) {
        qWarning("layout application failed: %s", app.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(app.readAllStandardOutput());
}
} // namespace

class LayoutRoundTripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameLayoutInNextProcess()
    {
        const QString changed = runLayoutApp(QStringLiteral("change"));
        QVERIFY(!changed.isEmpty());
        // the first run really changed things, so equality below means something
        QVERIFY2(changed.contains(QLatin1String("window 640x480")), qPrintable(changed));
        // Areas are printed as Qt's enum values: 1 is left and 4 is top for toolbars, and 2 is
        // right for the dock.
        QVERIFY2(changed.contains(QLatin1String("toolbar extra area=1 ")), qPrintable(changed));
        QVERIFY2(changed.contains(QLatin1String("toolbar tools area=4 hidden=1")), qPrintable(changed));
        QVERIFY2(changed.contains(QLatin1String("toolbar mainToolBar area=4 hidden=0 icon=32 style=3")),
            qPrintable(changed));
        QVERIFY2(changed.contains(QLatin1String("statusbar hidden=1")), qPrintable(changed));
        QVERIFY2(changed.contains(QLatin1String("dock area=2")), qPrintable(changed));

        const QString config
            = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/layoutapprc");
        // Shows that the layout was saved to disk before the second process starts.
        QVERIFY2(QFile::exists(config), qPrintable(config));

        const QString restored = runLayoutApp(QStringLiteral("report"));
        QCOMPARE(restored, changed);

        // and it stays so: a run that changes nothing writes nothing different
        QCOMPARE(runLayoutApp(QStringLiteral("report")), changed);
    }
};

ZVELM_TEST_MAIN(LayoutRoundTripTest)
#include "tst_layoutroundtrip.moc"

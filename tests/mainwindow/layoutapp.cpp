// A small application for the layout round trip: "change" rearranges its
// window and quits, "report" only starts and quits. Both print the layout
// they end with, one line per item, so two runs can be compared.
#include <zmainwindow.h>
#include <ztoolbar.h>

#include <QApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace
{
// Builds a window with three toolbars and a dock, lets the saved settings act on it, and writes
// the resulting layout to standard output as plain text. main() sets up the widgets first, then
// turns on auto-saving and shows the window; the optional rearrangement, the report and the
// closing follow from timers once the event loop runs. Toolbars are reported by object name, with
// enums as plain integers, so equal layouts give equal text.
QString layoutOf(ZMainWindow *window, QDockWidget *dock)
{
    QString text;
    QTextStream out(&text);
    out << "window " << window->width() << 'x' << window->height() << '\n';
    out << "statusbar hidden=" << window->statusBar()->isHidden() << '\n';
    out << "locked=" << ZToolBar::toolBarsLocked() << '\n';
    out << "dock area=" << int(window->dockWidgetArea(dock)) << '\n';
    const QList<ZToolBar *> toolbars = window->toolBars();
    for (ZToolBar *toolbar : toolbars) {
        out << "toolbar " << toolbar->objectName() << " area=" << int(window->toolBarArea(toolbar))
            << " hidden=" << toolbar->isHidden() << " icon=" << toolbar->iconSize().width()
            << " style=" << int(toolbar->toolButtonStyle()) << " break=" << window->toolBarBreak(toolbar) << '\n';
    }
    return text;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("layoutapp"));
    // Anything but "change", including no argument at all, leaves the layout alone.
    const bool change = argc > 1 && qstrcmp(argv[1], "change") == 0;

    auto *window = new ZMainWindow;
    window->setCaption(QStringLiteral("Layout"));
    window->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"));
    window->statusBar()->showMessage(QStringLiteral("ready"));
    window->setCentralWidget(new QWidget);
    const QStringList names{QStringLiteral("mainToolBar"), QStringLiteral("extra"), QStringLiteral("tools")};
    for (const QString &name : names) {
        ZToolBar *toolbar = window->toolBar(name);
        toolbar->addAction(name + QStringLiteral(" one"));
        toolbar->addSeparator();
        toolbar->addAction(name + QStringLiteral(" two"));
    }
    auto *dock = new QDockWidget(QStringLiteral("Dock"), window);
    // QMainWindow identifies docks and toolbars by object name when it saves and restores its
    // state, so the name must be the same in each run.
    dock->setObjectName(QStringLiteral("dock"));
    dock->setWidget(new QWidget);
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    // Comes after the toolbars and the dock are in place, since a saved layout can only be applied
    // to items that exist.
    window->setAutoSaveSettings();
    window->show();

    QTimer::singleShot(50, window, [=] {
        if (change) {
            ZToolBar::setToolBarsLocked(false);
            window->addToolBar(Qt::LeftToolBarArea, window->toolBar(QStringLiteral("extra")));
            // The break goes in before "tools" is added to the top area, so that toolbar starts a
            // new row.
            window->addToolBarBreak(Qt::TopToolBarArea);
            window->addToolBar(Qt::TopToolBarArea, window->toolBar(QStringLiteral("tools")));
            window->toolBar(QStringLiteral("tools"))->hide();
            window->toolBar()->setIconDimensions(32);
            window->toolBar()->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            window->toolBar(QStringLiteral("extra"))->setToolButtonStyle(Qt::ToolButtonIconOnly);
            window->addDockWidget(Qt::RightDockWidgetArea, dock);
            window->statusBar()->hide();
            window->resize(640, 480);
        }
        // the window's own timers run meanwhile, as they would for a user
        QTimer::singleShot(100, window, [=] {
            const QByteArray layout = layoutOf(window, dock).toUtf8();
            std::fwrite(layout.constData(), 1, layout.size(), stdout);
            std::fflush(stdout);
            // Closing the last window ends exec(), so the output is written and flushed before
            // this.
            window->close();
        });
    });
    return app.exec();
}

// What composing a window costs, next to building or swapping the very same widgets with
// plain Qt calls: swapping a 50-action component in a medium and a large window, and adding
// and removing the whole application client. Prints the ratios at the end.
#include <zactioncollection.h>
#include <zmainwindow.h>
#include <ztoolbar.h>
#include <zvelmbuilder.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QToolBar>

#include <cstdio>
#include <memory>

namespace
{
// One window size to measure. The benchmarks take an index into s_shapes as their argument, and
// main() looks the results up under the same index.
struct Shape
{
    const char *name;
    int menus;
    // The two submenus take 10 of these, and the toolbars reuse the first 20 direct actions of
    // menus 0 to 2, so a shape needs at least 30 here. It also needs at least five menus, one for
    // each menu of a component.
    int actionsPerMenu; // including the submenus' actions
};
// 15 x 40 = 600 actions and 40 x 250 = 10,000. A new entry also needs its own Arg() at the
// registrations and its own lookups in main().
constexpr Shape s_shapes[] = {{"medium", 15, 40}, {"large", 40, 250}};
constexpr int s_subMenus = 2;
constexpr int s_subMenuActions = 5;
constexpr int s_toolBars = 3;
constexpr int s_toolBarButtons = 20;
constexpr int s_componentMenus = 5;
constexpr int s_componentMenuActions = 9; // 5 x 9 in menus + 5 in the main toolbar = 50
constexpr int s_componentToolBarButtons = 5;

// The name links the generated XML, the action collection and the plain-Qt side, which builds the
// same name again to fetch the action. All of them have to go through this function.
QString actionName(int menu, int item)
{
    return QStringLiteral("m%1_a%2").arg(menu).arg(item);
}
QString subActionName(int menu, int sub, int item)
{
    return QStringLiteral("m%1_s%2_a%3").arg(menu).arg(sub).arg(item);
}
// Actions left directly in a menu once the submenus have theirs: 40 - 2 * 5 = 30 in the medium
// shape, 250 - 10 = 240 in the large one. makeApplication() and plugPlain() both halve this value,
// which is how they agree on the insertion point.
int directActions(const Shape &shape)
{
    return shape.actionsPerMenu - s_subMenus * s_subMenuActions;
}

// A client made entirely in memory: the caller passes the action names and a document that refers
// to them.
class GeneratedClient : public ZVelmClient
{
public:
    GeneratedClient(const QStringList &actionNames, const QString &xml)
    {
        for (const QString &name : actionNames) {
            // The collection is the parent of the action, so the action lives as long as the
            // client does. Menus and toolbars only show it, which lets the plain-Qt side borrow
            // the same actions.
            actionCollection()->addAction(name, new QAction(name, actionCollection()));
        }
        setXML(xml, false);
    }
};

// The application: menus with a merge point half-way, two submenus at the end; toolbars.
std::unique_ptr<GeneratedClient> makeApplication(const Shape &shape)
{
    QStringList names;
    QString xml = QStringLiteral("<gui name=\"app\" version=\"1\"><MenuBar>");
    const int direct = directActions(shape);
    for (int m = 0; m < shape.menus; ++m) {
        xml += QStringLiteral("<Menu name=\"menu%1\"><text>Menu %1</text>").arg(m);
        for (int i = 0; i < direct; ++i) {
            // The merge point goes in front of action direct / 2. In the medium shape actions 0 to
            // 14 come before it and action 15 follows.
            if (i == direct / 2) {
                xml += QStringLiteral("<Merge/>");
            }
            // The XML below reads the name back from the list, so the document and the registered
            // actions cannot drift apart.
            names << actionName(m, i);
            xml += QStringLiteral("<Action name=\"%1\"/>").arg(names.last());
        }
        for (int s = 0; s < s_subMenus; ++s) {
            xml += QStringLiteral("<Menu name=\"menu%1_sub%2\"><text>Sub %2</text>").arg(m).arg(s);
            for (int i = 0; i < s_subMenuActions; ++i) {
                names << subActionName(m, s, i);
                xml += QStringLiteral("<Action name=\"%1\"/>").arg(names.last());
            }
            xml += QStringLiteral("</Menu>");
        }
        xml += QStringLiteral("</Menu>");
    }
    xml += QStringLiteral("</MenuBar>");
    for (int t = 0; t < s_toolBars; ++t) {
        // Toolbar 0 gets the name that component documents use for their own toolbar; the others
        // become toolBar1 and toolBar2.
        xml += QStringLiteral("<ToolBar name=\"%1\">")
                   .arg(t == 0 ? QStringLiteral("mainToolBar") : QStringLiteral("toolBar%1").arg(t));
        for (int b = 0; b < s_toolBarButtons; ++b) {
            if (t == 0 && b == s_toolBarButtons / 2) {
                xml += QStringLiteral("<Merge/>");
            }
            // Button b of toolbar t is direct action b of menu t. That name is already in the
            // list, so it is not appended a second time.
            xml += QStringLiteral("<Action name=\"%1\"/>").arg(actionName(t, b));
        }
        xml += QStringLiteral("</ToolBar>");
    }
    xml += QStringLiteral("</gui>");
    return std::make_unique<GeneratedClient>(names, xml);
}

QString componentActionName(const QString &prefix, int menu, int item)
{
    return QStringLiteral("%1_m%2_a%3").arg(prefix).arg(menu).arg(item);
}

// Builds a document that reuses the names menu0 to menu4 and mainToolBar from the application, so
// that its entries have something to merge into. The prefix goes into the action names and keeps
// those of two components apart.
std::unique_ptr<GeneratedClient> makeComponent(const QString &prefix)
{
    QStringList names;
    QString xml = QStringLiteral("<gui name=\"%1\" version=\"1\"><MenuBar>").arg(prefix);
    for (int m = 0; m < s_componentMenus; ++m) {
        xml += QStringLiteral("<Menu name=\"menu%1\">").arg(m);
        for (int i = 0; i < s_componentMenuActions; ++i) {
            names << componentActionName(prefix, m, i);
            xml += QStringLiteral("<Action name=\"%1\"/>").arg(names.last());
        }
        xml += QStringLiteral("</Menu>");
    }
    xml += QStringLiteral("</MenuBar><ToolBar name=\"mainToolBar\">");
    for (int b = 0; b < s_componentToolBarButtons; ++b) {
        // 99 takes the place of a menu number. It lies outside 0 to 4, so compA_m99_a0 cannot
        // clash with a menu action. plugPlain() and unplugPlain() use the same number.
        names << componentActionName(prefix, 99, b);
        xml += QStringLiteral("<Action name=\"%1\"/>").arg(names.last());
    }
    xml += QStringLiteral("</ToolBar></gui>");
    return std::make_unique<GeneratedClient>(names, xml);
}

// ---- the same widgets with plain Qt ----

struct PlainWindow
{
    std::unique_ptr<QMainWindow> window;
    // Top-level menus in menu order, because the component's menus are found by index. Submenus
    // are not listed; tearDownPlain() finds them through the window.
    QList<QMenu *> menus;
    QList<QToolBar *> toolBars;
};

// Builds what the application client builds, from the application's own actions.
void buildPlain(PlainWindow &w, const Shape &shape, GeneratedClient &app)
{
    ZActionCollection *collection = app.actionCollection();
    QMenuBar *bar = w.window->menuBar();
    const int direct = directActions(shape);
    for (int m = 0; m < shape.menus; ++m) {
        auto *menu = new QMenu(w.window.get());
        menu->setObjectName(QStringLiteral("menu%1").arg(m));
        menu->menuAction()->setText(QStringLiteral("Menu %1").arg(m));
        bar->addAction(menu->menuAction());
        for (int i = 0; i < direct; ++i) {
            menu->addAction(collection->action(actionName(m, i)));
        }
        for (int s = 0; s < s_subMenus; ++s) {
            // The parent is the window and not the menu above it, so deleting that menu leaves the
            // submenu for tearDownPlain() to collect.
            auto *sub = new QMenu(w.window.get());
            sub->menuAction()->setText(QStringLiteral("Sub %1").arg(s));
            menu->addAction(sub->menuAction());
            for (int i = 0; i < s_subMenuActions; ++i) {
                sub->addAction(collection->action(subActionName(m, s, i)));
            }
        }
        w.menus << menu;
    }
    for (int t = 0; t < s_toolBars; ++t) {
        auto *toolBar = new QToolBar(w.window.get());
        w.window->addToolBar(toolBar);
        for (int b = 0; b < s_toolBarButtons; ++b) {
            toolBar->addAction(collection->action(actionName(t, b)));
        }
        w.toolBars << toolBar;
    }
}

// Empties the window but keeps it, so that buildPlain() can fill it again. The actions survive, as
// they belong to the client's collection.
void tearDownPlain(PlainWindow &w)
{
    qDeleteAll(w.menus); // submenus are children of the window: delete them too
    // This search has to follow the deletion of the top-level menus. They are direct children of
    // the window too, and would otherwise be found and deleted twice.
    const auto subMenus = w.window->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(subMenus);
    qDeleteAll(w.toolBars);
    // buildPlain() appends to these lists, so pointers to deleted widgets left here would come
    // before the new ones.
    w.menus.clear();
    w.toolBars.clear();
}

// Puts a component's actions where the factory puts them: at each menu's half-way point.
void plugPlain(PlainWindow &w, const Shape &shape, GeneratedClient &component, const QString &prefix)
{
    ZActionCollection *collection = component.actionCollection();
    const int mid = directActions(shape) / 2;
    for (int m = 0; m < s_componentMenus; ++m) {
        QMenu *menu = w.menus.at(m);
        // Fetched once, before inserting: each new action goes in front of this same one, which
        // keeps them in order. The index is that of the application's own action only while no
        // component is plugged in, so a swap unplugs first.
        QAction *before = menu->actions().at(mid);
        for (int i = 0; i < s_componentMenuActions; ++i) {
            menu->insertAction(before, collection->action(componentActionName(prefix, m, i)));
        }
    }
    QToolBar *main = w.toolBars.first();
    QAction *before = main->actions().at(s_toolBarButtons / 2);
    for (int b = 0; b < s_componentToolBarButtons; ++b) {
        main->insertAction(before, collection->action(componentActionName(prefix, 99, b)));
    }
}

// Only detaches the actions. They stay in the component's collection and can be plugged in again
// by a later iteration.
void unplugPlain(PlainWindow &w, GeneratedClient &component, const QString &prefix)
{
    ZActionCollection *collection = component.actionCollection();
    for (int m = 0; m < s_componentMenus; ++m) {
        for (int i = 0; i < s_componentMenuActions; ++i) {
            w.menus.at(m)->removeAction(collection->action(componentActionName(prefix, m, i)));
        }
    }
    for (int b = 0; b < s_componentToolBarButtons; ++b) {
        w.toolBars.first()->removeAction(collection->action(componentActionName(prefix, 99, b)));
    }
}

// ---- benchmarks ----

// Nothing runs an event loop here: posted events (layout requests, deferred deletions) are
// handed out inside every timed iteration, as the application's loop would do after a swap.
void settle()
{
    QCoreApplication::sendPostedEvents();
    // With no event loop running, the general call above leaves deferred deletions in the queue.
    // They have to be asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window, the clients and the first merge are made before the loop, so the timed part is one
// removal, one addition and the events that follow from them.
void BM_SwapComponent(benchmark::State &state)
{
    const Shape &shape = s_shapes[state.range(0)];
    ZMainWindow window;
    ZVelmBuilder builder(&window);
    ZVelmFactory factory(&builder);
    auto app = makeApplication(shape);
    auto first = makeComponent(QStringLiteral("compA"));
    auto second = makeComponent(QStringLiteral("compB"));
    factory.addClient(app.get());
    factory.addClient(first.get());
    GeneratedClient *in = first.get();
    GeneratedClient *out = second.get();
    for (auto _ : state) {
        factory.removeClient(in);
        factory.addClient(out);
        settle();
        // Afterwards "in" names the client inside the window again, so the next iteration and the
        // clean-up remove the right one after any number of iterations.
        std::swap(in, out);
    }
    // The clients are declared after the factory and are therefore destroyed before it, so they
    // are taken out while all of them still exist.
    factory.removeClient(in);
    factory.removeClient(app.get());
    state.SetLabel(shape.name);
}

void BM_SwapComponentPlainQt(benchmark::State &state)
{
    const Shape &shape = s_shapes[state.range(0)];
    PlainWindow w{std::make_unique<QMainWindow>(), {}, {}};
    auto app = makeApplication(shape);
    auto first = makeComponent(QStringLiteral("compA"));
    auto second = makeComponent(QStringLiteral("compB"));
    buildPlain(w, shape, *app);
    plugPlain(w, shape, *first, QStringLiteral("compA"));
    bool firstIn = true;
    for (auto _ : state) {
        unplugPlain(w, firstIn ? *first : *second, firstIn ? QStringLiteral("compA") : QStringLiteral("compB"));
        plugPlain(w, shape, firstIn ? *second : *first, firstIn ? QStringLiteral("compB") : QStringLiteral("compA"));
        settle();
        // Does the job of the pointer swap in BM_SwapComponent: it records which component is
        // plugged in now.
        firstIn = !firstIn;
    }
    tearDownPlain(w);
    state.SetLabel(shape.name);
}

// Each iteration merges the complete document into an empty window and takes it out again, so the
// figure covers both directions.
void BM_AddRemoveApplication(benchmark::State &state)
{
    const Shape &shape = s_shapes[state.range(0)];
    ZMainWindow window;
    ZVelmBuilder builder(&window);
    ZVelmFactory factory(&builder);
    auto app = makeApplication(shape);
    for (auto _ : state) {
        factory.addClient(app.get());
        factory.removeClient(app.get());
        settle();
    }
    state.SetLabel(shape.name);
    state.counters["actions"] = shape.menus * shape.actionsPerMenu;
}

void BM_AddRemoveApplicationPlainQt(benchmark::State &state)
{
    const Shape &shape = s_shapes[state.range(0)];
    PlainWindow w{std::make_unique<QMainWindow>(), {}, {}};
    auto app = makeApplication(shape);
    for (auto _ : state) {
        buildPlain(w, shape, *app);
        tearDownPlain(w);
        settle();
    }
    state.SetLabel(shape.name);
}

// The arguments are indexes into s_shapes. They become the "/0" and "/1" in the names that main()
// looks up.
BENCHMARK(BM_SwapComponent)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwapComponentPlainQt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddRemoveApplication)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddRemoveApplicationPlainQt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Remembers each run's time per iteration so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular) // plain text: the table is read in logs
    { }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Aggregate rows, such as a mean over repetitions, and failed runs are left out.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times[QString::fromStdString(run.benchmark_name())]
                    = run.GetAdjustedRealTime() * microseconds(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    QMap<QString, double> times; // microseconds per iteration

private:
    static double microseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond:
            return 1e6;
        case benchmark::kMillisecond:
            return 1e3;
        case benchmark::kMicrosecond:
            return 1;
        default:
            return 1e-3;
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when QApplication is constructed, so this has to come first.
    // No display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Yields -1 for a benchmark without a stored time, for example one left out by a filter on the
    // command line.
    auto time = [&reporter](const char *name) {
        const QString key = QString::fromLatin1(name);
        return reporter.times.contains(key) ? reporter.times.value(key) : -1.0;
    };
    const double swapMedium = time("BM_SwapComponent/0");
    const double swapLarge = time("BM_SwapComponent/1");
    const double plainMedium = time("BM_SwapComponentPlainQt/0");
    const double plainLarge = time("BM_SwapComponentPlainQt/1");
    const double buildMedium = time("BM_AddRemoveApplication/0");
    const double buildLarge = time("BM_AddRemoveApplication/1");
    const double buildPlainMedium = time("BM_AddRemoveApplicationPlainQt/0");
    const double buildPlainLarge = time("BM_AddRemoveApplicationPlainQt/1");
    const double mediumActions = s_shapes[0].menus * s_shapes[0].actionsPerMenu;
    const double largeActions = s_shapes[1].menus * s_shapes[1].actionsPerMenu;

    std::printf("\n%-52s %10s %8s\n", "ratio", "value", "target");
    auto row = [](const char *what, double value, const char *target) {
        std::printf("%-52s %10.2f %8s\n", what, value, target);
    };
    // The target column is only text for the reader. Nothing is compared with it, and the exit
    // code does not depend on it.
    row("swap / plain-Qt swap, medium window", swapMedium / plainMedium, "<= 3");
    row("swap / plain-Qt swap, large window", swapLarge / plainLarge, "<= 3");
    // The component has 50 actions in both windows, so a value near 1 means that the cost of a
    // swap does not grow with the window around it.
    row("swap large / swap medium", swapLarge / swapMedium, "<= 1.3");
    row("add+remove application / plain Qt, medium", buildMedium / buildPlainMedium, "-");
    row("add+remove application / plain Qt, large", buildLarge / buildPlainLarge, "-");
    // Dividing by the number of actions takes the size out. 6 ms for 600 actions and 100 ms for
    // 10,000 are both 10 us per action, which gives 1.00.
    row("add+remove per action, large / medium", (buildLarge / largeActions) / (buildMedium / mediumActions),
        "~1 (linear)");
    row("plain-Qt build per action, large / medium",
        (buildPlainLarge / largeActions) / (buildPlainMedium / mediumActions), "(reference)");
    return 0;
}

// createGUI of a generated application document against plain Qt building the
// same menus, toolbars and shortcuts, at about 600 and 10,000 actions.
//
// Besides the Google Benchmark figures the program prints a summary: the
// median times of both builds, their ratio, the cost per action, and the
// heap growth of a built window against the plain-Qt one.
#include <benchmark/benchmark.h>

#include <zactioncollection.h>
#include <zmessagebox_p.h>
#include <zvelmwindow.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <vector>

namespace
{
// documentFor() and buildPlain() both lay out their menus and toolbars from these constants, so a
// change here reaches both sides of the comparison.
const int actionsPerMenu = 50;
const int separatorEvery = 10;
const int toolBarCount = 2;
const int actionsPerToolBar = 15;
// Must not exceed the number of distinct sequences shortcutFor() can give, which is 503.
const int shortcutCount = 500;

QString actionName(int i)
{
    return QStringLiteral("bench_action_%1").arg(i);
}

// Distinct key sequences: modifier sets over letters and digits, leaving out the
// window's own Ctrl+Alt+I so that the ambiguity check finds nothing to report.
QKeySequence shortcutFor(int i)
{
    // Built on the first call and kept. 14 modifier sets times 36 keys give 504 sequences, less
    // the reserved one.
    static const QVector<QKeySequence> sequences = [] {
        const int modifiers[] = {int(Qt::CTRL),
                                 int(Qt::CTRL | Qt::SHIFT),
                                 int(Qt::CTRL | Qt::ALT),
                                 int(Qt::ALT | Qt::SHIFT),
                                 int(Qt::CTRL | Qt::ALT | Qt::SHIFT),
                                 int(Qt::META),
                                 int(Qt::META | Qt::SHIFT),
                                 int(Qt::META | Qt::CTRL),
                                 int(Qt::META | Qt::ALT),
                                 int(Qt::META | Qt::CTRL | Qt::SHIFT),
                                 int(Qt::META | Qt::ALT | Qt::SHIFT),
                                 int(Qt::META | Qt::CTRL | Qt::ALT),
                                 int(Qt::META | Qt::CTRL | Qt::ALT | Qt::SHIFT),
                                 int(Qt::ALT)};
        const QKeySequence reserved(Qt::CTRL | Qt::ALT | Qt::Key_I);
        QVector<QKeySequence> result;
        for (int modifier : modifiers) {
            for (int k = 0; k < 36; ++k) {
                const QKeySequence sequence(modifier | (k < 26 ? Qt::Key_A + k : Qt::Key_0 + (k - 26)));
                if (sequence != reserved) {
                    result.append(sequence);
                }
            }
        }
        return result;
    }();
    // From index 503 on the sequences would repeat. The callers stop at shortcutCount, so they get
    // distinct ones.
    return sequences.at(i % sequences.size());
}

// Rounds up, so that a last menu that is only partly filled is counted: 600 actions need 12 menus,
// 610 would need 13.
int menuCount(int actions)
{
    return (actions + actionsPerMenu - 1) / actionsPerMenu;
}

// Writes the document whose result buildPlain() repeats by hand. The loops, the separator rule and
// the toolbar indexes have to stay the same in both.
QByteArray documentFor(int actions)
{
    QString xml = QStringLiteral("<!DOCTYPE gui>\n<gui name=\"bench\" version=\"1\">\n<MenuBar>\n");
    for (int m = 0; m < menuCount(actions); ++m) {
        xml += QStringLiteral("<Menu name=\"bench_menu_%1\"><text>Menu %1</text>\n").arg(m);
        for (int i = m * actionsPerMenu; i < std::min(actions, (m + 1) * actionsPerMenu); ++i) {
            // A separator goes before every tenth action except the first of a menu, so a full
            // menu of 50 has four of them.
            if (i % separatorEvery == 0 && i % actionsPerMenu != 0) {
                xml += QStringLiteral("<Separator/>\n");
            }
            xml += QStringLiteral("<Action name=\"%1\"/>\n").arg(actionName(i));
        }
        xml += QStringLiteral("</Menu>\n");
    }
    xml += QStringLiteral("</MenuBar>\n");
    for (int t = 0; t < toolBarCount; ++t) {
        xml += QStringLiteral("<ToolBar name=\"bench_toolbar_%1\"><text>Toolbar %1</text>\n").arg(t);
        for (int i = 0; i < actionsPerToolBar; ++i) {
            // The toolbars show actions 0 to 14 and 15 to 29, which are in the menus as well. The
            // remainder keeps the index valid for a document with fewer than 30 actions.
            xml += QStringLiteral("<Action name=\"%1\"/>\n").arg(actionName((t * actionsPerToolBar + i) % actions));
        }
        xml += QStringLiteral("</ToolBar>\n");
    }
    xml += QStringLiteral("</gui>\n");
    return xml.toUtf8();
}

// Writes the document on the first request for a size and reuses it afterwards, so the benchmark
// and the summary read the same file. The result is the bare file name, not the path.
QString documentFile(int actions)
{
    // main() has pointed the data directory into a temporary one by now, so a file found here was
    // written by this same run.
    const QString dir
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zvelm5/bench");
    const QString path = dir + QStringLiteral("/bench%1ui.rc").arg(actions);
    if (!QFile::exists(path)) {
        QDir().mkpath(dir);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(documentFor(actions));
        }
    }
    return QStringLiteral("bench%1ui.rc").arg(actions);
}

QString textFor(int i)
{
    return QStringLiteral("Action %1").arg(i);
}

// The window with its actions registered, as an application has it before createGUI.
std::unique_ptr<ZVelmWindow> velmWindow(int actions)
{
    auto window = std::make_unique<ZVelmWindow>();
    // The unique_ptr owns the window. A window that deleted itself on closing would be deleted
    // twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setComponentName(QStringLiteral("bench"), QStringLiteral("Bench"));
    ZActionCollection *collection = window->actionCollection();
    for (int i = 0; i < actions; ++i) {
        QAction *action = collection->addAction(actionName(i));
        action->setText(textFor(i));
        if (i < shortcutCount) {
            // Only the first 500 actions get a shortcut, in the large windows too, so the number
            // of shortcuts does not grow with the window beyond that.
            ZActionCollection::setDefaultShortcut(action, shortcutFor(i));
        }
    }
    return window;
}

// The actions are children of the window and go with it. The vector only gives access by index and
// must not be used once the window is reset.
struct PlainWindow
{
    std::unique_ptr<QMainWindow> window;
    std::vector<QAction *> actions;
};

PlainWindow plainWindow(int actions)
{
    PlainWindow plain;
    plain.window = std::make_unique<QMainWindow>();
    plain.actions.reserve(actions);
    for (int i = 0; i < actions; ++i) {
        auto *action = new QAction(textFor(i), plain.window.get());
        action->setObjectName(actionName(i));
        plain.actions.push_back(action);
    }
    return plain;
}

// What hand-written code does for the same result: menus, toolbars, shortcuts.
void buildPlain(PlainWindow &plain)
{
    QMainWindow *window = plain.window.get();
    const int actions = int(plain.actions.size());
    for (int i = 0; i < std::min(actions, shortcutCount); ++i) {
        plain.actions[i]->setShortcut(shortcutFor(i));
    }
    QMenuBar *bar = window->menuBar();
    for (int m = 0; m < menuCount(actions); ++m) {
        auto *menu = new QMenu(window);
        menu->setObjectName(QStringLiteral("bench_menu_%1").arg(m));
        menu->setTitle(QStringLiteral("Menu %1").arg(m));
        bar->addAction(menu->menuAction());
        for (int i = m * actionsPerMenu; i < std::min(actions, (m + 1) * actionsPerMenu); ++i) {
            if (i % separatorEvery == 0 && i % actionsPerMenu != 0) {
                menu->addSeparator();
            }
            menu->addAction(plain.actions[i]);
        }
    }
    for (int t = 0; t < toolBarCount; ++t) {
        auto *toolBar = new QToolBar(QStringLiteral("Toolbar %1").arg(t), window);
        toolBar->setObjectName(QStringLiteral("bench_toolbar_%1").arg(t));
        window->addToolBar(toolBar);
        for (int i = 0; i < actionsPerToolBar; ++i) {
            toolBar->addAction(plain.actions[(t * actionsPerToolBar + i) % actions]);
        }
    }
}

// Times createGUI() alone. Registering the actions and destroying the window happen while the
// clock is paused, and the document is written before the loop.
void BM_createGUI(benchmark::State &state)
{
    const int actions = int(state.range(0));
    const QString file = documentFile(actions);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ZVelmWindow> window = velmWindow(actions);
        state.ResumeTiming();
        window->createGUI(file);
        state.PauseTiming();
        window.reset();
        // The clock has to be running again when an iteration ends, although nothing is left to
        // measure.
        state.ResumeTiming();
    }
    state.SetComplexityN(actions);
    // Total actions as a rate, inverted, gives seconds per action. 600 actions in 10 iterations
    // taking 0.06 s are 100,000 per second, hence 1e-5 s or 10 us each.
    state.counters["per_action_us"] = benchmark::Counter(
        double(actions) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The counterpart of BM_createGUI. Creating the actions is left out of the timing here as well.
void BM_plainQt(benchmark::State &state)
{
    const int actions = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        PlainWindow plain = plainWindow(actions);
        state.ResumeTiming();
        buildPlain(plain);
        state.PauseTiming();
        plain.window.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(actions);
}

// Three sizes let the library fit the times to a linear cost, using the value each benchmark
// passes to SetComplexityN().
BENCHMARK(BM_createGUI)->Arg(600)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_plainQt)->Arg(600)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Takes its own copy because it sorts. Seven values give index 3, the middle one; the list must
// not be empty.
double medianMs(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Relies on glibc calls. Free memory is trimmed first, then the bytes still allocated are read.
size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void printSummary()
{
    std::printf("\nSummary (median of 7 runs; heap = growth of malloc'd bytes while building)\n");
    std::printf("%8s %12s %12s %7s %14s %12s %12s %7s\n", "actions", "createGUI", "plain Qt", "ratio", "us per action",
        "heap ZVelm", "heap Qt", "ratio");
    for (int actions : {600, 2500, 10000}) {
        const QString file = documentFile(actions);
        std::vector<double> velmTimes;
        std::vector<double> plainTimes;
        size_t velmHeap = 0;
        size_t plainHeap = 0;
        for (int run = 0; run < 7; ++run) {
            {
                std::unique_ptr<ZVelmWindow> window = velmWindow(actions);
                // Read after the actions are registered, so the difference further down is the
                // growth caused by building alone.
                const size_t before = heapInUse();
                QElapsedTimer timer;
                timer.start();
                window->createGUI(file);
                // The time is taken before the heap is read again, so trimming does not count as
                // build time. The block then destroys this window before the other side is
                // measured.
                velmTimes.push_back(timer.nsecsElapsed() / 1e6);
                // Overwritten in each run: the table shows the heap growth of the last run next to
                // the median of the times.
                velmHeap = heapInUse() - before;
            }
            {
                PlainWindow plain = plainWindow(actions);
                const size_t before = heapInUse();
                QElapsedTimer timer;
                timer.start();
                buildPlain(plain);
                plainTimes.push_back(timer.nsecsElapsed() / 1e6);
                plainHeap = heapInUse() - before;
            }
        }
        const double velm = medianMs(velmTimes);
        const double plain = medianMs(plainTimes);
        std::printf("%8d %10.2fms %10.2fms %6.2fx %14.2f %10.1fKB %10.1fKB %6.2fx\n", actions, velm, plain,
            velm / plain, velm * 1000.0 / actions, velmHeap / 1024.0, plainHeap / 1024.0,
            plainHeap ? double(velmHeap) / double(plainHeap) : 0.0);
    }
}
} // namespace

int main(int argc, char **argv)
{
    // never touch the user's own settings or documents
    QTemporaryDir home;
    // All of this has to be set before QApplication and the first path lookup. The temporary
    // directory is declared first and so is removed last.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", (home.path() + QStringLiteral("/etc")).toUtf8());
    qputenv("XDG_DATA_DIRS", (home.path() + QStringLiteral("/share")).toUtf8());
    // Unlike the paths, the platform can be chosen by the caller; offscreen is only the default.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bench"));

    // a clash report would wait for a click; the generated shortcuts never clash, so one is a fault
    VeskoPrivate::setMessageBoxHook([](QDialog *box) {
        std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(box->windowTitle()));
        std::abort();
        // Not reached after abort(). It gives the lambda the return type of a button code.
        return ZMessageBox::Ok;
    });

    benchmark::Initialize(&argc, argv);
    // The library has removed its own options by now, so whatever is left is a mistyped one and
    // ends the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // the summary repeats every build; profiling one benchmark does without it
    if (qEnvironmentVariableIsEmpty("ZVELM_BENCH_NO_SUMMARY")) {
        printSummary();
    }
    return 0;
}

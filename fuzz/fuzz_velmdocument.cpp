// Feeds arbitrary bytes as a client's GUI description document: merged into the standards
// document, built into a window beside a fixed host client, action lists plugged, removed,
// re-added from its build document and removed again. Afterwards none of its actions may be
// left in any container, and the host's window must look as before.
#include <zactioncollection.h>
#include <zmainwindow.h>
#include <ztoolbar.h>
#include <zvelmbuilder.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>

#include "zvelmdocument_p.h"

#include <QApplication>
#include <QDomDocument>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStandardPaths>

#include <cstdint>
#include <cstdlib>

namespace
{
const char s_hostDocument[] = R"(<gui name="host" version="1">
 <MenuBar>
  <Menu name="file"><text>File</text><Action name="host_new"/><Merge/><Separator/><Action name="host_quit"/></Menu>
  <Menu name="edit"><text>Edit</text><Action name="host_undo"/><definegroup name="tools"/></Menu>
  <Merge/>
  <Menu name="help"><text>Help</text><Action name="host_about"/></Menu>
 </MenuBar>
 <ToolBar name="mainToolBar"><Action name="host_new"/><Merge/><Action name="host_about"/></ToolBar>
 <StatusBar/>
</gui>)";

// Enough names to exercise the client's own actions without letting one input create thousands.
constexpr int MaxActions = 200;

class FuzzClient : public ZVelmClient
{
public:
    void addNamed(const QString &name)
    {
        if (!actionCollection()->action(name)) {
            actionCollection()->addAction(name, new QAction(name, actionCollection()));
        }
    }
};

void collectNames(const QDomElement &element, QStringList &actions, QStringList &lists, int depth = 0)
{
    if (depth > 64) {
        return;
    }
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName().toLower();
        const QString name = e.attribute(QStringLiteral("name"));
        if (tag == QLatin1String("action") && !name.isEmpty() && actions.size() < MaxActions) {
            actions << name;
        } else if (tag == QLatin1String("actionlist") && !name.isEmpty() && lists.size() < 8) {
            lists << name;
        }
        collectNames(e, actions, lists, depth + 1);
    }
}

QList<QAction *> allPlugged(QWidget *container, int depth = 0)
{
    QList<QAction *> result;
    if (!container || depth > 300) {
        return result;
    }
    const auto actions = container->actions();
    for (QAction *a : actions) {
        result << a;
        if (a->menu()) {
            result << allPlugged(a->menu(), depth + 1);
        }
    }
    return result;
}

QList<QAction *> allPluggedIn(ZMainWindow *window)
{
    QList<QAction *> result = allPlugged(window->menuBar());
    const auto toolBars = window->findChildren<QToolBar *>();
    for (QToolBar *t : toolBars) {
        result << allPlugged(t);
    }
    return result;
}

struct Fixture
{
    ZMainWindow *window = nullptr;
    ZVelmBuilder *builder = nullptr;
    ZVelmFactory *factory = nullptr;
    FuzzClient *host = nullptr;
    QList<QAction *> hostPlugged;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

void runOnce(const QString &text)
{
    Fixture &f = fixture();

    auto *client = new FuzzClient;
    QDomDocument parsed;
    QStringList names;
    QStringList lists;
    if (VeskoPrivate::parseDocument(parsed, text)) {
        collectNames(parsed.documentElement(), names, lists);
    }
    for (const QString &name : qAsConst(names)) {
        client->addNamed(name);
    }
    // a few standard names, so that the merge keeps some standard entries
    client->addNamed(QStringLiteral("file_open"));
    client->addNamed(QStringLiteral("help_about_app"));

    client->loadStandardsXmlFile();
    client->setXML(text, true);

    for (int round = 0; round < 2; ++round) {
        f.factory->addClient(client); // the second round builds from the saved build document
        for (const QString &list : qAsConst(lists)) {
            client->plugActionList(list, client->actionCollection()->actions().mid(0, 3));
        }
        if (!lists.isEmpty()) {
            client->unplugActionList(lists.first());
        }
        f.factory->removeClient(client);

        QSet<QAction *> own;
        const auto actions = client->actionCollection()->actions();
        for (QAction *a : actions) {
            own.insert(a);
        }
        const QList<QAction *> left = allPluggedIn(f.window);
        for (QAction *a : left) {
            check(!own.contains(a));
        }
        check(left == f.hostPlugged);
    }
    check(f.factory->clients() == QList<ZVelmClient *>({f.host}));
    delete client;
    // no event loop runs here: hand out posted events and deferred deletions ourselves
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fills Qt's lazily built caches (fonts, styles, icon lookups) once, so that per-input
// allocations balance and the leak check only runs when something really stays behind.
const char s_warmUp[] = R"(<gui name="warm" version="1"><MenuBar><Menu name="file"><text>F</text>
 <Action name="file_open"/><Separator/><title>T</title><tearoffhandle/><Menu name="sub"><Action name="a"/></Menu></Menu>
 <Menu name="new_menu" icon="document-new"><text context="c">N</text><Action name="b"/></Menu></MenuBar>
 <ToolBar name="mainToolBar"><Action name="a"/><Spacer/><Separator/></ToolBar>
 <ToolBar name="other" iconSize="22" iconText="TextOnly" position="left" hidden="true"><Action name="b"/></ToolBar>
 <StatusBar/><ActionProperties><Action name="a" shortcut="Ctrl+A" icon="edit-copy" text="x"/></ActionProperties></gui>)";
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // the built-in standards document, no user files
    // parse errors and unknown properties are expected all the time here
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    new QApplication(*argc, *argv);

    Fixture &f = fixture();
    f.window = new ZMainWindow;
    f.builder = new ZVelmBuilder(f.window);
    f.factory = new ZVelmFactory(f.builder, f.window);
    f.host = new FuzzClient;
    QDomDocument hostDoc;
    hostDoc.setContent(QString::fromUtf8(s_hostDocument));
    QStringList names;
    QStringList lists;
    collectNames(hostDoc.documentElement(), names, lists);
    for (const QString &name : qAsConst(names)) {
        f.host->addNamed(name);
    }
    f.host->setXML(QString::fromUtf8(s_hostDocument), false);
    f.factory->addClient(f.host);
    f.hostPlugged = allPluggedIn(f.window);
    for (int i = 0; i < 3; ++i) {
        runOnce(QString::fromUtf8(s_warmUp));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    runOnce(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}

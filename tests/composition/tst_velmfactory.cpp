// The factory's own duties: clients and their signals, shortcuts from schemes and
// documents, container lookups, resets and the builders it asks.
#include "zvelmtest.h"

#include "velmfixture.h"

#include <zconfiggroup.h>
#include <zsharedconfig.h>
#include <zvelmbuilder.h>
#include <zvelmfactory.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QToolBar>

using VelmFixture::describe;
using VelmFixture::structure;
using VelmFixture::TextClient;

namespace
{
// Both place markers are filled by one arg() call, which does not look again at inserted text. A
// body that itself contains "%1" therefore stays as it was, which two chained calls would not
// guarantee.
QString gui(const QString &name, const QString &body)
{
    return QStringLiteral("<gui name=\"%1\" version=\"1\">%2</gui>").arg(name, body);
}

// The marker is for the name of the one action. Clients that use this text share the menu name
// 'file', so their actions merge into a single menu, for instance file[p1 c1 c2].
const QString s_fileMenu = QStringLiteral("<MenuBar><Menu name='file'><Action name='%1'/></Menu></MenuBar>");

// Turns "Ctrl+1; Alt+1" into two sequences. Empty text means no shortcut and is answered with an
// empty list directly, so that it compares equal to an action without shortcuts.
QList<QKeySequence> keys(const QString &text)
{
    return text.isEmpty() ? QList<QKeySequence>() : QKeySequence::listFromString(text, QKeySequence::PortableText);
}

// The defaults are kept in a property of the action, apart from the active shortcuts that
// QAction::shortcuts() returns. An action without that property gives an empty list.
QList<QKeySequence> defaultsOf(QAction *action)
{
    return action->property("defaultShortcuts").value<QList<QKeySequence>>();
}

// Writes the scheme where the factory looks it up. An empty name deletes the entry instead of
// storing an empty value, which brings back the state in which no scheme was chosen.
void setCurrentScheme(const QString &scheme)
{
    ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
    if (scheme.isEmpty()) {
        group.deleteEntry(QStringLiteral("Current Scheme"));
    } else {
        group.writeEntry(QStringLiteral("Current Scheme"), scheme);
    }
    group.sync();
}

// A scheme file uses the same format as a client's document, but it holds nothing except action
// properties.
QString schemeXml(const QString &component, const QString &entries)
{
    return QStringLiteral("<gui version=\"1\" name=\"%1\"><ActionProperties>%2</ActionProperties></gui>")
        .arg(component, entries);
}

// The installed (system) and the per-user generic data directory of the sandbox.
QString systemDataDir()
{
    // standardLocations() lists the writable directory first and the others by falling priority,
    // so the last one is a system directory, whose files are overridden by those in userDataDir().
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).last();
}
QString userDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

/// Asks the factory for containers and action lists while it builds, as application builders do.
class NosyBuilder : public ZVelmBuilder
{
public:
    NosyBuilder(QWidget *widget)
        : ZVelmBuilder(widget)
    { }
    QWidget *createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&rep) override
    {
        // Runs before the base class makes the container named 'second', when the factory is in
        // the middle of building another client. The nested calls look up a container and plug a
        // list for a different client, so they would disturb build state that the factory does not
        // save.
        if (factory && element.attribute(QStringLiteral("name")) == QLatin1String("second")) {
            found = factory->container(QStringLiteral("first"), nullptr);
            if (listClient) {
                factory->plugActionList(listClient, QStringLiteral("list"), {listAction});
            }
        }
        return ZVelmBuilder::createContainer(parent, index, element, rep);
    }
    // Set after construction, because the factory needs the builder in its own constructor. Until
    // then it is null and the builder behaves like its base class.
    ZVelmFactory *factory = nullptr;
    QWidget *found = nullptr;
    // Stays null until the client's menus exist; a null value skips the plugging but not the
    // container lookup.
    ZVelmClient *listClient = nullptr;
    QAction *listAction = nullptr;
};

/// A client's own builder: makes "panel" containers and "gauge" custom elements.
class PanelBuilder : public ZVelmBuilder
{
public:
    PanelBuilder(QWidget *widget)
        : ZVelmBuilder(widget)
    { }
    // This replaces the inherited list and does not extend it, so menus and bars are not among
    // this builder's tags and have to come from the factory's builder.
    QStringList containerTags() const override { return {QStringLiteral("panel")}; }
    QStringList customTags() const override { return {QStringLiteral("gauge")}; }
    QWidget *createContainer(QWidget *parent, int, const QDomElement &element, QAction *&rep) override
    {
        // A panel has no action that stands for it in its parent, so the out parameter is cleared,
        // also when the element is declined.
        rep = nullptr;
        if (element.tagName().toLower() != QLatin1String("panel")) {
            return nullptr;
        }
        // Without a parent the panel is attached to the builder's own widget, so it has an owner
        // in both cases.
        auto *panel = new QToolBar(parent ? parent : widget());
        panel->setObjectName(element.attribute(QStringLiteral("name")));
        created << panel;
        return panel;
    }
    void removeContainer(QWidget *container, QWidget *, QDomElement &, QAction *) override
    {
        // The address is noted before the widget is deleted. It may be compared afterwards, as
        // clientBuilderIsAskedFirst() does, but no longer followed.
        removed << container;
        delete container;
    }
    QAction *createCustomElement(QWidget *parent, int, const QDomElement &element) override
    {
        // Returning null declines the element, and nothing is added to the container. The index is
        // ignored: a gauge goes to the end.
        if (element.tagName().toLower() != QLatin1String("gauge")) {
            return nullptr;
        }
        auto *gauge = new QAction(QStringLiteral("gauge"), parent);
        gauge->setObjectName(QStringLiteral("gauge"));
        parent->addAction(gauge);
        return gauge;
    }
    QList<QWidget *> created;
    QList<QWidget *> removed;
};
} // namespace

class VelmFactoryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A fresh window, builder and factory for each test and data row, connected in such a way that
    // m_log holds the order of the factory's signals. The scheme is cleared first, so that the
    // clients start with their own defaults.
    void init()
    {
        setCurrentScheme(QString());
        m_window = new ZMainWindow;
        m_builder = std::make_unique<ZVelmBuilder>(m_window);
        m_factory = std::make_unique<ZVelmFactory>(m_builder.get());
        m_log.clear();
        connect(m_factory.get(), &ZVelmFactory::clientAdded, this, [this](ZVelmClient *c) { log("added", c); });
        connect(m_factory.get(), &ZVelmFactory::clientRemoved, this, [this](ZVelmClient *c) { log("removed", c); });
        // The two states of makingChanges become "changing" and "done", so nested operations can
        // be read from the log like brackets.
        connect(m_factory.get(), &ZVelmFactory::makingChanges, this,
            [this](bool on) { m_log << (on ? QStringLiteral("changing") : QStringLiteral("done")); });
    }
    void cleanup()
    {
        for (TextClient *client : qAsConst(m_clients)) {
            // Clients have to leave their factory before they are deleted, or it warns about
            // clients destroyed too early. The pointer is asked for each client because it may be
            // another factory or none: removing a parent also detaches its children.
            if (client->factory()) {
                client->factory()->removeClient(client);
            }
        }
        qDeleteAll(m_clients);
        m_clients.clear();
        m_names.clear();
        // Torn down against the order of creation: the factory holds the builder and the builder
        // holds the window, so each goes before what it points to.
        m_factory.reset();
        m_builder.reset();
        delete m_window;
        setCurrentScheme(QString());
    }

    void addingTwiceDoesNothing()
    {
        TextClient *a = client(QStringLiteral("A"), s_fileMenu.arg(QStringLiteral("a1")));
        m_factory->addClient(a);
        // The added signal lies inside the brackets of the change. The second call finds the
        // client already there and returns without a signal, and the menu is not filled twice.
        QCOMPARE(m_log, QStringList({"changing", "added A", "done"}));
        QCOMPARE(a->factory(), m_factory.get());
        m_log.clear();
        m_factory->addClient(a);
        QVERIFY(m_log.isEmpty());
        QCOMPARE(m_factory->clients(), QList<ZVelmClient *>({a}));
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1]"));
    }

    void addingToAnotherFactoryMovesTheClient()
    {
        TextClient *a = client(QStringLiteral("A"), s_fileMenu.arg(QStringLiteral("a1")));
        m_factory->addClient(a);
        ZMainWindow other;
        ZVelmBuilder otherBuilder(&other);
        ZVelmFactory otherFactory(&otherBuilder);
        m_log.clear();
        otherFactory.addClient(a);
        // Just the first factory is connected to the log, so this is the removal alone. Its signal
        // comes after "done", whereas an added signal comes before it.
        QCOMPARE(m_log, QStringList({"changing", "done", "removed A"}));
        QCOMPARE(a->factory(), &otherFactory);
        QVERIFY(m_factory->clients().isEmpty());
        QCOMPARE(describe(m_window->menuBar()), QString());
        QCOMPARE(describe(other.menuBar()), QStringLiteral("file[a1]"));
        // The client is kept until cleanup(), longer than the local factory, so it leaves while
        // the local builder and window still exist to take the menu down.
        otherFactory.removeClient(a);
    }

    void childrenFollowTheirParent()
    {
        TextClient *parent = client(QStringLiteral("P"), s_fileMenu.arg(QStringLiteral("p1")));
        TextClient *child1 = client(QStringLiteral("C1"), s_fileMenu.arg(QStringLiteral("c1")), parent);
        TextClient *child2 = client(QStringLiteral("C2"), s_fileMenu.arg(QStringLiteral("c2")), parent);
        m_factory->addClient(parent);
        // The children are added inside the parent's change, each with brackets of its own: P
        // opens, is added, C1 and C2 open and close, then P closes. Listeners thus have to count
        // the nesting and can't take the first "done" as the end.
        QCOMPARE(m_log,
            QStringList(
                {"changing", "added P", "changing", "added C1", "done", "changing", "added C2", "done", "done"}));
        QCOMPARE(m_factory->clients(), QList<ZVelmClient *>({parent, child1, child2}));
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[p1 c1 c2]"));

        m_log.clear();
        m_factory->removeClient(parent);
        // On removal the children go first, in the order they were added, and all of it happens
        // within the parent's brackets. "removed P" comes last, after the outer "done".
        QCOMPARE(m_log,
            QStringList(
                {"changing", "changing", "done", "removed C1", "changing", "done", "removed C2", "done", "removed P"}));
        QVERIFY(m_factory->clients().isEmpty());
        QCOMPARE(describe(m_window->menuBar()), QString());
        QCOMPARE(child1->factory(), nullptr);
    }

    // Neither an unattached client nor a null pointer starts a change, so not even a "changing" is
    // logged.
    void removingAClientOfNoFactoryDoesNothing()
    {
        TextClient *a = client(QStringLiteral("A"), s_fileMenu.arg(QStringLiteral("a1")));
        m_factory->removeClient(a);
        m_factory->removeClient(nullptr);
        QVERIFY(m_log.isEmpty());
    }

    // When a client is added, the factory notes each action's default shortcuts. An action whose
    // shortcut was set with setShortcut() has no default yet, so the factory complains and takes
    // the active one, here Ctrl+D, as default.
    void defaultShortcutsAreRemembered()
    {
        TextClient *a = client(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='viaCollection'/><Action name='direct'/>"
                           "<Action name='none'/></Menu></MenuBar>"));
        QAction *viaCollection = a->named(QStringLiteral("viaCollection"));
        ZActionCollection::setDefaultShortcut(viaCollection, QKeySequence(QStringLiteral("Ctrl+K")));
        QAction *direct = a->named(QStringLiteral("direct"));
        direct->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));

        QTest::ignoreMessage(QtCriticalMsg,
            QRegularExpression(QStringLiteral("Shortcut for action .*direct.*set with QAction::setShortcut\\(\\)! "
                                              "Use ZActionCollection::setDefaultShortcut\\(s\\) instead\\.")));
        m_factory->addClient(a);
        QCOMPARE(viaCollection->shortcuts(), keys(QStringLiteral("Ctrl+K")));
        QCOMPARE(direct->shortcuts(), keys(QStringLiteral("Ctrl+D")));
        QCOMPARE(defaultsOf(direct), keys(QStringLiteral("Ctrl+D")));
        QVERIFY(a->named(QStringLiteral("none"))->shortcuts().isEmpty());

        // remembered once: no second message, and later changes of the defaults are not picked up
        viaCollection->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        ZActionCollection::setDefaultShortcut(direct, QKeySequence(QStringLiteral("Ctrl+E")));
        // The refresh starts again from what was remembered: the active Ctrl+X on the first action
        // is set back to Ctrl+K, and the new default Ctrl+E of the second has no effect on its
        // Ctrl+D.
        m_factory->refreshActionProperties();
        QCOMPARE(viaCollection->shortcuts(), keys(QStringLiteral("Ctrl+K")));
        QCOMPARE(direct->shortcuts(), keys(QStringLiteral("Ctrl+D")));
    }

    // Each row puts attributes into the document and names the property they should change. The
    // test gives the action Ctrl+9 beforehand, so that value as the expected result means that the
    // attribute left the active shortcut alone.
    void actionProperties_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("shortcut") << "shortcut='Ctrl+1; Alt+1'"
                                  << "shortcuts" << QVariant::fromValue(keys("Ctrl+1; Alt+1"));
        // The attribute name is matched without regard to case, and accel is another name for
        // shortcut.
        QTest::newRow("accel is shortcut") << "ACCEL='Ctrl+2'"
                                           << "shortcuts" << QVariant::fromValue(keys("Ctrl+2"));
        // An attribute that is present but empty differs from one that is absent: it takes the
        // default Ctrl+9 away instead of keeping it.
        QTest::newRow("empty shortcut clears") << "shortcut=''"
                                               << "shortcuts" << QVariant::fromValue(QList<QKeySequence>());
        QTest::newRow("text") << "text='Renamed'"
                              << "text" << QVariant(QStringLiteral("Renamed"));
        // QAction declares checkable as a bool, so the text "true" is converted when the property
        // is set. An undeclared name such as flavour is kept as the text it was.
        QTest::newRow("bool from text") << "checkable='true'"
                                        << "checkable" << QVariant(true);
        QTest::newRow("unknown is stored") << "flavour='mint'"
                                           << "flavour" << QVariant(QStringLiteral("mint"));
        QTest::newRow("global shortcut is not active") << "globalShortcut='Ctrl+3'"
                                                       << "shortcuts" << QVariant::fromValue(keys("Ctrl+9"));
    }
    void actionProperties()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        // The second arg() applies to the literal in front of it and not to the joined text, so
        // the attributes end up in the properties and the menu part stays as it is.
        TextClient *a = client(QStringLiteral("A"),
            s_fileMenu.arg(QStringLiteral("act"))
                + QStringLiteral("<ActionProperties><Action name='act' %1/><Action name='missing'/></ActionProperties>")
                      .arg(attributes));
        QAction *act = a->named(QStringLiteral("act"));
        ZActionCollection::setDefaultShortcut(act, QKeySequence(QStringLiteral("Ctrl+9")));
        // Both of these attributes are reported as unknown. The report does not mean that the
        // value is dropped: flavour is still found on the action below.
        if (property == QLatin1String("flavour") || attributes.startsWith(QLatin1String("globalShortcut"))) {
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("^Error: Unknown action property (flavour|globalShortcut) will be "
                                                  "ignored!$")));
        }
        m_factory->addClient(a);
        // The property value is read in two ways: shortcuts as a typed list from the action
        // itself, other properties by name through the meta-object system, which also finds
        // dynamic ones.
        if (property == QLatin1String("shortcuts")) {
            QCOMPARE(act->shortcuts(), expected.value<QList<QKeySequence>>());
            // the document's own entries set the active shortcuts only
            QCOMPARE(defaultsOf(act), keys(QStringLiteral("Ctrl+9")));
        } else {
            QCOMPARE(act->property(property.toLatin1().constData()), expected);
        }
    }

    void iconProperty()
    {
        // a one-icon theme, so that the theme lookup has something to find
        const QString themeDir = ZVelmTest::sandboxRoot() + QStringLiteral("/icons/tinytheme");
        QVERIFY(ZVelmTest::writeFile(themeDir + QStringLiteral("/index.theme"),
            "[Icon Theme]\nName=tiny\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\n"));
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // QImage::save() does not create directories, so the path has to exist first. It is the
        // one directory that the index file lists; an icon anywhere else would not be found.
        QVERIFY(QDir().mkpath(themeDir + QStringLiteral("/16x16/actions")));
        QVERIFY(image.save(themeDir + QStringLiteral("/16x16/actions/document-save.png")));
        QIcon::setThemeSearchPaths({ZVelmTest::sandboxRoot() + QStringLiteral("/icons")});
        QIcon::setThemeName(QStringLiteral("tinytheme"));
        TextClient *a = client(QStringLiteral("A"),
            s_fileMenu.arg(QStringLiteral("act"))
                + QStringLiteral("<ActionProperties><Action name='act' icon='document-save'/></ActionProperties>"));
        m_factory->addClient(a);
        QCOMPARE(a->named(QStringLiteral("act"))->icon().name(), QStringLiteral("document-save"));
    }

    // A block without a scheme belongs to the default scheme, one with a scheme attribute to that
    // scheme alone. Under the default, Ctrl+1 replaces the action's Ctrl+9. Under Vim the scheme
    // file makes Ctrl+3 the default, and the document's Vim block sets Ctrl+2 as active.
    void documentPropertiesBelongToTheirScheme()
    {
        const QString doc = s_fileMenu.arg(QStringLiteral("act"))
            + QStringLiteral(
                "<ActionProperties><Action name='act' shortcut='Ctrl+1'/></ActionProperties>"
                "<ActionProperties scheme='Vim'><Action name='act' shortcut='Ctrl+2'/></ActionProperties>");
        writeScheme(systemDataDir(), QStringLiteral("A"), QStringLiteral("Vim"),
            QStringLiteral("<Action name='act' shortcut='Ctrl+3'/>"));
        TextClient *a = client(QStringLiteral("A"), doc);
        // The component name selects the directory in which the scheme file is searched, so it is
        // set before the client is added and matches the one given to writeScheme().
        a->setComponentName(QStringLiteral("A"), QStringLiteral("A"));
        QAction *act = a->named(QStringLiteral("act"));
        ZActionCollection::setDefaultShortcut(act, QKeySequence(QStringLiteral("Ctrl+9")));
        m_factory->addClient(a);
        QCOMPARE(act->shortcuts(), keys(QStringLiteral("Ctrl+1")));

        m_factory->changeShortcutScheme(QStringLiteral("Vim"));
        QCOMPARE(act->shortcuts(), keys(QStringLiteral("Ctrl+2"))); // the user's own entry wins
        QCOMPARE(defaultsOf(act), keys(QStringLiteral("Ctrl+3"))); // over the scheme's active one only
    }

    // A scheme replaces the defaults as a whole. The three actions begin with F2: 'plain' is in
    // neither place and loses it, 'other' takes Ctrl+O from the file as default and active, 'own'
    // gets Alt+W from the document as active shortcut but no default.
    void schemeWithoutEntryLeavesNoShortcut()
    {
        writeScheme(systemDataDir(), QStringLiteral("B"), QStringLiteral("Emacs"),
            QStringLiteral("<Action name='other' shortcut='Ctrl+O'/>"));
        TextClient *b = client(QStringLiteral("B"),
            QStringLiteral(
                "<MenuBar><Menu name='file'><Action name='plain'/><Action name='other'/>"
                "<Action name='own'/></Menu></MenuBar>"
                "<ActionProperties scheme='Emacs'><Action name='own' shortcut='Alt+W'/></ActionProperties>"));
        b->setComponentName(QStringLiteral("B"), QStringLiteral("B"));
        const QStringList names = {QStringLiteral("plain"), QStringLiteral("other"), QStringLiteral("own")};
        for (const QString &name : names) {
            ZActionCollection::setDefaultShortcut(b->named(name), QKeySequence(QStringLiteral("F2")));
        }
        m_factory->addClient(b);
        m_factory->changeShortcutScheme(QStringLiteral("Emacs"));
        QVERIFY(b->named(QStringLiteral("plain"))->shortcuts().isEmpty());
        QVERIFY(defaultsOf(b->named(QStringLiteral("plain"))).isEmpty());
        QCOMPARE(b->named(QStringLiteral("other"))->shortcuts(), keys(QStringLiteral("Ctrl+O")));
        QCOMPARE(defaultsOf(b->named(QStringLiteral("other"))), keys(QStringLiteral("Ctrl+O")));
        QCOMPARE(b->named(QStringLiteral("own"))->shortcuts(), keys(QStringLiteral("Alt+W")));
        QVERIFY(defaultsOf(b->named(QStringLiteral("own"))).isEmpty());

        // and back: the remembered defaults return
        m_factory->changeShortcutScheme(QStringLiteral("Default"));
        for (const QString &name : names) {
            QCOMPARE(b->named(name)->shortcuts(), keys(QStringLiteral("F2")));
            QCOMPARE(defaultsOf(b->named(name)), keys(QStringLiteral("F2")));
        }
        // Changing the scheme also stores the choice. Going back writes the name "Default" and
        // does not delete the entry.
        const ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
        QCOMPARE(group.readEntry(QStringLiteral("Current Scheme"), QString()), QStringLiteral("Default"));
    }

    void schemeFileLookup_data()
    {
        // APP stands for the application's name, filled in by the test. The rows show the order of
        // the search: the component's file before the application's, and for the same component
        // the user's file before the installed one.
        QTest::addColumn<QStringList>("files"); // "dir|component|shortcut"
        QTest::addColumn<QString>("expected");
        QTest::newRow("component file") << QStringList({"system|Comp|Ctrl+1", "system|APP|Ctrl+2"}) << "Ctrl+1";
        QTest::newRow("application file as fallback") << QStringList({"system|APP|Ctrl+2"}) << "Ctrl+2";
        QTest::newRow("per-user file hides installed one")
            << QStringList({"system|Comp|Ctrl+1", "user|Comp|Ctrl+4"}) << "Ctrl+4";
        QTest::newRow("none found") << QStringList() << "";
    }
    void schemeFileLookup()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        // The files written for a row stay on disk. Each row therefore uses its own tag as scheme
        // name, "component file" becoming "component_file", so that a file from one row is not
        // found by the next.
        const QString scheme = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        for (const QString &entry : qAsConst(files)) {
            const QStringList parts = entry.split(QLatin1Char('|'));
            const QString component
                = parts.at(1) == QLatin1String("APP") ? QCoreApplication::applicationName() : parts.at(1);
            writeScheme(parts.at(0) == QLatin1String("system") ? systemDataDir() : userDataDir(), component, scheme,
                QStringLiteral("<Action name='act' shortcut='%1'/>").arg(parts.at(2)));
        }
        // The scheme is chosen in the configuration before the client is added, so this covers the
        // lookup while adding and not the one done by changeShortcutScheme().
        setCurrentScheme(scheme);
        TextClient *c = client(QStringLiteral("C"), s_fileMenu.arg(QStringLiteral("act")));
        c->setComponentName(QStringLiteral("Comp"), QStringLiteral("Comp"));
        ZActionCollection::setDefaultShortcut(c->named(QStringLiteral("act")), QKeySequence(QStringLiteral("F5")));
        if (files.isEmpty()) {
            // Without a file the factory warns and names the scheme and both places it tried. The
            // scheme still applies: keys() of the empty text is an empty list, so the default F5
            // is gone.
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("Comp.*: shortcut scheme file not found:.*%1.*after trying.*%2.*and.*"
                                                  "Comp")
                                       .arg(scheme, QCoreApplication::applicationName())));
        }
        m_factory->addClient(c);
        QCOMPARE(c->named(QStringLiteral("act"))->shortcuts(), keys(expected));
    }

    // A file named after the default scheme exists in the place where other schemes are found and
    // assigns Ctrl+1. The action keeps F5, so the default scheme is taken from the actions and not
    // from disk.
    void defaultSchemeReadsNoFile()
    {
        writeScheme(userDataDir(), QCoreApplication::applicationName(), QStringLiteral("Default"),
            QStringLiteral("<Action name='act' shortcut='Ctrl+1'/>"));
        TextClient *a = client(QStringLiteral("A"), s_fileMenu.arg(QStringLiteral("act")));
        ZActionCollection::setDefaultShortcut(a->named(QStringLiteral("act")), QKeySequence(QStringLiteral("F5")));
        m_factory->addClient(a);
        QCOMPARE(a->named(QStringLiteral("act"))->shortcuts(), keys(QStringLiteral("F5")));
    }

    void pluggedListsGetSchemeShortcuts()
    {
        writeScheme(userDataDir(), QCoreApplication::applicationName(), QStringLiteral("Keys"),
            QStringLiteral("<Action name='listed' shortcut='Ctrl+L'/>"));
        TextClient *a = client(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='go'><ActionList name='places'/></Menu></MenuBar>"));
        m_factory->addClient(a);
        // The scheme is set after the client was added, when the list is still empty. The shortcut
        // can therefore only come from plugActionList(), which has to apply the current scheme to
        // the actions it brings in.
        setCurrentScheme(QStringLiteral("Keys"));
        QAction *listed = a->addNamedAction(QStringLiteral("listed"));
        a->plugActionList(QStringLiteral("places"), {listed});
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("go[listed]"));
        QCOMPARE(listed->shortcuts(), keys(QStringLiteral("Ctrl+L")));
    }

    // Lookups go by name or, with the third argument, by tag, and a client limits them to the
    // containers it created. Client B also names 'file', but A made that menu first, so the first
    // menu found for B is 'tools'.
    void containerLookups()
    {
        TextClient *a = client(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Menu name='recent'/></Menu></MenuBar>"
                           "<ToolBar name='mainToolBar'/>"));
        TextClient *b
            = client(QStringLiteral("B"), QStringLiteral("<MenuBar><Menu name='file'/><Menu name='tools'/></MenuBar>"));
        m_factory->addClient(a);
        m_factory->addClient(b);
        QWidget *file = m_factory->container(QStringLiteral("file"), nullptr);
        QWidget *recent = m_factory->container(QStringLiteral("recent"), a);
        QWidget *tools = m_factory->container(QStringLiteral("tools"), nullptr);
        QVERIFY(file && recent && tools);
        QCOMPARE(m_factory->container(QStringLiteral("tools"), a), nullptr);
        QCOMPARE(m_factory->container(QStringLiteral("tools"), b), tools);
        QCOMPARE(m_factory->container(QStringLiteral("menu"), b, true), tools);
        QCOMPARE(m_factory->container(QStringLiteral("menu"), nullptr, true), file);
        QCOMPARE(m_factory->container(QStringLiteral("MENU"), nullptr, true), nullptr); // tags are lower case
        // Unlike container(), containers() accepts the tag in any case. The result goes depth
        // first in document order, so the nested 'recent' comes between the two top-level menus.
        QCOMPARE(m_factory->containers(QStringLiteral("MENU")), QList<QWidget *>({file, recent, tools}));
        QCOMPARE(m_factory->containers(QStringLiteral("toolbar")),
            QList<QWidget *>({m_factory->container(QStringLiteral("mainToolBar"), a)}));
        QCOMPARE(m_factory->container(QStringLiteral("menubar"), a, true), m_window->menuBar());
    }

    void resetForgetsContainers()
    {
        TextClient *a = client(QStringLiteral("A"), s_fileMenu.arg(QStringLiteral("a1")));
        TextClient *b = client(QStringLiteral("B"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='b1'/>"
                           "</Menu></MenuBar>"));
        m_factory->addClient(a);
        m_factory->addClient(b);
        QPointer<QWidget> file = m_factory->container(QStringLiteral("file"), a);
        // The factory drops its records and detaches the owner of the containers, yet keeps both
        // clients in its list and leaves the widgets with their actions alone. For A,
        // removeClient() then has nothing to do.
        m_factory->reset();
        QVERIFY(file); // widgets stay
        QCOMPARE(m_factory->container(QStringLiteral("file"), nullptr), nullptr);
        QCOMPARE(a->factory(), nullptr); // owners are detached
        QCOMPARE(m_factory->clients(), QList<ZVelmClient *>({a, b}));
        m_log.clear();
        m_factory->removeClient(a); // no longer in this factory: nothing happens
        QVERIFY(m_log.isEmpty());
        QCOMPARE(describe(file), QStringLiteral("a1 b1"));

        // The factory no longer knows this menu and would not take it down, so it has to be
        // deleted before the client is built again; otherwise the bar would hold two 'file' menus.
        delete file;
        m_factory->addClient(a); // built afresh
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1]"));
    }

    void resetContainerKeepsItsWidget()
    {
        TextClient *a = client(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/></Menu><Menu name='edit'>"
                           "<Action name='e1'/></Menu></MenuBar>"));
        m_factory->addClient(a);
        QPointer<QWidget> edit = m_factory->container(QStringLiteral("edit"), a);
        m_factory->resetContainer(QString());
        // Drops the record of one container and leaves its widget and actions where they are. When
        // the client is removed later, the factory no longer reaches this menu, so the test
        // deletes it itself.
        m_factory->resetContainer(QStringLiteral("edit"));
        QCOMPARE(m_factory->container(QStringLiteral("edit"), nullptr), nullptr);
        m_factory->removeClient(a);
        QVERIFY(edit); // forgotten, so not taken down
        QCOMPARE(describe(edit), QStringLiteral("e1"));
        delete edit;
    }

    void destroyedClientIsDropped()
    {
        TextClient *a = client(QStringLiteral("A"), s_fileMenu.arg(QStringLiteral("a1")));
        TextClient *b = client(QStringLiteral("B"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='b1'/>"
                           "</Menu></MenuBar>"));
        m_factory->addClient(a);
        m_factory->addClient(b);
        QPointer<QWidget> file = m_factory->container(QStringLiteral("file"), a);
        // Taken off the list first, because the test deletes this client itself and cleanup()
        // would delete it a second time.
        m_clients.removeAll(a);
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("deleted without having been removed from the factory first\\. This will "
                                              "leak standalone popupmenus and could lead to crashes\\.")));
        delete a;
        QCOMPARE(m_factory->clients(), QList<ZVelmClient *>({b}));
        QVERIFY(file);
        QCOMPARE(describe(file), QStringLiteral("b1")); // its actions went with it, its menu stays
        // nothing refers to the destroyed client any more
        m_factory->removeClient(b);
        m_factory->reset();
        QVERIFY(file);
        delete file;
    }

    // A factory that goes away leaves the widgets standing and sets its clients' factory to null.
    // cleanup() relies on that: it follows the pointer whenever it is not null.
    void destroyedFactoryDetachesItsClients()
    {
        TextClient *a = client(QStringLiteral("A"), s_fileMenu.arg(QStringLiteral("a1")));
        m_factory->addClient(a);
        QPointer<QWidget> file = m_factory->container(QStringLiteral("file"), a);
        m_factory.reset();
        QCOMPARE(a->factory(), nullptr);
        QVERIFY(file);
        a->plugActionList(QStringLiteral("x"), {}); // harmless without factory
    }

    // A null builder means that no containers are made or recorded. The client still joins and
    // leaves, and its actions keep their default shortcuts.
    void factoryWithoutBuilderBuildsNothing()
    {
        ZVelmFactory bare(nullptr);
        TextClient *a = client(QStringLiteral("A"), s_fileMenu.arg(QStringLiteral("a1")));
        ZActionCollection::setDefaultShortcut(a->named(QStringLiteral("a1")), QKeySequence(QStringLiteral("Ctrl+1")));
        bare.addClient(a);
        QCOMPARE(a->factory(), &bare);
        QCOMPARE(bare.container(QStringLiteral("file"), nullptr), nullptr);
        QVERIFY(bare.containers(QStringLiteral("menu")).isEmpty());
        QCOMPARE(a->named(QStringLiteral("a1"))->shortcuts(), keys(QStringLiteral("Ctrl+1")));
        bare.removeClient(a);
        QCOMPARE(a->factory(), nullptr);
    }

    void nestedOperationsKeepTheirContext()
    {
        NosyBuilder builder(m_window);
        ZVelmFactory factory(&builder);
        builder.factory = &factory;
        TextClient *lists = client(QStringLiteral("L"),
            QStringLiteral("<MenuBar><Menu name='first'><ActionList name='list'/></Menu></MenuBar>"));
        TextClient *a = client(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='second'><Action name='a1'/><Merge/></Menu>"
                           "<Menu name='third'><Action name='a2'/></Menu></MenuBar>"));
        // The first client is added while the builder's list pointers are null, so that its menu
        // and the empty list exist before the second client's build plugs something into them.
        factory.addClient(lists);
        builder.listClient = lists;
        builder.listAction = lists->addNamedAction(QStringLiteral("l1"));
        factory.addClient(a);
        // The lookup was made with a null client during A's build and still found the menu of L,
        // so the search was not narrowed to the client being built.
        QCOMPARE(builder.found, factory.container(QStringLiteral("first"), lists));
        // 'l1' has to land in L's menu although A was being built, and 'third', which is made
        // after the nested calls, shows that A's build went on with its own client and position.
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("first[l1] second[a1] third[a2]"));
        QVERIFY(factory.container(QStringLiteral("third"), a));
        factory.removeClient(a);
        factory.removeClient(lists);
        QCOMPARE(describe(m_window->menuBar()), QString());
    }

    // The client's builder makes the panel. It declines the menu elements by returning null, and
    // those then come from the factory's builder.
    void clientBuilderIsAskedFirst()
    {
        PanelBuilder panels(m_window);
        TextClient *a = client(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><gauge/></Menu></MenuBar>"
                           "<Panel name='side'><Action name='a2'/><gauge/><Separator/></Panel>"));
        a->setClientBuilder(&panels);
        m_factory->addClient(a);
        QCOMPARE(panels.created.count(), 1);
        QWidget *side = m_factory->container(QStringLiteral("side"), a);
        QCOMPARE(side, panels.created.first());
        // the client builder's custom tags count everywhere, the factory builder's custom
        // elements still come from the record's own builder
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 ~]"));
        QCOMPARE(describe(side), QStringLiteral("a2 gauge")); // it declined the separator
        // Removing the panel calls back into the builder that made it. 'panels' is local and the
        // client lives until cleanup(), so the client has to leave the factory before this
        // function returns.
        m_factory->removeClient(a);
        // Compares addresses only; the widget itself is already deleted.
        QCOMPARE(panels.removed, QList<QWidget *>({side}));
    }

    void reusedToolBarThatIsNoZToolBar()
    {
        PanelBuilder panels(m_window);
        TextClient *a = client(QStringLiteral("A"), QStringLiteral("<Panel name='bar'><Action name='a1'/></Panel>"));
        a->setClientBuilder(&panels);
        m_factory->addClient(a);
        // a second client's ToolBar of that name finds the client builder's plain QToolBar
        TextClient *b
            = client(QStringLiteral("B"), QStringLiteral("<ToolBar name='bar'><Action name='b1'/></ToolBar>"));
        auto *record = m_factory->container(QStringLiteral("bar"), a);
        QVERIFY(record);
        QTest::ignoreMessage(QtWarningMsg, "toolbar container is not a ZToolBar");
        // The names match, so the second client merges into the existing container instead of
        // getting a toolbar of its own. The class does not match, and the warning is the expected
        // answer to that.
        m_factory->addClient(b);
        m_factory->removeClient(b);
        // Both clients leave here and not in cleanup(), because the panel has to be removed by
        // 'panels', which ends with this function.
        m_factory->removeClient(a);
    }

private:
    // Makes a client whose document carries the given name and registers it twice: in m_clients,
    // through which cleanup() deletes it, and in m_names, so that the log can show it by name.
    TextClient *client(const QString &name, const QString &body, ZVelmClient *parent = nullptr)
    {
        auto *c = new TextClient(gui(name, body), parent);
        m_clients.append(c);
        m_names.insert(c, name);
        return c;
    }
    // Looks the client up by its address alone and does not call it. A client that was not made by
    // client() appears as "?".
    void log(const char *what, ZVelmClient *c)
    {
        m_log << QString::fromLatin1(what) + QLatin1Char(' ') + m_names.value(c, QStringLiteral("?"));
    }
    // Places the file at <dir>/<component>/shortcuts/<scheme>, the path on which the factory
    // searches. A failed QVERIFY returns from this helper only: the test is marked as failed, but
    // the caller goes on.
    static void writeScheme(const QString &dir, const QString &component, const QString &scheme, const QString &entries)
    {
        QVERIFY(ZVelmTest::writeFile(dir + QLatin1Char('/') + component + QStringLiteral("/shortcuts/") + scheme,
            schemeXml(component, entries).toUtf8()));
    }

    ZMainWindow *m_window = nullptr;
    std::unique_ptr<ZVelmBuilder> m_builder;
    std::unique_ptr<ZVelmFactory> m_factory;
    // Owns the clients. A test that deletes one by hand has to take it out of here first.
    QList<TextClient *> m_clients;
    QHash<ZVelmClient *, QString> m_names;
    // Holds the signals of m_factory; factories created inside a test are not connected to it.
    // Tests clear it before the step whose order they check.
    QStringList m_log;
};

ZVELM_TEST_MAIN(VelmFactoryTest)
#include "tst_velmfactory.moc"

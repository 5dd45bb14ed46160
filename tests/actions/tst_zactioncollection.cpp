/*
 * Checks an action collection from registration to storage: names and lookup, signal order,
 * relayed signals, associated widgets, default shortcuts, and saving to the configuration or to a
 * client's XML document. The tests build their own collections, often on the stack, and compare
 * signals as lists of strings so that order and number are checked together. What they share is
 * the application configuration and the data directory, which cleanup() clears between tests.
 * Tests that write to other configuration groups have to take their entries out themselves.
 */
#include "zvelmtest.h"

#include <zactioncollection.h>
#include <zauthorized.h>
#include <zconfiggroup.h>
#include <zsharedconfig.h>
#include <zvelmclient.h>

#include "zactioncollection_p.h"

#include <QActionGroup>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWidget>

namespace
{
// Records the collection's signals in the order they come.
class SignalLog : public QObject
{
public:
    // The handlers use the action pointer as a hash key and do not read through it, so logging
    // also works for an action that is being destroyed.
    explicit SignalLog(ZActionCollection *collection)
    {
        connect(collection, &ZActionCollection::inserted, this,
            [this](QAction *a) { entries << QStringLiteral("inserted:") + name(a); });
        connect(collection, &ZActionCollection::removed, this,
            [this](QAction *a) { entries << QStringLiteral("removed:") + name(a); });
        connect(collection, &ZActionCollection::changed, this, [this] { entries << QStringLiteral("changed"); });
    }

    // Has to be called before the signals come, as labels are looked up at the moment of logging.
    void nameAction(QAction *action, const QString &label) { labels.insert(action, label); }

    QStringList entries;

private:
    // An action without a label is logged as "?", so an unexpected one still makes the comparison
    // fail.
    QString name(QAction *action) const { return labels.value(action, QStringLiteral("?")); }
    QHash<QAction *, QString> labels;
};

// Counts its calls. It needs Q_OBJECT and a declared slot because the tests connect it both by
// SLOT() string and by member pointer.
class Receiver : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public Q_SLOTS:
    void slotCalled() { ++calls; }
};

// The recording function gets no context of its own, so it writes to a list at file level, which
// the test empties before use.
QList<QAction *> s_categoryRemovals;
void recordCategoryRemoval(ZActionCollection *, QAction *action)
{
    s_categoryRemovals << action;
}

// This is the group a collection uses unless told otherwise, as configGroupAndGlobal() checks.
ZConfigGroup shortcutsGroup()
{
    return ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
}

class DocumentClient : public ZVelmClient
{
};
} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. cleanup() runs after every row as well.
class ZActionCollectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The configuration file testapprc and the data path zvelm5/testapp used below contain this
    // name, so it is set before the first test.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("testapp")); }

    void cleanup()
    {
        ZConfigGroup group = shortcutsGroup();
        const QStringList keys = group.keyList();
        for (const QString &key : keys) {
            group.deleteEntry(key);
        }
        // Writes the deletions out, so that tests reading the file from disk do not find entries
        // of an earlier one.
        group.sync();
        // Takes away the client documents below the generic data directory, along with everything
        // else in there.
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
        // componentNames() sets this for the whole application.
        QGuiApplication::setApplicationDisplayName(QString());
    }

    void addAction()
    {
        ZActionCollection collection(nullptr, QStringLiteral("comp"));
        collection.setComponentDisplayName(QStringLiteral("Component"));
        QSignalSpy inserted(&collection, &ZActionCollection::inserted);
        QSignalSpy changed(&collection, &ZActionCollection::changed);
        // Being a child of the collection does not register the action; that takes the addAction()
        // call below.
        auto *action = new QAction(&collection);

        QCOMPARE(collection.addAction(QStringLiteral("a"), action), action);
        QCOMPARE(action->objectName(), QStringLiteral("a"));
        QCOMPARE(collection.action(QStringLiteral("a")), action);
        QCOMPARE(collection.action(0), action);
        QCOMPARE(collection.count(), 1);
        QVERIFY(!collection.isEmpty());
        // Adding also stamps the component's names on the action as properties, so code holding
        // just the action can read where it belongs.
        QCOMPARE(action->property("componentName").toString(), QStringLiteral("comp"));
        QCOMPARE(action->property("componentDisplayName").toString(), QStringLiteral("Component"));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(0).value<QAction *>(), action);
        QCOMPARE(changed.count(), 1);

        // the same action under the same name again: nothing happens
        QCOMPARE(collection.addAction(QStringLiteral("a"), action), action);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(changed.count(), 1);
        // The cast picks the overload that takes an action. Null comes back as null and the count
        // stays at 1.
        QVERIFY(!collection.addAction(QStringLiteral("null"), static_cast<QAction *>(nullptr)));
        QCOMPARE(collection.count(), 1);
    }

    void lookupOutOfRange()
    {
        ZActionCollection collection(nullptr);
        // With one action, 0 is the sole valid position: 1 lies just past the end and -1 before
        // the start, and both give null, as do an empty and an unknown name.
        collection.addAction(QStringLiteral("a"));
        QVERIFY(!collection.action(QString()));
        QVERIFY(!collection.action(QStringLiteral("b")));
        QVERIFY(!collection.action(1));
        QVERIFY(!collection.action(-1));
    }

    void addUnderNewNameMoves()
    {
        ZActionCollection collection(nullptr);
        QAction *action = collection.addAction(QStringLiteral("old"));
        collection.addAction(QStringLiteral("other"));
        SignalLog log(&collection);
        log.nameAction(action, QStringLiteral("action"));

        // Adding a registered action under another name moves it. The order goes from old, other
        // to other, new, and the count stays 2.
        collection.addAction(QStringLiteral("new"), action);
        QVERIFY(!collection.action(QStringLiteral("old")));
        QCOMPARE(collection.action(QStringLiteral("new")), action);
        QCOMPARE(collection.actions().count(action), 1);
        QCOMPARE(collection.count(), 2);
        // moved to the end of the insertion order
        QCOMPARE(collection.action(1), action);
        // A move is reported without a removed signal, so listeners must be ready to get inserted
        // for an action they already know.
        QCOMPARE(log.entries, (QStringList{QStringLiteral("inserted:action"), QStringLiteral("changed")}));
    }

    void addUnderTakenNameReplaces()
    {
        ZActionCollection collection(nullptr);
        // A QPointer, so the test can tell whether being replaced deletes the action.
        QPointer<QAction> first = collection.addAction(QStringLiteral("name"));
        auto *second = new QAction(&collection);
        SignalLog log(&collection);
        log.nameAction(first, QStringLiteral("first"));
        log.nameAction(second, QStringLiteral("second"));

        // The newcomer takes the name and pushes the first action out of the collection without
        // deleting it.
        collection.addAction(QStringLiteral("name"), second);
        QCOMPARE(collection.action(QStringLiteral("name")), second);
        QVERIFY(!first.isNull());
        QVERIFY(!collection.actions().contains(first));
        // The removal is reported completely, with its own changed, before the insertion starts.
        QCOMPARE(log.entries,
            (QStringList{QStringLiteral("removed:first"), QStringLiteral("changed"), QStringLiteral("inserted:second"),
                QStringLiteral("changed")}));
        delete first;
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("expected"); // "unnamed" for a generated name

        // The three rows give the order of precedence: the name passed in, then the object name,
        // then a generated one.
        QTest::newRow("given name") << "given"
                                    << "object"
                                    << "given";
        QTest::newRow("object name") << QString() << "object"
                                     << "object";
        QTest::newRow("neither") << QString() << QString() << "unnamed";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, objectName);
        QFETCH(QString, expected);

        ZActionCollection collection(nullptr);
        auto *action = new QAction(&collection);
        action->setObjectName(objectName);
        collection.addAction(name, action);
        if (expected == QLatin1String("unnamed")) {
            // The generated name holds the action's address, which is unknown when the table is
            // filled, so it is put together here in the same format.
            expected = QString::asprintf("unnamed-%p", static_cast<void *>(action));
        }
        // The object name must end up equal to the registered name, whichever source it came from.
        QCOMPARE(action->objectName(), expected);
        QCOMPARE(collection.action(expected), action);
    }

    void addActionsUsesObjectNames()
    {
        ZActionCollection collection(nullptr);
        auto *a = new QAction(&collection);
        auto *b = new QAction(&collection);
        a->setObjectName(QStringLiteral("a"));
        b->setObjectName(QStringLiteral("b"));
        // Passed as b, a to show that the order follows the list and not the names.
        collection.addActions({b, a});
        QCOMPARE(collection.actions(), (QList<QAction *>{b, a}));
        QCOMPARE(collection.action(QStringLiteral("a")), a);
    }

    void plainActionWithReceiver()
    {
        ZActionCollection collection(nullptr);
        Receiver receiver;
        // Connects by signature string, while the functor variant below uses a member pointer. One
        // trigger each brings the count to 1 and then 2.
        QAction *action = collection.addAction(QStringLiteral("run"), &receiver, SLOT(slotCalled()));
        // An action made by the collection is also owned by it.
        QCOMPARE(action->parent(), &collection);
        action->trigger();
        QCOMPARE(receiver.calls, 1);

        QAction *functor = collection.addAction(QStringLiteral("functor"), &receiver, &Receiver::slotCalled);
        functor->trigger();
        QCOMPARE(receiver.calls, 2);
        QCOMPARE(collection.action(QStringLiteral("functor")), functor);
    }

    void standardActions()
    {
        ZActionCollection collection(nullptr);
        Receiver receiver;
        QAction *save = collection.addAction(ZStandardAction::Save, &receiver, SLOT(slotCalled()));
        QVERIFY(save);
        QCOMPARE(save->parent(), &collection);
        // Without a name of its own a standard action is registered under its standard one, here
        // file_save.
        QCOMPARE(collection.action(QStringLiteral("file_save")), save);
        save->trigger();
        QCOMPARE(receiver.calls, 1);

        // The given name takes the place of the standard one, so a lookup of file_quit finds
        // nothing.
        QAction *renamed = collection.addAction(ZStandardAction::Quit, QStringLiteral("my_quit"));
        QCOMPARE(renamed->parent(), &collection);
        QCOMPARE(renamed->objectName(), QStringLiteral("my_quit"));
        QCOMPARE(collection.action(QStringLiteral("my_quit")), renamed);
        QVERIFY(!collection.action(QStringLiteral("file_quit")));
        // the standard defaults come along
        QCOMPARE(ZActionCollection::defaultShortcuts(renamed), renamed->shortcuts());
    }

    void refusedActionIsRegisteredInert()
    {
        // Refuses one action by name. The entry is synced and the restrictions reloaded before the
        // collection exists, because the outcome is checked right after adding.
        ZConfigGroup restrictions(ZSharedConfig::openConfig(), QStringLiteral("Action Restrictions"));
        restrictions.writeEntry(QStringLiteral("forbidden"), false);
        restrictions.sync();
        ZAuthorized::reloadRestrictions();

        ZActionCollection collection(nullptr);
        QAction *action = collection.addAction(QStringLiteral("forbidden"));
        QAction *allowed = collection.addAction(QStringLiteral("allowed"));
        // The caller still gets a registered action and need not test for null; it is merely
        // disabled, hidden and mute.
        QCOMPARE(collection.action(QStringLiteral("forbidden")), action);
        QVERIFY(!action->isEnabled());
        QVERIFY(!action->isVisible());
        // With its signals blocked, the action emits no triggered() even if other code enables it
        // again.
        QVERIFY(action->signalsBlocked());
        QVERIFY(allowed->isEnabled() && allowed->isVisible() && !allowed->signalsBlocked());

        // cleanup() does not touch this group, so the restriction is lifted here and reloaded, or
        // it would stay in force for later tests.
        restrictions.deleteEntry(QStringLiteral("forbidden"));
        restrictions.sync();
        ZAuthorized::reloadRestrictions();
    }

    // Goes through three ways to leave a collection: taken out alive, removed and deleted by the
    // collection, and destroyed from outside.
    void takeRemoveAndDestroy()
    {
        ZActionCollection collection(nullptr);
        QWidget widget;
        collection.addAssociatedWidget(&widget);
        QAction *taken = collection.addAction(QStringLiteral("taken"));
        QPointer<QAction> removed = collection.addAction(QStringLiteral("removed"));
        QAction *destroyed = collection.addAction(QStringLiteral("destroyed"));
        // The spy is connected before the action leaves, so a count of 0 later shows that the
        // relay was cut.
        QSignalSpy triggered(&collection, &ZActionCollection::actionTriggered);
        SignalLog log(&collection);
        log.nameAction(taken, QStringLiteral("taken"));
        log.nameAction(removed, QStringLiteral("removed"));
        log.nameAction(destroyed, QStringLiteral("destroyed"));

        QCOMPARE(collection.takeAction(taken), taken);
        QVERIFY(!collection.action(QStringLiteral("taken")));
        // Leaving the collection also takes the action off the associated widgets.
        QVERIFY(!widget.actions().contains(taken));
        // no longer relayed
        taken->trigger();
        QCOMPARE(triggered.count(), 0);
        // Taking it a second time gives null, since it is no longer registered.
        QVERIFY(!collection.takeAction(taken));

        collection.removeAction(removed);
        // In contrast to takeAction(), removeAction() deletes the action.
        QVERIFY(removed.isNull());

        // The collection notices the destruction by itself and drops both the name and the list
        // entry.
        delete destroyed;
        QVERIFY(!collection.action(QStringLiteral("destroyed")));
        QVERIFY(collection.isEmpty());
        // Each of the three ways reports the same pair, removed and then changed.
        QCOMPARE(log.entries,
            (QStringList{QStringLiteral("removed:taken"), QStringLiteral("changed"), QStringLiteral("removed:removed"),
                QStringLiteral("changed"), QStringLiteral("removed:destroyed"), QStringLiteral("changed")}));
        // After takeAction() the action belongs to the caller.
        delete taken;
    }

    void clear()
    {
        ZActionCollection collection(nullptr);
        QPointer<QAction> a = collection.addAction(QStringLiteral("a"));
        QPointer<QAction> b = collection.addAction(QStringLiteral("b"));
        SignalLog log(&collection);
        log.nameAction(a, QStringLiteral("a"));
        log.nameAction(b, QStringLiteral("b"));
        collection.clear();
        // clear() deletes the actions and does not just forget them.
        QVERIFY(a.isNull() && b.isNull());
        QVERIFY(collection.isEmpty());
        QVERIFY(!collection.action(QStringLiteral("a")));
        // The actions go in the order they were added, each with a changed of its own, so two
        // actions make four entries.
        QCOMPARE(log.entries,
            (QStringList{QStringLiteral("removed:a"), QStringLiteral("changed"), QStringLiteral("removed:b"),
                QStringLiteral("changed")}));
    }

    void clearWithActionsOwnedByActions()
    {
        // a submenu action owns its entries; deleting it takes them along
        ZActionCollection collection(nullptr);
        QPointer<QAction> menu = collection.addAction(QStringLiteral("menu"));
        // The menu action is the parent, so deleting it destroys this entry while clear() is still
        // at work on the list.
        QPointer<QAction> entry = new QAction(menu);
        collection.addAction(QStringLiteral("entry"), entry);
        QPointer<QAction> after = collection.addAction(QStringLiteral("after"));
        SignalLog log(&collection);
        log.nameAction(menu, QStringLiteral("menu"));
        log.nameAction(entry, QStringLiteral("entry"));
        log.nameAction(after, QStringLiteral("after"));

        collection.clear();
        QVERIFY(menu.isNull() && entry.isNull() && after.isNull());
        QVERIFY(collection.isEmpty());
        // Although entry dies together with menu, it is reported exactly once and after it, and
        // the action behind it is still reached.
        QCOMPARE(log.entries,
            (QStringList{QStringLiteral("removed:menu"), QStringLiteral("changed"), QStringLiteral("removed:entry"),
                QStringLiteral("changed"), QStringLiteral("removed:after"), QStringLiteral("changed")}));
    }

    void categoriesLearnOfRemovals()
    {
        // The hook is static and therefore set for all collections, not just the one made below.
        ZActionCollectionPrivate::categoryRemovalHook = recordCategoryRemoval;
        s_categoryRemovals.clear();
        ZActionCollection collection(nullptr);
        QAction *taken = collection.addAction(QStringLiteral("taken"));
        QAction *destroyed = collection.addAction(QStringLiteral("destroyed"));
        collection.takeAction(taken);
        delete destroyed;
        // Reset before the comparison, because a failing QCOMPARE leaves the function at once and
        // the hook would stay set for later tests.
        ZActionCollectionPrivate::categoryRemovalHook = nullptr;
        // Both an action taken out and a destroyed one must reach the hook, once each and in
        // order.
        QCOMPARE(s_categoryRemovals, (QList<QAction *>{taken, destroyed}));
        delete taken;
    }

    void relaysConnectOnDemand()
    {
        ZActionCollection collection(nullptr);
        // Added before anything listens, while the action called late comes after the connections;
        // both have to be relayed.
        QAction *early = collection.addAction(QStringLiteral("early"));
        QStringList order;
        connect(&collection, &ZActionCollection::actionHighlighted, this,
            [&order](QAction *a) { order << QStringLiteral("highlighted:") + a->objectName(); });
        connect(&collection, &ZActionCollection::actionHovered, this,
            [&order](QAction *a) { order << QStringLiteral("hovered:") + a->objectName(); });
        QAction *late = collection.addAction(QStringLiteral("late"));
        early->hover();
        late->hover();
        // One hover makes two signals, highlighted first and then hovered.
        QCOMPARE(order,
            (QStringList{QStringLiteral("highlighted:early"), QStringLiteral("hovered:early"),
                QStringLiteral("highlighted:late"), QStringLiteral("hovered:late")}));

        // moving an action to another name does not relay it twice
        collection.addAction(QStringLiteral("renamed"), late);
        order.clear();
        late->hover();
        // One hover gives two entries. A second relay left over from the move would make it four.
        QCOMPARE(order.count(), 2);

        // Listening to triggered starts when early is already registered, and third is added later
        // still; each is triggered once, hence 2.
        QSignalSpy triggered(&collection, &ZActionCollection::actionTriggered);
        early->trigger();
        collection.addAction(QStringLiteral("third"))->trigger();
        QCOMPARE(triggered.count(), 2);
        QCOMPARE(triggered.at(0).at(0).value<QAction *>(), early);
    }

    void associatedWidgets()
    {
        ZActionCollection collection(nullptr);
        QAction *a = collection.addAction(QStringLiteral("a"));
        QWidget first;
        // On the heap, so it can be destroyed in the middle of the test.
        auto *second = new QWidget;

        collection.addAssociatedWidget(&first);
        // Associating the same widget again changes nothing: it is listed once and gets its
        // actions once.
        collection.addAssociatedWidget(&first);
        collection.addAssociatedWidget(second);
        QCOMPARE(collection.associatedWidgets(), (QList<QWidget *>{&first, second}));
        QCOMPARE(first.actions(), QList<QAction *>{a});
        // An associated widget also receives actions added afterwards, behind the ones it has.
        QAction *b = collection.addAction(QStringLiteral("b"));
        QCOMPARE(first.actions(), (QList<QAction *>{a, b}));

        delete second;
        // A destroyed widget drops out of the list by itself.
        QCOMPARE(collection.associatedWidgets(), QList<QWidget *>{&first});

        // Ending the association takes the collection's actions off the widget again.
        collection.removeAssociatedWidget(&first);
        QVERIFY(first.actions().isEmpty());
        QVERIFY(collection.associatedWidgets().isEmpty());

        QWidget third;
        third.addAction(b);
        // This call fills the widget once without remembering it. The widget already holds b, so
        // just a is appended, giving b, a.
        collection.associateWidget(&third);
        QCOMPARE(third.actions(), (QList<QAction *>{b, a}));
        QVERIFY(collection.associatedWidgets().isEmpty());

        collection.addAssociatedWidget(&first);
        // Does for all associated widgets what removeAssociatedWidget() does for one, including
        // taking the actions off.
        collection.clearAssociatedWidgets();
        QVERIFY(first.actions().isEmpty());
        QVERIFY(collection.associatedWidgets().isEmpty());
    }

    void defaultShortcuts()
    {
        ZActionCollection collection(nullptr);
        QAction *action = collection.addAction(QStringLiteral("a"));
        // An untouched action counts as configurable and has no default shortcut.
        QVERIFY(ZActionCollection::isShortcutsConfigurable(action));
        QVERIFY(ZActionCollection::defaultShortcut(action).isEmpty());
        QVERIFY(ZActionCollection::defaultShortcuts(action).isEmpty());

        const QList<QKeySequence> keys{QKeySequence(QStringLiteral("Ctrl+A")), QKeySequence(QStringLiteral("Ctrl+B"))};
        // Sets the default and the current shortcuts together, so both read back as Ctrl+A and
        // Ctrl+B; the single default is the first of them.
        collection.setDefaultShortcuts(action, keys);
        QCOMPARE(action->shortcuts(), keys);
        QCOMPARE(ZActionCollection::defaultShortcuts(action), keys);
        QCOMPARE(ZActionCollection::defaultShortcut(action), keys.first());
        // Checks the type stored in the property and not just its value, for code that reads the
        // property directly.
        QCOMPARE(action->property("defaultShortcuts").typeName(), "QList<QKeySequence>");

        // The single variant replaces the whole list, so neither of the two earlier shortcuts is
        // left.
        ZActionCollection::setDefaultShortcut(action, QKeySequence(QStringLiteral("F5")));
        QCOMPARE(action->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("F5"))});

        collection.setShortcutsConfigurable(action, false);
        QVERIFY(!ZActionCollection::isShortcutsConfigurable(action));
        QCOMPARE(action->property("isShortcutConfigurable"), QVariant(false));

        // reachable through the meta-object system
        const QList<QKeySequence> invoked{QKeySequence(QStringLiteral("Alt+X"))};
        // invokeMethod() finds the method by name and by the type names of its arguments, so these
        // must match the declared signature.
        QVERIFY(QMetaObject::invokeMethod(
            &collection, "setDefaultShortcuts", Q_ARG(QAction *, action), Q_ARG(QList<QKeySequence>, invoked)));
        QCOMPARE(ZActionCollection::defaultShortcuts(action), invoked);
        QAction *viaMeta = nullptr;
        auto *plain = new QAction(&collection);
        // The returned pointer is passed by type name too; it must be the very action that was
        // handed in.
        QVERIFY(QMetaObject::invokeMethod(&collection, "addAction", Q_RETURN_ARG(QAction *, viaMeta),
            Q_ARG(QString, QStringLiteral("meta")), Q_ARG(QAction *, plain)));
        QCOMPARE(viaMeta, plain);
    }

    void readSettings_data()
    {
        QTest::addColumn<QString>("entries"); // key=value;key=value
        QTest::addColumn<QString>("expected"); // shortcuts of actions a, b and c afterwards

        // a: default Ctrl+A; b: set in code without default; c: not configurable, default Ctrl+C
        QTest::newRow("empty group changes nothing") << QString() << "Ctrl+A|Ctrl+B|Ctrl+C";
        // Three outcomes in one row: a takes both stored shortcuts, b has no entry and no default
        // and ends up empty, and c keeps Ctrl+C because it is not configurable, in spite of its
        // entry.
        QTest::newRow("entries replace shortcuts") << "a=Alt+1; Alt+2|c=Alt+3"
                                                   << "Alt+1, Alt+2||Ctrl+C";
        // The entry for an unknown action makes the group non-empty. Then b loses its Ctrl+B, as
        // its missing entry means its default, which is none.
        QTest::newRow("missing entries give the defaults") << "other=Alt+9"
                                                           << "Ctrl+A||Ctrl+C";
        QTest::newRow("none clears") << "a=none"
                                     << "none||Ctrl+C";
    }

    void readSettings()
    {
        QFETCH(QString, entries);
        QFETCH(QString, expected);

        ZConfigGroup group = shortcutsGroup();
        // Pairs are split at the bar. A semicolon belongs to the value, where it separates
        // alternative shortcuts.
        const QStringList pairs = entries.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &pair : pairs) {
            // Splits at the first equals sign: "a=Alt+1; Alt+2" gives the key a and the value
            // "Alt+1; Alt+2".
            group.writeEntry(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        }

        ZActionCollection collection(nullptr);
        QAction *a = collection.addAction(QStringLiteral("a"));
        QAction *b = collection.addAction(QStringLiteral("b"));
        QAction *c = collection.addAction(QStringLiteral("c"));
        collection.setDefaultShortcut(a, QKeySequence(QStringLiteral("Ctrl+A")));
        // Set directly, so b has a current shortcut but no default to fall back on.
        b->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
        collection.setDefaultShortcut(c, QKeySequence(QStringLiteral("Ctrl+C")));
        collection.setShortcutsConfigurable(c, false);

        collection.readSettings();
        const auto text = [](QAction *action) -> QString {
            QStringList out;
            for (const QKeySequence &k : action->shortcuts()) {
                // Portable text reads the same on all platforms, so the expected strings can be
                // fixed.
                out << k.toString(QKeySequence::PortableText);
            }
            return out.join(QStringLiteral(", "));
        };
        QString actual = text(a) + QLatin1Char('|') + text(b) + QLatin1Char('|') + text(c);
        // The sequence read from "none" has no text the table could name, so it is checked here by
        // itself.
        if (expected.startsWith(QLatin1String("none"))) {
            // "none" parses to a sequence that matches no key
            QCOMPARE(a->shortcuts().count(), 1);
            QVERIFY(a->shortcut() != QKeySequence(QStringLiteral("Ctrl+A")));
            // Puts the word "none" in place of the text before the first bar, so the parts for b
            // and c are still compared with the table.
            actual.replace(0, actual.indexOf(QLatin1Char('|')), QStringLiteral("none"));
        }
        QCOMPARE(actual, expected);
    }

    void writeSettings()
    {
        ZActionCollection collection(nullptr);
        QAction *a = collection.addAction(QStringLiteral("a"));
        QAction *b = collection.addAction(QStringLiteral("b"));
        QAction *fixed = collection.addAction(QStringLiteral("fixed"));
        collection.setDefaultShortcut(a, QKeySequence(QStringLiteral("Ctrl+A")));
        collection.setDefaultShortcut(b, QKeySequence(QStringLiteral("Ctrl+B")));
        // Has a shortcut that differs from its empty default, so nothing but this setting keeps it
        // out of the configuration.
        collection.setShortcutsConfigurable(fixed, false);
        fixed->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));

        // all defaults: nothing stored, but the configuration is still synced
        ZConfigGroup other(ZSharedConfig::openConfig(), QStringLiteral("Other"));
        // Left unsynced on purpose: finding it in the file afterwards shows that writeSettings()
        // syncs even with no shortcut to store.
        other.writeEntry(QStringLiteral("pending"), QStringLiteral("yes"));
        collection.writeSettings();
        QVERIFY(shortcutsGroup().keyList().isEmpty());
        const QString rcFile
            = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/testapprc");
        QVERIFY(ZVelmTest::readFile(rcFile).contains("pending=yes"));
        other.deleteEntry(QStringLiteral("pending"));

        a->setShortcuts({QKeySequence(QStringLiteral("Alt+1")), QKeySequence(QStringLiteral("Alt+2"))});
        // An empty list differs from the default Ctrl+B. It is stored as "none", because a missing
        // entry would be read as the default.
        b->setShortcuts({});
        collection.writeSettings();
        ZConfigGroup group = shortcutsGroup();
        QCOMPARE(group.keyList(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        // Alternatives are joined with a semicolon and a space, the form readSettings() is tested
        // with.
        QCOMPARE(group.readEntry(QStringLiteral("a"), QString()), QStringLiteral("Alt+1; Alt+2"));
        QCOMPARE(group.readEntry(QStringLiteral("b"), QString()), QStringLiteral("none"));

        // cleared state survives a restart
        ZActionCollection restarted(nullptr);
        QAction *b2 = restarted.addAction(QStringLiteral("b"));
        // The default has to be in place before reading, or the test could not tell a cleared
        // shortcut from one that was not set.
        restarted.setDefaultShortcut(b2, QKeySequence(QStringLiteral("Ctrl+B")));
        restarted.readSettings();
        QVERIFY(b2->shortcut() != QKeySequence(QStringLiteral("Ctrl+B")));

        // back to the default: the entry goes
        a->setShortcuts(ZActionCollection::defaultShortcuts(a));
        collection.writeSettings();
        // The entry of a is deleted and not written as Ctrl+A, while b stays because it still
        // differs from its default.
        QCOMPARE(shortcutsGroup().keyList(), QStringList{QStringLiteral("b")});

        // everything, defaults too
        collection.writeSettings(nullptr, true);
        // Null selects the collection's own group, and true stores shortcuts that equal their
        // default as well.
        QCOMPARE(shortcutsGroup().readEntry(QStringLiteral("a"), QString()), QStringLiteral("Ctrl+A"));
        // An action that is not configurable stays out even when everything is written.
        QVERIFY(!shortcutsGroup().hasKey(QStringLiteral("fixed")));

        // stored on disk
        QVERIFY(QString::fromUtf8(
            ZVelmTest::readFile(
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/testapprc")))
                    .contains(QLatin1String("a=Ctrl+A")));
    }

    void writeOneActionToGivenGroup()
    {
        ZActionCollection collection(nullptr);
        QAction *a = collection.addAction(QStringLiteral("a"));
        QAction *b = collection.addAction(QStringLiteral("b"));
        a->setShortcut(QKeySequence(QStringLiteral("Ctrl+1")));
        b->setShortcut(QKeySequence(QStringLiteral("Ctrl+2")));
        ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Elsewhere"));
        // The last argument limits the write to b. The action a also has a shortcut to store, and
        // its absence shows the limit works.
        collection.writeSettings(&group, false, b);
        QCOMPARE(group.keyList(), QStringList{QStringLiteral("b")});
        QVERIFY(shortcutsGroup().keyList().isEmpty());
        // cleanup() clears the Shortcuts group alone, so the entry in this one is deleted here.
        group.deleteEntry(QStringLiteral("b"));
        group.sync();
    }

    void configGroupAndGlobal()
    {
        ZActionCollection collection(nullptr);
        QCOMPARE(collection.configGroup(), QStringLiteral("Shortcuts"));
        QVERIFY(!collection.configIsGlobal());
        // setProperty() returns true just for a property declared in the class, so these two lines
        // check the declarations as well as the setters.
        QVERIFY(collection.setProperty("configGroup", QStringLiteral("Keys")));
        QVERIFY(collection.setProperty("configIsGlobal", true));
        QCOMPARE(collection.configGroup(), QStringLiteral("Keys"));
        QVERIFY(collection.configIsGlobal());

        QAction *a = collection.addAction(QStringLiteral("global_a"));
        a->setShortcut(QKeySequence(QStringLiteral("Meta+G")));
        collection.writeSettings();
        const QString globals
            = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zvelmglobals");
        // A global collection writes to the file shared between applications and not to testapprc.
        QVERIFY(ZVelmTest::readFile(globals).contains("global_a=Meta+G"));
        // The Global flag aims the deletion at the shared file, where the entry was written.
        ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Keys"))
            .deleteEntry(QStringLiteral("global_a"), ZConfigBase::Persistent | ZConfigBase::Global);
    }

    void unnamedActionsAreNeverSaved()
    {
        ZActionCollection collection(nullptr);
        auto *action = new QAction(QStringLiteral("Nameless"), &collection);
        // The action gets a generated name holding its address. That differs from run to run, so a
        // stored entry could not be found again.
        collection.addAction(QString(), action);
        action->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
        // Has to be announced before the write; the test also fails if the message does not come.
        QTest::ignoreMessage(QtCriticalMsg, "Skipped saving Shortcut for action without name Nameless!");
        collection.writeSettings();
        QVERIFY(shortcutsGroup().keyList().isEmpty());
    }

    void writeIntoClientDocument()
    {
        const QString installed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/zvelm5/testapp/docapp.rc");
        // The installed document gives b a custom shortcut and an icon, and c a custom shortcut.
        // It must exist before setXMLFile() loads it.
        QVERIFY(ZVelmTest::writeFile(installed,
            "<gui name=\"docapp\" version=\"1\"><MenuBar/><ActionProperties>"
            "<Action name=\"b\" shortcut=\"Ctrl+Old\" icon=\"b-icon\"/>"
            "<Action name=\"c\" shortcut=\"Ctrl+Z\"/></ActionProperties></gui>"));
        DocumentClient client;
        client.setXMLFile(QStringLiteral("docapp.rc"));
        QDomDocument build;
        build.setContent(QStringLiteral("<gui name=\"build\"/>"));
        // Gives the client a build document, so that the check at the end has something to see
        // disappear.
        client.setVelmBuildDocument(build);

        ZActionCollection *collection = client.actionCollection();
        QAction *a = collection->addAction(QStringLiteral("a"));
        QAction *b = collection->addAction(QStringLiteral("b"));
        QAction *c = collection->addAction(QStringLiteral("c"));
        // Afterwards a differs from its default, b equals it, and c has neither a default nor a
        // shortcut.
        collection->setDefaultShortcut(a, QKeySequence(QStringLiteral("Ctrl+A")));
        collection->setDefaultShortcut(b, QKeySequence(QStringLiteral("Ctrl+B")));
        a->setShortcut(QKeySequence(QStringLiteral("Alt+A")));
        collection->setShortcutsConfigurable(c, false); // written all the same
        auto *nameless = new QAction(QStringLiteral("Nameless"), collection);
        collection->addAction(QString(), nameless);

        // The generated name ends in an address, so the message is matched by pattern.
        QTest::ignoreMessage(QtCriticalMsg,
            QRegularExpression(
                QStringLiteral("^Skipped writing shortcut for action unnamed-0x[0-9a-f]+\\(Nameless\\)!$")));
        // No group is passed, and the client has an XML file, so the shortcuts go to its document
        // and not to the configuration.
        collection->writeSettings();

        QDomDocument stored;
        // Reads the client's local file back from disk, so the result is checked as stored and not
        // as held in memory.
        QVERIFY(stored.setContent(ZVelmTest::readFile(client.localXMLFile())));
        QStringList entries;
        const QDomElement properties = stored.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
        for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            QStringList attributes;
            const QDomNamedNodeMap map = e.attributes();
            for (int i = 0; i < map.count(); ++i) {
                attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
            }
            // The order of a DOM attribute map is not fixed, so the attributes are sorted. The
            // elements keep their document order, which puts b before the newly added a.
            attributes.sort();
            entries << attributes.join(QLatin1Char(' '));
        }
        // b equals its default: only the icon is left; c has no default and no shortcut now
        QCOMPARE(entries, (QStringList{QStringLiteral("icon=b-icon name=b"), QStringLiteral("name=a shortcut=Alt+A")}));
        // Writing has dropped the build document set above.
        QVERIFY(client.velmBuildDocument().documentElement().isNull());
        // nothing went to the configuration store
        QVERIFY(shortcutsGroup().keyList().isEmpty());
    }

    void writeIntoUnreadableDocumentWritesNothing()
    {
        const QString installed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/zvelm5/testapp/broken.rc");
        // The MenuBar element is not closed, so parsing fails.
        const QByteArray broken = "<gui name=\"broken\"><MenuBar>";
        QVERIFY(ZVelmTest::writeFile(installed, broken));
        DocumentClient client;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Error parsing XML document:")));
        client.setXMLFile(QStringLiteral("broken.rc"));
        client.actionCollection()->addAction(QStringLiteral("a"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
        // A second message, a warning from the write itself, must follow the parse error reported
        // on loading.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not writing shortcuts into broken.rc")));
        client.actionCollection()->writeSettings();
        // The file must be unchanged to the last byte: a document that cannot be parsed is not
        // replaced by a new one.
        QCOMPARE(ZVelmTest::readFile(installed), broken);
    }

    void componentNames_data()
    {
        QTest::addColumn<QString>("componentName");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("applicationDisplayName");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedDisplayName");

        QTest::newRow("all given") << "comp"
                                   << "Comp"
                                   << "App"
                                   << "comp"
                                   << "Comp";
        // Without a display name of its own the component shows the application's, while its name
        // stays as given.
        QTest::newRow("application display name") << "comp" << QString() << "App"
                                                  << "comp"
                                                  << "App";
        // With nothing given, the application name set in initTestCase() serves for both.
        QTest::newRow("application name") << QString() << QString() << QString() << "testapp"
                                          << "testapp";
    }

    void componentNames()
    {
        QFETCH(QString, componentName);
        QFETCH(QString, displayName);
        QFETCH(QString, applicationDisplayName);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedDisplayName);

        QGuiApplication::setApplicationDisplayName(applicationDisplayName);
        ZActionCollection collection(nullptr, componentName);
        collection.setComponentDisplayName(displayName);
        QCOMPARE(collection.componentName(), expectedName);
        QCOMPARE(collection.componentDisplayName(), expectedDisplayName);
        // The collection was made on its own and not by a client, so there is none to return.
        QVERIFY(!collection.parentGUIClient());
    }

    void allCollections()
    {
        // The list covers the whole process and may hold collections made elsewhere, so just the
        // part after this count is compared.
        const int before = ZActionCollection::allCollections().count();
        auto *first = new ZActionCollection(nullptr);
        auto *second = new ZActionCollection(nullptr);
        QCOMPARE(ZActionCollection::allCollections().mid(before), (QList<ZActionCollection *>{first, second}));
        delete first;
        // A deleted collection leaves the list, and the ones behind it move up.
        QCOMPARE(ZActionCollection::allCollections().mid(before), QList<ZActionCollection *>{second});
        delete second;
        QCOMPARE(ZActionCollection::allCollections().count(), before);
    }

    void actionGroups()
    {
        ZActionCollection collection(nullptr);
        auto *exclusive = new QActionGroup(&collection);
        auto *loose = new QActionGroup(&collection);
        // A QActionGroup is exclusive unless told otherwise, so this one has to be loosened.
        loose->setExclusive(false);
        QAction *plain = collection.addAction(QStringLiteral("plain"));
        QAction *one = collection.addAction(QStringLiteral("one"));
        QAction *two = collection.addAction(QStringLiteral("two"));
        QAction *free = collection.addAction(QStringLiteral("free"));
        one->setActionGroup(exclusive);
        two->setActionGroup(exclusive);
        free->setActionGroup(loose);
        // Membership of a group that is not exclusive does not count here: free is listed next to
        // plain, while one and two are left out.
        QCOMPARE(collection.actionsWithoutGroup(), (QList<QAction *>{plain, free}));
        QList<QActionGroup *> groups = collection.actionGroups();
        QCOMPARE(groups.count(), 2);
        // Both kinds of group are reported. Their order is left open, so the test asks for
        // membership.
        QVERIFY(groups.contains(exclusive) && groups.contains(loose));
    }

    void typedAdd()
    {
        ZActionCollection collection(nullptr);
        Receiver receiver;
        // The template argument names the type of action to make; name and receiver work as in
        // addAction(). The first call connects by member pointer, the second by signature string.
        QAction *action = collection.add<QAction>(QStringLiteral("typed"), &receiver, &Receiver::slotCalled);
        action->trigger();
        QCOMPARE(receiver.calls, 1);
        QAction *byName = collection.add<QAction>(QStringLiteral("by_name"), &receiver, SLOT(slotCalled()));
        byName->trigger();
        QCOMPARE(receiver.calls, 2);
        QCOMPARE(collection.count(), 2);
    }
};

ZVELM_TEST_MAIN(ZActionCollectionTest)
#include "tst_zactioncollection.moc"

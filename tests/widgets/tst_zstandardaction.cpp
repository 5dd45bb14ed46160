/*
 * Checks the catalogue of standard actions: fixed numbers and names, default shortcuts, texts,
 * icons, and how a created action is connected and owned. Each _data slot supplies the rows for
 * the slot of the same name. Where only the action's properties matter, it is mostly built through
 * _z_createInternal without a receiver; create() and the named functions are used where the
 * connection, the parent or the collection counts. The application name set in initTestCase
 * reappears in the expected texts, and the language chosen by a row lasts only until cleanup.
 */
#include "zvelmtest.h"

#include <zactioncollection.h>
#include <zstandardaction.h>
#include <zvelmclient.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QSignalSpy>

namespace
{
// Records what the actions deliver: plain() counts calls, and toggled() keeps every state in
// order, so a test can compare the whole sequence. It stands outside the test class because moc
// does not support Q_OBJECT in nested classes.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QList<bool> states;
    int calls = 0;
public Q_SLOTS:
    void plain() { ++calls; }
    void toggled(bool on) { states << on; }
};
} // namespace

class ZStandardActionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before the other slots. The display name ends up in action texts, so changing
        // "Test App" here means changing the rows of textsAndIcons_data too.
        QCoreApplication::setApplicationName(QStringLiteral("testapp"));
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Test App"));
    }

    // Qt Test calls this after every test function and every data row, failed ones included, so a
    // German row cannot change the language of the next one.
    void cleanup() { qunsetenv("LANGUAGE"); }

    void fixedIdentifiers_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");

        // The values are written as plain numbers, not taken from the enum, so an enumerator
        // inserted in the middle makes these rows fail instead of shifting the identifiers
        // unnoticed.
        QTest::newRow("undo") << int(ZStandardAction::Undo) << 12 << "edit_undo";
        QTest::newRow("redo") << int(ZStandardAction::Redo) << 13 << "edit_redo";
        QTest::newRow("status bar") << int(ZStandardAction::ShowStatusbar) << 49 << "options_show_statusbar";
        QTest::newRow("shortcuts") << int(ZStandardAction::KeyBindings) << 51 << "options_configure_keybinding";
        QTest::newRow("toolbars") << int(ZStandardAction::ConfigureToolbars) << 53 << "options_configure_toolbars";
        QTest::newRow("new") << int(ZStandardAction::New) << 1 << "file_new";
        QTest::newRow("help contents") << int(ZStandardAction::HelpContents) << 55 << "help_contents";
        QTest::newRow("about the maker") << int(ZStandardAction::AboutVesko) << 61 << "help_about_vesko";
        QTest::newRow("donate") << int(ZStandardAction::Donate) << 65 << "help_donate";
        QTest::newRow("menubar") << int(ZStandardAction::ShowMenubar) << 47 << "options_show_menubar";
        QTest::newRow("language") << int(ZStandardAction::SwitchApplicationLanguage) << 59
                                  << "switch_application_language";
    }

    void fixedIdentifiers()
    {
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(id, value);
        QCOMPARE(QLatin1String(ZStandardAction::name(ZStandardAction::StandardAction(id))), name);
        // The lookup must work in both directions: 12 gives "edit_undo", and "edit_undo" leads
        // back to 12.
        QCOMPARE(int(ZStandardAction::idForName(name)), id);
    }

    void catalogueIsConsistent()
    {
        // The two markers of the enum are not actions: they have no name, and creating ActionNone
        // gives null. An unknown name maps to ActionNone, so callers can test for that value.
        QVERIFY(!ZStandardAction::name(ZStandardAction::ActionNone));
        QVERIFY(!ZStandardAction::name(ZStandardAction::ActionsEnd));
        QVERIFY(!ZStandardAction::_z_createInternal(ZStandardAction::ActionNone, nullptr));
        QCOMPARE(ZStandardAction::idForName(QStringLiteral("no_such_action")), ZStandardAction::ActionNone);

        // Serves twice: it exposes a name used by two identifiers, and afterwards it is the set in
        // which the required names are looked up.
        QSet<QString> names;
        const QList<ZStandardAction::StandardAction> ids = ZStandardAction::actionIds();
        for (ZStandardAction::StandardAction id : ids) {
            const QString name = QLatin1String(ZStandardAction::name(id));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
            // Created without a parent, so the scoped pointer is the sole owner and frees the
            // action on each pass, even when a comparison returns early.
            QScopedPointer<QAction> action(ZStandardAction::_z_createInternal(id, nullptr));
            QCOMPARE(action->objectName(), name);
            QVERIFY(!action->text().isEmpty());
            // A leftover "%1" would mean that the application name was not filled in, as it is in
            // "&About Test App".
            QVERIFY2(!action->text().contains(QLatin1String("%1")), qPrintable(action->text()));
            QCOMPARE(ZActionCollection::defaultShortcuts(action.data()), action->shortcuts());
        }
        // every standards document entry that names a standard action is in the catalogue
        for (const char *name : {"file_new", "file_open", "file_save", "file_save_as", "file_save_all", "file_revert",
                 "file_close", "file_print", "file_quit", "edit_undo", "edit_redo", "edit_cut", "edit_copy",
                 "edit_paste", "edit_find", "view_zoom_in", "go_home", "bookmark_add", "tools_spelling",
                 "options_show_toolbar", "options_configure", "help_contents", "help_whats_this", "help_report_bug",
                 "help_about_app", "fullscreen"}) {
            QVERIFY2(names.contains(QLatin1String(name)), name);
        }
    }

    void defaultShortcuts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("shortcut");

        QTest::newRow("save") << int(ZStandardAction::Save) << "Ctrl+S";
        QTest::newRow("open") << int(ZStandardAction::Open) << "Ctrl+O";
        QTest::newRow("quit") << int(ZStandardAction::Quit) << "Ctrl+Q";
        QTest::newRow("undo") << int(ZStandardAction::Undo) << "Ctrl+Z";
        QTest::newRow("redo") << int(ZStandardAction::Redo) << "Ctrl+Shift+Z";
        QTest::newRow("copy") << int(ZStandardAction::Copy) << "Ctrl+C";
        QTest::newRow("help contents") << int(ZStandardAction::HelpContents) << "F1";
        QTest::newRow("what's this") << int(ZStandardAction::WhatsThis) << "Shift+F1";
        // Expects no shortcut at all: the null string compares equal to the empty text of an empty
        // key sequence.
        QTest::newRow("about") << int(ZStandardAction::AboutApp) << QString();
    }

    void defaultShortcuts()
    {
        QFETCH(int, id);
        QFETCH(QString, shortcut);
        QScopedPointer<QAction> action(
            ZStandardAction::_z_createInternal(ZStandardAction::StandardAction(id), nullptr));
        // The portable form keeps the key names the same in every language, where the native form
        // could give "Strg+S" on a German system.
        QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
        // declared as the default, so that the shortcut editor can restore it
        QCOMPARE(ZActionCollection::defaultShortcut(action.data()).toString(QKeySequence::PortableText), shortcut);
    }

    void createRegistersInCollection()
    {
        ZVelmClient client;
        ZActionCollection *collection = client.actionCollection();
        Receiver receiver;
        // A collection passed as the parent does more than own the action: it also registers it,
        // so it can be found under its standard name "file_save".
        QAction *save = ZStandardAction::create(ZStandardAction::Save, &receiver, SLOT(plain()), collection);
        QCOMPARE(save->parent(), collection);
        QCOMPARE(collection->action(QStringLiteral("file_save")), save);
        save->trigger();
        QCOMPARE(receiver.calls, 1);

        // With an ordinary QObject as parent the action is only owned, not registered. No receiver
        // is given either, which leaves the action unconnected but otherwise complete.
        QObject plainParent;
        QAction *quit = ZStandardAction::quit(nullptr, nullptr, &plainParent);
        QCOMPARE(quit->parent(), &plainParent);
        // The role lets Qt move the entry to the application menu on macOS.
        QCOMPARE(quit->menuRole(), QAction::QuitRole);
        QVERIFY(!collection->action(QStringLiteral("file_quit")));
    }

    void toggleActions()
    {
        ZActionCollection collection(nullptr);
        Receiver receiver;
        QAction *statusBar = ZStandardAction::showStatusbar(&receiver, SLOT(toggled(bool)), &collection);
        QCOMPARE(collection.action(QStringLiteral("options_show_statusbar")), statusBar);
        QVERIFY(statusBar->isCheckable());
        QVERIFY(!statusBar->whatsThis().isEmpty());
        // The action starts unchecked, so trigger() reports true and setChecked(false) then
        // reports false. The second call emits toggled() but not triggered(), so the sequence
        // shows that the slot is connected to toggled().
        statusBar->trigger();
        statusBar->setChecked(false);
        QCOMPARE(receiver.states, (QList<bool>{true, false}));

        // The same connection through a member function pointer instead of SLOT(). Triggering
        // takes the action from off to on, which appends true as the third state. It has no
        // parent, so the test deletes it.
        QAction *functor = ZStandardAction::create(ZStandardAction::FullScreen, &receiver, &Receiver::toggled, nullptr);
        functor->trigger();
        QCOMPARE(receiver.states.last(), true);
        delete functor;
    }

    void textsAndIcons_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");

        // The & in the expected texts is the mnemonic marker and part of the comparison. A row
        // with an empty language leaves LANGUAGE untouched.
        QTest::newRow("plain") << QByteArray() << int(ZStandardAction::Save) << "&Save";
        QTest::newRow("application name") << QByteArray() << int(ZStandardAction::AboutApp) << "&About Test App";
        QTest::newRow("handbook") << QByteArray() << int(ZStandardAction::HelpContents) << "Test App &Handbook";
        QTest::newRow("german") << QByteArray("de") << int(ZStandardAction::Save) << "&Speichern";
        QTest::newRow("german with name")
            << QByteArray("de") << int(ZStandardAction::Preferences) << "Test App &einrichten …";
        QTest::newRow("german shortcuts")
            << QByteArray("de") << int(ZStandardAction::KeyBindings) << "&Kurzbefehle festlegen …";
    }

    void textsAndIcons()
    {
        QFETCH(QByteArray, language);
        QFETCH(int, id);
        QFETCH(QString, text);
        // Has to come before the action is created, because the text compared below is the one it
        // receives on creation.
        if (!language.isEmpty()) {
            qputenv("LANGUAGE", language);
        }
        QScopedPointer<QAction> action(
            ZStandardAction::_z_createInternal(ZStandardAction::StandardAction(id), nullptr));
        QCOMPARE(action->text(), text);
    }

    void undoActionLooksStandard()
    {
        // a one-icon theme, so that theme lookups by name can be seen
        const QString themes = ZVelmTest::sandboxRoot() + QStringLiteral("/icons");
        // Qt accepts a directory as an icon theme only with an index.theme, and looks for icons
        // only in the directories listed there. The path 16x16/actions must therefore match the
        // one the image is saved to.
        QVERIFY(ZVelmTest::writeFile(themes + QStringLiteral("/test/index.theme"),
            "[Icon Theme]\nName=test\nDirectories=16x16/actions\n\n"
            "[16x16/actions]\nSize=16\nType=Fixed\n"));
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // QImage::save() does not create missing directories.
        QVERIFY(QDir().mkpath(themes + QStringLiteral("/test/16x16/actions")));
        QVERIFY(image.save(themes + QStringLiteral("/test/16x16/actions/edit-undo.png")));
        // Both settings apply to the whole process and must be in place before undo() looks up its
        // icon. They stay in force afterwards, so a slot added below this one would see the same
        // theme.
        QIcon::setThemeSearchPaths({themes});
        QIcon::setThemeName(QStringLiteral("test"));

        QScopedPointer<QAction> undo(ZStandardAction::undo(nullptr, nullptr, nullptr));
        QCOMPARE(undo->icon().name(), QStringLiteral("edit-undo"));
        QVERIFY(!undo->toolTip().isEmpty());
        QCOMPARE(undo->objectName(), QStringLiteral("edit_undo"));
    }
};

ZVELM_TEST_MAIN(ZStandardActionTest)
#include "tst_zstandardaction.moc"

// The getting-started example: its documents build the menus the guide describes, and its
// component comes and goes without leaving anything behind.
#include "zvelmtest.h"

#include "firstappwindow.h"
#include "wordcountclient.h"

#include <zactioncollection.h>
#include <zlocalizedstring.h>
#include <ztoolbar.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace
{
// Builds the example's main window anew in each test and checks it through object names: the order
// of menus and actions, the word count component as it is switched off and on, and the effect of
// triggered actions. The helpers here turn menus and toolbars into lists of names, with null or an
// empty list when a menu or toolbar is missing. Most slots use the untranslated window, while
// germanCatalog() changes the language and the application domain of the process and puts them
// back at its end.
QMenu *menu(QMenuBar *bar, const QString &name)
{
    for (QAction *a : bar->actions()) {
        if (a->menu() && a->menu()->objectName() == name) {
            return a->menu();
        }
    }
    return nullptr;
}

QStringList actionNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *a : actions) {
        // Separators are left out, so two actions count as neighbours in menus() even with a
        // separator between them.
        if (!a->isSeparator()) {
            names << a->objectName();
        }
    }
    return names;
}

// a menu emptied by a leaving client may be gone altogether
QStringList menuActionNames(QMenuBar *bar, const QString &name)
{
    QMenu *m = menu(bar, name);
    return m ? actionNames(m->actions()) : QStringList();
}

QStringList mainToolBarNames(ZVelmWindow *window)
{
    ZToolBar *bar = window->toolBar(QStringLiteral("mainToolBar"));
    // A missing toolbar gives an empty list, so a test that a name is absent also passes without
    // any toolbar.
    return bar ? actionNames(bar->actions()) : QStringList();
}
} // namespace

class FirstAppTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // An empty "before" means that only the presence of the action is checked, not its place.
    void menus_data()
    {
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");

        // the window's own action at the merge point it names in the standard Edit menu
        QTest::newRow("insert date after select all") << "edit"
                                                      << "edit_select_all"
                                                      << "edit_insert_date";
        // the window's own entry keeps the standard Tools menu alive for the component
        QTest::newRow("toggle in tools") << "tools" << QString() << "tools_show_word_count";
        // the component's action at the window's <Merge/> in the Tools menu
        QTest::newRow("component after toggle") << "tools"
                                                << "tools_show_word_count"
                                                << "tools_word_count";
    }
    void menus()
    {
        QFETCH(QString, menuName);
        QFETCH(QString, before);
        QFETCH(QString, action);

        FirstAppWindow window;
        QMenu *m = menu(window.menuBar(), menuName);
        QVERIFY2(m, qPrintable(menuName));
        const QStringList names = actionNames(m->actions());
        QVERIFY2(names.contains(action), qPrintable(names.join(QLatin1Char(' '))));
        if (!before.isEmpty()) {
            // value() returns an empty string for an index out of range. An action in first place
            // gives index -1 and so fails the comparison without reading outside the list.
            QCOMPARE(names.value(names.indexOf(action) - 1), before);
        }
    }

    void toolsMenuSitsBeforeSettings()
    {
        FirstAppWindow window;
        QStringList order;
        for (QAction *a : window.menuBar()->actions()) {
            if (a->menu()) {
                order << a->menu()->objectName();
            }
        }
        // indexOf() gives -1 for a missing name, so a missing tools menu fails here and a missing
        // settings menu fails the next check.
        QVERIFY2(order.indexOf(QStringLiteral("tools")) > order.indexOf(QStringLiteral("edit")),
            qPrintable(order.join(QLatin1Char(' '))));
        QVERIFY2(order.indexOf(QStringLiteral("tools")) < order.indexOf(QStringLiteral("settings")),
            qPrintable(order.join(QLatin1Char(' '))));
        QCOMPARE(order.last(), QStringLiteral("help"));
    }

    void componentComesAndGoes()
    {
        FirstAppWindow window;
        QAction *toggle = window.actionCollection()->action(QStringLiteral("tools_show_word_count"));
        QVERIFY(toggle);
        // The component is present from the start, which countsWords() also relies on when it uses
        // wordCount() without switching the toggle first.
        QVERIFY(toggle->isChecked());
        QVERIFY(window.wordCount());
        QCOMPARE(mainToolBarNames(&window).filter(QStringLiteral("tools_word_count")).size(), 1);

        // Changing the toggle must remove the component at once: the checks follow directly, with
        // no return to the event loop.
        toggle->setChecked(false);
        QVERIFY(!window.wordCount());
        QVERIFY(
            !menuActionNames(window.menuBar(), QStringLiteral("tools")).contains(QStringLiteral("tools_word_count")));
        // This would also hold if the whole toolbar were gone. The next check rules that out by
        // looking for the window's own entry.
        QVERIFY(!mainToolBarNames(&window).contains(QStringLiteral("tools_word_count")));
        // the window's own entries stay
        QVERIFY(mainToolBarNames(&window).contains(QStringLiteral("edit_insert_date")));

        // back again, once, not twice
        toggle->setChecked(true);
        QVERIFY(window.wordCount());
        // Counting matches instead of using contains() reveals an action that was merged a second
        // time. filter() matches substrings, but "tools_show_word_count" does not contain
        // "tools_word_count", so the toggle is not counted.
        QCOMPARE(menuActionNames(window.menuBar(), QStringLiteral("tools"))
                     .filter(QStringLiteral("tools_word_count"))
                     .size(),
            1);
        QCOMPARE(mainToolBarNames(&window).filter(QStringLiteral("tools_word_count")).size(), 1);
    }

    void countsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << "0 words";
        QTest::newRow("one") << "hello"
                             << "1 word";
        // Runs of blanks, the line break, the tab and the space at both ends must not produce
        // empty words, which leaves one, two and three.
        QTest::newRow("spaces and lines") << "  one two\n\tthree  \n"
                                          << "3 words";
    }
    void countsWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        FirstAppWindow window;
        window.editor()->setPlainText(text);
        QAction *count = window.wordCount()->actionCollection()->action(QStringLiteral("tools_word_count"));
        QVERIFY(count);
        // trigger() runs the connected slots before it returns, so the status bar can be read on
        // the next line.
        count->trigger();
        QCOMPARE(window.statusBar()->currentMessage(), message);
    }

    void clearFollowsTheDocumentState()
    {
        FirstAppWindow window;
        QAction *clear = window.actionCollection()->action(QStringLiteral("edit_clear"));
        QVERIFY(clear);
        // A new window has an empty document, so there is nothing to clear. The action is enabled
        // when text arrives and disabled again once its own trigger has emptied the document.
        QVERIFY(!clear->isEnabled());
        window.editor()->setPlainText(QStringLiteral("text"));
        QVERIFY(clear->isEnabled());
        clear->trigger();
        QVERIFY(window.editor()->document()->isEmpty());
        QVERIFY(!clear->isEnabled());
    }

    void insertDateHasItsShortcut()
    {
        FirstAppWindow window;
        QAction *insert = window.actionCollection()->action(QStringLiteral("edit_insert_date"));
        QVERIFY(insert);
        QCOMPARE(insert->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        insert->trigger();
        // The inserted text depends on the day of the run, so the test just requires that
        // something was inserted.
        QVERIFY(!window.editor()->toPlainText().isEmpty());
    }

    void germanCatalog()
    {
        // the catalog is compiled with the examples
        if (!QFile::exists(QStringLiteral(FIRSTAPP_LOCALEDIR "/de/LC_MESSAGES/firstapp.mo"))) {
            QSKIP("the example's catalog was not built");
        }
        // Directory, domain and language are set before the window is built, so texts fetched
        // during its construction are already German.
        ZLocalizedString::addDomainLocaleDir("firstapp", QStringLiteral(FIRSTAPP_LOCALEDIR));
        const QByteArray previousDomain = ZLocalizedString::applicationDomain();
        ZLocalizedString::setApplicationDomain("firstapp");
        qputenv("LANGUAGE", "de");
        {
            // The inner block destroys the window before the language and domain are reset below.
            FirstAppWindow window;
            QCOMPARE(window.actionCollection()->action(QStringLiteral("edit_insert_date"))->text(),
                QStringLiteral("&Datum einfügen"));
            window.editor()->setPlainText(QStringLiteral("eins"));
            window.wordCount()->actionCollection()->action(QStringLiteral("tools_word_count"))->trigger();
            // "eins" is one word, so the German singular is expected, and the component's message
            // has to come from the same catalog.
            QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("1 Wort"));
        }
        // This class has no cleanup() slot, so the language is unset by hand, and the previous
        // domain is put back after it.
        qunsetenv("LANGUAGE");
        ZLocalizedString::setApplicationDomain(previousDomain);
    }
};

ZVELM_TEST_MAIN(FirstAppTest)
#include "tst_firstapp.moc"

// Accelerator assignment: the text algorithm on its own, then real widget trees.
#include "zvelmtest.h"

#include "zacceleratormanager.h"
#include "zacceleratormanager_p.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using VeskoPrivate::ZAccelText;

namespace
{
// Checks accelerator letters on two levels: data rows drive parse, build, toHtml and
// assignAccelerators on plain strings, then ZAcceleratorManager::manage runs on real dialogs,
// menus and main windows and the texts it leaves behind are read back. The helpers reduce a text
// to its lower-cased accelerator letter, look through a list for a missing or shared letter, and
// drop the marker so that the visible words can be compared. A widget test builds its whole tree
// first and calls manage afterwards, because the texts are read as they stand after that call.
// Which texts go into one list decides which of them have to differ.
QChar accelKey(const QString &text)
{
    const ZAccelText t = ZAccelText::parse(text);
    return t.accel < 0 ? QChar() : t.plain.at(t.accel).toLower();
}

// every text has an accelerator, and no two share one; reports the first offender
QString distinctnessProblem(const QStringList &texts)
{
    // Holds lower-cased letters, so "&Open" and "&overwrite" count as a clash. For "&Save" and
    // "S&end" it collects s and e, and the result is an empty string, which means no problem.
    QSet<QChar> seen;
    for (const QString &t : texts) {
        const QChar k = accelKey(t);
        // Tested before the lookup in the set: a null key would otherwise be stored like a letter,
        // and a second text without a marker would be reported as a duplicate.
        if (k.isNull()) {
            return QStringLiteral("no accelerator: ") + t;
        }
        if (seen.contains(k)) {
            return QStringLiteral("duplicate accelerator: ") + t;
        }
        seen.insert(k);
    }
    return QString();
}

QString stripped(const QString &text)
{
    // Puts the shortcut column back but not the marker: "&Quit\tCtrl+Q" becomes "Quit\tCtrl+Q". A
    // doubled ampersand comes out single, so the result is for comparing and must not be set as a
    // widget text.
    return ZAccelText::parse(text).plain + ZAccelText::parse(text).tail;
}
} // namespace

class AcceleratorManagerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        // Index into the plain text, not into the marked one; -1 means that there is no
        // accelerator.
        QTest::addColumn<int>("accel");
        QTest::addColumn<QString>("tail");
        QTest::newRow("none") << "Open"
                              << "Open" << -1 << "";
        QTest::newRow("first") << "&Open"
                               << "Open" << 0 << "";
        QTest::newRow("middle") << "Sa&ve"
                                << "Save" << 2 << "";
        QTest::newRow("escaped") << "Fish && Chips"
                                 << "Fish & Chips" << -1 << "";
        // The B is character 6 of the raw text but 4 of "A & B", since the pair shrinks to one
        // character and the marker disappears.
        QTest::newRow("escaped then marker") << "A && &B"
                                             << "A & B" << 4 << "";
        // A marker with no character after it is dropped and leaves no accelerator.
        QTest::newRow("trailing ampersand") << "Open&"
                                            << "Open" << -1 << "";
        // The tail starts with the tab itself, so plain and tail joined give the full visible
        // text.
        QTest::newRow("menu shortcut column") << "&Quit\tCtrl+Q"
                                              << "Quit" << 0 << "\tCtrl+Q";
        // Only the first marker sets the index, yet the second one is removed from the plain text
        // as well.
        QTest::newRow("second marker ignored") << "&A&B"
                                               << "AB" << 0 << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(int, accel);
        QFETCH(QString, tail);
        const ZAccelText t = ZAccelText::parse(text);
        QCOMPARE(t.plain, plain);
        QCOMPARE(t.accel, accel);
        QCOMPARE(t.tail, tail);
        // rebuilding keeps what the user sees
        QCOMPARE(stripped(t.build(accel)), plain + tail);
        // The index has to survive a round trip. For "A & B" with 4, the rebuilt text must parse
        // to 4 again, so the literal ampersand at index 2 must not come back as the marker.
        QCOMPARE(ZAccelText::parse(t.build(accel)).accel, accel);
    }

    void htmlUnderlinesTheLetter()
    {
        // The letter has index 6 in the plain text "Save <as>". Escaping the bracket before it
        // makes the output longer, and the underline must still land on the a.
        QCOMPARE(ZAccelText::parse(QStringLiteral("Save <&as>")).toHtml(), QStringLiteral("Save &lt;<u>a</u>s&gt;"));
        // Without an accelerator nothing is underlined, and the doubled ampersand counts as one
        // literal character before it is escaped.
        QCOMPARE(ZAccelText::parse(QStringLiteral("a && b")).toHtml(), QStringLiteral("a &amp; b"));
    }

    void assign_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first letters") << QStringList{"File", "Edit", "View"} << QStringList{"&File", "&Edit", "&View"};
        // Save takes s, Send falls back to e, and Search finds both s and e taken and ends at a.
        QTest::newRow("same initial") << QStringList{"Save", "Send", "Search"}
                                      << QStringList{"&Save", "S&end", "Se&arch"};
        // Send could have e, as in the row above, but here e is the initial of Edit. It therefore
        // goes on to n, which shows that a text's choice depends on the entries after it too.
        QTest::newRow("later entry keeps its initial")
            << QStringList{"Save", "Send", "Edit"} << QStringList{"&Save", "Se&nd", "&Edit"};
        // Both candidates are the letter a. The one that starts "As" wins over the earlier one
        // inside "Save".
        QTest::newRow("second word preferred over inner letter")
            << QStringList{"Save", "Save As"} << QStringList{"&Save", "Save &As"};
        // Save would be free to use another letter, but a marker that clashes with nothing stays
        // where it is.
        QTest::newRow("unique markers kept") << QStringList{"Sa&ve", "&Send"} << QStringList{"Sa&ve", "&Send"};
        // When two markers claim the same letter, the earlier entry keeps it and the later one
        // moves on, here from s to e.
        QTest::newRow("clashing marker moved") << QStringList{"&Save", "&Send"} << QStringList{"&Save", "S&end"};
        QTest::newRow("case does not make letters distinct")
            << QStringList{"&Open", "&overwrite"} << QStringList{"&Open", "o&verwrite"};
        // The second text has no other letter to move to, so its marker is taken out rather than
        // left as a duplicate.
        QTest::newRow("nothing free: clash removed") << QStringList{"&A", "&a"} << QStringList{"&A", "a"};
        QTest::newRow("nothing free, no marker: unchanged") << QStringList{"A", "a"} << QStringList{"&A", "a"};
        QTest::newRow("digits") << QStringList{"1", "2"} << QStringList{"&1", "&2"};
        // With no letter or digit to choose from, the text comes back as it went in.
        QTest::newRow("punctuation is never chosen") << QStringList{"...", "-"} << QStringList{"...", "-"};
        // The doubled ampersand must be written back doubled, or the widget would show the text
        // differently. Fries loses f to the first entry and takes r.
        QTest::newRow("escaped ampersand kept")
            << QStringList{"Fish && Chips", "Fries"} << QStringList{"&Fish && Chips", "F&ries"};
        // Quiet moves from q to u, and what follows the tab is returned unchanged.
        QTest::newRow("shortcut column untouched")
            << QStringList{"Quit\tCtrl+Q", "Quiet\tCtrl+E"} << QStringList{"&Quit\tCtrl+Q", "Q&uiet\tCtrl+E"};
    }
    void assign()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, expected);
        QSet<QChar> used;
        const QStringList result = VeskoPrivate::assignAccelerators(texts, &used);
        QCOMPARE(result, expected);
        // a second run finds nothing to do
        QSet<QChar> again;
        // The second run needs a fresh set. The first one already holds the letters of the result,
        // and a letter in the set counts as taken, so passing it again would push the markers
        // elsewhere.
        QCOMPARE(VeskoPrivate::assignAccelerators(result, &again), result);
    }

    void assignAvoidsUsedLetters()
    {
        // The set is both input and output: letters in it are taken from the start, and the call
        // adds the ones it hands out. Here s is blocked, so even a marker that is unique in the
        // list has to move, and the a chosen instead is found in the set afterwards.
        QSet<QChar> used{QLatin1Char('s')};
        const QStringList result = VeskoPrivate::assignAccelerators({QStringLiteral("&Save")}, &used);
        QCOMPARE(result, QStringList{QStringLiteral("S&ave")});
        QVERIFY(used.contains(QLatin1Char('a')));
    }

    void dialogButtons()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        QList<QPushButton *> buttons;
        for (const char *t : {"Save", "Send", "Search"}) {
            buttons.append(new QPushButton(QString::fromLatin1(t), &dialog));
            layout->addWidget(buttons.last());
        }
        // The buttons must already be children of the dialog, since manage works on the tree it
        // finds at the time of the call.
        ZAcceleratorManager::manage(&dialog);
        QStringList texts;
        for (QPushButton *b : std::as_const(buttons)) {
            texts.append(b->text());
            // Equal only when the tail is empty, so no shortcut column may have been added to a
            // button text.
            QCOMPARE(stripped(b->text()), ZAccelText::parse(b->text()).plain);
        }
        QVERIFY2(distinctnessProblem(texts).isEmpty(), qPrintable(distinctnessProblem(texts)));
        QCOMPARE(stripped(texts.at(0)), QStringLiteral("Save"));
        QCOMPARE(stripped(texts.at(2)), QStringLiteral("Search"));

        // the mnemonic works: Alt+letter clicks the button
        dialog.show();
        dialog.activateWindow();
        // Mnemonics are shortcuts of the window and react only while it is active, so the key
        // press has to wait for that.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy clicked(buttons.at(2), &QPushButton::clicked);
        // The letter is read from the managed text, so the test does not depend on which letter of
        // "Search" was chosen. The last button is used because its initial is already wanted by
        // the two before it.
        QTest::keyClick(&dialog, accelKey(texts.at(2)).toLatin1(), Qt::AltModifier);
        // a mnemonic animates the click before emitting it
        QTRY_COMPARE(clicked.count(), 1);
    }

    void menuWithSameInitial()
    {
        QMenu menu;
        // Every entry starts with P, and the last has no other letter, so at least one text must
        // go without an accelerator.
        const QStringList entries{"Print", "Print Preview", "Properties", "Paste", "P"};
        for (const QString &e : entries) {
            menu.addAction(e);
        }
        menu.addSeparator();
        ZAcceleratorManager::manage(&menu);
        QStringList texts;
        for (QAction *a : menu.actions()) {
            // A separator is an action too. Its text would shift the index comparison with the
            // entries below.
            if (!a->isSeparator()) {
                texts.append(a->text());
            }
        }
        QCOMPARE(texts.size(), entries.size());
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(stripped(texts.at(i)), entries.at(i));
        }
        // "P" has no letter left once "Print" took it
        QCOMPARE(accelKey(texts.last()), QChar());
        // The last text has to go before the check, as distinctnessProblem reports a missing
        // accelerator as well as a shared one.
        texts.removeLast();
        QVERIFY2(distinctnessProblem(texts).isEmpty(), qPrintable(distinctnessProblem(texts)));
    }

    void mainWindowMenusAreSeparateLevels()
    {
        QMainWindow window;
        QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
        QMenu *format = window.menuBar()->addMenu(QStringLiteral("Format"));
        file->addAction(QStringLiteral("Open"));
        file->addAction(QStringLiteral("&Close"));
        QMenu *sub = file->addMenu(QStringLiteral("Open Recent"));
        sub->addAction(QStringLiteral("one"));
        sub->addAction(QStringLiteral("other"));
        format->addAction(QStringLiteral("Font"));
        ZAcceleratorManager::manage(&window);

        // File and Format both start with F, so the menu bar cannot simply use initials.
        QStringList bar;
        for (QAction *a : window.menuBar()->actions()) {
            bar.append(a->text());
        }
        QVERIFY2(distinctnessProblem(bar).isEmpty(), qPrintable(distinctnessProblem(bar)));
        // "Open Recent" opens a submenu, but its title is an entry of this menu and has to differ
        // from Open and Close.
        QStringList fileTexts;
        for (QAction *a : file->actions()) {
            fileTexts.append(a->text());
        }
        QVERIFY2(distinctnessProblem(fileTexts).isEmpty(), qPrintable(distinctnessProblem(fileTexts)));
        // The marker set by hand clashes with nothing in this menu and is kept.
        QCOMPARE(fileTexts.at(1), QStringLiteral("&Close"));
        // a menu reuses letters of the menu bar and of other menus
        QCOMPARE(format->actions().at(0)->text(), QStringLiteral("&Font"));
        QStringList subTexts{sub->actions().at(0)->text(), sub->actions().at(1)->text()};
        // The submenu is a level of its own, so its first entry gets its initial even though
        // "Open" in the parent menu also starts with o. The second entry, "other", must then find
        // a different letter.
        QCOMPARE(subTexts.at(0), QStringLiteral("&one"));
        QVERIFY2(distinctnessProblem(subTexts).isEmpty(), qPrintable(distinctnessProblem(subTexts)));
    }

    void widgetKinds()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        // Every widget text here starts with O, apart from the markup of the rich label. A widget
        // managed by mistake would thus compete for the same letter.
        auto *box = new QGroupBox(QStringLiteral("Options"), &dialog);
        auto *boxLayout = new QVBoxLayout(box);
        auto *check = new QCheckBox(QStringLiteral("Overwrite"), box);
        auto *radio = new QRadioButton(QStringLiteral("Other"), box);
        boxLayout->addWidget(check);
        boxLayout->addWidget(radio);
        auto *label = new QLabel(QStringLiteral("Owner:"), &dialog);
        auto *edit = new QLineEdit(&dialog);
        // The buddy is what makes a label's mnemonic useful, as it receives the focus. The
        // "Orphan" label has none and is expected to stay unchanged.
        label->setBuddy(edit);
        auto *plainLabel = new QLabel(QStringLiteral("Orphan"), &dialog);
        auto *richLabel = new QLabel(QStringLiteral("<b>Ok</b>"), &dialog);
        // Has a buddy, so only its rich text sets it apart; a marker inserted there could end up
        // within the markup.
        richLabel->setBuddy(edit);
        auto *hidden = new QPushButton(QStringLiteral("Omit"), &dialog);
        // The dialog is not shown in this test, so none of its widgets is visible. Only the
        // explicit hide() tells this button from those that must be managed.
        hidden->hide();
        auto *optedOut = new QPushButton(QStringLiteral("Obey"), &dialog);
        ZAcceleratorManager::setNoAccel(optedOut);
        // The casts give the braced list a single element type, without which the loop would not
        // compile.
        for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(label), static_cast<QWidget *>(edit),
                 static_cast<QWidget *>(plainLabel), static_cast<QWidget *>(richLabel),
                 static_cast<QWidget *>(optedOut)}) {
            layout->addWidget(w);
        }
        ZAcceleratorManager::manage(&dialog);

        const QStringList managed{box->title(), check->text(), radio->text(), label->text()};
        QVERIFY2(distinctnessProblem(managed).isEmpty(), qPrintable(distinctnessProblem(managed)));
        // Options keeps the o, so the check box, the radio button and the buddy label all have to
        // move to other letters.
        QCOMPARE(box->title(), QStringLiteral("&Options"));
        QCOMPARE(plainLabel->text(), QStringLiteral("Orphan"));
        QCOMPARE(richLabel->text(), QStringLiteral("<b>Ok</b>"));
        QCOMPARE(hidden->text(), QStringLiteral("Omit"));
        QCOMPARE(optedOut->text(), QStringLiteral("Obey"));
        QVERIFY(ZAcceleratorManager::hasNoAccel(optedOut));
        QVERIFY(!ZAcceleratorManager::hasNoAccel(check));
    }

    void tabPagesShareLettersButNotWithTheWindow()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *tabs = new QTabWidget(&dialog);
        auto *page1 = new QWidget;
        auto *page2 = new QWidget;
        // Print and Preview share their initial on purpose: the two pages should be able to use
        // the same letter.
        auto *b1 = new QPushButton(QStringLiteral("Print"), page1);
        auto *b2 = new QPushButton(QStringLiteral("Preview"), page2);
        tabs->addTab(page1, QStringLiteral("General"));
        tabs->addTab(page2, QStringLiteral("Advanced"));
        auto *outside = new QPushButton(QStringLiteral("Accept"), &dialog);
        layout->addWidget(tabs);
        layout->addWidget(outside);
        ZAcceleratorManager::manage(&dialog);

        // Tab titles and the button outside the tabs are visible together, so they form one level.
        // Advanced and Accept compete for a.
        const QStringList window{tabs->tabText(0), tabs->tabText(1), outside->text()};
        QVERIFY2(distinctnessProblem(window).isEmpty(), qPrintable(distinctnessProblem(window)));
        // Each page is compared with the window's letters on its own. One list holding both
        // buttons would report the letter they are allowed to share.
        for (QPushButton *b : {b1, b2}) {
            QStringList withPage = window;
            withPage.append(b->text());
            QVERIFY2(distinctnessProblem(withPage).isEmpty(), qPrintable(distinctnessProblem(withPage)));
        }
        // both pages got the same letter since they never show together
        QCOMPARE(accelKey(b1->text()), accelKey(b2->text()));
    }

    void toolBarButtonsKeepActionTexts()
    {
        QMainWindow window;
        QToolBar *bar = window.addToolBar(QStringLiteral("bar"));
        // The toolbar creates a button for each action, so manage meets these texts as widgets of
        // the window. The action's own text must still come back without a marker.
        QAction *a = bar->addAction(QStringLiteral("Open"));
        bar->addAction(QStringLiteral("Other"));
        ZAcceleratorManager::manage(&window);
        QCOMPARE(a->text(), QStringLiteral("Open"));
    }

    void report()
    {
        QMenu menu;
        QAction *added = menu.addAction(QStringLiteral("Save"));
        QAction *changed = menu.addAction(QStringLiteral("&Send"));
        QAction *clash = menu.addAction(QStringLiteral("&Search"));
        // A single letter that is already claimed, so this entry can only lose its marker.
        menu.addAction(QStringLiteral("&s"));
        ZAcceleratorManager::manage(&menu);
        QString a, c, r;
        // Fills the three strings in the order added, changed, removed, as table rows. A changed
        // row has two cells, the old text and the new one.
        ZAcceleratorManager::last_manage(a, c, r);
        // "&Send" keeps S; "Save" gets a new letter; "&Search" moves; "&s" has nothing left
        QCOMPARE(changed->text(), QStringLiteral("&Send"));
        // Save comes first in the menu but loses s to the marker already on "&Send": existing
        // markers are claimed before unmarked texts get a letter.
        QCOMPARE(added->text(), QStringLiteral("S&ave"));
        QCOMPARE(clash->text(), QStringLiteral("S&earch"));
        QCOMPARE(a, QStringLiteral("<tr><td>S<u>a</u>ve</td></tr>"));
        QCOMPARE(c, QStringLiteral("<tr><td><u>S</u>earch</td><td>S<u>e</u>arch</td></tr>"));
        QCOMPARE(r, QStringLiteral("<tr><td><u>s</u></td></tr>"));

        // the next run describes only itself: nothing left to do
        ZAcceleratorManager::manage(&menu);
        // The same strings are passed again, so the old rows must be replaced and not appended to.
        // The last entry still has no accelerator, but it had no marker to lose this time and is
        // not reported.
        ZAcceleratorManager::last_manage(a, c, r);
        QVERIFY(a.isEmpty());
        QVERIFY(c.isEmpty());
        QVERIFY(r.isEmpty());

        // A null widget is accepted and leaves an empty report.
        ZAcceleratorManager::manage(nullptr);
        ZAcceleratorManager::last_manage(a, c, r);
        QVERIFY(a.isEmpty() && c.isEmpty() && r.isEmpty());
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included after the class, or the meta-object
// code would be missing at link time.
ZVELM_TEST_MAIN(AcceleratorManagerTest)
#include "tst_zacceleratormanager.moc"

// The table of standard shortcuts: stable ids, unique keys, user overrides, translated labels.
#include "zvelmtest.h"

#include <zstandardshortcut.h>

#include <QStandardPaths>

using namespace ZStandardShortcut;

// Checks the shortcut table as a whole and by single entries: ids, names, labels, default keys and
// the reverse lookup from a key sequence to its id. initTestCase() writes a user configuration
// before the table is first used, and the later slots expect its two overrides, Quit and Spelling.
// Labels are translated on request, so translatedLabels() changes LANGUAGE and cleanup() unsets it
// again.
class StandardShortcutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // read once per process, on first use
        const QString globals
            = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zvelmglobals");
        // Quit gets one valid replacement. Spelling gets a list separated by a semicolon whose
        // first part is no valid key sequence, so the defaults() row can show that F7 survives.
        QVERIFY(ZVelmTest::writeFile(globals, "[Shortcuts]\nQuit=Ctrl+Shift+Q\nSpelling=garbage+++; F7\n"));
    }
    void cleanup() { qunsetenv("LANGUAGE"); }

    void fixedIds()
    {
        // Plain numbers pin the ids: an entry inserted before ShowToolbar would move it away from
        // 67 and fail here.
        QCOMPARE(int(AccelNone), 0);
        QCOMPARE(int(ShowToolbar), 67);
        QCOMPARE(name(ShowToolbar), QStringLiteral("ShowToolbar"));
        QCOMPARE(name(ShowStatusbar), QStringLiteral("ShowStatusbar"));
    }

    void everyEntry()
    {
        // Maps each sequence seen so far to the id that has it. The loop starts at 1 because
        // AccelNone is 0 and has neither keys nor label. shortcut() includes the user overrides,
        // so these must not clash with another entry either.
        QHash<QKeySequence, int> owners;
        for (int i = 1; i < StandardShortcutCount; ++i) {
            const auto id = StandardShortcut(i);
            QVERIFY2(!label(id).isEmpty(), qPrintable(name(id)));
            QCOMPARE(findByName(name(id)), id);
            for (const QKeySequence &seq : shortcut(id)) {
                // find() must name one owner per sequence
                QVERIFY2(!owners.contains(seq), qPrintable(seq.toString() + QStringLiteral(" in ") + name(id)));
                owners.insert(seq, i);
                // The qualification is needed because the slot find() of this class hides the
                // function of the same name in the namespace.
                QCOMPARE(ZStandardShortcut::find(seq), id);
            }
        }
        QVERIFY(shortcut(AccelNone).isEmpty());
        QVERIFY(label(AccelNone).isEmpty());
        QCOMPARE(findByName(QStringLiteral("NoSuchEntry")), AccelNone);
    }

    void defaults_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("keys");
        QTest::newRow("undo") << int(Undo) << QStringLiteral("Ctrl+Z");
        QTest::newRow("redo") << int(Redo) << QStringLiteral("Ctrl+Shift+Z");
        QTest::newRow("copy") << int(Copy) << QStringLiteral("Ctrl+C; Ctrl+Ins");
        // An override replaces the default keys and does not add to them, which is why find_data()
        // expects Ctrl+Q to have no owner.
        QTest::newRow("user override") << int(Quit) << QStringLiteral("Ctrl+Shift+Q");
        QTest::newRow("override with an invalid part") << int(Spelling) << QStringLiteral("F7");
        QTest::newRow("none") << int(ShowToolbar) << QString();
    }
    void defaults()
    {
        QFETCH(int, id);
        QFETCH(QString, keys);
        QCOMPARE(QKeySequence::listToString(shortcut(StandardShortcut(id))), keys);
    }

    void find_data()
    {
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<int>("id");
        QTest::newRow("undo") << QKeySequence(Qt::CTRL | Qt::Key_Z) << int(Undo);
        // The reverse lookup has to accept any sequence of an entry's list, not just the first.
        QTest::newRow("alternative") << QKeySequence(Qt::SHIFT | Qt::Key_Insert) << int(Paste);
        QTest::newRow("overridden default is free") << QKeySequence(Qt::CTRL | Qt::Key_Q) << int(AccelNone);
        QTest::newRow("unused") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J) << int(AccelNone);
        // ShowToolbar has no keys, but an empty sequence must still find no entry.
        QTest::newRow("empty") << QKeySequence() << int(AccelNone);
    }
    void find()
    {
        QFETCH(QKeySequence, sequence);
        QFETCH(int, id);
        QCOMPARE(int(ZStandardShortcut::find(sequence)), id);
    }

    void conveniences()
    {
        // The shortcuts are compared with the table and not with fixed keys, so quit() has to
        // return the override Ctrl+Shift+Q as well.
        QCOMPARE(undo(), shortcut(Undo));
        QCOMPARE(redo(), shortcut(Redo));
        QCOMPARE(quit(), shortcut(Quit));
        QCOMPARE(ZStandardShortcut::find(), shortcut(Find));
    }

    void translatedLabels()
    {
        // With LANGUAGE unset the label is the English source text. The same call after the switch
        // must give German, so a label cannot be fixed at first use.
        QCOMPARE(label(ShowToolbar), QStringLiteral("Show Toolbar"));
        qputenv("LANGUAGE", "de");
        QCOMPARE(label(ShowToolbar), QStringLiteral("Werkzeugleiste anzeigen"));
        QCOMPARE(label(Undo), QStringLiteral("Rückgängig"));
    }
};

ZVELM_TEST_MAIN(StandardShortcutTest)
#include "tst_standardshortcut.moc"

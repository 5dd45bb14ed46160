// Undo and redo actions of an undo stack, registered in a collection.
#include "zvelmtest.h"

#include "../shortcuts/shortcutstestutil.h"

#include <zactioncollection.h>
#include <zstandardaction.h>
#include <zstandardshortcut.h>
#include <zundoactions.h>

#include <QAction>
#include <QUndoStack>

// Creates undo and redo actions for a QUndoStack and checks how they are registered and how they
// follow the stack. The registration test runs once per data row and compares name, parent,
// shortcuts, icon and short text, while the other tests push a do-nothing command or pass null
// arguments. Each test declares its stack before its collection, so the collection, which is the
// parent of the actions, is destroyed first.
class ZUndoActionsTest : public QObject
{
    Q_OBJECT

    class Command : public QUndoCommand
    {
    public:
        // The text is the part that counts here: the stack puts it into the text of the undo and
        // redo actions.
        explicit Command(const QString &text)
            : QUndoCommand(text)
        { }
        void undo() override { }
        // Runs as soon as the command is pushed, since QUndoStack::push() calls redo().
        void redo() override { }
    };

private Q_SLOTS:
    void initTestCase() { QVERIFY(installTestIconTheme({QStringLiteral("edit-undo"), QStringLiteral("edit-redo")})); }

    void registration_data()
    {
        QTest::addColumn<bool>("redo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedName");
        // An empty name asks for the standard one, so the lookup key differs from the argument in
        // this row.
        QTest::newRow("undo, standard name")
            << false << QString() << QString::fromLatin1(ZStandardAction::name(ZStandardAction::Undo));
        QTest::newRow("undo, given name") << false << QStringLiteral("my_undo") << QStringLiteral("my_undo");
        QTest::newRow("redo, standard name")
            << true << QString() << QString::fromLatin1(ZStandardAction::name(ZStandardAction::Redo));
        QTest::newRow("redo, given name") << true << QStringLiteral("my_redo") << QStringLiteral("my_redo");
    }
    void registration()
    {
        QFETCH(bool, redo);
        QFETCH(QString, name);
        QFETCH(QString, expectedName);
        QUndoStack stack;
        ZActionCollection collection(nullptr, QStringLiteral("app"));
        QAction *action = redo ? ZUndoActions::createRedoAction(&stack, &collection, name)
                               : ZUndoActions::createUndoAction(&stack, &collection, name);
        QVERIFY(action);
        QCOMPARE(action->parent(), &collection);
        QCOMPARE(collection.action(expectedName), action);
        const QList<QKeySequence> standard = redo ? ZStandardShortcut::redo() : ZStandardShortcut::undo();
        // Without this check, two empty lists would compare equal below and prove nothing.
        QVERIFY(!standard.isEmpty());
        QCOMPARE(ZActionCollection::defaultShortcuts(action), standard);
        QCOMPARE(action->shortcuts(), standard);
        QCOMPARE(action->icon().name(), redo ? QStringLiteral("edit-redo") : QStringLiteral("edit-undo"));
        QCOMPARE(action->iconText(), redo ? QStringLiteral("Redo") : QStringLiteral("Undo"));
    }

    void followsTheStack()
    {
        QUndoStack stack;
        ZActionCollection collection(nullptr, QStringLiteral("app"));
        QAction *undo = ZUndoActions::createUndoAction(&stack, &collection);
        QAction *redo = ZUndoActions::createRedoAction(&stack, &collection);
        QVERIFY(!undo->isEnabled());
        // The stack takes ownership of the command, and its index goes from 0 to 1, which makes
        // undo available.
        stack.push(new Command(QStringLiteral("Typing")));
        QVERIFY(undo->isEnabled());
        QVERIFY(undo->text().contains(QLatin1String("Typing")));
        QCOMPARE(undo->iconText(), QStringLiteral("Undo")); // stays short for toolbars
        // Moves the index back to 0 but keeps the command, so it can now be redone.
        stack.undo();
        QVERIFY(redo->isEnabled());
        QVERIFY(redo->text().contains(QLatin1String("Typing")));
        QCOMPARE(redo->iconText(), QStringLiteral("Redo"));
    }

    void nullArguments()
    {
        QUndoStack stack;
        ZActionCollection collection(nullptr, QStringLiteral("app"));
        QVERIFY(!ZUndoActions::createUndoAction(nullptr, &collection));
        QVERIFY(!ZUndoActions::createRedoAction(&stack, nullptr));
        // The call with a null stack did get this collection, so a failed creation must not leave
        // an entry behind.
        QVERIFY(collection.isEmpty());
    }
};

ZVELM_TEST_MAIN(ZUndoActionsTest)
#include "tst_zundoactions.moc"

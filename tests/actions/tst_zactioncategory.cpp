// Named groups of a collection's actions.
#include "zvelmtest.h"

#include <zactioncategory.h>
#include <zactioncollection.h>

#include <QAction>

// The slots share no state: each builds its own collection or loose category.
class ZActionCategoryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addingRegistersInCollection()
    {
        ZActionCollection collection(nullptr, QStringLiteral("app"));
        auto *category = new ZActionCategory(QStringLiteral("File"), &collection);
        QCOMPARE(category->collection(), &collection);
        QCOMPARE(category->text(), QStringLiteral("File"));
        category->setText(QStringLiteral("Document"));
        // Reads the text through the property system, so the property is covered along with the
        // setter.
        QCOMPARE(category->property("text").toString(), QStringLiteral("Document"));

        // Four ways to add follow: a ready action, a new plain one, a standard action under its
        // own name and one under a given name.
        auto *given = new QAction(QStringLiteral("Given"), &collection);
        QCOMPARE(category->addAction(QStringLiteral("given"), given), given);
        QAction *plain = category->addAction(QStringLiteral("plain"));
        QAction *standard = category->addAction(ZStandardAction::Save);
        QAction *named = category->addAction(ZStandardAction::Open, QStringLiteral("my_open"));
        QVERIFY(plain && standard && named);
        QCOMPARE(collection.action(QStringLiteral("given")), given);
        QCOMPARE(collection.action(QStringLiteral("plain")), plain);
        QCOMPARE(collection.action(QString::fromLatin1(ZStandardAction::name(ZStandardAction::Save))), standard);
        QCOMPARE(collection.action(QStringLiteral("my_open")), named);
        // The category lists its actions in the order they were added.
        QCOMPARE(category->actions(), (QList<QAction *>{given, plain, standard, named}));

        // the same action again is listed once
        category->addAction(QStringLiteral("given"), given);
        QCOMPARE(category->actions().count(given), 1);
    }

    void leavingCollectionLeavesEveryCategory()
    {
        ZActionCollection collection(nullptr, QStringLiteral("app"));
        auto *edit = new ZActionCategory(QStringLiteral("Edit"), &collection);
        QAction *cut = edit->addAction(QStringLiteral("cut"));
        QAction *copy = edit->addAction(QStringLiteral("copy"));
        QAction *paste = edit->addAction(QStringLiteral("paste"));
        auto *other = new ZActionCategory(QStringLiteral("Other"), &collection);
        // cut and paste now sit in two categories, so one removal has to reach both lists.
        other->addAction(QStringLiteral("cut"), cut);
        other->addAction(QStringLiteral("paste"), paste);

        collection.takeAction(cut);
        // The rest keep their order: cut, copy, paste becomes copy, paste.
        QCOMPARE(edit->actions(), (QList<QAction *>{copy, paste}));
        QCOMPARE(other->actions(), QList<QAction *>{paste});
        // takeAction() hands the action over without deleting it, so the test does that.
        delete cut;

        delete paste; // destroyed: leaves by itself
        QCOMPARE(edit->actions(), QList<QAction *>{copy});
        QVERIFY(other->actions().isEmpty());
    }

    void withoutCollection()
    {
        QObject notACollection;
        ZActionCategory category(QStringLiteral("Loose"));
        // A parent that is no collection leaves collection() null.
        category.setParent(&notACollection);
        QVERIFY(!category.collection());
        QAction action(nullptr);
        // The ready action comes back as it was, neither listed nor renamed, as the checks below
        // show.
        QCOMPARE(category.addAction(QStringLiteral("loose"), &action), &action);
        // Calls that would have to make an action return null when there is no collection to hold
        // it.
        QVERIFY(!category.addAction(QStringLiteral("made")));
        QVERIFY(!category.addAction(ZStandardAction::Save));
        QVERIFY(!category.addAction(ZStandardAction::Save, QStringLiteral("save")));
        QVERIFY(category.actions().isEmpty());
        QVERIFY(action.objectName().isEmpty());
        // Both objects live on the stack, so the category is detached and its parent cannot delete
        // it.
        category.setParent(nullptr);
    }
};

ZVELM_TEST_MAIN(ZActionCategoryTest)
#include "tst_zactioncategory.moc"

// The shortcuts dialog: accepting, cancelling, its stored size and the scheme editor.
#include "zvelmtest.h"

#include "shortcutstestutil.h"

#include <zactioncollection.h>
#include <zconfig.h>
#include <zconfiggroup.h>
#include <zsharedconfig.h>
#include <zshortcutsdialog.h>
#include <zshortcutseditor.h>
#include <zvelmbuilder.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <zkeysequencewidget.h>

namespace
{

// Path of a scheme file in the application's own data directory. An empty name yields the
// shortcuts directory itself, which init() and newSchemes() make use of. A client's shortcuts for
// a scheme lie elsewhere, under the client's component name.
QString schemeFile(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral("/shortcuts/") + name;
}
// Reads the entry afresh on every call. A missing entry counts as "Default", so the result does
// not tell an unset scheme from one explicitly set to Default.
QString currentScheme()
{
    return ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"))
        .readEntry("Current Scheme", QStringLiteral("Default"));
}
} // namespace

class ZShortcutsDialogTest : public QObject
{
    Q_OBJECT

    class Client : public ZVelmClient
    {
    public:
        // The component name and the display name differ on purpose: the factory's dialog files
        // the actions under "dialogclient", while a collection added without a title appears as
        // "Dialog Client". The XML is given as a string, so the test needs no document on disk.
        Client()
        {
            setComponentName(QStringLiteral("dialogclient"), QStringLiteral("Dialog Client"));
            setXML(QStringLiteral("<gui name=\"dialogclient\" version=\"1\"><MenuBar/></gui>"));
            save = actionCollection()->addAction(QStringLiteral("file_save"));
            save->setText(QStringLiteral("&Save"));
            ZActionCollection::setDefaultShortcuts(save, {ks("Ctrl+S")});
            find = actionCollection()->addAction(QStringLiteral("edit_find"));
            find->setText(QStringLiteral("&Find"));
            ZActionCollection::setDefaultShortcuts(find, {ks("Ctrl+F")});
        }
        QAction *save;
        QAction *find;
    };

    // A client in a factory, as a window has them.
    struct Fixture
    {
        // Members are built in this order because each one needs those above it: the builder takes
        // the window, and the factory takes both.
        QWidget window;
        ZVelmBuilder builder{&window};
        ZVelmFactory factory{&builder, &window};
        Client client;
        MessageBoxRecorder boxes;
        Fixture() { factory.addClient(&client); }
        // The client is declared after the factory and so is destroyed before it. Removing it here
        // takes it out while both objects still exist.
        ~Fixture() { factory.removeClient(&client); }
    };

    static ZShortcutsEditor *editorOf(QWidget *dialog) { return dialog->findChild<ZShortcutsEditor *>(); }
    // Returns null when the box has no such button, which form() relies on to check that Restore
    // Defaults is present.
    static QPushButton *button(QWidget *dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
    static QComboBox *schemeList(QWidget *dialog)
    {
        return dialog->findChild<QComboBox *>(QStringLiteral("schemeList"));
    }
    // Returns the entries in display order, so comparisons with it also check the order.
    static QStringList schemes(QWidget *dialog)
    {
        QStringList names;
        for (int i = 0; i < schemeList(dialog)->count(); ++i) {
            names << schemeList(dialog)->itemText(i);
        }
        return names;
    }
    // Has to be called before the click that opens the name dialog, as that click blocks until the
    // dialog closes. The text is captured by value because the callback runs after this function
    // has returned.
    static void answerInput(const QString &text)
    {
        whenModalOpens<QInputDialog>([text](QInputDialog *input) {
            input->setTextValue(text);
            input->accept();
        });
    }
    // Entries are found by position: 0 saves, 1 exports, 2 imports, and added actions follow.
    // value() gives null for an index past the end.
    static QAction *moreAction(QWidget *dialog, int i)
    {
        return dialog->findChild<QPushButton *>(QStringLiteral("moreActions"))->menu()->actions().value(i);
    }

private Q_SLOTS:
    // Runs before every test function and every data row. It forgets saved shortcuts, the chosen
    // scheme and the application's scheme files, so a dialog starts with just the Default scheme.
    // The stored dialog size is not reset here.
    void init()
    {
        ZSharedConfig::openConfig()->deleteGroup(QStringLiteral("Shortcuts"));
        ZSharedConfig::openConfig()->deleteGroup(QStringLiteral("Shortcut Schemes"));
        QDir(schemeFile(QString())).removeRecursively();
    }

    void form()
    {
        ZShortcutsDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Keyboard Shortcuts"));
        QVERIFY(dialog.isModal());
        QCOMPARE(editorOf(&dialog)->actionTypes(), ZShortcutsEditor::ActionTypes(ZShortcutsEditor::AllActionTypes));
        QCOMPARE(dialog.sizeHint(), QSize(600, 480));
        QVERIFY(button(&dialog, QDialogButtonBox::RestoreDefaults));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("printButton")));

        auto *details = dialog.findChild<QPushButton *>(QStringLiteral("detailsButton"));
        auto *schemesEditor = dialog.findChild<QGroupBox *>();
        QCOMPARE(details->text(), QStringLiteral("Manage &Schemes >>"));
        // A child of a hidden dialog is never visible, so without this the check that the scheme
        // editor starts hidden would prove nothing and the next one would fail.
        dialog.show();
        QVERIFY(!schemesEditor->isVisible());
        QTest::mouseClick(details, Qt::LeftButton);
        QVERIFY(schemesEditor->isVisible());
        QCOMPARE(details->text(), QStringLiteral("Manage &Schemes <<"));
        QCOMPARE(schemesEditor->title(), QStringLiteral("Shortcut Schemes"));
        QTest::mouseClick(details, Qt::LeftButton);
        QCOMPARE(details->text(), QStringLiteral("Manage &Schemes >>"));

        QCOMPARE(schemes(&dialog), QStringList{QStringLiteral("Default")});
        QCOMPARE(moreAction(&dialog, 0)->text(), QStringLiteral("Save shortcuts to scheme"));
        QCOMPARE(moreAction(&dialog, 2)->text(), QStringLiteral("Import Scheme..."));
        // Declared after the dialog and therefore destroyed before it. A QAction removes itself
        // from the menus that hold it when it is destroyed, so the dialog is not left with a
        // dangling entry.
        QAction extra(QStringLiteral("Extra"), nullptr);
        dialog.addActionToSchemesMoreButton(&extra);
        QCOMPARE(moreAction(&dialog, 3), &extra);
    }

    void germanTexts()
    {
        qputenv("LANGUAGE", "de");
        const auto restore = qScopeGuard([] { qunsetenv("LANGUAGE"); });
        // Built after the language is switched, so its texts are already fetched in German. The
        // guard is declared earlier and thus runs after the dialog is gone.
        ZShortcutsDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tastenkürzel festlegen"));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("detailsButton"))->text(),
            QStringLiteral("&Schemata verwalten >>"));
        QCOMPARE(editorOf(&dialog)->findChild<QTreeWidget *>()->headerItem()->text(1), QStringLiteral("Tastenkürzel"));
    }

    // In the table, undone means that the file_save action has its old shortcut back, and written
    // means that the saved signal was sent and the configuration holds the change. The Escape row
    // has neither: the dialog closes unaccepted, but the edits stay in the actions.
    void closing_data()
    {
        QTest::addColumn<bool>("saveSettings");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("undone");
        QTest::addColumn<bool>("written");
        QTest::newRow("ok, saving") << true << QStringLiteral("ok") << true << false << true;
        QTest::newRow("ok, not saving") << false << QStringLiteral("ok") << true << false << false;
        QTest::newRow("cancel undoes") << true << QStringLiteral("cancel") << false << true << false;
        QTest::newRow("escape only closes") << true << QStringLiteral("escape") << false << false << false;
    }
    void closing()
    {
        QFETCH(bool, saveSettings);
        QFETCH(QString, how);
        QFETCH(bool, accepted);
        QFETCH(bool, undone);
        QFETCH(bool, written);
        Fixture f;
        ZShortcutsDialog dialog(ZShortcutsEditor::AllActionTypes, ZShortcutsEditor::AllowLetterShortcuts, &f.window);
        dialog.addCollection(f.client.actionCollection());
        QCOMPARE(dialog.actionCollections(), QList<ZActionCollection *>{f.client.actionCollection()});
        QSignalSpy saved(&dialog, &ZShortcutsDialog::saved);
        // Set up first, because configure() runs the modal dialog and returns after it has closed.
        // Clearing all shortcuts is the edit that every row starts from.
        whenModalOpens<ZShortcutsDialog>([how](ZShortcutsDialog *d) {
            editorOf(d)->clearConfiguration();
            if (how == QLatin1String("ok")) {
                QTest::mouseClick(button(d, QDialogButtonBox::Ok), Qt::LeftButton);
            } else if (how == QLatin1String("cancel")) {
                QTest::mouseClick(button(d, QDialogButtonBox::Cancel), Qt::LeftButton);
            } else {
                QTest::keyClick(d, Qt::Key_Escape);
            }
        });
        QCOMPARE(dialog.configure(saveSettings), accepted);
        // The editor works on the live actions, so the shortcut is gone even in the row that
        // accepts without saving. Cancel alone brings Ctrl+S back.
        QCOMPARE(f.client.save->shortcuts(), undone ? Cut{ks("Ctrl+S")} : Cut());
        QCOMPARE(saved.count(), written ? 1 : 0);
        const ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
        QCOMPARE(group.readEntry("file_save", QString()), written ? QStringLiteral("none") : QString());
        // Changes remain pending when they were neither saved nor undone. For "ok, not saving"
        // both flags are false, so the editor must still report a modification. For "ok, saving"
        // it must not.
        QCOMPARE(editorOf(&dialog)->isModified(), !written && !undone);
    }

    void modelessConfigureReturnsAtOnce()
    {
        Fixture f;
        ZShortcutsDialog dialog(&f.window);
        dialog.setModal(false);
        dialog.addCollection(f.client.actionCollection());
        // Without modality configure() just shows the dialog and comes back. It returns false
        // because nobody has accepted anything yet.
        QVERIFY(!dialog.configure(true));
        QVERIFY(dialog.isVisible());
        dialog.close();
    }

    void staticHelpers()
    {
        Fixture f;
        // A QPointer turns null when its object is destroyed, so the test can watch the dialog go
        // without owning it.
        QPointer<ZShortcutsDialog> opened;
        whenModalOpens<ZShortcutsDialog>([&opened](ZShortcutsDialog *d) {
            opened = d;
            editorOf(d)->clearConfiguration();
            QTest::mouseClick(button(d, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QVERIFY(ZShortcutsDialog::configure(
            f.client.actionCollection(), ZShortcutsEditor::DisallowLetterShortcuts, &f.window, false));
        QVERIFY(f.client.save->shortcuts().isEmpty());
        // The dialog is deleted later, from the event loop, so this has to be polled instead of
        // checked once.
        QTRY_VERIFY(!opened); // deletes itself

        ZShortcutsDialog::showDialog(f.client.actionCollection(), ZShortcutsEditor::AllowLetterShortcuts, &f.window);
        // showDialog() hands back no pointer, so the dialog is looked up among the window's
        // children. That is unambiguous because the earlier dialog has been seen to disappear.
        auto *shown = f.window.findChild<ZShortcutsDialog *>();
        QVERIFY(shown && shown->isVisible());
        QPointer<ZShortcutsDialog> guard(shown);
        // The first half of the test left the action without a shortcut. Restoring defaults and
        // accepting shows that this dialog's edits reach the action too.
        editorOf(shown)->allDefault();
        QTest::mouseClick(button(shown, QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(!guard);
        QCOMPARE(f.client.save->shortcuts(), Cut{ks("Ctrl+S")});
    }

    void openedByTheFactory_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::newRow("letters allowed") << true;
        QTest::newRow("letters refused") << false;
    }
    void openedByTheFactory()
    {
        QFETCH(bool, letters);
        Fixture f;
        QSignalSpy saved(&f.factory, &ZVelmFactory::shortcutsSaved);
        QPointer<ZShortcutsDialog> opened;
        whenModalOpens<ZShortcutsDialog>([&](ZShortcutsDialog *d) {
            opened = d;
            QCOMPARE(d->parentWidget(), &f.window);
            auto *tree = editorOf(d)->findChild<QTreeWidget *>();
            // filed under the client's component name
            QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("dialogclient"));
            QTreeWidgetItem *row = tree->topLevelItem(0)->child(0);
            // The click position is computed from the header and the row's rectangle, so the
            // dialog is shown before they are asked for.
            d->show();
            // Hits column 1 of the first action, 5 pixels inside the cell, which opens the editor
            // for a custom shortcut. The letters setting can be observed only on that editor.
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                QPoint(tree->header()->sectionViewportPosition(1) + 5, tree->visualItemRect(row).top() + 5));
            auto *custom = tree->viewport()->findChild<ZKeySequenceWidget *>();
            QVERIFY(custom);
            // The argument of configureShortcuts() arrives here: with letters allowed, the editor
            // accepts keys without a modifier.
            QCOMPARE(custom->isModifierlessAllowed(), letters);
            editorOf(d)->clearConfiguration();
            QTest::mouseClick(button(d, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QVERIFY(f.factory.configureShortcuts(letters, true));
        QCOMPARE(saved.count(), 1);
        QVERIFY(f.client.save->shortcuts().isEmpty());
        QTRY_VERIFY(!opened);

        // the modeless variant saves too
        whenModalOpens<ZShortcutsDialog>([&](ZShortcutsDialog *d) {
            opened = d;
            editorOf(d)->allDefault();
            QTest::mouseClick(button(d, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        f.factory.showConfigureShortcutsDialog();
        QCOMPARE(saved.count(), 2);
        QCOMPARE(f.client.save->shortcuts(), Cut{ks("Ctrl+S")});
        QTRY_VERIFY(!opened);
    }

    void restoreDefaultsButton()
    {
        Fixture f;
        // Changed directly on the action, so there is something for the button to undo. The
        // default Ctrl+F must return at once, without OK being pressed.
        f.client.find->setShortcut(ks("Ctrl+J"));
        ZShortcutsDialog dialog(&f.window);
        dialog.addCollection(f.client.actionCollection());
        QTest::mouseClick(button(&dialog, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
        QCOMPARE(f.client.find->shortcut(), ks("Ctrl+F"));
    }

    void sizeIsRemembered()
    {
        {
            // The first dialog goes out of scope without being shown or accepted, so its size has
            // to be stored all the same. The check for 600 by 480 relies on no earlier test having
            // left another size behind.
            ZShortcutsDialog first(nullptr);
            QCOMPARE(first.size(), QSize(600, 480));
            first.resize(640, 500);
        }
        ZShortcutsDialog second(nullptr);
        QCOMPARE(second.size(), QSize(640, 500));
    }

    void newSchemes_data()
    {
        QTest::addColumn<QStringList>("names"); // entered one after another
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("one") << QStringList{QStringLiteral("Mine")}
                             << QStringList{QStringLiteral("Default"), QStringLiteral("Mine")} << QStringList();
        QTest::newRow("same name refused") << QStringList{QStringLiteral("Mine"), QStringLiteral("Mine")}
                                           << QStringList{QStringLiteral("Default"), QStringLiteral("Mine")}
                                           << QStringList{QStringLiteral("A scheme with this name already exists.")};
        // Names are compared with regard to case, so both schemes exist side by side.
        QTest::newRow("other case accepted")
            << QStringList{QStringLiteral("Mine"), QStringLiteral("mine")}
            << QStringList{QStringLiteral("Default"), QStringLiteral("Mine"), QStringLiteral("mine")} << QStringList();
        QTest::newRow("Default exists") << QStringList{QStringLiteral("Default")}
                                        << QStringList{QStringLiteral("Default")}
                                        << QStringList{QStringLiteral("A scheme with this name already exists.")};
        // As file names these would denote the parent directory, the directory itself or a path
        // into a subdirectory, so they are refused before any scheme file is created.
        for (const char *bad : {"..", ".", "a/b"}) {
            QTest::newRow(bad) << QStringList{QString::fromLatin1(bad)} << QStringList{QStringLiteral("Default")}
                               << QStringList{
                                      QStringLiteral("A scheme cannot be named \"%1\".").arg(QLatin1String(bad))};
        }
    }
    void newSchemes()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, errors);
        Fixture f;
        ZShortcutsDialog dialog(&f.window);
        dialog.addCollection(f.client.actionCollection());
        for (const QString &name : qAsConst(names)) {
            // Prepared anew for every name, since each click opens its own input dialog.
            answerInput(name);
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("newScheme")), Qt::LeftButton);
        }
        QCOMPARE(schemes(&dialog), listed);
        QStringList shown;
        // The recorded boxes are compared as a whole list, so an unexpected message fails the test
        // too. A scheme that is created successfully shows none.
        for (const auto &box : qAsConst(f.boxes.boxes)) {
            shown << box.text;
        }
        QCOMPARE(shown, errors);
        // More than one entry means that at least one name was accepted. In the row with a
        // repeated name the first "Mine" has to stay selected and current after the refusal.
        if (listed.size() > 1) {
            // the new scheme is selected and active, and its file is an empty skeleton
            QCOMPARE(schemeList(&dialog)->currentText(), listed.last());
            QCOMPARE(currentScheme(), listed.last());
            QCOMPARE(
                ZVelmTest::readFile(schemeFile(listed.last())), QByteArray("<gui>\n    <ActionProperties/>\n</gui>\n"));
        } else {
            QCOMPARE(currentScheme(), QStringLiteral("Default"));
            QVERIFY(!QFile::exists(schemeFile(QStringLiteral("a/b"))));
            // The directory may be missing or empty. Either way the refused names have left no
            // file behind.
            QVERIFY(!QFileInfo(schemeFile(QString())).isDir() || QDir(schemeFile(QString())).isEmpty());
        }
        // cancelling the name question does nothing
        whenModalOpens<QInputDialog>([](QInputDialog *input) { input->reject(); });
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("newScheme")), Qt::LeftButton);
        QCOMPARE(schemes(&dialog), listed);
    }

    void saveSwitchAndDelete()
    {
        Fixture f;
        ZShortcutsDialog dialog(&f.window);
        dialog.addCollection(f.client.actionCollection(), QStringLiteral("Another Title"));
        answerInput(QStringLiteral("Work"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("newScheme")), Qt::LeftButton);
        QCOMPARE(currentScheme(), QStringLiteral("Work"));
        // the empty scheme took every shortcut away
        QVERIFY(f.client.save->shortcuts().isEmpty());

        // Set on the action itself. Saving to the scheme has to pick up the action's present
        // shortcut, not just edits made in the dialog.
        f.client.save->setShortcut(ks("Alt+S"));
        moreAction(&dialog, 0)->trigger();
        QCOMPARE(f.boxes.boxes.last().text, QStringLiteral("Shortcut scheme successfully saved."));
        // The client's shortcuts for Work go into a file under its component name, dialogclient.
        // The file of the same name in the application's directory belongs to the scheme as such.
        const QByteArray written
            = ZVelmTest::readFile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                + QStringLiteral("/dialogclient/shortcuts/Work"));
        QVERIFY2(written.contains("name=\"file_save\"") && written.contains("shortcut=\"Alt+S\""), written.constData());

        // back to Default with an unsaved change: discarding undoes it first
        editorOf(&dialog)->clearConfiguration();
        QVERIFY(editorOf(&dialog)->isModified());
        // The secondary button discards the change. It has to be queued before the signal is sent,
        // as the question is asked while the signal is being handled.
        f.boxes.answers << ZMessageBox::SecondaryAction;
        schemeList(&dialog)->setCurrentIndex(0);
        // Setting the index does not emit textActivated, which Qt sends for a choice by the user,
        // so the test sends it.
        Q_EMIT schemeList(&dialog)->textActivated(QStringLiteral("Default"));
        QCOMPARE(f.boxes.boxes.last().text,
            QStringLiteral("The current shortcut scheme is modified. Save before switching to the new one?"));
        QCOMPARE(currentScheme(), QStringLiteral("Default"));
        QCOMPARE(f.client.save->shortcuts(), Cut{ks("Ctrl+S")});
        // the editor lists the collection again, under its own name now
        QCOMPARE(
            editorOf(&dialog)->findChild<QTreeWidget *>()->topLevelItem(0)->text(0), QStringLiteral("Dialog Client"));

        // and to Work again: its saved shortcut comes back
        schemeList(&dialog)->setCurrentIndex(1);
        Q_EMIT schemeList(&dialog)->textActivated(QStringLiteral("Work"));
        // The editor's clearing was discarded and not written into Work, so Alt+S survives from
        // the earlier save.
        QCOMPARE(f.client.save->shortcuts(), Cut{ks("Alt+S")});

        // deleting the selected scheme removes its files and activates the next entry
        f.boxes.answers << ZMessageBox::PrimaryAction;
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("deleteScheme")), Qt::LeftButton);
        QVERIFY(f.boxes.boxes.last().text.startsWith(QLatin1String("Do you really want to delete the scheme Work?")));
        QCOMPARE(schemes(&dialog), QStringList{QStringLiteral("Default")});
        QVERIFY(!QFile::exists(schemeFile(QStringLiteral("Work"))));
        // The client's file has to go as well as the application's. Otherwise a later scheme of
        // the same name could pick up the old shortcuts.
        QVERIFY(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/dialogclient/shortcuts/Work")));
        QCOMPARE(currentScheme(), QStringLiteral("Default"));
        QCOMPARE(f.client.save->shortcuts(), Cut{ks("Ctrl+S")});

        // a delete that is cancelled keeps everything
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("deleteScheme")), Qt::LeftButton);
        QCOMPARE(schemes(&dialog), QStringList{QStringLiteral("Default")});
    }

    void switchSavingChanges()
    {
        Fixture f;
        // Written before the dialog is constructed, because the list is filled from the files
        // present at that time. Default comes first even though it has no file here.
        QVERIFY(ZVelmTest::writeFile(schemeFile(QStringLiteral("Other")), "<gui><ActionProperties/></gui>"));
        ZShortcutsDialog dialog(&f.window);
        dialog.addCollection(f.client.actionCollection());
        QCOMPARE(schemes(&dialog), (QStringList{QStringLiteral("Default"), QStringLiteral("Other")}));
        f.client.find->setShortcut(ks("Ctrl+J")); // through the action, not the editor: not modified
        editorOf(&dialog)->clearConfiguration();
        // The primary button saves the pending changes before the switch.
        f.boxes.answers << ZMessageBox::PrimaryAction;
        // The list's index is not moved here, so the handler has to work from the name carried by
        // the signal.
        Q_EMIT schemeList(&dialog)->textActivated(QStringLiteral("Other"));
        const ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
        // The cleared shortcut was stored as "none" in the Shortcuts group, which shows that the
        // save took place although another scheme is current afterwards.
        QCOMPARE(group.readEntry("file_save", QString()), QStringLiteral("none"));
        QCOMPARE(currentScheme(), QStringLiteral("Other"));
    }

    void missingCurrentScheme()
    {
        ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"))
            .writeEntry("Current Scheme", QStringLiteral("Gone"));
        // Must precede the construction, where the warning is issued. QtTest also fails the test
        // if the announced message does not arrive, so this line is a check in itself.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Current scheme \"Gone\" not found in")));
        ZShortcutsDialog dialog(nullptr);
        // The dialog falls back to the first entry, which is Default.
        QCOMPARE(schemeList(&dialog)->currentIndex(), 0);
    }

    void exportAndImportFiles()
    {
        Fixture f;
        ZShortcutsDialog dialog(&f.window);
        dialog.addCollection(f.client.actionCollection());
        f.client.find->setShortcut(ks("Ctrl+Shift+F"));
        const QString path = ZVelmTest::sandboxRoot() + QStringLiteral("/mine.shortcuts");
        whenModalOpens<QFileDialog>([path](QFileDialog *fd) {
            QCOMPARE(fd->windowTitle(), QStringLiteral("Export Shortcuts"));
            QVERIFY(fd->nameFilters().contains(QStringLiteral("Shortcuts (*.shortcuts)")));
            fd->selectFile(path);
            // QFileDialog::accept() is protected, hence the call by name.
            QMetaObject::invokeMethod(fd, "accept");
        });
        moreAction(&dialog, 1)->trigger();
        QVERIFY2(ZVelmTest::readFile(path).contains("edit_find=Ctrl+Shift+F"), ZVelmTest::readFile(path).constData());

        // Puts the shortcut back first, so that Ctrl+Shift+F can return only by way of the
        // imported file.
        f.client.find->setShortcut(ks("Ctrl+F"));
        whenModalOpens<QFileDialog>([path](QFileDialog *fd) {
            QCOMPARE(fd->windowTitle(), QStringLiteral("Import Shortcuts"));
            fd->selectFile(path);
            QMetaObject::invokeMethod(fd, "accept");
        });
        moreAction(&dialog, 2)->trigger();
        QCOMPARE(f.client.find->shortcut(), ks("Ctrl+Shift+F"));

        // no file chosen: nothing happens
        f.client.find->setShortcut(ks("Ctrl+F"));
        // A rejected dialog has to leave the shortcut set just above alone. An import from the
        // earlier path would have changed it to Ctrl+Shift+F.
        whenModalOpens<QFileDialog>([](QFileDialog *fd) { fd->reject(); });
        moreAction(&dialog, 2)->trigger();
        QCOMPARE(f.client.find->shortcut(), ks("Ctrl+F"));
    }
};

ZVELM_TEST_MAIN(ZShortcutsDialogTest)
#include "tst_zshortcutsdialog.moc"

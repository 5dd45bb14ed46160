// The small widgets the help dialogs are built from.
#include "zvelmtest.h"

#include <zemailsettings.h>
#include <zlanguagebutton.h>
#include <zmessagedialog.h>
#include <ztitlewidget.h>
#include <zwidgetitemdelegate.h>

#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStandardPaths>

namespace
{
// One button per row, 8 pixels in from the row's left edge.
class ButtonDelegate : public ZWidgetItemDelegate
{
public:
    using ZWidgetItemDelegate::ZWidgetItemDelegate;
    // Counts calls of createItemWidgets(), which is const, hence mutable. The scrolling test uses
    // it to see whether widgets are made anew.
    mutable int created = 0;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height. The adjustment keeps the right and bottom edges inside the row.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return QSize(100, 40); }

protected:
    // Returns the button without a parent. The delegate takes it over and puts it into the view's
    // viewport, where delegatePlacesWidgetsOverRows() looks for it.
    QList<QWidget *> createItemWidgets(const QModelIndex &) const override
    {
        ++created;
        return {new QPushButton};
    }
    // Positions are relative to the row's top left corner, and the base class adds the row's own
    // position. A row 40 high gets a button 32 high, with 4 pixels free above and below. The
    // numbers 8, 4 and 16 are repeated in verifyPlacement() and have to change together with it.
    void updateItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
        const QPersistentModelIndex &index) const override
    {
        auto *button = static_cast<QPushButton *>(widgets.at(0));
        button->setText(index.data().toString());
        button->setGeometry(8, 4, option.rect.width() - 16, option.rect.height() - 8);
    }
};

// The delegate's initializer takes the address of the view, so the view has to be declared before
// it. Members are destroyed in reverse order, which means the model goes before the view.
struct DelegateFixture
{
    QListView view;
    QStandardItemModel model;
    ButtonDelegate *delegate;

    explicit DelegateFixture(int rows)
        : delegate(new ButtonDelegate(&view, &view))
    {
        for (int i = 0; i < rows; ++i) {
            model.appendRow(new QStandardItem(QStringLiteral("row %1").arg(i)));
        }
        view.setModel(&model);
        view.setItemDelegate(delegate);
        view.setUniformItemSizes(true);
        // At 40 pixels a row, a height of 130 has room for three whole rows (120). Three rows thus
        // need no scrolling, while with 30 most are out of sight at first.
        view.resize(200, 130);
        view.show();
    }

    QWidget *buttonOf(int row) const
    {
        // The list is empty for a row that has not been given widgets yet, so callers get null and
        // have to allow for it.
        const auto widgets = delegate->itemWidgets(model.index(row, 0));
        return widgets.isEmpty() ? nullptr : widgets.first();
    }

    // every button of a visible row sits inside its row, and only those are shown
    void verifyPlacement() const
    {
        // A failing check returns from this function only. The test is marked as failed, but the
        // calling test function carries on with its next line.
        const QRect visible = view.viewport()->rect();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QRect rect = view.visualRect(model.index(row, 0));
            QWidget *button = buttonOf(row);
            // A row that is only partly in view counts as visible and needs its button. Out of
            // view, a row may have a hidden button or none at all.
            if (!rect.intersects(visible)) {
                QVERIFY2(!button || !button->isVisible(), qPrintable(QStringLiteral("row %1 out of sight").arg(row)));
                continue;
            }
            QVERIFY2(button, qPrintable(QStringLiteral("row %1 has no widget").arg(row)));
            QVERIFY(button->isVisible());
            // Both sides are in viewport coordinates, as the button is a child of the viewport.
            // For a row whose rectangle starts at (0, 40) the button has to start at (8, 44).
            QCOMPARE(button->geometry().topLeft(), rect.topLeft() + QPoint(8, 4));
            QCOMPARE(button->width(), rect.width() - 16);
        }
    }
};
} // namespace

class TestHelpWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void delegatePlacesWidgetsOverRows();
    void delegateFollowsScrollingAndResizing();
    void delegateDropsWidgetsOfRemovedRows();
    void delegateDeletesItsWidgets();

    void languageButtonInsertAndChoose();
    void languageButtonSetCurrentFallback_data();
    void languageButtonSetCurrentFallback();
    void languageButtonActivated();

    void emailSettingsRoundTrip();

    void messageDialogDoesNotBlock();
    void titleWidgetHidesEmptyParts();
};

void TestHelpWidgets::delegatePlacesWidgetsOverRows()
{
    DelegateFixture f(3);
    // The widgets are not there as soon as the view is shown but appear once events are processed.
    // Waiting for the last row covers the rows above it too.
    QTRY_VERIFY(f.buttonOf(2));
    f.verifyPlacement();
    QCOMPARE(static_cast<QPushButton *>(f.buttonOf(1))->text(), QStringLiteral("row 1"));
    QCOMPARE(f.buttonOf(1)->parentWidget(), f.view.viewport());
}

void TestHelpWidgets::delegateFollowsScrollingAndResizing()
{
    DelegateFixture f(30);
    QTRY_VERIFY(f.buttonOf(0));
    f.verifyPlacement();
    QVERIFY(!f.buttonOf(20)); // never shown, never made

    f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum());
    QTRY_VERIFY(f.buttonOf(29));
    f.verifyPlacement();

    f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum() / 2);
    // Scrolling a row away hides its button but keeps it, so this waits for a button that exists
    // and is not visible.
    QTRY_VERIFY(f.buttonOf(29) && !f.buttonOf(29)->isVisible());
    f.verifyPlacement();

    f.view.resize(300, 200);
    // Takes whichever row lies at the top of the viewport and waits until its button has the new
    // width. Right after resize() it may still have the old one.
    QTRY_COMPARE(f.buttonOf(f.view.indexAt(QPoint(5, 5)).row())->width(), f.view.viewport()->width() - 16);
    f.verifyPlacement();

    f.view.verticalScrollBar()->setValue(0);
    QTRY_VERIFY(f.buttonOf(0)->isVisible());
    f.verifyPlacement();

    // rows seen before keep their widgets
    const int made = f.delegate->created;
    // Goes back to the middle of the list, whose rows were on screen before. If widgets were
    // deleted when their rows scrolled away, `created` would go up here.
    f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum() / 2);
    QTRY_VERIFY(!f.buttonOf(0)->isVisible());
    f.verifyPlacement();
    QCOMPARE(f.delegate->created, made);
}

void TestHelpWidgets::delegateDropsWidgetsOfRemovedRows()
{
    DelegateFixture f(3);
    QTRY_VERIFY(f.buttonOf(2));
    QPointer<QWidget> first = f.buttonOf(0);
    f.model.removeRow(0);
    // The button of the removed row has to be deleted, not merely hidden or passed on to the row
    // that moves up.
    QTRY_VERIFY(!first);
    // The former row 1 is now row 0 and still shows "row 1", so its button must be found under the
    // new row number and moved to the new place.
    QTRY_COMPARE(static_cast<QPushButton *>(f.buttonOf(0))->text(), QStringLiteral("row 1"));
    f.verifyPlacement();

    f.model.appendRow(new QStandardItem(QStringLiteral("added")));
    QTRY_VERIFY(f.buttonOf(2));
    f.verifyPlacement();
}

void TestHelpWidgets::delegateDeletesItsWidgets()
{
    DelegateFixture f(2);
    QTRY_VERIFY(f.buttonOf(1));
    QPointer<QWidget> button = f.buttonOf(1);
    // The view and its viewport, the parent of the buttons, still exist here. The buttons can only
    // vanish because the delegate deletes them itself.
    delete f.delegate;
    QVERIFY(!button);
}

void TestHelpWidgets::languageButtonInsertAndChoose()
{
    ZLanguageButton button;
    QCOMPARE(button.current(), QString());
    button.insertLanguage(QStringLiteral("de"));
    button.insertLanguage(QStringLiteral("fr"), QStringLiteral("Frenchish"));
    // A code that is already in the list is ignored, so the four calls leave three languages.
    button.insertLanguage(QStringLiteral("de")); // present already
    // An empty name means the language's own name is looked up, and index 0 puts the entry at the
    // front. The current language stays "de", because the first one inserted became current and
    // position plays no part in that.
    button.insertLanguage(QStringLiteral("pt_BR"), QString(), 0);
    QCOMPARE(button.count(), 3);
    QVERIFY(button.contains(QStringLiteral("pt_BR")));
    // contains() compares the whole code. Cutting off the country is something only
    // setCurrentItem() does.
    QVERIFY(!button.contains(QStringLiteral("pt")));
    QCOMPARE(button.current(), QStringLiteral("de")); // the first one inserted
    QCOMPARE(button.nameOf(QStringLiteral("de")), QStringLiteral("Deutsch"));
    QCOMPARE(button.nameOf(QStringLiteral("fr")), QStringLiteral("Frenchish"));
    QVERIFY(button.nameOf(QStringLiteral("pt_BR")).contains(QStringLiteral("Brasil")));

    auto *push = button.findChild<QPushButton *>();
    QCOMPARE(push->text(), QStringLiteral("Deutsch"));
    // The option also has to update the text of the button that is already showing, not just the
    // entries in its menu.
    button.showLanguageCodes(true);
    QCOMPARE(push->text(), QStringLiteral("Deutsch (de)"));
    const auto actions = push->menu()->actions();
    QCOMPARE(actions.first()->data().toString(), QStringLiteral("pt_BR")); // inserted at index 0
    QVERIFY(actions.first()->text().endsWith(QStringLiteral("(pt_BR)")));

    button.clear();
    QCOMPARE(button.count(), 0);
    QCOMPARE(button.current(), QString());
}

void TestHelpWidgets::languageButtonSetCurrentFallback_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("expected");
    QTest::newRow("present") << "fr"
                             << "fr";
    // "de_AT" is not in the list, so the part from the underscore on is dropped and "de" is found.
    QTest::newRow("country cut off") << "de_AT"
                                     << "de";
    // The full code is tried first. Cutting it to "en" straight away would find nothing in this
    // list.
    QTest::newRow("exact country") << "en_US"
                                   << "en_US";
    QTest::newRow("unknown falls back to first") << "ja"
                                                 << "en_US";
    QTest::newRow("empty falls back to first") << ""
                                               << "en_US";
}

void TestHelpWidgets::languageButtonSetCurrentFallback()
{
    QFETCH(QString, requested);
    QFETCH(QString, expected);
    ZLanguageButton button;
    for (const char *code : {"en_US", "de", "fr"}) {
        button.insertLanguage(QString::fromLatin1(code));
    }
    // Starts from a language that is not first in the list. If an unknown code merely left the
    // current one in place, "ja" would give "fr" here instead of "en_US".
    button.setCurrentItem(QStringLiteral("fr"));
    button.setCurrentItem(requested);
    QCOMPARE(button.current(), expected);
}

void TestHelpWidgets::languageButtonActivated()
{
    ZLanguageButton button;
    button.insertLanguage(QStringLiteral("de"));
    button.insertLanguage(QStringLiteral("fr"));
    QSignalSpy spy(&button, &ZLanguageButton::activated);
    button.setCurrentItem(QStringLiteral("de")); // programmatic: no signal
    QCOMPARE(spy.count(), 0);
    QMenu *menu = button.findChild<QPushButton *>()->menu();
    // Triggering the menu action stands for a choice by the user. Unlike setCurrentItem(), this
    // has to emit the signal, with the language code as its argument.
    menu->actions().at(1)->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("fr"));
    QCOMPARE(button.current(), QStringLiteral("fr"));
}

void TestHelpWidgets::emailSettingsRoundTrip()
{
    const QString file
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zemailsettingsrc");
    // The blanks around the name are deliberate: the value has to come back without them.
    QVERIFY(ZVelmTest::writeFile(file, "[Identity]\nFullName= Erika Muster \nEmailAddress=erika@example.org\n"));
    {
        ZEMailSettings settings;
        QCOMPARE(settings.getSetting(ZEMailSettings::RealName), QStringLiteral("Erika Muster"));
        QCOMPARE(settings.getSetting(ZEMailSettings::EmailAddress), QStringLiteral("erika@example.org"));
        QCOMPARE(settings.getSetting(ZEMailSettings::Organization), QString());
        // 42 is not one of the settings. Such a value has to give an empty string.
        QCOMPARE(settings.getSetting(ZEMailSettings::Setting(42)), QString());
        settings.setSetting(ZEMailSettings::Organization, QStringLiteral("Example e.V."));
        settings.setSetting(ZEMailSettings::RealName, QString());
    }
    // A new object, made after the first one is destroyed, so what it returns must have gone
    // through the file.
    ZEMailSettings again;
    QCOMPARE(again.getSetting(ZEMailSettings::Organization), QStringLiteral("Example e.V."));
    QCOMPARE(again.getSetting(ZEMailSettings::RealName), QString());
    // Setting an empty value removes the key. getSetting() returns an empty string for a missing
    // key as well, so only the file's text can show the difference.
    QVERIFY(!ZVelmTest::readFile(file).contains("FullName"));
}

void TestHelpWidgets::messageDialogDoesNotBlock()
{
    // Has to be made with new, because WA_DeleteOnClose lets the dialog delete itself when it is
    // closed.
    QPointer<ZMessageDialog> dialog = new ZMessageDialog(ZMessageDialog::Information, QStringLiteral("<b>Hello</b>"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    QVERIFY(!dialog->windowTitle().isEmpty());
    dialog->setDetails(QStringLiteral("more"));
    dialog->show(); // returns at once
    QVERIFY(dialog->isVisible());
    QPushButton *ok = dialog->buttonBox()->button(QDialogButtonBox::Ok);
    QVERIFY(ok);
    QVERIFY(ok->isDefault());
    ok->click();
    // finished() is emitted during the click itself, whereas the deletion waits for the event
    // loop. The spy can therefore be read before the dialog is gone.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    QTRY_VERIFY(!dialog);

    // This one lives on the stack without WA_DeleteOnClose, so result() and clickedButton() can
    // still be asked after it is closed.
    ZMessageDialog question(ZMessageDialog::Question, QStringLiteral("Really?"));
    question.setCaption(QStringLiteral("Asking"));
    QCOMPARE(question.windowTitle(), QStringLiteral("Asking"));
    question.show();
    question.buttonBox()->button(QDialogButtonBox::No)->click();
    // The No button closes the dialog as rejected. The result alone does not name the button,
    // which is what clickedButton() is for.
    QCOMPARE(question.result(), int(QDialog::Rejected));
    QCOMPARE(question.clickedButton(), QDialogButtonBox::No);
}

void TestHelpWidgets::titleWidgetHidesEmptyParts()
{
    ZTitleWidget title;
    // isVisible() is false for every child of a hidden widget, so without this the count would
    // stay 0 whatever is set.
    title.show();
    // The labels are collected once, before any content is set. The counts below depend on the
    // parts being shown and hidden rather than created and deleted.
    const auto labels = title.findChildren<QLabel *>();
    const auto visibleLabels = [&labels] {
        return int(std::count_if(labels.cbegin(), labels.cend(), [](QLabel *l) { return l->isVisible(); }));
    };
    QCOMPARE(visibleLabels(), 0);
    title.setText(QStringLiteral("Title"));
    title.setIconSize(QSize(48, 48));
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    title.setIcon(QIcon(pixmap));
    QCOMPARE(visibleLabels(), 2);
    auto *iconLabel = *std::find_if(
        labels.cbegin(), labels.cend(), [](QLabel *l) { return !l->pixmap(Qt::ReturnByValue).isNull(); });
    // The pixmap is only 16 by 16, yet the label has to take the requested 48 by 48, so the icon
    // size sets the space and not the image.
    QCOMPARE(iconLabel->size(), QSize(48, 48));
    title.setComment(QStringLiteral("comment"));
    QCOMPARE(visibleLabels(), 3);
    title.setText(QString());
    title.setIcon(QIcon());
    // Clearing the title and the icon has to hide their labels again, which leaves just the
    // comment.
    QCOMPARE(visibleLabels(), 1);
}

ZVELM_TEST_MAIN(TestHelpWidgets)
#include "tst_helpwidgets.moc"

// Message boxes: answers, don't-show-again memory and the modal loop.
#include "zvelmtest.h"

#include <zconfiggroup.h>
#include <zmessagebox.h>
#include <zmessagebox_p.h>
#include <zsharedconfig.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using ZMessageBox::ButtonCode;

namespace
{
// Selects which ZMessageBox function ask() calls. The data tables store it as an int and the tests
// cast it back.
enum Kind { Information, Error, ContinueCancel, QuestionTwo, WarningTwo, WarningTwoCancel };

// Gives the different box functions one signature, so that a table row can choose among them by
// kind. The call blocks until the box is answered, by the hook if one is set or otherwise in the
// modal loop.
ButtonCode ask(Kind kind, const QString &name = QString(), QWidget *parent = nullptr)
{
    // These labels are passed with their markers, and answers() compares the button texts in the
    // same form.
    const ZGuiItem primary(QStringLiteral("&Keep"));
    const ZGuiItem secondary(QStringLiteral("&Drop"));
    switch (kind) {
    case Information:
        // The empty caption leaves the title to the message box, which defaultTitles() relies on.
        // The answer is fixed to Ok here, as the result of the call is not used.
        ZMessageBox::information(parent, QStringLiteral("text"), QString(), name);
        return ZMessageBox::Ok;
    case Error:
        // This kind passes no name on, so an error box asked for here cannot be remembered.
        ZMessageBox::error(parent, QStringLiteral("text"));
        return ZMessageBox::Ok;
    case ContinueCancel:
        return ZMessageBox::warningContinueCancel(
            parent, QStringLiteral("text"), QString(), ZStandardGuiItem::cont(), ZStandardGuiItem::cancel(), name);
    case QuestionTwo:
        return ZMessageBox::questionTwoActions(parent, QStringLiteral("text"), QString(), primary, secondary, name);
    case WarningTwo:
        return ZMessageBox::warningTwoActions(parent, QStringLiteral("text"), QString(), primary, secondary, name);
    case WarningTwoCancel:
        return ZMessageBox::warningTwoActionsCancel(
            parent, QStringLiteral("text"), QString(), primary, secondary, ZStandardGuiItem::cancel(), name);
    }
    // Reached only with a value outside the enum, since the cases above all return.
    return ZMessageBox::Cancel;
}

// Compares the complete label including its marker and returns null if no button carries it, so
// callers check the result before clicking.
QPushButton *buttonWithText(QDialog *box, const QString &text)
{
    const auto buttons = box->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->text() == text) {
            return qobject_cast<QPushButton *>(button);
        }
    }
    return nullptr;
}
} // namespace

// Most tests install a hook that receives the finished dialog, inspects it and returns the button
// code to act on, so no user input is needed. The last three leave the hook out and go through the
// real modal loop. init() and cleanup() keep remembered answers and hooks from reaching the next
// test.
class MessageBoxTest : public QObject
{
    Q_OBJECT
private:
    // Counts the runs of the answerWith() hook, and so the boxes that were really shown. A
    // remembered answer leaves it unchanged.
    int m_shown = 0;
    bool m_tick = false;
    ButtonCode m_press = ZMessageBox::Ok;
    // The labels of the latest box only, as the hook clears the list on each run.
    QStringList m_buttonTexts;

    // Sets the answer for the boxes that follow. It can be called again within a test, and it
    // leaves m_shown alone, so the count goes on across both calls.
    void answerWith(ButtonCode code, bool tick = false)
    {
        m_press = code;
        m_tick = tick;
        VeskoPrivate::setMessageBoxHook([this](QDialog *box) {
            ++m_shown;
            m_buttonTexts.clear();
            for (QAbstractButton *b : box->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons()) {
                m_buttonTexts << b->text();
            }
            if (m_tick) {
                auto *check = box->findChild<QCheckBox *>(QStringLiteral("dontShowAgain"));
                // A box without a name has no such check box, so asking for a tick has no effect
                // there.
                if (check) {
                    check->setChecked(true);
                }
            }
            return m_press;
        });
    }

private Q_SLOTS:
    void init()
    {
        m_shown = 0;
        // Drops answers remembered by earlier tests or rows, which would otherwise keep a box from
        // being shown and upset the counts.
        ZMessageBox::enableAllMessages();
    }
    void cleanup()
    {
        // The hooks refer to this object or to locals of the finished test by reference, so none
        // may stay installed after it.
        VeskoPrivate::setMessageBoxHook({});
        // Checked without waiting, so a box must be gone by the time its function has returned.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void answers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QStringList>("buttons");
        const QString ok = ZStandardGuiItem::ok().text();
        const QString cont = ZStandardGuiItem::cont().text();
        const QString cancel = ZStandardGuiItem::cancel().text();
        const QStringList two{QStringLiteral("&Keep"), QStringLiteral("&Drop")};
        QTest::newRow("information") << int(Information) << int(ZMessageBox::Ok) << int(ZMessageBox::Ok)
                                     << QStringList{ok};
        QTest::newRow("continue") << int(ContinueCancel) << int(ZMessageBox::Continue) << int(ZMessageBox::Continue)
                                  << QStringList{cont, cancel};
        QTest::newRow("continue cancelled")
            << int(ContinueCancel) << int(ZMessageBox::Cancel) << int(ZMessageBox::Cancel) << QStringList{cont, cancel};
        // PrimaryAction is not a button of this box. Such a code stands for closing the box
        // without a choice, and the result must be Cancel.
        QTest::newRow("continue escaped") << int(ContinueCancel) << int(ZMessageBox::PrimaryAction)
                                          << int(ZMessageBox::Cancel) << QStringList{cont, cancel};
        QTest::newRow("question primary")
            << int(QuestionTwo) << int(ZMessageBox::PrimaryAction) << int(ZMessageBox::PrimaryAction) << two;
        QTest::newRow("question secondary")
            << int(QuestionTwo) << int(ZMessageBox::SecondaryAction) << int(ZMessageBox::SecondaryAction) << two;
        // This box has no cancel button, so a Cancel from the hook is turned into the secondary
        // action, and the caller gets one of the two answers it offered.
        QTest::newRow("question escaped gives secondary")
            << int(QuestionTwo) << int(ZMessageBox::Cancel) << int(ZMessageBox::SecondaryAction) << two;
        QTest::newRow("warning primary") << int(WarningTwo) << int(ZMessageBox::PrimaryAction)
                                         << int(ZMessageBox::PrimaryAction) << two;
        QTest::newRow("three buttons cancel") << int(WarningTwoCancel) << int(ZMessageBox::Cancel)
                                              << int(ZMessageBox::Cancel) << (two + QStringList{cancel});
        // Continue is not among the three buttons here, and since the box does have a cancel
        // button, the result is Cancel and not the secondary action.
        QTest::newRow("three buttons escaped gives cancel") << int(WarningTwoCancel) << int(ZMessageBox::Continue)
                                                            << int(ZMessageBox::Cancel) << (two + QStringList{cancel});
        QTest::newRow("three buttons secondary") << int(WarningTwoCancel) << int(ZMessageBox::SecondaryAction)
                                                 << int(ZMessageBox::SecondaryAction) << (two + QStringList{cancel});
    }
    void answers()
    {
        QFETCH(int, kind);
        QFETCH(int, pressed);
        QFETCH(int, expected);
        QFETCH(QStringList, buttons);
        answerWith(ButtonCode(pressed));
        QCOMPARE(int(ask(Kind(kind))), expected);
        QCOMPARE(m_shown, 1);
        // The order of buttons in a QDialogButtonBox depends on the platform's layout, so both
        // lists are sorted and only the set of labels counts.
        QStringList sortedShown = m_buttonTexts;
        sortedShown.sort();
        buttons.sort();
        QCOMPARE(sortedShown, buttons);
    }

    // What a ticked check box remembers: going on, or one of two answers; never a cancel.
    void dontShowAgain_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<int>("laterAnswer");
        QTest::newRow("information") << int(Information) << int(ZMessageBox::Ok) << true << int(ZMessageBox::Ok);
        QTest::newRow("continue") << int(ContinueCancel) << int(ZMessageBox::Continue) << true
                                  << int(ZMessageBox::Continue);
        QTest::newRow("cancel not remembered")
            << int(ContinueCancel) << int(ZMessageBox::Cancel) << false << int(ZMessageBox::Cancel);
        // For a box with two actions the stored value must tell which one was chosen: the later
        // call has to return the secondary action, not merely go on.
        QTest::newRow("question secondary")
            << int(QuestionTwo) << int(ZMessageBox::SecondaryAction) << true << int(ZMessageBox::SecondaryAction);
        QTest::newRow("question primary")
            << int(QuestionTwo) << int(ZMessageBox::PrimaryAction) << true << int(ZMessageBox::PrimaryAction);
        QTest::newRow("three buttons cancel not remembered")
            << int(WarningTwoCancel) << int(ZMessageBox::Cancel) << false << int(ZMessageBox::Cancel);
    }
    void dontShowAgain()
    {
        QFETCH(int, kind);
        QFETCH(int, pressed);
        QFETCH(bool, remembered);
        QFETCH(int, laterAnswer);
        // The row's tag is part of the name, for example "box-continue", so the rows do not share
        // a stored entry.
        const QString name = QStringLiteral("box-%1").arg(QTest::currentDataTag());
        answerWith(ButtonCode(pressed), true);
        ask(Kind(kind), name);
        QCOMPARE(m_shown, 1);

        // the choice is in the application's configuration file, not only in memory
        ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Notification Messages"));
        QCOMPARE(group.hasKey(name), remembered);

        // From here on the hook no longer ticks the check box, so a box that appears again leaves
        // nothing new behind.
        answerWith(ButtonCode(pressed), false);
        QCOMPARE(int(ask(Kind(kind), name)), laterAnswer);
        // A remembered answer comes back without a box, so the count stays at 1. Otherwise the
        // second call shows one and makes it 2.
        QCOMPARE(m_shown, remembered ? 1 : 2);

        ZMessageBox::enableMessage(name);
        ask(Kind(kind), name);
        // Once the name is enabled again the box must appear, which adds one to either count: 1
        // becomes 2, and 2 becomes 3.
        QCOMPARE(m_shown, remembered ? 2 : 3);
    }

    void uncheckedBoxIsShownAgain()
    {
        answerWith(ZMessageBox::Ok, false);
        ask(Information, QStringLiteral("plain"));
        ask(Information, QStringLiteral("plain"));
        // The name alone stores nothing: without the tick both calls show their box.
        QCOMPARE(m_shown, 2);
    }

    void noNameMeansNoCheckBox()
    {
        // Starts as true, so the test also fails if the hook never runs.
        bool sawCheckBox = true;
        VeskoPrivate::setMessageBoxHook([&](QDialog *box) {
            sawCheckBox = box->findChild<QCheckBox *>() != nullptr;
            return ZMessageBox::Ok;
        });
        ZMessageBox::information(nullptr, QStringLiteral("text"));
        QVERIFY(!sawCheckBox);
    }

    void enableAllMessages()
    {
        // The information box has no Continue button, but its tick is expected to count all the
        // same. The code matters for the second box, where a Cancel would not be remembered.
        answerWith(ZMessageBox::Continue, true);
        ask(Information, QStringLiteral("a"));
        ask(ContinueCancel, QStringLiteral("b"));
        // Asks the stored state directly, without opening a box.
        QVERIFY(!ZMessageBox::shouldBeShownContinue(QStringLiteral("a")));
        QVERIFY(!ZMessageBox::shouldBeShownContinue(QStringLiteral("b")));
        ZMessageBox::enableAllMessages();
        QVERIFY(ZMessageBox::shouldBeShownContinue(QStringLiteral("a")));
        QVERIFY(ZMessageBox::shouldBeShownContinue(QStringLiteral("b")));
    }

    void storedAnswerOfUnknownTextIsIgnored()
    {
        ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Notification Messages"));
        // Writes a value by hand that is neither of the two answers. It must count as no answer at
        // all, so the box is still to be shown.
        group.writeEntry(QStringLiteral("odd"), QStringLiteral("maybe"));
        ButtonCode result = ZMessageBox::Cancel;
        QVERIFY(ZMessageBox::shouldBeShownTwoActions(QStringLiteral("odd"), result));
        // Still the value set before the call, so the unknown entry did not reach the caller's
        // variable.
        QCOMPARE(int(result), int(ZMessageBox::Cancel));
    }

    void content_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("links");
        // A lone "<" does not make a text rich, so it must be shown as it was typed.
        QTest::newRow("plain") << QStringLiteral("a < b") << int(ZMessageBox::Notify) << int(Qt::PlainText) << false;
        QTest::newRow("rich, links off") << QStringLiteral("see <a href=\"https://example.org\">here</a>")
                                         << int(ZMessageBox::Notify) << int(Qt::RichText) << false;
        // Same text as the row above with AllowLink added, so the option alone decides whether the
        // label opens links.
        QTest::newRow("rich, links on") << QStringLiteral("see <a href=\"https://example.org\">here</a>")
                                        << int(ZMessageBox::Notify | ZMessageBox::AllowLink) << int(Qt::RichText)
                                        << true;
    }
    void content()
    {
        QFETCH(QString, text);
        QFETCH(int, options);
        QFETCH(int, format);
        QFETCH(bool, links);
        QString title;
        QString shownText;
        // Both start values are wrong on purpose: -1 is no text format, and shownLinks is the
        // opposite of what is expected. If the hook did not run, the comparisons would fail.
        int shownFormat = -1;
        bool shownLinks = !links;
        VeskoPrivate::setMessageBoxHook([&](QDialog *box) {
            title = box->windowTitle();
            auto *label = box->findChild<QLabel *>(QStringLiteral("messageText"));
            shownText = label->text();
            shownFormat = label->textFormat();
            shownLinks = label->openExternalLinks();
            return ZMessageBox::Ok;
        });
        ZMessageBox::information(nullptr, text, QStringLiteral("Caption"), QString(), ZMessageBox::Options(options));
        QCOMPARE(title, QStringLiteral("Caption"));
        QCOMPARE(shownText, text);
        QCOMPARE(shownFormat, format);
        QCOMPARE(shownLinks, links);
    }

    void defaultTitles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("information") << int(Information) << QStringLiteral("Information");
        QTest::newRow("error") << int(Error) << QStringLiteral("Error");
        QTest::newRow("warning") << int(ContinueCancel) << QStringLiteral("Warning");
        QTest::newRow("question") << int(QuestionTwo) << QStringLiteral("Question");
    }
    void defaultTitles()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QString shown;
        VeskoPrivate::setMessageBoxHook([&](QDialog *box) {
            shown = box->windowTitle();
            return ZMessageBox::Cancel;
        });
        // The title is read inside the hook, while the dialog still exists. The code returned from
        // there has no influence on the check.
        ask(Kind(kind));
        QCOMPARE(shown, title);
    }

    void dangerousMakesCancelTheDefault_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("defaultButton");
        QTest::newRow("normal") << int(ZMessageBox::Notify) << ZStandardGuiItem::cont().text();
        // Dangerous moves the default from the continue button to cancel, so that pressing Return
        // without reading does not go ahead.
        QTest::newRow("dangerous") << int(ZMessageBox::Notify | ZMessageBox::Dangerous)
                                   << ZStandardGuiItem::cancel().text();
    }
    void dangerousMakesCancelTheDefault()
    {
        QFETCH(int, options);
        QFETCH(QString, defaultButton);
        QString shownDefault;
        VeskoPrivate::setMessageBoxHook([&](QDialog *box) {
            for (QPushButton *b : box->findChildren<QPushButton *>()) {
                // Reads the default as it stands when the hook gets the dialog. If no button is
                // the default, the text stays empty and the comparison fails.
                if (b->isDefault()) {
                    shownDefault = b->text();
                }
            }
            return ZMessageBox::Cancel;
        });
        ZMessageBox::warningContinueCancel(nullptr, QStringLiteral("t"), QString(), ZStandardGuiItem::cont(),
            ZStandardGuiItem::cancel(), QString(), ZMessageBox::Options(options));
        QCOMPARE(shownDefault, defaultButton);
    }

    // Without the hook the box runs its own modal loop and is answered by a click.
    void modalLoopAnsweredByClick()
    {
        // Queued before ask() blocks, and run by the modal loop inside it. No hook is installed
        // here, because cleanup() removes it after each test.
        QTimer::singleShot(0, this, [] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // The object name confirms that the active modal widget is the message box before it
            // is clicked.
            QCOMPARE(box->objectName(), QStringLiteral("ZMessageBox"));
            QPushButton *button = buttonWithText(box, ZStandardGuiItem::cont().text());
            QVERIFY(button);
            button->click();
        });
        QCOMPARE(int(ask(ContinueCancel)), int(ZMessageBox::Continue));
    }

    void modalLoopClosedByEscape()
    {
        QTimer::singleShot(0, this, [] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // Escape in the real loop gives the same answer as the hook's Cancel in the "question
        // escaped" row of answers_data().
        QCOMPARE(int(ask(QuestionTwo)), int(ZMessageBox::SecondaryAction));
    }

    // The window that owns the box can go away while the box runs.
    void parentDeletedWhileRunning()
    {
        auto *parent = new QWidget;
        // Takes the pointer by value and deletes the parent from within the box's own loop. The
        // timer cannot fire before ask() starts that loop, so the parent is still valid when it is
        // passed.
        QTimer::singleShot(0, this, [parent] { delete parent; });
        QPointer<QWidget> guard(parent);
        // Nobody presses a button, yet the call must come back, and with Cancel, not with one of
        // the two actions.
        QCOMPARE(int(ask(WarningTwoCancel, QString(), parent)), int(ZMessageBox::Cancel));
        // Confirms that the parent was really deleted during the call, so the Cancel above was
        // given in that situation.
        QVERIFY(!guard);
    }
};

ZVELM_TEST_MAIN(MessageBoxTest)
#include "tst_zmessagebox.moc"

/*
 * Developer aid that reassigns accelerators in the active window when its layout or children
 * change, and can report the differences. At application start a queued initializer reads the
 * configuration and creates the checker if at least one switch is on. The checker then filters
 * application events: layout events restart a short timer, the configured key checks at once, and
 * a middle click can copy a widget's text. Both ways into a check set the same block flag, which
 * makes the filter ignore events that arrive while it runs.
 */
#include "zcheckaccelerators_p.h"

#include "zvelmdebug_p.h"

#include <zacceleratormanager.h>
#include <zconfiggroup.h>
#include <zguiitem.h>
#include <zlocalizedstring.h>
#include <zsharedconfig.h>
#include <zstandardguiitem.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{
// Milliseconds without a further layout event before an automatic check runs.
const int autoCheckDelay = 20;

ZConfigGroup developmentGroup()
{
    return ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Development"));
}
} // namespace

ZCheckAcceleratorsInitializer::ZCheckAcceleratorsInitializer(QObject *parent)
    : QObject(parent)
{ }

// Automatic checking defaults to on, so a configuration without these entries still gets a
// checker, with key 0 and no copying. None is created when automatic checking is off, no key is
// set and copying is off.
void ZCheckAcceleratorsInitializer::initiateIfNeeded()
{
    const ZConfigGroup cg = developmentGroup();
    const QString keyText = cg.readEntry(QStringLiteral("CheckAccelerators"), QString()).trimmed();
    int key = 0;
    if (!keyText.isEmpty()) {
        const QList<QKeySequence> sequences = QKeySequence::listFromString(keyText, QKeySequence::PortableText);
        if (!sequences.isEmpty() && !sequences.first().isEmpty()) {
            // Only the first combination of the first sequence counts: "F12; Ctrl+B" gives F12.
            // The value holds key and modifier bits together, which matchesKey() relies on.
            key = sequences.first()[0];
        }
    }
    const bool autoCheck = cg.readEntry(QStringLiteral("AutoCheckAccelerators"), true);
    const bool copyWidgetText = cg.readEntry(QStringLiteral("CopyWidgetText"), false);
    if (autoCheck || key != 0 || copyWidgetText) {
        new ZCheckAccelerators(QCoreApplication::instance(), key, autoCheck, copyWidgetText);
    }
    // Deferred deletion, because this slot is still running on the object.
    deleteLater();
}

ZCheckAccelerators::ZCheckAccelerators(QObject *parent, int key, bool autoCheck, bool copyWidgetText)
    : QObject(parent)
    , key(key)
    , autoCheck(autoCheck)
    , copyWidgetText(copyWidgetText)
{
    setObjectName(QStringLiteral("zapp_accel_filter"));
    const ZConfigGroup cg = developmentGroup();
    alwaysShow = cg.readEntry(QStringLiteral("AlwaysShowCheckAccelerators"), false);
    copyWidgetTextCommand = cg.readEntry(QStringLiteral("CopyWidgetTextCommand"), QString());
    autoCheckTimer.setSingleShot(true);
    connect(&autoCheckTimer, &QTimer::timeout, this, &ZCheckAccelerators::autoCheckSlot);
    // A filter sees only the events of the object it is installed on; it covers all widgets
    // because the parent passed in is the application object.
    if (parent) {
        parent->installEventFilter(this);
    }
}

QDialog *ZCheckAccelerators::reportDialog() const
{
    return drklash;
}

// Key 0 means that no key is configured and matches nothing, so the manual check is then off.
bool ZCheckAccelerators::matchesKey(const QKeyEvent *event) const
{
    if (key == 0) {
        return false;
    }
    // a configured modifier must be held too; a plain key matches whatever is held
    if (key & Qt::KeyboardModifierMask) {
        // The keypad bit is dropped, so Ctrl+5 on the number pad equals Ctrl+5 on the main keys.
        // With Ctrl+F12 configured, F12 alone does not match, and neither does Ctrl+Shift+F12,
        // since the extra modifier changes the combined value.
        const int pressed = event->key() | int(event->modifiers() & ~Qt::KeypadModifier);
        return pressed == key;
    }
    return event->key() == key;
}

bool ZCheckAccelerators::eventFilter(QObject *watched, QEvent *event)
{
    // Without this, layout changes caused by a check could restart the timer and lead to check
    // after check.
    if (block) {
        return false;
    }
    switch (event->type()) {
    case QEvent::ChildAdded:
    // ChildAdded can arrive while the child is still being constructed. isWidgetType() already
    // works then, whereas a cast to a concrete widget class would not.
    case QEvent::ChildRemoved:
        // only widgets change what the window shows
        if (!static_cast<QChildEvent *>(event)->child()->isWidgetType()) {
            break;
        }
        Q_FALLTHROUGH();
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (autoCheck) {
            // Starting a running timer restarts it, so a burst of layout events less than 20 ms
            // apart ends in a single check.
            autoCheckTimer.start(autoCheckDelay);
        }
        break;
    // This event comes before the key is tried as a shortcut. Accepting it keeps the same key from
    // also triggering an action.
    case QEvent::ShortcutOverride:
        if (matchesKey(static_cast<QKeyEvent *>(event))) {
            block = true;
            checkAccelerators(false);
            block = false;
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (copyWidgetText) {
            // The result becomes the filter's result: a click whose text was copied is swallowed,
            // any other reaches the widget.
            return copyText(watched, event);
        }
        break;
    default:
        break;
    }
    return false;
}

// Finds the widget under a middle click and takes the text suited to its type. It returns false,
// leaving the click alone, for other buttons, other widget types and empty texts.
bool ZCheckAccelerators::copyText(QObject *watched, QEvent *event)
{
    auto *me = static_cast<QMouseEvent *>(event);
    if (!watched->isWidgetType() || me->button() != Qt::MiddleButton) {
        return false;
    }
    auto *w = static_cast<QWidget *>(watched);
    const QPoint pos = me->localPos().toPoint();
    QWidget *target = w->childAt(pos);
    // No child at this position means the click hit the watched widget itself.
    if (!target) {
        target = w;
    }
    QString text;
    if (auto *label = qobject_cast<QLabel *>(target)) {
        text = label->text();
    } else if (auto *button = qobject_cast<QAbstractButton *>(target)) {
        text = button->text();
    } else if (auto *combo = qobject_cast<QComboBox *>(target)) {
        text = combo->currentText();
    } else if (auto *tabs = qobject_cast<QTabBar *>(target)) {
        // tabAt() expects tab bar coordinates, while pos is relative to the watched widget. Beside
        // the tabs the index is -1, the text is empty and nothing is copied.
        text = tabs->tabText(tabs->tabAt(target->mapFrom(w, pos)));
    } else if (auto *box = qobject_cast<QGroupBox *>(target)) {
        text = box->title();
    } else if (auto *menu = qobject_cast<QMenu *>(watched)) {
        // Menu entries are actions, not child widgets, so childAt() cannot find them.
        QAction *a = menu->actionAt(pos);
        if (!a) {
            return false;
        }
        text = a->text();
        if (text.isEmpty()) {
            text = a->iconText();
        }
    }
    if (text.isEmpty()) {
        return false;
    }
    // Compared for equality, so Ctrl must be the only modifier: Ctrl with a middle click copies
    // "&File" as "File", while Ctrl+Shift keeps the ampersand.
    if (me->modifiers() == Qt::ControlModifier) {
        text.remove(QLatin1Char('&'));
    }
    if (copyWidgetTextCommand.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
        return true;
    }
    return runCopyCommand(text);
}

// Splits the configured command at white space first and fills in %1 (the text) and %2 (the
// translation domain) afterwards. With "tool --find %1" and the text "Save As", the program gets
// two arguments, "--find" and "Save As". Quotes in the command have no special meaning, because
// the split ignores them.
bool ZCheckAccelerators::runCopyCommand(const QString &text)
{
    // no shell: the copied text can hold anything, it must stay one argument
    QStringList words = copyWidgetTextCommand.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return false;
    }
    const QString program = words.takeFirst();
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty()) {
        qCWarning(ZVELM_LOG).noquote() << "Could not find executable:" << program;
        return false;
    }
    const QString domain = QString::fromLocal8Bit(ZLocalizedString::applicationDomain());
    for (QString &word : words) {
        // one pass over the template, so text that contains "%2" is not expanded again
        QString out;
        for (int i = 0; i < word.size(); ++i) {
            if (word.at(i) == QLatin1Char('%') && i + 1 < word.size()
                && (word.at(i + 1) == QLatin1Char('1') || word.at(i + 1) == QLatin1Char('2'))) {
                out += word.at(i + 1) == QLatin1Char('1') ? text : domain;
                // Skips the digit of the placeholder. A percent sign before another character or
                // at the end of a word is copied as it stands, so "100%" stays "100%".
                ++i;
            } else {
                out += word.at(i);
            }
        }
        word = out;
    }
    auto *process = new QProcess(this);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process, &QObject::deleteLater);
    process->start(exe, words);
    // Waits for the program to start, not to end; a program that has started cleans up through the
    // finished() connection above.
    if (!process->waitForStarted()) {
        qCWarning(ZVELM_LOG).noquote() << "Could not start" << exe << ":" << process->errorString();
        // A process that failed to start does not emit finished(), so the deleteLater() connection
        // would not remove it.
        delete process;
        return false;
    }
    return true;
}

void ZCheckAccelerators::autoCheckSlot()
{
    if (block) {
        // The timer fired while a check was still in progress: the new check is put off, not
        // dropped.
        autoCheckTimer.start(autoCheckDelay);
        return;
    }
    block = true;
    checkAccelerators(true);
    block = false;
}

void ZCheckAccelerators::slotDisableCheck(bool disabled)
{
    autoCheck = !disabled;
    if (disabled) {
        // a check already queued would still run otherwise
        autoCheckTimer.stop();
    } else {
        // Switching back on checks at once instead of waiting for the next layout event.
        autoCheckSlot();
    }
}

// Lets the manager work on the active window, then fetches the added, changed and removed
// accelerators as table rows. A report needs at least one difference, and an automatic check also
// needs alwaysShow.
void ZCheckAccelerators::checkAccelerators(bool automatic)
{
    QWidget *active = QApplication::activeWindow();
    // the report is not about itself: checking it would replace what it shows
    if (!active || (drklash && active == drklash)) {
        return;
    }
    ZAcceleratorManager::manage(active);
    QString added;
    QString changed;
    QString removed;
    ZAcceleratorManager::last_manage(added, changed, removed);
    if (automatic && !alwaysShow) {
        // The accelerators have already been updated by now; only the report is left out.
        return;
    }
    if (changed.isEmpty() && removed.isEmpty() && added.isEmpty()) {
        return;
    }

    QString report;
    if (!changed.isEmpty()) {
        report += QLatin1String("<h2>") + zi18nd("zvelm5", "Accelerators changed").toString() + QLatin1String("</h2>");
        report += QLatin1String("<table border><tr><th><b>") + zi18nd("zvelm5", "Old Text").toString()
            + QLatin1String("</b></th><th><b>") + zi18nd("zvelm5", "New Text").toString()
            + QLatin1String("</b></th></tr>") + changed + QLatin1String("</table>");
    }
    if (!removed.isEmpty()) {
        report += QLatin1String("<h2>") + zi18nd("zvelm5", "Accelerators removed").toString() + QLatin1String("</h2>");
        report += QLatin1String("<table border><tr><th><b>") + zi18nd("zvelm5", "Old Text").toString()
            + QLatin1String("</b></th></tr>") + removed + QLatin1String("</table>");
    }
    if (!added.isEmpty()) {
        report += QLatin1String("<h2>") + zi18nd("zvelm5", "Accelerators added (just for your info)").toString()
            + QLatin1String("</h2>");
        report += QLatin1String("<table border><tr><th><b>") + zi18nd("zvelm5", "New Text").toString()
            + QLatin1String("</b></th></tr>") + added + QLatin1String("</table>");
    }

    // A report that is still open is reused and only its content replaced, so the check that
    // created the dialog decides whether it has the checkbox.
    if (!drklash) {
        drklash = new QDialog(active);
        // Closing deletes the dialog, which sets the QPointer drklash to null; the next report
        // then builds a new one.
        drklash->setAttribute(Qt::WA_DeleteOnClose);
        drklash->setObjectName(QStringLiteral("zapp_accel_check_dlg"));
        drklash->setWindowTitle(zi18ndc("zvelm5", "@title:window", "Dr. Zlash' Accelerator Diagnosis").toString());
        drklash->resize(500, 460);
        auto *layout = new QVBoxLayout(drklash);
        drklashView = new QTextBrowser(drklash);
        layout->addWidget(drklashView);
        QCheckBox *disableAutoCheck = nullptr;
        if (automatic) {
            disableAutoCheck
                = new QCheckBox(zi18ndc("zvelm5", "@option:check", "Disable automatic checking").toString(), drklash);
            connect(disableAutoCheck, &QCheckBox::toggled, this, &ZCheckAccelerators::slotDisableCheck);
            layout->addWidget(disableAutoCheck);
        }
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, drklash);
        ZGuiItem::assign(buttons->button(QDialogButtonBox::Close), ZStandardGuiItem::close());
        connect(buttons, &QDialogButtonBox::rejected, drklash.data(), &QDialog::close);
        layout->addWidget(buttons);
        if (disableAutoCheck) {
            disableAutoCheck->setFocus();
        } else {
            drklashView->setFocus();
        }
    }
    // drklashView is a plain pointer to a child of the dialog. It may be used only while drklash
    // is set, which the block above ensures.
    drklashView->setHtml(report);
    drklash->show();
    drklash->raise();
}

namespace
{
// Once set, later calls of the startup function return at once.
bool s_gaveUp = false;

// queued so that the configuration is read once the application runs its event loop
void startupCheckAccelerators()
{
    if (s_gaveUp) {
        return;
    }
    QCoreApplication *app = QCoreApplication::instance();
    // A queued call needs an event dispatcher to deliver it. If the library is loaded when the
    // application is already up, startingUp() is false and no checker is set up.
    if (!app || !QCoreApplication::startingUp() || !QCoreApplication::eventDispatcher()) {
        s_gaveUp = true;
        return;
    }
    auto *initializer = new ZCheckAcceleratorsInitializer(app);
    QMetaObject::invokeMethod(initializer, &ZCheckAcceleratorsInitializer::initiateIfNeeded, Qt::QueuedConnection);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(startupCheckAccelerators)

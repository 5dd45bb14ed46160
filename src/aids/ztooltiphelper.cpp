/*
 * Shows tooltips that offer the longer what's-this text on Shift, for widgets and for single menu
 * entries. The public object passes its filter calls to the private one. A tooltip event records
 * the widget, the menu action, the position and whether the tip was expandable; a later Shift
 * press uses that record to open the what's-this text in the same place. When a menu hides, a
 * timer can post a new tooltip event to the menu then under the pointer.
 */
#include "ztooltiphelper.h"
#include "ztooltiphelper_p.h"

#include <zcolorscheme.h>
#include <zlocalizedstring.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QWhatsThis>
#include <QWhatsThisClickedEvent>
#include <QWindow>

ZToolTipHelperPrivate::ZToolTipHelperPrivate(ZToolTipHelper *q)
    : q_ptr(q)
{
    toolTipTimeout.setSingleShot(true);
    connect(&toolTipTimeout, &QTimer::timeout, this, [this] { postToolTipEventIfCursorDidntMove(); });
}

// Ignores accelerator marks and dots, so "&Open..." equals "Open". Callers use it to avoid
// offering more text where the longer one would only repeat the shorter.
bool ZToolTipHelperPrivate::isSameText(const QString &a, const QString &b)
{
    const auto simplified = [](QString s) {
        s.remove(QLatin1Char('&'));
        s.remove(QLatin1Char('.'));
        return s;
    };
    return simplified(a) == simplified(b);
}

bool ZToolTipHelperPrivate::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide:
        handleHideEvent(watched, event);
        return false;
    case QEvent::KeyPress:
        return handleKeyPressEvent(event);
    case QEvent::ToolTip:
        return handleToolTipEvent(watched, static_cast<QHelpEvent *>(event));
    case QEvent::WhatsThisClicked:
        event->accept();
        QDesktopServices::openUrl(QUrl(static_cast<QWhatsThisClickedEvent *>(event)->href()));
        return true;
    default:
        return false;
    }
}

void ZToolTipHelperPrivate::handleHideEvent(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    // A spontaneous hide comes from the window system, not from the program closing the menu.
    if (!menu || event->spontaneous()) {
        return;
    }
    // a closing submenu would otherwise leave the parent entry under the pointer without its tooltip
    cursorGlobalPosWhenLastMenuHid = QCursor::pos();
    // Uses the style's usual tooltip delay. Another menu hiding meanwhile restarts the wait with
    // the new pointer position.
    toolTipTimeout.start(menu->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, menu));
}

void ZToolTipHelperPrivate::postToolTipEventIfCursorDidntMove() const
{
    const QPoint pos = QCursor::pos();
    // After a move, the ordinary tooltip events take care of the new position.
    if (pos != cursorGlobalPosWhenLastMenuHid) {
        return;
    }
    if (auto *menu = qobject_cast<QMenu *>(QApplication::widgetAt(pos))) {
        // postEvent() takes ownership of the event. It carries local and global positions, since
        // handleMenuToolTipEvent() computes with both.
        QCoreApplication::postEvent(menu, new QHelpEvent(QEvent::ToolTip, menu->mapFromGlobal(pos), pos));
    }
}

bool ZToolTipHelperPrivate::handleKeyPressEvent(QEvent *event)
{
    // Shift is consumed only while a tooltip offering more text is visible; otherwise the key goes
    // on to its receiver.
    if (!QToolTip::isVisible() || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Shift || !widget
        || !lastToolTipWasExpandable) {
        return false;
    }
    QToolTip::hideText();
    // hideText() only fades the tooltip out; it must not cover the what's-this text
    const QWindow *focusWindow = QGuiApplication::focusWindow();
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *w : topLevels) {
        // With a focus window known, tooltips that belong to a different window stay open.
        if (w->windowType() == Qt::ToolTip && w->isVisible()
            && (!focusWindow || !w->windowHandle() || !w->windowHandle()->transientParent()
                || w->windowHandle()->transientParent() == focusWindow)) {
            w->hide();
        }
    }

    auto *menu = qobject_cast<QMenu *>(widget.data());
    if (menu && action) {
        // what's-this needs a widget to belong to; a menu entry is not one
        auto *placeholder = new QWidget(menu);
        // The placeholder lies over the entry, so it must let mouse events through and paint no
        // background.
        placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeholder->setAttribute(Qt::WA_NoSystemBackground);
        placeholder->setGeometry(menu->actionGeometry(action));
        placeholder->show();
        QWhatsThis::showText(lastExpandableToolTipGlobalPos, action->whatsThis(), placeholder);
        // The placeholder is a child of the menu and would pile up with each Shift press if it
        // were not removed when the menu closes.
        connect(menu, &QMenu::aboutToHide, placeholder, &QObject::deleteLater);
    } else {
        QWhatsThis::showText(lastExpandableToolTipGlobalPos, widget->whatsThis(), widget);
    }
    return true;
}

bool ZToolTipHelperPrivate::handleToolTipEvent(QObject *watched, QHelpEvent *event)
{
    if (!watched->isWidgetType()) {
        return false;
    }
    auto *w = static_cast<QWidget *>(watched);
    widget = w;
    // Reset for each tooltip, so that Shift does nothing after a plain one.
    lastToolTipWasExpandable = false;

    bool same = isSameText(w->whatsThis(), w->toolTip());
    auto *toolButton = qobject_cast<QToolButton *>(w);
    QAction *buttonAction = toolButton ? toolButton->defaultAction() : nullptr;
    if (buttonAction && !buttonAction->shortcut().isEmpty()
        && buttonAction->toolTip() != ZToolTipHelper::whatsThisHintOnly()) {
        // Compared before the shortcut is added to the button's tooltip, which would make equal
        // texts look different.
        same = isSameText(buttonAction->whatsThis(), buttonAction->toolTip());
        // Built from the action's tooltip, not the button's, so "Save" becomes "Save (Ctrl+S)" and
        // a repeated event does not append the shortcut twice.
        toolButton->setToolTip(
            zi18ndc("zvelm5", "@info:tooltip %1 is the tooltip of an action, %2 is its keyboard shorcut", "%1 (%2)")
                .subs(buttonAction->toolTip())
                .subs(buttonAction->shortcut().toString(QKeySequence::NativeText))
                .toString());
    } else if (auto *menu = qobject_cast<QMenu *>(w)) {
        return handleMenuToolTipEvent(menu, event);
    }

    // Climbs to the nearest ancestor with a tooltip; widget then names the one whose texts are
    // shown, also for Shift.
    while (widget && widget->toolTip().isEmpty()) {
        widget = widget->parentWidget();
    }
    if (!widget) {
        return false;
    }
    // a parent that speaks for a child without tooltip is judged by its own texts
    if (widget != w) {
        same = isSameText(widget->whatsThis(), widget->toolTip());
    }
    if (widget->whatsThis().isEmpty() || same) {
        // Nothing more to offer: false lets the widget show its plain tooltip, while true
        // suppresses the marker text, which is not meant for display.
        return widget->toolTip() == ZToolTipHelper::whatsThisHintOnly();
    }
    showExpandableToolTip(event->globalPos(), widget->toolTip());
    return true;
}

bool ZToolTipHelperPrivate::handleMenuToolTipEvent(QMenu *menu, QHelpEvent *event)
{
    QAction *a = menu->actionAt(event->pos());
    action = a;
    // An entry that opens a filled submenu gets no tooltip, nor does a position without an entry.
    if (!a || (a->menu() && !a->menu()->isEmpty())) {
        QToolTip::hideText();
        return false;
    }
    const bool tipIsText = isSameText(a->iconText(), a->toolTip());
    const bool hasWhatsThis = !a->whatsThis().isEmpty();
    if (!hasWhatsThis && tipIsText) {
        QToolTip::hideText();
        return false;
    }
    // beside the entry, so the tooltip does not hide the entries below the pointer
    const QRect rect = menu->actionGeometry(a);
    // Global minus local position is the menu's corner on screen. With the corner at x 100 and an
    // entry 180 wide, the tip goes to x 280, or to x 100 in a right-to-left layout.
    const int x
        = event->globalPos().x() - event->pos().x() + (menu->layoutDirection() == Qt::RightToLeft ? 0 : rect.width());
    // Half an entry above its top: with the menu at y 200, top 40 and height 20, this gives 230.
    const int y = event->globalPos().y() - event->pos().y() + rect.top() - rect.height() / 2;
    const QPoint pos(x, y);
    // The entry already shows this text, so only the Shift hint appears. A what's-this text exists
    // here, because the case without one returned above.
    if (tipIsText) {
        showExpandableToolTip(pos, QString(), rect);
    } else if (hasWhatsThis && !isSameText(a->whatsThis(), a->toolTip())) {
        showExpandableToolTip(pos, a->toolTip(), rect);
    } else if (a->toolTip() != ZToolTipHelper::whatsThisHintOnly()) {
        QToolTip::showText(pos, a->toolTip(), menu, rect);
    }
    return true;
}

void ZToolTipHelperPrivate::showExpandableToolTip(const QPoint &globalPos, const QString &toolTip, const QRect &rect)
{
    lastExpandableToolTipGlobalPos = globalPos;
    lastToolTipWasExpandable = true;
    const QString hintColor
        = ZColorScheme(QPalette::Active, ZColorScheme::Tooltip).foreground(ZColorScheme::InactiveText).color().name();
    QString text;
    // The marker counts as no tooltip and leads to the hint alone.
    if (!toolTip.isEmpty() && toolTip != ZToolTipHelper::whatsThisHintOnly()) {
        text = QLatin1String("<qt>")
            + zi18ndc("zvelm5", "@info:tooltip keep short",
                "%1<br/><small><font color=\"%2\">Press <b>Shift</b> for more.</font></small>")
                  .subs(toolTip)
                  .subs(hintColor)
                  .toString()
            + QLatin1String("</qt>");
    } else {
        text = zi18ndc(
            "zvelm5", "@info:tooltip", "<small><font color=\"%1\">Press <b>Shift</b> for more Info.</font></small>")
                   .subs(hintColor)
                   .toString();
    }
    // For a menu entry, rect is its area in menu coordinates; the tip disappears when the pointer
    // leaves it.
    QToolTip::showText(globalPos, text, widget, rect);
}

ZToolTipHelper::ZToolTipHelper(QObject *parent)
    : QObject(parent)
    , d_ptr(new ZToolTipHelperPrivate(this))
{ }

ZToolTipHelper::~ZToolTipHelper() = default;

ZToolTipHelper *ZToolTipHelper::instance()
{
    // The application owns the helper. The QPointer turns null when it is destroyed, so a later
    // call creates a new one.
    static QPointer<ZToolTipHelper> s_instance;
    if (!s_instance) {
        s_instance = new ZToolTipHelper(QCoreApplication::instance());
    }
    return s_instance;
}

QString ZToolTipHelper::whatsThisHintOnly()
{
    // Compared as a marker: a tooltip equal to it stands for "show only the Shift hint", so both
    // sides must use this function.
    return QStringLiteral("tooltip bug");
}

bool ZToolTipHelper::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(ZToolTipHelper);
    return d->eventFilter(watched, event);
}

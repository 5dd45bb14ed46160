/*
 * Implements a toolbar whose icon size, button style, position and visibility can be changed by
 * the user and restored later. Both appearance values sit in layered settings with a default, a
 * document and a user level: config groups and XML elements fill the levels, and
 * applyCurrentSettings pushes the resulting values into QToolBar. While the process-wide editable
 * flag is set, an event filter on the buttons redirects mouse events to the toolbar, which turns
 * them into drags of actions between toolbars. The context menu is built once on first use, then
 * refreshed just before it shows and partly emptied after it closes. A second process-wide flag
 * locks the positions of the toolbars in every listed main window.
 */
#include "ztoolbar.h"
#include "ztoolbar_p.h"

#include "zedittoolbar.h"
#include "ziconloader.h"
#include "zicontheme.h"
#include "zmainwindow.h"
#include "zstandardaction.h"
#include "ztoggleaction.h"
#include "zvelmdebug_p.h"
#include "zvelmdocument_p.h"

#include <zactioncollection.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>
#include <zvelmwindow.h>

#include <zauthorized.h>
#include <zconfiggroup.h>
#include <zlocalizedstring.h>
#include <zsharedconfig.h>

#include <QActionEvent>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDataStream>
#include <QDomDocument>
#include <QDomElement>
#include <QDrag>
#include <QFrame>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

// Static, so one value covers all toolbars in the process. setToolBarsLocked changes it and then
// visits existing toolbars, while init reads it for toolbars created later.
bool ZToolBarPrivate::s_toolBarsLocked = false;
// Read by the mouse, drag and filter handlers on each event, so a change takes effect at once
// without visiting any toolbar.
bool ZToolBarPrivate::s_toolBarsEditable = false;

namespace VeskoPrivate
{
// Case does not matter, and two spellings are accepted for each of the text-and-icon styles.
// Everything toolButtonStyleToString writes is understood here: "TextUnderIcon" is lowered to
// "textundericon" and matches. Unknown text gives icons only rather than an error.
Qt::ToolButtonStyle toolButtonStyleFromString(const QString &text)
{
    const QString style = text.toLower();
    if (style == QLatin1String("textbesideicon") || style == QLatin1String("icontextright")) {
        return Qt::ToolButtonTextBesideIcon;
    }
    if (style == QLatin1String("textundericon") || style == QLatin1String("icontextbottom")) {
        return Qt::ToolButtonTextUnderIcon;
    }
    if (style == QLatin1String("textonly")) {
        return Qt::ToolButtonTextOnly;
    }
    return Qt::ToolButtonIconOnly;
}

// Takes an int because the layered settings store styles as plain integers. A style without a case
// of its own is written as "IconOnly", which matches the fallback of toolButtonStyleFromString.
QString toolButtonStyleToString(int style)
{
    switch (style) {
    case Qt::ToolButtonTextOnly:
        return QStringLiteral("TextOnly");
    case Qt::ToolButtonTextBesideIcon:
        return QStringLiteral("TextBesideIcon");
    case Qt::ToolButtonTextUnderIcon:
        return QStringLiteral("TextUnderIcon");
    default:
        return QStringLiteral("IconOnly");
    }
}

QString toolBarAreaToString(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::LeftToolBarArea:
        return QStringLiteral("left");
    case Qt::RightToolBarArea:
        return QStringLiteral("right");
    case Qt::BottomToolBarArea:
        return QStringLiteral("bottom");
    default:
        return QStringLiteral("top");
    }
}

// Returns false for "none" and leaves *area untouched, so a caller must test the result before
// using the area. Any other unknown text counts as a valid request for the top area.
bool toolBarAreaFromString(const QString &text, Qt::ToolBarArea *area)
{
    const QString position = text.toLower();
    if (position == QLatin1String("none")) {
        return false;
    }
    if (position == QLatin1String("left")) {
        *area = Qt::LeftToolBarArea;
    } else if (position == QLatin1String("right")) {
        *area = Qt::RightToolBarArea;
    } else if (position == QLatin1String("bottom")) {
        *area = Qt::BottomToolBarArea;
    } else {
        *area = Qt::TopToolBarArea;
    }
    return true;
}
// Fewer than ten sizes are returned whole, in ascending order. A longer list is thinned to at most
// nine entries: for each step the smallest offered size that reaches it is taken, so with 16, 20
// and 24 at the low end, step 22 yields 24. A step above the largest offered size adds nothing.
QList<int> toolBarMenuIconSizes(const QList<int> &offered)
{
    QList<int> sizes = offered;
    // The inner loop below stops at the first size that is large enough, which is the closest one
    // only in an ascending list.
    std::sort(sizes.begin(), sizes.end());
    if (sizes.count() < 10) {
        return sizes;
    }
    static const int progression[] = {16, 22, 32, 48, 64, 96, 128, 192, 256};
    QList<int> result;
    for (int step : progression) {
        for (int size : qAsConst(sizes)) {
            if (size >= step) {
                result.append(size);
                break;
            }
        }
    }
    return result;
}

// The limits fall between the usual icon sizes: 16 is small, 22 is medium, 32 is large and 48 is
// huge. The size is substituted twice, for width and height, so 22 reads "Medium (22x22)".
QString toolBarIconSizeLabel(int size)
{
    const char *text = nullptr;
    if (size < 19) {
        text = "Small (%1x%2)";
    } else if (size < 25) {
        text = "Medium (%1x%2)";
    } else if (size < 35) {
        text = "Large (%1x%2)";
    } else {
        text = "Huge (%1x%2)";
    }
    return zi18nd("zvelm5", text).subs(size).subs(size).toString();
}

namespace
{
// A function-local static is constructed on first use, so the hook can be set or read at any point
// of start-up without depending on the order of static initialisation.
ToolBarDragHook &dragHook()
{
    static ToolBarDragHook hook;
    return hook;
}
} // namespace

// Replaces the hook for all toolbars. mouseMoveEvent tests it before each drag, so setting an
// empty hook brings back the normal QDrag::exec path.
void setToolBarDragHook(const ToolBarDragHook &hook)
{
    dragHook() = hook;
}

// Produces the payload of the drag's mime data, which dragEnterEvent reads back through
// decodeActionNames. Both functions must keep the same stream version.
QByteArray encodeActionNames(const QStringList &names)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // pinned, so that every toolbar and the editor read what the others write
    stream.setVersion(QDataStream::Qt_5_15);
    stream << names;
    return data;
}

QStringList decodeActionNames(const QByteArray &data)
{
    QDataStream stream(data);
    stream.setVersion(QDataStream::Qt_5_15);
    QStringList names;
    stream >> names;
    // Truncated or malformed data can leave a partly filled list, so nothing is returned unless
    // the whole list was read. The drag handler then finds no action and does not take the drag.
    if (stream.status() != QDataStream::Ok) {
        return QStringList();
    }
    return names;
}

// Looks for a "text" child, then for "Text", since XML names are case sensitive. Without either,
// the name attribute is returned untranslated. An element that exists but has no text gives a null
// string, which loadState takes as a sign to keep the present window title.
QString toolBarTitle(const QDomElement &element)
{
    QDomElement textElement = element.firstChildElement(QStringLiteral("text"));
    if (textElement.isNull()) {
        textElement = element.firstChildElement(QStringLiteral("Text"));
    }
    if (textElement.isNull()) {
        return element.attribute(QStringLiteral("name"));
    }
    // The translation domain is looked up from the nearest place outwards: the text element, then
    // the document's root element, then the application's own domain.
    QByteArray domain = textElement.attribute(QStringLiteral("translationDomain")).toUtf8();
    if (domain.isEmpty()) {
        domain = element.ownerDocument().documentElement().attribute(QStringLiteral("translationDomain")).toUtf8();
        if (domain.isEmpty()) {
            domain = ZLocalizedString::applicationDomain();
        }
    }
    // Kept in local byte arrays because the translation calls below receive raw pointers into
    // them.
    const QByteArray text = textElement.text().toUtf8();
    const QByteArray context = textElement.attribute(QStringLiteral("context")).toUtf8();
    if (text.isEmpty()) {
        return QString();
    }
    return context.isEmpty() ? zi18nd(domain.constData(), text.constData()).toString()
                             : zi18ndc(domain.constData(), context.constData(), text.constData()).toString();
}
} // namespace VeskoPrivate

using VeskoPrivate::LayeredSetting;

namespace
{
ZSharedConfig::Ptr applicationConfig()
{
    // the desktop-wide files lie underneath, so an application's own entry wins
    return ZSharedConfig::openConfig(QString(), ZConfig::FullConfig, QStandardPaths::GenericConfigLocation);
}

// applySettings and saveSettings share these keys, so what one writes the other finds.
const QString keyIconSize = QStringLiteral("IconSize");
const QString keyToolButtonStyle = QStringLiteral("ToolButtonStyle");
} // namespace

// Called from each constructor while QToolBar is already complete. The default level is loaded
// before the config is applied, because applySettings ends by pushing the combined values into the
// toolbar and needs a default to fall back on.
void ZToolBarPrivate::init(bool readConfig, bool isMainToolBar_)
{
    Q_Q(ZToolBar);
    isMainToolBar = isMainToolBar_;
    loadDefaultSettings();

    if (readConfig) {
        const ZConfigGroup cg(applicationConfig(), QString());
        q->applySettings(cg);
    }

    // The main window is found through the parent, so a toolbar without a ZMainWindow as parent
    // simply has nothing to mark as dirty.
    if (ZMainWindow *mw = q->mainWindow()) {
        QObject::connect(q, &QToolBar::allowedAreasChanged, mw, &ZMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::iconSizeChanged, mw, &ZMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::toolButtonStyleChanged, mw, &ZMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::movableChanged, mw, &ZMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::orientationChanged, mw, &ZMainWindow::setSettingsDirty);
    }

    // Movable needs both conditions: positions not locked, and the user permitted to move
    // toolbars. Later changes of the property are checked by slotMovableChanged, which is
    // connected just below.
    q->setMovable(!s_toolBarsLocked && ZAuthorized::authorize(QStringLiteral("movable_toolbars")));
    q->toggleViewAction()->setEnabled(ZAuthorized::authorizeAction(QStringLiteral("options_show_toolbar")));
    QObject::connect(q, &QToolBar::movableChanged, q, &ZToolBar::slotMovableChanged);
    q->setAcceptDrops(true);
    QObject::connect(
        ZIconLoader::global(), &ZIconLoader::iconLoaderSettingsChanged, q, &ZToolBar::slotAppearanceChanged);
}

// Fills only the default level, so it can run again when the icon loader's settings change without
// disturbing values from the document or the user. The main toolbar reads its own icon group and
// style key, and other toolbars share a second pair.
void ZToolBarPrivate::loadDefaultSettings()
{
    iconSizeSettings.setValue(LayeredSetting::DefaultLevel,
        ZIconLoader::global()->currentSize(isMainToolBar ? ZIconLoader::MainToolbar : ZIconLoader::Toolbar));

    const ZConfigGroup cg(applicationConfig(), QStringLiteral("Toolbar style"));
    const QString key
        = isMainToolBar ? QStringLiteral("ToolButtonStyle") : QStringLiteral("ToolButtonStyleOtherToolbars");
    const QString style = cg.readEntry(key, QStringLiteral("TextBesideIcon"));
    toolButtonStyleSettings.setValue(LayeredSetting::DefaultLevel, VeskoPrivate::toolButtonStyleFromString(style));
}

// The one place where both layered values are pushed into QToolBar together. Code that changes a
// level directly must call this afterwards, or set the QToolBar property itself as
// setIconDimensions and setTextPosition do.
void ZToolBarPrivate::applyCurrentSettings()
{
    Q_Q(ZToolBar);
    const int size = iconSizeSettings.currentValue();
    q->setIconSize(QSize(size, size));
    q->setToolButtonStyle(Qt::ToolButtonStyle(toolButtonStyleSettings.currentValue()));
    if (ZMainWindow *mw = q->mainWindow()) {
        mw->setSettingsDirty();
    }
}

// Shows a separator only between two visible actions. A separator after a visible action is held
// as pending: the next visible action confirms it, and the end of the list hides it. For "| A | |
// B |" the first separator is hidden, the second is shown, the third is hidden as a duplicate, and
// the last is hidden because nothing follows it.
void ZToolBarPrivate::adjustSeparatorVisibility()
{
    Q_Q(ZToolBar);
    // showing or hiding a separator sends an action event that lands here again
    if (inSeparatorPass) {
        return;
    }
    inSeparatorPass = true;
    bool visibleNonSeparator = false;
    QAction *pendingSeparator = nullptr;
    // The list is a copy, so the loop does not depend on the toolbar's own list while visibility
    // changes send events.
    const QList<QAction *> actions = q->actions();
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            if (visibleNonSeparator) {
                // Clearing the flag makes a directly following separator count as a duplicate,
                // while this one stays undecided until a visible action or the end is reached.
                pendingSeparator = action;
                visibleNonSeparator = false;
            } else {
                action->setVisible(false);
            }
        } else if (!visibleNonSeparator && action->isVisible()) {
            if (pendingSeparator) {
                pendingSeparator->setVisible(true);
                pendingSeparator = nullptr;
            }
            visibleNonSeparator = true;
        }
    }
    if (pendingSeparator) {
        pendingSeparator->setVisible(false);
    }
    inSeparatorPass = false;
}

// Mouse events go to the innermost widget under the cursor, so the filter is installed on the
// children as well as on the widget itself. Without that, pressing on a part of a composite widget
// would not reach the editing code in eventFilter.
void ZToolBarPrivate::watchWidget(QWidget *widget)
{
    Q_Q(ZToolBar);
    widget->installEventFilter(q);
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    for (QWidget *child : children) {
        child->installEventFilter(q);
    }
}

// Mirrors watchWidget and must cover the same widgets. It is called when an action is removed and
// when a watched widget moves to a parent outside the toolbar.
void ZToolBarPrivate::unwatchWidget(QWidget *widget)
{
    Q_Q(ZToolBar);
    widget->removeEventFilter(q);
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    for (QWidget *child : children) {
        child->removeEventFilter(q);
    }
}

ZToolBar::ZToolBar(QWidget *parent, bool isMainToolBar, bool readConfig)
    : QToolBar(parent)
    , d_ptr(new ZToolBarPrivate(this))
{
    d_ptr->init(readConfig, isMainToolBar);
    if (QMainWindow *mw = qobject_cast<QMainWindow *>(parent)) {
        mw->addToolBar(this);
    }
}

// The object name decides the role here: "mainToolBar" selects the icon size and style defaults of
// the main toolbar, and any other name gets those for secondary toolbars.
ZToolBar::ZToolBar(const QString &objectName, QWidget *parent, bool readConfig)
    : QToolBar(parent)
    , d_ptr(new ZToolBarPrivate(this))
{
    setObjectName(objectName);
    d_ptr->init(readConfig, objectName == QLatin1String("mainToolBar"));
    if (QMainWindow *mw = qobject_cast<QMainWindow *>(parent)) {
        mw->addToolBar(this);
    }
}

ZToolBar::ZToolBar(const QString &objectName, QMainWindow *parent, Qt::ToolBarArea area, bool newLine,
    bool isMainToolBar, bool readConfig)
    : QToolBar(parent)
    , d_ptr(new ZToolBarPrivate(this))
{
    setObjectName(objectName);
    d_ptr->init(readConfig, isMainToolBar);
    // any main window will do: the placement needs nothing of ZMainWindow
    if (parent) {
        // A break on both sides gives the toolbar a row of its own: the first separates it from
        // toolbars already in the area, the second from toolbars added later.
        if (newLine) {
            parent->addToolBarBreak(area);
        }
        parent->addToolBar(area, this);
        if (newLine) {
            parent->addToolBarBreak(area);
        }
    }
}

ZToolBar::~ZToolBar() = default;

// Returns null when the parent is not a ZMainWindow, which includes a plain QMainWindow. Callers
// must check the result, since the constructors accept such parents.
ZMainWindow *ZToolBar::mainWindow() const
{
    return qobject_cast<ZMainWindow *>(parent());
}

void ZToolBar::setContextMenuEnabled(bool enable)
{
    Q_D(ZToolBar);
    d->contextMenuEnabled = enable;
}

bool ZToolBar::contextMenuEnabled() const
{
    Q_D(const ZToolBar);
    return d->contextMenuEnabled;
}

void ZToolBar::addVelmClient(ZVelmClient *client)
{
    Q_D(ZToolBar);
    // the context menu asks every client in the set for its actions
    if (client) {
        d->velmClients.insert(client);
    }
}

void ZToolBar::removeVelmClient(ZVelmClient *client)
{
    Q_D(ZToolBar);
    d->velmClients.remove(client);
}

// Replaces the whole set instead of adding to it. Passing null leaves the set empty, and the
// lookups in the context menu then fall back to the main window or the application name.
void ZToolBar::setVelmClient(ZVelmClient *client)
{
    Q_D(ZToolBar);
    d->velmClients.clear();
    if (client) {
        d->velmClients.insert(client);
    }
}

// Asks the icon loader each time instead of reading the stored default level, using the same icon
// group that loadDefaultSettings uses.
int ZToolBar::iconSizeDefault() const
{
    Q_D(const ZToolBar);
    return ZIconLoader::global()->currentSize(d->isMainToolBar ? ZIconLoader::MainToolbar : ZIconLoader::Toolbar);
}

// Sets the widget and the user level together, so a later applyCurrentSettings keeps the size
// chosen here. The entries of the icon size menu end up in this method.
void ZToolBar::setIconDimensions(int size)
{
    Q_D(ZToolBar);
    setIconSize(QSize(size, size));
    d->iconSizeSettings.setValue(LayeredSetting::UserLevel, size);
}

// Keys that are present go to the user level. An absent key leaves that level as it was, so
// applying a group without entries does not clear an earlier choice.
void ZToolBar::applySettings(const ZConfigGroup &cg)
{
    Q_D(ZToolBar);
    if (cg.hasKey(keyIconSize)) {
        d->iconSizeSettings.setValue(LayeredSetting::UserLevel, cg.readEntry(keyIconSize, 0));
    }
    if (cg.hasKey(keyToolButtonStyle)) {
        d->toolButtonStyleSettings.setValue(LayeredSetting::UserLevel,
            VeskoPrivate::toolButtonStyleFromString(cg.readEntry(keyToolButtonStyle, QString())));
    }
    d->applyCurrentSettings();
}

// Stores a value only where it is needed. If it equals the reference value and no lower config
// layer supplies a default, the entry is reverted and the user level unset, so the toolbar keeps
// following its defaults. With a reference of 22, a size of 32 is written, while 22 is reverted.
void ZToolBar::saveSettings(ZConfigGroup &cg)
{
    Q_D(ZToolBar);
    const int size = iconSize().width();
    // If a lower config layer has a default for the key, the size is written even when it equals
    // the reference value; otherwise that default would take over on the next read.
    if (cg.hasDefault(keyIconSize) || size != d->iconSizeSettings.referenceValue()) {
        cg.writeEntry(keyIconSize, size, ZConfigBase::Normal);
        d->iconSizeSettings.setValue(LayeredSetting::UserLevel, size);
    } else {
        cg.revertToDefault(keyIconSize);
        d->iconSizeSettings.setValue(LayeredSetting::UserLevel, LayeredSetting::unset);
    }

    const int style = toolButtonStyle();
    // The same rule as for the icon size, with the condition negated and the branches swapped.
    if (!cg.hasDefault(keyToolButtonStyle) && style == d->toolButtonStyleSettings.referenceValue()) {
        cg.revertToDefault(keyToolButtonStyle);
        d->toolButtonStyleSettings.setValue(LayeredSetting::UserLevel, LayeredSetting::unset);
    } else {
        cg.writeEntry(keyToolButtonStyle, VeskoPrivate::toolButtonStyleToString(style), ZConfigBase::Normal);
        d->toolButtonStyleSettings.setValue(LayeredSetting::UserLevel, style);
    }
}

// Reads an element from an XML UI document or one written by saveState. The tempXml attribute
// tells them apart and decides whether iconSize and iconText belong to the document level or the
// user level. The levels are filled first and applied together at the end. Without a ZMainWindow
// as parent nothing is read.
void ZToolBar::loadState(const QDomElement &element)
{
    Q_D(ZToolBar);
    ZMainWindow *mw = mainWindow();
    if (!mw) {
        return;
    }

    const QString title = VeskoPrivate::toolBarTitle(element);
    if (!title.isEmpty()) {
        setWindowTitle(title);
    }

    LayeredSetting::Level level = LayeredSetting::DocumentLevel;
    if (element.hasAttribute(QStringLiteral("tempXml"))) {
        // our own saved state: the document's values travel in the *Default attributes
        level = LayeredSetting::UserLevel;
        // Restores the document level from the attributes saveState adds, so that after a round
        // trip the user's values are still distinguishable from the document's. An absent
        // attribute leaves that level alone.
        const QString sizeDefault = element.attribute(QStringLiteral("iconSizeDefault"));
        if (!sizeDefault.isEmpty()) {
            d->iconSizeSettings.setValue(LayeredSetting::DocumentLevel, sizeDefault.toInt());
        }
        const QString styleDefault = element.attribute(QStringLiteral("toolButtonStyleDefault"));
        if (!styleDefault.isEmpty()) {
            d->toolButtonStyleSettings.setValue(
                LayeredSetting::DocumentLevel, VeskoPrivate::toolButtonStyleFromString(styleDefault));
        }
    } else if (element.attribute(QStringLiteral("newline")).toLower() == QLatin1String("true")) {
        // Only a document's own element asks for a line break here. Saved state skips this branch
        // even if its element still carries a newline attribute.
        mw->insertToolBarBreak(this);
    }

    if (element.hasAttribute(QStringLiteral("iconSize"))) {
        bool ok = false;
        const int size = element.attribute(QStringLiteral("iconSize")).trimmed().toInt(&ok);
        // Text that is not a whole number, such as "22px", fails the conversion and is ignored, as
        // is -1. The level then keeps its earlier value.
        if (ok && size != -1) {
            d->iconSizeSettings.setValue(level, size);
        }
    }

    const QString iconText = element.attribute(QStringLiteral("iconText"));
    if (!iconText.isEmpty()) {
        d->toolButtonStyleSettings.setValue(level, VeskoPrivate::toolButtonStyleFromString(iconText));
    }

    const bool visible = element.attribute(QStringLiteral("hidden")).toLower() != QLatin1String("true");

    Qt::ToolBarArea area;
    const QString position = element.attribute(QStringLiteral("position"));
    // The toolbar is moved only when the attribute is present and is not "none". In every other
    // case it stays where it is, and area is never read uninitialised.
    if (!position.isEmpty() && VeskoPrivate::toolBarAreaFromString(position, &area)) {
        mw->addToolBar(area, this);
    }

    setVisible(visible);
    d->applyCurrentSettings();
}

// Writes the state in the form loadState expects for saved elements. Size and style are recorded
// only when they differ from the reference value, and the attribute is removed otherwise, because
// the element may still hold one from an earlier save. The document level goes into separate
// attributes so that it survives the round trip.
void ZToolBar::saveState(QDomElement &element) const
{
    Q_D(const ZToolBar);
    element.setAttribute(QStringLiteral("tempXml"), QStringLiteral("true"));
    element.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
    const ZMainWindow *mw = mainWindow();
    // "none" is the value for which toolBarAreaFromString reports no area, so restoring it does
    // not move the toolbar.
    element.setAttribute(QStringLiteral("position"),
        mw ? VeskoPrivate::toolBarAreaToString(mw->toolBarArea(const_cast<ZToolBar *>(this))) : QStringLiteral("none"));
    // isHidden is true only for a toolbar that is itself hidden. Testing isVisible instead would
    // record every toolbar as hidden while its window is not yet shown.
    element.setAttribute(QStringLiteral("hidden"), isHidden() ? QStringLiteral("true") : QStringLiteral("false"));

    const int size = iconSize().width();
    if (size == d->iconSizeSettings.referenceValue()) {
        element.removeAttribute(QStringLiteral("iconSize"));
    } else {
        element.setAttribute(QStringLiteral("iconSize"), QString::number(size));
    }
    const int style = toolButtonStyle();
    if (style == d->toolButtonStyleSettings.referenceValue()) {
        element.removeAttribute(QStringLiteral("iconText"));
    } else {
        element.setAttribute(QStringLiteral("iconText"), VeskoPrivate::toolButtonStyleToString(style));
    }
    const int documentSize = d->iconSizeSettings.value(LayeredSetting::DocumentLevel);
    if (documentSize != LayeredSetting::unset) {
        element.setAttribute(QStringLiteral("iconSizeDefault"), QString::number(documentSize));
    }
    const int documentStyle = d->toolButtonStyleSettings.value(LayeredSetting::DocumentLevel);
    if (documentStyle != LayeredSetting::unset) {
        element.setAttribute(
            QStringLiteral("toolButtonStyleDefault"), VeskoPrivate::toolButtonStyleToString(documentStyle));
    }
}

// The early return also matters for the lock entry in the context menu: its toggled signal calls
// this method, and refreshing the entry to the present state must not start another pass over the
// windows.
void ZToolBar::setToolBarsLocked(bool locked)
{
    if (ZToolBarPrivate::s_toolBarsLocked == locked) {
        return;
    }
    ZToolBarPrivate::s_toolBarsLocked = locked;
    const QList<ZMainWindow *> windows = ZMainWindow::memberList();
    for (ZMainWindow *mw : windows) {
        const QList<ZToolBar *> toolbars = mw->findChildren<ZToolBar *>();
        for (ZToolBar *toolbar : toolbars) {
            // A toolbar that was already fixed while positions were unlocked keeps that state;
            // buildContextMenu records this in unlockedMovable. Without the test, unlocking would
            // make such a toolbar movable.
            if (toolbar->d_func()->unlockedMovable) {
                toolbar->setMovable(!locked);
            }
        }
    }
}

bool ZToolBar::toolBarsLocked()
{
    return ZToolBarPrivate::s_toolBarsLocked;
}

void ZToolBar::setToolBarsEditable(bool editable)
{
    ZToolBarPrivate::s_toolBarsEditable = editable;
}

bool ZToolBar::toolBarsEditable()
{
    return ZToolBarPrivate::s_toolBarsEditable;
}

void ZToolBar::emitToolbarStyleChanged() { }

// Receives events of the widgets registered by watchWidget. In editable mode it passes their mouse
// events to the toolbar's own handlers and swallows them, so a press starts a possible drag
// instead of clicking the button. Otherwise events continue to the widget as usual.
bool ZToolBar::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(ZToolBar);
    switch (event->type()) {
    case QEvent::ParentChange: {
        QWidget *widget = qobject_cast<QWidget *>(watched);
        // By the time this event arrives the widget already has its new parent. If it is no longer
        // inside the toolbar, the filter is removed, so that its mouse events are not redirected
        // here any more.
        if (widget && !isAncestorOf(widget)) {
            d->unwatchWidget(widget);
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        QWidget *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::MouseButtonPress && (me->buttons() & Qt::RightButton) && widget
            && !widget->isEnabled() && widget->parentWidget() == this) {
            // disabled buttons get no context menu of their own, so open the toolbar's
            QCoreApplication::postEvent(
                this, new QContextMenuEvent(QContextMenuEvent::Mouse, me->pos(), me->globalPos()));
            break;
        }
        if (!ZToolBarPrivate::s_toolBarsEditable || !widget) {
            break;
        }
        // The original position is relative to the child widget, whereas the toolbar's handlers
        // pass it to actionAt and compare it with the drag start. It is therefore mapped through
        // global coordinates into the toolbar's own.
        QMouseEvent toolBarEvent(me->type(), mapFromGlobal(me->globalPos()), me->windowPos(), me->screenPos(),
            me->button(), me->buttons(), me->modifiers());
        if (event->type() == QEvent::MouseButtonPress) {
            mousePressEvent(&toolBarEvent);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            mouseReleaseEvent(&toolBarEvent);
        } else {
            mouseMoveEvent(&toolBarEvent);
        }
        return true;
    }
    default:
        break;
    }
    return QToolBar::eventFilter(watched, event);
}

// In editable mode a left press on an action only remembers the action and the position. The drag
// itself begins in mouseMoveEvent, once the cursor has moved far enough. A press elsewhere or with
// another button gets the normal handling.
void ZToolBar::mousePressEvent(QMouseEvent *event)
{
    Q_D(ZToolBar);
    if (ZToolBarPrivate::s_toolBarsEditable && event->button() == Qt::LeftButton) {
        if (QAction *action = actionAt(event->pos())) {
            d->dragAction = action;
            d->dragStartPosition = event->pos();
            event->accept();
            return;
        }
    }
    QToolBar::mousePressEvent(event);
}

void ZToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    Q_D(ZToolBar);
    // A release before the drag started ends the attempt. Were dragAction left set, a later move
    // event could start a drag with no new press.
    if (ZToolBarPrivate::s_toolBarsEditable && d->dragAction) {
        d->dragAction = nullptr;
        event->accept();
        return;
    }
    QToolBar::mouseReleaseEvent(event);
}

void ZToolBar::mouseMoveEvent(QMouseEvent *event)
{
    Q_D(ZToolBar);
    if (!ZToolBarPrivate::s_toolBarsEditable || !d->dragAction) {
        QToolBar::mouseMoveEvent(event);
        return;
    }
    // Small movements during a click must not start a drag. The distance is the sum of both axes:
    // with a start distance of 10, moving 6 right and 3 down gives 9 and is still ignored.
    if ((event->pos() - d->dragStartPosition).manhattanLength() < QApplication::startDragDistance()) {
        event->accept();
        return;
    }

    // The drag runs a nested event loop in which both the action and this toolbar can be deleted.
    // Guarded pointers let the code below notice either case.
    QPointer<QAction> action = d->dragAction;
    auto *drag = new QDrag(this);
    auto *mimeData = new QMimeData;
    mimeData->setData(
        QStringLiteral("application/x-vesko-action-list"), VeskoPrivate::encodeActionNames({action->objectName()}));
    drag->setMimeData(mimeData);
    QPointer<ZToolBar> guard(this);
    QObject *target = nullptr;
    Qt::DropAction result = Qt::IgnoreAction;
    if (VeskoPrivate::dragHook()) {
        result = VeskoPrivate::dragHook()(drag, Qt::MoveAction, &target);
    } else {
        // The hook branch supplies the target through its third argument. Here it is taken from
        // the drag object, which is a child of this toolbar and may only be read if the toolbar
        // survived.
        result = drag->exec(Qt::MoveAction);
        target = guard ? drag->target() : nullptr;
    }
    // With the toolbar gone, its private data and the drag object are gone too, so nothing more
    // may be touched, not even to clean up.
    if (!guard) {
        return;
    }
    drag->deleteLater();
    if (result == Qt::MoveAction && action) {
        QWidget *targetWidget = qobject_cast<QWidget *>(target);
        // A drop inside this toolbar has already put the action in its new place through
        // dropEvent, so removing it here would lose it. The action leaves this toolbar only when
        // the move ended somewhere else.
        const bool ownToolBar = targetWidget && (targetWidget == this || isAncestorOf(targetWidget));
        if (!ownToolBar) {
            removeAction(action);
        }
    }
    d->dragAction = nullptr;
    event->accept();
}

// Runs the menu and then restores it by calling slotContextAboutToHide once exec has returned.
// Without a ZMainWindow as parent, or with the menu disabled, the event gets QToolBar's handling.
void ZToolBar::contextMenuEvent(QContextMenuEvent *event)
{
    Q_D(ZToolBar);
    if (!mainWindow() || !d->contextMenuEnabled) {
        QToolBar::contextMenuEvent(event);
        return;
    }
    QPointer<ZToolBar> guard(this);
    const QPoint globalPos = event->globalPos();
    QMenu *menu = d->contextMenu(globalPos);
    menu->exec(globalPos);
    // the toolbar may be destroyed while its menu runs
    if (guard) {
        d->slotContextAboutToHide();
    }
}

// Accepts a copy or move that carries action names. Each name is resolved in the first collection
// that knows it, and unknown names are skipped. If at least one action is found, a vertical line
// is inserted as the drop marker; otherwise the event goes to QToolBar.
void ZToolBar::dragEnterEvent(QDragEnterEvent *event)
{
    Q_D(ZToolBar);
    const QString format = QStringLiteral("application/x-vesko-action-list");
    if (ZToolBarPrivate::s_toolBarsEditable
        && (event->proposedAction() == Qt::CopyAction || event->proposedAction() == Qt::MoveAction)
        && event->mimeData()->hasFormat(format)) {
        const QStringList names = VeskoPrivate::decodeActionNames(event->mimeData()->data(format));
        d->actionsBeingDragged.clear();
        const QList<ZActionCollection *> &collections = ZActionCollection::allCollections();
        for (const QString &name : names) {
            for (ZActionCollection *collection : collections) {
                if (QAction *action = collection->action(name)) {
                    d->actionsBeingDragged.append(action);
                    break;
                }
            }
        }
        if (!d->actionsBeingDragged.isEmpty()) {
            // An earlier marker may still exist when a new drag enters. Deleting it first keeps
            // the toolbar at a single marker.
            delete d->dropIndicatorAction;
            auto *line = new QFrame(this);
            line->setFrameShape(QFrame::VLine);
            line->setLineWidth(3);
            // Leaves 4 pixels free in the toolbar's height, so a height of 30 gives a line of 26.
            // The lower bound of zero keeps the size valid for a toolbar that is not yet laid out.
            line->setFixedSize(8, qMax(0, height() - 4));
            // The marker goes before the action under the cursor. When there is none, actionAt
            // returns null and the marker is appended.
            d->dropIndicatorAction = insertWidget(actionAt(event->pos()), line);
            event->acceptProposedAction();
            return;
        }
    }
    QToolBar::dragEnterEvent(event);
}

void ZToolBar::dragMoveEvent(QDragMoveEvent *event)
{
    Q_D(ZToolBar);
    if (ZToolBarPrivate::s_toolBarsEditable && d->dropIndicatorAction) {
        const int x = qRound(event->posF().x());
        const QList<QAction *> actionList = actions();
        QAction *target = nullptr;
        for (QAction *action : actionList) {
            QWidget *widget = widgetForAction(action);
            // Chooses the first widget whose middle lies right of the cursor. For a widget at x 40
            // with width 20 the middle is 50: a cursor at 45 puts the marker before it, and one at
            // 55 goes on to the next widget. If no widget qualifies, target stays null, which
            // means the end of the toolbar.
            if (widget && widget->x() + widget->width() / 2 > x) {
                target = action;
                break;
            }
        }
        if (target == d->dropIndicatorAction) {
            event->accept();
            return;
        }
        const int index = actionList.indexOf(d->dropIndicatorAction);
        // value returns null past the end of the list, just as target is null for the end. A
        // marker that is already last therefore compares equal and is not moved.
        QAction *next = actionList.value(index + 1);
        if (next != target) {
            removeAction(d->dropIndicatorAction);
            insertAction(target, d->dropIndicatorAction);
            event->accept();
            return;
        }
    }
    QToolBar::dragMoveEvent(event);
}

void ZToolBar::dragLeaveEvent(QDragLeaveEvent *event)
{
    Q_D(ZToolBar);
    if (ZToolBarPrivate::s_toolBarsEditable) {
        d->cleanupDrag();
        event->accept();
        return;
    }
    QToolBar::dragLeaveEvent(event);
}

// Inserts the dragged actions where the marker stands. Each goes directly before the marker, so A
// and B end up as A, B, marker and keep their order. The marker must stay until the loop is done,
// since it fixes the position.
void ZToolBar::dropEvent(QDropEvent *event)
{
    Q_D(ZToolBar);
    if (ZToolBarPrivate::s_toolBarsEditable && d->dropIndicatorAction) {
        for (QAction *action : qAsConst(d->actionsBeingDragged)) {
            // Dropping an action on the toolbar that already holds it is a move, so it is taken
            // out of its old place before it is inserted again.
            if (actions().contains(action)) {
                removeAction(action);
            }
            insertAction(d->dropIndicatorAction, action);
        }
        d->cleanupDrag();
        event->acceptProposedAction();
        return;
    }
    QToolBar::dropEvent(event);
}

// Deleting the action also removes the marker line from the toolbar, because the widget action
// created by insertWidget owns its frame. The pointer is reset since dragMoveEvent and dropEvent
// use it to tell whether a drag is in progress.
void ZToolBarPrivate::cleanupDrag()
{
    delete dropIndicatorAction;
    dropIndicatorAction = nullptr;
    actionsBeingDragged.clear();
}

// Runs once for each toolbar, when contextMenu finds no menu yet. It creates the fixed part: the
// text entry, the submenus and their exclusive groups. The configure, lock and toolbar list
// entries are added by slotContextAboutToShow each time, and the check marks are brought up to
// date there as well.
void ZToolBarPrivate::buildContextMenu()
{
    Q_Q(ZToolBar);
    context = new QMenu(q);
    context->setIcon(QIcon::fromTheme(QStringLiteral("configure-toolbars")));
    context->setTitle(zi18ndc("zvelm5", "@title:menu", "Toolbar Settings").toString());

    contextButtonTitle = context->addSection(zi18ndc("zvelm5", "@title:menu", "Show Text").toString());
    contextShowText = context->addAction(QString(), q, [this]() { slotShowTextTriggered(); });
    context->addSection(zi18ndc("zvelm5", "@title:menu", "Toolbar Settings").toString());

    contextOrient = new QMenu(zi18ndc("zvelm5", "Toolbar orientation", "Orientation").toString(), context);
    auto *orientGroup = new QActionGroup(contextOrient);
    auto addArea = [&](const char *text, Qt::ToolBarArea area) {
        QAction *action = contextOrient->addAction(zi18ndc("zvelm5", "toolbar position string", text).toString());
        action->setCheckable(true);
        orientGroup->addAction(action);
        QObject::connect(action, &QAction::triggered, q, [q, area]() {
            if (ZMainWindow *mw = q->mainWindow()) {
                mw->addToolBar(area, q);
            }
        });
        return action;
    };
    contextTop = addArea("Top", Qt::TopToolBarArea);
    contextTop->setChecked(true);
    contextLeft = addArea("Left", Qt::LeftToolBarArea);
    // Built by hand instead of through addArea because it is connected to a slot of ZToolBar. The
    // effect is the same as that of the other areas.
    contextRight = contextOrient->addAction(zi18ndc("zvelm5", "toolbar position string", "Right").toString());
    contextRight->setCheckable(true);
    orientGroup->addAction(contextRight);
    QObject::connect(contextRight, &QAction::triggered, q, &ZToolBar::slotContextRight);
    contextBottom = addArea("Bottom", Qt::BottomToolBarArea);

    contextMode = new QMenu(zi18nd("zvelm5", "Text Position").toString(), context);
    auto *modeGroup = new QActionGroup(contextMode);
    auto addMode = [&](const char *text, Qt::ToolButtonStyle style) {
        QAction *action = contextMode->addAction(zi18ndc("zvelm5", "@item:inmenu", text).toString());
        action->setCheckable(true);
        modeGroup->addAction(action);
        QObject::connect(action, &QAction::triggered, q, [this, style]() { setTextPosition(style); });
        return action;
    };
    contextIcons = addMode("Icons Only", Qt::ToolButtonIconOnly);
    contextText = addMode("Text Only", Qt::ToolButtonTextOnly);
    contextTextRight = contextMode->addAction(zi18ndc("zvelm5", "@item:inmenu", "Text Alongside Icons").toString());
    contextTextRight->setCheckable(true);
    modeGroup->addAction(contextTextRight);
    QObject::connect(contextTextRight, &QAction::triggered, q, &ZToolBar::slotContextTextRight);
    contextTextUnder = addMode("Text Under Icons", Qt::ToolButtonTextUnderIcon);

    contextSize = new QMenu(zi18nd("zvelm5", "Icon Size").toString(), context);
    auto *sizeGroup = new QActionGroup(contextSize);
    // a size that no entry offers checks none of them
    sizeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    auto addSize = [&](const QString &text, int size) {
        QAction *action = contextSize->addAction(text);
        action->setCheckable(true);
        sizeGroup->addAction(action);
        // Keeps each entry with its size so that slotContextAboutToShow can find the one matching
        // the current icon size.
        contextIconSizes.append(qMakePair(action, size));
        QObject::connect(action, &QAction::triggered, q, [q, size]() { q->setIconDimensions(size); });
    };
    // The "Default" entry uses the document's size if it set one, and the default level otherwise.
    // The size is captured when the menu is built.
    const int documentSize = iconSizeSettings.value(LayeredSetting::DocumentLevel);
    addSize(zi18ndc("zvelm5", "@item:inmenu Icon size", "Default").toString(),
        documentSize != LayeredSetting::unset ? documentSize : iconSizeSettings.value(LayeredSetting::DefaultLevel));
    QList<int> offered;
    if (ZIconTheme *theme = ZIconLoader::global()->theme()) {
        offered = theme->querySizes(isMainToolBar ? ZIconLoader::MainToolbar : ZIconLoader::Toolbar);
    }
    const QList<int> sizes = VeskoPrivate::toolBarMenuIconSizes(offered);
    for (int size : sizes) {
        addSize(VeskoPrivate::toolBarIconSizeLabel(size), size);
    }

    // A toolbar that cannot be moved although positions are unlocked was fixed by something other
    // than the lock. This is noted before the menu's lock entry can be used, and setToolBarsLocked
    // then leaves the toolbar alone.
    if (!ZToolBarPrivate::s_toolBarsLocked && !q->isMovable()) {
        unlockedMovable = false;
    }

    contextLockAction = new ZToggleAction(QIcon::fromTheme(QStringLiteral("system-lock-screen")),
        zi18nd("zvelm5", "Lock Toolbar Positions").toString(), q);
    contextLockAction->setChecked(ZToolBarPrivate::s_toolBarsLocked);
    QObject::connect(
        contextLockAction, &QAction::toggled, q, [](bool checked) { ZToolBar::setToolBarsLocked(checked); });

    context->addMenu(contextMode);
    context->addMenu(contextSize);
    context->addMenu(contextOrient);
    context->addSeparator();

    QObject::connect(context, &QMenu::aboutToShow, q, [this]() { slotContextAboutToShow(); });
}

// Prepares the menu for the button at the given position and returns the one to show. For a button
// with a drop-down menu of its own that is a temporary menu holding the button's actions, with the
// toolbar's menu as a submenu. In all other cases it is the toolbar's menu itself.
QMenu *ZToolBarPrivate::contextMenu(const QPoint &globalPos)
{
    Q_Q(ZToolBar);
    if (!context) {
        buildContextMenu();
    }

    // Remembered in a member because slotContextAboutToShow and slotShowTextTriggered need the
    // same action later. It is null when the click hit no action.
    contextButtonAction = q->actionAt(q->mapFromGlobal(globalPos));
    if (contextButtonAction) {
        contextShowText->setText(contextButtonAction->text());
        contextShowText->setIcon(contextButtonAction->icon());
        contextShowText->setCheckable(true);
    }
    contextOrient->menuAction()->setVisible(!ZToolBarPrivate::s_toolBarsLocked);

    if (contextButtonAction) {
        auto *button = qobject_cast<QToolButton *>(q->widgetForAction(contextButtonAction));
        QMenu *buttonMenu = contextButtonAction->menu();
        // Only the popup modes in which a plain click triggers the button's own action are
        // handled. With an instant popup the click already opens the button's menu.
        if (button && buttonMenu
            && (button->popupMode() == QToolButton::DelayedPopup
                || button->popupMode() == QToolButton::MenuButtonPopup)) {
            // the button's menu may fill itself only when it is shown
            Q_EMIT buttonMenu->aboutToShow();
            const QList<QAction *> buttonActions = buttonMenu->actions();
            if (!buttonActions.isEmpty()) {
                auto *menu = new QMenu(q);
                // The wrapper is made anew for each request and deletes itself on closing. It owns
                // neither the button's actions nor the toolbar's menu, so both outlive it.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->addActions(buttonActions);
                menu->addSeparator();
                menu->addMenu(context);
                return menu;
            }
        }
    }
    return context;
}

// Clients are asked before the main window, so an action provided by a client wins. The show and
// hide slots both use this lookup, which lets the hide slot remove the entry the show slot added.
QAction *ZToolBarPrivate::findConfigureToolbarsAction() const
{
    Q_Q(const ZToolBar);
    const QString name = QString::fromLatin1(ZStandardAction::name(ZStandardAction::ConfigureToolbars));
    for (ZVelmClient *client : velmClients) {
        if (QAction *action = client->actionCollection()->action(name)) {
            return action;
        }
    }
    if (auto *window = qobject_cast<ZVelmWindow *>(q->mainWindow())) {
        return window->actionCollection()->action(name);
    }
    return nullptr;
}

// Runs on every show of the toolbar's menu, also when it opens as a submenu. It appends the
// entries that depend on the current state and then sets the check marks from the toolbar itself,
// because size, style and area can change without the menu.
void ZToolBarPrivate::slotContextAboutToShow()
{
    Q_Q(ZToolBar);
    if (QAction *configure = findConfigureToolbarsAction()) {
        context->addAction(configure);
    }
    // another toolbar's menu or the application may have changed the lock since the last show
    contextLockAction->setChecked(ZToolBarPrivate::s_toolBarsLocked);
    context->addAction(contextLockAction);

    if (auto *window = qobject_cast<ZVelmWindow *>(q->mainWindow())) {
        window->setupToolbarMenuActions();
        QAction *toolBarMenu = window->toolBarMenuAction();
        if (toolBarMenu && !ZToolBarPrivate::s_toolBarsLocked && !toolBarMenu->associatedWidgets().isEmpty()) {
            context->addAction(toolBarMenu);
        }
    }

    ZEditToolBar::setGlobalDefaultToolBar(q->objectName().toLatin1().constData());

    switch (q->toolButtonStyle()) {
    case Qt::ToolButtonTextOnly:
        contextText->setChecked(true);
        break;
    case Qt::ToolButtonTextBesideIcon:
        contextTextRight->setChecked(true);
        break;
    case Qt::ToolButtonTextUnderIcon:
        contextTextUnder->setChecked(true);
        break;
    default:
        contextIcons->setChecked(true);
        break;
    }

    const int currentSize = q->iconSize().width();
    // All entries are cleared first, because a size that matches none must leave no old mark
    // behind. The group permits this, as it does not insist on one checked entry.
    for (const auto &entry : qAsConst(contextIconSizes)) {
        entry.first->setChecked(false);
    }
    for (const auto &entry : qAsConst(contextIconSizes)) {
        if (entry.second == currentSize) {
            entry.first->setChecked(true);
            // Several entries can have the same size. If "Default" is 22 and the theme also offers
            // 22, only "Default" is marked, as it was added first.
            break;
        }
    }

    switch (q->mainWindow() ? q->mainWindow()->toolBarArea(q) : Qt::TopToolBarArea) {
    case Qt::LeftToolBarArea:
        contextLeft->setChecked(true);
        break;
    case Qt::RightToolBarArea:
        contextRight->setChecked(true);
        break;
    case Qt::BottomToolBarArea:
        contextBottom->setChecked(true);
        break;
    default:
        contextTop->setChecked(true);
        break;
    }

    // The per-button text setting is offered only while text stands beside icons and the clicked
    // button has a text. It relies on contextTextRight, so it must come after the style switch
    // above.
    const bool showText
        = contextButtonAction && !contextButtonAction->text().isEmpty() && contextTextRight->isChecked();
    contextButtonTitle->setVisible(showText);
    contextShowText->setVisible(showText);
    if (showText) {
        contextShowText->setChecked(contextButtonAction->priority() >= QAction::NormalPriority);
    }
}

// Takes out the entries slotContextAboutToShow appended, so the next show can add them again in
// the same order. contextMenuEvent calls it after the menu has closed; when the menu was never
// opened as a submenu, there is simply nothing to remove.
void ZToolBarPrivate::slotContextAboutToHide()
{
    Q_Q(ZToolBar);
    if (!context) {
        return;
    }
    if (auto *window = qobject_cast<ZVelmWindow *>(q->mainWindow())) {
        QAction *toolBarMenu = window->toolBarMenuAction();
        // The show slot adds this action only if some widget already holds it. If this menu is its
        // last holder, the action stays here, since removing it would empty that list and keep the
        // action out of every later show.
        if (toolBarMenu && toolBarMenu->associatedWidgets().count() > 1) {
            context->removeAction(toolBarMenu);
        }
    }
    if (QAction *configure = findConfigureToolbarsAction()) {
        context->removeAction(configure);
    }
    context->removeAction(contextLockAction);
}

// Serves the style entries of the menu. The property and the user level are set together, so the
// choice outlasts a reload of the defaults.
void ZToolBarPrivate::setTextPosition(Qt::ToolButtonStyle style)
{
    Q_Q(ZToolBar);
    q->setToolButtonStyle(style);
    toolButtonStyleSettings.setValue(LayeredSetting::UserLevel, style);
}

// Shows or hides the text of the button that was clicked and stores the choice. QToolBar leaves
// out the text of low-priority actions when text stands beside icons, so the priority is what
// carries the setting. It is written into the XML file of the client that owns the action.
void ZToolBarPrivate::slotShowTextTriggered()
{
    QAction *action = contextButtonAction;
    if (!action) {
        return;
    }
    const int priority = contextShowText->isChecked() ? QAction::NormalPriority : QAction::LowPriority;
    action->setPriority(QAction::Priority(priority));

    const QString actionName = action->objectName();
    QString componentName;
    QString fileName;
    for (ZVelmClient *client : qAsConst(velmClients)) {
        if (client->actionCollection()->action(actionName)) {
            componentName = client->componentName();
            fileName = client->xmlFile();
            break;
        }
    }
    // No client knows the action, or its client has no file name, so the application's own file is
    // used. An application named "demo" gives "demoui.rc".
    if (fileName.isEmpty()) {
        componentName = QCoreApplication::applicationName();
        fileName = componentName + QLatin1String("ui.rc");
    }

    const QString text = ZVelmFactory::readConfigFile(fileName, componentName);
    QDomDocument document;
    // If a file has content but cannot be parsed, it is left as it is instead of being replaced by
    // a new document. The new priority still applies to the running action.
    if (!text.isEmpty() && !VeskoPrivate::parseDocument(document, text)) {
        qCWarning(ZVELM_LOG).noquote() << "Cannot parse" << fileName << "to store the text setting of" << actionName;
        return;
    }
    if (document.documentElement().isNull()) {
        // no document yet: start the user's own one
        QDomElement root = document.createElement(QStringLiteral("gui"));
        root.setAttribute(QStringLiteral("name"), componentName);
        document.appendChild(root);
    }
    QDomElement properties = ZVelmFactory::actionPropertiesElement(document);
    QDomElement element = ZVelmFactory::findActionByName(properties, actionName, true);
    element.setAttribute(QStringLiteral("priority"), priority);
    ZVelmFactory::saveConfigFile(document, fileName, componentName);
}

// The base class creates and removes the widgets that belong to actions, which fixes the order
// here: a widget leaving the toolbar must be looked up before the base call, and a new one can
// only be found after it.
void ZToolBar::actionEvent(QActionEvent *event)
{
    Q_D(ZToolBar);
    if (event->type() == QEvent::ActionRemoved) {
        if (QWidget *widget = widgetForAction(event->action())) {
            d->unwatchWidget(widget);
        }
    }

    QToolBar::actionEvent(event);

    if (event->type() == QEvent::ActionAdded) {
        if (QWidget *widget = widgetForAction(event->action())) {
            d->watchWidget(widget);
            const bool mayGrow = widget->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag;
            const bool verticalTextBeside
                = orientation() == Qt::Vertical && toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
            // Widgets that may grow horizontally keep their layout alignment so they can use the
            // extra space. Vertical toolbars with text beside icons are left alone as well.
            if (!mayGrow && !verticalTextBeside) {
                const int index = layout()->indexOf(widget);
                if (index != -1) {
                    layout()->itemAt(index)->setAlignment(Qt::AlignJustify);
                }
            }
        }
    }

    // Runs for added, removed and changed actions alike, because each of these can leave a
    // separator at an edge or next to another one.
    d->adjustSeparatorVisibility();
}

// Guards the property against any caller that makes the toolbar movable without permission. The
// nested signal from setMovable(false) arrives with false and ends there, so this does not loop.
void ZToolBar::slotMovableChanged(bool movable)
{
    if (movable && !ZAuthorized::authorize(QStringLiteral("movable_toolbars"))) {
        setMovable(false);
    }
}

// Reacts to changed icon loader settings by replacing the default level and applying the result.
// Values in the document and user levels are kept.
void ZToolBar::slotAppearanceChanged()
{
    Q_D(ZToolBar);
    d->loadDefaultSettings();
    d->applyCurrentSettings();
}

void ZToolBar::slotContextRight()
{
    if (ZMainWindow *mw = mainWindow()) {
        mw->addToolBar(Qt::RightToolBarArea, this);
    }
}

// The counterpart of setTextPosition for the one style entry that is connected to a slot. It must
// likewise set both the property and the user level.
void ZToolBar::slotContextTextRight()
{
    Q_D(ZToolBar);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    d->toolButtonStyleSettings.setValue(LayeredSetting::UserLevel, Qt::ToolButtonTextBesideIcon);
}

#include "ztoolbar.h"
#include "ztoolbar_p.h"

#include "ziconloader.h"
#include "zmainwindow.h"
#include "zvelmdebug_p.h"

#include <zauthorized.h>
#include <zconfiggroup.h>
#include <zlocalizedstring.h>
#include <zsharedconfig.h>

#include <QActionEvent>
#include <QDomDocument>
#include <QDomElement>
#include <QLayout>
#include <QMainWindow>

bool ZToolBarPrivate::s_toolBarsLocked = false;
bool ZToolBarPrivate::s_toolBarsEditable = false;

namespace VeskoPrivate
{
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
QString toolBarTitle(const QDomElement &element)
{
    QDomElement textElement = element.firstChildElement(QStringLiteral("text"));
    if (textElement.isNull()) {
        textElement = element.firstChildElement(QStringLiteral("Text"));
    }
    if (textElement.isNull()) {
        return element.attribute(QStringLiteral("name"));
    }
    QByteArray domain = textElement.attribute(QStringLiteral("translationDomain")).toUtf8();
    if (domain.isEmpty()) {
        domain = element.ownerDocument().documentElement().attribute(QStringLiteral("translationDomain")).toUtf8();
        if (domain.isEmpty()) {
            domain = ZLocalizedString::applicationDomain();
        }
    }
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

const QString keyIconSize = QStringLiteral("IconSize");
const QString keyToolButtonStyle = QStringLiteral("ToolButtonStyle");
} // namespace

void ZToolBarPrivate::init(bool readConfig, bool isMainToolBar_)
{
    Q_Q(ZToolBar);
    isMainToolBar = isMainToolBar_;
    loadDefaultSettings();

    if (readConfig) {
        const ZConfigGroup cg(applicationConfig(), QString());
        q->applySettings(cg);
    }

    if (ZMainWindow *mw = q->mainWindow()) {
        QObject::connect(q, &QToolBar::allowedAreasChanged, mw, &ZMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::iconSizeChanged, mw, &ZMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::toolButtonStyleChanged, mw, &ZMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::movableChanged, mw, &ZMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::orientationChanged, mw, &ZMainWindow::setSettingsDirty);
    }

    q->setMovable(!s_toolBarsLocked && ZAuthorized::authorize(QStringLiteral("movable_toolbars")));
    q->toggleViewAction()->setEnabled(ZAuthorized::authorizeAction(QStringLiteral("options_show_toolbar")));
    QObject::connect(q, &QToolBar::movableChanged, q, &ZToolBar::slotMovableChanged);
    q->setAcceptDrops(true);
    QObject::connect(
        ZIconLoader::global(), &ZIconLoader::iconLoaderSettingsChanged, q, &ZToolBar::slotAppearanceChanged);
}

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
    const QList<QAction *> actions = q->actions();
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            if (visibleNonSeparator) {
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

void ZToolBarPrivate::watchWidget(QWidget *widget)
{
    Q_Q(ZToolBar);
    widget->installEventFilter(q);
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    for (QWidget *child : children) {
        child->installEventFilter(q);
    }
}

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
    d->velmClients.insert(client);
}

void ZToolBar::removeVelmClient(ZVelmClient *client)
{
    Q_D(ZToolBar);
    d->velmClients.remove(client);
}

void ZToolBar::setVelmClient(ZVelmClient *client)
{
    Q_D(ZToolBar);
    d->velmClients.clear();
    d->velmClients.insert(client);
}

int ZToolBar::iconSizeDefault() const
{
    Q_D(const ZToolBar);
    return ZIconLoader::global()->currentSize(d->isMainToolBar ? ZIconLoader::MainToolbar : ZIconLoader::Toolbar);
}

void ZToolBar::setIconDimensions(int size)
{
    Q_D(ZToolBar);
    setIconSize(QSize(size, size));
    d->iconSizeSettings.setValue(LayeredSetting::UserLevel, size);
}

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

void ZToolBar::saveSettings(ZConfigGroup &cg)
{
    Q_D(ZToolBar);
    const int size = iconSize().width();
    if (cg.hasDefault(keyIconSize) || size != d->iconSizeSettings.referenceValue()) {
        cg.writeEntry(keyIconSize, size, ZConfigBase::Normal);
        d->iconSizeSettings.setValue(LayeredSetting::UserLevel, size);
    } else {
        cg.revertToDefault(keyIconSize);
        d->iconSizeSettings.setValue(LayeredSetting::UserLevel, LayeredSetting::unset);
    }

    const int style = toolButtonStyle();
    if (!cg.hasDefault(keyToolButtonStyle) && style == d->toolButtonStyleSettings.referenceValue()) {
        cg.revertToDefault(keyToolButtonStyle);
        d->toolButtonStyleSettings.setValue(LayeredSetting::UserLevel, LayeredSetting::unset);
    } else {
        cg.writeEntry(keyToolButtonStyle, VeskoPrivate::toolButtonStyleToString(style), ZConfigBase::Normal);
        d->toolButtonStyleSettings.setValue(LayeredSetting::UserLevel, style);
    }
}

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
        mw->insertToolBarBreak(this);
    }

    if (element.hasAttribute(QStringLiteral("iconSize"))) {
        bool ok = false;
        const int size = element.attribute(QStringLiteral("iconSize")).trimmed().toInt(&ok);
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
    if (!position.isEmpty() && VeskoPrivate::toolBarAreaFromString(position, &area)) {
        mw->addToolBar(area, this);
    }

    setVisible(visible);
    d->applyCurrentSettings();
}

void ZToolBar::saveState(QDomElement &element) const
{
    Q_D(const ZToolBar);
    element.setAttribute(QStringLiteral("tempXml"), QStringLiteral("true"));
    element.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
    const ZMainWindow *mw = mainWindow();
    element.setAttribute(QStringLiteral("position"),
        mw ? VeskoPrivate::toolBarAreaToString(mw->toolBarArea(const_cast<ZToolBar *>(this))) : QStringLiteral("none"));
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

bool ZToolBar::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(ZToolBar);
    if (event->type() == QEvent::ParentChange) {
        QWidget *widget = qobject_cast<QWidget *>(watched);
        if (widget && !isAncestorOf(widget)) {
            d->unwatchWidget(widget);
        }
    }
    return QToolBar::eventFilter(watched, event);
}

// The context menu and dragging of buttons hook into these handlers.
void ZToolBar::mousePressEvent(QMouseEvent *event)
{
    QToolBar::mousePressEvent(event);
}

void ZToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    QToolBar::mouseReleaseEvent(event);
}

void ZToolBar::mouseMoveEvent(QMouseEvent *event)
{
    QToolBar::mouseMoveEvent(event);
}

void ZToolBar::contextMenuEvent(QContextMenuEvent *event)
{
    QToolBar::contextMenuEvent(event);
}

void ZToolBar::dragEnterEvent(QDragEnterEvent *event)
{
    QToolBar::dragEnterEvent(event);
}

void ZToolBar::dragMoveEvent(QDragMoveEvent *event)
{
    QToolBar::dragMoveEvent(event);
}

void ZToolBar::dragLeaveEvent(QDragLeaveEvent *event)
{
    QToolBar::dragLeaveEvent(event);
}

void ZToolBar::dropEvent(QDropEvent *event)
{
    QToolBar::dropEvent(event);
}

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
            if (!mayGrow && !verticalTextBeside) {
                const int index = layout()->indexOf(widget);
                if (index != -1) {
                    layout()->itemAt(index)->setAlignment(Qt::AlignJustify);
                }
            }
        }
    }

    d->adjustSeparatorVisibility();
}

void ZToolBar::slotMovableChanged(bool movable)
{
    if (movable && !ZAuthorized::authorize(QStringLiteral("movable_toolbars"))) {
        setMovable(false);
    }
}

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

void ZToolBar::slotContextTextRight()
{
    Q_D(ZToolBar);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    d->toolButtonStyleSettings.setValue(LayeredSetting::UserLevel, Qt::ToolButtonTextBesideIcon);
}

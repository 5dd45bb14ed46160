/*
 * Turns the elements of a GUI document into Qt widgets and actions, and takes them away again.
 * Containers such as menus and toolbars go through createContainer and removeContainer, small
 * items such as separators through createCustomElement and removeCustomElement. The two sides have
 * to match, because some containers are made here while others belong to the main window and are
 * merely shown and hidden. The widget given to the constructor decides which case applies, and a
 * builder client has to be set before toolbars are created if they are to be linked to it.
 */
#include "zvelmbuilder.h"
#include "zvelmbuilder_p.h"

#include "zauthorized.h"
#include "zlocalizedstring.h"
#include "zmainwindow.h"
#include "zmenumenuhandler_p.h"
#include "ztoolbar.h"
#include "zvelmclient.h"
#include "zvelmdebug_p.h"
#include "zvelmwindow.h"

#include <QDomElement>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace
{
// Kept in lower case because tag names are lowered before being compared with these.
const QString s_menu = QStringLiteral("menu");
const QString s_toolBar = QStringLiteral("toolbar");
const QString s_mainWindow = QStringLiteral("mainwindow");
const QString s_menuBar = QStringLiteral("menubar");
const QString s_statusBar = QStringLiteral("statusbar");
const QString s_separator = QStringLiteral("separator");
const QString s_spacer = QStringLiteral("spacer");
const QString s_tearOffHandle = QStringLiteral("tearoffhandle");
const QString s_title = QStringLiteral("title");

// Attribute names, unlike tags, are matched exactly as spelled here.
const QString s_attrName = QStringLiteral("name");
const QString s_attrDomain = QStringLiteral("translationDomain");
const QString s_attrContext = QStringLiteral("context");
const QString s_attrIcon = QStringLiteral("icon");
const QString s_attrDeleted = QStringLiteral("deleted");

QString noText()
{
    return zi18nd("zvelm5", "No text").toString();
}

// The domain of a text: the element's own, else the document's, else the application's.
QByteArray textDomain(const QDomElement &textElement)
{
    QString domain = textElement.attribute(s_attrDomain);
    if (domain.isEmpty()) {
        domain = textElement.ownerDocument().documentElement().attribute(s_attrDomain);
        if (domain.isEmpty()) {
            return ZLocalizedString::applicationDomain();
        }
    }
    return domain.toUtf8();
}

// Tries "text" before "Text". If neither exists the null element yields an empty text, which ends
// in the same fallback as an empty title.
QString menuTitle(const QDomElement &menu)
{
    QDomElement textElement = menu.firstChildElement(QStringLiteral("text"));
    if (textElement.isNull()) {
        textElement = menu.firstChildElement(QStringLiteral("Text"));
    }
    const QByteArray text = textElement.text().toUtf8();
    if (text.isEmpty()) {
        return noText();
    }
    const QByteArray domain = textDomain(textElement);
    const QByteArray context = textElement.attribute(s_attrContext).toUtf8();
    // The context is part of the catalog key, so a text that has one must be looked up with it to
    // find its translation.
    if (!context.isEmpty()) {
        return zi18ndc(domain.constData(), context.constData(), text.constData()).toString();
    }
    return zi18nd(domain.constData(), text.constData()).toString();
}

QString sectionTitle(const QDomElement &title)
{
    // The catalog lookup decodes UTF-8: the locale's encoding would garble non-ASCII titles.
    const QByteArray text = title.text().toUtf8();
    if (text.isEmpty()) {
        return noText();
    }
    // The temporary domain lives until the whole expression is done, toString() included, so its
    // constData() pointer stays valid throughout.
    return zi18nd(textDomain(title).constData(), text.constData()).toString();
}

QAction *actionBefore(QWidget *parent, int index)
{
    // Unlike containers, an index of 0 appends: custom elements are placed after something.
    const QList<QAction *> actions = parent->actions();
    // Null makes the insert calls append. With three actions, index 1 gives the second action,
    // while 0 and 3 both give null.
    return (index >= 1 && index < actions.count()) ? actions.at(index) : nullptr;
}
} // namespace

ZVelmBuilder::ZVelmBuilder(QWidget *widget)
    : d_ptr(new ZVelmBuilderPrivate)
{
    Q_D(ZVelmBuilder);
    // Stored first because the handler receives this builder while it is still being constructed;
    // widget() then already answers.
    d->widget = widget;
    d->menuHandler.reset(new VeskoPrivate::ZMenuMenuHandler(this));
}

ZVelmBuilder::~ZVelmBuilder() = default;

QWidget *ZVelmBuilder::widget()
{
    Q_D(ZVelmBuilder);
    return d->widget;
}

ZVelmClient *ZVelmBuilder::builderClient() const
{
    Q_D(const ZVelmBuilder);
    return d->builderClient;
}

// Keeps the bare pointer without taking ownership. Null is allowed, as createContainer tests it
// before linking a toolbar.
void ZVelmBuilder::setBuilderClient(ZVelmClient *client)
{
    Q_D(ZVelmBuilder);
    d->builderClient = client;
}

// Keep in step with the branches of createContainer: a tag listed here without a branch there
// produces no widget.
QStringList ZVelmBuilder::containerTags() const
{
    return {s_menu, s_toolBar, s_mainWindow, s_menuBar, s_statusBar};
}

QStringList ZVelmBuilder::customTags() const
{
    return {s_separator, s_spacer, s_tearOffHandle, s_title};
}

// Returns the container, or null if none is to be made. Only a menu placed in a parent sets
// representingAction; for everything else it stays null, and removeContainer needs the same action
// back to undo the insertion.
QWidget *ZVelmBuilder::createContainer(
    QWidget *parent, int index, const QDomElement &element, QAction *&representingAction)
{
    Q_D(ZVelmBuilder);
    representingAction = nullptr;
    if (element.attribute(s_attrDeleted).toLower() == QLatin1String("true")) {
        return nullptr;
    }
    QWidget *widget = d->widget;
    auto *mainWindow = qobject_cast<ZMainWindow *>(widget);
    const QString tag = element.tagName().toLower();

    // The main window exists already and is handed out, not created; any other kind of builder
    // widget gives null here.
    if (tag == s_mainWindow) {
        return mainWindow;
    }

    if (tag == s_menuBar) {
        QMenuBar *bar = nullptr;
        if (mainWindow) {
            bar = mainWindow->menuBar();
        } else if (widget) {
            bar = new QMenuBar(widget);
        }
        if (bar) {
            bar->show();
        }
        return bar;
    }

    if (tag == s_menu) {
        // A menu is never the Qt child of another menu: it hangs off the main window.
        QWidget *menuParent = parent ? parent : qobject_cast<QMainWindow *>(widget);
        // From a submenu the climb passes through its parents until it meets the main window. If
        // there is none, the menu gets no Qt parent, and then nothing but an explicit delete, as
        // in removeContainer, frees it.
        while (menuParent && !qobject_cast<QMainWindow *>(menuParent)) {
            menuParent = menuParent->parentWidget();
        }
        const QString name = element.attribute(s_attrName);
        // Checked before anything is allocated, so a refused menu leaves nothing behind.
        if (!ZAuthorized::authorizeAction(name)) {
            return nullptr;
        }
        auto *menu = new QMenu(menuParent);
        menu->setObjectName(name);
        if (d->menuHandler) {
            // The constructor puts exactly this type into menuHandler, which is what makes the
            // static cast valid.
            static_cast<VeskoPrivate::ZMenuMenuHandler *>(d->menuHandler.get())->watchMenu(menu);
        }
        const QString title = menuTitle(element);
        const QString iconName = element.attribute(s_attrIcon);
        const QIcon icon = iconName.isEmpty() ? QIcon() : QIcon::fromTheme(iconName);
        if (parent) {
            QAction *menuAction = menu->menuAction();
            if (!iconName.isEmpty()) {
                menuAction->setIcon(icon);
            }
            menuAction->setText(title);
            const QList<QAction *> actions = parent->actions();
            // Here 0 is a real position: with actions File and Help, 0 inserts before File, 1
            // before Help, and -1 or 2 appends.
            QAction *before = (index >= 0 && index < actions.count()) ? actions.at(index) : nullptr;
            parent->insertAction(before, menuAction);
            menuAction->setObjectName(name);
            representingAction = menuAction;
        }
        return menu;
    }

    if (tag == s_toolBar) {
        const QString name = element.attribute(s_attrName);
        ZToolBar *toolBar = nullptr;
        if (widget) {
            // A toolbar of the same name anywhere below the widget is reused, which avoids a
            // duplicate. This also picks up one that removeContainer only cleared and hid.
            const QList<ZToolBar *> existing = widget->findChildren<ZToolBar *>();
            for (ZToolBar *candidate : existing) {
                if (candidate->objectName() == name) {
                    toolBar = candidate;
                    break;
                }
            }
        }
        if (!toolBar) {
            toolBar = new ZToolBar(name, widget, false);
        }
        if (mainWindow && d->builderClient && !d->builderClient->xmlFile().isEmpty()) {
            toolBar->addVelmClient(d->builderClient);
        }
        // Outside a main window removeContainer hides the toolbar instead of deleting it, so a
        // reused one has to be shown again.
        if (!toolBar->mainWindow()) {
            toolBar->show();
        }
        toolBar->loadState(element);
        return toolBar;
    }

    if (tag == s_statusBar) {
        // A ZMainWindow supplies its own bar, while otherwise each call makes a new one;
        // removeContainer uses the same test to choose between hiding and deleting.
        if (mainWindow) {
            QStatusBar *bar = mainWindow->statusBar();
            bar->show();
            return bar;
        }
        return new QStatusBar(widget);
    }

    return nullptr;
}

void ZVelmBuilder::removeContainer(
    QWidget *container, QWidget *parent, QDomElement &element, QAction *representingAction)
{
    Q_D(ZVelmBuilder);
    if (qobject_cast<QMenu *>(container)) {
        // The menu owns its action, so the action is taken out of the parent while the pointer is
        // still valid.
        if (parent && representingAction) {
            parent->removeAction(representingAction);
        }
        delete container;
    } else if (auto *toolBar = qobject_cast<ZToolBar *>(container)) {
        // Has to come first, since the toolbar is deleted or emptied right after. The element is
        // not const because it receives the state.
        toolBar->saveState(element);
        if (toolBar->mainWindow()) {
            delete toolBar;
        } else {
            toolBar->clear();
            toolBar->hide();
        }
    } else if (qobject_cast<QMenuBar *>(container)) {
        container->hide();
    } else if (qobject_cast<QStatusBar *>(container)) {
        if (qobject_cast<ZMainWindow *>(d->widget)) {
            container->hide();
        } else {
            delete container;
        }
    } else if (container) {
        // A main window handed out by createContainer also ends up here and is left alone; a null
        // container is ignored silently.
        qCWarning(ZVELM_LOG).nospace() << "Unhandled container to remove : " << container->metaObject()->className();
    }
}

// Given a parent, the result is an inserted action and never null, even for an unknown tag or one
// that does not suit the parent. Null is returned only without a parent.
QAction *ZVelmBuilder::createCustomElement(QWidget *parent, int index, const QDomElement &element)
{
    if (!parent) {
        return nullptr;
    }
    QAction *before = actionBefore(parent, index);
    const QString tag = element.tagName().toLower();
    auto *menu = qobject_cast<QMenu *>(parent);

    if (tag == s_separator) {
        if (menu) {
            return menu->insertSeparator(before);
        }
        if (auto *bar = qobject_cast<QMenuBar *>(parent)) {
            auto *separator = new QAction(bar);
            separator->setSeparator(true);
            bar->insertAction(before, separator);
            return separator;
        }
        if (auto *toolBar = qobject_cast<ZToolBar *>(parent)) {
            return toolBar->insertSeparator(before);
        }
    } else if (tag == s_spacer) {
        if (auto *toolBar = qobject_cast<QToolBar *>(parent)) {
            auto *spacer = new QWidget(toolBar);
            // Takes up the free room, pushing the actions behind it to the far end of the toolbar.
            spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
            return toolBar->insertWidget(before, spacer);
        }
    } else if (tag == s_tearOffHandle) {
        if (menu) {
            // Tearing off is a property of the menu and adds no action, so control goes on to the
            // placeholder below.
            menu->setTearOffEnabled(true);
        }
    } else if (tag == s_title) {
        if (menu) {
            const QString text = sectionTitle(element);
            const QString iconName = element.attribute(s_attrIcon);
            if (!iconName.isEmpty()) {
                return menu->insertSection(before, QIcon::fromTheme(iconName), text);
            }
            return menu->insertSection(before, text);
        }
    }

    // Everything else still takes exactly one position, so the factory's counting holds.
    auto *placeholder = new QAction(parent);
    // Invisible but still counted in actions(). Were it left out, an index reckoned with this
    // element would be one too high for everything behind it.
    placeholder->setVisible(false);
    parent->insertAction(before, placeholder);
    return placeholder;
}

void ZVelmBuilder::removeCustomElement(QWidget *parent, QAction *action)
{
    if (parent && action) {
        // Only detaches the action; QWidget::removeAction() does not delete it, so it lives on
        // until its own parent is destroyed.
        parent->removeAction(action);
    }
}

// Has an effect only if the builder's widget is a ZVelmWindow; the client plays no part.
void ZVelmBuilder::finalizeGUI(ZVelmClient *client)
{
    Q_UNUSED(client)
    Q_D(ZVelmBuilder);
    if (auto *window = qobject_cast<ZVelmWindow *>(d->widget)) {
        window->finalizeGUI(false);
    }
}

// Both arguments are ignored. Overriding this lets new operations be told apart by id without
// adding a virtual function, which would change the class's binary layout.
void ZVelmBuilder::virtual_hook(int id, void *data)
{
    Q_UNUSED(id)
    Q_UNUSED(data)
}

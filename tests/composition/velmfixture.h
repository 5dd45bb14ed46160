// Small clients and a structure dump shared by the composition and scenario tests.
#ifndef VELMFIXTURE_H
#define VELMFIXTURE_H

#include <zactioncollection.h>
#include <zmainwindow.h>
#include <ztoolbar.h>
#include <zvelmclient.h>

#include <QAction>
#include <QDomDocument>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidgetAction>

namespace VelmFixture
{

/// A client whose document is given as text. Every Action named in a container gets a
/// real action of that name (text = name), except names starting with "missing".
class TextClient : public ZVelmClient
{
public:
    explicit TextClient(const QString &xml, ZVelmClient *parent = nullptr)
        : ZVelmClient(parent)
    {
        QDomDocument doc;
        doc.setContent(xml);
        createActions(doc.documentElement());
        setXML(xml, false);
    }

    QAction *named(const QString &name) const { return actionCollection()->action(name); }

    QAction *addNamedAction(const QString &name)
    {
        if (QAction *existing = named(name)) {
            return existing;
        }
        auto *action = new QAction(name, actionCollection());
        return actionCollection()->addAction(name, action);
    }

private:
    void createActions(const QDomElement &element)
    {
        for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString tag = e.tagName().toLower();
            if (tag == QLatin1String("actionproperties") || tag == QLatin1String("state")) {
                continue;
            }
            const QString name = e.attribute(QStringLiteral("name"));
            if (tag == QLatin1String("action") && !name.isEmpty() && !name.startsWith(QLatin1String("missing"))) {
                addNamedAction(name);
            }
            createActions(e);
        }
    }
};

/// One container's items: object names, "|" for separators, "~" for hidden placeholders,
/// and submenus as name[...].
inline QString describe(const QWidget *container)
{
    QStringList items;
    const auto actions = container->actions();
    for (QAction *a : actions) {
        if (a->menu()) {
            items << a->objectName() + QLatin1Char('[') + describe(a->menu()) + QLatin1Char(']');
        } else if (a->isSeparator()) {
            items << QStringLiteral("|");
        } else if (qobject_cast<QWidgetAction *>(a)) {
            items << QStringLiteral("<spacer>");
        } else if (!a->isVisible()) {
            items << QStringLiteral("~");
        } else {
            items << a->objectName();
        }
    }
    return items.join(QLatin1Char(' '));
}

/// The whole window: the menu bar (when shown) and every toolbar, one line each.
inline QStringList structure(ZMainWindow *window)
{
    QStringList lines;
    QMenuBar *bar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (bar && !bar->isHidden()) {
        lines << QStringLiteral("MenuBar: ") + describe(bar);
    }
    const auto toolBars = window->findChildren<ZToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (ZToolBar *t : toolBars) {
        lines << QStringLiteral("ToolBar ") + t->objectName() + QStringLiteral(": ") + describe(t);
    }
    return lines;
}

/// Every action any container of @p window holds, recursively.
inline QList<QAction *> plugged(QWidget *container)
{
    QList<QAction *> result;
    const auto actions = container->actions();
    for (QAction *a : actions) {
        result << a;
        if (a->menu()) {
            result << plugged(a->menu());
        }
    }
    return result;
}

inline QList<QAction *> pluggedInWindow(ZMainWindow *window)
{
    QList<QAction *> result;
    if (QMenuBar *bar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        result << plugged(bar);
    }
    const auto toolBars = window->findChildren<ZToolBar *>();
    for (ZToolBar *t : toolBars) {
        result << plugged(t);
    }
    return result;
}

} // namespace VelmFixture

#endif

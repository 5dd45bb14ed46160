#include "zvelmbuilder.h"
#include "zvelmbuilder_p.h"

#include <QAction>
#include <QWidget>

// Container creation is a minimal stand-in until the widget builders land:
// it creates nothing, so the factory skips every container.

ZVelmBuilder::ZVelmBuilder(QWidget *widget)
    : d_ptr(new ZVelmBuilderPrivate)
{
    d_ptr->widget = widget;
}

ZVelmBuilder::~ZVelmBuilder() = default;

ZVelmClient *ZVelmBuilder::builderClient() const
{
    return d_ptr->builderClient;
}

void ZVelmBuilder::setBuilderClient(ZVelmClient *client)
{
    d_ptr->builderClient = client;
}

QWidget *ZVelmBuilder::widget()
{
    return d_ptr->widget;
}

QStringList ZVelmBuilder::containerTags() const
{
    return {QStringLiteral("menu"), QStringLiteral("toolbar"), QStringLiteral("mainwindow"), QStringLiteral("menubar"),
        QStringLiteral("statusbar")};
}

QWidget *ZVelmBuilder::createContainer(
    QWidget *parent, int index, const QDomElement &element, QAction *&containerAction)
{
    Q_UNUSED(parent)
    Q_UNUSED(index)
    Q_UNUSED(element)
    containerAction = nullptr;
    return nullptr;
}

void ZVelmBuilder::removeContainer(QWidget *container, QWidget *parent, QDomElement &element, QAction *containerAction)
{
    Q_UNUSED(container)
    Q_UNUSED(parent)
    Q_UNUSED(element)
    Q_UNUSED(containerAction)
}

QStringList ZVelmBuilder::customTags() const
{
    return {QStringLiteral("separator"), QStringLiteral("spacer"), QStringLiteral("tearoffhandle"),
        QStringLiteral("title")};
}

QAction *ZVelmBuilder::createCustomElement(QWidget *parent, int index, const QDomElement &element)
{
    Q_UNUSED(parent)
    Q_UNUSED(index)
    Q_UNUSED(element)
    return nullptr;
}

void ZVelmBuilder::removeCustomElement(QWidget *parent, QAction *action)
{
    if (parent && action) {
        parent->removeAction(action);
    }
}

void ZVelmBuilder::finalizeGUI(ZVelmClient *client)
{
    Q_UNUSED(client)
}

void ZVelmBuilder::virtual_hook(int id, void *data)
{
    Q_UNUSED(id)
    Q_UNUSED(data)
}

#ifndef ZVELMBUILDER_H
#define ZVELMBUILDER_H

#include <zvelm_export.h>

#include <QStringList>

#include <memory>

class QAction;
class QDomElement;
class QWidget;
class ZVelmClient;
class ZVelmBuilderPrivate;

/**
 * @brief Turns elements of GUI description documents into widgets.
 *
 * A builder creates and removes the containers of a window (menu bar, menus, toolbars,
 * status bar, the main window itself) and the custom elements inside them (separators,
 * spacers, tear-off handles, menu section titles). It knows nothing of merging: the
 * ZVelmFactory walks the documents and asks its builder, or a client's own builder
 * first, for every container and custom element.
 *
 * Subclass it to build containers of your own: extend containerTags() or customTags()
 * and handle the new names in createContainer() / createCustomElement(), passing
 * everything else on to the base class.
 */
class ZVELM_EXPORT ZVelmBuilder
{
public:
    /// Builds for @p widget (normally the main window); the widget is not owned.
    explicit ZVelmBuilder(QWidget *widget);
    virtual ~ZVelmBuilder();

    /// The widget containers are built for.
    QWidget *widget();

    /// The client on whose behalf containers are being created, or null.
    ZVelmClient *builderClient() const;
    /// Sets the client on whose behalf containers are created.
    void setBuilderClient(ZVelmClient *client);

    /// Element names (lower case) this builder creates containers for:
    /// "menu", "toolbar", "mainwindow", "menubar", "statusbar".
    virtual QStringList containerTags() const;

    /**
     * Creates the container for @p element inside @p parent (null at the top level).
     * @param parent the container the new one goes into, or null
     * @param element the container's element in the client's document
     * @param index position among the parent's actions for the container's action, -1 for the end
     * @param representingAction set to the action that stands for the container in @p parent, or null
     * @return the container, or null when none was created (the element is then skipped)
     */
    virtual QWidget *createContainer(
        QWidget *parent, int index, const QDomElement &element, QAction *&representingAction);

    /// Removes a container made by createContainer(); state may be saved into @p element.
    virtual void removeContainer(
        QWidget *container, QWidget *parent, QDomElement &element, QAction *representingAction);

    /// Element names (lower case) this builder creates custom elements for:
    /// "separator", "spacer", "tearoffhandle", "title".
    virtual QStringList customTags() const;

    /// Creates the custom element @p element in @p parent; returns the one action that now
    /// stands for it in @p parent, or null. An @p index below 1 appends.
    virtual QAction *createCustomElement(QWidget *parent, int index, const QDomElement &element);

    /// Takes @p action out of @p parent without deleting it.
    virtual void removeCustomElement(QWidget *parent, QAction *action);

    /// Called by the factory after a client has been built.
    virtual void finalizeGUI(ZVelmClient *client);

protected:
    /// Reserved for future extension; does nothing.
    virtual void virtual_hook(int id, void *data);

private:
    std::unique_ptr<ZVelmBuilderPrivate> const d_ptr;
    Q_DECLARE_PRIVATE(ZVelmBuilder)
    Q_DISABLE_COPY(ZVelmBuilder)
};

#endif

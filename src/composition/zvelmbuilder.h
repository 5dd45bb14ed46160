#ifndef ZVELMBUILDER_H
#define ZVELMBUILDER_H

#include <zvelm_export.h>

#include <QDomElement>
#include <QStringList>

#include <memory>

class QAction;
class QWidget;
class ZVelmClient;
class ZVelmBuilderPrivate;

/**
 * @class ZVelmBuilder zvelmbuilder.h <zvelmbuilder.h>
 * Turns elements of a GUI description document into widgets: menu bar, menus,
 * toolbars, status bar and custom elements such as separators.
 *
 * The factory walks the document and asks the builder for each container and
 * custom element. The builder must outlive every factory that uses it.
 */
class ZVELM_EXPORT ZVelmBuilder
{
public:
    /** Constructs a builder that builds for @p widget, normally the main window. */
    explicit ZVelmBuilder(QWidget *widget);
    virtual ~ZVelmBuilder();

    /** The client on whose behalf containers are being created, or null. */
    ZVelmClient *builderClient() const;
    void setBuilderClient(ZVelmClient *client);

    /** The widget the builder builds for. */
    QWidget *widget();

    /** The element names built as containers, in lower case. */
    virtual QStringList containerTags() const;

    /**
     * Creates the container for @p element inside @p parent (at action
     * position @p index, -1 for the end); sets @p containerAction to the action
     * that represents it in @p parent. Returns null when nothing was created.
     */
    virtual QWidget *createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&containerAction);

    /**
     * Removes a container created by createContainer(); its state may be saved
     * into @p element.
     */
    virtual void removeContainer(QWidget *container, QWidget *parent, QDomElement &element, QAction *containerAction);

    /** The element names built as custom elements, in lower case. */
    virtual QStringList customTags() const;

    /** Creates the custom element @p element in @p parent; returns the action standing for it. */
    virtual QAction *createCustomElement(QWidget *parent, int index, const QDomElement &element);

    /** Removes @p action of a custom element from @p parent (the action is not deleted). */
    virtual void removeCustomElement(QWidget *parent, QAction *action);

    /** Called by the factory after @p client was built. */
    virtual void finalizeGUI(ZVelmClient *client);

protected:
    /** Reserved for future extension; does nothing. */
    virtual void virtual_hook(int id, void *data);

private:
    ZVelmBuilder(const ZVelmBuilder &) = delete;
    ZVelmBuilder &operator=(const ZVelmBuilder &) = delete;

    Q_DECLARE_PRIVATE(ZVelmBuilder)
    std::unique_ptr<ZVelmBuilderPrivate> const d_ptr;
};

#endif

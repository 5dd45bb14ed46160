#ifndef ZVELMCLIENT_H
#define ZVELMCLIENT_H

#include <zvelm_export.h>

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QWidget;
class ZActionCollection;
class ZVelmBuilder;
class ZVelmFactory;
class ZVelmClientPrivate;

/**
 * @class ZVelmClient zvelmclient.h <zvelmclient.h>
 * Base class of everything that contributes menus, toolbars and actions to a
 * window.
 *
 * A client owns its action collection and its GUI description document
 * (loaded from file and merged, normally into the standards document). It does
 * not build anything itself: a ZVelmFactory reads the document and the action
 * collection and builds the GUI. Clients form a tree: child clients are added
 * to a factory after their parent.
 *
 * A client must be removed from its factory before it is destroyed.
 */
class ZVELM_EXPORT ZVelmClient
{
public:
    /** Direction in which stateChanged() applies a state. */
    enum ReverseStateChange { StateApply = 0, StateRevert = 1 };

    /** The actions a named state enables and disables, by name. */
    struct StateActions
    {
        /// Names of the actions the state enables.
        QStringList actionsToEnable;
        /// Names of the actions the state disables.
        QStringList actionsToDisable;
    };

    /** Constructs a client without document, filed under the application's name. */
    ZVelmClient();
    /** Constructs a client and inserts it as a child of @p parent. */
    explicit ZVelmClient(ZVelmClient *parent);
    /**
     * Leaves the parent, releases the children (which are not deleted) and
     * deletes the action collection with its actions.
     */
    virtual ~ZVelmClient();

    /**
     * The action named by the element's "name" attribute, looked up in this
     * client's collection; the factory finds every action of a document through
     * this call, so a subclass may supply actions from elsewhere.
     */
    virtual QAction *action(const QDomElement &element) const;
    /** The action named @p name in this collection, else in the children's (one level deep). */
    QAction *action(const char *name) const;

    /** The client's action collection, created on first use. */
    virtual ZActionCollection *actionCollection() const;

    /** The name under which the client's documents and shortcuts are filed. */
    virtual QString componentName() const;

    /** The client's document (a handle sharing the client's tree). */
    virtual QDomDocument domDocument() const;

    /** The document file name last passed to setXMLFile(), as passed. */
    virtual QString xmlFile() const;

    /**
     * The per-user document file: the explicit one when set, else the user's
     * copy of a relative xmlFile(), else a null text.
     */
    virtual QString localXMLFile() const;

    /**
     * Sets the component name and display name, hands them to the action
     * collection, and makes this client the builder client of its own builder.
     */
    virtual void setComponentName(const QString &componentName, const QString &componentDisplayName);

    /**
     * Sets the document file. When @p loadDocument is true the copies of the
     * file are looked up, the most recent one is chosen and loaded (merged
     * into the current document when @p merge is true). A null @p file keeps
     * the stored name.
     */
    virtual void setXMLFile(const QString &file, bool merge = false, bool loadDocument = true);

    /** Names the per-user document file explicitly. */
    virtual void setLocalXMLFile(const QString &file);

    /**
     * Parses @p document and loads it (merged when @p merge is true). Text that
     * does not parse logs a critical message and loads an empty document.
     */
    virtual void setXML(const QString &document, bool merge = false);

    /**
     * Makes @p document the client's document, or merges it into the current
     * one when @p merge is true. Resets the build document.
     */
    virtual void setDOMDocument(const QDomDocument &document, bool merge = false);

    /**
     * Enables the actions listed for @p newState and disables the ones listed
     * to be disabled (the other way round with StateRevert).
     */
    virtual void stateChanged(const QString &newState, ReverseStateChange reverse = StateApply);

    /** Replaces the document file and its per-user file, then loads the document. */
    void replaceXMLFile(const QString &xmlfile, const QString &localxmlfile, bool merge = false);

    /** Loads the document file again, without merging. */
    void reloadXML();

    /** Loads the standards document, replacing the current document. */
    void loadStandardsXmlFile();
    /** The file of the standards document in use. */
    static QString standardsXmlFileLocation();

    /** Stores the document in which the factory keeps container state. */
    void setVelmBuildDocument(const QDomDocument &doc);
    /** The build document; empty until the factory stores state in it. */
    QDomDocument velmBuildDocument() const;

    /** Called by the factory when it adds (or removes, with null) the client. */
    void setFactory(ZVelmFactory *factory);
    /** The factory that built this client, or null when none or when it no longer exists. */
    ZVelmFactory *factory() const;

    /** The parent client, or null. */
    ZVelmClient *parentClient() const;
    /** Makes @p child a child of this client, taking it from its previous parent. */
    void insertChildClient(ZVelmClient *child);
    /** Removes @p child from the children and clears its parent. */
    void removeChildClient(ZVelmClient *child);
    /** A copy of the list of children, in insertion order. */
    QList<ZVelmClient *> childClients();

    /** Gives the client a builder of its own, asked before the factory's builder. */
    void setClientBuilder(ZVelmBuilder *builder);
    /// The client's own builder, or null.
    ZVelmBuilder *clientBuilder() const;

    /** Plugs @p actionList at the ActionList element named @p name (through the factory). */
    void plugActionList(const QString &name, const QList<QAction *> &actionList);
    /** Unplugs the action list named @p name (through the factory). */
    void unplugActionList(const QString &name);

    /**
     * Chooses the most recent of the candidate copies @p files (which must not
     * be empty), carrying the user's changes into a newer installed version;
     * returns the chosen file and stores its text in @p doc.
     */
    static QString findMostRecentXMLFile(const QStringList &files, QString &doc);
    /** The "version" value of a document's root element, or a null text. */
    static QString findVersionNumber(const QString &xml);

    /** Adds @p action to the actions that @p state enables. */
    void addStateActionEnabled(const QString &state, const QString &action);
    /** Adds @p action to the actions that @p state disables. */
    void addStateActionDisabled(const QString &state, const QString &action);
    /** The actions @p state changes; an unknown state gets an empty entry. */
    StateActions getActionsToChangeForState(const QString &state);

    /** Called by the factory before building: the collection's shortcuts start working in @p widget. */
    void beginXMLPlug(QWidget *widget);
    /** Called by the factory after building. */
    void endXMLPlug();
    /** Called by the factory before removal: the collection leaves @p widget. */
    void prepareXMLUnplug(QWidget *widget);

protected:
    /** Reserved for future extension; does nothing. */
    virtual void virtual_hook(int id, void *data);

private:
    ZVelmClient(const ZVelmClient &) = delete;
    ZVelmClient &operator=(const ZVelmClient &) = delete;

    Q_DECLARE_PRIVATE(ZVelmClient)
    std::unique_ptr<ZVelmClientPrivate> const d_ptr;
};

#endif

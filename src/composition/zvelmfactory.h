#ifndef ZVELMFACTORY_H
#define ZVELMFACTORY_H

#include <zvelm_export.h>

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QWidget;
class ZVelmBuilder;
class ZVelmClient;
class ZVelmFactoryPrivate;

/**
 * @class ZVelmFactory zvelmfactory.h <zvelmfactory.h>
 * Builds the GUI of its clients into the containers its builder creates, and
 * takes it down again.
 *
 * addClient() walks a client's document and plugs the client's actions;
 * removeClient() removes exactly what that client put in. The static functions
 * read and save GUI description documents and edit their action-property
 * sections.
 *
 * The factory does not own its clients, its builder or the containers.
 */
class ZVELM_EXPORT ZVelmFactory : public QObject
{
    Q_OBJECT
public:
    /** Constructs a factory that builds through @p builder. */
    explicit ZVelmFactory(ZVelmBuilder *builder, QObject *parent = nullptr);
    /** Detaches every client; no widget is deleted. */
    ~ZVelmFactory() override;

    /**
     * Reads a GUI description document: @p filename is absolute, or looked up
     * for @p componentName (the application's name when empty) in the installed,
     * built-in and deprecated locations. Returns the text, or a null text.
     */
    static QString readConfigFile(const QString &filename, const QString &componentName = QString());

    /**
     * Saves @p doc as @p filename, which is absolute or names the per-user
     * document of @p componentName. The old file stays intact when writing
     * fails. Returns whether the file was written.
     */
    static bool saveConfigFile(
        const QDomDocument &doc, const QString &filename, const QString &componentName = QString());

    /**
     * The ActionProperties element of the current shortcut scheme in @p doc;
     * a new one is appended to the root when there is none.
     */
    static QDomElement actionPropertiesElement(QDomDocument &doc);

    /**
     * The child of @p elem whose "name" attribute is @p sName; when there is
     * none and @p create is true, a new Action element with that name is
     * appended and returned, otherwise a null element.
     */
    static QDomElement findActionByName(QDomElement &elem, const QString &sName, bool create);

    /** Builds @p client (and then its children) into the containers. */
    void addClient(ZVelmClient *client);
    /** Removes what @p client (and its children) put into the containers. */
    void removeClient(ZVelmClient *client);

    /** Plugs @p actionList at the client's ActionList element named @p name. */
    void plugActionList(ZVelmClient *client, const QString &name, const QList<QAction *> &actionList);
    /** Unplugs the client's action list named @p name. */
    void unplugActionList(ZVelmClient *client, const QString &name);

    /** The clients, in the order they were added. */
    QList<ZVelmClient *> clients() const;

    /**
     * The container named @p containerName (or, with @p useTagName, the first
     * one built from that lower-case element name) that @p client created (any
     * client when null).
     */
    QWidget *container(const QString &containerName, ZVelmClient *client, bool useTagName = false);
    /** Every container built from elements named @p tagName (any case). */
    QList<QWidget *> containers(const QString &tagName);

    /** Forgets every container and detaches the clients that own containers. */
    void reset();
    /** Forgets the container named @p containerName (by tag with @p useTagName); its widget stays. */
    void resetContainer(const QString &containerName, bool useTagName = false);

    /** Applies the current shortcut scheme and the documents' action properties again. */
    void refreshActionProperties();

public Q_SLOTS:
    /**
     * Opens the shortcuts dialog for the actions of all clients; returns the
     * dialog's result.
     */
    int configureShortcuts(bool bAllowLetterShortcuts = true, bool bSaveSettings = true);
    /** Opens the shortcuts dialog without waiting for it. */
    void showConfigureShortcutsDialog();
    /** Makes @p scheme the current shortcut scheme and applies it. */
    void changeShortcutScheme(const QString &scheme);

Q_SIGNALS:
    /// Emitted after @p client was built into the window.
    void clientAdded(ZVelmClient *client);
    /// Emitted after @p client was taken out of the window.
    void clientRemoved(ZVelmClient *client);
    /** true before and false after every outermost addClient() or removeClient(). */
    void makingChanges(bool);
    /// Emitted after the shortcut dialog saved changed shortcuts.
    void shortcutsSaved();

private:
    friend class ZVelmClient;
    // Used by a client destroyed while still added: forgets it without unbuilding anything.
    void dropClient(ZVelmClient *client);

    Q_DECLARE_PRIVATE(ZVelmFactory)
    std::unique_ptr<ZVelmFactoryPrivate> const d_ptr;
};

#endif

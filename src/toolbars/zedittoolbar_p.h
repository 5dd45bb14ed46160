// Not public API: the toolbar editor's widget, lists and dialogs behind ZEditToolBar.
#ifndef ZEDITTOOLBAR_P_H
#define ZEDITTOOLBAR_P_H

#include "zedittoolbar.h"

#include <zvelmclient.h>

#include <QDialog>
#include <QDomDocument>
#include <QDomElement>
#include <QListWidget>
#include <QPixmap>

#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class ZActionCollection;
class ZSeparator;
class ZVelmFactory;

namespace VeskoPrivate
{
/// The mime type of a dragged list item (and of dragged toolbar buttons).
ZVELM_EXPORT QString actionListMimeType();
/// Which of the editor's lists a drag started in: "active" or "inactive".
ZVELM_EXPORT QString sourceListMimeType();

/// The editable ToolBar elements from @p start and its following siblings, in document order.
ZVELM_EXPORT QList<QDomElement> findToolBars(const QDomElement &start);

/// An entry of either list of the editor: an action, separator, spacer, merge point or action list.
class ZVELM_EXPORT ToolBarItem : public QListWidgetItem
{
public:
    explicit ToolBarItem(QListWidget *parent, const QString &tag = QString(), const QString &name = QString(),
        const QString &statusText = QString());
    ~ToolBarItem() override;

    void setInternalTag(const QString &tag) { m_internalTag = tag; }
    QString internalTag() const { return m_internalTag; }
    void setInternalName(const QString &name) { m_internalName = name; }
    QString internalName() const { return m_internalName; }
    void setStatusText(const QString &text) { m_statusText = text; }
    QString statusText() const { return m_statusText; }
    void setSeparator(bool separator) { m_isSeparator = separator; }
    bool isSeparator() const { return m_isSeparator; }
    void setSpacer(bool spacer) { m_isSpacer = spacer; }
    bool isSpacer() const { return m_isSpacer; }
    void setTextAlongsideIconHidden(bool hidden) { m_isTextAlongsideIconHidden = hidden; }
    bool isTextAlongsideIconHidden() const { return m_isTextAlongsideIconHidden; }

    /// The item record of a drag, in a stream version pinned for all drags.
    QByteArray toDragData() const;
    /// Fills this item from a record of toDragData(); false when it is malformed.
    bool fromDragData(const QByteArray &data);

private:
    QString m_internalTag;
    QString m_internalName;
    QString m_statusText;
    bool m_isSeparator = false;
    bool m_isSpacer = false;
    bool m_isTextAlongsideIconHidden = false;
};

/// One of the editor's two lists; every drag and drop goes through its item records.
class ZVELM_EXPORT ToolBarListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ToolBarListWidget(QWidget *parent = nullptr);

    ToolBarItem *currentItem() const;
    void setActiveList(bool isActiveList) { m_activeList = isActiveList; }
    bool isActiveList() const { return m_activeList; }

Q_SIGNALS:
    void dropped(
        VeskoPrivate::ToolBarListWidget *list, int index, VeskoPrivate::ToolBarItem *item, bool sourceIsActiveList);

protected:
    void dropEvent(QDropEvent *event) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> items) const override;
    bool dropMimeData(int index, const QMimeData *data, Qt::DropAction action) override;
    Qt::DropActions supportedDropActions() const override;

private:
    bool m_activeList = true;
};

/// Asks for an action's icon text and whether to hide it beside icons.
class ZVELM_EXPORT IconTextEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IconTextEditDialog(QWidget *parent = nullptr);

    void setIconText(const QString &text);
    /// The text as typed, trimmed.
    QString iconText() const;
    void setTextAlongsideIconHidden(bool hidden);
    bool textAlongsideIconHidden() const;

private Q_SLOTS:
    void slotTextChanged(const QString &text);

private:
    QLineEdit *m_lineEdit = nullptr;
    QCheckBox *m_cbHidden = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};

/// An edited document and what the editor knows of it.
class XmlData
{
public:
    enum XmlType { Shell = 0, Part, Local, Merged };

    XmlData(XmlType type, const QString &fileName, ZActionCollection *collection)
        : m_type(type)
        , m_fileName(fileName)
        , m_collection(collection)
    { }

    void setDomDocument(const QDomDocument &document)
    {
        m_document = document;
        m_toolBars = findToolBars(m_document.documentElement());
    }

    bool m_modified = false;
    XmlType m_type;
    QString m_fileName;
    QDomDocument m_document;
    ZActionCollection *m_collection;
    QList<QDomElement> m_toolBars;
};

/**
 * The toolbar editor: a toolbar selector and the lists of available and
 * current actions of the chosen toolbar, editing the documents behind them.
 * Its client part only holds a scratch document.
 */
class ZVELM_EXPORT ZEditToolBarWidget : public QWidget, virtual public ZVelmClient
{
    Q_OBJECT

public:
    /// Collection mode: edits one resource file whose toolbars name actions of @p collection.
    explicit ZEditToolBarWidget(ZActionCollection *collection, QWidget *parent = nullptr);
    /// Factory mode: edits the documents of a factory's clients.
    explicit ZEditToolBarWidget(QWidget *parent = nullptr);
    ~ZEditToolBarWidget() override;

    void load(const QString &resourceFile, bool global = true, const QString &defaultToolBar = QString());
    void load(ZVelmFactory *factory, const QString &defaultToolBar = QString());

    /// Writes every modified document; in factory mode the window is rebuilt afterwards.
    bool save();
    /// Removes the factory's clients, reloads their documents and adds them again.
    void rebuildClients();
    /// Factory mode: removes every client's per-user document and rebuilds the window.
    void resetFactoryDocuments();

    ZActionCollection *actionCollection() const override;

    // operations on the lists, as the buttons, double clicks and drops trigger them
    void insertActive(VeskoPrivate::ToolBarItem *item, VeskoPrivate::ToolBarItem *before, bool prepend = false);
    void removeActive(VeskoPrivate::ToolBarItem *item);
    void moveActive(VeskoPrivate::ToolBarItem *item, VeskoPrivate::ToolBarItem *before);
    void changeIcon(const QString &iconName);
    void changeText(const QString &text, bool hidden);
    void selectToolBar(int index);

    // the widgets, for the dialog and its tests
    QComboBox *toolBarCombo() const { return m_toolbarCombo; }
    QLabel *comboLabel() const { return m_comboLabel; }
    ZSeparator *comboSeparator() const { return m_comboSeparator; }
    ToolBarListWidget *inactiveList() const { return m_inactiveList; }
    ToolBarListWidget *activeList() const { return m_activeList; }
    QToolButton *upButton() const { return m_upAction; }
    QToolButton *downButton() const { return m_downAction; }
    QToolButton *insertButton() const { return m_insertAction; }
    QToolButton *removeButton() const { return m_removeAction; }
    QPushButton *changeIconButton() const { return m_changeIcon; }
    QPushButton *changeTextButton() const { return m_changeIconText; }
    QLabel *helpArea() const { return m_helpArea; }
    const std::vector<XmlData> &entries() const { return m_entries; }
    QDomElement currentToolBarElement() const { return m_currentToolBarElem; }

Q_SIGNALS:
    /// A change was made (true) that OK and Apply can save.
    void enableOk(bool enable);

private:
    void setupLayout();
    void initOldStyle(const QString &resourceFile, bool global, const QString &defaultToolBar);
    void initFromFactory(ZVelmFactory *factory, const QString &defaultToolBar);
    void finishLoad();
    void loadToolBarCombo(const QString &defaultToolBar);
    void loadActions(const QDomElement &elem);
    QDomElement findElementForToolBarItem(const VeskoPrivate::ToolBarItem *item) const;
    void updateLocal(QDomElement &elem);
    void slotToolBarSelected(int index);
    void slotInactiveSelectionChanged();
    void slotActiveSelectionChanged();
    void slotInsertButton();
    void slotRemoveButton();
    void slotUpButton();
    void slotDownButton();
    void slotChangeIcon();
    void slotChangeIconText();
    void slotDropped(
        VeskoPrivate::ToolBarListWidget *list, int index, VeskoPrivate::ToolBarItem *item, bool sourceIsActiveList);
    QString statusTextMessage(const QString &status) const;
    XmlData *currentEntry();

    ZActionCollection *m_collection = nullptr;
    ZVelmFactory *m_factory = nullptr;
    QString m_componentName;
    std::vector<XmlData> m_entries;
    int m_currentEntry = -1;
    QDomElement m_currentToolBarElem;
    QPixmap m_emptyIcon;
    bool m_loaded = false;

    QLabel *m_comboLabel = nullptr;
    QComboBox *m_toolbarCombo = nullptr;
    ZSeparator *m_comboSeparator = nullptr;
    ToolBarListWidget *m_inactiveList = nullptr;
    ToolBarListWidget *m_activeList = nullptr;
    QToolButton *m_upAction = nullptr;
    QToolButton *m_insertAction = nullptr;
    QToolButton *m_removeAction = nullptr;
    QToolButton *m_downAction = nullptr;
    QPushButton *m_changeIcon = nullptr;
    QPushButton *m_changeIconText = nullptr;
    QLabel *m_helpArea = nullptr;
};
} // namespace VeskoPrivate

class ZEditToolBarPrivate
{
public:
    explicit ZEditToolBarPrivate(ZEditToolBar *q)
        : q_ptr(q)
    { }

    void init();
    void connectWidget();
    void slotButtonClicked(QAbstractButton *button);
    void acceptOk(bool accept);
    void enableApply(bool enable);
    void okClicked();
    void applyClicked();
    void defaultClicked();
    void emitNewConfig();

    ZEditToolBar *const q_ptr;
    bool accept = false;
    bool global = false;
    ZActionCollection *collection = nullptr;
    ZVelmFactory *factory = nullptr;
    QString file;
    QString defaultToolBar;
    VeskoPrivate::ZEditToolBarWidget *widget = nullptr;
    QVBoxLayout *layout = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    static QString s_defaultToolBarName;

    Q_DECLARE_PUBLIC(ZEditToolBar)
};

#endif

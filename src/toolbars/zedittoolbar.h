#ifndef ZEDITTOOLBAR_H
#define ZEDITTOOLBAR_H

#include <zvelm_export.h>

#include <QDialog>

#include <memory>

class ZActionCollection;
class ZVelmFactory;
class ZEditToolBarPrivate;

/**
 * @class ZEditToolBar zedittoolbar.h <zedittoolbar.h>
 *
 * The "Configure Toolbars" dialog.
 *
 * Given a window's GUI factory, it edits the toolbars of every client of that
 * factory and, after saving the per-user documents, rebuilds the window. Given
 * an action collection and a resource file (setResourceFile()), it edits the
 * per-user copy of that one document.
 *
 * The dialog is not modal. While it is shown, buttons can be dragged from one
 * toolbar to another (ZToolBar::setToolBarsEditable()).
 *
 * @code
 * auto *dialog = new ZEditToolBar(guiFactory(), this);
 * dialog->setAttribute(Qt::WA_DeleteOnClose);
 * connect(dialog, &ZEditToolBar::newToolBarConfig, this, &MyWindow::rebuild);
 * dialog->show();
 * @endcode
 */
class ZVELM_EXPORT ZEditToolBar : public QDialog
{
    Q_OBJECT

public:
    /// Edits the document set with setResourceFile(), whose toolbars name actions of @p collection.
    explicit ZEditToolBar(ZActionCollection *collection, QWidget *parent = nullptr);
    /// Edits the documents of every client of @p factory.
    explicit ZEditToolBar(ZVelmFactory *factory, QWidget *parent = nullptr);
    ~ZEditToolBar() override;

    /**
     * Loads @p file (relative names are looked up for the application) into
     * the editor; with @p global it is shown merged over the standards
     * document. Only the first load of a dialog counts.
     */
    void setResourceFile(const QString &file, bool global = true);

    /**
     * The toolbar shown first, by its name; an empty name means the one given
     * to setGlobalDefaultToolBar().
     */
    void setDefaultToolBar(const QString &toolBarName);

    /**
     * The name of the toolbar that the next dialog shows first (Latin-1);
     * reset whenever a dialog is destroyed. A toolbar's context menu sets it.
     */
    static void setGlobalDefaultToolBar(const char *toolBarName);

Q_SIGNALS:
    /// The documents were saved or reset: the GUI should be rebuilt.
    void newToolBarConfig();
    /// Older name of newToolBarConfig(), emitted right after it.
    QT_MOC_COMPAT void newToolbarConfig();

protected:
    /// Loads the toolbars into the editor and makes them editable while the dialog is shown.
    void showEvent(QShowEvent *event) override;
    /// Ends the editable state of the toolbars.
    void hideEvent(QHideEvent *event) override;

private:
    Q_DECLARE_PRIVATE(ZEditToolBar)
    std::unique_ptr<ZEditToolBarPrivate> const d_ptr;
};

#endif

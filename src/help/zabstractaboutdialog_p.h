// Not public API: internal to ZVelm, may change without notice.
#ifndef ZABSTRACTABOUTDIALOG_P_H
#define ZABSTRACTABOUTDIALOG_P_H

#include <zaboutdata.h>
#include <zvelm_export.h>

#include <QIcon>
#include <QList>

class QDialog;
class QWidget;

namespace VeskoPrivate
{
/// The building blocks shared by the application and plug-in about dialogs.
class ZVELM_EXPORT ZAbstractAboutDialogPrivate
{
public:
    /// Icon, name and version.
    static QWidget *createTitleWidget(
        const QIcon &icon, const QString &displayName, const QString &version, QWidget *parent);
    /// Description, other text, copyright, home page and one link per licence.
    static QWidget *createAboutWidget(const QString &shortDescription, const QString &otherText,
        const QString &copyrightStatement, const QString &homepage, const QList<ZAboutLicense> &licenses,
        QWidget *parent);
    /// The given components followed by the windowing system, the toolkit and this library.
    static QWidget *createComponentWidget(const QList<ZAboutComponent> &components, QWidget *parent);
    static QWidget *createAuthorsWidget(const QList<ZAboutPerson> &authors, bool customAuthorTextEnabled,
        const QString &customAuthorRichText, const QString &bugAddress, QWidget *parent);
    static QWidget *createCreditWidget(const QList<ZAboutPerson> &credits, QWidget *parent);
    static QWidget *createTranslatorsWidget(const QList<ZAboutPerson> &translators, QWidget *parent);
    /// Title block, tabs and a Close button, laid out in @p dialog.
    static void createForm(QWidget *titleWidget, QWidget *tabWidget, QDialog *dialog);
};
} // namespace VeskoPrivate

#endif

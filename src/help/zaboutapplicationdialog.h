#ifndef ZABOUTAPPLICATIONDIALOG_H
#define ZABOUTAPPLICATIONDIALOG_H

#include <zvelm_export.h>

#include <QDialog>
#include <QFlags>

#include <memory>

class ZAboutData;
class ZAboutApplicationDialogPrivate;

/**
 * The standard "About" dialog of an application, built from its ZAboutData:
 * logo, name and version above tabs for the description and licences, the
 * components the application runs on, authors, thanks and translators.
 *
 * Contributors' photos are fetched from the avatar service only when the user
 * asks for them.
 */
class ZVELM_EXPORT ZAboutApplicationDialog : public QDialog
{
    Q_OBJECT

public:
    /// Parts of the dialog that can be left out.
    enum Option {
        NoOptions = 0x0,
        HideTranslators = 0x1, ///< no Translation tab
        HideLibraries = 0x2, ///< no Components tab
        HideVeskoVersion = HideLibraries,
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    /// The about dialog of the application described by @p aboutData.
    explicit ZAboutApplicationDialog(const ZAboutData &aboutData, QWidget *parent = nullptr);
    /// As above, leaving out what @p opts say.
    ZAboutApplicationDialog(const ZAboutData &aboutData, Options opts, QWidget *parent = nullptr);
    ~ZAboutApplicationDialog() override;

private:
    std::unique_ptr<ZAboutApplicationDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(ZAboutApplicationDialog)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZAboutApplicationDialog::Options)

#endif

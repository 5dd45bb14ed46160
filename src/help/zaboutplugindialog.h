#ifndef ZABOUTPLUGINDIALOG_H
#define ZABOUTPLUGINDIALOG_H

#include <zvelm_export.h>

#include <QDialog>
#include <QFlags>

#include <memory>

class ZPluginMetaData;
class ZAboutPluginDialogPrivate;

/**
 * The "About" dialog of a plug-in, built from its metadata: icon, name and
 * version above tabs for the description and licence, authors, other
 * contributors and translators.
 */
class ZVELM_EXPORT ZAboutPluginDialog : public QDialog
{
    Q_OBJECT

public:
    /// Parts of the dialog that can be left out.
    enum Option {
        NoOptions = 0x0,
        HideTranslators = 0x1, ///< no Translation tab
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    /// The about dialog of the plug-in described by @p pluginMetaData.
    explicit ZAboutPluginDialog(const ZPluginMetaData &pluginMetaData, QWidget *parent = nullptr);
    /// As above, leaving out what @p options say.
    ZAboutPluginDialog(const ZPluginMetaData &pluginMetaData, Options options, QWidget *parent = nullptr);
    ~ZAboutPluginDialog() override;

private:
    std::unique_ptr<ZAboutPluginDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(ZAboutPluginDialog)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZAboutPluginDialog::Options)

#endif

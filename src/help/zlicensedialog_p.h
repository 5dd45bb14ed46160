// Not public API: internal to ZVelm, may change without notice.
#ifndef ZLICENSEDIALOG_P_H
#define ZLICENSEDIALOG_P_H

#include <zaboutdata.h>
#include <zvelm_export.h>

#include <QDialog>

/// Shows the full text of one licence; deletes itself when closed.
class ZVELM_EXPORT ZLicenseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZLicenseDialog(const ZAboutLicense &license, QWidget *parent = nullptr);
    ~ZLicenseDialog() override;
};

#endif
